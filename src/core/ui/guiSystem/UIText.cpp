/*
 * Builds one text field from a format and passes text through to it. Integers travel as that same
 * text, so the field is the one place where the current value lives.
 */
#include "core/ui/guiSystem/UIText.h"

#include <charconv>

namespace zandle::core::ui::guiSystem {

std::string UIText::horizontalAlign(const std::string& align) {
  return align == "center" || align == "right" ? align : "left";
}

UIText::UIText(const std::string& name, const UITextFormat& format, core::IApplicationContext* context,
               display::DisplayObjectPtr focusImage)
    : Control(name, context, std::move(focusImage)), format_(format) {
  // The bitmap-font field has no bold face; the format's bold is not used.
  textfield_ = std::make_shared<TextField>(format.width, format.height, format.text, format.fontName, format.fontSize,
                                           format.color);
  // Halved as doubles, so a 45 by 20 format pivots at 22.5, 10.
  textfield_->setPivotX(format.width / 2.0);
  textfield_->setPivotY(format.height / 2.0);
  textfield_->setHAlign(horizontalAlign(format.align));
  addChild(textfield_);
}

void UIText::setText(const std::string& value) {
  if (textfield_) textfield_->setText(value);
}

std::string UIText::text() const { return textfield_ ? textfield_->text() : ""; }

int UIText::intFormatText() const {
  const std::string value = text();
  int result = 0;
  const char* begin = value.data();
  // from_chars accepts a minus but no plus, so a leading plus is skipped here. It stops at the
  // first non-digit: "+12" and "12px" give 12, while " 12" and numbers too large for an int leave
  // 0.
  if (!value.empty() && value.front() == '+') ++begin;
  std::from_chars(begin, value.data() + value.size(), result);
  return result;
}

void UIText::setIntFormatText(int value) { setText(std::to_string(value)); }

// A null field is allowed: text() then reads empty and setText does nothing.
void UIText::setTextfield(std::shared_ptr<TextField> field) {
  if (textfield_) removeChild(textfield_);
  textfield_ = std::move(field);
  if (textfield_) addChild(textfield_);
}

ControlPtr UIText::clone(core::IApplicationContext* context, bool recursive) {
  auto copy = std::make_shared<UIText>(name(), format_, context);
  shallowCopy(*this, *copy);
  if (recursive) deepCopy(*this, *copy, context);
  return copy;
}

}  // namespace zandle::core::ui::guiSystem
