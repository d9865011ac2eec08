/*
 * Turns every analytics operation into a comparable record, so a test can check what was sent
 * without any network. Each override converts its arguments to JSON and hands them, with its own
 * name, to `record`, which appends an `AnalyticCall` to `calls_` and gives back a finished action;
 * the operations that return nothing drop that action. Tests read the list through the accessors
 * and compare its entries with ones built by `analyticCall`, which also builds the recorded ones,
 * so both sides have the same shape. The list has no lock, so calling and reading must not overlap
 * on different threads.
 */
#pragma once

#include <cmath>
#include <exception>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/CompletedAsyncAction.h"
#include "xelor/IAnalyticManager.h"

namespace zandle::test {

// Records every call of the analytics service in order, with its operation and its arguments, and
// answers each with a handle that has already completed. Call it through `IAnalyticManager&`, as the game
// does: the default arguments live on the interface.
//
// Arguments are kept as JSON values in the order of the operation's parameters: texts as strings,
// none as null, numbers and flags as they are, enums as their text, payloads and records as objects,
// an error as its message. So a test writes
//   EXPECT_EQ(fake.calls()[2], analyticCall("pauseGamePlay", {id, "3", 1200, nullptr, nullptr}));
struct AnalyticCall {
  std::string operation;
  // Starts as an empty array, not as JSON null, so a call without arguments prints as [] and
  // equals an expectation written without any.
  nlohmann::ordered_json arguments = nlohmann::ordered_json::array();

