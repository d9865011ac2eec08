/*
 * Checks object pools that are keyed by an object's class name and an optional info string. A test
 * registers a pool with a counting factory, takes objects out, returns them, and compares
 * identities, serial numbers and hook counts to see whether an object was reused or newly made. On
 * return the pool is found from the object itself, by its exact class and its info, so both must
 * match a registration. The error tests also check what a failed call has already done to the
 * object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/poolmanager/DefaultPoolManagerImplementation.h"
#include "core/poolmanager/QualifiedClassName.h"
#include "core/poolmanager/exceptions/DuplicateItemInPoolError.h"
#include "core/poolmanager/exceptions/PoolNotRegistredError.h"

namespace zandle::core::poolmanager {
namespace {

class Widget : public IPoolable {
 public:
  explicit Widget(ObjectInfo info, int serial) : info_(std::move(info)), serial(serial) {}
  ObjectInfo getObjectInfo() const override { return info_; }
  // Clearing the payload here lets a test see that the object was reset on its way in, not when it
  // is next handed out.
  void onReturnToPool() override {
    ++returns;
    payload.clear();
  }
  void onGetFromPool() override { ++gets; }

  ObjectInfo info_;
  // Numbered from 1 in the order the factory makes them, so a test can tell which object of a
  // batch it received.
  int serial;
  int gets = 0;
  int returns = 0;
  std::string payload;
};

class WidgetFactory : public IObjectFactory {
 public:
  std::shared_ptr<IPoolable> createObject(const std::string& objectType, const ObjectInfo& objectInfo) override {
    calls.push_back(objectType + "|" + objectInfo.value_or("<none>"));
    if (makesNothing) return nullptr;
    return std::make_shared<Widget>(objectInfo, ++made);
  }
  std::vector<std::string> calls;
  int made = 0;
  bool makesNothing = false;
};

const std::string& widgetType() { return qualifiedClassName<Widget>(); }

std::shared_ptr<Widget> asWidget(const std::shared_ptr<IPoolable>& object) {
  return std::dynamic_pointer_cast<Widget>(object);
}

class PoolFixture : public ::testing::Test {
 protected:
  DefaultPoolManagerImplementation pools;
  // The fixture owns the factory because the pools do not keep it alive.
  std::shared_ptr<WidgetFactory> factory = std::make_shared<WidgetFactory>();
};

TEST_F(PoolFixture, ObjectTypeIsTheDottedQualifiedClassNameOfTheExactClass) {
  EXPECT_EQ(qualifiedClassName<DefaultPoolManagerImplementation>(),
            "zandle.core.poolmanager.DefaultPoolManagerImplementation");
  Widget widget(std::nullopt, 0);
  // typeid on a reference to a polymorphic class gives the object's real class, so the name is
  // Widget's and not the interface's.
  const IPoolable& asInterface = widget;
  EXPECT_EQ(pools.getObjectTypeForObject(typeid(asInterface)), widgetType());
}

TEST_F(PoolFixture, PoolStartsEmptyAndGrowsByTheIncrementHandingOutTheLastMade) {
  // The last argument is the increment. The 20 before it creates nothing in advance, as the count
  // of 0 shows.
  pools.registerObjectPool(widgetType(), "big", factory, 20, 2);
  EXPECT_EQ(factory->made, 0);

  auto first = asWidget(pools.getObject(widgetType(), "big"));
  EXPECT_EQ(factory->calls, (std::vector<std::string>{widgetType() + "|big", widgetType() + "|big"}));
  // An empty pool makes 1 and 2 and hands out 2; the next get gives 1 without calling the factory;
  // the third makes 3 and 4 and hands out 4.
  EXPECT_EQ(first->serial, 2);
  EXPECT_EQ(first->gets, 1);
  EXPECT_EQ(asWidget(pools.getObject(widgetType(), "big"))->serial, 1);
  EXPECT_EQ(factory->made, 2);
  EXPECT_EQ(asWidget(pools.getObject(widgetType(), "big"))->serial, 4);
}

TEST_F(PoolFixture, DefaultIncrementMakesOneObjectPerEmptyGet) {
  pools.registerObjectPool(widgetType(), std::nullopt, factory);
  pools.getObject(widgetType());
  EXPECT_EQ(factory->made, 1);
  pools.getObject(widgetType());
  EXPECT_EQ(factory->made, 2);
}

TEST_F(PoolFixture, ReturnedObjectsComeBackLastFreedFirstAndReset) {
  pools.registerObjectPool(widgetType(), "w", factory);
  auto a = asWidget(pools.getObject(widgetType(), "w"));
  auto b = asWidget(pools.getObject(widgetType(), "w"));
  a->payload = "left over";
  pools.returnObject(a);
  pools.returnObject(b);
  EXPECT_EQ(a->returns, 1);
  EXPECT_EQ(a->payload, "");

  // Returned as a, then b, so the free list gives back b first and then a.
  EXPECT_EQ(pools.getObject(widgetType(), "w"), b);
  EXPECT_EQ(pools.getObject(widgetType(), "w"), a);
  // The hook runs for a newly made object as well as for a reused one, hence two calls.
  EXPECT_EQ(a->gets, 2);
  EXPECT_EQ(factory->made, 2);
}

TEST_F(PoolFixture, DoubleReturnThrowsAfterResettingAndKeepsTheObjectOnce) {
  pools.registerObjectPool(widgetType(), "w", factory);
  auto a = asWidget(pools.getObject(widgetType(), "w"));
  pools.returnObject(a);
  try {
    pools.returnObject(a);
    FAIL() << "no error";
  } catch (const DuplicateItemInPoolError& error) {
    EXPECT_STREQ(error.what(), "Instance already in pool. Duplication detected!");
    EXPECT_EQ(error.errorID(), 0);
  }
  // The return hook has run a second time before the duplicate is detected, so a failed return
  // still resets the object.
  EXPECT_EQ(a->returns, 2);
  EXPECT_EQ(pools.getObject(widgetType(), "w"), a);
  // The free list held the object once, so this get finds it empty and makes another.
  EXPECT_NE(pools.getObject(widgetType(), "w"), a);
}

TEST_F(PoolFixture, AbsentAndEmptyInfoNameDifferentPools) {
  pools.registerObjectPool(widgetType(), std::nullopt, factory);
  EXPECT_TRUE(pools.isObjectPoolRegistered(widgetType(), std::nullopt));
  // An absent info gives the bare type as the id, while an empty one still adds the underscore, so
  // the two do not share a pool.
  EXPECT_FALSE(pools.isObjectPoolRegistered(widgetType(), ""));
  pools.registerObjectPool(widgetType(), "", factory);
  EXPECT_EQ(DefaultPoolManagerImplementation::poolId("T", std::nullopt), "T");
  EXPECT_EQ(DefaultPoolManagerImplementation::poolId("T", ""), "T_");
  EXPECT_EQ(DefaultPoolManagerImplementation::poolId("T", "x"), "T_x");

  auto plain = asWidget(pools.getObject(widgetType()));
  auto empty = asWidget(pools.getObject(widgetType(), ""));
  pools.returnObject(plain);
  pools.returnObject(empty);
  EXPECT_EQ(pools.getObject(widgetType()), plain);
  EXPECT_EQ(pools.getObject(widgetType(), ""), empty);
}

TEST_F(PoolFixture, UnknownPoolsAreNamedInTheError) {
  pools.registerObjectPool(widgetType(), "known", factory);
  // Its class is known, but its info "other" has no pool; the lookup uses both.
  auto stray = std::make_shared<Widget>("other", 0);
  struct Case {
    std::function<void()> call;
    std::string message;
  };
  const std::vector<Case> cases = {
      {[&] { pools.getObject("no.such.Type", "x"); }, "Pool with id=no.such.Type_x was not registred"},
      {[&] { pools.getObject(widgetType()); }, "Pool with id=" + widgetType() + " was not registred"},
      {[&] { pools.returnObject(stray); }, "Pool with id=" + widgetType() + "_other was not registred"},
  };
  for (const auto& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const PoolNotRegistredError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
  // The pool lookup fails before the return hook, so the object is left as it was, unlike after a
  // duplicate return.
  EXPECT_EQ(stray->returns, 0);
  EXPECT_NO_THROW(pools.returnObject(nullptr));
}

TEST_F(PoolFixture, ReRegisteringEmptiesThePoolAndTakesBackOlderObjects) {
  pools.registerObjectPool(widgetType(), "w", factory);
  auto out = pools.getObject(widgetType(), "w");
  auto freed = pools.getObject(widgetType(), "w");
  pools.returnObject(freed);
  pools.registerObjectPool(widgetType(), "w", factory);
  // The freed object went with the old free list, so the new pool has to make one.
  EXPECT_NE(pools.getObject(widgetType(), "w"), freed);
  // Accepted although it was handed out before the new registration: type and info decide, not
  // which registration made it.
  pools.returnObject(out);
  EXPECT_EQ(pools.getObject(widgetType(), "w"), out);
}

TEST_F(PoolFixture, ClearForgetsFreeObjectsButAcceptsHandedOutOnes) {
  pools.registerObjectPool(widgetType(), "w", factory);
  auto out = pools.getObject(widgetType(), "w");
  auto freed = pools.getObject(widgetType(), "w");
  pools.returnObject(freed);
  pools.clear();
  EXPECT_TRUE(pools.isObjectPoolRegistered(widgetType(), "w"));
  // clear() keeps the registration and its factory, so objects still in use can come back
  // afterwards.
  pools.returnObject(out);
  EXPECT_EQ(pools.getObject(widgetType(), "w"), out);
  EXPECT_NE(pools.getObject(widgetType(), "w"), freed);
}

TEST_F(PoolFixture, MultiRegistersEveryTypeAndInfoPair) {
  // Two types and two infos give four pools: A_x, A, B_x and B.
  pools.registerObjectPoolMulti({"A", "B"}, {"x", std::nullopt}, factory);
  for (const char* type : {"A", "B"}) {
    EXPECT_TRUE(pools.isObjectPoolRegistered(type, "x")) << type;
    EXPECT_TRUE(pools.isObjectPoolRegistered(type, std::nullopt)) << type;
  }
  EXPECT_FALSE(pools.isObjectPoolRegistered("A", "y"));
}

TEST_F(PoolFixture, APoolThatCannotFillItselfIsRefusedOrFailsClearly) {
  // Neither value could ever fill an empty pool, so registration refuses it at once instead of
  // leaving a later get to fail.
  for (int increment : {0, -1})
    EXPECT_THROW(pools.registerObjectPool(widgetType(), "w", factory, 0, increment), std::invalid_argument);
  EXPECT_THROW(pools.registerObjectPool(widgetType(), "w", nullptr), std::invalid_argument);
  // The refused registrations left no pool behind.
  EXPECT_FALSE(pools.isObjectPoolRegistered(widgetType(), "w"));

  pools.registerObjectPool(widgetType(), "w", factory, 0, 3);
  factory->makesNothing = true;
  // A factory that gives null makes the get throw, so callers are not handed a null object.
  EXPECT_THROW(pools.getObject(widgetType(), "w"), std::runtime_error);

  // The pool does not keep its factory alive; once it has gone, an empty pool cannot fill.
  auto shortLived = std::make_shared<WidgetFactory>();
  pools.registerObjectPool(widgetType(), "gone", shortLived);
  shortLived.reset();
  EXPECT_THROW(pools.getObject(widgetType(), "gone"), std::runtime_error);
}

}  // namespace
}  // namespace zandle::core::poolmanager
