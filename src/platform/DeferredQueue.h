#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace zandle::platform {

// Work handed to a later turn of the loop: loader completions, HTTP answers, audio completions.
// Tasks posted while the queue drains run on the next turn. Other threads post through
// `postFromAnyThread`; nothing else here is thread-safe, by design.
class DeferredQueue {
 public:
  using Task = std::function<void()>;

  void post(Task task);
  // A task that is skipped when its guard has gone by the time it runs.
  void post(std::weak_ptr<const void> guard, Task task);
  void postFromAnyThread(Task task);
  // The same from another thread; the guard is looked at on the loop's thread, when the task runs.
  void postFromAnyThread(std::weak_ptr<const void> guard, Task task);

  // Runs the tasks present at the call; gives how many ran.
  std::size_t drain();
  bool empty() const;

 private:
  std::deque<Task> tasks_;
  mutable std::mutex foreignMutex_;
  std::deque<Task> foreign_;
};

}  // namespace zandle::platform
