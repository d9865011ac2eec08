#pragma once

#include "core/ui/guiSystem/Control.h"
#include "display/Image.h"

namespace zandle::core::ui::guiSystem {

// A control showing one picture.
class UIImage : public Control {
 public:
  UIImage(const std::string& name, core::IApplicationContext* context, display::ImagePtr image,
          display::DisplayObjectPtr focusImage = nullptr);

  // Reads false until first set, though the picture shows from the start.
  bool enabled() const { return enabled_; }
  void setEnabled(bool value);
  const display::ImagePtr& image() const { return image_; }
  void setImage(display::ImagePtr image);

  ControlPtr clone(core::IApplicationContext* context, bool recursive) override;

 private:
  display::ImagePtr image_;
  bool enabled_ = false;
};

}  // namespace zandle::core::ui::guiSystem
