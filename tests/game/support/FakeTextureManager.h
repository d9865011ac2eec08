/*
 * Builds a single texture atlas in memory, so views can be made without loading art. The
 * constructor lays the given pictures out in rows, describes them in atlas XML and pairs that with
 * one uniformly filled bitmap. Atlas, frame and frame-list requests are then answered from it,
 * while loading, adding and removing do nothing. Frame lists are cached per prefix, and the
 * requested atlas names are logged for tests.
 */
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/textureManager/ITextureManager.h"
#include "display/Texture.h"
#include "display/TextureAtlas.h"
#include "platform/Bitmap.h"

namespace zandle::game::testing {

// A texture manager over one atlas of plain-coloured pictures of given sizes, handed out for any atlas
// path. Frame lists are every picture whose name begins with the prefix, in name order. Needs a scene.
class FakeTextureManager : public core::assets::ITextureManager {
 public:
  struct Picture {
    std::string name;
    int width;
    int height;
  };

  // The pictures of the board, the tiles, the arrows and the bomb button at texture set f.
  static std::vector<Picture> gamePictures(int f) {
    std::vector<Picture> pictures;
    // Sizes are given for set 1 and scaled here: a 63 by 63 tile becomes 126 by 126 when f is 2.
    auto add = [&](const std::string& name, int w, int h) { pictures.push_back({name, w * f, h * f}); };
    for (const char* name :
         {"tileBg", "tileSelectedWrong", "tileSelectedCorrect", "tileLastSelectedWrong", "tileLastSelectedCorrect",
          "tileMarkedForDestroyBg", "tileMarkedByPowerupBg", "emptyTileCover"})
      add(name, 63, 63);
    for (char letter = 'a'; letter <= 'z'; ++letter) add(std::string(1, letter) + "_normal", 63, 63);
    // The number is appended to a fixed "000", giving names such as lastTileAnimation0001, so name
    // order is also frame order as long as the index stays a single digit.
    for (int i = 1; i <= 3; ++i) add("lastTileAnimation000" + std::to_string(i), 65, 65);
    for (int i = 1; i <= 4; ++i) add("tileMatchAnimation000" + std::to_string(i), 63, 63);
    for (int i = 1; i <= 8; ++i) add("emptyLineTileAnimation000" + std::to_string(i), 111, 111);
    for (const char* set : {"correct", "wrong"}) {
      add(std::string("tileArrowN") + set, 19, 19);
      add(std::string("tileArrowS") + set, 19, 19);
      add(std::string("tileArrowE") + set, 20, 18);
      add(std::string("tileArrowW") + set, 20, 18);
      for (const char* diagonal : {"NE", "SE", "SW", "NW"}) add(std::string("tileArrow") + diagonal + set, 46, 46);
    }
    add("shadow", 64, 16);
    add("emptyLineBlick1", 126, 63);
    for (int i = 1; i <= 5; ++i) add("backPicture" + std::to_string(i), 64, 64);  // smaller than the art
    add("BombPowerup", 100, 100);
    add("BombPowerupDisabled", 100, 100);
    return pictures;
  }

  explicit FakeTextureManager(const std::vector<Picture>& pictures) {
    // Shelves 2048 wide.
    constexpr int SHELF = 2048;
    // The top left corner of the next picture, and the tallest picture so far on the current
    // shelf.
    int x = 0, y = 0, shelfHeight = 0;
    std::string xml = "<TextureAtlas imagePath=\"fake.png\">";
    for (const auto& p : pictures) {
      // Starts a new shelf when the picture would cross the right edge. With 63 wide tiles, 32
      // fill 2016 pixels; the next would end at 2079, so it goes to x = 0, y = 63. A single
      // picture must not be wider than the shelf.
      if (x + p.width > SHELF) {
        x = 0;
        y += shelfHeight;
        shelfHeight = 0;
      }
      // Names go into the XML unescaped, so they must not contain quotes, ampersands or angle
      // brackets.
      xml += "<SubTexture name=\"" + p.name + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
             "\" width=\"" + std::to_string(p.width) + "\" height=\"" + std::to_string(p.height) + "\"/>";
      x += p.width;
      shelfHeight = std::max(shelfHeight, p.height);
    }
    xml += "</TextureAtlas>";
    // The last shelf is never closed by the loop, so its height is added here.
    platform::Bitmap bitmap{SHELF, y + shelfHeight, {}};
    // Four bytes per pixel, all set to the same value. The cast comes first so that the product is
    // computed in size_t rather than int.
    bitmap.pixels.assign(static_cast<std::size_t>(bitmap.width) * bitmap.height * 4, 200);
    atlas_ = std::make_shared<display::TextureAtlas>(display::Texture::fromBitmapData(bitmap), xml);
  }

  std::int64_t sizeTextures() const override { return 0; }
  bool loadAsynkAtfTexture() const override { return false; }
  void loadAsynkAtfTexture(bool) override {}
  void initialize(int, int) override {}
  void destroy() override {}
  bool isTexture(const std::string&, bool) const override { return false; }
  // Single textures are not served by name here; frames come from getTextureInAtlas and
  // getTextures.
  display::TexturePtr getTexture(const std::string&) override { return nullptr; }
  void addTexture(const std::string&, display::TexturePtr, int, bool) override {}
  core::assets::IResourcePtr createTextureFromUrl(const std::string&, bool) override { return nullptr; }
  core::assets::IResourcePtr createTextureFromBinary(const std::string&, core::assets::Bytes) override {
    return nullptr;
  }
  void removeTexture(const std::string&, bool) override {}
  bool isTextureAtlas(const std::string&) const override { return true; }
  void addTextureAtlas(const std::string&, core::assets::TextureAtlasPtr, int, bool) override {}
  core::assets::IResourcePtr createTextureAtlasFromUrl(const std::string&, const std::string&) override {
    return nullptr;
  }
  core::assets::TextureAtlasPtr getTextureAtlas(const std::string& name) override {
    atlasRequests.push_back(name);
    return atlas_;
  }
  void removeTextureAtlas(const std::string&, bool) override {}
  void clearAllTextuere() override {}
  core::assets::SharedTextureList getTextures(const std::string& prefix, core::assets::TextureList& result) override {
    // The reference stays valid while the list is built, and assigning to it fills the cache
    // entry.
    auto& kept = lists_[prefix];
    // Only the first request for a prefix searches the atlas and appends the frames to result.
    // Later ones return the same shared list and leave result as it was. A prefix with no matches
    // is cached too, as an empty list.
    if (!kept) {
      auto list = std::make_shared<core::assets::TextureList>(atlas_->getTextures(prefix));
      result.insert(result.end(), list->begin(), list->end());
      kept = list;
    }
    return kept;
  }
  display::TexturePtr getTextureInAtlas(const std::string& name) const override { return atlas_->getTexture(name); }
  void pauseCreateTextures(bool) override {}

  const core::assets::TextureAtlasPtr& atlas() const { return atlas_; }
  std::vector<std::string> atlasRequests;

 private:
  core::assets::TextureAtlasPtr atlas_;
  std::map<std::string, core::assets::SharedTextureList> lists_;
};

}  // namespace zandle::game::testing
