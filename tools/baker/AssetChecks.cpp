/*
 * Checks a baked asset tree and stops with an AssetCheckError that names the first asset found
 * wrong. AssetChecks::run drives the work: readAtlases turns each XML and PNG pair into a
 * BakedAtlas, checkStretchable looks at pixels, and checkAtlases compares names, sizes and pages
 * across texture sets 1 and 2. Fonts, sounds and texts follow. The lists in framePrefixes,
 * loadedAtlases and requiredNames are what the baked pictures are held to, so a renamed picture
 * may need a change there. Region bounds are proved in readAtlases, and the later pixel reads rely
 * on that order.
 */
#include "baker/AssetChecks.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "baker/TextFile.h"

namespace zandle::tools {

namespace fs = std::filesystem;

namespace {

// It never returns, so callers may go straight on to use an iterator they have just tested.
[[noreturn]] void fail(const std::string& asset, const std::string& what) {
  throw AssetCheckError(asset + ": " + what);
}

// Both pointers borrow from the atlas vector given to indexSet, so an index is valid only while
// that vector lives and is not resized.
struct Located {
  const Region* region;
  const BakedAtlas* atlas;
};

using NameIndex = std::map<std::string, Located>;

// Names must be unique across all pages of one set, whichever atlas holds them; the same name in
// the other set is expected and skipped here.
NameIndex indexSet(const std::vector<BakedAtlas>& atlases, int set) {
  NameIndex index;
  for (const BakedAtlas& atlas : atlases) {
    if (atlas.set != set) {
      continue;
    }
    for (const Region& region : atlas.regions) {
      // When the name exists already, emplace leaves the first entry alone and the iterator points
      // to that entry, which lets the message name both atlases.
      auto [it, added] = index.emplace(region.name, Located{&region, &atlas});
      if (!added) {
        fail(region.name,
             "appears in both " + it->second.atlas->name + " and " + atlas.name + " at set " + std::to_string(set));
      }
    }
  }
  return index;
}

// Takes the size from fixed places in the PNG header without decoding the image: width at byte 16,
// height at 20, bit depth at 24 and colour type at 25, where 6 means RGBA.
std::pair<int, int> pngSize(const std::string& path) {
  std::string bytes = TextFile::read(path);
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) {
    fail(path, "is not a PNG");
  }
  auto be32 = [&](std::size_t at) {
    // PNG stores integers with the high byte first, so 00 00 04 00 is 1024. The casts to unsigned
    // char matter: a signed 0x90 would extend to a negative int and spoil the upper bits.
    return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
           (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
  };
  if (bytes[25] != 6 || bytes[24] != 8) {
    fail(path, "is not 32-bit RGBA");
  }
  return {be32(16), be32(20)};
}

pugi::xml_document parse(const std::string& path) {
  std::string text = TextFile::read(path);
  if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    fail(path, "starts with a byte-order mark");
  }
  pugi::xml_document doc;
  pugi::xml_parse_result result = doc.load_string(text.c_str());
  if (!result) {
    fail(path, std::string("is not well-formed XML: ") + result.description());
  }
  return doc;
}

// The text 1,3,5 gives {1, 3, 5} and an empty text gives an empty list, which run rejects. A piece
// that is no number becomes 0 through atoi, and checkAtlases would then look for backPicture0.
std::vector<int> numberList(const std::string& text) {
  std::vector<int> numbers;
  std::stringstream in(text);
  std::string piece;
  while (std::getline(in, piece, ',')) {
    numbers.push_back(std::atoi(piece.c_str()));
  }
  return numbers;
}

}  // namespace

// Each prefix is used twice: requiredNames demands its 0001 frame, and checkAtlases demands an
// unbroken run. No other picture's name may begin with one of these.
const std::vector<std::string>& AssetChecks::framePrefixes() {
  static const std::vector<std::string> prefixes{
      "tileMatchAnimation",       "emptyLineTileAnimation", "lastTileAnimation", "bombButtonReadyAnimation",
      "bombButtonBlickAnimation", "goalCompleteAnimation",  "bombChargerBlick",  "bombChargerParticles"};
  return prefixes;
}

