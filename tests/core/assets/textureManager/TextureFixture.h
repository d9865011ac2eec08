#pragma once

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/assets/AssetsFixture.h"
#include "core/assets/fileManager/FileManager.h"
#include "core/assets/resourceManager/ResourceManager.h"
#include "core/assets/textureManager/TextureManager.h"
#include "display/Image.h"
#include "display/Scene.h"

namespace zandle::test {

// A file manager that records every file it hands out and, for each, the files read to the end
// (each "complete" of a file) with the bitmap it brought.
class RecordingFileManager : public core::assets::FileManager {
 public:
  core::assets::IFilePtr createFileFromFileInfo(core::assets::IFileInfoPtr info, bool cache = true,
                                                bool useRootPath = true) override {
    const std::string name = info ? info->name() : std::string();
    auto file = FileManager::createFileFromFileInfo(std::move(info), cache, useRootPath);
    if (!file || watched_.contains(file.get())) return file;
    watched_.insert(file.get());
    std::weak_ptr<core::assets::IFile> weak = file;
    auto listener = platform::makeListener([this, name, weak](platform::Event&) {
      reads.push_back(name);
      if (auto held = weak.lock()) bitmaps[name] = held->bitmap();
    });
    file->addEventListener(platform::Event::COMPLETE, listener);
    listeners_.push_back(listener);
    return file;
  }

  std::vector<std::string> reads;
  std::map<std::string, std::weak_ptr<const platform::Bitmap>> bitmaps;

 private:
  std::set<const void*> watched_;
  std::vector<platform::Listener> listeners_;
};

// A started scene on the software renderer, a manual clock, captured soft faults and a fresh assets
// root, with the three managers made as the assets module makes them.
class TextureFixture : public AssetsFixture {
 protected:
  using TextureManager = core::assets::TextureManager;
  using Access = core::assets::texture_manager::TextureManagerAccess;

  explicit TextureFixture(int intervalMs = 25, int budgetMb = 256) {
    scene_ = display::Scene::create(rt_.runtime());
    rt_.turn();
    scene_->start();
    files_ = std::make_shared<RecordingFileManager>();
    resources_ = std::make_shared<core::assets::ResourceManager>(*files_);
    textures_ = std::make_shared<TextureManager>(resources_, files_);
    files_->initialize();
    resources_->initialize();
    textures_->initialize(intervalMs, budgetMb);
  }
  ~TextureFixture() override {
    textures_->destroy();
    resources_->destroy();
    files_->destroy();
  }

  // A bitmap of one colour (0xRRGGBB), or of four quadrant colours.
  static platform::Bitmap solid(int width, int height, unsigned rgb) {
    return painted(width, height, [rgb](int, int) { return rgb; });
  }
  static platform::Bitmap painted(int width, int height, const std::function<unsigned(int x, int y)>& colour) {
    platform::Bitmap bitmap{width, height, {}};
    bitmap.pixels.reserve(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const unsigned rgb = colour(x, y);
        bitmap.pixels.insert(bitmap.pixels.end(),
                             {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                              static_cast<std::uint8_t>(rgb), 255});
      }
    return bitmap;
  }
  static core::assets::BitmapPtr shared(platform::Bitmap bitmap) {
    return std::make_shared<const platform::Bitmap>(std::move(bitmap));
  }

  // Writes a PNG under the assets root.
  void writePng(const std::string& name, const platform::Bitmap& bitmap) {
    write(name, std::string());
    auto copy = bitmap;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(copy.pixels.data(), copy.width, copy.height, 32,
                                                              copy.width * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(IMG_SavePNG(surface, (root_ / name).c_str()), 0);
    SDL_FreeSurface(surface);
  }
  std::vector<std::uint8_t> pngBytes(const platform::Bitmap& bitmap) {
    writePng("scratch/bytes.png", bitmap);
    std::ifstream in(root_ / "scratch/bytes.png", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // An atlas description of square regions laid out in one row.
  static std::string atlasXml(const std::vector<std::string>& names, int side) {
    std::string xml = "<TextureAtlas imagePath=\"atlas.png\">";
    for (std::size_t i = 0; i < names.size(); ++i)
      xml += "<SubTexture name=\"" + names[i] + "\" x=\"" + std::to_string(i * side) + "\" y=\"0\" width=\"" +
             std::to_string(side) + "\" height=\"" + std::to_string(side) + "\"/>";
    return xml + "</TextureAtlas>";
  }
  // An atlas image with one colour per region, and its description, under the assets root.
  void writeAtlas(const std::string& stem, const std::vector<std::string>& names, int side,
                  const std::vector<unsigned>& colours) {
    writePng(stem + ".png", painted(static_cast<int>(names.size()) * side, side, [&](int x, int) {
               return colours[static_cast<std::size_t>(x / side) % colours.size()];
             }));
    write(stem + ".xml", atlasXml(names, side));
  }

  // Loads a resource and records how it ended.
  struct Outcome {
    int completes = 0;
    int errors = 0;
    std::string reason;
  };
  std::shared_ptr<Outcome> start(const core::assets::IResourcePtr& resource) {
    auto outcome = std::make_shared<Outcome>();
    auto onComplete = platform::makeListener([outcome](platform::Event&) { ++outcome->completes; });
    auto onError = platform::makeListener([outcome](platform::Event& event) {
      ++outcome->errors;
      if (const auto* text = std::any_cast<std::string>(&event.data())) outcome->reason = *text;
    });
    resource->addEventListener(platform::Event::COMPLETE, onComplete);
    resource->addEventListener(platform::Event::ERROR, onError);
    keep_.push_back(onComplete);
    keep_.push_back(onError);
    resource->load();
    return outcome;
  }
  // Turns of the loop, the clock moving by the creation interval, until `done` holds.
  bool runUntil(const std::function<bool()>& done, int maxTurns = 200, double stepMs = 25) {
    for (int i = 0; i < maxTurns && !done(); ++i) rt_.turn(stepMs);
    return done();
  }
  bool finished(const std::shared_ptr<Outcome>& outcome) const { return outcome->completes + outcome->errors > 0; }

  std::shared_ptr<display::Scene> scene_;
  std::shared_ptr<RecordingFileManager> files_;
  std::shared_ptr<core::assets::ResourceManager> resources_;
  std::shared_ptr<TextureManager> textures_;
};

}  // namespace zandle::test
