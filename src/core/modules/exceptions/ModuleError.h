/*
 * Gives each way registration or start-up can fail its own type under ModuleError, so a caller can
 * catch one or all.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace zandle::core::modules {

class ModuleError : public std::runtime_error {
 public:
  explicit ModuleError(const std::string& message, int id = 0) : std::runtime_error(message), id_(id) {}
  int errorID() const { return id_; }

 private:
  int id_;
};

// The inherited constructors stay public as in ModuleError, although the using line stands in a
// private section.
class DuplicateModuleError : public ModuleError {
  using ModuleError::ModuleError;
};
class MissedModulesError : public ModuleError {
  using ModuleError::ModuleError;
};
class WrongStateError : public ModuleError {
  using ModuleError::ModuleError;
};
class CyclicModuleDependencyError : public ModuleError {
  using ModuleError::ModuleError;
};

}  // namespace zandle::core::modules
