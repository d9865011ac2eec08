#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/Clock.h"
#include "platform/Event.h"
#include "platform/HeadlessBackend.h"
#include "platform/Runtime.h"
#include "platform/Timer.h"

using namespace zandle::platform;

namespace {

// A headless runtime on a manual clock whose every step of a turn writes "step@turn:time" to one list,
// and can run one piece of work while it is in a given step.
class RecordedTurns {
 public:
  using Work = std::function<void()>;

  RecordedTurns() {
    auto clock = std::make_unique<ManualClock>(0);
    clock_ = clock.get();
    runtime_ = std::make_unique<Runtime>(std::move(clock), std::make_unique<Backend>(*this));
    runtime_->open();
    runtime_->hooks().advanceAnimation = [this](double) { step("animation"); };
    runtime_->hooks().drawScene = [this] { step("draw"); };
    onFrame_ = makeListener([this](Event&) { step("enterFrame"); });
    runtime_->stage()->addEventListener(Event::ENTER_FRAME, onFrame_);
  }

  Runtime& runtime() { return *runtime_; }
  void at(const std::string& stepName, Work work) { work_[stepName] = std::move(work); }
  void step(const std::string& name) {
    steps.push_back(name + "@" + std::to_string(runtime_->turnCount()) + ":" + std::to_string(runtime_->now()));
    if (auto found = work_.find(name); found != work_.end()) {
      Work work = std::move(found->second);
      work_.erase(found);
      work();
    }
  }
  void turn(double advanceMs) {
    clock_->advance(advanceMs);
    runtime_->turn();
  }

  std::vector<std::string> steps;

 private:
  class Backend : public HeadlessBackend {
   public:
    explicit Backend(RecordedTurns& turns) : turns_(turns) {}
    void pollEvents(Runtime& runtime) override {
      HeadlessBackend::pollEvents(runtime);
      turns_.step("poll");
    }
    void present(Runtime& runtime) override {
      HeadlessBackend::present(runtime);
      turns_.step("present");
    }

   private:
    RecordedTurns& turns_;
  };

  ManualClock* clock_;
  std::unique_ptr<Runtime> runtime_;
  std::map<std::string, Work> work_;
  Listener onFrame_;
};

TEST(RuntimeTurn, RunsItsStepsInOrderAllAtTheTurnsTime) {
  RecordedTurns turns;
  auto timer = Timer::create(100, 1);
  auto onTimer = makeListener([&](Event&) { turns.step("timer"); });
  timer->addEventListener(Timer::TIMER, onTimer);
  timer->start();
  turns.runtime().deferred().post([&] { turns.step("deferred"); });
  turns.turn(100);
  EXPECT_EQ(turns.steps, (std::vector<std::string>{"poll@1:100.000000", "timer@1:100.000000", "deferred@1:100.000000",
                                                   "animation@1:100.000000", "enterFrame@1:100.000000",
                                                   "draw@1:100.000000", "present@1:100.000000"}));
}

// Where work made during a turn runs: a deferred task, or a timer of no delay, made before the step
// that runs such work comes round runs in the same turn; made after it, in the next.
TEST(RuntimeTurn, WorkMadeDuringATurnRunsInThisTurnOnlyBeforeItsStep) {
  struct Case {
    const char* step;
    long deferredTurn;
    long timerTurn;
  } cases[] = {
      {"poll", 1, 1}, {"timer", 1, 2}, {"deferred", 2, 2}, {"animation", 2, 2}, {"enterFrame", 2, 2}, {"draw", 2, 2},
  };
  for (const auto& c : cases) {
    RecordedTurns turns;
    auto firstTimer = Timer::create(0, 1);  // the turn's own timer and task, so that those steps happen
    auto onFirst = makeListener([&](Event&) { turns.step("timer"); });
    firstTimer->addEventListener(Timer::TIMER, onFirst);
    firstTimer->start();
    turns.runtime().deferred().post([&] { turns.step("deferred"); });

    long deferredRanIn = 0, timerFiredIn = 0;
    std::shared_ptr<Timer> madeTimer;
    Listener onMade = makeListener([&](Event&) { timerFiredIn = turns.runtime().turnCount(); });
    turns.at(c.step, [&] {
      turns.runtime().deferred().post([&] { deferredRanIn = turns.runtime().turnCount(); });
      madeTimer = Timer::create(0, 1);
      madeTimer->addEventListener(Timer::TIMER, onMade);
      madeTimer->start();
    });
    turns.turn(16);
    turns.turn(16);
    EXPECT_EQ(deferredRanIn, c.deferredTurn) << "deferred task made in " << c.step;
    EXPECT_EQ(timerFiredIn, c.timerTurn) << "timer made in " << c.step;
  }
}

// The audio callback and HTTP completions post from their own threads while the loop turns; every
// task runs on the loop's thread, and one whose guard the loop let go is skipped. The second thread
// posts half its tasks while the loop turns, waits until the loop has let the guard go, then the rest.
TEST(DeferredQueue, TasksPostedFromAnotherThreadWhileTheLoopRunsRunOnTheLoopsThread) {
  RecordedTurns turns;
  DeferredQueue& queue = turns.runtime().deferred();
  constexpr int TASKS = 2000;
  auto owner = std::make_shared<int>(0);
  const std::weak_ptr<const void> guard = owner;
  const auto loopThread = std::this_thread::get_id();

  int ran = 0, guardedRan = 0, ranAfterTheGuardWent = 0, offTheLoop = 0;
  bool guardGone = false;  // read and written on the loop's thread only
  std::atomic<bool> guardLetGo{false}, allPosted{false};
  std::thread poster([&] {
    for (int i = 0; i < TASKS; ++i) {
      if (i == TASKS / 2) {
        while (!guardLetGo) std::this_thread::yield();
      }
      queue.postFromAnyThread([&] {
        ++ran;
        if (std::this_thread::get_id() != loopThread) ++offTheLoop;
      });
      queue.postFromAnyThread(guard, [&] {
        ++guardedRan;
        if (guardGone) ++ranAfterTheGuardWent;
      });
    }
    allPosted = true;
  });
  while (!allPosted || !queue.empty()) {
    turns.turn(16);
    if (!guardGone && guardedRan >= TASKS / 4) {
      owner.reset();
      guardGone = true;
      guardLetGo = true;
    }
  }
  poster.join();
  turns.turn(16);

  EXPECT_EQ(ran, TASKS);
  EXPECT_EQ(offTheLoop, 0);
  EXPECT_EQ(ranAfterTheGuardWent, 0);
  EXPECT_GE(guardedRan, TASKS / 4);
  EXPECT_LE(guardedRan, TASKS / 2);
}

}  // namespace
