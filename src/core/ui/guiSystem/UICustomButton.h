/*
 * Declares a control that keeps its picture and label inside one inner sprite, so pressing and
 * disabling can scale and fade that sprite without touching the control's own scale and alpha. The
 * label field is optional: getters answer with defaults while there is none, and the setters for
 * font, alignment and bounds create it. Instances come from create, which checks the up state and
 * starts the touch listening that destroy ends.
 */
#pragma once

#include <memory>
#include <string>

#include "core/eventbus/Subscriptions.h"
#include "core/ui/components/textfield/TovTextField.h"
#include "core/ui/guiSystem/Control.h"
#include "display/Rectangle.h"

namespace zandle::core::ui::guiSystem {

// A button whose up and down states are any display objects. Without a down state it shrinks to 0.9
// about its centre while pressed. Sends the framework's "triggered" (bubbling) when a press ends on it
// or within 50 units of it.
class UICustomButton : public Control {
 public:
  using TextField = components::textfield::TovTextField;
  // Slack on each side of the bounds; a touch exactly 50 away still holds the press.
  static constexpr double MAX_DRAG_DIST = 50;

  // Throws std::invalid_argument "Texture cannot be null" without an up state.
  static std::shared_ptr<UICustomButton> create(const std::string& name, core::IApplicationContext* context,
                                                display::DisplayObjectPtr upState, const std::string& text = "",
                                                display::DisplayObjectPtr downState = nullptr,
                                                display::DisplayObjectPtr focusImage = nullptr);

  double scaleWhenDown() const { return scaleWhenDown_; }
  // Read when a press begins, so a change during a press shows at the next one.
  void setScaleWhenDown(double value) { scaleWhenDown_ = value; }
  double alphaWhenDisabled() const { return alphaWhenDisabled_; }
  // Applied by setEnabled at the moment the button turns disabled.
  void setAlphaWhenDisabled(double value) { alphaWhenDisabled_ = value; }
  bool useHandCursor() const { return useHandCursor_; }
  void setUseHandCursor(bool value) { useHandCursor_ = value; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool value);
  bool isDown() const { return down_; }

  std::string text() const { return textField_ ? textField_->text() : ""; }
  void setText(const std::string& value);
  // Reading does not create the field; "Verdana" is the answer until there is one.
  std::string fontName() const { return textField_ ? textField_->fontName() : "Verdana"; }
  void setFontName(const std::string& value);
  double fontSize() const { return textField_ ? textField_->fontSize() : 12; }
  void setFontSize(double value);
  std::uint32_t fontColor() const { return textField_ ? textField_->color() : 0; }
  void setFontColor(std::uint32_t value);
  // The bitmap-font field has no bold face: stored only.
  bool fontBold() const { return fontBold_; }
  void setFontBold(bool value) { fontBold_ = value; }
  std::string textVAlign() const { return textField_ ? textField_->vAlign() : "center"; }
  void setTextVAlign(const std::string& value);
  std::string textHAlign() const { return textField_ ? textField_->hAlign() : "center"; }
  void setTextHAlign(const std::string& value);
  display::Rectangle textBounds() const { return textBounds_; }
  // In the coordinates of contents_. The bounds start as the up state's size at construction, and
  // later state changes leave them alone.
  void setTextBounds(const display::Rectangle& value);

  const display::DisplayObjectPtr& upState() const { return upState_; }
  void setUpState(display::DisplayObjectPtr value);
  const display::DisplayObjectPtr& downState() const { return downState_; }
  void setDownState(display::DisplayObjectPtr value);
  const std::shared_ptr<display::Sprite>& contents() const { return contents_; }
  const std::shared_ptr<TextField>& textField() const { return textField_; }

  void destroy() override;

 protected:
  UICustomButton(const std::string& name, core::IApplicationContext* context, display::DisplayObjectPtr upState,
                 display::DisplayObjectPtr downState, display::DisplayObjectPtr focusImage);

 private:
  void onTouch(platform::Event& event);
  void reset();
  void show(const display::DisplayObjectPtr& state);
  void createTextField();
  void fitTextField();

  // Neither is null after create: a null up state throws, a null down state becomes the up state,
  // and the setters ignore null. Both may hold the same object.
  display::DisplayObjectPtr upState_, downState_;
  std::shared_ptr<display::Sprite> contents_;
  // Null until a text or a text setting needs it, and outside contents_ while the text is empty.
  std::shared_ptr<TextField> textField_;
  display::Rectangle textBounds_;
  // Chosen once in the constructor; setDownState does not change it.
  double scaleWhenDown_;
  double alphaWhenDisabled_ = 0.5;
  bool enabled_ = true;
  // True from Began until reset, and the condition for sending "triggered".
  bool down_ = false;
  bool useHandCursor_ = true;
  bool fontBold_ = false;
  eventbus::Subscriptions listening_;
};

}  // namespace zandle::core::ui::guiSystem
