#pragma once

#include <memory>

#include "core/eventbus/Subscriptions.h"
#include "ui/adrequester/IAdRequester.h"

namespace zandle::core::eventbus {
class ITovEventBus;
}

namespace zandle::ui::adrequester {

// The game's one door to the advertising SDK: starts it, shows an interstitial between two levels and
// tells the game by gameplay events when an advert takes over the screen and when it has gone.
class HeyzapAdRequester : public IAdRequester, public std::enable_shared_from_this<HeyzapAdRequester> {
 public:
  // Starts the SDK and listens to both adverts' status codes.
  static std::shared_ptr<HeyzapAdRequester> create(std::shared_ptr<core::eventbus::ITovEventBus> eventBus);

  // Sends "event.gameplay.midRollAdPause", then shows an interstitial when one is available (true);
  // false when none is, and the caller ends the pause.
  bool requestMidrollAd() override;
  void requestAdRefresh() override {}

 private:
  // Where the interstitial this requester showed stands.
  enum class Shown { None, Outstanding, Failed };

  explicit HeyzapAdRequester(std::shared_ptr<core::eventbus::ITovEventBus> eventBus);
  void listen();
  void onInterstitialStatus(const std::string& code);
  void onIncentivizedStatus(const std::string& code);
  void sendResume();

  std::shared_ptr<core::eventbus::ITovEventBus> eventBus_;
  core::eventbus::Subscriptions subscriptions_;
  Shown shown_ = Shown::None;
};

}  // namespace zandle::ui::adrequester
