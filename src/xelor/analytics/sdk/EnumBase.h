#pragma once

#include <string>
#include <utility>

namespace zandle::xelor::analytics::sdk {

// A member of one of the client's enums: a text and a number. Messages carry the text.
class EnumBase {
 public:
  const std::string& toString() const { return text_; }
  int toInt() const { return number_; }

 protected:
  explicit EnumBase(std::string text, int number = 0) : text_(std::move(text)), number_(number) {}
  ~EnumBase() = default;
  EnumBase(const EnumBase&) = default;
  EnumBase& operator=(const EnumBase&) = default;

  std::string text_;
  int number_;
};

}  // namespace zandle::xelor::analytics::sdk