// Set 2 has the six pages of set 1 plus five more, since its pictures are twice as large.
// readAtlases reads exactly these names, so a new page has to be added here to be checked at all.
// A set other than 1 gets the second list.
const std::vector<std::string>& AssetChecks::loadedAtlases(int set) {
  static const std::vector<std::string> one{"gameAtlas",      "fontsAtlas",  "helpAtlas",
                                            "gameBacksAtlas", "popupsAtlas", "gameAtlas2"};
  static const std::vector<std::string> two{"gameAtlas",    "fontsAtlas",   "helpAtlas",   "gameBacksAtlas",
                                            "popupsAtlas",  "gameAtlas2",   "helpAtlas2",  "helpAtlas3",
                                            "popupsAtlas2", "popupsAtlas3", "popupsAtlas4"};
  return set == 1 ? one : two;
}

const std::vector<std::string>& AssetChecks::requiredNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (char c = 'a'; c <= 'z'; ++c) {
      list.push_back(std::string(1, c) + "_normal");
    }
    for (const char* dir : {"N", "NE", "E", "SE", "S", "SW", "W", "NW"}) {
      list.push_back(std::string("tileArrow") + dir + "correct");
      list.push_back(std::string("tileArrow") + dir + "wrong");
    }
    for (const char* name : {"emptyLineBlick1",
                             "emptyTileCover",
                             "shadow",
                             "tileBg",
                             "tileLastSelectedCorrect",
                             "tileLastSelectedWrong",
                             "tileMarkedByPowerupBg",
                             "tileMarkedForDestroyBg",
                             "tileSelectedCorrect",
                             "tileSelectedWrong",
                             "backPicture1",
                             "backPicture2",
                             "backPicture3",
                             "backPicture4",
                             "backPicture5",
                             "bgMask",
                             "gamePanelBackgroundTile",
                             "BombPowerup",
                             "BombPowerupDisabled",
                             "buttonInGameMenu",
                             "buttonInGameMenuRollover",
                             "goalCompletedSign",
                             "goalsPaneBg",
                             "indicatorBg",
                             "indicatorCover",
                             "indicatorFiller",
                             "newAchievmentShadow",
                             "scorePanel",
                             "timerPanel",
                             "achievementCompletedIcon",
                             "achievementCompletedSign",
                             "achievementIcon",
                             "achievementRowBg",
                             "bigPopupBg",
                             "middlePopupBg",
                             "smallPopupBg",
                             "internalPopupAreaBig",
                             "internalPopupAreaMiddle",
                             "internalPopupAreaSmall",
                             "internalPopupAreaVerySmall",
                             "logo",
                             "pageSelected",
                             "pageUnselected",
                             "x2Sign",
                             "HelpBg",
                             "HelpPage1_Score",
                             "HelpPage1_Text1",
                             "HelpPage1_Text2",
                             "HelpPage1_TextBar",
                             "HelpPage1_TilesWinner",
                             "HelpPage2_Text1",
                             "HelpPage3_Arrow1",
                             "HelpPage3_Arrow2",
                             "HelpPage3_Level",
                             "HelpPage3_LineBoards1",
                             "HelpPage3_LineBoards2",
                             "HelpPage3_Text1",
                             "HelpPage3_Time",
                             "HelpPage4_Arrow1",
                             "HelpPage4_Level",
                             "HelpPage4_Text1",
                             "HelpPage4_Tiles1",
                             "HelpPage5_Bomb",
                             "HelpPage5_TileBomb",
                             "HelpPage5_Text1"}) {
      list.emplace_back(name);
    }
    for (const char* button :
         {"buttonAchievements", "buttonAchievementsEmpty", "buttonAchievementsFull", "buttonExit", "buttonGreenBig",
          "buttonGreenMiddle", "buttonGreenSmall", "buttonHelp", "buttonRedSmall", "buttonSoundOff", "buttonSoundOn",
          "buttonStat", "buttonClose", "buttonNextPage", "buttonPrevPage"}) {
      list.emplace_back(button);
      list.push_back(std::string(button) + "Rollover");
    }
    // Only the first frame is required, so an animation may have any length; checkAtlases tests
    // the frames after it.
    for (const std::string& prefix : framePrefixes()) {
      list.push_back(prefix + "0001");
    }
    return list;
  }();
  return names;
}

