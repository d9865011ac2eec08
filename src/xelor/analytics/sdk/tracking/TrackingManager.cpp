/*
 * Turns tracking calls into event messages and puts them into one of two persistent queues. A
 * tracking call only packs its arguments into a closure; defer gives that to the dispatcher, and
 * when it runs, createEventMessage builds the common part, the closure adds its own keys and the
 * message is queued. Delivery is a separate path: flushEvents asks the queue worker to send what
 * the queues hold. The closures share the environment, which carries the ids, the event and step
 * numbers and the game play contexts, so the order in which they run decides what each message
 * contains.
 */
#include "xelor/analytics/sdk/tracking/TrackingManager.h"

#include <chrono>

#include "core/common/Logger.h"
#include "platform/Guid.h"
#include "xelor/analytics/sdk/AnalyticsErrors.h"
#include "xelor/analytics/sdk/AnalyticsException.h"
#include "xelor/analytics/sdk/EventCorruptedException.h"
#include "xelor/analytics/sdk/queue/MixedQueue.h"
#include "xelor/analytics/utils/DateUtils.h"
#include "xelor/analytics/utils/StringUtils.h"

namespace zandle::xelor::analytics::sdk {

namespace {

// An absent text becomes an empty PayloadValue, so the key is still written.
PayloadValue textOrNull(const std::optional<std::string>& text) { return text ? PayloadValue(*text) : PayloadValue(); }

// An item's four keys under a prefix ("Item", "PaymentItem"), in the order the service reads them.
void setItem(Payload& values, const std::string& prefix, const ItemInfo& item) {
  // The prefix lets two items share one payload: "Item" gives ItemKey and "PaymentItem" gives
  // PaymentItemKey, and so on for the other three.
  values.set(prefix + "Key", item.key());
  values.set(prefix + "Name", item.name());
  values.set(prefix + "Type", item.type());
  // The braces allow only a widening conversion, so a quantity type that might not fit would fail
  // to compile.
  values.set(prefix + "Quantity", std::int64_t{item.quantity()});
}

// Shared by the two purchase events. inventoryUpdate writes its own keys, because its transaction
// may be null and has a type instead of a result.
void setTransaction(Payload& values, const TransactionInfo& deal) {
  values.set("TransactionId", deal.id());
  values.set("TransactionProvider", deal.provider());
  values.set("TransactionResult", deal.result().toString());
}

// An exception_ptr can only be read by throwing it again. It must not be null; error() checks that
// before calling. Exceptions not derived from std::exception give the fixed text.
std::string errorText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& caught) {
    return caught.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace

std::shared_ptr<TrackingManager> TrackingManager::create(std::shared_ptr<IEnvironment> environment,
                                                         std::shared_ptr<IPersistentQueue> persistentQueue,
                                                         std::shared_ptr<IPersistentQueue> notImportantQueue,
                                                         std::shared_ptr<IEventSender> eventSender,
                                                         std::shared_ptr<IDispatcher> dispatcher,
                                                         std::shared_ptr<const Settings> settings,
                                                         std::shared_ptr<utils::IDateClock> clock) {
  // Replaced before the constructor runs, because the constructor already reads the clock.
  if (!clock) clock = utils::IDateClock::system();
  // The manager gets copies of the environment, settings and clock because the queue worker below
  // takes over the same objects.
  std::shared_ptr<TrackingManager> manager(
      new TrackingManager(environment, persistentQueue, notImportantQueue, std::move(dispatcher), settings, clock));
  auto mixed = std::make_shared<MixedQueue>(persistentQueue, notImportantQueue);
  // flushEvents uses queueWorker_ without a null check, so it has to be set before the manager is
  // handed out.
  manager->queueWorker_ = QueueWorker::create(mixed, std::move(eventSender), std::move(environment),
                                              std::move(settings), CHECK_CONNECTION_INTERVAL, std::move(clock));
  return manager;
}

TrackingManager::TrackingManager(std::shared_ptr<IEnvironment> environment,
                                 std::shared_ptr<IPersistentQueue> persistentQueue,
                                 std::shared_ptr<IPersistentQueue> notImportantQueue,
                                 std::shared_ptr<IDispatcher> dispatcher, std::shared_ptr<const Settings> settings,
                                 std::shared_ptr<utils::IDateClock> clock)
    : environment_(std::move(environment)),
      persistentQueue_(std::move(persistentQueue)),
      notImportantQueue_(std::move(notImportantQueue)),
      dispatcher_(std::move(dispatcher)),
      settings_(std::move(settings)),
      clock_(std::move(clock)) {
  // Idle time counts from construction. Left at zero, the first idle check would see a gap as long
  // as the clock's whole count.
  lastEventTime_ = nowMs();
}

// The raw tick count of the clock. IdleDetectionWorker takes the same count and compares the
// difference with a timeout in milliseconds, so both places depend on a one-millisecond tick.
std::int64_t TrackingManager::nowMs() const { return clock_->now().time_since_epoch().count(); }

// Does nothing while the worker is waiting, so a timer tick cannot start a second send. Only a
// corrupt message is handled here; other exceptions go on to the caller, and EventsFlushWorker
// traces those derived from std::exception.
void TrackingManager::flushEvents() {
  if (queueWorker_->isWaiting()) return;
  try {
    queueWorker_->sendEvents();
  } catch (const EventCorruptedException& error) {
    // The worker drops a corrupt message itself; nothing here knows which one it was.
    core::Logger::trace(std::string("TrackingManager => flushEvents :: ") + error.what());
  }
}

// Builds the part common to all events and, in doing so, changes state: it uses up an event number
// and renews lastEventTime_. Call it once per event, from deferred work. Checks placed after it in
// the callers reject the event when both have already happened.
std::shared_ptr<EventMessage> TrackingManager::createEventMessage(const std::string& eventName,
                                                                  const OptionalPayload& payload,
                                                                  const Text& gamePlayId) {
  auto message = std::make_shared<EventMessage>();
  message->setEventName(eventName);
  message->setEventId(platform::Guid::create());
  // Read once, so the text time and the numeric time of a message describe the same instant.
  const utils::Date now = clock_->now();
  message->setEventTime(utils::DateUtils::getTimeUtc(now));
  message->setCreateTimeNumber(now.time_since_epoch().count());
  message->setAppId(environment_->appId());
  message->setHostId(environment_->hostId());
  message->setSDK(environment_->SDK());

  // Works on a copy, leaving the payload held by the closure unchanged.
  Payload values = payload ? *payload : Payload();
  values.set("UserId", environment_->userId());
  values.set("DeviceId", environment_->deviceId());
  values.set("AppVersion", environment_->appVersion());
  values.set("AppInstanceId", environment_->appInstanceId());
  values.set("SessionId", environment_->sessionId());
  values.set("IsOffline", environment_->isOffline());
  // The message takes the current number and the environment moves on: with 7 stored, this event
  // carries 7 and the next one 8.
  const std::int32_t number = environment_->eventNumber();
  values.set("EventNumber", std::int64_t{number});
  environment_->setEventNumber(number + 1);

  // An explicit id wins over the environment's current one. Blank ids are not filtered here; the
  // game play calls do that before they pass an id.
  const Text gamePlay = gamePlayId ? gamePlayId : environment_->gamePlayId();
  values.set("GamePlayId", textOrNull(gamePlay));
  if (gamePlay) {
    // An id may have no context. The mode keys are then left out entirely, unlike GamePlayId,
    // which is written even when there is no id.
    if (const auto context = environment_->getGamePlayContext(gamePlay)) {
      if (context->gameMode()) values.set("GameMode", *context->gameMode());
      if (context->gameSubMode()) values.set("GameSubMode", *context->gameSubMode());
    }
  }
  message->setPayload(std::move(values));
  // Every built event counts as activity, including the idle event itself.
  lastEventTime_ = nowMs();
  return message;
}

// Hands the work to the dispatcher with a weak reference, so pending work does not keep the
// manager alive. If the manager is gone when the work runs, it throws; otherwise the locked
// pointer holds the manager until the work ends. The manager must be owned by a shared_ptr, as
// create arranges.
TrackingManager::Action TrackingManager::defer(std::function<void(TrackingManager&)> work) {
  return dispatcher_->invoke([weak = weak_from_this(), work = std::move(work)] {
    const auto self = weak.lock();
    if (!self) throw AnalyticsException(AnalyticsErrors::TRACKING_MANAGER_NOT_INITIALIZED);
    work(*self);
  });
}

// A text of spaces counts as missing, just like an unset one.
bool TrackingManager::isPresent(const Text& gamePlayId) {
  return gamePlayId && !utils::StringUtils::trim(*gamePlayId).empty();
}

// Takes the given id if it is present, else the environment's current one, else throws with the
// caller's message. For example, "  " with a current id of "g1" gives "g1"; with no current id it
// throws.
TrackingManager::Text TrackingManager::resolveGamePlay(const Text& gamePlayId, const char* failure) const {
  const Text resolved = isPresent(gamePlayId) ? gamePlayId : environment_->gamePlayId();
  if (!isPresent(resolved)) throw AnalyticsException(failure);
  return resolved;
}

// Adds each counter as a payload key under its own name. A game play without a context adds
// nothing and is no error. The message must already have its payload.
void TrackingManager::copyCounters(EventMessage& message, const Text& gamePlayId) const {
  const auto context = environment_->getGamePlayContext(gamePlayId);
  if (!context) return;
  for (const auto& [name, value] : context->stats()) message.payload()->set(name, value);
}

// Checks a record and returns a reference into it, so the caller must keep the shared_ptr for as
// long as it uses the result; the closures do so through their captures. A null "item" gives
// "Parameter 'item' must be specified."
template <class T>
const T& TrackingManager::required(const std::shared_ptr<const T>& record, const char* name) {
  if (!record) throw AnalyticsException(std::string("Parameter '") + name + "' must be specified.");
  return *record;
}

TrackingManager::Action TrackingManager::beginSession(OptionalPayload payload) {
  // The payload is moved into the closure because the closure may outlive this call.
  return defer([payload = std::move(payload)](TrackingManager& self) {
    self.enqueueImportant(self.createEventMessage("BeginSession", payload));
  });
}

TrackingManager::Action TrackingManager::endSession(OptionalPayload payload) {
  return defer([payload = std::move(payload)](TrackingManager& self) {
    const auto message = self.createEventMessage("EndSession", payload);
    // These resets come after the message is built, so EndSession still carries the closing
    // session's id and number. If it was number 12, the next event has a new session id and number
    // 0, and automatic page steps restart at 0 as well.
    self.environment_->setSessionId(platform::Guid::create());
    self.environment_->setStepNumber(0);
    self.environment_->setEventNumber(0);
    self.enqueueImportant(message);
  });
}

TrackingManager::Action TrackingManager::beginGamePlay(Text gamePlayId, std::string level, bool isReplay, Text gameMode,
                                                       Text gameSubMode, OptionalPayload payload) {
  return defer([=, payload = std::move(payload)](TrackingManager& self) {
    // A missing or blank id gets a fresh GUID, so beginning a game play never fails for lack of
    // one.
    const std::string id = isPresent(gamePlayId) ? *gamePlayId : platform::Guid::create();
    // Registered before the message is built, because createEventMessage takes the game modes from
    // this context.
    self.environment_->setGamePlayContext(std::make_shared<GamePlayContext>(id, gameMode, gameSubMode));
    const auto message = self.createEventMessage("BeginGamePlay", payload, id);
    message->payload()->set("Level", level);
    message->payload()->set("IsReplay", isReplay);
    self.enqueueImportant(message);
  });
}

TrackingManager::Action TrackingManager::pauseGamePlay(Text gamePlayId, std::string level, double score,
                                                       OptionalPayload payload) {
  return defer([=, payload = std::move(payload)](TrackingManager& self) {
    // Resolved first: without any id the call throws before an event number is used.
    const Text id = self.resolveGamePlay(gamePlayId, AnalyticsErrors::GAMEPLAY_ID_REQUIRED);
    const auto message = self.createEventMessage("PauseGamePlay", payload, id);
    message->payload()->set("Level", level);
    message->payload()->set("Score", score);
    self.copyCounters(*message, id);
    self.enqueueImportant(message);
    // Cleared only after the counters were copied, so each pause reports what was counted since
    // the last one. With 3 hits before a pause and 2 after it, the pause reports 3 and a following
    // end in the same context reports 2.
    if (const auto context = self.environment_->getGamePlayContext(id)) context->setStats({});
  });
}

TrackingManager::Action TrackingManager::resumeGamePlay(Text gamePlayId, std::string level, Text gameMode,
                                                        Text gameSubMode, OptionalPayload payload) {
  return defer([=, payload = std::move(payload)](TrackingManager& self) {
    // A given id gets a new context with the given modes, in place before the message reads it.
    // Without an id, the current game play keeps the context it has and the mode arguments are not
    // used.
    if (isPresent(gamePlayId))
      self.environment_->setGamePlayContext(std::make_shared<GamePlayContext>(*gamePlayId, gameMode, gameSubMode));
    const Text id = self.resolveGamePlay(gamePlayId, AnalyticsErrors::GAMEPLAY_ID_REQUIRED);
    const auto message = self.createEventMessage("ResumeGamePlay", payload, id);
    message->payload()->set("Level", level);
    self.enqueueImportant(message);
  });
}

// `endState` is captured as a pointer, so the object it points to must still exist when the
// deferred work runs.
TrackingManager::Action TrackingManager::endGamePlay(Text gamePlayId, std::string level, double score,
                                                     const EndState* endState, OptionalPayload payload) {
  return defer([=, payload = std::move(payload)](TrackingManager& self) {
    const Text id = self.resolveGamePlay(gamePlayId, AnalyticsErrors::GAMEPLAY_ID_REQUIRED);
    const auto message = self.createEventMessage("EndGamePlay", payload, id);
    message->payload()->set("Level", level);
    message->payload()->set("Score", score);
    // A throw here leaves the context and its counters in place, so the game play can still be
    // ended by another call.
    if (!endState) throw AnalyticsException("Parameter 'endState' must be specified.");
    message->payload()->set("EndState", endState->toString());
    self.copyCounters(*message, id);
    self.enqueueImportant(message);
    // Last on purpose: the message's modes and the copied counters both come from this context.
    self.environment_->clearGamePlayContext(id);
  });
}

// Creates no event and does not renew lastEventTime_. The sum waits in the context until a pause
// or end copies it into a message.
TrackingManager::Action TrackingManager::increaseCounter(Text gamePlayId, std::string name, std::int32_t value) {
  return defer([=](TrackingManager& self) {
    const Text id = self.resolveGamePlay(gamePlayId, AnalyticsErrors::CURRENT_GAMEPLAY_ID_NOT_DETECTED);
    const auto context = self.environment_->getGamePlayContext(id);
    // An id alone is not enough, since counters live in the context; it must have been set by a
    // begin, or by a resume with an id.
    if (!context) throw AnalyticsException(AnalyticsErrors::GAMEPLAY_CONTEXT_NOT_FOUND);
    // Adds to the stored value: 2 and then 3 under one name make 5, and a negative value lowers
    // it.
    context->stats()[name] += value;
  });
}

TrackingManager::Action TrackingManager::purchase(std::shared_ptr<const TransactionInfo> transaction,
                                                  std::shared_ptr<const ItemInfo> purchaseItem,
                                                  std::shared_ptr<const PriceInfo> priceInfo, Text location,
                                                  OptionalPayload payload) {
  return defer([=, payload = std::move(payload)](TrackingManager& self) {
    const auto message = self.createEventMessage("Purchase", payload);
    Payload& values = *message->payload();
    // All three records are checked before the first key is written, and the first one missing
    // names itself in the exception.
    const TransactionInfo& deal = required(transaction, "transaction");
    const ItemInfo& item = required(purchaseItem, "purchaseItem");
    const PriceInfo& price = required(priceInfo, "priceInfo");
    setTransaction(values, deal);
    setItem(values, "Item", item);
    values.set("Price", price.price());
    values.set("Amount", price.amount());
    values.set("TaxAmount", price.taxAmount());
    // A blank currency code leaves its key out, whereas a missing location is still written as an
    // empty value.
    if (!utils::StringUtils::trim(price.currencyCode()).empty()) values.set("CurrencyCode", price.currencyCode());
    values.set("Location", textOrNull(location));
    self.enqueueImportant(message);
  });
}

// Paid with another item instead of money: the second item takes the place of the price keys,
// under its own prefix.
TrackingManager::Action TrackingManager::purchaseVirtual(std::shared_ptr<const TransactionInfo> transaction,
                                                         std::shared_ptr<const ItemInfo> purchaseItem,
                                                         std::shared_ptr<const ItemInfo> paymentItem, Text location,
                                                         OptionalPayload payload) {
  return defer([=, payload = std::move(payload)](TrackingManager& self) {
    const auto message = self.createEventMessage("PurchaseVirtual", payload);
    Payload& values = *message->payload();
    const TransactionInfo& deal = required(transaction, "transaction");
    const ItemInfo& item = required(purchaseItem, "purchaseItem");
    const ItemInfo& payment = required(paymentItem, "paymentItem");
    setTransaction(values, deal);
    setItem(values, "Item", item);
    setItem(values, "PaymentItem", payment);
    values.set("Location", textOrNull(location));
    self.enqueueImportant(message);
  });
}

TrackingManager::Action TrackingManager::inventoryUpdate(std::shared_ptr<const ItemInfo> item,
                                                         std::shared_ptr<const InventoryTransactionInfo> transaction,
                                                         OptionalPayload payload) {
  return defer([=, payload = std::move(payload)](TrackingManager& self) {
    const auto message = self.createEventMessage("InventoryUpdate", payload);
    Payload& values = *message->payload();
    const ItemInfo& record = required(item, "item");
    setItem(values, "Item", record);
    // Only the item is required. Without a transaction, these three keys stay in the payload with
    // empty values.
    values.set("TransactionId", transaction ? PayloadValue(transaction->id()) : PayloadValue());
    values.set("TransactionProvider", transaction ? PayloadValue(transaction->provider()) : PayloadValue());
    values.set("TransactionType", transaction ? PayloadValue(transaction->type()) : PayloadValue());
    self.enqueueImportant(message);
  });
}

// The pointer is kept until the deferred work runs, so the gender object must live that long; null
// is rejected there, not in this call.
TrackingManager::Action TrackingManager::userGender(const Gender* gender, OptionalPayload payload) {
  return defer([=, payload = std::move(payload)](TrackingManager& self) {
    const auto message = self.createEventMessage("UserGender", payload);
    if (!gender) throw AnalyticsException("Parameter 'gender' must be specified.");
    message->payload()->set("Gender", gender->toString());
    self.enqueueImportant(message);
  });
}

TrackingManager::Action TrackingManager::userDateOfBirth(utils::Date dateOfBirth, OptionalPayload payload) {
  return defer([=, payload = std::move(payload)](TrackingManager& self) {
    const auto message = self.createEventMessage("UserDateOfBirth", payload);
    // Written in the same UTC text form as the event time.
    message->payload()->set("DateOfBirth", utils::DateUtils::getTimeUtc(dateOfBirth));
    self.enqueueImportant(message);
  });
}

TrackingManager::Action TrackingManager::userLocation(std::string location, OptionalPayload payload) {
  return defer([=, payload = std::move(payload)](TrackingManager& self) {
    const auto message = self.createEventMessage("UserLocation", payload);
    message->payload()->set("Location", location);
    self.enqueueImportant(message);
  });
}

// Uses three numeric keys of its own, apart from the single Location text that userLocation
// writes.
TrackingManager::Action TrackingManager::userLocationByGPS(double latitude, double longitude, double accuracy,
                                                           OptionalPayload payload) {
  return defer([=, payload = std::move(payload)](TrackingManager& self) {
    const auto message = self.createEventMessage("UserLocationByGPS", payload);
    message->payload()->set("LocationLatitude", latitude);
    message->payload()->set("LocationLongitude", longitude);
    message->payload()->set("LocationAccuracy", accuracy);
    self.enqueueImportant(message);
  });
}

TrackingManager::Action TrackingManager::userIdentity(std::shared_ptr<const UserIdentity> userIdentity,
                                                      OptionalPayload payload) {
  return defer([=, payload = std::move(payload)](TrackingManager& self) {
    const auto message = self.createEventMessage("UserIdentity", payload);
    // A missing identity throws when the work runs, and nothing is queued.
    if (!userIdentity) throw AnalyticsException(AnalyticsErrors::USER_IDENTITY_REQUIRED);
    message->payload()->set("Identity", userIdentity->id());
    message->payload()->set("IdentityProvider", userIdentity->provider());
    self.enqueueImportant(message);
  });
}

// An event with only the common keys. Like any built event it postpones the idle report;
// activity() does that without queuing anything.
TrackingManager::Action TrackingManager::ping(OptionalPayload payload) {
  return defer([payload = std::move(payload)](TrackingManager& self) {
    self.enqueueImportant(self.createEventMessage("Ping", payload));
  });
}

// The captured exception_ptr keeps the exception alive until its text is read in the deferred
// work.
TrackingManager::Action TrackingManager::error(std::string message, std::exception_ptr exception,
                                               OptionalPayload payload) {
  return defer([=, payload = std::move(payload)](TrackingManager& self) {
    const auto built = self.createEventMessage("Error", payload);
    built->payload()->set("Message", message);
    if (exception) {
      // The setting must not be negative, since the cast would turn it into a huge limit. The
      // limit is applied here to the exception text, not to the message.
      const auto limit = static_cast<std::size_t>(self.settings_->maxPayloadValueLength());
      built->payload()->set("Exception", utils::StringUtils::cut(errorText(exception), limit));
    } else {
      // The key is written even without an exception.
      built->payload()->set("Exception", PayloadValue());
    }
    self.enqueueImportant(built);
  });
}

// The one call that can choose the queue: `important` selects the persistent queue, otherwise the
// not-important one. The name is used as given.
TrackingManager::Action TrackingManager::customEvent(std::string eventName, bool important, OptionalPayload payload) {
  return defer([=, payload = std::move(payload)](TrackingManager& self) {
    const auto message = self.createEventMessage(eventName, payload);
    (important ? self.persistentQueue_ : self.notImportantQueue_)->enqueue(message);
  });
}

TrackingManager::Action TrackingManager::awardEarned(std::string award, OptionalPayload payload) {
  return defer([=, payload = std::move(payload)](TrackingManager& self) {
    const auto message = self.createEventMessage("AwardEarned", payload);
    message->payload()->set("Award", award);
    self.enqueueImportant(message);
  });
}

TrackingManager::Action TrackingManager::adImpression(std::string adProvider, std::string adDimensions, std::string ad,
                                                      OptionalPayload payload) {
  return defer([=, payload = std::move(payload)](TrackingManager& self) {
    const auto message = self.createEventMessage("AdImpression", payload);
    message->payload()->set("AdProvider", adProvider);
    message->payload()->set("AdDimensions", adDimensions);
    message->payload()->set("Ad", ad);
    self.enqueueImportant(message);
  });
}

// Writes the same three keys as adImpression, so only the event name tells the two apart.
TrackingManager::Action TrackingManager::adClick(std::string adProvider, std::string adDimensions, std::string ad,
                                                 OptionalPayload payload) {
  return defer([=, payload = std::move(payload)](TrackingManager& self) {
    const auto message = self.createEventMessage("AdClick", payload);
    message->payload()->set("AdProvider", adProvider);
    message->payload()->set("AdDimensions", adDimensions);
    message->payload()->set("Ad", ad);
    self.enqueueImportant(message);
  });
}

TrackingManager::Action TrackingManager::pageView(std::string pageName, std::int32_t stepNumber,
                                                  OptionalPayload payload) {
  return defer([=, payload = std::move(payload)](TrackingManager& self) {
    const auto message = self.createEventMessage("PageView", payload);
    message->payload()->set("PageName", pageName);
    std::int32_t step = stepNumber;
    // -1 asks for automatic numbering. With 4 stored, the page gets step 4 and 5 is stored; an
    // explicit 9 is sent as 9 and leaves the stored number alone.
    if (step == -1) {
      step = self.environment_->stepNumber();
      self.environment_->setStepNumber(step + 1);
    }
    message->payload()->set("Step", std::int64_t{step});
    self.enqueueImportant(message);
  });
}

TrackingManager::Action TrackingManager::viralRequest(Text requestId, const ViralType* type, std::string viralItem,
                                                      std::shared_ptr<const UserIdentity> sentUserInfo,
                                                      OptionalPayload payload) {
  return defer([=, payload = std::move(payload)](TrackingManager& self) {
    const auto message = self.createEventMessage("ViralRequest", payload);
    // Unset and empty ids are rejected; one made of spaces passes, because isPresent is not used
    // here.
    if (!requestId || requestId->empty()) throw AnalyticsException(AnalyticsErrors::REQUEST_ID_INVALID);
    if (!type) throw AnalyticsException("Parameter 'type' must be specified.");
    message->payload()->set("ViralType", type->toString());
    message->payload()->set("ViralItem", viralItem);
    message->payload()->set("ViralRequestId", *requestId);
    // The recipient is optional, and without one neither key is written.
    if (sentUserInfo) {
      message->payload()->set("SentUserId", sentUserInfo->id());
      message->payload()->set("IdentityProvider", sentUserInfo->provider());
    }
    self.enqueueImportant(message);
  });
}

// Checks and writes the same request id, type and item as viralRequest, but has no recipient.
// `type` must stay valid until the deferred work runs.
TrackingManager::Action TrackingManager::viralResponse(Text requestId, const ViralType* type, std::string viralItem,
                                                       OptionalPayload payload) {
  return defer([=, payload = std::move(payload)](TrackingManager& self) {
    const auto message = self.createEventMessage("ViralResponse", payload);
    if (!requestId || requestId->empty()) throw AnalyticsException(AnalyticsErrors::REQUEST_ID_INVALID);
    if (!type) throw AnalyticsException("Parameter 'type' must be specified.");
    message->payload()->set("ViralType", type->toString());
    message->payload()->set("ViralItem", viralItem);
    message->payload()->set("ViralRequestId", *requestId);
    self.enqueueImportant(message);
  });
}

// Postpones the idle report without creating a message or using an event number. It goes through
// the dispatcher like the events, so it takes effect only when the work runs.
TrackingManager::Action TrackingManager::activity() {
  return defer([](TrackingManager& self) { self.lastEventTime_ = self.nowMs(); });
}

}  // namespace zandle::xelor::analytics::sdk
