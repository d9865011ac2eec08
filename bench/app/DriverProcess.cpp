/*
 * Launches a child program and measures it from outside: the clock is read just before the fork
 * and again once the child has been reaped, and the kernel's accounting gives its peak memory.
 * Because the clock is the machine's, a time that the child writes to a file can be read back here
 * and set against its launch time.
 */
#include "DriverProcess.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace zandle::bench {

double monotonicMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

ProcessRun runProcess(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  ProcessRun run;
  run.launchedMs = monotonicMs();
  const pid_t child = fork();
  if (child == 0) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    execv(program.c_str(), argv.data());
    // Reached only when execv fails; _exit skips the exit handlers and stdio buffers copied from
    // the parent.
    _exit(127);
  }
  // With no child to wait for, the defaults stand: exitCode -1 and wallMs 0.
  if (child < 0) return run;
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  run.wallMs = monotonicMs() - run.launchedMs;
  // A child ended by a signal has no exit status and gives -1.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.peakResidentKb = usage.ru_maxrss;
  return run;
}

double numberAfter(const std::string& path, const std::string& key) {
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    const auto at = line.find(key);
    if (at != std::string::npos) return std::strtod(line.c_str() + at + key.size(), nullptr);
  }
  return -1;
}

std::string freshFolder(const std::string& stem) {
  const auto folder = std::filesystem::temp_directory_path() /
                      (stem + "-" + std::to_string(getpid()) + "-" + std::to_string(static_cast<long>(monotonicMs())));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder.string();
}

}  // namespace zandle::bench
