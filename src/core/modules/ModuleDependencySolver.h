#pragma once

#include <string>
#include <vector>

#include "util/SimpleMap.h"

namespace zandle::core::modules {

// Orders modules so that each comes after the modules it depends on, in passes: a pass takes, in
// insertion order, every module whose dependencies were all taken in earlier passes.
class ModuleDependencySolver {
 public:
  void addModuleDependency(const std::string& dependentModuleName, const std::vector<std::string>& baseModulesNames);
  // Empties the solver. Throws CyclicModuleDependencyError naming what no pass could take.
  std::vector<std::string> solve();

 private:
  util::SimpleMap<util::SimpleMap<std::string>> waits_;
};

}  // namespace zandle::core::modules
