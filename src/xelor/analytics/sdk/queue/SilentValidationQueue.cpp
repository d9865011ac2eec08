/*
 * Validates and enqueues in one try block, so a failed check skips the enqueue and control still
 * returns normally to the caller.
 */
#include "xelor/analytics/sdk/queue/SilentValidationQueue.h"

#include <exception>

#include "core/common/Logger.h"

namespace zandle::xelor::analytics::sdk {

void SilentValidationQueue::enqueue(Message message) {
  try {
    // A null message skips validation and is still passed on.
    if (message) validate(*message);
    ValidatorBase::enqueue(std::move(message));
  } catch (const std::exception& error) {
    core::Logger::trace(std::string("SilentValidationQueue => enqueue :: ") + error.what());
  } catch (...) {
    core::Logger::trace("SilentValidationQueue => enqueue :: unknown error");
  }
}

}  // namespace zandle::xelor::analytics::sdk
