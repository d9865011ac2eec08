/*
 * Runs a stored function at most once, records how it ended and tells the listeners once. The
 * status leaves Started by running or by cancelling, and both paths end in the same notification.
 */
#include "xelor/analytics/sdk/dispatch/BackgroundAction.h"

namespace zandle::xelor::analytics::sdk {

void BackgroundAction::execute() {
  // A cancelled action keeps its status and never runs.
  if (!function_ || status_ != &AsyncStatus::Started) return;
  const std::function<void()> function = std::move(function_);
  // Emptied before the call, so a nested execute returns at the guard; a moved-from std::function
  // is not guaranteed to be empty.
  function_ = nullptr;
  try {
    function();
    status_ = &AsyncStatus::Completed;
  } catch (...) {
    exception_ = std::current_exception();
    status_ = &AsyncStatus::Exception;
  }
  notify();
}

void BackgroundAction::cancel() {
  status_ = &AsyncStatus::Canceled;
  function_ = nullptr;
  notify();
}

// Drops listeners without notifying them; the status and any stored error stay readable.
void BackgroundAction::destroy() {
  for (const auto& listener : listeners_) removeEventListener(platform::Event::COMPLETE, listener);
  listeners_.clear();
  function_ = nullptr;
}

void BackgroundAction::addCompleteListener(const platform::Listener& listener) {
  if (!listener) return;
  addEventListener(platform::Event::COMPLETE, listener);
  listeners_.push_back(listener);
  // Already finished: the late listener is told at once, and earlier ones are not told again.
  if (status_ != &AsyncStatus::Started) notify();
}

void BackgroundAction::notify() {
  // A listener may drop the last other reference to this action.
  const auto keep = weak_from_this().lock();
  platform::Event event(platform::Event::COMPLETE);
  dispatchEvent(event);
  for (const auto& listener : listeners_) removeEventListener(platform::Event::COMPLETE, listener);
  listeners_.clear();
}

}  // namespace zandle::xelor::analytics::sdk
