#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zandle::platform {

// Where diagnostics lines go: standard error unless a sink is installed (the headless driver writes
// them to its log as well).
class Diagnostics {
 public:
  using Sink = std::function<void(std::string_view line)>;
  static void write(std::string_view line);
  static void setSink(Sink sink);
  static void resetSink();
};

}  // namespace zandle::platform
