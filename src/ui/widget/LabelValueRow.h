#pragma once

#include <memory>
#include <string>

#include "core/ui/components/textfield/TovTextField.h"
#include "display/Sprite.h"

namespace zandle::ui::widget {

// One line of a figures table: its label at the left and its value at the right, in one font. Sizes are
// given in screen units (already at the texture set).
class LabelValueRow : public display::Sprite {
 public:
  using TextField = core::ui::components::textfield::TovTextField;

  LabelValueRow(double width, double height, const std::string& label, const std::string& fontName, double fontSize);

  const std::shared_ptr<TextField>& label() const { return label_; }
  const std::shared_ptr<TextField>& value() const { return value_; }
  void setValue(const std::string& text) { value_->setText(text); }

 private:
  std::shared_ptr<TextField> label_, value_;
};

}  // namespace zandle::ui::widget
