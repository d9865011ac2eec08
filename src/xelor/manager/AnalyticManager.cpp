/*
 * Gives the game one set of event calls that can feed both the internal analytics and a
 * web-analytics bridge. initialize() must come first: it starts the shared Events client and sets
 * the modes that later calls depend on. Event calls with a payload run it through prepare(), which
 * adds the common parameters and any web entry, then forward it to the tracking manager.
 * sendGAEvent() and sendGAPageView() skip prepare() and send entries meant for the bridge alone,
 * while activity() and increaseCounter() forward directly.
 */
#include "xelor/manager/AnalyticManager.h"

#include "platform/Guid.h"
#include "xelor/analytics/sdk/AnalyticsErrors.h"
#include "xelor/analytics/sdk/AnalyticsException.h"
#include "xelor/analytics/sdk/tracking/Events.h"
#include "xelor/factories/TrackingFactory.h"
#include "xelor/sender/HttpEventSender.h"

namespace zandle::xelor {

using analytics::sdk::AnalyticsErrors;
using analytics::sdk::AnalyticsException;
using analytics::sdk::Events;
using analytics::sdk::Payload;

// Does nothing when destroy() has already been called or initialize() never finished.
AnalyticManager::~AnalyticManager() { destroy(); }

void AnalyticManager::initialize(std::shared_ptr<XLInfo> xlInfo, std::shared_ptr<analytics::ga::GAInfo> gaInfo) {
  if (!xlInfo) throw AnalyticsException("The analytics start record is missing.");
  baseUrl_ = xlInfo->xelorServerUrl();
  // The tracker has to exist before the factory below is built, because the factory takes its own
  // copy of the pointer.
  if (gaInfo) gaTracker_ = std::make_shared<analytics::ga::GATovTracker>(gaInfo->domain(), gaInfo->account());
  internalOnly_ = gaInfo == nullptr;
  std::shared_ptr<const analytics::sdk::SessionInfo> session = xlInfo->sessionInfo();
  // Without session details the client still needs a session to start with, so one is made from
  // fresh GUIDs. Those ids belong to no known user, which is why webOnly_ then makes prepare()
  // refuse internal events.
  if (!session) {
    session = std::make_shared<analytics::sdk::SessionInfo>(platform::Guid::create(), platform::Guid::create(),
                                                            platform::Guid::create(), std::nullopt);
    webOnly_ = true;
  }
  // RaiseErrors does double duty: besides choosing strict validation, it turns on debug mode, in
  // which the factory wraps the sender. The comparison is by address, so only that named instance
  // counts.
  const bool debug = xlInfo->validationOptions() == &analytics::sdk::ValidationOptions::RaiseErrors;
  auto factory = std::make_shared<factories::TrackingFactory>(baseUrl_, nullptr, session, debug, xlInfo->inputState(),
                                                              gaTracker_, options_);
  Events::initialize(session, xlInfo->inputState(), baseUrl_, nullptr, xlInfo->settings(), std::move(factory));
  // Set only once Events::initialize() has returned. If it throws, destroy() will not release a
  // client that this object never started.
  started_ = true;
}

void AnalyticManager::destroy() {
  if (!started_) return;
  // Cleared before the release, so a repeated call returns early even if the release throws.
  started_ = false;
  Events::release();
}

// Read from the running client's environment on each call; no copy is kept here.
std::string AnalyticManager::userId() const { return Events::track()->environment()->userId(); }

std::shared_ptr<analytics::sdk::TrackingManager> AnalyticManager::track() { return Events::track(); }

// Builds the payload for a forwarded event, starting from the caller's values or an empty payload.
// It runs in the caller's own call, so a refusal reaches the caller as an exception and not
// through the returned action.
Payload AnalyticManager::prepare(OptionalPayload payload, const OptionalGAEvent& gaEvent, const Text& pageURL) const {
  Payload values = payload ? std::move(*payload) : Payload();
  if (commonParams_) {
    // Set after the caller's values, so for a key present in both, the common parameter is the
    // later write.
    for (const auto& pair : *commonParams_) values.set(pair.key(), pair.value());
  }
  if (webOnly_) {
    std::string message = AnalyticsErrors::INTERNAL_ANALYTIC_UNAVAILABLE;
    // The hint about the web methods is added only when the call carried web data, since only then
    // would those methods have served the caller.
    if (gaEvent || pageURL) message += AnalyticsErrors::USE_GOOGLE_ANALYTIC_METHODS;
    throw AnalyticsException(message);
  }
  // With the bridge inactive, the web entries are dropped without an error and the event itself
  // still goes out.
  if (bridgeActive()) {
    // The sender defines these keys and looks for the entries under them, so both sides must use
    // the same constants.
    if (gaEvent) values.set(sender::HttpEventSender::GA_EVENT, gaEvent->toJsonText());
    if (pageURL) values.set(sender::HttpEventSender::GA_PAGE_URL, *pageURL);
  }
  return values;
}

// Because it bypasses prepare(), this also works when webOnly_ is set, and it carries no common
// parameters. The ONLY_GA entry marks the event as meant for the bridge alone. The action handle
// is dropped, so the caller can't follow the outcome.
void AnalyticManager::sendGAEvent(const analytics::ga::GAEvent& event, bool important) {
  if (!bridgeActive()) return;
  track()->customEvent(
      GOOGLE_EVENT, important,
      Payload{{sender::HttpEventSender::GA_EVENT, event.toJsonText()}, {sender::HttpEventSender::ONLY_GA, true}});
}

// Follows the same path as sendGAEvent(), with a page address in place of the event's JSON text.
// It returns silently if the bridge is inactive.
void AnalyticManager::sendGAPageView(const std::string& pageURL, bool important) {
  if (!bridgeActive()) return;
  track()->customEvent(
      GOOGLE_PAGE_VIEW, important,
      Payload{{sender::HttpEventSender::GA_PAGE_URL, pageURL}, {sender::HttpEventSender::ONLY_GA, true}});
}

AnalyticManager::Action AnalyticManager::userIdentity(const std::string& id, const std::string& provider,
                                                      OptionalPayload payload, OptionalGAEvent gaEvent) {
  // Preparing first means that a refused call throws before an identity record is created or the
  // manager is asked for. The methods below that name their values first keep the same order.
  auto values = prepare(std::move(payload), gaEvent);
  return track()->userIdentity(std::make_shared<analytics::sdk::UserIdentity>(id, provider), std::move(values));
}

// An absent payload still reaches the manager as a present one, possibly empty, because prepare()
// returns a plain Payload.
AnalyticManager::Action AnalyticManager::beginSession(OptionalPayload payload, OptionalGAEvent gaEvent) {
  return track()->beginSession(prepare(std::move(payload), gaEvent));
}

AnalyticManager::Action AnalyticManager::endSession(OptionalPayload payload, OptionalGAEvent gaEvent) {
  return track()->endSession(prepare(std::move(payload), gaEvent));
}

AnalyticManager::Action AnalyticManager::beginGamePlay(Text gamePlayId, const std::string& level, bool isReplay,
                                                       Text gameMode, Text gameSubMode, OptionalPayload payload,
                                                       OptionalGAEvent gaEvent) {
  auto values = prepare(std::move(payload), gaEvent);
  // The optional texts are moved, while level is a const reference and is copied into the
  // manager's by-value parameter, so the caller's string may go away before the action runs.
  return track()->beginGamePlay(std::move(gamePlayId), level, isReplay, std::move(gameMode), std::move(gameSubMode),
                                std::move(values));
}

AnalyticManager::Action AnalyticManager::pauseGamePlay(Text gamePlayId, const std::string& level, double score,
                                                       OptionalPayload payload, OptionalGAEvent gaEvent) {
  auto values = prepare(std::move(payload), gaEvent);
  return track()->pauseGamePlay(std::move(gamePlayId), level, score, std::move(values));
}

AnalyticManager::Action AnalyticManager::resumeGamePlay(Text gamePlayId, const std::string& level, Text gameMode,
                                                        Text gameSubMode, OptionalPayload payload,
                                                        OptionalGAEvent gaEvent) {
  auto values = prepare(std::move(payload), gaEvent);
  return track()->resumeGamePlay(std::move(gamePlayId), level, std::move(gameMode), std::move(gameSubMode),
                                 std::move(values));
}

AnalyticManager::Action AnalyticManager::endGamePlay(Text gamePlayId, const std::string& level, double score,
                                                     const analytics::sdk::EndState& endState, OptionalPayload payload,
                                                     OptionalGAEvent gaEvent) {
  auto values = prepare(std::move(payload), gaEvent);
  // Passes the address of the caller's object, which the deferred action reads later. The argument
  // must therefore outlive this call; a temporary would be gone by then.
  return track()->endGamePlay(std::move(gamePlayId), level, score, &endState, std::move(values));
}

AnalyticManager::Action AnalyticManager::pageView(const std::string& pageName, Text pageURL, std::int32_t step,
                                                  OptionalPayload payload) {
  // The empty second argument fills the web event's place, so a page view can add a page address
  // but never a web event.
  auto values = prepare(std::move(payload), std::nullopt, pageURL);
  return track()->pageView(pageName, step, std::move(values));
}

// Null records are not checked here; they go on to the tracking manager as they are.
AnalyticManager::Action AnalyticManager::purchase(std::shared_ptr<const analytics::sdk::TransactionInfo> transaction,
                                                  std::shared_ptr<const analytics::sdk::ItemInfo> item,
                                                  std::shared_ptr<const analytics::sdk::PriceInfo> price, Text location,
                                                  OptionalPayload payload, OptionalGAEvent gaEvent) {
  auto values = prepare(std::move(payload), gaEvent);
  return track()->purchase(std::move(transaction), std::move(item), std::move(price), std::move(location),
                           std::move(values));
}

// Payment is another item here, where purchase() takes a price record.
AnalyticManager::Action AnalyticManager::purchaseVirtual(
    std::shared_ptr<const analytics::sdk::TransactionInfo> transaction,
    std::shared_ptr<const analytics::sdk::ItemInfo> item, std::shared_ptr<const analytics::sdk::ItemInfo> paymentItem,
    Text location, OptionalPayload payload, OptionalGAEvent gaEvent) {
  auto values = prepare(std::move(payload), gaEvent);
  return track()->purchaseVirtual(std::move(transaction), std::move(item), std::move(paymentItem), std::move(location),
                                  std::move(values));
}

AnalyticManager::Action AnalyticManager::adImpression(const std::string& adProvider, const std::string& adDimensions,
                                                      const std::string& ad, OptionalPayload payload,
                                                      OptionalGAEvent gaEvent) {
  auto values = prepare(std::move(payload), gaEvent);
  return track()->adImpression(adProvider, adDimensions, ad, std::move(values));
}

AnalyticManager::Action AnalyticManager::adClick(const std::string& adProvider, const std::string& adDimensions,
                                                 const std::string& ad, OptionalPayload payload,
                                                 OptionalGAEvent gaEvent) {
  auto values = prepare(std::move(payload), gaEvent);
  return track()->adClick(adProvider, adDimensions, ad, std::move(values));
}

AnalyticManager::Action AnalyticManager::customEvent(const std::string& eventName, bool important,
                                                     OptionalPayload payload, OptionalGAEvent gaEvent) {
  auto values = prepare(std::move(payload), gaEvent);
  // The important flag is passed on unchanged and has no influence on how the payload is prepared.
  return track()->customEvent(eventName, important, std::move(values));
}

AnalyticManager::Action AnalyticManager::inventoryUpdate(
    std::shared_ptr<const analytics::sdk::ItemInfo> item,
    std::shared_ptr<const analytics::sdk::InventoryTransactionInfo> transaction, OptionalPayload payload,
    OptionalGAEvent gaEvent) {
  auto values = prepare(std::move(payload), gaEvent);
  return track()->inventoryUpdate(std::move(item), std::move(transaction), std::move(values));
}

AnalyticManager::Action AnalyticManager::userGender(const analytics::sdk::Gender& gender, OptionalPayload payload,
                                                    OptionalGAEvent gaEvent) {
  auto values = prepare(std::move(payload), gaEvent);
  // As with endGamePlay(), only the address is passed on, so the gender object must still exist
  // when the action runs.
  return track()->userGender(&gender, std::move(values));
}

AnalyticManager::Action AnalyticManager::userDateOfBirth(analytics::utils::Date date, OptionalPayload payload,
                                                         OptionalGAEvent gaEvent) {
  auto values = prepare(std::move(payload), gaEvent);
  // The date is passed by value, so no lifetime rule applies to it.
  return track()->userDateOfBirth(date, std::move(values));
}

AnalyticManager::Action AnalyticManager::userLocation(const std::string& location, OptionalPayload payload,
                                                      OptionalGAEvent gaEvent) {
  auto values = prepare(std::move(payload), gaEvent);
  return track()->userLocation(location, std::move(values));
}

AnalyticManager::Action AnalyticManager::userLocationByGPS(double latitude, double longitude, double accuracy,
                                                           OptionalPayload payload, OptionalGAEvent gaEvent) {
  auto values = prepare(std::move(payload), gaEvent);
  return track()->userLocationByGPS(latitude, longitude, accuracy, std::move(values));
}

AnalyticManager::Action AnalyticManager::ping(OptionalPayload payload, OptionalGAEvent gaEvent) {
  return track()->ping(prepare(std::move(payload), gaEvent));
}

AnalyticManager::Action AnalyticManager::error(const std::string& message, std::exception_ptr error,
                                               OptionalPayload payload, OptionalGAEvent gaEvent) {
  auto values = prepare(std::move(payload), gaEvent);
  // Inside this method, error names the exception parameter; the call through track() still
  // reaches the manager's method of that name.
  return track()->error(message, std::move(error), std::move(values));
}

AnalyticManager::Action AnalyticManager::awardEarned(const std::string& award, OptionalPayload payload,
                                                     OptionalGAEvent gaEvent) {
  auto values = prepare(std::move(payload), gaEvent);
  return track()->awardEarned(award, std::move(values));
}

// With no payload to prepare, this call is not refused when webOnly_ is set.
AnalyticManager::Action AnalyticManager::activity() { return track()->activity(); }

// The gameplay id comes last here but first in the manager's method, so the arguments change
// places. Like activity(), it skips prepare() and adds no common parameters.
AnalyticManager::Action AnalyticManager::increaseCounter(const std::string& name, std::int32_t value, Text gamePlayId) {
  return track()->increaseCounter(std::move(gamePlayId), name, value);
}

}  // namespace zandle::xelor
