/*
 * Keeps tasks in two lists: tasks_ for the loop's thread, without a lock, and foreign_ behind a
 * mutex. drain joins the second to the first and runs the batch on its caller's thread.
 */
#include "platform/DeferredQueue.h"

#include <iterator>

namespace zandle::platform {

void DeferredQueue::post(Task task) { tasks_.push_back(std::move(task)); }

namespace {

DeferredQueue::Task guarded(std::weak_ptr<const void> guard, DeferredQueue::Task task) {
  return [guard = std::move(guard), task = std::move(task)] {
    // The locked pointer is held through the call, so the guard cannot go away midway.
    if (auto alive = guard.lock()) task();
  };
}

}  // namespace

void DeferredQueue::post(std::weak_ptr<const void> guard, Task task) {
  tasks_.push_back(guarded(std::move(guard), std::move(task)));
}

void DeferredQueue::postFromAnyThread(Task task) {
  std::lock_guard lock(foreignMutex_);
  foreign_.push_back(std::move(task));
}

void DeferredQueue::postFromAnyThread(std::weak_ptr<const void> guard, Task task) {
  postFromAnyThread(guarded(std::move(guard), std::move(task)));
}

std::size_t DeferredQueue::drain() {
  {
    // The lock ends before tasks run, so a task may itself call postFromAnyThread without
    // deadlock.
    std::lock_guard lock(foreignMutex_);
    while (!foreign_.empty()) {
      tasks_.push_back(std::move(foreign_.front()));
      foreign_.pop_front();
    }
  }
  std::deque<Task> batch;
  batch.swap(tasks_);
  std::size_t ran = 0;
  while (!batch.empty()) {
    Task task = std::move(batch.front());
    // Removed before it runs, so a task that throws is not repeated.
    batch.pop_front();
    ++ran;
    try {
      task();
    } catch (...) {
      // Keep the tasks not yet run for the next turn, then let the loop report the failure.
      tasks_.insert(tasks_.begin(), std::make_move_iterator(batch.begin()), std::make_move_iterator(batch.end()));
      throw;
    }
  }
  return ran;
}

bool DeferredQueue::empty() const {
  std::lock_guard lock(foreignMutex_);
  return tasks_.empty() && foreign_.empty();
}

}  // namespace zandle::platform
