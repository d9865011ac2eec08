// The baker's checks stop the build on each broken rule, naming the asset.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "baker/ArtBook.h"
#include "baker/AssetChecks.h"

namespace zandle::tools::test {
namespace {

// The real art plan, laid out as baked pages (positions do not matter to the checks).
std::vector<BakedAtlas> plannedAtlases() {
  // Builds a valid set of texture pages from the art plan, damages a copy in one way per case, and
  // expects the checks to throw an AssetCheckError whose message holds the expected name. The
  // starting point has one 1000 by 1000 page for each pair of set and atlas name, with each
  // picture at its planned size in set 1 and at double that in set 2. The small helpers do the
  // damage, and the parameterized test applies it and reads the message. Fonts are tested apart,
  // against a hand-made page with a single glyph.
  std::map<std::pair<int, std::string>, BakedAtlas> pages;
  for (const Picture& picture : ArtBook::pictures()) {
    for (int set = 1; set <= 2; ++set) {
      const std::string& name = set == 1 ? picture.atlas1 : picture.atlas2;
      BakedAtlas& page = pages[{set, name}];
      page.name = name;
      page.set = set;
      page.width = page.height = 1000;
      page.regions.push_back({picture.name, 0, 0, picture.width * set, picture.height * set});
    }
  }
  std::vector<BakedAtlas> out;
  for (auto& [key, page] : pages) {
    out.push_back(page);
  }
  return out;
}

// Returns a pointer into the page's own regions, so it holds only until that vector grows or
// shrinks. The cases use the result without a null check: a name they pass must be in the plan for
// that set.
Region* find(std::vector<BakedAtlas>& atlases, int set, const std::string& name) {
  for (BakedAtlas& atlas : atlases) {
    for (Region& region : atlas.regions) {
      if (atlas.set == set && region.name == name) {
        return &region;
      }
    }
  }
  return nullptr;
}

// Takes the name out of both sets, so the case does not also leave a picture that exists at one
// size only.
void removeName(std::vector<BakedAtlas>& atlases, const std::string& name) {
  for (BakedAtlas& atlas : atlases) {
    std::erase_if(atlas.regions, [&](const Region& r) { return r.name == name; });
  }
}

// Takes the size at set 1 and scales it by each page's set: 63 by 63 becomes 126 by 126 in set 2,
// which keeps the double-size rule. An atlas name that matches no page adds nothing.
void add(std::vector<BakedAtlas>& atlases, const std::string& atlasName, const std::string& name, int w, int h) {
  for (BakedAtlas& atlas : atlases) {
    if (atlas.name == atlasName) {
      atlas.regions.push_back({name, 0, 0, w * atlas.set, h * atlas.set});
    }
  }
}

// Picture numbers, which may repeat: the case that appends 6 expects a complaint about
// backPicture6.
const std::vector<int> BACKGROUNDS{1, 2, 3, 4, 5, 1, 2, 3, 4, 5};

TEST(AssetChecksTest, ThePlannedArtPassesEveryRule) {
  EXPECT_NO_THROW(AssetChecks::checkAtlases(plannedAtlases(), BACKGROUNDS));
}

struct BrokenRule {
  const char* rule;
  // Changes the pages and the background list in place; the test hands it fresh copies, so no case
  // sees another's damage.
  std::function<void(std::vector<BakedAtlas>&, std::vector<int>&)> breakIt;
  const char* named;  // the message must name this asset
};

// GoogleTest finds this through the argument's namespace and prints the rule's words instead of
// the struct's raw bytes.
void PrintTo(const BrokenRule& rule, std::ostream* out) { *out << rule.rule; }

class AssetChecksBrokenRuleTest : public ::testing::TestWithParam<BrokenRule> {};

// Passes only on an AssetCheckError with the right name in it. An exception of another type is not
// caught here and fails the test.
TEST_P(AssetChecksBrokenRuleTest, FailsNamingTheAsset) {
  std::vector<BakedAtlas> atlases = plannedAtlases();
  std::vector<int> backgrounds = BACKGROUNDS;
  GetParam().breakIt(atlases, backgrounds);
  try {
    AssetChecks::checkAtlases(atlases, backgrounds);
    FAIL() << GetParam().rule << " was not caught";
  } catch (const AssetCheckError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().named), std::string::npos)
        << GetParam().rule << ": " << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, AssetChecksBrokenRuleTest,
    ::testing::Values(
        BrokenRule{"a name in two atlases of one set", [](auto& a, auto&) { add(a, "popupsAtlas", "tileBg", 63, 63); },
                   "tileBg"},
        BrokenRule{"a required name missing", [](auto& a, auto&) { removeName(a, "goalsPaneBg"); }, "goalsPaneBg"},
        BrokenRule{"a 2x picture not exactly double", [](auto& a, auto&) { find(a, 2, "timerPanel")->width = 511; },
                   "timerPanel"},
        BrokenRule{"a Rollover of another size", [](auto& a, auto&) { find(a, 1, "buttonHelpRollover")->height = 91; },
                   "buttonHelp"},
        BrokenRule{"a gap in a frame sequence", [](auto& a, auto&) { removeName(a, "lastTileAnimation0002"); },
                   "lastTileAnimation0003"},
        BrokenRule{"a single picture that begins with a frame prefix",
                   [](auto& a, auto&) { add(a, "gameAtlas2", "bombChargerBlickGlow", 10, 10); },
                   "bombChargerBlickGlow"},
        BrokenRule{"frames of different sizes",
                   [](auto& a, auto&) { find(a, 1, "goalCompleteAnimation0004")->width = 239; },
                   "goalCompleteAnimation0004"},
        BrokenRule{"a tile picture outside gameAtlas",
                   [](auto& a, auto&) {
                     // Removing and adding back moves the picture at its set 1 and set 2 sizes, so
                     // its place is what is wrong, not a missing name.
                     removeName(a, "q_normal");
                     add(a, "gameAtlas2", "q_normal", 63, 63);
                   },
                   "q_normal"},
        BrokenRule{"a level picture that BackgroundsForLevels names but nobody drew",
                   [](auto&, auto& backgrounds) { backgrounds.push_back(6); }, "backPicture6"},
        BrokenRule{"an arrow pair of two sizes",
                   [](auto& a, auto&) {
                     // Both sets change together, 47 and 2 * 47 = 94, so the picture is still
                     // exactly double and only the match with its partner breaks.
                     find(a, 1, "tileArrowNEwrong")->width = 47;
                     find(a, 2, "tileArrowNEwrong")->width = 94;
                   },
                   "tileArrowNE"},
        BrokenRule{"pages over the texture budget",
                   [](auto& a, auto&) {
                     // Only the page sizes grow; the regions keep theirs, so the rules about
                     // pictures still hold.
                     for (BakedAtlas& atlas : a) {
                       if (atlas.set == 2) {
                         atlas.width = 4096;
                         atlas.height = 1200;
                       }
                     }
                   },
                   "texture set 2"}),
    [](const ::testing::TestParamInfo<BrokenRule>& info) {
      // GoogleTest wants test names that are unique and free of spaces, so only letters and digits
      // stay: "frames of different sizes" becomes "framesofdifferentsizes".
      std::string name;
      for (const char* c = info.param.rule; *c; ++c) {
        // The cast matters because isalnum is undefined for a negative char.
        if (std::isalnum(static_cast<unsigned char>(*c))) {
          name += *c;
        }
      }
      return name;
    });

TEST(AssetChecksTest, AFontMayNameOnlyGlyphsTheFontsAtlasHolds) {
  // Holds a picture for character 65 but none for 32, and the good font names both: a space needs
  // no picture.
  BakedAtlas fonts{"fontsAtlas", 1, 100, 100, {{"Main-big-red_65", 0, 0, 10, 10}}};
  const std::string good = R"(<font><info face="Main-big-red" size="46"/><common lineHeight="55" base="44"/>
        <chars><char id="32" xadvance="10"/><char id="65" xadvance="30"/></chars></font>)";
  EXPECT_NO_THROW(AssetChecks::checkFont("Main-big-red.xml", good, fonts, 1));

  std::string missingGlyph = good;
  // Swaps one character id for another of the same length, so the XML stays well formed and asks
  // for a glyph the page lacks.
  missingGlyph.replace(missingGlyph.find("id=\"65\""), 7, "id=\"66\"");
  // The inner catch reads the message, then rethrows so that EXPECT_THROW still sees the exception
  // and its type.
  EXPECT_THROW(
      {
        try {
          AssetChecks::checkFont("Main-big-red.xml", missingGlyph, fonts, 1);
        } catch (const AssetCheckError& error) {
          EXPECT_NE(std::string(error.what()).find("Main-big-red_66"), std::string::npos);
          throw;
        }
      },
      AssetCheckError);
  // The content is the good font again; only the file name differs from the face inside it.
  EXPECT_THROW(AssetChecks::checkFont("Main-big-green.xml", good, fonts, 1), AssetCheckError);
}

}  // namespace
}  // namespace zandle::tools::test
