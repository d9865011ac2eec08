/*
 * Pins down how the dispatcher behaves when listeners are registered twice, when the list changes
 * mid-dispatch, and when the last outside reference to the source goes away inside a handler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/EventDispatcher.h"

using namespace zandle::platform;

namespace {

struct Recorder {
  std::vector<std::string> calls;
  Listener named(const std::string& name) {
    // The handler writes through this, so the Recorder must outlive the dispatches. Each call
    // makes a new listener, so a test of duplicates has to reuse one handle.
    return makeListener([this, name](Event&) { calls.push_back(name); });
  }
};

}  // namespace

TEST(EventDispatcher, ListenerAddedTwiceIsCalledOnce) {
  auto source = std::make_shared<EventDispatcher>();
  Recorder log;
  auto a = log.named("a");
  source->addEventListener("x", a);
  source->addEventListener("x", a);
  source->dispatchEventType("x");
  EXPECT_EQ(log.calls, (std::vector<std::string>{"a"}));
}

TEST(EventDispatcher, ChangesDuringADispatchAreSafe) {
  auto source = std::make_shared<EventDispatcher>();
  std::vector<std::string> calls;
  Listener second = makeListener([&](Event&) { calls.push_back("second"); });
  Listener added = makeListener([&](Event&) { calls.push_back("added"); });
  // Declared before it is assigned, because the lambda captures the variable by reference to
  // remove itself.
  Listener first;
  first = makeListener([&](Event&) {
    calls.push_back("first");
    source->removeEventListener("x", first);   // itself: the handler keeps running
    source->removeEventListener("x", second);  // a later one: not called any more
    source->addEventListener("x", added);      // waits for the next dispatch
    first.reset();                              // the last outside reference goes mid-call
  });
  source->addEventListener("x", first);
  source->addEventListener("x", second);
  source->dispatchEventType("x");
  // Only "first" ran: "second" was removed before its turn and "added" came too late for this
  // round.
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  source->dispatchEventType("x");
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(EventDispatcher, SourceStaysAliveWhileItDispatches) {
  auto source = std::make_shared<EventDispatcher>();
  std::weak_ptr<EventDispatcher> weak = source;
  bool afterDrop = false;
  auto dropper = makeListener([&](Event& event) {
    source.reset();
    // Checked inside the handler, after the only outside owner is gone: the dispatch itself must
    // hold the source.
    afterDrop = !weak.expired() && event.target() != nullptr;
  });
  source->addEventListener("x", dropper);
  source->dispatchEventType("x");
  EXPECT_TRUE(afterDrop);
  // That hold must end with the dispatch, or the source would leak.
  EXPECT_TRUE(weak.expired());
}