// Runs from broad to narrow: pages and required names, then the two sets against each other, then
// the rules within each set. Later steps count on the earlier ones, as sizeOf does when it looks
// up names without testing for them.
void AssetChecks::checkAtlases(const std::vector<BakedAtlas>& atlases, const std::vector<int>& backgrounds) {
  // Index 0 holds set 1, hence the set - 1 below. Building an index already fails on duplicate
  // names.
  NameIndex sets[2] = {indexSet(atlases, 1), indexSet(atlases, 2)};
  for (const BakedAtlas& atlas : atlases) {
    const auto& loaded = loadedAtlases(atlas.set);
    // Atlases from readAtlases pass this by construction; it matters for a vector built in another
    // way.
    if (std::find(loaded.begin(), loaded.end(), atlas.name) == loaded.end()) {
      fail(atlas.name, "is not loaded at texture set " + std::to_string(atlas.set));
    }
    if (atlas.width > 4096 || atlas.height > 4096) {
      fail(atlas.name, "page is over 4096 px a side at set " + std::to_string(atlas.set));
    }
  }
  for (const std::string& name : requiredNames()) {
    for (int set = 1; set <= 2; ++set) {
      if (!sets[set - 1].contains(name)) {
        fail(name, "is missing at texture set " + std::to_string(set));
      }
    }
  }
  // Both sets carry the same names, each 2x picture exactly double.
  for (const auto& [name, one] : sets[0]) {
    // This loop finds names that only set 1 has and compares sizes, so 63 x 63 must become 126 x
    // 126. The next loop has only to find names that exist in set 2 alone.
    auto two = sets[1].find(name);
    if (two == sets[1].end()) {
      fail(name, "is missing at texture set 2");
    }
    if (two->second.region->width != 2 * one.region->width || two->second.region->height != 2 * one.region->height) {
      fail(name, "at set 2 is not exactly twice its set 1 size");
    }
  }
  for (const auto& [name, two] : sets[1]) {
    if (!sets[0].contains(name)) {
      fail(name, "is missing at texture set 1");
    }
  }
  const std::map<std::string, std::string> fixedAtlas{
      {"emptyTileCover", "gameAtlas"},         {"shadow", "gameAtlas"},
      {"emptyLineBlick1", "gameAtlas"},        {"tileBg", "gameAtlas"},
      {"tileSelectedWrong", "gameAtlas"},      {"tileSelectedCorrect", "gameAtlas"},
      {"tileLastSelectedWrong", "gameAtlas"},  {"tileLastSelectedCorrect", "gameAtlas"},
      {"tileMarkedForDestroyBg", "gameAtlas"}, {"tileMarkedByPowerupBg", "gameAtlas"}};
  for (int set = 1; set <= 2; ++set) {
    const NameIndex& index = sets[set - 1];
    for (const auto& [name, located] : index) {
      std::string atlasName = located.atlas->name;
      auto fixed = fixedAtlas.find(name);
      bool wantsGame = fixed != fixedAtlas.end() || name.ends_with("_normal") ||
                       name.starts_with("lastTileAnimation") || name.starts_with("tileMatchAnimation") ||
                       name.starts_with("emptyLineTileAnimation");
      if (wantsGame && atlasName != "gameAtlas") {
        fail(name, "must be in gameAtlas, found in " + atlasName);
      }
      if (name.starts_with("backPicture") && atlasName != "gameBacksAtlas") {
        fail(name, "must be in gameBacksAtlas, found in " + atlasName);
      }
      if (name.find(".atf") != std::string::npos) {
        fail(name, "contains .atf");
      }
      if (name.ends_with("Rollover")) {
        // Rollover has 8 letters, so buttonHelpRollover becomes buttonHelp. Equal sizes keep the
        // button in place when its picture changes.
        std::string up = name.substr(0, name.size() - 8);
        auto partner = index.find(up);
        if (partner == index.end()) {
          fail(name, "has no up picture " + up);
        }
        if (partner->second.region->width != located.region->width ||
            partner->second.region->height != located.region->height) {
          fail(up, "and its Rollover differ in size");
        }
      }
      if (name.starts_with("tileArrow") && name.ends_with("correct")) {
        // The ending correct has 7 letters, so tileArrowNEcorrect is paired with tileArrowNEwrong.
        // A missing partner is reported with the same message as a wrong size.
        std::string wrong = name.substr(0, name.size() - 7) + "wrong";
        auto other = index.find(wrong);
        if (other == index.end() || other->second.region->width != located.region->width ||
            other->second.region->height != located.region->height) {
          fail(name, "and " + wrong + " differ in size");
        }
      }
    }
    for (const std::string& prefix : framePrefixes()) {
      std::vector<const Located*> frames;
      // std::map walks the names in sorted order, and with four padded digits that is also the
      // numeric order, so frames fills up first to last.
      for (const auto& [name, located] : index) {
        if (!name.starts_with(prefix)) {
          continue;
        }
        std::string suffix = name.substr(prefix.size());
        if (suffix.size() != 4 || !std::all_of(suffix.begin(), suffix.end(), ::isdigit)) {
          fail(name, "begins with the frame prefix " + prefix + " but is not one of its frames");
        }
        frames.push_back(&located);
      }
      if (frames.empty()) {
        fail(prefix, "has no frames at set " + std::to_string(set));
      }
      for (std::size_t i = 0; i < frames.size(); ++i) {
        const Located& frame = *frames[i];
        char expected[24];
        // Numbering starts at 1 and may not skip: with 0001, 0002 and 0004, i = 2 expects 0003 and
        // fails.
        std::snprintf(expected, sizeof expected, "%04zu", i + 1);
        if (frame.region->name != prefix + expected) {
          fail(frame.region->name, "breaks the consecutive numbering of " + prefix);
        }
        if (frame.atlas != frames[0]->atlas) {
          fail(frame.region->name, "is not in the same atlas as " + prefix + "0001");
        }
        if (frame.region->width != frames[0]->region->width || frame.region->height != frames[0]->region->height) {
          fail(frame.region->name, "differs in size from " + prefix + "0001");
        }
      }
    }
    // Sizes are compared in set 1 units: tileBg is 126 wide at set 2, and 126 / 2 is 63. The
    // division is exact because doubling was checked above, and at() finds each name used here
    // because they are all required names.
    auto sizeOf = [&](const std::string& name) {
      const Region* region = index.at(name).region;
      return std::pair<int, int>{region->width / set, region->height / set};
    };
    const std::map<std::string, std::pair<int, int>> frameSizes{
        {"tileMatchAnimation0001", {63, 63}},
        {"emptyLineTileAnimation0001", {111, 111}},
        {"lastTileAnimation0001", {65, 65}},
        {"bombButtonReadyAnimation0001", {sizeOf("BombPowerup").first + 44, sizeOf("BombPowerup").second + 38}},
        {"tileBg", {63, 63}},
        {"emptyTileCover", {63, 63}},
        {"emptyLineBlick1", {126, 63}},
        {"indicatorFiller", {240, 36}},
        {"indicatorCover", {240, 36}},
        {"HelpBg", {682, 1024}}};
    for (const auto& [name, size] : frameSizes) {
      if (sizeOf(name) != size) {
        fail(name, "must be " + std::to_string(size.first) + " x " + std::to_string(size.second) + " units");
      }
    }
    for (int number : backgrounds) {
      std::string name = "backPicture" + std::to_string(number);
      auto found = index.find(name);
      if (found == index.end() || found->second.atlas->name != "gameBacksAtlas") {
        fail(name, "is named by BackgroundsForLevels but missing from gameBacksAtlas at set " + std::to_string(set));
      }
    }
    long long pixels = 0;
    for (const BakedAtlas& atlas : atlases) {
      if (atlas.set == set) {
        pixels += static_cast<long long>(atlas.width) * atlas.height;
      }
    }
    std::cout << "texture set " << set << ": " << pixels << " px of atlas pages (budget " << PIXEL_BUDGET << ")\n";
    if (pixels > PIXEL_BUDGET) {
      fail("texture set " + std::to_string(set),
           "atlas pages total " + std::to_string(pixels) + " px, over the budget of " + std::to_string(PIXEL_BUDGET));
    }
  }
}

