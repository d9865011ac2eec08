/*
 * Default bulk removal built only on indexed access: each listed message is found by pointer
 * comparison and its first occurrence removed.
 */
#include "xelor/analytics/sdk/queue/IPersistentQueue.h"

#include <algorithm>

namespace zandle::xelor::analytics::sdk {

void IPersistentQueue::removeMessages(const std::vector<Message>& messages) {
  for (const Message& message : messages) {
    for (std::int32_t index = 0; index < count(); ++index) {
      if (take(index) == message) {
        removeAt(index);
        break;
      }
    }
  }
}

}  // namespace zandle::xelor::analytics::sdk
