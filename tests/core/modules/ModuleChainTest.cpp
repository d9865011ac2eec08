/*
 * Tests how the context runs a chain of modules: registering, checking, sorting, starting them one
 * by one and announcing the end. Fake modules report at once or when the test says so, which lets
 * a test stop the chain halfway and look at states and visible services. The fixture captures
 * trace lines and counts the final event, and it attaches its listener before any module is added.
 * A context can be started once; after that it refuses new modules and a second start, even if the
 * first start failed.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/ApplicationContext.h"
#include "core/modules/ModuleState.h"
#include "core/modules/events/ApplicationContextEvent.h"
#include "core/modules/exceptions/ModuleError.h"
#include "core/modules/FakeModule.h"
#include "platform/Diagnostics.h"
#include "util/SimpleMap.h"

using namespace zandle;
using namespace zandle::core;
using namespace zandle::core::modules;
using test::FakeModule;
using test::IFakeService;

namespace {

// Stands in for services from outside the chain, so that a test can tell a service of a module
// from one that was there before.
class FakeProvider : public IRealizationProvider {
 public:
  void init(IApplicationContext*) override {}
  std::shared_ptr<IService> getRealizationByName(const std::string& name) override { return map.get(name); }
  void addRealizationByName(const std::string& name, std::shared_ptr<IService> service) override {
    map.put(name, std::move(service));
  }
  void clear() override { map.clear(); }
  util::SimpleMap<std::shared_ptr<IService>> map;
};

// A context with trace lines captured and the final event counted.
class ModuleChain : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Diagnostics::setSink([this](std::string_view line) { trace.emplace_back(line); });
    context = std::make_shared<ApplicationContext>();
    onInitialized = platform::makeListener([this](platform::Event&) { ++initializedEvents; });
    context->addEventListener(ApplicationContextEvent::EVENT_CONTEXT_INITIALIZED, onInitialized);
  }
  // The sink is shared by the whole process and holds a pointer to this fixture, so it must be
  // reset before the fixture goes.
  void TearDown() override { platform::Diagnostics::resetSink(); }

  std::shared_ptr<FakeModule> add(const std::string& name, const std::vector<std::string>& deps = {}) {
    auto module = std::make_shared<FakeModule>(name, deps);
    context->addModule(module);
    return module;
  }
  std::string serviceOwner() const {
    auto service = context->getRealization<IFakeService>();
    return service ? service->owner() : "none";
  }
  template <class Error>
  std::string errorOf(const std::function<void()>& call) {
    try {
      call();
    } catch (const Error& error) {
      return error.what();
    }
    return "no error";
  }

  std::vector<std::string> trace;
  std::shared_ptr<ApplicationContext> context;
  platform::Listener onInitialized;
  int initializedEvents = 0;
};

}  // namespace

TEST_F(ModuleChain, StartErrorsComeBeforeAnyModuleAndLeaveTheContextStarted) {
  auto cyclicA = add("A", {"B"});
  add("B", {"A"});
  // FSMModule is named twice here and AssetsModule again by D, yet the message counts two: each
  // missing name is listed once, in the order of first mention.
  add("C", {"FSMModule", "AssetsModule", "FSMModule"});
  add("D", {"AssetsModule"});
  // Validation comes before solving: the missing names win over the cycle.
  EXPECT_EQ(errorOf<MissedModulesError>([&] { context->initialize(std::make_shared<ParameterDictionary>()); }),
            "Missed 2 modules (FSMModule,AssetsModule)");
  // A and B were registered, but the check fails before any module is started.
  EXPECT_EQ(cyclicA->initializeCalls, 0);
  EXPECT_TRUE(context->isInitialized());
  EXPECT_EQ(errorOf<WrongStateError>([&] { add("E"); }),
            "All modules already initialized. Adding new modules doesn't allowed");
  EXPECT_EQ(errorOf<WrongStateError>([&] { context->initialize(std::make_shared<ParameterDictionary>()); }),
            "All modules already initialized. Twice initialization doesn't awailable");
  EXPECT_EQ(trace[0], "Module=[object FakeModule]  name=A");
}

TEST_F(ModuleChain, DuplicateNameIsRefusedAndTheFirstModuleStays) {
  auto first = add("A");
  EXPECT_EQ(errorOf<DuplicateModuleError>([&] { add("A"); }), "Duplication of the module A");
  // A null module neither throws nor takes a place in the chain, so A alone completes it.
  context->addModule(nullptr);  // silently left out
  context->initialize(std::make_shared<ParameterDictionary>());
  EXPECT_EQ(first->state(), ModuleState::STATE_INITIALIZED);
  EXPECT_EQ(initializedEvents, 1);
}

TEST_F(ModuleChain, ServicesBecomeVisibleAtEachReportAndTheChainWaitsForALateModule) {
  FakeProvider provider;
  provider.map.put(IFakeService::QUALIFIED_NAME, std::make_shared<test::FakeService>("provider"));
  // The provider is a local variable, so the shared pointer gets a deleter that does nothing.
  context->setRealizationProvider(std::shared_ptr<IRealizationProvider>(&provider, [](auto*) {}));

  std::map<std::string, std::string> seenAtInitialize;
  // Notes whose service is visible at the moment each module starts, before that module has
  // reported.
  auto record = [&](FakeModule& m) { seenAtInitialize[m.getModuleInfo()->getName()] = serviceOwner(); };
  auto second = add("second", {"first"});
  auto late = add("late", {"second"});
  auto first = add("first");
  auto last = add("last", {"late"});
  for (auto* m : {first.get(), second.get(), late.get(), last.get()}) m->onInitialize = record;
  late->reportAtOnce = false;

  auto parameters = std::make_shared<ParameterDictionary>();
  context->initialize(parameters);
  EXPECT_EQ(first->context(), context.get());
  // No module has reported yet, so the lookup falls through to the provider. From the first report
  // on, a module's service comes before it.
  EXPECT_EQ(seenAtInitialize["first"], "provider");
  EXPECT_EQ(seenAtInitialize["second"], "first");
  EXPECT_EQ(seenAtInitialize["late"], "second");
  // `initialize` has returned with the chain halfway: late has started but not reported, and last
  // has not been touched.
  EXPECT_EQ(late->state(), ModuleState::STATE_INITIALIZING);
  EXPECT_EQ(last->state(), ModuleState::STATE_REGISTRED);
  EXPECT_EQ(initializedEvents, 0);

  late->report();
  // If this were not ignored, last would be started again or the final event sent twice; both
  // counts below must be 1.
  late->report();  // a second report is ignored
  EXPECT_EQ(seenAtInitialize["last"], "late");
  EXPECT_EQ(last->initializeCalls, 1);
  EXPECT_EQ(initializedEvents, 1);
  EXPECT_EQ(serviceOwner(), "last");  // the module that reported last wins
  EXPECT_EQ(context->getInitParameters(), parameters);

  // The first four lines come from registration and keep that order. The rest follow the
  // dependencies, and each module's start and end lines stand together because the next one starts
  // only after the report.
  const std::vector<std::string> expected = {
      "Module=[object FakeModule]  name=second",
      "Module=[object FakeModule]  name=late",
      "Module=[object FakeModule]  name=first",
      "Module=[object FakeModule]  name=last",
      "Start initialization of first module. Version=0.1",
      "Module first initialized. Time = 0 msc",
      "Start initialization of second module. Version=0.1",
      "Module second initialized. Time = 0 msc",
      "Start initialization of late module. Version=0.1",
      "Module late initialized. Time = 0 msc",
      "Start initialization of last module. Version=0.1",
      "Module last initialized. Time = 0 msc",
      "All modules already initialized",
  };
  EXPECT_EQ(trace, expected);
}

TEST_F(ModuleChain, ReportsWithErrorsAndMissingServices) {
  auto broken = add("broken");
  broken->withErrors = true;
  auto empty = add("empty");
  empty->giveService = false;
  context->initialize(std::make_shared<ParameterDictionary>());
  EXPECT_EQ(broken->state(), ModuleState::STATE_INITIALIZED_WITH_ERRORS);
  ASSERT_EQ(context->getModulesInitializedWithErrors().size(), 1u);
  EXPECT_EQ(context->getModulesInitializedWithErrors()[0], broken);
  // An error report does not withhold a module's service: broken still supplies the one in use.
  EXPECT_EQ(serviceOwner(), "broken");  // the later module's null service replaces nothing
  EXPECT_EQ(context->getModuleFor<IFakeService>(), broken);
  EXPECT_EQ(trace.at(3), "Module broken initialized with errors. Time = 0 msc");
  EXPECT_EQ(initializedEvents, 1);
}

TEST_F(ModuleChain, WithoutModulesTheContextIsReadyAtOnce) {
  // With nothing to wait for, the final event is sent within this call.
  context->initialize(std::make_shared<ParameterDictionary>());
  EXPECT_EQ(initializedEvents, 1);
}

TEST_F(ModuleChain, ListenerAttachedAfterAnImmediateChainNeverHearsTheEnd) {
  add("A");
  // Undoes what `SetUp` did, so that nobody listens while the chain runs. A reports at once, so
  // the end has already been announced when `initialize` returns and the listener comes back too
  // late.
  context->removeEventListener(ApplicationContextEvent::EVENT_CONTEXT_INITIALIZED, onInitialized);
  context->initialize(std::make_shared<ParameterDictionary>());
  context->addEventListener(ApplicationContextEvent::EVENT_CONTEXT_INITIALIZED, onInitialized);
  EXPECT_EQ(initializedEvents, 0);
}
