#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace zandle::core {

class ErrorLogError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The sink of soft faults: a file that is not found, a panel registered twice. By default a fault is
// dropped; in debug mode it throws; with a callback the callback gets the message and the call stack.
class ErrorLog {
 public:
  using Callback = std::function<void(const std::string& messageAndStack)>;

  static void add(const std::string& message);

  static bool debugMode();
  static void setDebugMode(bool on);
  static void setCallback(Callback callback);
  static const Callback& callback();
};

}  // namespace zandle::core
