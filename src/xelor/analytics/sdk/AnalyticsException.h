#pragma once

#include <stdexcept>
#include <string>

namespace zandle::xelor::analytics::sdk {

// The client's error: misuse of the client or a call it cannot serve.
class AnalyticsException : public std::runtime_error {
 public:
  explicit AnalyticsException(const std::string& message = {}) : std::runtime_error(message) {}
};

}  // namespace zandle::xelor::analytics::sdk