  // The JSON library compares numbers by value across integer and floating types, so an expected
  // 1200 matches a recorded 1200.0. Objects in ordered JSON compare in key order too, so an
  // expected record must list its keys in the order used by the `of` overloads below.
  bool operator==(const AnalyticCall&) const = default;
};

// An expected call; the arguments always form an array (a braced pair of a text and a value would
// otherwise read as a JSON object).
inline AnalyticCall analyticCall(std::string operation, std::initializer_list<nlohmann::ordered_json> arguments = {}) {
  // Only the operation is given here; `arguments` keeps its default, the empty array that the loop
  // then fills.
  AnalyticCall call{std::move(operation)};
  for (const auto& argument : arguments) call.arguments.push_back(argument);
  return call;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `AnalyticCall`. The dump is on one line, and text that is not valid UTF-8 gets replacement
// characters; the default handling would throw while a failure is being printed.
inline void PrintTo(const AnalyticCall& call, std::ostream* out) {
  *out << call.operation << call.arguments.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

class RecordingAnalyticManager final : public xelor::IAnalyticManager {
 public:
  using Json = nlohmann::ordered_json;

  // Refers to the live list: a later call may move its elements and `clear` removes them, so copy
  // an entry that must outlast either.
  const std::vector<AnalyticCall>& calls() const { return calls_; }
  // The operations alone, in call order.
  std::vector<std::string> operations() const {
    std::vector<std::string> names;
    for (const auto& call : calls_) names.push_back(call.operation);
    return names;
  }
  // Matches the whole name exactly and keeps call order. The result is a copy, empty when nothing
  // matches, and stays valid after `clear`.
  std::vector<AnalyticCall> callsOf(const std::string& operation) const {
    std::vector<AnalyticCall> found;
    for (const auto& call : calls_) {
      if (call.operation == operation) found.push_back(call);
    }
    return found;
  }
  void clear() { calls_.clear(); }

  void initialize(std::shared_ptr<xelor::XLInfo> xlInfo,
                  std::shared_ptr<xelor::analytics::ga::GAInfo> gaInfo) override {
    // Only the presence of `xlInfo` is recorded, as a fixed text, while `gaInfo` is reduced to its
    // account. With the first given and the second null, the arguments are ["XLInfo", null].
    record("initialize", {xlInfo ? Json("XLInfo") : Json(nullptr), gaInfo ? Json(gaInfo->account()) : Json(nullptr)});
  }
  void sendGAEvent(const xelor::analytics::ga::GAEvent& event, bool important) override {
    // The event is a reference and so cannot be absent; it is converted directly, without the null
    // handling of `of`.
    record("sendGAEvent", {event.toJson(), important});
  }
  void sendGAPageView(const std::string& pageURL, bool important) override {
    record("sendGAPageView", {pageURL, important});
  }
  Action userIdentity(const std::string& id, const std::string& provider, OptionalPayload payload,
                      OptionalGAEvent gaEvent) override {
    // Absent optional arguments are still recorded, as null, so each parameter keeps its index:
    // here the payload is at 2 and the event at 3, whether given or not.
    return record("userIdentity", {id, provider, of(payload), of(gaEvent)});
  }
  Action beginSession(OptionalPayload payload, OptionalGAEvent gaEvent) override {
    return record("beginSession", {of(payload), of(gaEvent)});
  }
  Action endSession(OptionalPayload payload, OptionalGAEvent gaEvent) override {
    return record("endSession", {of(payload), of(gaEvent)});
  }
  Action beginGamePlay(Text gamePlayId, const std::string& level, bool isReplay, Text gameMode, Text gameSubMode,
                       OptionalPayload payload, OptionalGAEvent gaEvent) override {
    return record("beginGamePlay",
                  {of(gamePlayId), level, isReplay, of(gameMode), of(gameSubMode), of(payload), of(gaEvent)});
  }
  Action pauseGamePlay(Text gamePlayId, const std::string& level, double score, OptionalPayload payload,
                       OptionalGAEvent gaEvent) override {
    // The score passes through `number`, so a NaN score for level "3" is recorded as ["g", "3",
    // null, null, null] when the id is "g" and no payload or event is given.
    return record("pauseGamePlay", {of(gamePlayId), level, number(score), of(payload), of(gaEvent)});
  }
  Action resumeGamePlay(Text gamePlayId, const std::string& level, Text gameMode, Text gameSubMode,
                        OptionalPayload payload, OptionalGAEvent gaEvent) override {
    return record("resumeGamePlay", {of(gamePlayId), level, of(gameMode), of(gameSubMode), of(payload), of(gaEvent)});
  }
  Action endGamePlay(Text gamePlayId, const std::string& level, double score,
                     const xelor::analytics::sdk::EndState& endState, OptionalPayload payload,
                     OptionalGAEvent gaEvent) override {
    return record("endGamePlay", {of(gamePlayId), level, number(score), endState.toString(), of(payload), of(gaEvent)});
  }
  Action pageView(const std::string& pageName, Text pageURL, std::int32_t step, OptionalPayload payload) override {
    return record("pageView", {pageName, of(pageURL), step, of(payload)});
  }
  Action purchase(std::shared_ptr<const xelor::analytics::sdk::TransactionInfo> transaction,
                  std::shared_ptr<const xelor::analytics::sdk::ItemInfo> item,
                  std::shared_ptr<const xelor::analytics::sdk::PriceInfo> price, Text location, OptionalPayload payload,
                  OptionalGAEvent gaEvent) override {
    // The static pointer type picks the `of` overload, so even a null transaction, item or price
    // resolves without ambiguity and is recorded as null.
    return record("purchase", {of(transaction), of(item), of(price), of(location), of(payload), of(gaEvent)});
  }
  Action purchaseVirtual(std::shared_ptr<const xelor::analytics::sdk::TransactionInfo> transaction,
                         std::shared_ptr<const xelor::analytics::sdk::ItemInfo> item,
                         std::shared_ptr<const xelor::analytics::sdk::ItemInfo> paymentItem, Text location,
                         OptionalPayload payload, OptionalGAEvent gaEvent) override {
    // The item and the payment item are converted by the same overload and look alike in the
    // record; only their positions, 1 and 2, tell them apart.
    return record("purchaseVirtual",
                  {of(transaction), of(item), of(paymentItem), of(location), of(payload), of(gaEvent)});
  }
  Action adImpression(const std::string& adProvider, const std::string& adDimensions, const std::string& ad,
                      OptionalPayload payload, OptionalGAEvent gaEvent) override {
    return record("adImpression", {adProvider, adDimensions, ad, of(payload), of(gaEvent)});
  }
  Action adClick(const std::string& adProvider, const std::string& adDimensions, const std::string& ad,
                 OptionalPayload payload, OptionalGAEvent gaEvent) override {
    return record("adClick", {adProvider, adDimensions, ad, of(payload), of(gaEvent)});
  }
  Action customEvent(const std::string& eventName, bool important, OptionalPayload payload,
                     OptionalGAEvent gaEvent) override {
    return record("customEvent", {eventName, important, of(payload), of(gaEvent)});
  }
  Action inventoryUpdate(std::shared_ptr<const xelor::analytics::sdk::ItemInfo> item,
                         std::shared_ptr<const xelor::analytics::sdk::InventoryTransactionInfo> transaction,
                         OptionalPayload payload, OptionalGAEvent gaEvent) override {
    // The item comes first and the transaction second, the reverse of the two purchase operations,
    // so indexes in expectations cannot be carried over from those.
    return record("inventoryUpdate", {of(item), of(transaction), of(payload), of(gaEvent)});
  }
  Action userGender(const xelor::analytics::sdk::Gender& gender, OptionalPayload payload,
                    OptionalGAEvent gaEvent) override {
    return record("userGender", {gender.toString(), of(payload), of(gaEvent)});
  }
  Action userDateOfBirth(xelor::analytics::utils::Date date, OptionalPayload payload,
                         OptionalGAEvent gaEvent) override {
    // Recorded as a bare tick count since the epoch, in the unit of `Date`'s own duration; an
    // expectation has to use the same unit.
    return record("userDateOfBirth", {date.time_since_epoch().count(), of(payload), of(gaEvent)});
  }
  Action userLocation(const std::string& location, OptionalPayload payload, OptionalGAEvent gaEvent) override {
    return record("userLocation", {location, of(payload), of(gaEvent)});
  }
  Action userLocationByGPS(double latitude, double longitude, double accuracy, OptionalPayload payload,
                           OptionalGAEvent gaEvent) override {
    // Each coordinate is checked on its own: 48.5, 2.25 and an infinite accuracy are recorded as
    // 48.5, 2.25 and null.
    return record("userLocationByGPS",
                  {number(latitude), number(longitude), number(accuracy), of(payload), of(gaEvent)});
  }
  Action ping(OptionalPayload payload, OptionalGAEvent gaEvent) override {
    return record("ping", {of(payload), of(gaEvent)});
  }
  Action error(const std::string& message, std::exception_ptr error, OptionalPayload payload,
               OptionalGAEvent gaEvent) override {
    return record("error", {message, errorText(error), of(payload), of(gaEvent)});
  }
  Action awardEarned(const std::string& award, OptionalPayload payload, OptionalGAEvent gaEvent) override {
    return record("awardEarned", {award, of(payload), of(gaEvent)});
  }
  // An empty list gives the arguments [], which equals `analyticCall("activity")`.
  Action activity() override { return record("activity", {}); }
  Action increaseCounter(const std::string& name, std::int32_t value, Text gamePlayId) override {
    return record("increaseCounter", {name, value, of(gamePlayId)});
  }
  void setCommonParams(std::vector<xelor::KeyValuePair> commonParams) override {
    // All pairs go into one array that is the operation's single argument. One parameter k with
    // the value v gives the arguments [[["k", "v"]]]. The JSON library reads a braced {{"k", "v"}}
    // as an object, so an expectation should build these arrays explicitly.
    Json pairs = Json::array();
    for (const auto& pair : commonParams) pairs.push_back({pair.key(), pair.value()});
    record("setCommonParams", {std::move(pairs)});
  }

 private:
  // Every override ends here. The entry is stored before the action is returned, so a caller that
  // reacts to the completed action already finds its call in the list. Each call gets its own
  // action object.
  Action record(std::string operation, std::initializer_list<Json> arguments) {
    calls_.push_back(analyticCall(std::move(operation), arguments));
    return std::make_shared<CompletedAsyncAction>();
  }

  // NaN differs even from itself, so a recorded NaN could never match an expectation, and JSON has
  // no form for infinities. Both become null; finite values are kept unchanged.
  static Json number(double value) { return std::isfinite(value) ? Json(value) : Json(nullptr); }
  // An empty text stays "" and is thus distinct from an absent one, which becomes null.
  static Json of(const Text& text) { return text ? Json(*text) : Json(nullptr); }
  static Json of(const OptionalPayload& payload) { return payload ? payload->toJson() : Json(nullptr); }
  static Json of(const OptionalGAEvent& event) { return event ? event->toJson() : Json(nullptr); }
  static Json of(const std::shared_ptr<const xelor::analytics::sdk::TransactionInfo>& info) {
    if (!info) return nullptr;
    // Each element is a pair that starts with a text, so the JSON library builds an object from
    // this list, not an array. The keys keep the order written here, and changing it would break
    // comparisons with existing expectations.
    return {{"id", info->id()}, {"provider", info->provider()}, {"result", info->result().toString()}};
  }
  static Json of(const std::shared_ptr<const xelor::analytics::sdk::ItemInfo>& info) {
    if (!info) return nullptr;
    return {{"key", info->key()}, {"name", info->name()}, {"type", info->type()}, {"quantity", info->quantity()}};
  }
  static Json of(const std::shared_ptr<const xelor::analytics::sdk::PriceInfo>& info) {
    if (!info) return nullptr;
    return {{"price", info->price()},
            {"amount", info->amount()},
            {"taxAmount", info->taxAmount()},
            {"currencyCode", info->currencyCode()}};
  }
  static Json of(const std::shared_ptr<const xelor::analytics::sdk::InventoryTransactionInfo>& info) {
    if (!info) return nullptr;
    return {{"id", info->id()}, {"provider", info->provider()}, {"type", info->type()}};
  }
  // An exception pointer gives no direct access to its message, so the exception is thrown again
  // and caught here. A `std::runtime_error` with "no network" gives "no network"; a thrown integer
  // gives "unknown error".
  static Json errorText(const std::exception_ptr& error) {
    // Must come before the rethrow, since rethrowing a null pointer is undefined behaviour.
    if (!error) return nullptr;
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& caught) {
      return caught.what();
    } catch (...) {
      return "unknown error";
    }
  }

  // Grows with each call until `clear`; its order is the order of the calls.
  std::vector<AnalyticCall> calls_;
};

}  // namespace zandle::test
