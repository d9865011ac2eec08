/*
 * Runs HTTP requests on one background thread and brings their results back through the deferred
 * queue. `send` keeps the callback in `requesters_` under a new id and hands only the id and the
 * request to the thread. `run` drives the transfers with libcurl and posts each result with its
 * id, and `deliver` matches that id to the waiting callback. `shutdown` stops and joins the thread
 * before the multi handle is cleaned up.
 */
#include "platform/http/CurlHttpTransport.h"

#include <curl/curl.h>
#include <pthread.h>
#include <signal.h>

#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "platform/http/SecureUrl.h"

namespace zandle::platform::http {

// What the transport and its thread have in common. The mutex guards `incoming` and `stopping`;
// the other fields are filled before the thread starts, and `multi` is reset only after the join.
// `requesters` is weak, so a late result doesn't keep the callbacks alive.
struct CurlHttpTransport::Shared {
  DeferredQueue* results;
  std::weak_ptr<Requesters> requesters;
  CurlTransportOptions options;
  CURLM* multi = nullptr;
  std::mutex mutex;
  std::deque<Handover> incoming;
  bool stopping = false;
};

namespace {

std::once_flag globalInit;

// libcurl holds pointers to this struct and its `error` buffer while the transfer lives, so it
// must not move; `run` keeps each one on the heap.
struct Transfer {
  unsigned long long id = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  char error[CURL_ERROR_SIZE] = {};
};

// Claims every byte as consumed; any other count would make libcurl abort the transfer with a
// write error.
size_t discardBody(char*, size_t size, size_t count, void*) { return size * count; }

// Codes not listed count as a broken transfer, for instance a receive error or an empty reply from
// the server.
HttpFailure classify(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_CONNECT:
      return HttpFailure::REFUSED;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return HttpFailure::NAME_LOOKUP;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpFailure::TIMEOUT;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_USE_SSL_FAILED:
      return HttpFailure::TLS;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
    case CURLE_FAILED_INIT:
    case CURLE_OUT_OF_MEMORY:
      return HttpFailure::START;
    default:
      return HttpFailure::CUT;
  }
}

std::string reasonOf(CURLcode code, const char* detail) {
  std::string reason = curl_easy_strerror(code);
  if (detail && *detail) reason += std::string(": ") + detail;
  return reason;
}

// Sets up one transfer; gives false (with the reason) when libcurl refuses an option.
bool prepare(Transfer& transfer, const HttpRequest& request, const CurlTransportOptions& options, std::string& reason) {
  CURL* easy = transfer.easy;
  transfer.headers = curl_slist_append(transfer.headers, "Content-Type: application/json");
  // An empty value removes the header that libcurl may add to larger POSTs, which would make it
  // wait for a 100 Continue answer before sending the body.
  transfer.headers = curl_slist_append(transfer.headers, "Expect:");
  for (const auto& [name, value] : request.headers) {
    transfer.headers = curl_slist_append(transfer.headers, (name + ": " + value).c_str());
  }
  CURLcode code = CURLE_OK;
  // The first refusal sticks: later options are skipped, and `code` still holds the error to
  // report.
  auto set = [&](CURLoption option, auto value) {
    if (code == CURLE_OK) code = curl_easy_setopt(easy, option, value);
  };
  set(CURLOPT_URL, request.url.c_str());
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_FOLLOWLOCATION, 0L);
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options.caFile.empty()) set(CURLOPT_CAINFO, options.caFile.c_str());
  set(CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
  set(CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
  set(CURLOPT_HTTPHEADER, transfer.headers);
  set(CURLOPT_WRITEFUNCTION, &discardBody);
  set(CURLOPT_ERRORBUFFER, transfer.error);
  set(CURLOPT_PRIVATE, static_cast<void*>(&transfer));
  // For a POST the size must be set before the body is copied; otherwise libcurl takes the body as
  // a C string and ends it at the first zero byte. The copy lets the request be destroyed while
  // the transfer runs.
  if (request.method == "GET") {
    set(CURLOPT_HTTPGET, 1L);
  } else {
    set(CURLOPT_POST, 1L);
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
  }
  if (code != CURLE_OK) reason = reasonOf(code, nullptr);
  return code == CURLE_OK;
}

// The order matters: the handle leaves the multi handle before it is cleaned up, and the header
// list is freed last because libcurl uses it without copying.
void release(CURLM* multi, Transfer& transfer) {
  curl_multi_remove_handle(multi, transfer.easy);
  curl_easy_cleanup(transfer.easy);
  curl_slist_free_all(transfer.headers);
}

}  // namespace

CurlHttpTransport::CurlHttpTransport(DeferredQueue& results, CurlTransportOptions options)
    : results_(results), requesters_(std::make_shared<Requesters>()), shared_(std::make_shared<Shared>()) {
  std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  shared_->results = &results;
  shared_->requesters = requesters_;
  shared_->options = std::move(options);
  shared_->multi = curl_multi_init();
  if (!shared_->multi) throw std::runtime_error("libcurl could not make a multi handle");
  // Started last, since the thread reads the fields of Shared without the lock; the throw above
  // also comes before there is a thread to join.
  thread_ = std::thread(&CurlHttpTransport::run, shared_);
}

CurlHttpTransport::~CurlHttpTransport() { shutdown(); }

