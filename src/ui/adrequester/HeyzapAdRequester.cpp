/*
 * Brackets an advert with a pause and a resume event on the game's bus. A request sends the pause
 * and shows the interstitial; the SDK's status codes arrive later and lead to the resume. The
 * shown_ field links the two halves, so an advert that fails and then also reports its end resumes
 * the game once.
 */
#include "ui/adrequester/HeyzapAdRequester.h"

#include <string>

#include "BuildSettings.h"
#include "core/eventbus/ITovEventBus.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "platform/ads/AdStatus.h"
#include "platform/ads/AdvertisingSdk.h"

namespace zandle::ui::adrequester {

using platform::ads::AdStatus;

std::shared_ptr<HeyzapAdRequester> HeyzapAdRequester::create(std::shared_ptr<core::eventbus::ITovEventBus> eventBus) {
  // The constructor is private, which rules out std::make_shared. Listening waits until the shared
  // pointer exists, because weak_from_this() is empty before that.
  std::shared_ptr<HeyzapAdRequester> requester(new HeyzapAdRequester(std::move(eventBus)));
  requester->listen();
  return requester;
}

HeyzapAdRequester::HeyzapAdRequester(std::shared_ptr<core::eventbus::ITovEventBus> eventBus)
    : eventBus_(std::move(eventBus)) {}

void HeyzapAdRequester::listen() {
  const auto sdk = platform::ads::AdvertisingSdk::instance();
  if (!sdk) return;
  sdk->start(BuildSettings::PUBLISHER_ID, platform::ads::IAdvertisingSdk::FLAGS_NONE);
  // The callbacks get a weak pointer, so the object's own subscriptions do not keep it alive.
  const std::weak_ptr<HeyzapAdRequester> self = weak_from_this();
  for (const char* code : AdStatus::ALL) {
    const std::string status = code;
    if (const auto& advert = sdk->interstitial()) {
      subscriptions_.listenTo(advert, status, self, [status](HeyzapAdRequester& r) { r.onInterstitialStatus(status); });
    }
  }
  for (const char* code : AdStatus::ALL) {
    const std::string status = code;
    if (const auto& advert = sdk->incentivized()) {
      subscriptions_.listenTo(advert, status, self, [status](HeyzapAdRequester& r) { r.onIncentivizedStatus(status); });
    }
  }
}

bool HeyzapAdRequester::requestMidrollAd() {
  if (eventBus_) core::eventbus::send<game::MidrollAdPause>(*eventBus_);
  const auto sdk = platform::ads::AdvertisingSdk::instance();
  const auto advert = sdk ? sdk->interstitial() : nullptr;
  if (!advert || !advert->isAvailable()) return false;
  // Marked before the show: an advert may report its failure from inside it.
  shown_ = Shown::Outstanding;
  advert->show();
  return true;
}

void HeyzapAdRequester::onInterstitialStatus(const std::string& code) {
  if (code == AdStatus::HIDE) {
    // The end of an advert whose failure already ended the pause sends nothing more.
    const bool endedAlready = shown_ == Shown::Failed;
    shown_ = Shown::None;
    if (!endedAlready) sendResume();
    return;
  }
  // A second failure code finds Failed here and is ignored. Traced: "error" moves Outstanding to
  // Failed and resumes; a later "hide" resets to None and sends nothing.
  if ((code == AdStatus::FAILED || code == AdStatus::ERROR) && shown_ == Shown::Outstanding) {
    // Only "hide" would end the pause, and a failed advert may never send it.
    shown_ = Shown::Failed;
    sendResume();
  }
}

void HeyzapAdRequester::onIncentivizedStatus(const std::string& code) {
  if (code == AdStatus::HIDE) sendResume();
}

void HeyzapAdRequester::sendResume() {
  if (eventBus_) core::eventbus::send<game::MidrollAdResume>(*eventBus_);
}

}  // namespace zandle::ui::adrequester
