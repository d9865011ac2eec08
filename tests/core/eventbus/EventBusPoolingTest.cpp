/*
 * Checks when EventBusProxy returns a dispatched event to its object pool. A context with the
 * pool-manager module is initialized, a pool is registered for PooledEvent, and an event taken
 * from it is sent through the bus. Its return shows in two ways: the payload is emptied, and the
 * pool hands out the same object again. The bus may be made before the pool manager is ready. A
 * poolable event without a registered pool raises an error.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "core/ApplicationContext.h"
#include "core/eventbus/EventBusProxy.h"
#include "core/poolmanager/IPoolManager.h"
#include "core/poolmanager/PoolManagerModule.h"
#include "core/poolmanager/QualifiedClassName.h"
#include "core/poolmanager/exceptions/PoolNotRegistredError.h"

namespace zandle::core::eventbus {
namespace {

using poolmanager::IPoolable;
using poolmanager::IPoolManager;
using poolmanager::ObjectInfo;

class PooledEvent : public platform::Event, public IPoolable {
 public:
  explicit PooledEvent(std::string info) : Event("pooled"), info_(std::move(info)) {}
  ObjectInfo getObjectInfo() const override { return info_; }
  // Emptying the payload leaves a mark of the return that the test can read through its own
  // pointer.
  void onReturnToPool() override { payload.clear(); }
  void onGetFromPool() override {}
  std::string payload;

 private:
  std::string info_;
};

class PooledEventFactory : public poolmanager::IObjectFactory {
 public:
  std::shared_ptr<IPoolable> createObject(const std::string&, const ObjectInfo& info) override {
    // The info asked for, here "p", becomes the event's own, so getObjectInfo names the pool it
    // came from; an absent info becomes the empty text.
    return std::make_shared<PooledEvent>(info.value_or(""));
  }
};

struct PoolingCase {
  const char* name;
  // The two layers differ: an empty optional leaves the key out, while a filled one stores a value
  // of any type under it.
  std::optional<std::any> flag;  // none: the key is missing
  bool withParameters;
  bool poolManagerLater;  // the pool-manager module completes only after the bus is made
  bool givenBack;
};

void PrintTo(const PoolingCase& c, std::ostream* out) { *out << c.name; }

class EventBusPooling : public ::testing::TestWithParam<PoolingCase> {};

TEST_P(EventBusPooling, PoolableEventsGoBackEmptiedOnlyWhenTheParameterIsTheBooleanTrue) {
  const PoolingCase& c = GetParam();
  ApplicationContext context;
  context.addModule(std::make_shared<poolmanager::PoolManagerModule>());
  auto parameters = std::make_shared<ParameterDictionary>();
  if (c.flag) parameters->put(EventBusProxy::PARAM_USE_POOLMANAGER, *c.flag);
  if (!c.poolManagerLater) context.initialize(parameters);
  // In the later case the context is not yet initialized here, so the bus cannot depend on finding
  // the pool manager while it is constructed.
  EventBusProxy bus(&context, c.withParameters ? parameters : nullptr);
  if (c.poolManagerLater) context.initialize(parameters);

  auto pools = context.getRealization<IPoolManager>();
  ASSERT_NE(pools, nullptr);
  auto factory = std::make_shared<PooledEventFactory>();
  const std::string& type = poolmanager::qualifiedClassName<PooledEvent>();
  pools->registerObjectPool(type, "p", factory);
  auto event = std::dynamic_pointer_cast<PooledEvent>(pools->getObject(type, "p"));
  event->payload = "seen";
  std::string heard;
  auto listener = platform::makeListener([&](platform::Event& e) { heard = static_cast<PooledEvent&>(e).payload; });
  bus.addEventListener("pooled", listener);

  bus.dispatchEvent(event);
  // The listener must see the payload before the return clears it.
  EXPECT_EQ(heard, "seen");
  EXPECT_EQ(event->payload, c.givenBack ? "" : "seen");
  // event still holds the first object, so a newly created one cannot have its address, and
  // equality means the pool reused it.
  EXPECT_EQ(pools->getObject(type, "p") == event, c.givenBack);
}

// The text "true" and the number 1 must not count as true: the type of the stored value matters,
// not only its meaning.
INSTANTIATE_TEST_SUITE_P(Parameters, EventBusPooling,
                         ::testing::Values(PoolingCase{"true", std::any(true), true, false, true},
                                           PoolingCase{"trueWithPoolManagerLater", std::any(true), true, true, true},
                                           PoolingCase{"false", std::any(false), true, false, false},
                                           PoolingCase{"text", std::any(std::string("true")), true, false, false},
                                           PoolingCase{"number", std::any(1), true, false, false},
                                           PoolingCase{"missing", std::nullopt, true, false, false},
                                           PoolingCase{"noDictionary", std::any(true), false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EventBusPoolingErrors, AnEventOfNoPoolFailsAfterItsListenersRan) {
  ApplicationContext context;
  context.addModule(std::make_shared<poolmanager::PoolManagerModule>());
  auto parameters = std::make_shared<ParameterDictionary>();
  parameters->put(EventBusProxy::PARAM_USE_POOLMANAGER, true);
  context.initialize(parameters);
  EventBusProxy bus(&context, parameters);
  bool heard = false;
  auto listener = platform::makeListener([&](platform::Event&) { heard = true; });
  bus.addEventListener("pooled", listener, false, "t");
  // This event is made directly and its context has no registered pool, so delivery works and only
  // giving it back fails.
  EXPECT_THROW(bus.dispatchEvent(std::make_shared<PooledEvent>("unregistered"), "t"),
               poolmanager::PoolNotRegistredError);
  EXPECT_TRUE(heard);
  // Plain events are not poolable and pass untouched.
  EXPECT_NO_THROW(bus.dispatchEvent(std::make_shared<platform::Event>("pooled"), "t"));
}

}  // namespace
}  // namespace zandle::core::eventbus
