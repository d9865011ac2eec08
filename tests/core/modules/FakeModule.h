/*
 * Supplies a module for chain tests that does no work of its own and reports when told to. The
 * public flags are read at the moment of use, so a test sets them after creating the module and
 * before starting the chain. The service carries its module's name, which lets a test see whose
 * service the context currently hands out.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/modules/BaseModule.h"
#include "core/modules/BaseModuleInfo.h"

namespace zandle::test {

struct IFakeService : public virtual core::IService {
  static constexpr const char* QUALIFIED_NAME = "zandle.test.IFakeService";
  virtual std::string owner() const = 0;
};

struct FakeService : IFakeService {
  explicit FakeService(std::string name) : name(std::move(name)) {}
  std::string owner() const override { return name; }
  std::string name;
};

class FakeModuleInfo : public core::modules::BaseModuleInfo {
 public:
  FakeModuleInfo(const std::string& name, const std::vector<std::string>& dependencies) : BaseModuleInfo(name) {
    _version = "0.1";
    for (const auto& d : dependencies) addDependency(d);
  }
};

// A module whose completion is in the test's hands: at once (default), later, twice, or with errors.
class FakeModule : public core::modules::BaseModule {
 public:
  FakeModule(const std::string& name, const std::vector<std::string>& dependencies = {}, bool offersService = true) {
    _info = std::make_unique<FakeModuleInfo>(name, dependencies);
    // This only announces the interface. What is handed out is decided in `getRealization`, so
    // with `giveService` off the module promises a service and then gives null.
    if (offersService) _interfaces.push_back(IFakeService::QUALIFIED_NAME);
    service_ = std::make_shared<FakeService>(name);
  }

  void initialize(core::IApplicationContext* context, core::ParametersPtr parameters) override {
    context_ = context;
    ++initializeCalls;
    // Runs after the context is stored and the call counted, but before the report, so the hook
    // sees the services of earlier modules and not yet this one's.
    if (onInitialize) onInitialize(*this);
    (void)parameters;
    // The report is made inside this call, so the chain can go on to later modules before
    // `initialize` returns. With `reportAtOnce` off, the chain waits until the test calls
    // `report`.
    if (reportAtOnce) report();
  }
  std::shared_ptr<core::IService> getRealization(const std::string& name) override {
    return name == IFakeService::QUALIFIED_NAME && giveService ? service_ : nullptr;
  }
  std::string toString() const override { return "[object FakeModule]"; }

  void report() { withErrors ? handleModuleInitializationWithErrors() : handleModuleInitialization(); }
  core::IApplicationContext* context() const { return context_; }
  int state() { return getModuleInfo()->getModuleState().state(); }

  bool reportAtOnce = true;
  bool withErrors = false;
  bool giveService = true;
  int initializeCalls = 0;
  std::function<void(FakeModule&)> onInitialize;

 private:
  core::IApplicationContext* context_ = nullptr;
  std::shared_ptr<FakeService> service_;
};

}  // namespace zandle::test
