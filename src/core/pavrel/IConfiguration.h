/*
 * Lists the values that describe a play, its user and its device, as pairs of getters and setters
 * that can also be filled together from a dictionary. `IService` is a virtual base, so a class
 * that implements several such interfaces contains it once.
 */
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "core/IService.h"
#include "util/Dictionary.h"

namespace zandle::core::pavrel {

// The hosting platform's settings for one play. Nothing implements it in this build.
class IConfiguration : public virtual core::IService {
 public:
  static constexpr const char* QUALIFIED_NAME = "zandle.core.pavrel.IConfiguration";

  virtual void initializeFrom(const util::Dictionary& values) = 0;
  // Unsigned, so a negative number passed to the setter would turn into a very large one.
  virtual std::uint32_t callbackExpirationTime() const = 0;
  virtual void setCallbackExpirationTime(std::uint32_t value) = 0;
  virtual std::string playId() const = 0;
  virtual void setPlayId(const std::string& value) = 0;
  // Returned by value: changing the result leaves the settings as they are until it is passed to
  // `setGameEvents`.
  virtual std::vector<std::any> gameEvents() const = 0;
  virtual void setGameEvents(std::vector<std::any> value) = 0;
  virtual std::string gameSecret() const = 0;
  virtual void setGameSecret(const std::string& value) = 0;
  virtual bool isShowGameEnd() const = 0;
  virtual void setIsShowGameEnd(bool value) = 0;
  // This flag and the three after it have no setter in the interface, so callers can only read
  // them.
  virtual bool pavrelWithRegistration() const = 0;
  virtual bool userIsRegistered() const = 0;
  virtual bool isStore() const = 0;
  virtual bool isData() const = 0;
  virtual std::string language() const = 0;
  virtual void setLanguage(const std::string& value) = 0;
  virtual std::string deviceType() const = 0;
  virtual void setDeviceType(const std::string& value) = 0;
  virtual std::string pavrelName() const = 0;
  virtual void setPavrelName(const std::string& value) = 0;
  virtual std::string userId() const = 0;
  virtual void setUserId(const std::string& value) = 0;
  virtual std::string userName() const = 0;
  virtual void setUserName(const std::string& value) = 0;
  virtual std::string gameName() const = 0;
  virtual void setGameName(const std::string& value) = 0;
  virtual bool pavrelWithGameProtocol() const = 0;
  virtual void setPavrelWithGameProtocol(bool value) = 0;
  virtual std::string toString() const = 0;
};

}  // namespace zandle::core::pavrel
