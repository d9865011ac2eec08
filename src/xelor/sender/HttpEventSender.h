#pragma once

#include <memory>
#include <string>

#include "xelor/analytics/ga/GATovTracker.h"
#include "xelor/analytics/sdk/net/HttpEventSender.h"

namespace zandle::xelor::sender {

// The sender the game's tracking factory uses: a message's "gaEvent" and "gaPageURL" entries go to the
// web-analytics tracker first, and one marked "onlyGA" is not posted. The callback is called exactly
// once per send: with the post's result, or with "complete" when nothing is posted. Without a tracker
// the web entries are left alone and everything is posted.
class HttpEventSender final : public analytics::sdk::HttpEventSender {
 public:
  static constexpr const char* GA_EVENT = "gaEvent";
  static constexpr const char* GA_PAGE_URL = "gaPageURL";
  static constexpr const char* ONLY_GA = "onlyGA";

  static std::shared_ptr<HttpEventSender> create(std::string baseUrl,
                                                 std::shared_ptr<platform::http::IHttpTransport> transport,
                                                 std::shared_ptr<analytics::ga::GATovTracker> tracker = nullptr);

  void send(const std::shared_ptr<analytics::sdk::EventMessage>& message, Callback callback = {}) override;
  void sendBatch(const std::shared_ptr<analytics::sdk::EventMessageBatch>& batch, Callback callback = {}) override;

 private:
  HttpEventSender(std::string baseUrl, std::shared_ptr<platform::http::IHttpTransport> transport,
                  std::shared_ptr<analytics::ga::GATovTracker> tracker)
      : analytics::sdk::HttpEventSender(std::move(baseUrl), std::move(transport), false),
        tracker_(std::move(tracker)) {}

  // Hands the message's web entries to the tracker; gives whether it is for the web only.
  bool handOver(const analytics::sdk::EventMessage& message) const;

  std::shared_ptr<analytics::ga::GATovTracker> tracker_;
};

}  // namespace zandle::xelor::sender
