/*
 * Covers the advertising SDK reached through `AdvertisingSdk::instance()`, first with the default
 * one and then with a fake put in its place. Listeners are added for each status code before
 * anything is shown, so an unexpected status would land in `codes` and fail the comparison. The
 * fake is installed for one scope, and leaving that scope brings the default back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/AdStatus.h"
#include "platform/ads/AdvertisingSdk.h"
#include "support/FakeAdvertisingSdk.h"

using namespace zandle;
using platform::ads::AdStatus;
using platform::ads::AdvertisingSdk;

// The desktop stand-in never has an advert: showing does nothing and no status comes.
TEST(AdvertisingSdk, StandInNeverHasAnAdvert) {
  auto sdk = AdvertisingSdk::instance();
  EXPECT_EQ(sdk, AdvertisingSdk::instance());
  sdk->start("7f2c91e4b05a3d68c1e7942b5fa08d3c", platform::ads::IAdvertisingSdk::FLAGS_NONE);
  EXPECT_TRUE(sdk->isStarted());
  std::vector<std::string> codes;
  auto listener = platform::makeListener([&](platform::Event& event) { codes.push_back(event.type()); });
  // Both kinds of advert share one listener and one list, so a single check for emptiness after
  // the loop covers the two.
  for (const auto& advert : {sdk->interstitial(), sdk->incentivized()}) {
    for (const char* code : AdStatus::ALL) advert->addEventListener(code, listener);
    advert->fetch();
    EXPECT_FALSE(advert->isAvailable());
    advert->show();
  }
  EXPECT_TRUE(codes.empty());
}

TEST(AdvertisingSdk, InstalledFakeIsScriptableAndRemovable) {
  {
    test::ScopedAdvertisingSdk scoped;
    auto sdk = AdvertisingSdk::instance();
    EXPECT_EQ(sdk.get(), &scoped.sdk());
    sdk->start("abc", 0);
    EXPECT_EQ(scoped.sdk().starts, (std::vector<std::pair<std::string, int>>{{"abc", 0}}));

    std::vector<std::string> codes;
    auto listener = platform::makeListener([&](platform::Event& event) { codes.push_back(event.type()); });
    for (const char* code : AdStatus::ALL) sdk->interstitial()->addEventListener(code, listener);
    auto& advert = scoped.sdk().interstitialFake();
    // Nothing is available yet, so this show must neither be counted nor send a status; the exact
    // list compared below would reveal either.
    advert.show();
    EXPECT_EQ(advert.showCount, 0);
    advert.available = true;
    advert.show();
    // Closing sends "hide" and uses the advert up: `available` was set to true above, yet it reads
    // false afterwards.
    advert.close();
    EXPECT_EQ(advert.showCount, 1);
    EXPECT_FALSE(advert.isAvailable());
    EXPECT_EQ(codes, (std::vector<std::string>{"show", "hide"}));
  }
  EXPECT_FALSE(AdvertisingSdk::instance()->interstitial()->isAvailable());
  // The cast gives null for any other type, which proves that the fake itself is gone and not
  // merely out of adverts.
  EXPECT_EQ(dynamic_cast<test::FakeAdvertisingSdk*>(AdvertisingSdk::instance().get()), nullptr);
}
