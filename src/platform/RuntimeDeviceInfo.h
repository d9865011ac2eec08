#pragma once

#include <optional>
#include <string>

#include "platform/IDeviceInfo.h"

namespace zandle::platform {

// The device as this machine and the current runtime's stage describe it.
class RuntimeDeviceInfo final : public IDeviceInfo {
 public:
  std::string os() const override;
  std::string language() const override;
  std::string screenResolution() const override;
  std::string playerType() const override { return "SDL"; }
  std::string playerVersion() const override;

  // The language code of a locale name as LC_ALL, LC_MESSAGES or LANG give it: "en_US.UTF-8" gives
  // "en"; "C", "POSIX" and "" give "".
  static std::string languageOf(const std::string& locale);
};

}  // namespace zandle::platform
