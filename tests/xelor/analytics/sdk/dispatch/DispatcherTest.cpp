/*
 * Tests how analytics work is put off and run: the worker's queue with its 100 ms tick and 30 ms
 * budget, the silent-mode switch in front of it, and the repeating timer. Time is the test
 * runtime's manual clock, which moves only when a test turns the runtime or a queued call advances
 * it to act as slow work. Each call returns a handle whose status and complete event the tests
 * follow. The names of the calls that ran are collected in the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/TestRuntime.h"
#include "xelor/analytics/sdk/ClientFixture.h"
#include "xelor/analytics/sdk/dispatch/AnalyticsTimer.h"
#include "xelor/analytics/sdk/dispatch/BackgroundAction.h"
#include "xelor/analytics/sdk/dispatch/BackgroundWorker.h"
#include "xelor/analytics/sdk/dispatch/SilentModeKillSwitch.h"
#include "xelor/analytics/sdk/env/RuntimeEnvironment.h"

namespace {

using namespace zandle::xelor::analytics::sdk;
using zandle::platform::Event;
using zandle::platform::makeListener;

// Counts only the complete events heard while the listener is being added, so it gives 1 for a
// finished action and 0 for one still waiting. The counter is shared because the listener can
// outlive this function.
int completes(IAsyncAction& action) {
  auto count = std::make_shared<int>(0);
  action.addCompleteListener(makeListener([count](Event& event) {
    if (event.type() == Event::COMPLETE) ++*count;
  }));
  return *count;
}

class Dispatcher : public ::testing::Test {
 protected:
  zandle::test::TestRuntime runtime_;
  std::vector<std::string> ran_;
};

TEST_F(Dispatcher, RunsCallsInOrderAtTheNextTickWithinTheBudget) {
  auto worker = BackgroundWorker::create();
  worker->invoke([this] {
    ran_.push_back("first");
    runtime_.clock().advance(40);  // this call alone passes the 30 ms budget
  });
  worker->invoke([this] { ran_.push_back("second"); });
  worker->invoke([this] { ran_.push_back("third"); });
  runtime_.turn(99);
  EXPECT_TRUE(ran_.empty()) << "nothing runs on the caller's path or before the tick";
  runtime_.turn(1);
  // The tick comes at t = 100 and the first call moves the clock to 140. With 40 ms spent the
  // budget of 30 is gone, so the other two wait.
  EXPECT_EQ(ran_, std::vector<std::string>{"first"});
  EXPECT_EQ(worker->waitingCount(), 2u);
  runtime_.turn(59);  // t = 199
  EXPECT_EQ(ran_.size(), 1u);
  runtime_.turn(1);  // t = 200, 100 ms after the tick that ran the first
  // Neither remaining call advances the clock, so both fit into one tick.
  EXPECT_EQ(ran_, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(Dispatcher, ATickRunsAtLeastOneCallAndFinishesTheOneThatCrossesTheBudget) {
  auto worker = BackgroundWorker::create();
  for (int i = 0; i < 5; ++i)
    worker->invoke([this, i] {
      ran_.push_back(std::to_string(i));
      runtime_.clock().advance(20);
    });
  runtime_.turn(100);
  // 20 ms after the first, 40 after the second: the second crosses and is finished.
  EXPECT_EQ(ran_, (std::vector<std::string>{"0", "1"}));
}

TEST_F(Dispatcher, FailingCallsRaiseAtInvokeInDebugModeAndStayInTheHandleOtherwise) {
  auto debug = BackgroundWorker::create(true);
  // In debug mode the call runs inside invoke, which is why the exception reaches the caller and
  // the next handle is complete without a turn.
  EXPECT_THROW(debug->invoke([] { throw std::runtime_error("boom"); }), std::runtime_error);
  auto done = debug->invoke([this] { ran_.push_back("at once"); });
  EXPECT_EQ(&done->status(), &AsyncStatus::Completed);
  EXPECT_EQ(ran_.size(), 1u);

  auto normal = BackgroundWorker::create();
  auto failed = normal->invoke([] { throw std::runtime_error("boom"); });
  // A normal worker has not run the call yet, so the failure shows up only after the tick and is
  // kept in the handle.
  EXPECT_EQ(&failed->status(), &AsyncStatus::Started);
  runtime_.turn(100);
  EXPECT_EQ(&failed->status(), &AsyncStatus::Exception);
  ASSERT_TRUE(failed->exception());
  try {
    std::rethrow_exception(failed->exception());
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "boom");
  }
}

TEST_F(Dispatcher, SilentModeCancelsWithoutRunningAndAnswersAListenerAtOnce) {
  auto environment = std::make_shared<RuntimeEnvironment>(
      nullptr, std::make_shared<RuntimeFileSystem>("AnalyticsEvents", zandle::test::memoryOpener()));
  SilentModeKillSwitch dispatcher(BackgroundWorker::create(), environment);
  environment->setSilentMode(true);
  auto action = dispatcher.invoke([this] { ran_.push_back("never"); });
  // The action is already cancelled when invoke returns, so a listener added afterwards still gets
  // its one complete event and code waiting on the handle does not hang.
  EXPECT_EQ(&action->status(), &AsyncStatus::Canceled);
  EXPECT_EQ(completes(*action), 1);
  runtime_.turns(3, 100);
  EXPECT_TRUE(ran_.empty());

  // The switch looks at the flag on each invoke, so the same dispatcher passes calls on again once
  // silent mode ends.
  environment->setSilentMode(false);
  auto passed = dispatcher.invoke([this] { ran_.push_back("runs"); });
  runtime_.turn(100);
  EXPECT_EQ(&passed->status(), &AsyncStatus::Completed);
  EXPECT_EQ(ran_.size(), 1u);
}

TEST_F(Dispatcher, ListenersHearCompleteOnceAlsoWhenAddedAfterTheEnd) {
  auto worker = BackgroundWorker::create();
  auto action = worker->invoke([] {});
  auto early = std::make_shared<int>(0);
  action->addCompleteListener(makeListener([early](Event&) { ++*early; }));
  runtime_.turn(100);
  EXPECT_EQ(*early, 1);
  // The late listener gets its own event; `early` must not hear a second one because of it.
  EXPECT_EQ(completes(*action), 1) << "a listener added after the end gets one complete";
  runtime_.turns(2, 100);
  EXPECT_EQ(*early, 1);
}

TEST_F(Dispatcher, ACancelledWaitingCallNeverRuns) {
  auto worker = BackgroundWorker::create();
  auto action = worker->invoke([this] { ran_.push_back("cancelled"); });
  worker->invoke([this] { ran_.push_back("next"); });
  // Cancelled before the first tick: the tick has to skip this call, still run the one behind it,
  // and leave the status at Canceled.
  action->cancel();
  EXPECT_EQ(&action->status(), &AsyncStatus::Canceled);
  runtime_.turn(100);
  EXPECT_EQ(ran_, std::vector<std::string>{"next"});
  EXPECT_EQ(&action->status(), &AsyncStatus::Canceled);
}

TEST_F(Dispatcher, WaitingCallsNeverRunOnceTheWorkerIsGone) {
  auto worker = BackgroundWorker::create();
  worker->invoke([this] { ran_.push_back("never"); });
  // Drops the test's only reference. A pending tick that kept the worker alive would still run the
  // call.
  worker.reset();
  runtime_.turns(3, 100);
  EXPECT_TRUE(ran_.empty());
}

TEST_F(Dispatcher, AFailingTimerActionKeepsTickingOneFullPeriodAfterItReturned) {
  AnalyticsTimer timer;
  std::vector<double> ticks;
  timer.init(
      [&](Event&) {
        // Noted before the clock moves on, so the list holds the start of each tick and not its
        // end.
        ticks.push_back(runtime_.runtime().now());
        runtime_.clock().advance(30);
        throw std::runtime_error("tick failed");
      },
      TimeSpan(100));
  while (runtime_.runtime().now() < 500) runtime_.turn(10);
  // Ticks at 100, then 100 ms after each return: 130 + 100, 260 + 100, 390 + 100.
  EXPECT_EQ(ticks, (std::vector<double>{100, 230, 360, 490}));
  timer.dispose();
  // The last tick returned at 490 + 30 = 520, so without dispose another would come at 620, within
  // these 300 ms.
  runtime_.turns(30, 10);
  EXPECT_EQ(ticks.size(), 4u);
}

}  // namespace
