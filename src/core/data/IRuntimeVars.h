#pragma once

#include <memory>
#include <string>

#include "core/IService.h"
#include "platform/EventDispatcher.h"

namespace zandle::core::data {

// The start-up variables a hosting page hands over. Nothing implements it in this build.
class IRuntimeVars : public virtual core::IService {
 public:
  static constexpr const char* QUALIFIED_NAME = "zandle.core.data.IRuntimeVars";

  // Takes the variables from a display object (every display object is an event source).
  virtual void initialize(std::shared_ptr<platform::EventDispatcher> displayObject) = 0;
  virtual std::string getData(const std::string& name) const = 0;
  virtual void overWriteUndefinedVar(const std::string& name, const std::string& value) = 0;
  virtual void setData(const std::string& name, const std::string& value) = 0;
  virtual std::string toString() const = 0;
};

}  // namespace zandle::core::data
