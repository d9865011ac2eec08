/*
 * Spreads numbered jobs over threads that take the next index from a shared atomic counter, so
 * each index is run once.
 */
#include "baker/WorkPool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace zandle::tools {

unsigned WorkPool::threads_ = 4;

void WorkPool::setThreads(unsigned threads) { threads_ = std::max(1u, threads); }

void WorkPool::forEach(std::size_t count, const std::function<void(std::size_t)>& job) {
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureMutex;
  auto worker = [&] {
    for (std::size_t i = next++; i < count; i = next++) {
      try {
        job(i);
      } catch (...) {
        std::lock_guard lock(failureMutex);
        if (!failure) {
          failure = std::current_exception();
        }
      }
    }
  };
  std::vector<std::thread> threads;
  // The calling thread works too: 4 threads and 12 jobs start 3 extra, and no jobs start none.
  unsigned extra = static_cast<unsigned>(std::min<std::size_t>(threads_, count)) - (count > 0 ? 1 : 0);
  for (unsigned t = 0; t < extra; ++t) {
    threads.emplace_back(worker);
  }
  worker();
  for (std::thread& thread : threads) {
    thread.join();
  }
  // Only the first failure caught is kept, and it is rethrown after all threads have joined.
  if (failure) {
    std::rethrow_exception(failure);
  }
}

}  // namespace zandle::tools
