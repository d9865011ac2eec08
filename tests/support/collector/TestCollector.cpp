/*
 * Runs a local HTTP or HTTPS server on its own thread and lets a test script its answers. For each
 * request the handler takes the next answer, records the request, and only then delays, hangs,
 * cuts or replies. `mutex_` guards the script, the records, the observer, the release count and
 * the stop flag, and `changed_` wakes both tests waiting for requests and handlers being held.
 * Going offline and online destroys and rebuilds the server but keeps the port, certificates,
 * script and records. The server pointer itself is not under the lock, so starting and stopping
 * belong to one controlling thread.
 */
#include "support/collector/TestCollector.h"

#include <httplib.h>
#include <stdlib.h>

#include <stdexcept>

#include "support/collector/TestCertificates.h"

namespace zandle::test {

struct TestCollector::Certificates {
  std::unique_ptr<TestCertificates> ca;
};

std::optional<CollectorAnswer> CollectorAnswer::parse(const std::string& text) {
  if (text == "ok") return ok();
  if (text == "cut") return cut();
  if (text == "hang") return hang();
  if (text == "processed-cut") return processedThenCut();
  // `std::stoi` throws for text without a number and for values out of range; both end as no
  // answer.
  try {
    std::size_t used = 0;
    if (text.rfind("slow:", 0) == 0) {
      const int ms = std::stoi(text.substr(5), &used);
      // `used` counts from after the five-character prefix. For "slow:250" it is 3, and 3 + 5
      // matches the length 8; "slow:250ms" has length 10 and is refused.
      if (used + 5 == text.size() && ms >= 0) return slow(ms);
      return std::nullopt;
    }
    const int status = std::stoi(text, &used);
    if (used == text.size() && status >= 100 && status <= 599) return withStatus(status);
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

std::string CollectorAnswer::text() const {
  switch (kind) {
    case Kind::PLAIN:
      return std::to_string(status);
    case Kind::SLOW:
      // The status is not part of the text: a slow answer of 50 ms with status 503 gives
      // "slow:50", which parses back with status 200.
      return "slow:" + std::to_string(delayMs);
    case Kind::HEADERS_THEN_CUT:
      return "cut";
    case Kind::HANG:
      return "hang";
    case Kind::PROCESSED_THEN_CUT:
      return "processed-cut";
  }
  return "?";
}

std::string CollectedRequest::header(const std::string& name) const {
  // The map compares names case-sensitively, so the name must be spelled as it was received. An
  // absent header and an empty one both give an empty string.
  const auto found = headers.find(name);
  return found == headers.end() ? std::string() : found->second;
}

TestCollector::TestCollector() : TestCollector(Options{}) {}

TestCollector::TestCollector(Options options) : options_(std::move(options)) {
  if (options_.tls) {
    std::filesystem::path folder = options_.tlsFolder;
    if (folder.empty()) {
      std::string pattern = (std::filesystem::temp_directory_path() / "zandle-collector-XXXXXX").string();
      if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the collector's certificates");
      // Only a folder made here is remembered as owned; one supplied by the caller is left in
      // place by the destructor.
      folder = ownedFolder_ = pattern;
    }
    certificates_ = std::make_unique<Certificates>();
    // Made once, before the first start, and reused for each restart, so a client that trusts the
    // CA can reconnect after an offline spell.
    certificates_->ca = std::make_unique<TestCertificates>(folder);
    const auto files = certificates_->ca->issue("server", options_.subjectAltNames);
    certFile_ = files.certificate.string();
    keyFile_ = files.key.string();
  }
  port_ = options_.port;
  start();
}

TestCollector::~TestCollector() {
  // The server must have finished before its certificate folder is removed.
  stop();
  if (!ownedFolder_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(ownedFolder_, ignored);
  }
}

std::string TestCollector::baseUrl() const {
  return std::string(options_.tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + "/";
}

std::string TestCollector::caFile() const { return certificates_ ? certificates_->ca->caFile().string() : ""; }

void TestCollector::setDefaultAnswer(CollectorAnswer answer) {
  std::lock_guard lock(mutex_);
  default_ = answer;
}

void TestCollector::script(std::vector<CollectorAnswer> answers) {
  std::lock_guard lock(mutex_);
  // Replaces whatever is left of an earlier script; it does not append.
  script_.assign(answers.begin(), answers.end());
}

void TestCollector::release() {
  std::lock_guard lock(mutex_);
  // A counter, not a flag: each hanging handler compares it with the value it saw when it began to
  // wait. A release therefore frees those waiting now, and a request that hangs later needs
  // another one.
  ++releases_;
  changed_.notify_all();
}

CollectorAnswer TestCollector::nextAnswer() {
  std::lock_guard lock(mutex_);
  if (script_.empty()) return default_;
  const CollectorAnswer answer = script_.front();
  script_.pop_front();
  return answer;
}

void TestCollector::record(CollectedRequest request) {
  std::function<void(const CollectedRequest&)> observer;
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
    // The observer is copied under the lock but called after it is released, so it may itself call
    // `requests` or `script` without deadlock. It runs on the handler's thread, so a slow observer
    // delays the answer.
    observer = observer_;
    changed_.notify_all();
  }
  if (observer) observer(request);
}

void TestCollector::onRequest(std::function<void(const CollectedRequest&)> observer) {
  std::lock_guard lock(mutex_);
  observer_ = std::move(observer);
}

void TestCollector::start() {
  if (options_.tls) {
    server_ = std::make_unique<httplib::SSLServer>(certFile_.c_str(), keyFile_.c_str());
  } else {
    server_ = std::make_unique<httplib::Server>();
  }
  if (!server_->is_valid()) throw std::runtime_error("the collector's server could not be set up");
  server_->set_keep_alive_timeout(2);
  // Headers and body go in separate writes; without this each answer waits for a delayed ACK.
  server_->set_tcp_nodelay(true);
  // One request per connection: an idle kept-alive connection would hold up going offline.
  server_->set_keep_alive_max_count(1);
  server_->set_read_timeout(5, 0);
  server_->set_write_timeout(5, 0);
  auto handler = [this](const httplib::Request& request, httplib::Response& response) {
    // Taken before recording, so that the record can name the answer the request is about to get.
    const CollectorAnswer answer = nextAnswer();
    CollectedRequest collected;
    collected.method = request.method;
    collected.path = request.path;
    for (const auto& [name, value] : request.headers) collected.headers.emplace(name, value);
    collected.body = request.body;
    collected.document = nlohmann::json::parse(request.body, nullptr, false);
    // Parsing runs without exceptions and marks a bad body as discarded. That becomes null, as
    // does a body that is literally null; `body` still tells them apart.
    if (collected.document.is_discarded()) collected.document = nullptr;
    collected.answer = answer.text();
    collected.processed = answer.kind != CollectorAnswer::Kind::HEADERS_THEN_CUT;
    record(collected);

    if (answer.kind == CollectorAnswer::Kind::SLOW) {
      std::unique_lock lock(mutex_);
      // A wait, not a sleep, so stopping the collector ends the delay early. A release also wakes
      // it, but the condition then sends it back to waiting.
      changed_.wait_for(lock, std::chrono::milliseconds(answer.delayMs), [this] { return stopping_; });
    }
    if (answer.kind == CollectorAnswer::Kind::HANG) {
      // Hangs until released; never beyond half a minute, so a forgotten release cannot stall a run.
      std::unique_lock lock(mutex_);
      const unsigned long seen = releases_;
      changed_.wait_for(lock, std::chrono::seconds(30), [&] { return stopping_ || releases_ != seen; });
    }
    response.status = answer.status;
    // A redirect needs a target. The handlers match every path, so a client that follows it
    // reaches this handler again and uses up another answer.
    if (answer.status == 301) response.set_header("Location", "/moved");
    // Both kinds look the same to the client; only the `processed` flag in the record differs.
    if (answer.kind == CollectorAnswer::Kind::HEADERS_THEN_CUT ||
        answer.kind == CollectorAnswer::Kind::PROCESSED_THEN_CUT) {
      // The status line and headers go out, then the provider gives up and the connection drops.
      response.set_chunked_content_provider("application/json", [](size_t, httplib::DataSink&) { return false; });
      return;
    }
    // A 204 answer must not carry a body.
    if (answer.status != 204) response.set_content("{\"ok\":true}", "application/json");
  };
  server_->Get(".*", handler);
  server_->Post(".*", handler);
  server_->Put(".*", handler);
  // Zero occurs only on a first start with an ephemeral port; after that `port_` holds the real
  // number and a restart takes the other branch.
  if (port_ == 0) {
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the collector could not bind to 127.0.0.1");
  } else {
    // Back on the same port: a listener just closed may take a moment to release it.
    bool bound = false;
    // Up to 100 attempts with 20 ms between them, so about two seconds before giving up.
    for (int attempt = 0; attempt < 100 && !bound; ++attempt) {
      bound = server_->bind_to_port("127.0.0.1", port_);
      if (!bound) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!bound) throw std::runtime_error("the collector could not bind to its port again");
  }
  {
    std::lock_guard lock(mutex_);
    // Must be cleared before the server accepts requests, or slow and hanging answers would end at
    // once after a restart.
    stopping_ = false;
  }
  // The thread uses the raw server pointer, which stays valid because `stop` joins the thread
  // before it destroys the server.
  thread_ = std::thread([server = server_.get()] { server->listen_after_bind(); });
  // A stop before the accept loop runs would be lost; wait for it to run.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!server_->is_running() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void TestCollector::stop() {
  if (!server_) return;
  {
    std::lock_guard lock(mutex_);
    // Set before the server is stopped: joining waits for running handlers, and a hanging one
    // would otherwise hold it up for as long as 30 seconds. The lock is released first because
    // those handlers need it to wake.
    stopping_ = true;
    changed_.notify_all();
  }
  server_->stop();
  if (thread_.joinable()) thread_.join();
  server_.reset();
}

void TestCollector::goOffline() { stop(); }

void TestCollector::goOnline() {
  if (!server_) start();
}

bool TestCollector::online() const { return server_ != nullptr; }

std::vector<CollectedRequest> TestCollector::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::size_t TestCollector::requestCount() const {
  std::lock_guard lock(mutex_);
  return requests_.size();
}

void TestCollector::clearRequests() {
  std::lock_guard lock(mutex_);
  requests_.clear();
}

bool TestCollector::waitForRequests(std::size_t count, std::chrono::milliseconds deadline) const {
  std::unique_lock lock(mutex_);
  // Counts all requests since the last clear, not new ones: with three recorded, waiting for four
  // needs one more, and waiting for three returns at once.
  return changed_.wait_for(lock, deadline, [&] { return requests_.size() >= count; });
}

}  // namespace zandle::test
