/*
 * Checks the queues that hold events before sending, and the validators in front of them, with no
 * network or disk. All but MemoryQueue wrap other queues, so tests build the wrapper over
 * MemoryQueue instances and look at the queue below to see what got through. Failures are either
 * raised to the caller or swallowed with a trace, depending on the wrapper. Messages are shared
 * pointers, and comparing two of them asks for the same object, not an equal copy.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "support/LogCapture.h"
#include "xelor/analytics/sdk/DeliveryFakes.h"
#include "xelor/analytics/sdk/Settings.h"
#include "xelor/analytics/sdk/queue/BreakingValidationQueue.h"
#include "xelor/analytics/sdk/queue/LimitedQueue.h"
#include "xelor/analytics/sdk/queue/MemoryQueue.h"
#include "xelor/analytics/sdk/queue/MixedQueue.h"
#include "xelor/analytics/sdk/queue/SilentValidationQueue.h"
#include "xelor/analytics/sdk/queue/TransactionalQueue.h"

namespace zandle::xelor::analytics::sdk {
namespace {

using test::makeMessage;
using Message = IPersistentQueue::Message;

// The count is in units, not bytes: 50 of a two-byte letter make 100 bytes, which must still pass
// as a name of 50.
std::string repeat(const std::string& unit, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += unit;
  return text;
}

// The text of the first failed check, or "" when the message passes.
std::string validationError(const EventMessage& message) {
  // validate() is called directly, so nothing is enqueued in the queue given here. Only
  // std::invalid_argument becomes a text; another exception escapes and fails the test.
  ValidatorBase validator(std::make_shared<MemoryQueue>(), Settings::Default());
  try {
    validator.validate(message);
  } catch (const std::invalid_argument& error) {
    return error.what();
  }
  return "";
}

TEST(ValidatorBase, ChecksInOrderWithTheirTexts) {
  // Each case alters a fresh valid message and gives the expected text. The limits are inclusive:
  // a name of 50 characters passes and 51 fails, a value of 255 passes and 256 fails. Where two
  // fields are wrong, the text shows which is checked first: the event name before appId, appId
  // before hostId, and payload keys in the order they were given, so zeta is reported before
  // alpha.
  struct Case {
    const char* name;
    std::function<void(EventMessage&)> change;
    std::string error;
  } cases[] = {
      {"valid", [](EventMessage&) {}, ""},
      {"no name", [](EventMessage& m) { m.setEventName(std::nullopt); }, "EventName must not be null."},
      {"three blanks", [](EventMessage& m) { m.setEventName("   "); }, "EventName must not be null."},
      {"name of 50", [](EventMessage& m) { m.setEventName(std::string(50, 'n')); }, ""},
      {"name of 51", [](EventMessage& m) { m.setEventName(std::string(51, 'n')); },
       "Event names must be less than 50 characters."},
      {"name of 50 two-byte letters", [](EventMessage& m) { m.setEventName(repeat("\xC3\xA9", 50)); }, ""},
      {"name of 51 two-byte letters", [](EventMessage& m) { m.setEventName(repeat("\xC3\xA9", 51)); },
       "Event names must be less than 50 characters."},
      {"appId of 256", [](EventMessage& m) { m.setAppId(std::string(256, 'a')); },
       "Value for AppId must be less than 255 characters."},
      {"hostId of 256", [](EventMessage& m) { m.setHostId(std::string(256, 'h')); },
       "Value for HostId must be less than 255 characters."},
      {"SDK of 256", [](EventMessage& m) { m.setSDK(std::string(256, 's')); },
       "Value for SDK must be less than 255 characters."},
      {"appId before hostId",
       [](EventMessage& m) {
         m.setHostId(std::string(256, 'h'));
         m.setAppId(std::string(256, 'a'));
       },
       "Value for AppId must be less than 255 characters."},
      {"name before appId",
       [](EventMessage& m) {
         m.setAppId(std::string(256, 'a'));
         m.setEventName("");
       },
       "EventName must not be null."},
      {"value of 255", [](EventMessage& m) { m.payload()->set("PageName", std::string(255, 'v')); }, ""},
      {"value of 256", [](EventMessage& m) { m.payload()->set("PageName", std::string(256, 'v')); },
       "Value for PageName must be less than 255 characters."},
      {"key of 51", [](EventMessage& m) { m.payload()->set(std::string(51, 'k'), std::string("v")); },
       "Key must be less than 50 characters."},
      {"blank key", [](EventMessage& m) { m.payload()->set(" ", std::string("v")); }, "Key must not be null."},
      {"first failing key in payload order",
       [](EventMessage& m) {
         m.setPayload(Payload{{"zeta", std::string(256, 'z')}, {"alpha", std::string(256, 'a')}});
       },
       "Value for zeta must be less than 255 characters."},
      {"number measured by its text",
       [](EventMessage& m) {
         m.setPayload(Payload{{"score", 1.5}, {"count", std::int64_t{123456789}}});
       },
       ""},
      {"absent value passes",
       [](EventMessage& m) {
         m.setPayload(Payload{{"x", std::monostate{}}});
       },
       ""},
      {"no payload", [](EventMessage& m) { m.setPayload(std::nullopt); }, ""},
  };
  for (const Case& c : cases) {
    auto message = makeMessage(1);
    c.change(*message);
    EXPECT_EQ(validationError(*message), c.error) << c.name;
  }
}

TEST(ValidationQueues, BreakingRaisesAndSilentTraces) {
  auto breakingBelow = std::make_shared<MemoryQueue>();
  BreakingValidationQueue breaking(breakingBelow, Settings::Default());
  auto bad = makeMessage(1);
  bad->setEventName(std::string(51, 'x'));
  EXPECT_THROW(breaking.enqueue(bad), std::invalid_argument);
  breaking.enqueue(makeMessage(2));
  EXPECT_EQ(breakingBelow->count(), 1);

  test::LogCapture log;
  auto silentBelow = std::make_shared<MemoryQueue>();
  SilentValidationQueue silent(silentBelow, Settings::Default());
  EXPECT_NO_THROW(silent.enqueue(bad));
  silent.enqueue(makeMessage(3));
  EXPECT_EQ(silentBelow->count(), 1);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0], "SilentValidationQueue => enqueue :: Event names must be less than 50 characters.");

  // An error from the queue below is caught the same way.
  struct Throwing final : IPersistentQueue {
    void enqueue(Message) override { throw std::runtime_error("disk gone"); }
    Message dequeue() override { return nullptr; }
    Message take(std::int32_t) override { return nullptr; }
    void removeAt(std::int32_t) override {}
    std::int32_t count() const override { return 0; }
  };
  SilentValidationQueue overThrowing(std::make_shared<Throwing>(), Settings::Default());
  log.clear();
  EXPECT_NO_THROW(overThrowing.enqueue(makeMessage(4)));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0], "SilentValidationQueue => enqueue :: disk gone");
}

TEST(LimitedQueue, DropsOnlyWhileOfflineAndFull) {
  // Both runs put in 100 messages and differ only in the offline flag for the next one. Offline it
  // is refused and the count stays 100; online it is kept as the 101st. Index 99 holds id-99 in
  // both, so the newest message is dropped and no older one is pushed out.
  for (const bool offline : {true, false}) {
    auto environment = std::make_shared<test::FakeEnvironment>();
    auto below = std::make_shared<MemoryQueue>();
    LimitedQueue limited(below, environment, Settings::Default());
    for (int i = 0; i < 100; ++i) limited.enqueue(makeMessage(i));
    environment->offline = offline;
    limited.enqueue(makeMessage(100));
    EXPECT_EQ(below->count(), offline ? 100 : 101) << offline;
    EXPECT_EQ(*below->take(99)->eventId(), "id-99");
  }
}

TEST(MixedQueue, ImportantFirstAndRangeErrors) {
  auto important = std::make_shared<MemoryQueue>();
  auto notImportant = std::make_shared<MemoryQueue>();
  MixedQueue mixed(important, notImportant);
  const auto a = makeMessage(1), b = makeMessage(2), c = makeMessage(3);
  important->enqueue(a);
  notImportant->enqueue(c);
  important->enqueue(b);
  // c was queued before b, yet the combined order is a, b, c: indexes 0 and 1 fall in the
  // important queue, and 2 is the first of the other.
  EXPECT_EQ(mixed.count(), 3);
  EXPECT_EQ(mixed.take(0), a);
  EXPECT_EQ(mixed.take(2), c);
  // With three messages the valid indexes are 0 to 2, so 3 raises. MemoryQueue returns null for
  // such an index instead, but dequeue on an empty queue gives null in both.
  try {
    mixed.take(3);
    ADD_FAILURE() << "take(3) did not raise";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "Index out of the range of queue");
  }
  EXPECT_THROW(mixed.removeAt(3), std::out_of_range);
  EXPECT_THROW(mixed.take(-1), std::out_of_range);
  EXPECT_EQ(mixed.dequeue(), a);
  EXPECT_EQ(mixed.dequeue(), b);
  EXPECT_EQ(mixed.dequeue(), c);
  EXPECT_EQ(mixed.dequeue(), nullptr);
  // A message enqueued through the mixed queue lands in the not-important half, so important ones
  // have to be put into their own queue directly.
  mixed.enqueue(a);
  EXPECT_EQ(notImportant->count(), 1);
}

TEST(TransactionalQueue, RollbackHandsOutTheSameAndCommitRemovesExactlyThose) {
  auto important = std::make_shared<MemoryQueue>();
  auto notImportant = std::make_shared<MemoryQueue>();
  auto mixed = std::make_shared<MixedQueue>(important, notImportant);
  const auto a = makeMessage(1), c = makeMessage(3), d = makeMessage(4);
  important->enqueue(a);
  notImportant->enqueue(c);
  notImportant->enqueue(d);

  // Handing out a and c takes them off the count, 3 - 2 = 1, but does not settle them. rollback
  // makes them available again in the same order, as a failed send needs.
  TransactionalQueue first(mixed);
  EXPECT_EQ(first.dequeue(), a);
  EXPECT_EQ(first.dequeue(), c);
  EXPECT_EQ(first.count(), 1);
  first.rollback();
  EXPECT_EQ(first.dequeue(), a);
  EXPECT_EQ(first.dequeue(), c);

  // An important message queued while the send waits goes before the not-important ones; the commit
  // still removes a and c, not the first two of the new order.
  const auto b = makeMessage(2);
  important->enqueue(b);
  first.enqueue(makeMessage(9));
  // a, b, c, d and 9 make five, less the two handed out. A commit that removed by position would
  // take a and b, and b would be lost unsent.
  EXPECT_EQ(first.count(), 3);
  first.commit();
  ASSERT_EQ(mixed->count(), 3);
  EXPECT_EQ(mixed->take(0), b);
  EXPECT_EQ(mixed->take(1), d);
  EXPECT_EQ(*mixed->take(2)->eventId(), "id-9");

  TransactionalQueue empty(std::make_shared<MemoryQueue>());
  EXPECT_EQ(empty.dequeue(), nullptr);
  empty.commit();
}

TEST(MemoryQueue, OutsideTheQueueNothingHappens) {
  MemoryQueue queue;
  queue.enqueue(makeMessage(1));
  // With one message only index 0 exists. take gives null and removeAt leaves the queue alone, so
  // a caller has to check for null rather than expect an exception.
  EXPECT_EQ(queue.take(1), nullptr);
  EXPECT_EQ(queue.take(-1), nullptr);
  queue.removeAt(5);
  EXPECT_EQ(queue.count(), 1);
  queue.removeAt(0);
  EXPECT_EQ(queue.dequeue(), nullptr);
}

}  // namespace
}  // namespace zandle::xelor::analytics::sdk
