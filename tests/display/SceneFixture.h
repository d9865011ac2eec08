#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "display/Image.h"
#include "display/Quad.h"
#include "display/Scene.h"
#include "display/Sprite.h"
#include "display/Texture.h"
#include "support/TestRuntime.h"

namespace zandle::display::test {

// A headless runtime with a started scene on it; the root exists after construction.
class SceneFixture : public ::testing::Test {
 protected:
  explicit SceneFixture(int width = 64, int height = 64) : runtime_(width, height) {
    scene_ = Scene::create(runtime_.runtime());
    runtime_.turn();  // makes the root
    scene_->start();
  }

  // A bitmap of one colour (0xRRGGBB) and alpha.
  static platform::Bitmap solid(int width, int height, unsigned rgb, std::uint8_t alpha = 255) {
    platform::Bitmap bitmap{width, height, {}};
    bitmap.pixels.reserve(static_cast<std::size_t>(width) * height * 4);
    for (int i = 0; i < width * height; ++i) {
      bitmap.pixels.push_back(static_cast<std::uint8_t>(rgb >> 16));
      bitmap.pixels.push_back(static_cast<std::uint8_t>(rgb >> 8));
      bitmap.pixels.push_back(static_cast<std::uint8_t>(rgb));
      bitmap.pixels.push_back(alpha);
    }
    return bitmap;
  }

  TexturePtr solidTexture(int width, int height, unsigned rgb) {
    return Texture::fromBitmapData(solid(width, height, rgb));
  }

  // One turn that moves both clocks on by `ms`.
  void frame(double ms = 0) { runtime_.turn(ms); }

  void touch(TouchPhase phase, double x, double y) { runtime_.runtime().input().touch(phase, x, y); }

  const SpritePtr& root() { return scene_->root(); }

  zandle::test::TestRuntime runtime_;
  std::shared_ptr<Scene> scene_;
};

}  // namespace zandle::display::test
