/*
 * Declares the manager that every tracked event passes through on its way to the server. The event
 * methods take their arguments by value or shared pointer, wrap the work with defer() and return
 * at once; the dispatcher later runs that work against this object, where createEventMessage()
 * supplies the common fields and a queue takes the finished message. Two queues, one sender and
 * one clock are handed in through create(), the only way to obtain an instance. flushEvents() and
 * createEventMessage() are the exceptions that act during the call itself.
 */
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "xelor/analytics/sdk/EndState.h"
#include "xelor/analytics/sdk/EventMessage.h"
#include "xelor/analytics/sdk/Gender.h"
#include "xelor/analytics/sdk/IAsyncAction.h"
#include "xelor/analytics/sdk/IEnvironment.h"
#include "xelor/analytics/sdk/InventoryTransactionInfo.h"
#include "xelor/analytics/sdk/ItemInfo.h"
#include "xelor/analytics/sdk/Payload.h"
#include "xelor/analytics/sdk/PriceInfo.h"
#include "xelor/analytics/sdk/Settings.h"
#include "xelor/analytics/sdk/TransactionInfo.h"
#include "xelor/analytics/sdk/UserIdentity.h"
#include "xelor/analytics/sdk/ViralType.h"
#include "xelor/analytics/sdk/dispatch/IDispatcher.h"
#include "xelor/analytics/sdk/net/IEventSender.h"
#include "xelor/analytics/sdk/net/QueueWorker.h"
#include "xelor/analytics/sdk/queue/IPersistentQueue.h"
#include "xelor/analytics/utils/Date.h"
#include "xelor/analytics/utils/IDateClock.h"

namespace zandle::xelor::analytics::sdk {

// Turns each tracking call into a message built and queued later, on the dispatcher: a call only
// captures its arguments and returns the dispatcher's handle. Records given by pointer are read when
// the action runs.
class TrackingManager final : public std::enable_shared_from_this<TrackingManager> {
 public:
  static constexpr double CHECK_CONNECTION_INTERVAL = 60000;

  using Action = std::shared_ptr<IAsyncAction>;
  using OptionalPayload = std::optional<Payload>;
  using Text = std::optional<std::string>;

  // The important queue comes first.
  static std::shared_ptr<TrackingManager> create(
      std::shared_ptr<IEnvironment> environment, std::shared_ptr<IPersistentQueue> persistentQueue,
      std::shared_ptr<IPersistentQueue> notImportantQueue, std::shared_ptr<IEventSender> eventSender,
      std::shared_ptr<IDispatcher> dispatcher, std::shared_ptr<const Settings> settings,
      std::shared_ptr<utils::IDateClock> clock = utils::IDateClock::system());
  // A copy would share the queues and the worker but keep its own lastEventTime_, so the two would
  // drift apart.
  TrackingManager(const TrackingManager&) = delete;
  TrackingManager& operator=(const TrackingManager&) = delete;

  // Starts a delivery unless one waits for its answer. Runs at once.
  void flushEvents();
  // A message with the fields and keys every message carries; consumes an event number.
  std::shared_ptr<EventMessage> createEventMessage(const std::string& eventName,
                                                   const OptionalPayload& payload = std::nullopt,
                                                   const Text& gamePlayId = std::nullopt);
  // This and the two pointer getters below return references to members. Copy the shared pointer
  // if it has to outlive the manager.
  const std::shared_ptr<IEnvironment>& environment() const { return environment_; }
  // Milliseconds since 1970 of the last message built or activity reported.
  std::int64_t lastEventTime() const { return lastEventTime_; }
  const std::shared_ptr<utils::IDateClock>& clock() const { return clock_; }
  const std::shared_ptr<QueueWorker>& queueWorker() const { return queueWorker_; }

