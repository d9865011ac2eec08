#pragma once

#include <cstdint>
#include <string>

#include "xelor/analytics/sdk/AnalyticsException.h"

namespace zandle::xelor::analytics::sdk {

// A message or batch that cannot be sent; `index` is the position of the message at fault in the
// important queue.
class EventCorruptedException : public AnalyticsException {
 public:
  explicit EventCorruptedException(const std::string& message = {}, std::int32_t index = 0)
      : AnalyticsException(message), index_(index) {}

  std::int32_t index() const { return index_; }
  void setIndex(std::int32_t index) { index_ = index; }

 private:
  std::int32_t index_;
};

}  // namespace zandle::xelor::analytics::sdk
