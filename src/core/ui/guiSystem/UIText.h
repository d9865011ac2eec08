#pragma once

#include "core/ui/components/textfield/TovTextField.h"
#include "core/ui/guiSystem/Control.h"
#include "core/ui/guiSystem/UITextFormat.h"

namespace zandle::core::ui::guiSystem {

// A control showing one text field, pivoted at its centre.
class UIText : public Control {
 public:
  using TextField = components::textfield::TovTextField;

  UIText(const std::string& name, const UITextFormat& format, core::IApplicationContext* context,
         display::DisplayObjectPtr focusImage = nullptr);

  void setText(const std::string& value);
  std::string text() const;
  // The text as an integer (0 when it is not one).
  int intFormatText() const;
  void setIntFormatText(int value);
  const std::shared_ptr<TextField>& textfield() const { return textfield_; }
  void setTextfield(std::shared_ptr<TextField> field);
  const UITextFormat& format() const { return format_; }

  // Made from the format it was made from, so with that format's text.
  ControlPtr clone(core::IApplicationContext* context, bool recursive) override;

  // "left", "center" or "right"; anything else reads as "left".
  static std::string horizontalAlign(const std::string& align);

 private:
  UITextFormat format_;
  std::shared_ptr<TextField> textfield_;
};

}  // namespace zandle::core::ui::guiSystem
