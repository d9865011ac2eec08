#pragma once

#include <cstddef>
#include <functional>

namespace zandle::tools {

// Runs independent jobs on a few threads. Each job writes only its own result, so the output does not
// depend on the order in which the threads take them.
class WorkPool {
 public:
  static void setThreads(unsigned threads);
  static void forEach(std::size_t count, const std::function<void(std::size_t)>& job);

 private:
  static unsigned threads_;
};

}  // namespace zandle::tools
