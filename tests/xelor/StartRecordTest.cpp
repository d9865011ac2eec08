/*
 * Pins down the small option types handed over at analytics start: which defaults fill in for
 * missing options, how the two ways to make Settings differ, and how input kinds combine.
 * Enumeration-like members such as ValidationOptions are compared by address, so they must stay
 * single objects. Settings and InputState can be changed, so the tests also check that each read
 * of a default or a kind yields its own object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xelor/XLInfo.h"

using namespace zandle::xelor;
using namespace zandle::xelor::analytics::sdk;

TEST(XLInfo, MissingOptionsTakeTheirDefaults) {
  auto session = std::make_shared<SessionInfo>("v 1.0.0.0", "app", "host", std::nullopt);
  XLInfo info(session, std::nullopt);
  EXPECT_EQ(info.sessionInfo(), session);
  EXPECT_FALSE(info.xelorServerUrl());
  EXPECT_EQ(info.validationOptions(), &ValidationOptions::Silent);
  ASSERT_TRUE(info.settings());
  EXPECT_EQ(info.settings()->idleTimeout(), 300000);
  EXPECT_EQ(info.stage(), nullptr);
  EXPECT_EQ(info.inputState()->toString(), "Undefined");
  EXPECT_EQ(info.inputState()->toInt(), 0);
}

TEST(Settings, DefaultAndFourArgumentFormsDifferOnlyInIdleTimeout) {
  auto defaults = Settings::Default();
  // This form sets no idle timeout and leaves it at 0, while the default object has 300000.
  Settings custom(7, 3, 500, &ValidationOptions::RaiseErrors);
  struct Row {
    const Settings& settings;
    int offline, batch, flush, idle;
    const ValidationOptions* validation;
  };
  for (const Row& row : {Row{*defaults, 100, 20, 1000, 300000, &ValidationOptions::Silent},
                         Row{custom, 7, 3, 500, 0, &ValidationOptions::RaiseErrors}}) {
    EXPECT_EQ(row.settings.offlineMessagesCount(), row.offline);
    EXPECT_EQ(row.settings.batchMessagesCount(), row.batch);
    EXPECT_EQ(row.settings.flushTime(), static_cast<unsigned>(row.flush));
    EXPECT_EQ(row.settings.idleTimeout(), row.idle);
    EXPECT_EQ(row.settings.validationOptions(), row.validation);
    EXPECT_EQ(row.settings.environmentCheckTimeout(), 1000u);
    EXPECT_TRUE(row.settings.usePersistentStorage());
    EXPECT_EQ(row.settings.maxEventNameLength(), 50);
    EXPECT_EQ(row.settings.maxPayloadKeyLength(), 50);
    EXPECT_EQ(row.settings.maxPayloadValueLength(), 255);
  }
  // Each read of the default is a new object.
  defaults->setUsePersistentStorage(false);
  // Had the default been shared, the change just made to `defaults` would show up here as false.
  EXPECT_TRUE(Settings::Default()->usePersistentStorage());
}

TEST(InputState, CombinesKindsInPlaceOnlyWhenNew) {
  struct Case {
    std::shared_ptr<InputState> (*first)();
    std::vector<std::shared_ptr<InputState> (*)()> added;
    std::string text;
    int number;
  };
  const std::vector<Case> cases = {
      {InputState::Mouse, {InputState::Mouse}, "Mouse", 1},
      {InputState::Mouse, {InputState::Touch}, "Mouse|Touch", 3},
      {InputState::Mouse, {InputState::Touch, InputState::Touch}, "Mouse|Touch", 3},
      {InputState::Undefined, {InputState::Mouse}, "Undefined|Mouse", 1},
      {InputState::Mouse, {InputState::Undefined}, "Mouse", 1},
  };
  for (const auto& c : cases) {
    auto state = c.first();
    // and_ changes the object it is called on and returns that same object, hence the address
    // comparison.
    for (auto add : c.added) EXPECT_EQ(&state->and_(*add()), state.get());
    // Mouse is 1 and adding Touch gives 3; a second Touch changes neither text nor number.
    // Undefined is 0, so adding it to Mouse brings nothing new and the text stays "Mouse", while
    // starting from Undefined keeps that word in front: "Undefined|Mouse" with number 1.
    EXPECT_EQ(state->toString(), c.text);
    EXPECT_EQ(state->toInt(), c.number);
  }
  // Two reads are equal but separate objects.
  auto one = InputState::Mouse();
  one->and_(*InputState::Keyboard());
  EXPECT_EQ(InputState::Mouse()->toString(), "Mouse");
}

TEST(ValidationOptions, HasTheTwoMembers) {
  EXPECT_EQ(ValidationOptions::Silent.toString(), "Silent");
  EXPECT_EQ(ValidationOptions::Silent.toInt(), 1);
  EXPECT_EQ(ValidationOptions::RaiseErrors.toString(), "RaiseErrors");
  EXPECT_EQ(ValidationOptions::RaiseErrors.toInt(), 2);
}
