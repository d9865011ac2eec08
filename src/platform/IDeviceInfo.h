#pragma once

#include <string>

namespace zandle::platform {

// What the device tells about itself. Each property is read afresh at every call.
class IDeviceInfo {
 public:
  virtual ~IDeviceInfo() = default;
  // The operating system and its release, as "Linux 6.1.0".
  virtual std::string os() const = 0;
  // The language code of the process's locale, as "en"; "" when none is set.
  virtual std::string language() const = 0;
  // The full-screen size in pixels, as "1080x1920".
  virtual std::string screenResolution() const = 0;
  // The runtime's kind and its version.
  virtual std::string playerType() const = 0;
  virtual std::string playerVersion() const = 0;
};

}  // namespace zandle::platform
