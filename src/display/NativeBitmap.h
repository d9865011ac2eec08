#pragma once

#include <memory>

#include "display/NativeNode.h"
#include "platform/Bitmap.h"

namespace zandle::display {

// A picture on the native overlay, at its pixel size times its scale.
class NativeBitmap : public NativeNode {
 public:
  explicit NativeBitmap(std::shared_ptr<const platform::Bitmap> bitmap) : bitmap_(std::move(bitmap)) {}

  const std::shared_ptr<const platform::Bitmap>& bitmap() const { return bitmap_; }
  Rectangle contentBounds() const override {
    return bitmap_ ? Rectangle{0, 0, static_cast<double>(bitmap_->width), static_cast<double>(bitmap_->height)}
                   : Rectangle{};
  }
  void draw(platform::INativeCanvas& canvas) override;

 private:
  std::shared_ptr<const platform::Bitmap> bitmap_;
};

}  // namespace zandle::display
