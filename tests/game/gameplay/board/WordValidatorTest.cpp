#include <gtest/gtest.h>

#include <string>

#include "core/assets/fileManager/FileBinary.h"
#include "core/assets/fileManager/FileManager.h"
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

// The file layer as preloading leaves it: the list registered under its path, as text or as bytes.
struct Files {
  core::assets::FileManager manager;
  Files() { manager.initialize(); }
  void add(const std::string& path, core::assets::FileContent content) {
    auto file = manager.createFileFromFileInfo(manager.createFileInfo(path));
    std::dynamic_pointer_cast<core::assets::FileBinary>(file)->setInternalContent(std::move(content));
  }
};

TEST(WordValidatorTest, ReadsTheListFromTheConfigFolder) {
  Files text;
  text.add("assets/config/words.txt", std::string("dog\r\n"));
  EXPECT_TRUE(WordValidator(text.manager).isWordValid("dog"));
  Files bytes;
  const std::string list = "cat\r\n";
  bytes.add("assets/config/words.txt", core::assets::Bytes(list.begin(), list.end()));
  EXPECT_TRUE(WordValidator(bytes.manager).isWordValid("cat"));
}

TEST(WordValidatorTest, RefusesAListThatWouldValidateNothing) {
  Files missing;
  EXPECT_THROW(WordValidator{missing.manager}, WordListError);
  Files notLoaded;
  notLoaded.manager.createFileFromFileInfo(notLoaded.manager.createFileInfo("assets/config/words.txt"));
  EXPECT_THROW(WordValidator{notLoaded.manager}, WordListError);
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