// The file's stem must equal its face, and that face is also the prefix of its glyph regions: code
// 65 needs the face followed by _65 in fontsAtlas. The XML arrives as text, so fileName serves for
// the stem and the messages.
void AssetChecks::checkFont(const std::string& fileName, const std::string& xml, const BakedAtlas& fontsAtlas,
                            int set) {
  pugi::xml_document doc;
  if (!doc.load_string(xml.c_str())) {
    fail(fileName, "is not well-formed XML");
  }
  pugi::xml_node font = doc.child("font");
  std::string face = font.child("info").attribute("face").as_string();
  std::string expectedFace = fs::path(fileName).stem().string();
  if (face != expectedFace) {
    fail(fileName, "names the face \"" + face + "\", not \"" + expectedFace + "\"");
  }
  int size = font.child("info").attribute("size").as_int();
  int lineHeight = font.child("common").attribute("lineHeight").as_int();
  // The height is rounded in set 1 units and then multiplied, which keeps set 2 exactly double.
  // Size 46 at set 2 gives 27.6, rounded to 28 and doubled to 56, where rounding 55.2 directly
  // would give 55.
  if (size <= 0 || lineHeight != set * static_cast<int>(std::lround(1.2 * size / set))) {
    fail(fileName, "line height " + std::to_string(lineHeight) + " is not 1.2 x size " + std::to_string(size));
  }
  std::set<std::string> names;
  for (const Region& region : fontsAtlas.regions) {
    names.insert(region.name);
  }
  bool hasSpace = false;
  int chars = 0;
  for (pugi::xml_node ch : font.child("chars").children("char")) {
    int code = ch.attribute("id").as_int();
    ++chars;
    // The space must be listed but has no picture to look for. It still counts in chars, so a
    // total below 2 means there is no visible character beside it.
    if (code == 32) {
      hasSpace = true;
      continue;
    }
    std::string glyph = face + "_" + std::to_string(code);
    if (!names.contains(glyph)) {
      fail(glyph, "is named by " + fileName + " but missing from fontsAtlas at set " + std::to_string(set));
    }
  }
  if (!hasSpace || chars < 2) {
    fail(fileName, "lacks the space or its characters");
  }
}

