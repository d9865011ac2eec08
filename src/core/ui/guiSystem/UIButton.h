#pragma once

#include <memory>
#include <optional>

#include "core/eventbus/Subscriptions.h"
#include "core/ui/components/textfield/TovTextField.h"
#include "core/ui/guiSystem/BaseCollider.h"
#include "core/ui/guiSystem/Control.h"
#include "core/ui/guiSystem/UITextFormat.h"
#include "display/Button.h"

namespace zandle::core::ui::guiSystem {

// A control around a framework button of an up and an optional down texture, with an optional label
// and an optional collider that limits where a press counts.
class UIButton : public Control {
 public:
  using TextField = components::textfield::TovTextField;

  // Made through `create`, which also starts listening to the button.
  static std::shared_ptr<UIButton> create(const std::string& name, core::IApplicationContext* context,
                                          display::TexturePtr upTexture, display::TexturePtr downTexture = nullptr,
                                          std::optional<UITextFormat> format = std::nullopt,
                                          display::DisplayObjectPtr focusImage = nullptr);

  // The label shows when the text is not empty.
  void setText(const std::string& value);
  std::string text() const;
  bool enabled() const { return button_->enabled(); }
  void setEnabled(bool value) { button_->setEnabled(value); }
  double alphaWhenDisabled() const { return button_->alphaWhenDisabled(); }
  void setAlphaWhenDisabled(double value) { button_->setAlphaWhenDisabled(value); }
  const display::TexturePtr& upState() const { return button_->upState(); }
  void setUpState(display::TexturePtr texture) { button_->setUpState(std::move(texture)); }

  void addCircleCollider(double radius);
  void addCustomCollider(std::shared_ptr<BaseCollider> collider);
  const std::shared_ptr<BaseCollider>& collider() const { return collider_; }

  const std::shared_ptr<display::Button>& button() const { return button_; }
  const std::shared_ptr<TextField>& label() const { return label_; }

  void destroy() override;
  // Same name and up texture, no down texture, the label's look; no collider or focus image.
  ControlPtr clone(core::IApplicationContext* context, bool recursive) override;

 protected:
  UIButton(const std::string& name, core::IApplicationContext* context, display::TexturePtr upTexture,
           display::TexturePtr downTexture, std::optional<UITextFormat> format, display::DisplayObjectPtr focusImage);

  virtual void onButtonClicked(platform::Event& /*event*/) {}

 private:
  class ColliderButton;

  void listen();
  void applyCollider(const display::Touch& touch);

  std::shared_ptr<display::Button> button_;
  std::shared_ptr<TextField> label_;
  UITextFormat format_;
  std::shared_ptr<BaseCollider> collider_;
  eventbus::Subscriptions listening_;
};

}  // namespace zandle::core::ui::guiSystem