  // The payload is taken by value so that the deferred work can own it; a reference to the
  // caller's object could dangle by the time the dispatcher runs the action.
  Action beginSession(OptionalPayload payload = std::nullopt);
  Action endSession(OptionalPayload payload = std::nullopt);
  Action beginGamePlay(Text gamePlayId, std::string level, bool isReplay, Text gameMode = std::nullopt,
                       Text gameSubMode = std::nullopt, OptionalPayload payload = std::nullopt);
  Action pauseGamePlay(Text gamePlayId, std::string level, double score, OptionalPayload payload = std::nullopt);
  Action resumeGamePlay(Text gamePlayId, std::string level, Text gameMode = std::nullopt,
                        Text gameSubMode = std::nullopt, OptionalPayload payload = std::nullopt);
  // endState is a raw pointer with no ownership behind it. Since it is read only when the action
  // runs, the object must still exist then, not just during this call.
  Action endGamePlay(Text gamePlayId, std::string level, double score, const EndState* endState,
                     OptionalPayload payload = std::nullopt);
  Action increaseCounter(Text gamePlayId, std::string name, std::int32_t value = 1);
  // The shared pointers keep the three records alive until the action has run. They are not
  // snapshots: a change made to a record in the meantime shows in the message.
  Action purchase(std::shared_ptr<const TransactionInfo> transaction, std::shared_ptr<const ItemInfo> purchaseItem,
                  std::shared_ptr<const PriceInfo> priceInfo, Text location = std::nullopt,
                  OptionalPayload payload = std::nullopt);
  Action purchaseVirtual(std::shared_ptr<const TransactionInfo> transaction,
                         std::shared_ptr<const ItemInfo> purchaseItem, std::shared_ptr<const ItemInfo> paymentItem,
                         Text location = std::nullopt, OptionalPayload payload = std::nullopt);
  // The transaction may be left out, as its null default shows; the item has no default.
  Action inventoryUpdate(std::shared_ptr<const ItemInfo> item,
                         std::shared_ptr<const InventoryTransactionInfo> transaction = nullptr,
                         OptionalPayload payload = std::nullopt);
  // The same lifetime rule holds as for endState: the pointed-to gender must outlive the deferred
  // action.
  Action userGender(const Gender* gender, OptionalPayload payload = std::nullopt);
  // The date is a plain value in whole milliseconds since 1970, so it carries no time zone of its
  // own.
  Action userDateOfBirth(utils::Date dateOfBirth, OptionalPayload payload = std::nullopt);
  Action userLocation(std::string location, OptionalPayload payload = std::nullopt);
  Action userLocationByGPS(double latitude, double longitude, double accuracy, OptionalPayload payload = std::nullopt);
  Action userIdentity(std::shared_ptr<const UserIdentity> userIdentity, OptionalPayload payload = std::nullopt);
  Action ping(OptionalPayload payload = std::nullopt);
  // An exception_ptr shares ownership of the exception object, so a caller may pass
  // std::current_exception() from a catch block and the object is still there when the action
  // runs.
  Action error(std::string message, std::exception_ptr exception, OptionalPayload payload = std::nullopt);
  Action customEvent(std::string eventName, bool important = true, OptionalPayload payload = std::nullopt);
  Action awardEarned(std::string award, OptionalPayload payload = std::nullopt);
  Action adImpression(std::string adProvider, std::string adDimensions, std::string ad,
                      OptionalPayload payload = std::nullopt);
  Action adClick(std::string adProvider, std::string adDimensions, std::string ad,
                 OptionalPayload payload = std::nullopt);
  Action pageView(std::string pageName, std::int32_t stepNumber = -1, OptionalPayload payload = std::nullopt);
  // The sent user is who received the request: its id and identity provider.
  Action viralRequest(Text requestId, const ViralType* type, std::string viralItem,
                      std::shared_ptr<const UserIdentity> sentUserInfo = nullptr,
                      OptionalPayload payload = std::nullopt);
  // Unlike viralRequest(), this takes no user record. The type is again a raw pointer that has to
  // stay valid until the action runs.
  Action viralResponse(Text requestId, const ViralType* type, std::string viralItem,
                       OptionalPayload payload = std::nullopt);
  // Carries no payload; it counts as a sign of life, which moves lastEventTime() just as a built
  // message does.
  Action activity();

 private:
  // Private so that each instance is held by a shared_ptr, which enable_shared_from_this needs
  // before it can hand out references to the object. std::make_shared can't reach a private
  // constructor, so create() has to allocate in another way. The event sender given to create() is
  // not passed on here.
  TrackingManager(std::shared_ptr<IEnvironment> environment, std::shared_ptr<IPersistentQueue> persistentQueue,
                  std::shared_ptr<IPersistentQueue> notImportantQueue, std::shared_ptr<IDispatcher> dispatcher,
                  std::shared_ptr<const Settings> settings, std::shared_ptr<utils::IDateClock> clock);

  // Hands the work to the dispatcher; it runs only while this manager lives.
  Action defer(std::function<void(TrackingManager&)> work);
  // Date already counts whole milliseconds since 1970, the same unit and origin as lastEventTime_,
  // so the two can be compared directly.
  std::int64_t nowMs() const;
  static bool isPresent(const Text& gamePlayId);
  // The call's gameplay when present, else the current one; throws with the text when neither is.
  Text resolveGamePlay(const Text& gamePlayId, const char* failure) const;
  // Writes into the message alone; being const, it leaves the manager's own members as they are.
  void copyCounters(EventMessage& message, const Text& gamePlayId) const;
  // Goes to the first queue given to create(). With the queues TrackingSubsystem builds, the
  // message meets the limit first, then any validation, then the store.
  void enqueueImportant(const std::shared_ptr<EventMessage>& message) { persistentQueue_->enqueue(message); }
  // Fails the action when a record it needs is missing.
  template <class T>
  static const T& required(const std::shared_ptr<const T>& record, const char* name);

  std::shared_ptr<IEnvironment> environment_;
  std::shared_ptr<IPersistentQueue> persistentQueue_;
  std::shared_ptr<IPersistentQueue> notImportantQueue_;
  std::shared_ptr<IDispatcher> dispatcher_;
  std::shared_ptr<const Settings> settings_;
  std::shared_ptr<utils::IDateClock> clock_;
  // Declared after the queues, settings and clock, so its reference is the first of them to be let
  // go when the manager is destroyed.
  std::shared_ptr<QueueWorker> queueWorker_;
  // Stays 0 until the first message or activity, so an idle time measured from it before then
  // would span everything since 1970.
  std::int64_t lastEventTime_ = 0;
};

}  // namespace zandle::xelor::analytics::sdk
