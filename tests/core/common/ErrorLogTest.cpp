/*
 * Checks the three ways a reported fault can go: dropped when no callback is set, handed to the
 * callback with a call stack, or thrown as ErrorLogError in debug mode. The sink is static state,
 * so the tests that change it depend on TearDown to undo that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/ErrorLog.h"

using namespace zandle::core;

namespace {

// Each case leaves the sink as the program found it: dropping, not in debug mode.
class ErrorLogTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ErrorLog::setDebugMode(false);
    // The callbacks capture locals of a finished test by reference, so none may stay installed.
    ErrorLog::setCallback(nullptr);
  }
};

TEST_F(ErrorLogTest, DropsAFaultWhenNothingListens) {
  EXPECT_FALSE(ErrorLog::debugMode());
  EXPECT_FALSE(ErrorLog::callback());
  EXPECT_NO_THROW(ErrorLog::add("File not found: a.xml"));
}

TEST_F(ErrorLogTest, TheCallbackGetsTheMessageThenTheCallStack) {
  std::vector<std::string> received;
  ErrorLog::setCallback([&](const std::string& text) { received.push_back(text); });
  ErrorLog::add("Panel registered twice: shop");
  ASSERT_EQ(received.size(), 1u);
  const std::string& text = received.front();
  // rfind with start 0 can match at index 0 only, which makes this a prefix check.
  EXPECT_EQ(text.rfind("Panel registered twice: shop\n    at ", 0), 0u) << text;

  ErrorLog::setCallback(nullptr);
  ErrorLog::add("dropped");
  EXPECT_EQ(received.size(), 1u);
}

TEST_F(ErrorLogTest, DebugModeThrowsTheMessageInsteadOfCallingBack) {
  int calls = 0;
  ErrorLog::setCallback([&](const std::string&) { ++calls; });
  ErrorLog::setDebugMode(true);
  try {
    ErrorLog::add("File not found: b.xml");
    ADD_FAILURE() << "no throw in debug mode";
  } catch (const ErrorLogError& error) {
    EXPECT_STREQ(error.what(), "File not found: b.xml");
  }
  EXPECT_EQ(calls, 0);
  ErrorLog::setDebugMode(false);
  ErrorLog::add("File not found: b.xml");
  EXPECT_EQ(calls, 1);
}

}  // namespace
