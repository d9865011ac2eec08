/*
 * Checks what the manager does with texts once it has them: parsing, lookup with its fall back to
 * en-US, locale names, change events and substitution. Nothing is loaded from disk; `withTexts`
 * hands XML straight to a manager whose current locale is fr-FR and marks it initialized, since
 * lookups throw before that. Log lines are compared whole, so a lookup that should be silent is
 * checked for silence too. The last test uses the substitution manager on its own, to pin down the
 * order of replacements.
 */
#include <gtest/gtest.h>

#include "LocalizationFixture.h"
#include "core/localization/LanguageChange.h"
#include "core/localization/SubstitutionManager.h"
#include "core/localization/UninitializedError.h"

using namespace zandle;
using core::localization::LocalizationManager;
using core::localization::SubstitutionManager;

namespace {

class LocalizationLookupTest : public test::LocalizationFixture {
 protected:
  // A manager holding the texts of the documents, without loading anything.
  std::shared_ptr<LocalizationManager> withTexts(const std::string& enUS, const std::string& frFR = "") {
    auto m = std::make_shared<LocalizationManager>(context_.get(), "assets", "fr-FR");
    m->addXMLLanguageData(enUS, "en-US");
    // Without French XML, fr-FR is still the current locale but has no texts, so lookups without a
    // language end up in en-US.
    if (!frFR.empty()) m->addXMLLanguageData(frFR, "fr-FR");
    m->setInitialized(true);
    return m;
  }
};

TEST_F(LocalizationLookupTest, ParsingAndLookup) {
  // Each element covers one parsing rule: a repeated key takes the last text, the element name is
  // free, every `Texts` block directly under the root is read, and a nested one is not.
  const std::string enUS =
      "<Root><Texts><text key=\"one\">first</text><text key=\"one\">replaced</text><other key=\"any\">any name</other>"
      "<text key=\"nl\">a\\nb\\tc\\\\n</text><text key=\"spaces\">two  spaces, </text><text key=\"_null_\">null</text>"
      "<text key=\"amp\">a &amp; b</text><text key=\"enOnly\">english</text><text key=\"emptyFr\">filled</text>"
      "</Texts><Nested><Texts><text key=\"deep\">not read</text></Texts></Nested><Texts><text key=\"second\">2</text>"
      "</Texts></Root>";
  const std::string frFR = "<R><Texts><text key=\"one\">premier</text><text key=\"emptyFr\"></text></Texts></R>";
  auto m = withTexts(enUS, frFR);
  struct Case {
    std::optional<std::string> key;
    std::string lang;
    std::optional<std::string> text;
    std::vector<std::string> log;
  };
  // Only the pair backslash and n becomes a line break; `\t` stays as it is. A backslash before
  // the pair does not protect it: backslash, backslash, n turns into one backslash and a line
  // break. An empty French text counts as missing and falls back to en-US with a log line. The
  // empty key gives nothing and logs nothing, while a null key is looked up as "_null_".
  const Case cases[] = {
      {"one", "", "premier", {}},
      {"one", "en-US", "replaced", {}},
      {"any", "en-US", "any name", {}},
      {"nl", "en-US", "a\nb\\tc\\\n", {}},
      {"spaces", "en-US", "two  spaces, ", {}},
      {"amp", "en-US", "a & b", {}},
      {"second", "en-US", "2", {}},
      {"deep", "", std::nullopt, {"4: Log :  localization,Cannot find string id,deep"}},
      {"enOnly", "", "english", {"4: Log :  localization,Cannot find data for language,fr-FR,with string id,enOnly"}},
      {"emptyFr", "", "filled", {"4: Log :  localization,Cannot find data for language,fr-FR,with string id,emptyFr"}},
      {"", "", std::nullopt, {}},
      {std::nullopt, "en-US", "null", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key.value_or("(null)"));
    // Each case states its complete log, so lines of the case before must go.
    lines_.clear();
    EXPECT_EQ(m->getString(c.key, c.lang), c.text);
    EXPECT_EQ(lines_, c.log);
  }
}

TEST_F(LocalizationLookupTest, ANullKeyWithoutEntryIsLoggedAsNull) {
  auto m = withTexts("<R><Texts/></R>");
  EXPECT_EQ(m->getString(std::nullopt), std::nullopt);
  EXPECT_EQ(lines_, std::vector<std::string>{"4: Log :  localization,Cannot find string id,_null_"});
}

TEST_F(LocalizationLookupTest, BeforeTheTextsHaveLoadedGetStringThrows) {
  LocalizationManager m(context_.get(), "assets/", "en-US");
  try {
    m.getString("one");
    ADD_FAILURE() << "no error";
  } catch (const core::localization::UninitializedError& error) {
    EXPECT_STREQ(error.what(), "Localization module is not initialized");
  }
}

TEST_F(LocalizationLookupTest, LocalesMustHaveALanguageAndARegion) {
  // A locale is exactly two parts joined by a hyphen: the first value has the wrong separator, the
  // second a part too many, the third a part too few.
  for (const std::string bad : {"en_US", "en-US-x", "en"}) {
    SCOPED_TRACE(bad);
    try {
      LocalizationManager m(context_.get(), "assets", bad);
      ADD_FAILURE();
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), "Something wrong with locale formatting");
    }
  }
  auto m = withTexts("<R/>");
  EXPECT_THROW(m->addXMLLanguageData("<R/>", "fr"), std::invalid_argument);
  // Here the locale is well formed and the document is at fault; the exception type is the same.
  EXPECT_THROW(m->addXMLLanguageData("not xml", "de-DE"), std::invalid_argument);
}