std::vector<BakedAtlas> AssetChecks::readAtlases(const std::string& assetsRoot) {
  std::vector<BakedAtlas> atlases;
  for (int set = 1; set <= 2; ++set) {
    std::string folder = assetsRoot + "/assetsPlatformSpecific/textures/" + std::to_string(set) + "x";
    for (const std::string& name : loadedAtlases(set)) {
      std::string xmlPath = folder + "/" + name + ".xml";
      std::string pngPath = folder + "/" + name + ".png";
      if (!fs::exists(xmlPath) || !fs::exists(pngPath)) {
        fail(name, "atlas pair is missing at set " + std::to_string(set));
      }
      BakedAtlas atlas{name, set, 0, 0, {}};
      // The page size comes from the image itself, so the region test below holds against the real
      // pixels.
      std::tie(atlas.width, atlas.height) = pngSize(pngPath);
      pugi::xml_document doc = parse(xmlPath);
      pugi::xml_node root = doc.child("TextureAtlas");
      if (std::string(root.attribute("imagePath").as_string()) != name + ".png") {
        fail(xmlPath, "does not name its image " + name + ".png");
      }
      for (pugi::xml_node sub : root.children("SubTexture")) {
        Region region{sub.attribute("name").as_string(), sub.attribute("x").as_int(), sub.attribute("y").as_int(),
                      sub.attribute("width").as_int(), sub.attribute("height").as_int()};
        // checkStretchable indexes pixels with these numbers and has no bounds test of its own. An
        // absent width or height reads as 0 and fails here too.
        if (region.x < 0 || region.y < 0 || region.width <= 0 || region.height <= 0 ||
            region.x + region.width > atlas.width || region.y + region.height > atlas.height) {
          fail(region.name, "lies outside its page " + name + ".png");
        }
        atlas.regions.push_back(region);
      }
      atlases.push_back(std::move(atlas));
    }
  }
  return atlases;
}

void AssetChecks::checkStretchable(const std::string& assetsRoot, const std::vector<BakedAtlas>& atlases) {
  // The code stretches these sideways: every row must be one colour, or the stretch smears.
  static const char* const uniform[] = {"shadow", "indicatorCover", "newAchievmentShadow"};
  for (const BakedAtlas& atlas : atlases) {
    // The page is decoded at most once per atlas, and only if it holds one of the three pictures.
    // An empty unique_ptr never calls its deleter.
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> page(nullptr, cairo_surface_destroy);
    for (const Region& region : atlas.regions) {
      if (std::find(std::begin(uniform), std::end(uniform), region.name) == std::end(uniform)) {
        continue;
      }
      if (!page) {
        std::string path =
            assetsRoot + "/assetsPlatformSpecific/textures/" + std::to_string(atlas.set) + "x/" + atlas.name + ".png";
        page.reset(cairo_image_surface_create_from_png(path.c_str()));
        // cairo hands back an error surface, not null, when the file cannot be read, so the status
        // has to be asked.
        if (cairo_surface_status(page.get()) != CAIRO_STATUS_SUCCESS) {
          fail(path, "cannot be decoded");
        }
      }
      const unsigned char* data = cairo_image_surface_get_data(page.get());
      int stride = cairo_image_surface_get_stride(page.get());
      for (int y = region.y; y < region.y + region.height; ++y) {
        // The stride is in bytes, so the offset is added before the cast to 32-bit pixels; a row
        // may take more bytes than its pixels need.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = region.x; x < region.x + region.width; ++x) {
          // Each pixel is compared with the first of its own row, alpha included, so rows may
          // differ from one another.
          if (row[x] != row[region.x]) {
            fail(region.name,
                 "is stretched sideways but is not horizontally uniform at set " + std::to_string(atlas.set));
          }
        }
      }
    }
  }
}

