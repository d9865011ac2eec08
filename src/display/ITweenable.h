#pragma once

#include <optional>
#include <string_view>

namespace zandle::display {

// Something whose numeric properties the tweening library can move: display objects, native overlay
// objects, sound channels. Names are the property names ("x", "alpha", "volume" ...).
class ITweenable {
 public:
  virtual ~ITweenable() = default;
  // Nothing when the object has no such property.
  virtual std::optional<double> tweenValue(std::string_view name) const = 0;
  virtual void setTweenValue(std::string_view name, double value) = 0;
};

}  // namespace zandle::display
