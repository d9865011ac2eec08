#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "game/gameplay/board/WordListError.h"
#include "game/gameplay/board/WordValidator.h"

namespace zandle::game {
namespace {

// Ordered by length as the shipped list is; "zebus" is the last listed word, "Cow" is lower-cased.
constexpr const char* LIST = "ab\r\nabc\r\ncat\r\nCow\r\ndog\r\nfish\r\nzebra\r\nzebus\r\n";

TEST(WordValidatorTest, Validity) {
  const WordValidator validator{std::string_view(LIST)};
  const struct {
    const char* word;
    bool valid;
  } cases[] = {
      {"", false},       {"a", false},       {"ab", false},   {"**", false},     // too short, even if listed
      {"aaa", true},     {"zzzz", true},     {"a*a", true},   {"*aa", true},     // one letter repeated
      {"aa*", true},     {"***", true},                                          // wildcards stand for it
      {"*xq", false},    {"*og", true},                                          // wildcard first: the list decides
      {"c*t", true},     {"c*w", true},      {"x*y", false},                     // wildcard in the middle
      {"ab*", true},     {"ca*", true},      {"fis*", true},  {"fi*z", false},   // wildcard last
      {"zebu*", true},   {"*ebus", true},    {"zeb*s", true}, {"zeb*x", false},  // the longest length, last word
      {"zebra*", false}, {"ab*c*d*", false},                                     // longer than every word
      {"cat", true},     {"cow", true},      {"dogs", false}, {"cab", false},    // plain look-ups
      {"CAT", false},    {"Cow", false},                                         // input is not lower-cased
  };
  for (const auto& c : cases) EXPECT_EQ(validator.isWordValid(c.word), c.valid) << '"' << c.word << '"';
}

TEST(WordValidatorTest, KeepsEveryLineInOrder) {
  const WordValidator validator{std::string_view("cat\r\ncat\r\ndog")};
  EXPECT_EQ(validator.lineCount(), 3u);
  EXPECT_TRUE(validator.isWordValid("dog"));
}

class FakeFiles : public IConfigFiles {
 public:
  std::optional<std::string> getFileContent(const std::string& path) override {
    auto found = files.find(path);
    if (found == files.end()) return std::nullopt;
    return found->second;
  }
  std::map<std::string, std::string> files;
};

TEST(WordValidatorTest, ReadsTheListFromTheConfigFolder) {
  FakeFiles files;
  files.files["assets/config/words.txt"] = "dog\r\n";
  const WordValidator validator(files);
  EXPECT_TRUE(validator.isWordValid("dog"));
}

TEST(WordValidatorTest, RefusesAListThatWouldValidateNothing) {
  FakeFiles missing;
  EXPECT_THROW(WordValidator{missing}, WordListError);
  const struct {
    const char* what;
    const char* text;
  } cases[] = {
      {"empty", ""},
      {"line feeds only", "cat\ndog\n"},
      {"one bare line feed", "cat\r\ndog\nfish\r\n"},
      {"carriage returns only", "cat\rdog\r"},
  };
  for (const auto& c : cases) {
    try {
      WordValidator{std::string_view(c.text)};
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const WordListError& error) {
      EXPECT_NE(std::string(error.what()).find("words.txt"), std::string::npos) << c.what;
    }
  }
}

}  // namespace
}  // namespace zandle::game
