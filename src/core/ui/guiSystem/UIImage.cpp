/*
 * Shows a picture by holding it as a child of the control and hides it by taking it off, while
 * image_ keeps it for later.
 */
#include "core/ui/guiSystem/UIImage.h"

namespace zandle::core::ui::guiSystem {

UIImage::UIImage(const std::string& name, core::IApplicationContext* context, display::ImagePtr image,
                 display::DisplayObjectPtr focusImage)
    : Control(name, context, std::move(focusImage)), image_(std::move(image)) {
  if (image_) addChild(image_);
}

void UIImage::setEnabled(bool value) {
  enabled_ = value;
  // The flag is stored even when there is no picture to add or remove.
  if (!image_) return;
  if (value) {
    addChild(image_);
  } else {
    removeChild(image_);
  }
}

void UIImage::setImage(display::ImagePtr image) {
  if (image_) removeChild(image_);
  image_ = std::move(image);
  if (image_) addChild(image_);
}

ControlPtr UIImage::clone(core::IApplicationContext* context, bool recursive) {
  // The copy gets its own Image on the same texture, since one display object cannot sit under two
  // parents.
  auto copy = std::make_shared<UIImage>(name(), context,
                                        image_ ? std::make_shared<display::Image>(image_->texture()) : nullptr);
  shallowCopy(*this, *copy);
  if (recursive) deepCopy(*this, *copy, context);
  return copy;
}

}  // namespace zandle::core::ui::guiSystem
