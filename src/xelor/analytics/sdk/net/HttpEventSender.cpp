/*
 * Posts messages and batches as JSON and reports how each request ended. Every request gets its
 * own client, kept in a map under its address together with its callback and listeners until the
 * result arrives. The result then removes the entry, is sent on as an event and finally reaches
 * the callback. Messages and batches are checked before a client is made, so a rejected one throws
 * to the caller and its callback is not called.
 */
#include "xelor/analytics/sdk/net/HttpEventSender.h"

#include "core/common/Logger.h"
#include "xelor/analytics/sdk/AnalyticsErrors.h"
#include "xelor/analytics/sdk/EventCorruptedException.h"

namespace zandle::xelor::analytics::sdk {

std::shared_ptr<HttpEventSender> HttpEventSender::create(std::string baseUrl,
                                                         std::shared_ptr<platform::http::IHttpTransport> transport) {
  return std::shared_ptr<HttpEventSender>(new HttpEventSender(std::move(baseUrl), std::move(transport), true));
}

void HttpEventSender::checkMessage(const std::shared_ptr<EventMessage>& message) {
  // Null is checked first, as the other two tests dereference the message.
  if (!message || !message->eventId() || !message->eventName()) {
    throw EventCorruptedException(AnalyticsErrors::EVENT_MESSAGE_EMPTY, 0);
  }
}

void HttpEventSender::checkBatch(const std::shared_ptr<EventMessageBatch>& batch) {
  if (!batch || batch->eventMessages().empty())
    throw EventCorruptedException(AnalyticsErrors::EVENT_MESSAGE_BATCH_EMPTY);
}

void HttpEventSender::send(const std::shared_ptr<EventMessage>& message, Callback callback) {
  checkMessage(message);
  post(TRACK_PATH, message->toJsonText(), std::move(callback));
}

void HttpEventSender::sendBatch(const std::shared_ptr<EventMessageBatch>& batch, Callback callback) {
  checkBatch(batch);
  post(BATCH_PATH, batch->toJsonText(), std::move(callback));
}

// Goes straight to request, past the body trace in post, as a probe has no body.
void HttpEventSender::sendPing(Callback callback) { request(PING_PATH, "", "GET", std::move(callback)); }

void HttpEventSender::post(const std::string& path, const std::string& body, Callback callback) {
  if (traceBodies_) core::Logger::trace("HttpEventSender => sendMessage ::" + body);
  request(path, body, "POST", std::move(callback));
}

void HttpEventSender::request(const std::string& path, const std::string& body, const std::string& method,
                              Callback callback) {
  auto client = HttpClient::create(baseUrl_ + path, transport_);
  const std::weak_ptr<HttpEventSender> self = platform::weakSelf(*this);
  InFlight entry{client, std::move(callback), {}};
  for (const char* type : {HttpClient::COMPLETE, HttpClient::SERVER_DECLINE, HttpClient::ERROR}) {
    // The raw pointer serves only as the key into the map and is not dereferenced in onResult.
    HttpClient* key = client.get();
    entry.listeners.emplace_back(
        client, type, platform::makeOwnedListener(self, [key](HttpEventSender& sender, platform::Event& event) {
          sender.onResult(key, event.type());
        }));
  }
  // Entered before the send, so that a result finds its entry. The map also keeps the client alive
  // while the request runs.
  clients_.emplace(client.get(), std::move(entry));
  client->send(body, method);
}

void HttpEventSender::onResult(HttpClient* client, const std::string& type) {
  const auto found = clients_.find(client);
  // A client without an entry has already been answered; this keeps the callback to one call.
  if (found == clients_.end()) return;
  // Leaving the map stops listening; the dispatch in progress holds the client.
  InFlight entry = std::move(found->second);
  clients_.erase(found);
  // The status is read while the entry still holds the client.
  const SendResult result{type, entry.client->lastStatus()};
  entry.listeners.clear();
  // Listeners hear the event before the callback runs. The entry is already out of the map, so
  // either may start another send, and inFlight() no longer counts this one.
  platform::Event event(type);
  dispatchEvent(event);
  if (entry.callback) entry.callback(result);
}

}  // namespace zandle::xelor::analytics::sdk
