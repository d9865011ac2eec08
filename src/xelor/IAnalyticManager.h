/*
 * Declares the calls by which the game reports what happens: sessions, gameplays, page views,
 * purchases, ads, facts about the user and errors. The reporting calls return an Action, while
 * starting up, the two web-only calls and setting the common parameters return nothing. Most
 * reports end in an optional payload and an optional web event, in that order. All methods are
 * pure virtual, so an implementation must supply each one.
 */
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/IService.h"
#include "xelor/KeyValuePair.h"
#include "xelor/XLInfo.h"
#include "xelor/analytics/ga/GAEvent.h"
#include "xelor/analytics/ga/GAInfo.h"
#include "xelor/analytics/sdk/EndState.h"
#include "xelor/analytics/sdk/Gender.h"
#include "xelor/analytics/sdk/IAsyncAction.h"
#include "xelor/analytics/sdk/InventoryTransactionInfo.h"
#include "xelor/analytics/sdk/ItemInfo.h"
#include "xelor/analytics/sdk/Payload.h"
#include "xelor/analytics/sdk/PriceInfo.h"
#include "xelor/analytics/sdk/TransactionInfo.h"
#include "xelor/analytics/utils/Date.h"

namespace zandle::xelor {

// The game's analytics service. Every call returns at once with the handle of the deferred work (the
// game never reads it); the message is built, queued and sent later. Payloads are taken by value, so
// a caller's map is never changed. A web event is attached only while the web-analytics bridge is
// active, which it never is in this build.
class IAnalyticManager : public virtual core::IService {
 public:
  // A compile-time constant, so the name can be read without an instance.
  static constexpr const char* QUALIFIED_NAME = "zandle.xelor.IAnalyticManager";

  using Action = std::shared_ptr<analytics::sdk::IAsyncAction>;
  using OptionalPayload = std::optional<analytics::sdk::Payload>;
  using OptionalGAEvent = std::optional<analytics::ga::GAEvent>;
  using Text = std::optional<std::string>;

