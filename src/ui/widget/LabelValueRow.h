#pragma once

#include <memory>
#include <string>

#include "core/ui/components/textfield/TovTextField.h"
#include "display/Sprite.h"

namespace zandle::ui::widget {

// One line of a figures table: a label at its left and a value at its right, in one font and size.
// Width, height and size are in root units.
class LabelValueRow : public display::Sprite {
 public:
  using TextField = core::ui::components::textfield::TovTextField;

  LabelValueRow(double width, double height, const std::string& label, const std::string& font, double size);

  const std::string& label() const { return label_->text(); }
  const std::string& value() const { return value_->text(); }
  void setValue(std::string value) { value_->setText(std::move(value)); }

  const std::shared_ptr<TextField>& labelField() const { return label_; }
  const std::shared_ptr<TextField>& valueField() const { return value_; }

 private:
  std::shared_ptr<TextField> label_, value_;
};

}  // namespace zandle::ui::widget
