#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace zandle::test {

// How the collector answers one request.
struct CollectorAnswer {
  enum class Kind {
    PLAIN,               // the status, with a small body
    SLOW,                // the status after `delayMs`
    HEADERS_THEN_CUT,    // the status line and headers, then the connection dropped (not recorded as processed)
    HANG,                // nothing until `release()` or the collector stops
    PROCESSED_THEN_CUT,  // recorded as processed, then the connection dropped before a whole answer
  };
  Kind kind = Kind::PLAIN;
  int status = 200;
  int delayMs = 0;

  static CollectorAnswer ok() { return {}; }
  static CollectorAnswer withStatus(int status) { return {Kind::PLAIN, status, 0}; }
  static CollectorAnswer slow(int delayMs, int status = 200) { return {Kind::SLOW, status, delayMs}; }
  static CollectorAnswer cut(int status = 200) { return {Kind::HEADERS_THEN_CUT, status, 0}; }
  static CollectorAnswer hang() { return {Kind::HANG, 200, 0}; }
  static CollectorAnswer processedThenCut() { return {Kind::PROCESSED_THEN_CUT, 200, 0}; }
  // "ok", "STATUS", "slow:MS", "cut", "hang" or "processed-cut"; none for anything else.
  static std::optional<CollectorAnswer> parse(const std::string& text);
  std::string text() const;
};

struct CollectedRequest {
  std::string method;
  std::string path;
  std::multimap<std::string, std::string> headers;
  std::string body;
  nlohmann::json document;  // the parsed body, null when it is not JSON
  std::string answer;       // CollectorAnswer::text() of the answer given
  // Whether the request was processed: everything but a cut after the headers.
  bool processed = true;

  std::string header(const std::string& name) const;
};

// An HTTP(S) server on 127.0.0.1 with an ephemeral port that records every request and answers by
// script. With TLS it serves a certificate for 127.0.0.1 and localhost signed by a CA made at run
// time; `caFile()` is what a client must trust.
class TestCollector {
 public:
  struct Options {
    bool tls = true;
    // Where the certificates go; a fresh temporary folder when empty.
    std::filesystem::path tlsFolder;
    // The names the server certificate carries.
    std::vector<std::string> subjectAltNames{"IP:127.0.0.1", "DNS:localhost"};
    int port = 0;  // 0: ephemeral
  };

  TestCollector();
  explicit TestCollector(Options options);
  ~TestCollector();
  TestCollector(const TestCollector&) = delete;
  TestCollector& operator=(const TestCollector&) = delete;

  int port() const { return port_; }
  // "https://127.0.0.1:PORT/" (or http).
  std::string baseUrl() const;
  std::string caFile() const;

  // The answer for every request without a scripted one.
  void setDefaultAnswer(CollectorAnswer answer);
  // Answers for the next requests, in order.
  void script(std::vector<CollectorAnswer> answers);
  // Lets every hanging request go (they answer with their status).
  void release();

  // Listener closed (connections refused), then back on the same port.
  void goOffline();
  void goOnline();
  bool online() const;

  std::vector<CollectedRequest> requests() const;
  std::size_t requestCount() const;
  void clearRequests();
  // Waits until at least `count` requests arrived, up to the deadline; gives whether they did.
  bool waitForRequests(std::size_t count, std::chrono::milliseconds deadline) const;

  // Called with every recorded request (from a server thread), as it is recorded.
  void onRequest(std::function<void(const CollectedRequest&)> observer);

 private:
  struct Certificates;
  void start();
  void stop();
  CollectorAnswer nextAnswer();
  void record(CollectedRequest request);

  Options options_;
  std::unique_ptr<Certificates> certificates_;
  std::filesystem::path ownedFolder_;
  std::string certFile_, keyFile_;
  int port_ = 0;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  CollectorAnswer default_;
  std::deque<CollectorAnswer> script_;
  std::vector<CollectedRequest> requests_;
  std::function<void(const CollectedRequest&)> observer_;
  unsigned long releases_ = 0;
  bool stopping_ = false;
};

}  // namespace zandle::test
