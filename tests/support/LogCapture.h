/*
 * Redirects the diagnostics sink into a list for the lifetime of one object, so a test can read or
 * count what was logged.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Diagnostics.h"

namespace zandle::test {

// Collects the diagnostics lines written while it lives.
class LogCapture {
 public:
  LogCapture() {
    // The sink holds this object's address, so the object cannot be copied and the destructor
    // resets the sink before lines_ is destroyed.
    platform::Diagnostics::setSink([this](std::string_view line) { lines_.emplace_back(line); });
  }
  ~LogCapture() { platform::Diagnostics::resetSink(); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }
  // The lines, each without the logger's prefix.
  std::vector<std::string> messages() const {
    std::vector<std::string> result;
    for (const std::string& line : lines_) {
      const std::string prefix = "4: Log :  ";
      // Searching backwards from position 0 can match at the start of the line alone; a line
      // without the prefix is returned whole.
      result.push_back(line.rfind(prefix, 0) == 0 ? line.substr(prefix.size()) : line);
    }
    return result;
  }
  std::size_t count(const std::string& message) const {
    const auto all = messages();
    return static_cast<std::size_t>(std::count(all.begin(), all.end(), message));
  }

 private:
  std::vector<std::string> lines_;
};

}  // namespace zandle::test
