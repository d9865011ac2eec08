/*
 * Pins down when timers fire, on a runtime whose clock a test moves by the milliseconds it gives
 * to a turn. A test starts its timers, turns the loop, then counts the ticks or reads their order.
 * Timers and listeners are held in locals, because a timer whose handle is dropped no longer
 * fires.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Timer.h"
#include "support/TestRuntime.h"

using namespace zandle;
using namespace zandle::platform;

TEST(Timer, RepeatsUntilItsCountAndStops) {
  test::TestRuntime rt;
  auto timer = Timer::create(25, 3);
  int ticks = 0, completes = 0;
  auto onTick = makeListener([&](Event&) { ++ticks; });
  auto onComplete = makeListener([&](Event&) { ++completes; });
  timer->addEventListener(Timer::TIMER, onTick);
  timer->addEventListener(Timer::TIMER_COMPLETE, onComplete);
  timer->start();
  rt.turn(24);
  EXPECT_EQ(ticks, 0);
  // These turns end 49, 74, 99, 124 and 149 ms after the start; the first three bring a tick each,
  // and the last two show that the timer has stopped.
  rt.turns(5, 25);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(timer->running());
}

TEST(Timer, DroppedTimerNeverFires) {
  test::TestRuntime rt;
  int calls = 0;
  auto handle = setTimeout(10, [&] { ++calls; });
  handle.reset();
  rt.turns(3, 10);
  EXPECT_EQ(calls, 0);
  auto kept = setTimeout(10, [&] { ++calls; });
  rt.turns(3, 10);
  EXPECT_EQ(calls, 1);
}

TEST(Timer, DueTimersFireInDueOrderThenStartOrder) {
  test::TestRuntime rt;
  std::vector<std::string> order;
  auto late = setTimeout(20, [&] { order.push_back("late"); });
  auto a = setTimeout(10, [&] { order.push_back("a"); });
  auto b = setTimeout(10, [&] { order.push_back("b"); });
  // One jump past both due times, so the order comes from the timers and not from separate turns.
  rt.turn(30);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "late"}));
}

TEST(Timer, ANewRepeatCountHoldsFromTheNextTickAndNeverGoesBelowEndless) {
  test::TestRuntime rt;
  auto timer = Timer::create(25, 5);
  int ticks = 0, completes = 0;
  auto onTick = makeListener([&](Event&) { ++ticks; });
  auto onComplete = makeListener([&](Event&) { ++completes; });
  timer->addEventListener(Timer::TIMER, onTick);
  timer->addEventListener(Timer::TIMER_COMPLETE, onComplete);
  timer->setRepeatCount(2);
  timer->start();
  // Four turns leave room for four ticks, so stopping at two shows that the new count replaced the
  // 5 given at creation.
  rt.turns(4, 25);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(completes, 1);
  timer->setRepeatCount(-3);
  EXPECT_EQ(timer->repeatCount(), 0);
}
