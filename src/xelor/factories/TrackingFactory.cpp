/*
 * Creates the event sender on the first request, wraps it in debug mode, and returns that same
 * sender afterwards.
 */
#include "xelor/factories/TrackingFactory.h"

#include "xelor/sender/HttpEventSender.h"

namespace zandle::xelor::factories {

std::shared_ptr<analytics::sdk::IEventSender> TrackingFactory::createEventSender() {
  if (sender_) return sender_;
  sender_ = sender::HttpEventSender::create(serverUrl(), transport(), gaTracker_);
  if (isDebug()) sender_ = wrapForDebug(sender_);
  return sender_;
}

}  // namespace zandle::xelor::factories
