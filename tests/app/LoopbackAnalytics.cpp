#include <gtest/gtest.h>

#include "app/AndroidApplicationConfigurator.h"

namespace {

// Every start of the real application in this program sends its analytics to a closed port on this
// machine, never to the build's host.
class LoopbackAnalytics final : public ::testing::Environment {
 public:
  void SetUp() override {
    zandle::app::AndroidApplicationConfigurator::setAnalyticsServerUrlOverride("http://127.0.0.1:1/");
  }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new LoopbackAnalytics);

}  // namespace
