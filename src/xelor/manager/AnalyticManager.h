/*
 * Declares the manager that game code calls to report events. It holds the common parameters, the
 * optional web tracker and the client's settings, while the tracking manager itself is reached
 * through a static lookup. Most event calls share one shape: event data first, then an optional
 * payload and an optional web event, with an Action returned. The const helper prepare combines
 * those optional parts with the stored state, so what an event carries depends on the state at the
 * moment of the call. Both fields that can be absent, the tracker and the common parameters, start
 * out empty.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "xelor/analytics/ga/GATovTracker.h"
#include "xelor/analytics/sdk/tracking/RuntimeTrackingFactory.h"
#include "xelor/analytics/sdk/tracking/TrackingManager.h"
#include "xelor/manager/AbstractAnalyticManager.h"

namespace zandle::xelor {

// The game's analytics service: starts the tracking client from the start record and forwards each
// call to its tracking manager, after the common parameters and the check that internal analytics
// is possible. The web-analytics entries are attached only while the bridge is active.
class AnalyticManager final : public AbstractAnalyticManager {
 public:
  // Neither name matches the payload keys that HttpEventSender looks up, which are "gaEvent" and
  // "gaPageURL". Key lookup is by exact text, so "GAEvent" cannot stand in for "gaEvent".
  static constexpr const char* GOOGLE_EVENT = "GAEvent";
  static constexpr const char* GOOGLE_PAGE_VIEW = "GAPageView";

  // Where the client's parts come from (the store's folder, and for tests the transport and clocks).
  explicit AnalyticManager(analytics::sdk::TrackingFactoryOptions options = {}) : options_(std::move(options)) {}
  ~AnalyticManager() override;

  // Default arguments are chosen by the static type of the caller's pointer, not by the override
  // that runs. A default changed here alone would not reach callers that hold the abstract
  // interface; this goes for each override below.
  void initialize(std::shared_ptr<XLInfo> xlInfo, std::shared_ptr<analytics::ga::GAInfo> gaInfo = nullptr) override;
  // Ends the client this manager started.
  void destroy();

  // The two direct web calls take no payload and return nothing, so a caller has no Action to
  // follow the outcome with.
  void sendGAEvent(const analytics::ga::GAEvent& event, bool important = true) override;
  void sendGAPageView(const std::string& pageURL, bool important = true) override;
  Action userIdentity(const std::string& id, const std::string& provider, OptionalPayload payload = std::nullopt,
                      OptionalGAEvent gaEvent = std::nullopt) override;
  Action beginSession(OptionalPayload payload = std::nullopt, OptionalGAEvent gaEvent = std::nullopt) override;
  Action endSession(OptionalPayload payload = std::nullopt, OptionalGAEvent gaEvent = std::nullopt) override;
  // The id is optional in type but has no default: a caller without a gameplay must pass nullopt
  // explicitly.
  Action beginGamePlay(Text gamePlayId, const std::string& level, bool isReplay, Text gameMode = std::nullopt,
                       Text gameSubMode = std::nullopt, OptionalPayload payload = std::nullopt,
                       OptionalGAEvent gaEvent = std::nullopt) override;
  Action pauseGamePlay(Text gamePlayId, const std::string& level, double score, OptionalPayload payload = std::nullopt,
                       OptionalGAEvent gaEvent = std::nullopt) override;
  Action resumeGamePlay(Text gamePlayId, const std::string& level, Text gameMode = std::nullopt,
                        Text gameSubMode = std::nullopt, OptionalPayload payload = std::nullopt,
                        OptionalGAEvent gaEvent = std::nullopt) override;
  Action endGamePlay(Text gamePlayId, const std::string& level, double score, const analytics::sdk::EndState& endState,
                     OptionalPayload payload = std::nullopt, OptionalGAEvent gaEvent = std::nullopt) override;
  // Takes a page URL where its neighbours take a web event; prepare has a matching last parameter.
  // The default step of -1 lies outside the numbers seen in delivered page views, which run 0, 1,
  // 2 within each session.
  Action pageView(const std::string& pageName, Text pageURL = std::nullopt, std::int32_t step = -1,
                  OptionalPayload payload = std::nullopt) override;
  Action purchase(std::shared_ptr<const analytics::sdk::TransactionInfo> transaction,
                  std::shared_ptr<const analytics::sdk::ItemInfo> item,
                  std::shared_ptr<const analytics::sdk::PriceInfo> price, Text location = std::nullopt,
                  OptionalPayload payload = std::nullopt, OptionalGAEvent gaEvent = std::nullopt) override;
  // Differs from purchase in what is paid with: another item instead of a price.
  Action purchaseVirtual(std::shared_ptr<const analytics::sdk::TransactionInfo> transaction,
                         std::shared_ptr<const analytics::sdk::ItemInfo> item,
                         std::shared_ptr<const analytics::sdk::ItemInfo> paymentItem, Text location = std::nullopt,
                         OptionalPayload payload = std::nullopt, OptionalGAEvent gaEvent = std::nullopt) override;
  Action adImpression(const std::string& adProvider, const std::string& adDimensions, const std::string& ad,
                      OptionalPayload payload = std::nullopt, OptionalGAEvent gaEvent = std::nullopt) override;
  Action adClick(const std::string& adProvider, const std::string& adDimensions, const std::string& ad,
                 OptionalPayload payload = std::nullopt, OptionalGAEvent gaEvent = std::nullopt) override;
  Action customEvent(const std::string& eventName, bool important = true, OptionalPayload payload = std::nullopt,
                     OptionalGAEvent gaEvent = std::nullopt) override;
  Action inventoryUpdate(std::shared_ptr<const analytics::sdk::ItemInfo> item,
                         std::shared_ptr<const analytics::sdk::InventoryTransactionInfo> transaction = nullptr,
                         OptionalPayload payload = std::nullopt, OptionalGAEvent gaEvent = std::nullopt) override;
  Action userGender(const analytics::sdk::Gender& gender, OptionalPayload payload = std::nullopt,
                    OptionalGAEvent gaEvent = std::nullopt) override;
  Action userDateOfBirth(analytics::utils::Date date, OptionalPayload payload = std::nullopt,
                         OptionalGAEvent gaEvent = std::nullopt) override;
  Action userLocation(const std::string& location, OptionalPayload payload = std::nullopt,
                      OptionalGAEvent gaEvent = std::nullopt) override;
  Action userLocationByGPS(double latitude, double longitude, double accuracy, OptionalPayload payload = std::nullopt,
                           OptionalGAEvent gaEvent = std::nullopt) override;
  Action ping(OptionalPayload payload = std::nullopt, OptionalGAEvent gaEvent = std::nullopt) override;
  // An exception_ptr carries an exception of whatever type out of a catch block, usually from
  // std::current_exception(), and it can also be null.
  Action error(const std::string& message, std::exception_ptr error, OptionalPayload payload = std::nullopt,
               OptionalGAEvent gaEvent = std::nullopt) override;
  Action awardEarned(const std::string& award, OptionalPayload payload = std::nullopt,
                     OptionalGAEvent gaEvent = std::nullopt) override;
  Action activity() override;
  Action increaseCounter(const std::string& name, std::int32_t value = 1, Text gamePlayId = std::nullopt) override;
  // Replaces the whole list instead of merging: setting A and then B leaves only B. An empty list
  // still counts as set, which is distinct from the initial nullopt.
  void setCommonParams(std::vector<KeyValuePair> commonParams) override { commonParams_ = std::move(commonParams); }

  // The tracking client's user id.
  std::string userId() const;
  bool isWebOnly() const { return webOnly_; }

 private:
  // The common parameters over the payload, the check, and the web entries: what every event call
  // does before it is forwarded.
  analytics::sdk::Payload prepare(OptionalPayload payload, const OptionalGAEvent& gaEvent,
                                  const Text& pageURL = std::nullopt) const;
  // The null test must come first, since there may be no tracker. Readiness is asked anew on each
  // call, so the answer can change during a run without this object being touched.
  bool bridgeActive() const { return gaTracker_ != nullptr && gaTracker_->isReady(); }
  // Being static, it cannot consult started_ or another field here; a caller that depends on them
  // must test them itself.
  static std::shared_ptr<analytics::sdk::TrackingManager> track();

  // Kept from construction because the client is started later, in initialize.
  analytics::sdk::TrackingFactoryOptions options_;
  std::optional<std::string> baseUrl_;
  // Shared ownership lets an event sender hold the same tracker; HttpEventSender::create takes
  // this pointer type.
  std::shared_ptr<analytics::ga::GATovTracker> gaTracker_;
  // Until something assigns these flags, isWebOnly() answers false.
  bool internalOnly_ = true;
  bool webOnly_ = false;
  bool started_ = false;
  std::optional<std::vector<KeyValuePair>> commonParams_;
};

}  // namespace zandle::xelor