void CurlHttpTransport::shutdown() {
  // Lets the destructor run after an explicit `shutdown` without joining twice.
  if (stopped_) return;
  stopped_ = true;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stopping = true;
  }
  // Cuts short the wait in `run`, which could last a second. A wake-up sent just before the thread
  // starts to wait still counts, so the flag isn't missed.
  curl_multi_wakeup(shared_->multi);
  thread_.join();
  curl_multi_cleanup(shared_->multi);
  shared_->multi = nullptr;
  // Results posted before the join may still be in the queue; with their entries gone, `deliver`
  // finds nothing and calls nobody.
  requesters_->waiting.clear();
}

void CurlHttpTransport::send(HttpRequest request, std::weak_ptr<const void> guard, Callback callback) {
  const RequestId id = nextId_++;
  requesters_->waiting.emplace(id, Waiting{std::move(guard), std::move(callback)});
  std::string refusal;
  // Later checks overwrite earlier ones, so a refused URL is the reason given even when the method
  // is wrong too.
  if (stopped_) refusal = "the transport is shut down";
  if (request.method != "GET" && request.method != "POST") refusal = "unsupported method " + request.method;
  if (!isAllowedUrl(request.url)) refusal = "refused URL (https, or http to this machine only)";
  // A refusal takes the same way back as any other result, through the queue and `deliver`.
  // Returning here also keeps a stopped transport from using its multi handle, which is null by
  // then.
  if (!refusal.empty()) {
    std::weak_ptr<Requesters> requesters = requesters_;
    results_.post([requesters, id, result = HttpResult::failed(HttpFailure::START, 0, refusal)] {
      deliver(requesters, id, result);
    });
    return;
  }
  {
    std::lock_guard lock(shared_->mutex);
    shared_->incoming.push_back(Handover{id, std::move(request)});
  }
  curl_multi_wakeup(shared_->multi);
}

void CurlHttpTransport::deliver(const std::weak_ptr<Requesters>& requesters, RequestId id, const HttpResult& result) {
  const auto alive = requesters.lock();
  if (!alive) return;
  const auto found = alive->waiting.find(id);
  if (found == alive->waiting.end()) return;
  // Taken out of the map before the call, so each callback runs at most once and may itself call
  // `send` or `shutdown` without disturbing this lookup.
  Waiting waiting = std::move(found->second);
  alive->waiting.erase(found);
  // Holds the guarded object until the callback returns; if it is already gone, the result is
  // dropped.
  const auto holder = waiting.guard.lock();
  if (!holder || !waiting.callback) return;
  waiting.callback(result);
}

void CurlHttpTransport::run(std::shared_ptr<Shared> shared) {
  // A connection that the server cuts must not end the game.
  sigset_t pipe;
  // The mask covers this thread alone. It is needed because CURLOPT_NOSIGNAL, set in `prepare`,
  // keeps libcurl from dealing with SIGPIPE itself.
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

  std::map<RequestId, std::unique_ptr<Transfer>> transfers;
  auto post = [&](RequestId id, HttpResult result) {
    shared->results->postFromAnyThread(
        [requesters = shared->requesters, id, result = std::move(result)] { deliver(requesters, id, result); });
  };

  for (;;) {
    std::deque<Handover> taken;
    {
      std::lock_guard lock(shared->mutex);
      if (shared->stopping) break;
      // Takes the whole list in one swap, so `send` never waits while transfers are being set up.
      taken.swap(shared->incoming);
    }
    for (Handover& handover : taken) {
      auto transfer = std::make_unique<Transfer>();
      transfer->id = handover.id;
      transfer->easy = curl_easy_init();
      std::string reason = "libcurl could not make a transfer";
      // On failure the handle is not in the multi handle, so it is cleaned up directly and not
      // through `release`. `prepare` changes `reason` only when it fails, so a failed add reports
      // the text above.
      if (!transfer->easy || !prepare(*transfer, handover.request, shared->options, reason) ||
          curl_multi_add_handle(shared->multi, transfer->easy) != CURLM_OK) {
        if (transfer->easy) curl_easy_cleanup(transfer->easy);
        curl_slist_free_all(transfer->headers);
        post(handover.id, HttpResult::failed(HttpFailure::START, 0, reason));
        continue;
      }
      transfers.emplace(handover.id, std::move(transfer));
    }

    int running = 0;
    curl_multi_perform(shared->multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(shared->multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      void* data = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &data);
      // The pointer that `prepare` stored leads from libcurl's handle back to its Transfer.
      auto* transfer = static_cast<Transfer*>(data);
      long status = 0;
      curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
      // Copied now, because the message is no longer valid once the handle is removed. Any HTTP
      // status counts as a completion: a 404 with CURLE_OK gives `completion(404)`.
      const CURLcode code = message->data.result;
      post(transfer->id, code == CURLE_OK ? HttpResult::completion(static_cast<int>(status))
                                          : HttpResult::failed(classify(code), static_cast<int>(status),
                                                               reasonOf(code, transfer->error)));
      // The id is saved before `erase` destroys the Transfer; the post above must also come first,
      // as it reads `error`.
      const RequestId id = transfer->id;
      release(shared->multi, *transfer);
      transfers.erase(id);
    }
    // Sleeps until a socket is ready, a libcurl timer is due, a wake-up comes or 1000 ms pass.
    curl_multi_poll(shared->multi, nullptr, 0, 1000, nullptr);
  }
  // Transfers still running at the stop are released without a result, while the multi handle
  // still exists.
  for (auto& [id, transfer] : transfers) release(shared->multi, *transfer);
}

}  // namespace zandle::platform::http
