/*
 * Drives the libcurl transport against local servers: a TestCollector that plays scripted answers,
 * and a raw socket server for replies a proper server would not give. `send` returns first and the
 * result comes in a later turn of the loop, so `exchange` turns the runtime until it is there.
 * Tests compare the result with what the server saw, since a request count tells a refusal before
 * sending from a failure after it. The last tests cover requesters that are gone and a transport
 * that is shut down.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "platform/http/CurlHttpTransport.h"
#include "support/TempFolder.h"
#include "support/TurnUntil.h"
#include "support/collector/TestCertificates.h"
#include "support/collector/TestCollector.h"

namespace zandle::platform::http {
namespace {

using test::CollectorAnswer;
using test::TestCollector;

// Both the place for the result and the requester passed to `send`. The optional tells "nothing
// yet" from a result that reports a failure.
struct Outcome {
  std::optional<HttpResult> result;
};

class CurlHttpTransportTest : public ::testing::Test {
 protected:
  CurlTransportOptions options(const TestCollector& collector, long totalMs = 3000) {
    CurlTransportOptions options;
    // Certificates are checked in these tests too, so the transport has to be given the
    // collector's own CA.
    options.caFile = collector.caFile();
    options.connectTimeoutMs = 2000;
    options.totalTimeoutMs = totalMs;
    return options;
  }

  // Sends one request and turns the loop until its result; checks that it never came inside `send`.
  HttpResult exchange(IHttpTransport& transport, HttpRequest request) {
    // Shared with the callback, so a result that comes after this function has given up still has
    // somewhere to go.
    auto outcome = std::make_shared<Outcome>();
    transport.send(std::move(request), outcome, [outcome](const HttpResult& result) { outcome->result = result; });
    EXPECT_FALSE(outcome->result.has_value()) << "a result arrived inside send";
    EXPECT_TRUE(test::turnUntil(runtime_, [&] { return outcome->result.has_value(); }));
    // A failed EXPECT does not leave the function, so if no result came the caller gets a CUT
    // failure with the reason "no result" instead of an empty optional.
    return outcome->result.value_or(HttpResult::failed(HttpFailure::CUT, -1, "no result"));
  }

  static HttpRequest post(const std::string& url, std::string body = "{\"a\":1}") {
    return HttpRequest{"POST", url, {}, std::move(body)};
  }

  test::TestRuntime runtime_;
};

TEST_F(CurlHttpTransportTest, StatusesAndFaultsOverHttps) {
  TestCollector collector;
  // The total timeout is what ends the hanging case, so it is cut to 1500 ms to keep the test
  // short.
  CurlHttpTransport transport(runtime_.runtime().deferred(), options(collector, 1500));
  struct Case {
    CollectorAnswer answer;
    bool completed;
    int status;
    HttpFailure failure;
  };
  // `completed` means that a whole HTTP answer came, whatever its status, so 500 counts as
  // completed. A cut answer keeps the 200 that arrived before the break but is not completed; a
  // hang never got a status and leaves 0.
  const std::vector<Case> cases = {
      {CollectorAnswer::withStatus(200), true, 200, HttpFailure::NONE},
      {CollectorAnswer::withStatus(204), true, 204, HttpFailure::NONE},
      {CollectorAnswer::withStatus(301), true, 301, HttpFailure::NONE},
      {CollectorAnswer::withStatus(500), true, 500, HttpFailure::NONE},
      {CollectorAnswer::slow(200), true, 200, HttpFailure::NONE},
      {CollectorAnswer::cut(), false, 200, HttpFailure::CUT},
      {CollectorAnswer::hang(), false, 0, HttpFailure::TIMEOUT},
  };
  for (const Case& c : cases) {
    // One answer is scripted for one request, so a case cannot use up the answer of the next.
    collector.script({c.answer});
    const HttpResult result = exchange(transport, post(collector.baseUrl() + "api/event/track"));
    EXPECT_EQ(result.completed, c.completed) << c.answer.text() << " " << result.reason;
    EXPECT_EQ(result.status, c.status) << c.answer.text();
    EXPECT_EQ(result.failure, c.failure) << c.answer.text() << " " << result.reason;
  }
  collector.release();
  const auto seen = collector.requests();
  // One request for each case also shows that the failed ones were not sent again.
  ASSERT_EQ(seen.size(), cases.size());
  // A 301 is not followed: nothing asked for "/moved".
  for (const auto& request : seen) EXPECT_EQ(request.path, "/api/event/track");
}

TEST_F(CurlHttpTransportTest, RequestCarriesJsonTypeAndNoContinueWait) {
  TestCollector collector;
  CurlHttpTransport transport(runtime_.runtime().deferred(), options(collector));
  // libcurl may add an Expect header to a large POST by itself and wait for the server to agree; a
  // 64 KiB body gives it a reason to.
  const std::string big(64 * 1024, 'x');
  EXPECT_TRUE(exchange(transport, post(collector.baseUrl() + "api/event/batch", "\"" + big + "\"")).completed);
  EXPECT_TRUE(exchange(transport, HttpRequest{"GET", collector.baseUrl() + "api/event/ping", {}, ""}).completed);
  const auto seen = collector.requests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].header("Content-Type"), "application/json");
  // `header` gives an empty string here, which means that no such header was sent.
  EXPECT_EQ(seen[0].header("Expect"), "");
  // The two extra bytes are the quotes put around the text: 65536 + 2.
  EXPECT_EQ(seen[0].body.size(), big.size() + 2);
  EXPECT_EQ(seen[1].method, "GET");
  EXPECT_EQ(seen[1].path, "/api/event/ping");
  EXPECT_EQ(seen[1].body, "");
}

TEST_F(CurlHttpTransportTest, VerificationRefusesOtherCaAndOtherHost) {
  TestCollector collector;
  test::TempFolder folder;
  test::TestCertificates otherCa(folder.path() / "other");
  {
    CurlTransportOptions wrongCa = options(collector);
    // The collector's certificate is sound, but this CA did not sign it, so the chain cannot be
    // verified.
    wrongCa.caFile = otherCa.caFile().string();
    CurlHttpTransport transport(runtime_.runtime().deferred(), wrongCa);
    const HttpResult result = exchange(transport, post(collector.baseUrl()));
    EXPECT_FALSE(result.completed);
    EXPECT_EQ(result.failure, HttpFailure::TLS) << result.reason;
  }
  TestCollector::Options otherHost;
  // Here the CA is the right one and only the name is wrong: the certificate is for a host other
  // than the one in the URL.
  otherHost.subjectAltNames = {"DNS:analytics.example.org"};
  TestCollector misnamed(otherHost);
  {
    CurlHttpTransport transport(runtime_.runtime().deferred(), options(misnamed));
    const HttpResult result = exchange(transport, post(misnamed.baseUrl()));
    EXPECT_FALSE(result.completed);
    EXPECT_EQ(result.failure, HttpFailure::TLS) << result.reason;
  }
  // Both connections failed during the handshake, before any request was sent.
  EXPECT_EQ(collector.requestCount(), 0u);
  EXPECT_EQ(misnamed.requestCount(), 0u);
}

TEST_F(CurlHttpTransportTest, PlainHttpOnlyToThisMachine) {
  TestCollector::Options plain;
  plain.tls = false;
  TestCollector collector(plain);
  CurlHttpTransport transport(runtime_.runtime().deferred(), options(collector));
  EXPECT_EQ(exchange(transport, post(collector.baseUrl())).status, 200);
  const std::string port = std::to_string(collector.port());
  // The first URL is plain HTTP to another host, the second another scheme on this machine. START
  // means that each was turned down before a connection was tried.
  for (const std::string& url : {"http://analytics.example.org:" + port + "/", "ftp://127.0.0.1:" + port + "/"}) {
    const HttpResult result = exchange(transport, post(url));
    EXPECT_FALSE(result.completed) << url;
    EXPECT_EQ(result.failure, HttpFailure::START) << url;
  }
  // The URL is fine and the method is not: PUT is refused in the same way, through the callback
  // and not by an exception.
  EXPECT_EQ(exchange(transport, HttpRequest{"PUT", collector.baseUrl(), {}, ""}).failure, HttpFailure::START);
  // Only the first POST reached the collector.
  EXPECT_EQ(collector.requestCount(), 1u);
}

TEST_F(CurlHttpTransportTest, RefusedWhileOfflineAndBackOnTheSamePort) {
  TestCollector collector;
  CurlHttpTransport transport(runtime_.runtime().deferred(), options(collector));
  collector.goOffline();
  const HttpResult refused = exchange(transport, post(collector.baseUrl()));
  EXPECT_FALSE(refused.completed);
  EXPECT_EQ(refused.failure, HttpFailure::REFUSED) << refused.reason;
  // The same transport is used again, so one refused connection must not spoil later requests.
  collector.goOnline();
  EXPECT_EQ(exchange(transport, post(collector.baseUrl())).status, 200);
}

// A one-connection server on 127.0.0.1 that answers whatever it is given, then closes.
class RawServer {
 public:
  // The port is left at zero, which lets the system pick a free one, and `getsockname` then reads
  // back which. Listening starts before the constructor returns, so a client can connect even if
  // the thread has not reached `accept` yet.
  explicit RawServer(std::string reply) : reply_(std::move(reply)) {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length);
    ::listen(socket_, 4);
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, since it reads `socket_` and `reply_`. It serves one client: a single read of
    // up to 4096 bytes, the reply, then the close. MSG_NOSIGNAL keeps a client that leaves early
    // from ending the process with SIGPIPE.
    thread_ = std::thread([this] {
      const int client = ::accept(socket_, nullptr, nullptr);
      // Reached when the destructor shuts the socket down with no client ever having come.
      if (client < 0) return;
      char buffer[4096];
      (void)::recv(client, buffer, sizeof(buffer), 0);
      (void)::send(client, reply_.data(), reply_.size(), MSG_NOSIGNAL);
      ::close(client);
    });
  }
  // On Linux the shutdown wakes a thread that is still blocked in `accept`; without it the join
  // could wait for ever. The join itself is required, because destroying a joinable `std::thread`
  // ends the program.
  ~RawServer() {
    ::shutdown(socket_, SHUT_RDWR);
    ::close(socket_);
    thread_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  std::string reply_;
  int socket_ = -1;
  int port_ = 0;
  std::thread thread_;
};

TEST_F(CurlHttpTransportTest, AnswerThatIsNotHttpIsAFailure) {
  CurlHttpTransport transport(runtime_.runtime().deferred(), CurlTransportOptions{2000, 3000, ""});
  {
    // The length 24 covers the 23 characters written and the closing zero byte.
    RawServer garbage(std::string("\x16\x03\x01 not http at all\r\n\r\n", 24));
    const HttpResult result = exchange(transport, post(garbage.url()));
    EXPECT_FALSE(result.completed);
  }
  {
    // The length given matches the four million bytes sent, so the answer is well formed and tests
    // size alone; its status must still come through.
    RawServer huge("HTTP/1.1 200 OK\r\nContent-Length: 4000000\r\n\r\n" + std::string(4000000, 'z'));
    EXPECT_EQ(exchange(transport, post(huge.url())).status, 200);
  }
}

TEST_F(CurlHttpTransportTest, ResultForAGoneRequesterIsDropped) {
  TestCollector collector;
  CurlHttpTransport transport(runtime_.runtime().deferred(), options(collector));
  std::atomic<int> calls = 0;
  {
    // The requester lives only in this block. No turn runs inside it, so the result cannot be
    // delivered before the requester is gone.
    auto requester = std::make_shared<int>(0);
    transport.send(post(collector.baseUrl()), requester, [&](const HttpResult&) { ++calls; });
  }
  // Makes sure that the request really went out; one that was never sent would pass the final
  // check for nothing.
  ASSERT_TRUE(collector.waitForRequests(1, std::chrono::seconds(5)));
  auto outcome = std::make_shared<Outcome>();
  // A second request with a living requester gives the first one's result turns in which it could
  // arrive, and shows that the transport still delivers.
  transport.send(post(collector.baseUrl()), outcome, [outcome](const HttpResult& r) { outcome->result = r; });
  ASSERT_TRUE(test::turnUntil(runtime_, [&] { return outcome->result.has_value(); }));
  runtime_.turn();
  EXPECT_EQ(calls, 0);
}

TEST_F(CurlHttpTransportTest, ShutdownAbandonsWhatIsInFlight) {
  TestCollector collector;
  collector.setDefaultAnswer(CollectorAnswer::hang());
  // The total timeout of 20 s is far above the 5 s allowed for the shutdown, so a shutdown that
  // merely waited for the request to time out would fail.
  auto transport = std::make_unique<CurlHttpTransport>(runtime_.runtime().deferred(), options(collector, 20000));
  auto outcome = std::make_shared<Outcome>();
  transport->send(post(collector.baseUrl()), outcome, [outcome](const HttpResult& r) { outcome->result = r; });
  // The request has to be in flight before the shutdown, or there would be nothing to abandon.
  ASSERT_TRUE(collector.waitForRequests(1, std::chrono::seconds(5)));
  const auto start = std::chrono::steady_clock::now();
  transport->shutdown();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  // Sent after the shutdown: a start failure in a later turn, never a call into libcurl.
  transport->send(post(collector.baseUrl()), outcome, [outcome](const HttpResult& r) { outcome->result = r; });
  // Turns of 0 ms are enough, as the failure waits in the loop's queue and not on the clock.
  runtime_.turns(3, 0);
  ASSERT_TRUE(outcome->result.has_value());
  EXPECT_EQ(outcome->result->failure, HttpFailure::START);
  collector.release();
}

}  // namespace
}  // namespace zandle::platform::http
