/*
 * Splits outgoing events between the web tracker and the HTTP server. Both send paths run each
 * message through handOver, which passes on its web entries and tells whether the message may skip
 * the post. What remains goes to the base class's post, to one path for single messages and
 * another for batches. Messages are only read, so a posted message still carries its web entries.
 */
#include "xelor/sender/HttpEventSender.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <variant>
#include <vector>

#include "xelor/analytics/sdk/net/HttpClient.h"

namespace zandle::xelor::sender {

using analytics::sdk::EventMessage;
using analytics::sdk::EventMessageBatch;
using analytics::sdk::HttpClient;
using analytics::sdk::PayloadValue;

namespace {

// Accepts a flag in several forms: true, a non-zero number, or exactly the text "true". The texts
// "1" and "True" count as unset, as does a missing entry.
bool isSet(const PayloadValue* value) {
  if (!value) return false;
  if (const auto* flag = std::get_if<bool>(value)) return *flag;
  if (const auto* number = std::get_if<std::int64_t>(value)) return *number != 0;
  if (const auto* real = std::get_if<double>(value)) return *real != 0;
  if (const auto* text = std::get_if<std::string>(value)) return *text == "true";
  return false;
}

// Missing and null both give nullopt. A value that is not a string becomes its JSON text, so the
// number 12 gives "12".
std::optional<std::string> textOf(const nlohmann::json& document, const char* key) {
  const auto found = document.find(key);
  if (found == document.end() || found->is_null()) return std::nullopt;
  return found->is_string() ? found->get<std::string>() : found->dump();
}

}  // namespace

std::shared_ptr<HttpEventSender> HttpEventSender::create(std::string baseUrl,
                                                         std::shared_ptr<platform::http::IHttpTransport> transport,
                                                         std::shared_ptr<analytics::ga::GATovTracker> tracker) {
  return std::shared_ptr<HttpEventSender>(
      new HttpEventSender(std::move(baseUrl), std::move(transport), std::move(tracker)));
}

bool HttpEventSender::handOver(const EventMessage& message) const {
  // Leaving here with false means a message marked "onlyGA" is still posted when there is no
  // tracker.
  if (!tracker_ || !message.payload()) return false;
  const auto& payload = *message.payload();
  if (const auto* entry = payload.get(GA_EVENT)) {
    if (const auto* text = std::get_if<std::string>(entry)) {
      // The last argument turns off exceptions: malformed text gives a discarded value, which is
      // not an object, so the event is skipped while the page URL and the flag below are still
      // read.
      const nlohmann::json event = nlohmann::json::parse(*text, nullptr, false);
      if (event.is_object()) {
        // NaN marks an absent value, because 0 is a legitimate one. A value given as text, such as
        // "5", also stays NaN.
        double value = std::numeric_limits<double>::quiet_NaN();
        if (const auto found = event.find("value"); found != event.end() && found->is_number()) {
          value = found->get<double>();
        }
        tracker_->trackEvent(textOf(event, "category").value_or(""), textOf(event, "action").value_or(""),
                             textOf(event, "label"), value);
      }
    }
  }
  if (const auto* entry = payload.get(GA_PAGE_URL)) {
    if (const auto* url = std::get_if<std::string>(entry)) tracker_->trackPageview(*url);
  }
  return isSet(payload.get(ONLY_GA));
}

void HttpEventSender::send(const std::shared_ptr<EventMessage>& message, Callback callback) {
  checkMessage(message);
  if (handOver(*message)) {
    // The callback runs inside this call, before send returns.
    if (callback) callback({HttpClient::COMPLETE, 0});
    return;
  }
  post(TRACK_PATH, message->toJsonText(), std::move(callback));
}

void HttpEventSender::sendBatch(const std::shared_ptr<EventMessageBatch>& batch, Callback callback) {
  checkBatch(batch);
  const auto& messages = batch->eventMessages();
  // One slot per message keeps the original order despite the backward walk: if the middle one of
  // three is web only, the slots hold first, null, third, and erasing the null leaves first,
  // third.
  std::vector<std::shared_ptr<EventMessage>> kept(messages.size());
  // Last to first, as the web entries have always been handed over.
  bool dropped = false;
  for (std::size_t index = messages.size(); index-- > 0;) {
    if (handOver(*messages[index])) {
      dropped = true;
    } else {
      kept[index] = messages[index];
    }
  }
  std::erase(kept, nullptr);
  if (kept.empty()) {
    if (callback) callback({HttpClient::COMPLETE, 0});
    return;
  }
  if (dropped) {
    // The caller's batch is left unchanged; the reduced one takes over its sent time and shares
    // the message objects.
    auto remaining = std::make_shared<EventMessageBatch>(batch->sentTime());
    for (const auto& message : kept) remaining->add(message);
    post(BATCH_PATH, remaining->toJsonText(), std::move(callback));
    return;
  }
  post(BATCH_PATH, batch->toJsonText(), std::move(callback));
}

}  // namespace zandle::xelor::sender
