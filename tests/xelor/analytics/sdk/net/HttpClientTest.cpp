/*
 * Checks which of three event types an HttpClient reports for given statuses, broken transfers and
 * refused connections. The tests that need a network pass through the local helper resultOf, which
 * sends one message over the curl transport, turns the test runtime until an event arrives and
 * returns that event's type. The transports are built on the runtime's deferred(), so a result is
 * expected from a later turn and not from inside send. The last test calls the static
 * HttpClient::resultOf directly, with no request at all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/ScopedListener.h"
#include "platform/http/CurlHttpTransport.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"
#include "support/TurnUntil.h"
#include "support/collector/TestCertificates.h"
#include "support/collector/TestCollector.h"
#include "xelor/analytics/sdk/net/HttpClient.h"

namespace zandle::xelor::analytics::sdk {
namespace {

using platform::http::CurlHttpTransport;
using platform::http::CurlTransportOptions;
using test::CollectorAnswer;
using test::TestCollector;

// One request through a client over the real transport; the result text it reported.
std::string resultOf(test::TestRuntime& runtime, const std::shared_ptr<platform::http::IHttpTransport>& transport,
                     const std::string& url) {
  auto client = HttpClient::create(url, transport);
  // The listeners share ownership of this slot, so an event that came after this function returned
  // would still write to live memory.
  auto result = std::make_shared<std::optional<std::string>>();
  std::vector<platform::ScopedListener> listeners;
  for (const char* type : {HttpClient::COMPLETE, HttpClient::SERVER_DECLINE, HttpClient::ERROR}) {
    listeners.emplace_back(client, type,
                           platform::makeListener([result](platform::Event& event) { *result = event.type(); }));
  }
  client->send("{\"eventName\":\"x\"}");
  // A caller may rely on send returning before any result is reported, so a synchronous result
  // fails here even if its type is right.
  EXPECT_FALSE(result->has_value()) << "a result arrived inside send: " << url;
  EXPECT_TRUE(test::turnUntil(runtime, [&] { return result->has_value(); })) << url;
  // If no event came, "none" matches no expected type, so the caller's comparison fails too.
  return result->value_or("none");
}

TEST(HttpClient, ResultTextsOverTheRealTransport) {
  test::TestRuntime runtime;
  TestCollector collector;
  CurlTransportOptions options{1000, 1500, collector.caFile()};
  auto transport = std::make_shared<CurlHttpTransport>(runtime.runtime().deferred(), options);
  // Among these statuses only 400, 403 and 500 count as a decline; neighbours such as 401, 404 and
  // 503 are errors. The two cut answers differ only in the status: cut() gives ERROR, while
  // cut(500) gives SERVER_DECLINE, because a status that arrived still decides after the transfer
  // breaks.
  struct Case {
    CollectorAnswer answer;
    const char* result;
  } cases[] = {
      {CollectorAnswer::withStatus(200), HttpClient::COMPLETE},
      {CollectorAnswer::withStatus(204), HttpClient::COMPLETE},
      {CollectorAnswer::withStatus(400), HttpClient::SERVER_DECLINE},
      {CollectorAnswer::withStatus(403), HttpClient::SERVER_DECLINE},
      {CollectorAnswer::withStatus(500), HttpClient::SERVER_DECLINE},
      {CollectorAnswer::withStatus(301), HttpClient::ERROR},
      {CollectorAnswer::withStatus(401), HttpClient::ERROR},
      {CollectorAnswer::withStatus(404), HttpClient::ERROR},
      {CollectorAnswer::withStatus(413), HttpClient::ERROR},
      {CollectorAnswer::withStatus(502), HttpClient::ERROR},
      {CollectorAnswer::withStatus(503), HttpClient::ERROR},
      {CollectorAnswer::cut(), HttpClient::ERROR},
      {CollectorAnswer::cut(500), HttpClient::SERVER_DECLINE},
      {CollectorAnswer::slow(300), HttpClient::COMPLETE},
      {CollectorAnswer::hang(), HttpClient::ERROR},
  };
  for (const Case& c : cases) {
    collector.script({c.answer});
    EXPECT_EQ(resultOf(runtime, transport, collector.baseUrl() + "api/event/track"), c.result) << c.answer.text();
    // Release comes after the result was read, so the ERROR for hang() has to be reported while
    // the answer is still withheld.
    collector.release();
  }
  collector.goOffline();
  EXPECT_EQ(resultOf(runtime, transport, collector.baseUrl() + "api/event/track"), HttpClient::ERROR) << "refused";
}

TEST(HttpClient, UnverifiedPeersAndNonLocalPlainHttpGiveError) {
  test::TestRuntime runtime;
  test::TempFolder folder;
  TestCollector collector;
  test::TestCertificates otherCa(folder.path());
  auto wrongCa = std::make_shared<CurlHttpTransport>(runtime.runtime().deferred(),
                                                     CurlTransportOptions{1000, 2000, otherCa.caFile().string()});
  // The transport trusts only the other CA, so the TLS handshake fails before a request is
  // written.
  EXPECT_EQ(resultOf(runtime, wrongCa, collector.baseUrl()), HttpClient::ERROR);

  TestCollector::Options otherHost;
  otherHost.subjectAltNames = {"DNS:analytics.example.org"};
  TestCollector misnamed(otherHost);
  // This transport trusts the collector's own CA, which leaves the host name in the certificate as
  // the reason to fail.
  auto transport = std::make_shared<CurlHttpTransport>(runtime.runtime().deferred(),
                                                       CurlTransportOptions{1000, 2000, misnamed.caFile()});
  EXPECT_EQ(resultOf(runtime, transport, misnamed.baseUrl()), HttpClient::ERROR);

  TestCollector::Options plainOptions;
  plainOptions.tls = false;
  TestCollector plain(plainOptions);
  // Plain HTTP is accepted for the collector's own base URL, with the same transport that refuses
  // the named host below.
  EXPECT_EQ(resultOf(runtime, transport, plain.baseUrl()), HttpClient::COMPLETE);
  const std::string port = std::to_string(plain.port());
  EXPECT_EQ(resultOf(runtime, transport, "http://analytics.example.org:" + port + "/"), HttpClient::ERROR);
  // The one request is the accepted one above; the URL with the foreign host name added none.
  EXPECT_EQ(plain.requestCount(), 1u);
  EXPECT_EQ(collector.requestCount() + misnamed.requestCount(), 0u);
}

TEST(HttpClient, ResultRuleAtItsEdges) {
  // 299 is the upper end of the 2xx range that counts as complete; 100 is a status too, but falls
  // outside it.
  EXPECT_STREQ(HttpClient::resultOf(platform::http::HttpResult::completion(299)), HttpClient::COMPLETE);
  EXPECT_STREQ(HttpClient::resultOf(platform::http::HttpResult::completion(100)), HttpClient::ERROR);
  EXPECT_STREQ(
      HttpClient::resultOf(platform::http::HttpResult::failed(platform::http::HttpFailure::START, 0, "refused URL")),
      HttpClient::ERROR);
  // A failure that carries a status is judged by the status: a timeout with 403 is a decline,
  // while the start failure above, with status 0, is an error.
  EXPECT_STREQ(
      HttpClient::resultOf(platform::http::HttpResult::failed(platform::http::HttpFailure::TIMEOUT, 403, "slow")),
      HttpClient::SERVER_DECLINE);
}

}  // namespace
}  // namespace zandle::xelor::analytics::sdk
