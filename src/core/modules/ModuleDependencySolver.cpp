/*
 * Sorts module names by repeatedly taking those that wait for nothing and striking them from the
 * lists of the rest. If B needs A, and C needs A and B, the passes take A, then B, then C.
 */
#include "core/modules/ModuleDependencySolver.h"

#include "core/modules/exceptions/ModuleError.h"

namespace zandle::core::modules {

void ModuleDependencySolver::addModuleDependency(const std::string& dependentModuleName,
                                                 const std::vector<std::string>& baseModulesNames) {
  // A second call for the same module adds to its list instead of replacing it.
  if (!waits_.has(dependentModuleName)) waits_.put(dependentModuleName, {});
  auto* waits = waits_.find(dependentModuleName);
  for (const auto& base : baseModulesNames) waits->put(base, base);
}

std::vector<std::string> ModuleDependencySolver::solve() {
  std::vector<std::string> order;
  for (;;) {
    // Collected before anything is removed, because removal during the walk would shift the
    // indexes.
    std::vector<std::string> leaves;
    for (std::size_t i = 0; i < waits_.getKeysCount(); ++i)
      if (waits_.getValueAt(i).getKeysCount() == 0) leaves.push_back(waits_.getKeyAt(i));
    if (leaves.empty()) break;
    for (const auto& leaf : leaves) {
      order.push_back(leaf);
      waits_.remove(leaf);
    }
    for (std::size_t i = 0; i < waits_.getKeysCount(); ++i) {
      auto* waits = waits_.find(waits_.getKeyAt(i));
      for (const auto& leaf : leaves) waits->remove(leaf);
    }
  }
  // What is left is in a cycle or depends on something never taken.
  if (waits_.getKeysCount() > 0) {
    std::string names;
    for (std::size_t i = 0; i < waits_.getKeysCount(); ++i) names += (i ? "," : "") + waits_.getKeyAt(i);
    waits_.clear();
    throw CyclicModuleDependencyError("Problem in following modules: " + names);
  }
  return order;
}

}  // namespace zandle::core::modules
