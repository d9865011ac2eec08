/*
 * Lets the registrator read a module's name, version and dependencies, and change its state
 * through the mutable reference from getModuleState.
 */
#pragma once

#include <string>
#include <vector>

#include "core/modules/ModuleState.h"

namespace zandle::core::modules {

class IModuleInfo {
 public:
  virtual ~IModuleInfo() = default;
  virtual const std::string& getName() const = 0;
  virtual const std::string& getVersion() const = 0;
  virtual ModuleState& getModuleState() = 0;
  virtual const std::vector<std::string>& getDependencies() const = 0;
};

}  // namespace zandle::core::modules
