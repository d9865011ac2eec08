/*
 * Runs Logger calls under a LogCapture and compares all the captured lines with the expected text,
 * so a missing or an extra line fails as well as a wrong one. log puts a fixed prefix before its
 * joined values, while trace writes its text alone.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "core/common/Logger.h"
#include "support/LogCapture.h"

using namespace zandle;
using zandle::core::Logger;

namespace {

struct Named {
  std::string toString() const { return "[object Named]"; }
};

// Values are joined with ","; a list gives its elements one by one, at any depth, an empty one
// nothing; text is never taken apart as a list of characters.
TEST(Logger, JoinsValuesAndTheElementsOfLists) {
  struct Case {
    const char* name;
    // The lambdas capture nothing, which lets them convert to this plain function pointer.
    void (*log)();
    const char* line;
  } cases[] = {
      {"single text", [] { Logger::log("Saving data successful"); }, "4: Log :  Saving data successful"},
      {"mixed values", [] { Logger::log("score", 120, 1.5, true, false); }, "4: Log :  score,120,1.5,true,false"},
      {"a list",
       [] {
         Logger::log("words", std::vector<std::string>{"cat", "tab"});
       },
       "4: Log :  words,cat,tab"},
      {"a list of lists",
       [] {
         // The empty middle list must not leave a comma of its own: 1,2,3 and not 1,2,,3.
         Logger::log(std::vector<std::vector<int>>{{1, 2}, {}, {3}});
       },
       "4: Log :  1,2,3"},
      {"an empty list", [] { Logger::log(std::list<int>{}, "after"); }, "4: Log :  after"},
      {"a string object", [] { Logger::log(std::string("abc"), "d"); }, "4: Log :  abc,d"},
      {"an object with toString", [] { Logger::log(Named{}, 7); }, "4: Log :  [object Named],7"},
      {"nothing", [] { Logger::log(); }, "4: Log :  "},
  };
  for (const auto& c : cases) {
    // A fresh capture in each round keeps lines of earlier cases out of the comparison.
    test::LogCapture log;
    c.log();
    EXPECT_EQ(log.lines(), std::vector<std::string>{c.line}) << c.name;
  }
}

TEST(Logger, TraceWritesThePlainLine) {
  test::LogCapture log;
  Logger::trace("Module=[object AssetsModule]  name=AssetsModule");
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Module=[object AssetsModule]  name=AssetsModule"});
}

}  // namespace
