/*
 * Reads the system's wall clock, rounded down to the whole milliseconds that Date holds.
 */
#pragma once

#include <chrono>

#include "xelor/analytics/utils/IDateClock.h"

namespace zandle::xelor::analytics::utils {

class SystemDateClock final : public IDateClock {
 public:
  Date now() const override { return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now()); }
};

}  // namespace zandle::xelor::analytics::utils