TEST_F(LocalizationLookupTest, SettingTheLocaleAnnouncesTheChange) {
  auto m = withTexts("<R/>");
  std::vector<core::localization::LanguageChange> changes;
  auto listener = platform::makeListener([&](platform::Event& event) {
    changes.push_back(std::any_cast<core::localization::LanguageChange>(event.data()));
  });
  bus_->addEventListener("change", listener, false, LocalizationManager::MANAGER_TOPIC);
  // Setting the current locale again sends no event, so these four calls give three changes.
  m->setCurrentLanguage("fr-FR");  // already current
  m->setCurrentLanguage("en-US");
  // No French texts were added, yet fr-CA resolves to fr-FR: the locale given to the constructor
  // is known without any data.
  m->setCurrentLanguage("fr-CA");  // only the language is known: its first region
  m->setCurrentLanguage("de-DE");  // unknown: the last resort
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_EQ(changes[0].oldLanguage, "fr-FR");
  EXPECT_EQ(changes[0].newLanguage, "en-US");
  EXPECT_EQ(changes[1].newLanguage, "fr-FR");
  EXPECT_EQ(changes[2].newLanguage, "en-US");
  EXPECT_EQ(m->currentLanguage(), "en-US");
  EXPECT_THROW(m->setCurrentLanguage("de"), std::invalid_argument);
}

TEST_F(LocalizationLookupTest, Substitution) {
  auto m = withTexts(
      "<R><Texts><t key=\"twice\">%who% and %who%, %nobody% stays</t><t key=\"dollar\">$who$ costs $$</t>"
      "<t key=\"dot\">.who. xwhox</t><t key=\"paren\">(who( (</t></Texts></R>");
  // The value looks like the group references of a regex replacement. It must come out character
  // for character, not be expanded.
  m->defineSubstitution("who", "$& \\1");
  EXPECT_EQ(m->getString("twice", "en-US", true), "$& \\1 and $& \\1, %nobody% stays");
  EXPECT_EQ(m->getString("twice", "en-US"), "%who% and %who%, %nobody% stays") << "only when asked";
  m->setReplacementSeparator("$");
  EXPECT_EQ(m->replacementSeparator(), "$");
  // The definition of "who" outlives a change of separator. `$$` encloses no tag and stays.
  EXPECT_EQ(m->getString("dollar", "en-US", true), "$& \\1 costs $$");
  m->setReplacementSeparator(".");
  EXPECT_EQ(m->getString("dot", "en-US", true), "$& \\1 xwhox") << "the separator matches only itself";
  // An opening bracket alone is not a valid regex, so this works only if the separator is escaped
  // before it goes into a pattern.
  m->setReplacementSeparator("(");
  EXPECT_EQ(m->getString("paren", "en-US", true), "$& \\1 (");

  for (const std::string bad : {"", "a b", "a-b", "--"}) {
    SCOPED_TRACE(bad);
    try {
      m->defineSubstitution(bad, "x");
      ADD_FAILURE();
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(error.what(), "SubstitutionManager: bad tag value: " + bad);
    }
  }
}

TEST_F(LocalizationLookupTest, SubstitutionFindsEveryPlaceholderBeforeReplacing) {
  SubstitutionManager s;
  s.defineSubstitution("a", "%b%");
  s.defineSubstitution("b", "B");
  // The tags a and b are found first. Replacing a gives "%b% %b%", then b's turn replaces both,
  // also the one that a brought in.
  EXPECT_EQ(s.process("%a% %b%"), "B B") << "replacements run in order of first appearance on the text so far";
  // b goes first and gives "B %a%"; a then brings in "%b%", but b's turn is over, so it stays.
  EXPECT_EQ(s.process("%b% %a%"), "B %b%");
  EXPECT_EQ(s.process("no placeholders %"), "no placeholders %");
  // Only the inner "%a%" is a placeholder, and the outer signs remain. b was not in the original
  // text, so the "%b%" that comes in is not replaced.
  EXPECT_EQ(s.process("%%a%%"), "%%b%%");
  s.destroy();
  EXPECT_EQ(s.process("%a%"), "%a%");
}

}  // namespace
