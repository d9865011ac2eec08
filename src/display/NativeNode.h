#pragma once

#include "display/ITweenable.h"
#include "display/Rectangle.h"
#include "platform/NativeStage.h"

namespace zandle::display {

class NativeSprite;

// An object of the runtime's own display list (drawn above the framework) that the tweening library
// can move and whose size can be read and set (setting stretches by scale).
class NativeNode : public platform::NativeDisplayObject, public ITweenable {
 public:
  // The unscaled content in the object's own space.
  virtual Rectangle contentBounds() const = 0;

  double width() const { return contentBounds().width * scaleX; }
  double height() const { return contentBounds().height * scaleY; }
  void setWidth(double value);
  void setHeight(double value);

  NativeSprite* parent() const { return parent_; }

  std::optional<double> tweenValue(std::string_view name) const override;
  void setTweenValue(std::string_view name, double value) override;

 private:
  friend class NativeSprite;
  NativeSprite* parent_ = nullptr;
};

}  // namespace zandle::display
