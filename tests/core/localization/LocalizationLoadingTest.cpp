/*
 * Runs whole loads of locale files from disk and checks what the manager asks for, reports and
 * answers. Most cases sit in one table: `prepare` writes a round's files, a manager starts on
 * them, and 30 turns pass before the results are compared. The manager asks for the fallback list,
 * en-US and the current locale; if the current one has no file, it starts another round with its
 * fallback or with en-US. The other tests cover log lines, an unusable fallback, destruction in
 * mid-load and the shipped texts. Recorded requests, events and lines live in the fixture, so
 * tests with several managers clear what they compare.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <regex>

#include "LocalizationFixture.h"

using namespace zandle;

namespace {

// The state of the fallback list before a round: no file, XML that breaks off, a valid list
// without entries, or one with entries for "fr" and "de".
enum class Fallbacks { Missing, Malformed, Empty, FrToCanadian };

// One row of the table: the files on disk and the starting locale go in, and the remaining fields
// are what the manager must show after loading.
struct Round {
  const char* name;
  std::string current;
  Fallbacks fallbacks;
  std::vector<std::string> files;  // locales with a file; "!" before one: a file that is not XML
  // The exact order of file requests, repeats included: a second round asks for en-US again
  // although the first round already did.
  std::vector<std::string> requested;
  std::string finalLocale;
  bool completes;                   // else the report with errors
  // `std::nullopt` means that the lookup must give no text at all, which is not the same as an
  // empty text.
  std::optional<std::string> a, b;  // the texts of keys "a" (every file) and "b" (en-US only)
};

const std::string FB = "assets/data/locale/fallbacks.xml";
std::string at(const std::string& locale) { return "assets/data/locale/" + locale + "/localization.xml"; }

class LocalizationLoadingTest : public test::LocalizationFixture {
 protected:
  void prepare(const Round& round) {
    switch (round.fallbacks) {
      case Fallbacks::Missing:
        break;
      case Fallbacks::Malformed:
        // The tag is never closed, so the "fr" entry must not be used. The round with this list
        // also has an fr-CA file, which shows that it is left alone.
        write("assets/data/locale/fallbacks.xml", "<fallbacks><x prefix=\"fr\"");
        break;
      case Fallbacks::Empty:
        write("assets/data/locale/fallbacks.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<fallbacks/>\n");
        break;
      case Fallbacks::FrToCanadian:
        // "fr" is listed twice on purpose: the rounds expect requests for fr-CA and none for
        // fr-BE, so the later entry for a prefix wins.
        write("assets/data/locale/fallbacks.xml",
              "<fallbacks><f prefix=\"fr\" locale=\"fr-BE\"/><f prefix=\"de\" locale=\"de-AT\"/>"
              "<f prefix=\"fr\" locale=\"fr-CA\"/></fallbacks>");
        break;
    }
    for (const auto& entry : round.files) {
      if (entry.front() == '!') {
        // The elements stay open, so key "a" must not be taken from this file even though its text
        // can be read by eye.
        writeLocale(entry.substr(1), "<Localization><Texts><text key=\"a\">broken");
      } else if (entry == "en-US") {
        // Only en-US gets key "b". A text for "b" therefore shows that lookup went past the
        // current locale to en-US.
        writeLocale(entry, localeFile("<text key=\"a\">en-US a</text><text key=\"b\">en-US b</text>"));
      } else {
        writeLocale(entry, localeFile("<text key=\"a\">" + entry + " a</text>"));
      }
    }
  }
};

TEST_F(LocalizationLoadingTest, RoundsOfLocaleFiles) {
  const Round rounds[] = {
      {"the shipped set-up: en-EN has no file and no fallback",
       "en-EN",
       Fallbacks::Empty,
       {"en-US"},
       {FB, at("en-US"), at("en-EN"), at("en-US")},
       "en-US",
       true,
       "en-US a",
       "en-US b"},
      {"en-US alone loads one file",
       "en-US",
       Fallbacks::Missing,
       {"en-US"},
       {FB, at("en-US")},
       "en-US",
       true,
       "en-US a",
       "en-US b"},
      {"the current locale's texts come first, en-US fills in",
       "fr-FR",
       Fallbacks::Missing,
       {"en-US", "fr-FR"},
       {FB, at("en-US"), at("fr-FR")},
       "fr-FR",
       true,
       "fr-FR a",
       "en-US b"},
      {"a fallback whose locale has a file",
       "fr-FR",
       Fallbacks::FrToCanadian,
       {"en-US", "fr-CA"},
       {FB, at("en-US"), at("fr-FR"), at("en-US"), at("fr-CA")},
       "fr-CA",
       true,
       "fr-CA a",
       "en-US b"},
      {"a fallback whose locale has none: three rounds",
       "fr-FR",
       Fallbacks::FrToCanadian,
       {"en-US"},
       {FB, at("en-US"), at("fr-FR"), at("en-US"), at("fr-CA"), FB, at("en-US")},
       "en-US",
       true,
       "en-US a",
       "en-US b"},
      {"a language without an entry goes to en-US",
       "it-IT",
       Fallbacks::FrToCanadian,
       {"en-US"},
       {FB, at("en-US"), at("it-IT"), at("en-US")},
       "en-US",
       true,
       "en-US a",
       "en-US b"},
      {"a missing fallback list",
       "fr-FR",
       Fallbacks::Missing,
       {"en-US"},
       {FB, at("en-US"), at("fr-FR"), at("en-US")},
       "en-US",
       true,
       "en-US a",
       "en-US b"},
      {"a malformed fallback list",
       "fr-FR",
       Fallbacks::Malformed,
       {"en-US", "fr-CA"},
       {FB, at("en-US"), at("fr-FR"), at("en-US")},
       "en-US",
       true,
       "en-US a",
       "en-US b"},
      {"a locale file that is not XML is left out",
       "fr-FR",
       Fallbacks::Missing,
       {"en-US", "!fr-FR"},
       {FB, at("en-US"), at("fr-FR")},
       "fr-FR",
       true,
       "en-US a",
       "en-US b"},
      {"no en-US file",
       "en-EN",
       Fallbacks::Empty,
       {},
       {FB, at("en-US"), at("en-EN"), at("en-US")},
       "en-US",
       false,
       std::nullopt,
       std::nullopt},
      {"no en-US file, with a fallback that has one",
       "fr-FR",
       Fallbacks::FrToCanadian,
       {"fr-CA"},
       {FB, at("en-US"), at("fr-FR"), at("en-US"), at("fr-CA"), FB, at("en-US")},
       "en-US",
       false,
       std::nullopt,
       std::nullopt},
      {"an en-US file that is not XML",
       "en-US",
       Fallbacks::Missing,
       {"!en-US"},
       {FB, at("en-US")},
       "en-US",
       false,
       std::nullopt,
       std::nullopt},
  };
  for (const auto& round : rounds) {
    SCOPED_TRACE(round.name);
    // All rounds share one fixture and one folder. Without this, a file from an earlier round
    // would satisfy a request that should fail.
    std::filesystem::remove_all(root_ / "assets");
    requested_.clear();
    events_.clear();
    busEvents_.clear();
    lines_.clear();
    prepare(round);

    auto m = manager(round.current);
    m->init();
    // Results come on a later turn, so a caller can still attach listeners after `init` returns.
    EXPECT_TRUE(events_.empty()) << "nothing inside init";
    turns(30);

    EXPECT_EQ(requested_, round.requested);
    EXPECT_EQ(m->currentLanguage(), round.finalLocale);
    // Exactly one event ends a load, however many rounds it took; rounds that failed on the way
    // are not announced.
    EXPECT_EQ(events_, std::vector<std::string>{round.completes ? "complete" : "error"});
    EXPECT_EQ(busEvents_, round.completes ? std::vector<std::string>{} : std::vector<std::string>{"error"});
    // This holds after a failed load too, which is why the lookups below give no text instead of
    // throwing.
    ASSERT_TRUE(m->initialized());
    EXPECT_EQ(m->getString("a"), round.a);
    EXPECT_EQ(m->getString("b"), round.b);
    // The first line counted here comes from the lookup of "a" just above, so these checks must
    // follow it. "b" has its own line and does not raise the count.
    if (!round.completes) {
      EXPECT_EQ(countLines("4: Log :  localization,Cannot find string id,a"), 1);
      EXPECT_EQ(countLines("4: Log :  Localization file error"), 1);
      // `rfind` with position 0 matches only at the start of the line, so the prefix must open the
      // line while the path may stand anywhere in it.
      const bool named = std::any_of(lines_.begin(), lines_.end(), [](const std::string& line) {
        return line.find("assets/data/locale/en-US/localization.xml") != std::string::npos &&
               line.rfind("Localization: ", 0) == 0;
      });
      EXPECT_TRUE(named) << "a diagnostics line names the file";
    }
    m->destroy();
  }
}

TEST_F(LocalizationLoadingTest, FallbackListMessagesAndTheMissingLocaleLine) {
  writeLocale("en-US", localeFile("<text key=\"a\">x</text>"));
  auto m = manager("en-EN");
  m->init();
  turns(30);
  EXPECT_EQ(countLines("4: Log :  localization,Can't load fallbacks xml file"), 1) << "a missing list";
  EXPECT_EQ(countLines("4: Log :  Can't find locale file"), 1);

  // The second manager logs into the same list, so the first one's line would spoil the count of 0
  // below.
  lines_.clear();
  write("assets/data/locale/fallbacks.xml", "");
  auto n = manager("en-EN");
  n->init();
  turns(30);
  EXPECT_EQ(countLines("4: Log :  localization,Can't load fallbacks xml file"), 0) << "an empty file is no fallbacks";
  EXPECT_EQ(n->currentLanguage(), "en-US");
}

TEST_F(LocalizationLoadingTest, AFallbackThatIsNoLocaleIsIgnored) {
  writeLocale("en-US", localeFile("<text key=\"a\">x</text>"));
  // The prefix fits fr-FR, but the value has no language-region form. The load goes on as if there
  // were no entry: after fr-FR fails, the next request is en-US alone, and no path is built from
  // the value.
  write("assets/data/locale/fallbacks.xml", "<f><e prefix=\"fr\" locale=\"../../secret\"/></f>");
  auto m = manager("fr-FR");
  m->init();
  turns(30);
  EXPECT_EQ(requested_, (std::vector<std::string>{FB, at("en-US"), at("fr-FR"), at("en-US")}));
  EXPECT_EQ(events_, std::vector<std::string>{"complete"});
}

TEST_F(LocalizationLoadingTest, DestroyMidLoadStopsEverything) {
  writeLocale("en-US", localeFile("<text key=\"a\">x</text>"));
  auto m = manager("en-US");
  m->init();
  // One turn lets the load begin without finishing it. The 30 turns after `destroy` would be
  // enough to complete it, so the empty event list shows that it was stopped.
  turns(1);
  m->destroy();
  turns(30);
  EXPECT_TRUE(events_.empty());
  EXPECT_FALSE(m->initialized());
}

}  // namespace

namespace {

TEST_F(LocalizationLoadingTest, TheShippedFileAnswersEveryKey) {
  std::ifstream in(std::string(ZANDLE_TEST_ASSETS_DIR) + "/assets/data/locale/en-US/localization.xml",
                   std::ios::binary);
  const std::string shipped{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A file that can't be opened also reads as an empty string, so a wrong assets folder ends the
  // test here and not in the lookups.
  ASSERT_FALSE(shipped.empty());
  writeLocale("en-US", shipped);
  write("assets/data/locale/fallbacks.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<fallbacks/>\n");
  auto m = manager("en-EN");
  m->init();
  turns(30);
  ASSERT_EQ(events_, std::vector<std::string>{"complete"});

  // Finds keys in the raw text, apart from the manager's own XML reading, so a key lost in parsing
  // shows up. It matches only elements written with `key` as their sole attribute.
  const std::regex keyPattern("<text key=\"([^\"]+)\">");
  int keys = 0;
  for (auto it = std::sregex_iterator(shipped.begin(), shipped.end(), keyPattern); it != std::sregex_iterator();
       ++it, ++keys) {
    EXPECT_TRUE(m->getString((*it)[1].str())) << (*it)[1].str();
  }
  // A fixed count guards against a pattern that matches nothing, which would let the loop pass
  // unseen. Adding or removing a text in the shipped file means changing this number.
  EXPECT_EQ(keys, 106);
  EXPECT_EQ(m->getString("intro_description"),
            "Join adjacent letters to wipe words. \nClear as many lines as you can \nbefore the time runs out!");
  // The two spaces are part of the expected text: whitespace inside a text must not be collapsed.
  EXPECT_EQ(m->getString("achievements_22_description"), "Submit any  4 letter word.");
}

}  // namespace
