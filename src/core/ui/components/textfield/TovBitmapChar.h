#pragma once

#include <unordered_map>

#include "display/Image.h"
#include "display/Texture.h"

namespace zandle::core::ui::components::textfield {

// One glyph of a bitmap font: its image (or none) and its metrics in the font's native units.
class TovBitmapChar {
 public:
  TovBitmapChar(int charID, display::TexturePtr texture, double xOffset, double yOffset, double xAdvance);

  int charID() const { return charID_; }
  const display::TexturePtr& texture() const { return texture_; }
  double xOffset() const { return xOffset_; }
  double yOffset() const { return yOffset_; }
  double xAdvance() const { return xAdvance_; }
  // 0 for a glyph without an image.
  double width() const { return texture_ ? texture_->width() : 0; }
  double height() const { return texture_ ? texture_->height() : 0; }

  // The amount added before this glyph when it follows the glyph of `charID`.
  void addKerning(int charID, double amount) { kernings_[charID] = amount; }
  double getKerning(int charID) const;

  // A new image of the glyph; throws std::invalid_argument for a glyph without an image.
  display::ImagePtr createImage() const { return std::make_shared<display::Image>(texture_); }

 private:
  int charID_;
  display::TexturePtr texture_;
  double xOffset_, yOffset_, xAdvance_;
  std::unordered_map<int, double> kernings_;
};

}  // namespace zandle::core::ui::components::textfield