  // Starts analytics; the module calls it, the game does not.
  virtual void initialize(std::shared_ptr<XLInfo> xlInfo, std::shared_ptr<analytics::ga::GAInfo> gaInfo = nullptr) = 0;
  // For the web-analytics bridge alone, while it is active; otherwise nothing.
  virtual void sendGAEvent(const analytics::ga::GAEvent& event, bool important = true) = 0;
  // Default arguments follow the type a call is made through, not the object behind it. An
  // override that declares another default would therefore act differently when called through
  // this interface.
  virtual void sendGAPageView(const std::string& pageURL, bool important = true) = 0;
  // Both texts are required: unlike a Text parameter, they cannot be marked as absent.
  virtual Action userIdentity(const std::string& id, const std::string& provider,
                              OptionalPayload payload = std::nullopt, OptionalGAEvent gaEvent = std::nullopt) = 0;
  // To attach a web event without a payload, pass std::nullopt in the payload's place, as in
  // beginSession(std::nullopt, event). The same holds for the other calls that end in this pair.
  virtual Action beginSession(OptionalPayload payload = std::nullopt, OptionalGAEvent gaEvent = std::nullopt) = 0;
  // Takes no session id, so the caller cannot say which session it ends.
  virtual Action endSession(OptionalPayload payload = std::nullopt, OptionalGAEvent gaEvent = std::nullopt) = 0;
  // The id may be absent but has no default, so the caller must pass an id or std::nullopt. The
  // mode and the sub-mode are separate optionals: a sub-mode alone needs std::nullopt before it.
  virtual Action beginGamePlay(Text gamePlayId, const std::string& level, bool isReplay, Text gameMode = std::nullopt,
                               Text gameSubMode = std::nullopt, OptionalPayload payload = std::nullopt,
                               OptionalGAEvent gaEvent = std::nullopt) = 0;
  // Carries the score at the pause; resumeGamePlay takes no score but accepts the modes again.
  virtual Action pauseGamePlay(Text gamePlayId, const std::string& level, double score,
                               OptionalPayload payload = std::nullopt, OptionalGAEvent gaEvent = std::nullopt) = 0;
  virtual Action resumeGamePlay(Text gamePlayId, const std::string& level, Text gameMode = std::nullopt,
                                Text gameSubMode = std::nullopt, OptionalPayload payload = std::nullopt,
                                OptionalGAEvent gaEvent = std::nullopt) = 0;
  // The end state is required and comes after the score, so a gameplay cannot be reported as ended
  // without one.
  virtual Action endGamePlay(Text gamePlayId, const std::string& level, double score,
                             const analytics::sdk::EndState& endState, OptionalPayload payload = std::nullopt,
                             OptionalGAEvent gaEvent = std::nullopt) = 0;
  // A step of -1 lets the client count the steps.
  virtual Action pageView(const std::string& pageName, Text pageURL = std::nullopt, std::int32_t step = -1,
                          OptionalPayload payload = std::nullopt) = 0;
  // The three infos are shared pointers to const: an implementation can keep them after the call
  // but cannot change them through these pointers. They are not copied by being passed, so a
  // change the caller makes through its own pointer shows in them too.
  virtual Action purchase(std::shared_ptr<const analytics::sdk::TransactionInfo> transaction,
                          std::shared_ptr<const analytics::sdk::ItemInfo> item,
                          std::shared_ptr<const analytics::sdk::PriceInfo> price, Text location = std::nullopt,
                          OptionalPayload payload = std::nullopt, OptionalGAEvent gaEvent = std::nullopt) = 0;
  // Paid with an item instead of a price. `item` and `paymentItem` have the same type, so the
  // compiler does not notice when they are swapped: the thing bought comes first, the thing given
  // for it second.
  virtual Action purchaseVirtual(std::shared_ptr<const analytics::sdk::TransactionInfo> transaction,
                                 std::shared_ptr<const analytics::sdk::ItemInfo> item,
                                 std::shared_ptr<const analytics::sdk::ItemInfo> paymentItem,
                                 Text location = std::nullopt, OptionalPayload payload = std::nullopt,
                                 OptionalGAEvent gaEvent = std::nullopt) = 0;
  // Provider, dimensions and ad are all plain strings, so only their order tells them apart;
  // adClick takes them in the same order.
  virtual Action adImpression(const std::string& adProvider, const std::string& adDimensions, const std::string& ad,
                              OptionalPayload payload = std::nullopt, OptionalGAEvent gaEvent = std::nullopt) = 0;
  virtual Action adClick(const std::string& adProvider, const std::string& adDimensions, const std::string& ad,
                         OptionalPayload payload = std::nullopt, OptionalGAEvent gaEvent = std::nullopt) = 0;
  // `important` stands before the payload, so a call that passes a payload has to state it as
  // well, as in customEvent(name, true, payload).
  virtual Action customEvent(const std::string& eventName, bool important = true,
                             OptionalPayload payload = std::nullopt, OptionalGAEvent gaEvent = std::nullopt) = 0;
  // The transaction may be left out, and is then null; an implementation has to allow for that.
  virtual Action inventoryUpdate(std::shared_ptr<const analytics::sdk::ItemInfo> item,
                                 std::shared_ptr<const analytics::sdk::InventoryTransactionInfo> transaction = nullptr,
                                 OptionalPayload payload = std::nullopt, OptionalGAEvent gaEvent = std::nullopt) = 0;
  // The gender is required; only the payload and the web event can be left out.
  virtual Action userGender(const analytics::sdk::Gender& gender, OptionalPayload payload = std::nullopt,
                            OptionalGAEvent gaEvent = std::nullopt) = 0;
  // The date is passed by value, so the caller's own date is not affected by the call.
  virtual Action userDateOfBirth(analytics::utils::Date date, OptionalPayload payload = std::nullopt,
                                 OptionalGAEvent gaEvent = std::nullopt) = 0;
  virtual Action userLocation(const std::string& location, OptionalPayload payload = std::nullopt,
                              OptionalGAEvent gaEvent = std::nullopt) = 0;
  // Three doubles in a row: latitude, longitude, accuracy. A wrong order still compiles.
  virtual Action userLocationByGPS(double latitude, double longitude, double accuracy,
                                   OptionalPayload payload = std::nullopt, OptionalGAEvent gaEvent = std::nullopt) = 0;
  virtual Action ping(OptionalPayload payload = std::nullopt, OptionalGAEvent gaEvent = std::nullopt) = 0;
  // An exception_ptr keeps the exception alive after its catch block has ended, which suits work
  // done later. Inside a catch block std::current_exception() supplies it; with no exception at
  // hand a null one can be passed, since the parameter has no default.
  virtual Action error(const std::string& message, std::exception_ptr error, OptionalPayload payload = std::nullopt,
                       OptionalGAEvent gaEvent = std::nullopt) = 0;
  // The award is named by text alone; further details have to go into the payload.
  virtual Action awardEarned(const std::string& award, OptionalPayload payload = std::nullopt,
                             OptionalGAEvent gaEvent = std::nullopt) = 0;
  // Marks the time of the last activity; no message.
  virtual Action activity() = 0;
  // Adds to the gameplay's named counter (the current gameplay when none is given); no message.
  virtual Action increaseCounter(const std::string& name, std::int32_t value = 1, Text gamePlayId = std::nullopt) = 0;
  // Written into the payload of every later message.
  virtual void setCommonParams(std::vector<KeyValuePair> commonParams) = 0;
};

}  // namespace zandle::xelor
