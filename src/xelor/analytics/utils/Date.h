#pragma once

#include <chrono>

namespace zandle::xelor::analytics::utils {

// A moment of wall-clock time, in whole milliseconds since 1970-01-01 00:00 UTC.
using Date = std::chrono::sys_time<std::chrono::milliseconds>;

}  // namespace zandle::xelor::analytics::utils
