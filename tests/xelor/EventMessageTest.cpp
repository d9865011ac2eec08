/*
 * Pins down the JSON form of event messages and batches, in both directions. sampleMessage()
 * supplies a filled message in which a test varies one thing, and memberNames() with NINE checks
 * both the names and their order. The order can be checked because ordered_json keeps members as
 * inserted, where plain json would sort them. toJson() is used to look at the structure and
 * toJsonText() at the exact text; fromJsonText() must read such text back, and answer with an
 * empty optional for anything else.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "xelor/analytics/sdk/EventMessage.h"
#include "xelor/analytics/sdk/EventMessageBatch.h"

using namespace zandle::xelor::analytics::sdk;
using Json = nlohmann::ordered_json;

namespace {

// sentTime is left unset on purpose, so it is null in the document until a test or a batch sets
// it. The event time and the create time are one instant: 14:07:09 at -05:00 is 19:07:09 UTC,
// which createTimeNumber gives in milliseconds.
EventMessage sampleMessage(Payload payload = {}) {
  EventMessage message;
  message.setEventName("PageView");
  message.setEventId("0b8f3c1e-8d1a-4c55-9a3e-2f7d6b4c1a90");
  message.setAppId("app");
  message.setHostId("host");
  message.setSDK("Runtime.Analytics.SDK v.1.4.33.0");
  message.setPayload(std::move(payload));
  message.setEventTime("2024-03-05T14:07:09-05:00");
  message.setCreateTimeNumber(1709665629000);
  return message;
}

// The order counts as well, since tests compare this list with the document's names position by
// position.
const std::vector<std::string> NINE = {"eventName", "eventId", "sentTime",  "appId",           "hostId",
                                       "SDK",       "payload", "eventTime", "createTimeNumber"};

std::vector<std::string> memberNames(const Json& json) {
  std::vector<std::string> names;
  for (const auto& [key, value] : json.items()) names.push_back(key);
  return names;
}

}  // namespace

TEST(EventMessage, DocumentHasExactlyTheNineMembers) {
  // A new message: everything unset, every member null.
  const Json empty = EventMessage().toJson();
  EXPECT_EQ(memberNames(empty), NINE);
  // at() throws for an absent name, so a member that was left out fails differently from one that
  // is null.
  for (const auto& name : NINE) EXPECT_TRUE(empty.at(name).is_null()) << name;

  const EventMessage message = sampleMessage({{"PageName", "IntroPage"}});
  const Json json = message.toJson();
  EXPECT_EQ(memberNames(json), NINE);
  EXPECT_TRUE(json.at("sentTime").is_null());
  // The time has to be an integer in the document; a real would be another kind of number for the
  // reader.
  EXPECT_TRUE(json.at("createTimeNumber").is_number_integer());
  const std::string text = message.toJsonText();
  // The closing brace in the expected text also fixes createTimeNumber as the last member.
  EXPECT_NE(text.find("\"createTimeNumber\":1709665629000}"), std::string::npos) << text;
  EXPECT_NE(text.find("\"payload\":{\"PageName\":\"IntroPage\"}"), std::string::npos) << text;
}

TEST(EventMessage, PayloadValuesAsJson) {
  struct Case {
    PayloadValue value;
    const char* json;
  };
  // Whole reals lose their fraction, so 1200.0 becomes 1200 and -0.0 becomes 0, while 1e300, far
  // beyond a 64-bit integer, stays a real. NaN and infinity have no JSON form and become null. The
  // string literal is split after \xff because the b that follows is a hex digit and would be read
  // as part of the escape.
  const Case cases[] = {
      {std::string("IntroPage"), R"("IntroPage")"},
      {true, "true"},
      {std::monostate{}, "null"},
      {std::int64_t{7}, "7"},
      {1200.0, "1200"},
      {-0.0, "0"},
      {3.5, "3.5"},
      {0.1, "0.1"},
      {1e300, "1e+300"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
      {std::numeric_limits<double>::infinity(), "null"},
      {std::string("a\xff"
                   "b\xe2\x82"),
       "\"a\xEF\xBF\xBD"
       "b\xEF\xBF\xBD\""},
      {std::string("caf\xc3\xa9"), "\"caf\xc3\xa9\""},
  };
  for (const Case& c : cases) {
    const EventMessage message = sampleMessage({{"Key", c.value}});
    // dump() with its default settings throws on malformed UTF-8, so the bad bytes must already be
    // replaced when toJson() returns. The stray \xff and the cut-off \xe2\x82 become one
    // replacement character each, EF BF BD.
    EXPECT_EQ(message.toJson().at("payload").at("Key").dump(), c.json);
    // The whole document is always writable.
    EXPECT_NO_THROW(message.toJson().dump());
  }
}

TEST(EventMessage, MalformedUtf8AnywhereIsReplacedNeverThrown) {
  // The bad byte sits in a payload key here and in the event name below: keys need the same repair
  // as values.
  EventMessage message = sampleMessage({{"K\xc0y", "v"}});
  message.setEventName("Page\xffView");
  const std::string text = message.toJsonText();
  EXPECT_NE(text.find("\"eventName\":\"Page\xEF\xBF\xBDView\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"K\xEF\xBF\xBDy\":\"v\""), std::string::npos) << text;
}

TEST(EventMessage, PayloadKeepsItsOrder) {
  Payload payload{{"Zeta", 1}, {"Alpha", 2}, {"Mid", 3}};
  // "Alpha" keeps its second place with the value 20, while the unknown key "New" goes to the end.
  payload.set("Alpha", 20);  // replaced in its place
  payload.set("New", 4);
  const Json json = sampleMessage(payload).toJson().at("payload");
  EXPECT_EQ(memberNames(json), (std::vector<std::string>{"Zeta", "Alpha", "Mid", "New"}));
  EXPECT_EQ(json.at("Alpha"), 20);
}

TEST(EventMessageBatch, DocumentListsTheMessagesInOrderWithTheBatchTime) {
  EventMessageBatch batch("2024-03-05T14:07:10-05:00");
  std::vector<std::shared_ptr<EventMessage>> messages;
  for (const char* name : {"BeginSession", "PageView", "EndSession"}) {
    auto message = std::make_shared<EventMessage>(sampleMessage());
    message->setEventName(name);
    // The test and the batch hold the same message objects, which is how the stamped sending time
    // can be seen from here.
    messages.push_back(message);
    batch.add(message);
  }
  // A null message is skipped; the document below still lists three.
  batch.add(nullptr);
  const Json json = batch.toJson();
  EXPECT_EQ(memberNames(json), (std::vector<std::string>{"eventMessages", "sentTime"}));
  EXPECT_EQ(json.at("sentTime"), "2024-03-05T14:07:10-05:00");
  ASSERT_EQ(json.at("eventMessages").size(), 3u);
  const char* names[] = {"BeginSession", "PageView", "EndSession"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(json.at("eventMessages")[i].at("eventName"), names[i]);
    EXPECT_EQ(json.at("eventMessages")[i].at("sentTime"), "2024-03-05T14:07:10-05:00");
    EXPECT_EQ(messages[i]->sentTime(), "2024-03-05T14:07:10-05:00");
  }
  // A new sending time restamps every member.
  batch.setSentTime("2024-03-05T14:08:00-05:00");
  for (const auto& message : messages) EXPECT_EQ(message->sentTime(), "2024-03-05T14:08:00-05:00");
  EXPECT_EQ(Json::parse(batch.toJsonText()), batch.toJson());
}

TEST(EventMessage, DocumentsReadBackAsTheMessagesTheyWere) {
  EventMessage sent = sampleMessage({{"Score", 1200.0}, {"Ratio", 3.5}, {"IsOffline", false}});
  sent.setSentTime("2024-03-05T14:07:10-05:00");
  // The equality checks after the loop pick entries 0 and 1 by index, so new cases belong at the
  // end. The last entry cannot compare equal once read back: its NaN was written as null and its
  // stray byte was replaced. Its text is stable all the same, because null is written as null
  // again.
  const std::vector<EventMessage> messages = {
      sampleMessage(),
      sampleMessage({{"GamePlayId", std::monostate{}},
                     {"IsReplay", true},
                     {"EventNumber", std::int64_t{12}},
                     {"Level", "3"},
                     {"Ratio", 0.25}}),
      sent,
      sampleMessage({{"Bad", std::numeric_limits<double>::quiet_NaN()}, {"Text", "a\xff"}}),
  };
  for (const EventMessage& message : messages) {
    const std::string text = message.toJsonText();
    const auto back = EventMessage::fromJsonText(text);
    ASSERT_TRUE(back) << text;
    // Writing what was read gives the same document.
    EXPECT_EQ(back->toJsonText(), text);
  }
  // Kinds that JSON carries as they are come back equal, in their order.
  EXPECT_EQ(EventMessage::fromJsonText(messages[1].toJsonText()), messages[1]);
  EXPECT_EQ(EventMessage::fromJsonText(messages[0].toJsonText()), messages[0]);

  // A whole real comes back as a whole number, the kinds of the rest intact.
  const auto back = EventMessage::fromJsonText(sent.toJsonText());
  ASSERT_TRUE(back && back->payload());
  // 1200.0 was written as 1200, and that text no longer says it was a real, so it is read as an
  // integer. 3.5 keeps its fraction and its kind.
  EXPECT_EQ(*back->payload()->get("Score"), PayloadValue(std::int64_t{1200}));
  EXPECT_EQ(*back->payload()->get("Ratio"), PayloadValue(3.5));
  EXPECT_EQ(*back->payload()->get("IsOffline"), PayloadValue(false));
  EXPECT_EQ(back->sentTime(), "2024-03-05T14:07:10-05:00");
  EXPECT_EQ(back->createTimeNumber(), 1709665629000);
}

TEST(EventMessage, AnythingButAMessageDocumentReadsAsNone) {
  // Each of these documents starts from a good one and spoils a single member, so a refusal can be
  // traced to that member.
  Json noId = sampleMessage().toJson();
  noId.erase("eventId");
  Json numberId = sampleMessage().toJson();
  numberId["eventId"] = 42;
  Json nullName = sampleMessage().toJson();
  // A null event name is refused, so a new message with nothing set, which writes null there, does
  // not read back.
  nullName["eventName"] = nullptr;
  Json arrayPayload = sampleMessage().toJson();
  arrayPayload["payload"] = Json::array({1, 2});
  Json nestedValue = sampleMessage().toJson();
  // Payload values have to be plain ones; an object inside the payload spoils the whole message.
  nestedValue["payload"]["Deep"] = Json::object();
  Json numberText = sampleMessage().toJson();
  numberText["appId"] = 5;
  Json textTime = sampleMessage().toJson();
  // Digits inside a string are not converted to a number.
  textTime["createTimeNumber"] = "1709665629000";
  Json noSentTime = sampleMessage().toJson();
  // sentTime may be null, as in sampleMessage(), but the member itself has to be there.
  noSentTime.erase("sentTime");
  // The first seven texts are no message at all: plain values, an array, an empty object, and
  // empty or cut-off text. The other eight are well-formed JSON with one wrong or missing member.
  const std::string texts[] = {"\"PageView\"",
                               "[]",
                               "{}",
                               "",
                               "{\"eventId\":",
                               "null",
                               "12",
                               noId.dump(),
                               numberId.dump(),
                               nullName.dump(),
                               arrayPayload.dump(),
                               nestedValue.dump(),
                               numberText.dump(),
                               textTime.dump(),
                               noSentTime.dump()};
  for (const std::string& text : texts) {
    // Declared outside the macro so that the next expectation can look at the result.
    std::optional<EventMessage> back;
    EXPECT_NO_THROW(back = EventMessage::fromJsonText(text)) << text;
    EXPECT_FALSE(back) << text;
  }
}

TEST(EventMessage, CompareByCreateTime) {
  EventMessage early, late, same, unset;
  early.setCreateTimeNumber(1000);
  late.setCreateTimeNumber(2000);
  same.setCreateTimeNumber(1000);
  // 1 means the first message is the later one, which puts older messages first in a sort.
  EXPECT_EQ(EventMessage::compareByCreateTime(late, early), 1);
  EXPECT_EQ(EventMessage::compareByCreateTime(early, late), -1);
  EXPECT_EQ(EventMessage::compareByCreateTime(early, same), 0);
  // A message without a time compares as 0 with one that has a time, so 0 does not prove that the
  // two times are the same.
  EXPECT_EQ(EventMessage::compareByCreateTime(unset, early), 0);
}
