/*
 * Pins down the small value types of the analytics code and the tracker that passes calls to a
 * client. Most checks are tables of an input and its exact result, walked by one loop. Records are
 * tested by changing the original after cloning, enum members by text, number and address, and GA
 * events by writing them to JSON and reading them back. For the tracker, RecordingWebTracker takes
 * the client's place and turns each call into a string.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "xelor/analytics/ga/GAEvent.h"
#include "xelor/analytics/ga/GAInfo.h"
#include "xelor/analytics/ga/GATovTracker.h"
#include "xelor/analytics/sdk/AsyncStatus.h"
#include "xelor/analytics/sdk/EndState.h"
#include "xelor/analytics/sdk/EventCorruptedException.h"
#include "xelor/analytics/sdk/GamePlayContext.h"
#include "xelor/analytics/sdk/Gender.h"
#include "xelor/analytics/sdk/InventoryTransactionInfo.h"
#include "xelor/analytics/sdk/ItemInfo.h"
#include "xelor/analytics/sdk/PriceInfo.h"
#include "xelor/analytics/sdk/ScreenOrientation.h"
#include "xelor/analytics/sdk/TimeSpan.h"
#include "xelor/analytics/sdk/TransactionInfo.h"
#include "xelor/analytics/sdk/TransactionResult.h"
#include "xelor/analytics/sdk/ViralType.h"
#include "xelor/analytics/sdk/WindowState.h"

using namespace zandle::xelor::analytics;
using namespace zandle::xelor::analytics::sdk;

namespace {

// Filled by position from the largest unit to the smallest: {-1, -1, -1, -3, 0} has -3 as its
// seconds.
struct Parts {
  double days, hours, minutes, seconds, milliseconds;
};

// Exact comparison is fine here because each part is a whole number, which a double of this size
// holds without error.
void expectParts(const TimeSpan& span, Parts parts) {
  EXPECT_EQ(span.days(), parts.days);
  EXPECT_EQ(span.hours(), parts.hours);
  EXPECT_EQ(span.minutes(), parts.minutes);
  EXPECT_EQ(span.seconds(), parts.seconds);
  EXPECT_EQ(span.milliseconds(), parts.milliseconds);
}

// The tests use only the distance between two such dates, so the starting point of the count does
// not matter.
utils::Date at(long long ms) { return utils::Date(std::chrono::milliseconds(ms)); }

}  // namespace

TEST(TimeSpan, MakersRoundDownToWholeMilliseconds) {
  struct Case {
    TimeSpan span;
    double total;
  };
  // Rounding goes towards minus infinity and not towards zero: -0.5 gives -1, and 0.0015 s, which
  // is 1.5 ms, gives 1. createFromDates takes the start first, so 1000 to 4500 is 3500 and the
  // reverse is -3500.
  const Case cases[] = {
      {TimeSpan(1500.7), 1500},
      {TimeSpan(-0.5), -1},
      {TimeSpan::createFromMilliseconds(42), 42},
      {TimeSpan::createFromSeconds(5), 5000},
      {TimeSpan::createFromSeconds(0.0015), 1},
      {TimeSpan::createFromMinutes(1.5), 90000},
      {TimeSpan::createFromHours(2), 7200000},
      {TimeSpan::createFromDays(1), 86400000},
      {TimeSpan::createFromDates(at(1000), at(4500)), 3500},
      {TimeSpan::createFromDates(at(4500), at(1000)), -3500},
  };
  for (const Case& c : cases) EXPECT_EQ(c.span.totalMilliseconds(), c.total);
}

TEST(TimeSpan, PartsAndTotals) {
  // 86400000 + 3600000 + 60000 + 1000 + 1: exactly one of each unit, so a part taken from the
  // wrong remainder shows at once.
  const TimeSpan span(90061001);
  expectParts(span, {1, 1, 1, 1, 1});
  EXPECT_DOUBLE_EQ(span.totalSeconds(), 90061.001);
  // The totals express the whole span in one unit, unlike the parts: totalMinutes() is about
  // 1501.02 where minutes() is 1.
  EXPECT_DOUBLE_EQ(span.totalMinutes(), 90061001.0 / 60000);
  EXPECT_DOUBLE_EQ(span.totalHours(), 90061001.0 / 3600000);
  EXPECT_DOUBLE_EQ(span.totalDays(), 90061001.0 / 86400000);

  // End before start: negative, and every part keeps the sign (each is floored after the modulo).
  const TimeSpan back = TimeSpan::createFromDates(at(90061001), at(0));
  EXPECT_EQ(back.totalMilliseconds(), -90061001);
  // Days: -90061001 / 86400000 is about -1.04 and floors to -2. The remainder of -3661001 ms is
  // about -1.02 hours, again -2, and so on down to -1 ms. The parts of a negative span therefore
  // do not add up to its total.
  expectParts(back, {-2, -2, -2, -2, -1});
  // Units larger than the span floor to -1, although only three seconds have passed; the seconds
  // divide evenly and stay -3.
  expectParts(TimeSpan(-3000), {-1, -1, -1, -3, 0});
}

TEST(Records, PriceDefaultsAndClonesKeepEveryField) {
  const PriceInfo plain(9.99, 2);
  EXPECT_EQ(plain.taxAmount(), 0);
  EXPECT_EQ(plain.currencyCode(), "USD");
  PriceInfo euro(9.99, 2, 1.5, "EUR");
  // Each block clones first and changes the original afterwards, so a clone that shared its data
  // would show the new value.
  auto euroClone = euro.clone();
  euro.setCurrencyCode("GBP");
  EXPECT_EQ(euroClone->currencyCode(), "EUR");
  EXPECT_EQ(euroClone->price(), 9.99);
  EXPECT_EQ(euroClone->amount(), 2);
  EXPECT_EQ(euroClone->taxAmount(), 1.5);

  TransactionInfo transaction("t1", "store", TransactionResult::FailPayment);
  auto transactionClone = transaction.clone();
  transaction.setResult(TransactionResult::Success);
  // Compares addresses, because result() refers to the enum member itself and members are told
  // apart by identity.
  EXPECT_EQ(&transactionClone->result(), &TransactionResult::FailPayment);
  EXPECT_EQ(transactionClone->id(), "t1");

  ItemInfo item("k", "Bomb", "powerup", 3);
  auto itemClone = item.clone();
  item.setQuantity(4);
  EXPECT_EQ(itemClone->quantity(), 3);
  EXPECT_EQ(itemClone->name(), "Bomb");

  InventoryTransactionInfo inventory("i1", "shop", "grant");
  auto inventoryClone = inventory.clone();
  inventory.setType("spend");
  EXPECT_EQ(inventoryClone->type(), "grant");
}

TEST(Records, GamePlayContextStartsWithoutCounters) {
  GamePlayContext context("id");
  EXPECT_TRUE(context.stats().empty());
  EXPECT_FALSE(context.gameMode());
  // The missing counter is created as 0 and raised to 3. The next line finds it, so stats() gives
  // access to the context's own counters and not to a copy.
  context.stats()["Words"] += 3;
  EXPECT_EQ(context.stats().at("Words"), 3);
}

TEST(Enums, MembersCarryTheirTextsAndNumbers) {
  struct Case {
    // A reference, so the table holds the members themselves and copies none of them.
    const EnumBase& member;
    const char* text;
    int number;
  };
  // In these rows only WindowState and ScreenOrientation members carry a number other than 0.
  // toInt() cannot tell EndState::Quit from EndState::Failed.
  const Case cases[] = {
      {EndState::Undefined, "Undefined", 0},
      {EndState::Quit, "Quit", 0},
      {EndState::Succeeded, "Succeeded", 0},
      {EndState::Failed, "Failed", 0},
      {EndState::Replay, "Replay", 0},
      {Gender::Female, "Female", 0},
      {AsyncStatus::Canceled, "Canceled", 0},
      {AsyncStatus::Exception, "Exception", 0},
      {TransactionResult::FailTechnical, "FailTechnical", 0},
      {ViralType::AskGift, "AskGift", 0},
      {ViralType::Ticker, "Ticker", 0},
      {WindowState::FullScreenLandscape, "FullScreenLandscape", 1},
      {WindowState::Window, "Window", 5},
      {WindowState::Undefined, "Undefined", 6},
      {ScreenOrientation::None, "None", 0},
      {ScreenOrientation::PortraitFlipped, "PortraitFlipped", 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.member.toString(), c.text);
    EXPECT_EQ(c.member.toInt(), c.number) << c.text;
  }
  // Members are told apart by identity, not by text or number.
  EXPECT_NE(&EndState::Quit, &EndState::Failed);
}

TEST(Errors, CorruptedEventHasAnIndexAndIsAnAnalyticsError) {
  // Catching by the base type proves the inheritance. The reference keeps the real type, so the
  // dynamic_cast reaches index(), which is 0 when the constructor is given none.
  try {
    throw EventCorruptedException("EventMessage must be not empty.");
  } catch (const AnalyticsException& error) {
    EXPECT_STREQ(error.what(), "EventMessage must be not empty.");
    EXPECT_EQ(dynamic_cast<const EventCorruptedException&>(error).index(), 0);
  }
  EXPECT_EQ(EventCorruptedException("x", 3).index(), 3);
  EXPECT_STREQ(AnalyticsException().what(), "");
}

TEST(GAEvent, JsonTextAndParseBack) {
  struct Case {
    ga::GAEvent event;
    const char* text;
  };
  // A label or value that was not given is written as null and not left out. A whole value such as
  // 1200 is written without a decimal point.
  const Case cases[] = {
      {ga::GAEvent("game", "start"), R"({"category":"game","action":"start","label":null,"value":null})"},
      {ga::GAEvent("game", "end", "level 3", 1200),
       R"({"category":"game","action":"end","label":"level 3","value":1200})"},
      {ga::GAEvent("game", "end", std::nullopt, 2.5), R"({"category":"game","action":"end","label":null,"value":2.5})"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.event.toJsonText(), c.text);
    const auto back = ga::GAEvent::fromJsonText(c.event.toJsonText());
    ASSERT_TRUE(back) << c.text;
    EXPECT_EQ(back->category(), c.event.category());
    EXPECT_EQ(back->action(), c.event.action());
    EXPECT_EQ(back->label(), c.event.label());
    // An event without a value holds NaN, which is unequal even to itself, so two NaNs are
    // accepted as a match separately.
    EXPECT_TRUE(back->value() == c.event.value() || (std::isnan(back->value()) && std::isnan(c.event.value())));
  }
  // Empty text, an array, a missing category, a category of the wrong type and cut-off text all
  // give an empty result and no exception.
  for (const char* bad : {"", "[]", R"({"action":"a"})", R"({"category":1,"action":"a"})", "{"}) {
    EXPECT_FALSE(ga::GAEvent::fromJsonText(bad)) << bad;
  }
}

namespace {

// Writes each call as category/action/label/value. The value is reduced to "nan" or "v", so a test
// sees whether one was passed, not which.
class RecordingWebTracker : public ga::IWebAnalyticsTracker {
 public:
  std::vector<std::string> calls;
  // What trackEvent returns, so a test can play a client that refuses events.
  bool answer = true;
  bool trackEvent(const std::string& category, const std::string& action, const std::optional<std::string>& label,
                  double value) override {
    calls.push_back(category + "/" + action + "/" + label.value_or("-") + "/" + (std::isnan(value) ? "nan" : "v"));
    return answer;
  }
  void trackPageview(const std::string& pageURL) override { calls.push_back("page " + pageURL); }
};

}  // namespace

TEST(GATovTracker, ReadyOnceMadeAndForwardsToItsClient) {
  auto client = std::make_shared<RecordingWebTracker>();
  ga::GATovTracker tracker("zandle.example", "UA-1", client);
  EXPECT_TRUE(tracker.isReady());
  EXPECT_EQ(tracker.domain(), "zandle.example");
  EXPECT_EQ(tracker.account(), "UA-1");
  EXPECT_TRUE(tracker.trackEvent("game", "start"));
  client->answer = false;
  // The client now answers false, and the tracker has to hand that answer on.
  EXPECT_FALSE(tracker.trackEvent("game", "end", "l", 3));
  tracker.trackPageview("/intro");
  // "-" and "nan" in the first entry show that an omitted label and value reach the client as
  // nullopt and NaN.
  EXPECT_EQ(client->calls, (std::vector<std::string>{"game/start/-/nan", "game/end/l/v", "page /intro"}));

  // Without a client nothing is taken.
  ga::GATovTracker alone("zandle.example", "UA-1");
  EXPECT_FALSE(alone.trackEvent("game", "start"));
  alone.trackPageview("/intro");

  const ga::GAInfo info("zandle.example", "UA-1");
  EXPECT_EQ(info.domain(), "zandle.example");
  // The two-argument constructor leaves the configuration unset.
  EXPECT_FALSE(info.configuration().has_value());
}
