/*
 * Answers device queries from the system, the environment, the current runtime and SDL. Nothing is
 * cached, so an answer follows changes such as a new full-screen size.
 */
#include "platform/RuntimeDeviceInfo.h"

#include <SDL_version.h>
#include <sys/utsname.h>

#include <cstdlib>

#include "platform/Runtime.h"

namespace zandle::platform {

std::string RuntimeDeviceInfo::os() const {
  utsname name{};
  if (::uname(&name) != 0) return "Linux";
  return std::string("Linux ") + name.release;
}

// Cuts at the first "_", "." or "@": "pt_BR.UTF-8" gives "pt". "C.UTF-8" gives "C", which names no
// language and so becomes "".
std::string RuntimeDeviceInfo::languageOf(const std::string& locale) {
  const std::string code = locale.substr(0, locale.find_first_of("_.@"));
  if (code == "C" || code == "POSIX") return "";
  return code;
}

std::string RuntimeDeviceInfo::language() const {
  // The first of these that is set and not empty decides, as for the messages' locale.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return languageOf(value);
  }
  return "";
}

std::string RuntimeDeviceInfo::screenResolution() const {
  // May be asked before a runtime exists, when Runtime::current would throw.
  if (!Runtime::hasCurrent() || !Runtime::current().stage()) return "0x0";
  const auto& stage = Runtime::current().stage();
  return std::to_string(stage->fullScreenWidth()) + "x" + std::to_string(stage->fullScreenHeight());
}

std::string RuntimeDeviceInfo::playerVersion() const {
  SDL_version version;
  // Reports the SDL library in use at run time, which can differ from the headers compiled
  // against.
  SDL_GetVersion(&version);
  return std::to_string(version.major) + "." + std::to_string(version.minor) + "." + std::to_string(version.patch);
}

}  // namespace zandle::platform
