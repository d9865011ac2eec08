#pragma once

#include <string>
#include <vector>

namespace zandle::bench {

// One run of a program as a child process, headless, with its wall time from launch and its peak
// resident memory.
struct ProcessRun {
  int exitCode = -1;
  // The monotonic clock when the child was launched, in ms (the clock `zandle-driver` logs).
  double launchedMs = 0;
  double wallMs = 0;
  long peakResidentKb = 0;
};

// The machine's monotonic clock in ms, which every process of the machine shares.
double monotonicMs();

// Runs `program` with `arguments` (SDL's dummy video and audio drivers set) and waits for it.
ProcessRun runProcess(const std::string& program, const std::vector<std::string>& arguments);

// The first number after `key` on the first line of `path` that holds it; negative when none.
double numberAfter(const std::string& path, const std::string& key);

// A fresh folder under the system's temporary folder.
std::string freshFolder(const std::string& stem);

}  // namespace zandle::bench
