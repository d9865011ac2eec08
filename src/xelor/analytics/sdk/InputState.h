#pragma once

#include <memory>
#include <string>

#include "xelor/analytics/sdk/EnumBase.h"

namespace zandle::xelor::analytics::sdk {

// A combinable set of input kinds. Each member getter builds a new object, so combining one read never
// changes another.
class InputState final : public EnumBase {
 public:
  static std::shared_ptr<InputState> Undefined() { return make("Undefined", 0); }
  static std::shared_ptr<InputState> Mouse() { return make("Mouse", 1); }
  static std::shared_ptr<InputState> Touch() { return make("Touch", 2); }
  static std::shared_ptr<InputState> Keyboard() { return make("Keyboard", 4); }

  // Adds the other's kinds in place (the text gains "|" and the other's text) unless this set already
  // holds all of them; gives this object. The design's `and`, a reserved word here.
  InputState& and_(const InputState& other) {
    if ((number_ & other.number_) != other.number_) {
      number_ |= other.number_;
      text_ += "|" + other.text_;
    }
    return *this;
  }

 private:
  InputState(std::string text, int number) : EnumBase(std::move(text), number) {}
  static std::shared_ptr<InputState> make(const char* text, int number) {
    return std::shared_ptr<InputState>(new InputState(text, number));
  }
};

}  // namespace zandle::xelor::analytics::sdk