void AssetChecks::run(const std::string& assetsRoot) {
  std::vector<BakedAtlas> atlases = readAtlases(assetsRoot);
  checkStretchable(assetsRoot, atlases);
  pugi::xml_document settings = parse(assetsRoot + "/assets/config/settings.xml");
  std::vector<int> backgrounds =
      numberList(settings.document_element().child("BackgroundsForLevels").text().as_string());
  if (backgrounds.empty()) {
    fail("settings.xml", "BackgroundsForLevels is empty");
  }
  // A missing element reads as 0 and so fails as well.
  if (settings.document_element().child("BombChargerScore").text().as_int() <= 0) {
    fail("settings.xml", "BombChargerScore must be above 0");
  }
  checkAtlases(atlases, backgrounds);

  for (int set = 1; set <= 2; ++set) {
    // readAtlases has already failed if either set lacks fontsAtlas, so the pointer is set by the
    // time checkFont uses it.
    const BakedAtlas* fonts = nullptr;
    for (const BakedAtlas& atlas : atlases) {
      if (atlas.set == set && atlas.name == "fontsAtlas") {
        fonts = &atlas;
      }
    }
    pugi::xml_document list = parse(assetsRoot + "/assetsPlatformSpecific/config/assets.xml");
    for (pugi::xml_node entry : list.document_element().children()) {
      std::string path = entry.attribute("path").as_string();
      // The set number replaces {r}, so one entry is checked against the files of both sets; a
      // path without it is simply checked twice. Only the first {r} in a path is replaced.
      auto r = path.find("{r}");
      if (r != std::string::npos) {
        path.replace(r, 3, std::to_string(set));
      }
      if (!fs::exists(assetsRoot + "/" + path)) {
        fail(path, "is named by the platform asset list but was not baked");
      }
      // Any listed path with a fonts folder in it is taken to be a font description, so another
      // kind of file there would fail as bad XML.
      if (path.find("/fonts/") != std::string::npos) {
        checkFont(fs::path(path).filename().string(), TextFile::read(assetsRoot + "/" + path), *fonts, set);
      }
    }
  }
  pugi::xml_document sounds = parse(assetsRoot + "/assets/config/sounds.xml");
  for (pugi::xml_node sound : sounds.document_element().children("sound")) {
    std::string path = sound.attribute("path").as_string();
    // Existence is asked first because file_size throws on a missing file.
    if (!fs::exists(assetsRoot + "/" + path) || fs::file_size(assetsRoot + "/" + path) == 0) {
      fail(path, "is named by sounds.xml but was not baked");
    }
    if (std::string(sound.attribute("preload").as_string()) != "1") {
      fail(path, "must preload (preload=\"1\")");
    }
  }
  pugi::xml_document texts = parse(assetsRoot + "/assets/data/locale/en-US/localization.xml");
  std::size_t count = 0;
  for (pugi::xml_node group : texts.document_element().children("Texts")) {
    // Counts the direct children of each Texts group. The expected total is fixed, so adding or
    // removing a text means changing 106 as well.
    count += static_cast<std::size_t>(std::distance(group.children().begin(), group.children().end()));
  }
  if (count != 106) {
    fail("localization.xml", "holds " + std::to_string(count) + " texts, not 106");
  }
  // These are parsed only to prove them well-formed; the documents are dropped.
  for (const char* path : {"/assets/config/assets.xml", "/assets/data/locale/fallbacks.xml",
                           "/assetsPlatformSpecific/config/sounds.xml"}) {
    parse(assetsRoot + path);
  }
  // Only names below assetsRoot are tested, not the root's own path. A dot is refused in folders
  // alone, as files need theirs for the extension.
  for (const auto& entry : fs::recursive_directory_iterator(assetsRoot)) {
    std::string name = entry.path().filename().string();
    if (entry.is_directory() && name.find('.') != std::string::npos) {
      fail(entry.path().string(), "folder names may not contain a dot");
    }
    if (name.find('?') != std::string::npos || name.find('&') != std::string::npos) {
      fail(entry.path().string(), "file names may not contain ? or &");
    }
  }
}

}  // namespace zandle::tools
