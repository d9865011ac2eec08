/*
 * Checks the order in which the solver places modules and the error it throws when it can't place
 * them all. It works in passes: a module is taken once everything it depends on has been placed,
 * and modules of one pass keep their registration order. When a pass can take nothing more, the
 * modules left over are named in the error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/modules/ModuleDependencySolver.h"
#include "core/modules/exceptions/ModuleError.h"

using namespace zandle::core::modules;
using Names = std::vector<std::string>;

TEST(ModuleDependencySolver, OrdersByPassesThenRegistrationOrder) {
  const struct {
    const char* name;
    std::vector<std::pair<std::string, Names>> modules;
    Names order;
  } cases[] = {
      {"a chain registered backwards", {{"C", {"B"}}, {"B", {"A"}}, {"A", {}}}, {"A", "B", "C"}},
      {"a module freed in a pass waits for the next one",
       {{"late", {"mid"}}, {"mid", {"root"}}, {"root", {}}, {"free", {}}},
       {"root", "free", "mid", "late"}},
      {"a dependency named twice counts once", {{"B", {"A", "A"}}, {"A", {}}}, {"A", "B"}},
  };
  for (const auto& c : cases) {
    ModuleDependencySolver solver;
    for (const auto& [name, deps] : c.modules) solver.addModuleDependency(name, deps);
    EXPECT_EQ(solver.solve(), c.order) << c.name;
  }
}

TEST(ModuleDependencySolver, CyclesNameEveryModuleNoPassCanTake) {
  const struct {
    std::vector<std::pair<std::string, Names>> modules;
    const char* message;
  } cases[] = {
      {{{"A", {"B"}}, {"B", {"A"}}, {"C", {"A"}}, {"D", {}}}, "Problem in following modules: A,B,C"},
      {{{"Self", {"Self"}}}, "Problem in following modules: Self"},
  };
  for (const auto& c : cases) {
    ModuleDependencySolver solver;
    for (const auto& [name, deps] : c.modules) solver.addModuleDependency(name, deps);
    try {
      solver.solve();
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const CyclicModuleDependencyError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}
