#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "platform/DeferredQueue.h"
#include "platform/http/IHttpTransport.h"

namespace zandle::platform::http {

struct CurlTransportOptions {
  long connectTimeoutMs = 10000;
  long totalTimeoutMs = 30000;
  // A CA file that replaces the system's trust store; only tests give one.
  std::string caFile;
};

// The transport on libcurl's multi interface. One delivery thread owns the multi handle and every
// transfer: it waits in curl_multi_poll and is woken when a request is handed over. The main thread
// never calls libcurl, so no frame waits for a name lookup that a removed transfer would have to
// finish first. Results go back through the runtime's deferred queue; the thread holds no callback
// and touches no object of the caller.
//
// Every request: https, or http to this machine only; verification of the peer and its name on; no
// redirects; the answer's body read and thrown away.
class CurlHttpTransport final : public IHttpTransport {
 public:
  explicit CurlHttpTransport(DeferredQueue& results, CurlTransportOptions options = {});
  ~CurlHttpTransport() override;
  CurlHttpTransport(const CurlHttpTransport&) = delete;
  CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

  void send(HttpRequest request, std::weak_ptr<const void> guard, Callback callback) override;

  // Stops the thread, abandoning what is in flight (no results follow), and joins it. Its owner calls
  // it (or destroys the transport) before the deferred queue goes. Requests sent later fail at start.
  void shutdown();

 private:
  using RequestId = unsigned long long;
  struct Waiting {
    std::weak_ptr<const void> guard;
    Callback callback;
  };
  // The main thread's side: who waits for which result.
  struct Requesters {
    std::unordered_map<RequestId, Waiting> waiting;
  };
  struct Handover {
    RequestId id;
    HttpRequest request;
  };
  struct Shared;

  static void deliver(const std::weak_ptr<Requesters>& requesters, RequestId id, const HttpResult& result);
  static void run(std::shared_ptr<Shared> shared);

  DeferredQueue& results_;
  std::shared_ptr<Requesters> requesters_;
  std::shared_ptr<Shared> shared_;
  std::thread thread_;
  RequestId nextId_ = 1;
  bool stopped_ = false;
};

}  // namespace zandle::platform::http
