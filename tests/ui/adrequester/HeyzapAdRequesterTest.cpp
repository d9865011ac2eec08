/*
 * Checks how the advert requester turns advert status codes into the game's pause and resume
 * events. A fake SDK plays the adverts and a recorder on the event bus keeps what was sent, so a
 * test makes a request or emits a status and then compares the events taken since the last look.
 * The last test starts the real application and looks the requester up in its context.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildSettings.h"
#include "app/AndroidApplicationStarter.h"
#include "core/app/Application.h"
#include "core/common/ErrorLog.h"
#include "core/eventbus/EventBusProxy.h"
#include "platform/Diagnostics.h"
#include "platform/ads/AdStatus.h"
#include "support/FakeAdvertisingSdk.h"
#include "support/GameplayEventRecorder.h"
#include "support/TestRuntime.h"
#include "ui/adrequester/HeyzapAdRequester.h"

namespace zandle::ui::adrequester {
namespace {

using platform::ads::AdStatus;

const std::string PAUSE = "event.gameplay.midRollAdPause";
const std::string RESUME = "event.gameplay.midRollAdResume";

// Members are built in the order declared, and that order matters: the fake SDK must stand before
// create() starts it, and the recorder must be on the bus before the requester can send anything.
struct Requester {
  zandle::test::ScopedAdvertisingSdk ads;
  std::shared_ptr<core::eventbus::ITovEventBus> bus = std::make_shared<core::eventbus::EventBusProxy>(nullptr, nullptr);
  zandle::test::GameplayEventRecorder events{bus};
  std::shared_ptr<HeyzapAdRequester> requester = HeyzapAdRequester::create(bus);

  zandle::test::FakeAdvert& interstitial() { return ads.sdk().interstitialFake(); }
  zandle::test::FakeAdvert& incentivized() { return ads.sdk().incentivizedFake(); }
  // Hands over the events and clears the record, so each check sees just what happened since the
  // one before.
  std::vector<std::string> take() {
    auto types = events.sentTypes();
    events.sent.clear();
    return types;
  }
};

TEST(HeyzapAdRequester, StartsTheSdkOnceWithTheBuildsPublisherIdAndNoFlags) {
  Requester r;
  // Comparing the whole list also proves that there was a single start; the 0 is the flags.
  EXPECT_EQ(r.ads.sdk().starts, (std::vector<std::pair<std::string, int>>{{BuildSettings::PUBLISHER_ID, 0}}));
  EXPECT_EQ(std::string(BuildSettings::PUBLISHER_ID).size(), 32u);
}

TEST(HeyzapAdRequester, ShowsAnAvailableAdvertAfterThePauseAndResumesAtItsHide) {
  Requester r;
  r.interstitial().available = true;
  std::vector<std::string> atShow;
  // Copies the record while SHOW is being delivered. A pause sent after the advert showed would
  // leave this copy empty, though the final list of events would look the same.
  auto onShow = platform::makeListener([&](platform::Event&) { atShow = r.events.sentTypes(); });
  r.interstitial().addEventListener(AdStatus::SHOW, onShow);
  EXPECT_TRUE(r.requester->requestMidrollAd());
  EXPECT_EQ(atShow, std::vector<std::string>{PAUSE}) << "the pause reaches the game before the advert shows";
  EXPECT_EQ(r.interstitial().showCount, 1);
  EXPECT_EQ(r.take(), std::vector<std::string>{PAUSE});
  r.interstitial().close();
  EXPECT_EQ(r.take(), std::vector<std::string>{RESUME});
}

// The pause goes out even when there is nothing to show, and no resume follows it; the false
// answer is what tells the caller that no advert came up.
TEST(HeyzapAdRequester, WithoutAnAdvertAnnouncesThePauseAndAnswersFalse) {
  Requester r;
  EXPECT_FALSE(r.requester->requestMidrollAd());
  EXPECT_EQ(r.interstitial().showCount, 0);
  EXPECT_EQ(r.take(), std::vector<std::string>{PAUSE});
  // Each request asks again.
  EXPECT_FALSE(r.requester->requestMidrollAd());
  EXPECT_EQ(r.take(), std::vector<std::string>{PAUSE});
}

TEST(HeyzapAdRequester, OnlyHideHasAnEffectOfTheStatusCodes) {
  Requester r;
  for (const char* code : AdStatus::ALL) {
    SCOPED_TRACE(code);
    r.interstitial().emit(code);
    r.incentivized().emit(code);
    const bool hide = std::string(code) == AdStatus::HIDE;
    // Both adverts emit each code, hence two resumes for a hide. FAILED and ERROR do nothing here
    // because no advert was shown first; the next test covers them after a show.
    const std::vector<std::string> expected =
        hide ? std::vector<std::string>{RESUME, RESUME} : std::vector<std::string>{};
    EXPECT_EQ(r.take(), expected) << "nothing outstanding: a hide from either advert resumes, anything else is ignored";
  }
}

TEST(HeyzapAdRequester, AShownAdvertThatFailsEndsThePauseOnce) {
  for (const char* failure : {AdStatus::FAILED, AdStatus::ERROR}) {
    SCOPED_TRACE(failure);
    // A new requester for each failure code, so that no pause state carries over from the previous
    // round.
    Requester r;
    r.interstitial().available = true;
    EXPECT_TRUE(r.requester->requestMidrollAd());
    r.take();
    r.interstitial().emit(failure);
    EXPECT_EQ(r.take(), std::vector<std::string>{RESUME});
    // The first failure has used up the pause, so neither a second failure nor the close may send
    // another resume.
    r.interstitial().emit(failure);
    r.interstitial().close();
    EXPECT_EQ(r.take(), std::vector<std::string>{}) << "the pause has ended already";

    // The next advert goes as usual.
    r.interstitial().available = true;
    EXPECT_TRUE(r.requester->requestMidrollAd());
    r.interstitial().close();
    EXPECT_EQ(r.take(), (std::vector<std::string>{PAUSE, RESUME}));
  }
}

TEST(HeyzapAdRequester, IsWhatTheRealApplicationOffersOnceItsContextIsInitialized) {
  platform::Diagnostics::setSink([](std::string_view) {});
  // Put in place before the application starts, so that the start made during its launch is
  // recorded here.
  zandle::test::ScopedAdvertisingSdk ads;
  zandle::test::TestRuntime rt{720, 1280};
  rt.runtime().setAssetsRoot(ZANDLE_TEST_ASSETS_DIR);
  rt.runtime().open();
  auto starter = std::make_shared<app::AndroidApplicationStarter>();
  rt.stage()->addChild(starter);
  // The context is set up while the stage runs, so some turns must pass before it can be asked
  // for.
  rt.turns(20, 16);
  const auto context = core::app::Application::context();
  ASSERT_TRUE(context);
  const auto requester = context->getRealization<IAdRequester>();
  // The lookup goes by the interface; the cast shows which class the application registered for
  // it.
  EXPECT_TRUE(std::dynamic_pointer_cast<HeyzapAdRequester>(requester));
  EXPECT_EQ(ads.sdk().starts, (std::vector<std::pair<std::string, int>>{{BuildSettings::PUBLISHER_ID, 0}}));
  starter->shutdown();
  // The sink and the error callback are set through static calls, not on an object of this test,
  // so they would outlast it and reach the tests that follow.
  platform::Diagnostics::resetSink();
  core::ErrorLog::setCallback(nullptr);
}

}  // namespace
}  // namespace zandle::ui::adrequester
