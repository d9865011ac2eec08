#pragma once

#include <chrono>
#include <string>
#include <thread>

#include "support/TestRuntime.h"

namespace zandle::test {

// Runs turns of the runtime (on its manual clock, no time passing) until `done` holds or the real-time
// deadline passes; gives whether it held.
template <class Done>
bool turnUntil(TestRuntime& runtime, Done done, std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    runtime.turn();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace zandle::test
