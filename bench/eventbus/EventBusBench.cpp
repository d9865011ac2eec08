/*
 * Measures what it costs to deliver events on the bus and to move a state machine that reports
 * over it. The first two benchmarks use a bare bus and listeners that count their calls: one sends
 * a shared event through dispatchEvent, the other a stack event through dispatchSceneEvent. The
 * third sets up an application context with the bus, machine and pool modules, then moves a
 * two-state machine back and forth.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "core/ApplicationContext.h"
#include "core/eventbus/EventBusModule.h"
#include "core/eventbus/EventBusProxy.h"
#include "core/fsm/BaseFSMConfiguration.h"
#include "core/fsm/FSMModule.h"
#include "core/fsm/IFSMFactory.h"
#include "core/fsm/State.h"
#include "core/fsm/Transition.h"
#include "core/poolmanager/PoolManagerModule.h"

namespace {

using namespace zandle;

// A runtime-side dispatch on a topic with a handful of type and class listeners, as gameplay events
// are sent.
void runtimeDispatch(benchmark::State& state) {
  core::eventbus::EventBusProxy bus(nullptr, nullptr);
  int calls = 0;
  auto listener = platform::makeListener([&](platform::Event&) { ++calls; });
  // Owns the listeners for the whole run, so their lifetime does not depend on how the bus holds
  // them.
  std::vector<platform::Listener> keep;
  for (int i = 0; i < state.range(0); ++i) {
    keep.push_back(platform::makeListener([&](platform::Event&) { ++calls; }));
    bus.addEventListener("event.gameplay.wordScoreChanged", keep.back(), false, "eventBus.topic.gameplay");
  }
  // This one is registered by event class and comes on top of the named ones, so Arg(8) means nine
  // listeners.
  bus.addEventClassListener(typeid(platform::Event), listener, false, "eventBus.topic.gameplay");
  // One event is made up front and sent again and again, which keeps its allocation out of the
  // timing.
  auto event = std::make_shared<platform::Event>("event.gameplay.wordScoreChanged");
  for (auto _ : state) bus.dispatchEvent(event, "eventBus.topic.gameplay");
  benchmark::DoNotOptimize(calls);
}
BENCHMARK(runtimeDispatch)->Arg(1)->Arg(8);

// A display-side dispatch, which walks the live list and allocates nothing.
void sceneDispatch(benchmark::State& state) {
  core::eventbus::EventBusProxy bus(nullptr, nullptr);
  int calls = 0;
  std::vector<platform::Listener> keep;
  for (int i = 0; i < state.range(0); ++i) {
    keep.push_back(platform::makeListener([&](platform::Event&) { ++calls; }));
    bus.addSceneEventListener("event.gui.gamePanel.show", keep.back(), "eventBus.topic.gui");
  }
  platform::Event event("event.gui.gamePanel.show");
  for (auto _ : state) bus.dispatchSceneEvent(event, "eventBus.topic.gui");
  benchmark::DoNotOptimize(calls);
}
BENCHMARK(sceneDispatch)->Arg(1)->Arg(8);

// Each state has a transition to the other, so the machine can alternate for as long as the
// benchmark runs.
class PingPong : public core::fsm::BaseFSMConfiguration {
 public:
  PingPong() {
    auto ping = std::make_shared<core::fsm::State>("ping");
    auto pong = std::make_shared<core::fsm::State>("pong");
    addState(ping);
    addState(pong);
    addTransition(std::make_shared<core::fsm::Transition>(ping, pong));
    addTransition(std::make_shared<core::fsm::Transition>(pong, ping));
    setInitialState(ping);
  }
};

// One move with its two pooled change events, pooling on, one listener on the machine's topic.
void machineMove(benchmark::State& state) {
  core::ApplicationContext context;
  context.addModule(std::make_shared<core::eventbus::EventBusModule>());
  context.addModule(std::make_shared<core::fsm::FSMModule>());
  context.addModule(std::make_shared<core::poolmanager::PoolManagerModule>());
  auto parameters = std::make_shared<core::ParameterDictionary>();
  // Pooling has to be in the parameters before initialize, which is where the modules are given
  // them.
  parameters->put(core::eventbus::EventBusModule::PARAM_USE_POOLMANAGER, true);
  context.initialize(parameters);
  auto bus = context.getRealization<core::eventbus::ITovEventBus>();
  auto listener = platform::makeListener([](platform::Event& event) { benchmark::DoNotOptimize(&event); });
  // The topic must be the one passed to createFSM below, or the listener would not hear this
  // machine.
  bus->addEventListener("fsm.afterStateChange", listener, false, "topic");
  PingPong configuration;
  auto machine = context.getRealization<core::fsm::IFSMFactory>()->createFSM("bench", configuration, "topic");
  // The machine starts in ping, so the first move must go to pong; there is no transition from a
  // state to itself.
  bool toPong = true;
  for (auto _ : state) {
    machine->goToState(toPong ? "pong" : "ping");
    toPong = !toPong;
  }
}
BENCHMARK(machineMove);

}  // namespace

BENCHMARK_MAIN();
