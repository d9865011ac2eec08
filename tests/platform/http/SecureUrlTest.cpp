/*
 * Feeds a table of URLs to isAllowedUrl: https with a host passes, plain http passes for loopback
 * hosts alone, and other schemes, a missing host or empty text fail.
 */
#include <gtest/gtest.h>

#include "platform/http/SecureUrl.h"

namespace zandle::platform::http {
namespace {

TEST(SecureUrl, OnlyHttpsOrLoopbackHttpIsAllowedAsItStands) {
  // In the row with an @, localhost:80 is user information and the host is example.org, so it is
  // refused.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"https://analytics.example.org/api/event/track", true},
      {"https://127.0.0.1:4430/", true},
      {"http://127.0.0.1:8125/api/event/track", true},
      {"http://127.2.3.4/", true},
      {"http://localhost:8125/", true},
      {"http://[::1]:9000/", true},
      {"http://analytics.example.org/", false},
      {"http://localhost.example.org/", false},
      {"http://127.0.0.1.example.org/", false},
      {"http://localhost:80@example.org/", false},
      {"ftp://127.0.0.1/", false},
      {"file:///etc/passwd", false},
      {"", false},
      {"https://", false},
  };
  for (const auto& [url, allowed] : cases) EXPECT_EQ(isAllowedUrl(url), allowed) << url;
}

}  // namespace
}  // namespace zandle::platform::http
