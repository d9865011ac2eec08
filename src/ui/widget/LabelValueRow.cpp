/*
 * Lays two text fields of the same full size over each other, the label aligned left and the value
 * right, so long texts can overlap. Neither field takes touches.
 */
#include "ui/widget/LabelValueRow.h"

namespace zandle::ui::widget {

LabelValueRow::LabelValueRow(double width, double height, const std::string& label, const std::string& font,
                             double size)
    : label_(std::make_shared<TextField>(width, height, label, font, size)),
      value_(std::make_shared<TextField>(width, height, "", font, size)) {
  label_->setHAlign("left");
  value_->setHAlign("right");
  label_->setTouchable(false);
  value_->setTouchable(false);
  addChild(label_);
  addChild(value_);
}

}  // namespace zandle::ui::widget
