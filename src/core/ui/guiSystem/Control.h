#pragma once

#include <memory>
#include <string>

#include "core/IApplicationContext.h"
#include "core/eventbus/ITovEventBus.h"
#include "display/Sprite.h"

namespace zandle::core::ui::guiSystem {

class Control;
using ControlPtr = std::shared_ptr<Control>;

// A named node of a built layout.
class Control : public display::Sprite {
 public:
  static constexpr const char* ON_INPUT_CLICKED = "ON_INPUT_CLICKED";

  Control(const std::string& name, core::IApplicationContext* context, display::DisplayObjectPtr focusImage = nullptr);

  // With a focus image: true puts it on top of the children, false takes it off.
  void focused(bool value);
  // The first direct child that is a control of that name.
  ControlPtr getChildControl(const std::string& name) const;
  void updateLogic(double dT);
  virtual void destroy();
  // A copy (with copies of the child controls when recursive); none in the base class.
  virtual ControlPtr clone(core::IApplicationContext* /*context*/, bool /*recursive*/) { return nullptr; }

 protected:
  void onInputClicked();

  static void shallowCopy(const Control& source, Control& copy);
  static void deepCopy(const Control& source, Control& copy, core::IApplicationContext* context);

  std::shared_ptr<eventbus::ITovEventBus> eventBus_;
  display::DisplayObjectPtr focusImage_;
};

}  // namespace zandle::core::ui::guiSystem
