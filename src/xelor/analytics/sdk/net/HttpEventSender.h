#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ScopedListener.h"
#include "platform/http/IHttpTransport.h"
#include "xelor/analytics/sdk/net/HttpClient.h"
#include "xelor/analytics/sdk/net/IEventSender.h"

namespace zandle::xelor::analytics::sdk {

// The analytics protocol over HTTP: one message to "api/event/track", a batch to "api/event/batch", the
// probe to "api/event/ping", each under the base URL. On a result the sender stops listening to its
// client, sends the result event from itself, calls the callback once and forgets the client.
class HttpEventSender : public IEventSender {
 public:
  static constexpr const char* TRACK_PATH = "api/event/track";
  static constexpr const char* BATCH_PATH = "api/event/batch";
  static constexpr const char* PING_PATH = "api/event/ping";

  static std::shared_ptr<HttpEventSender> create(std::string baseUrl,
                                                 std::shared_ptr<platform::http::IHttpTransport> transport);

  // Throws EventCorruptedException for a message without `eventId` or `eventName`.
  void send(const std::shared_ptr<EventMessage>& message, Callback callback = {}) override;
  // Throws EventCorruptedException for a batch without messages.
  void sendBatch(const std::shared_ptr<EventMessageBatch>& batch, Callback callback = {}) override;
  void sendPing(Callback callback = {}) override;

  const std::string& baseUrl() const { return baseUrl_; }
  std::size_t inFlight() const { return clients_.size(); }

 protected:
  HttpEventSender(std::string baseUrl, std::shared_ptr<platform::http::IHttpTransport> transport, bool traceBodies)
      : baseUrl_(std::move(baseUrl)), transport_(std::move(transport)), traceBodies_(traceBodies) {}

  static void checkMessage(const std::shared_ptr<EventMessage>& message);
  static void checkBatch(const std::shared_ptr<EventMessageBatch>& batch);
  void post(const std::string& path, const std::string& body, Callback callback);

 private:
  struct InFlight {
    std::shared_ptr<HttpClient> client;
    Callback callback;
    std::vector<platform::ScopedListener> listeners;
  };

  void request(const std::string& path, const std::string& body, const std::string& method, Callback callback);
  void onResult(HttpClient* client, const std::string& type);

  std::string baseUrl_;
  std::shared_ptr<platform::http::IHttpTransport> transport_;
  bool traceBodies_;
  std::map<HttpClient*, InFlight> clients_;
};

}  // namespace zandle::xelor::analytics::sdk
