#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/modules/IModuleInfo.h"

namespace zandle::core::modules {

// A module's info: its name, version and the names of the modules it depends on. Each module's info
// class sets `_version` and adds its dependencies in its constructor.
class BaseModuleInfo : public IModuleInfo {
 public:
  explicit BaseModuleInfo(std::string name) : _name(std::move(name)) {}

  const std::string& getName() const override { return _name; }
  const std::string& getVersion() const override { return _version; }
  ModuleState& getModuleState() override { return _state; }
  const std::vector<std::string>& getDependencies() const override { return _dependences; }

 protected:
  // Appends a name unless the list already holds it.
  void addDependency(const std::string& moduleName) {
    if (std::find(_dependences.begin(), _dependences.end(), moduleName) == _dependences.end())
      _dependences.push_back(moduleName);
  }

  std::string _name;
  std::vector<std::string> _dependences;
  ModuleState _state;
  std::string _version;
};

}  // namespace zandle::core::modules
