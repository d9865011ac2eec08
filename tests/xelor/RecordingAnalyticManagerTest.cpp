/*
 * Drives the recording fake through the analytics interface and checks what it wrote down: one
 * entry per call, in call order, holding the method name and its arguments as JSON-like values.
 * Omitted arguments are recorded too, with the value they defaulted to. A second test checks that
 * the handle the fake returns is already finished, so code under test need not turn a runtime to
 * hear completion.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "support/RecordingAnalyticManager.h"

using namespace zandle;
using xelor::analytics::sdk::AsyncStatus;
using xelor::analytics::sdk::EndState;
using xelor::analytics::sdk::Payload;

TEST(RecordingAnalyticManager, RecordsEveryCallInOrderWithItsArguments) {
  test::RecordingAnalyticManager fake;
  // Default arguments are chosen by the static type, so calling through this reference records the
  // defaults the interface declares.
  xelor::IAnalyticManager& analytics = fake;
  analytics.pageView("IntroPage");
  analytics.beginSession();
  analytics.beginGamePlay("g1", "1", false);
  analytics.pauseGamePlay("g1", "1", 1200);
  analytics.endGamePlay("g1", "1", 1200.5, EndState::Succeeded);
  analytics.resumeGamePlay(std::nullopt, "2");
  analytics.increaseCounter("Words");
  analytics.error("boom", std::make_exception_ptr(std::runtime_error("bad")));
  analytics.customEvent("Custom", false, Payload{{"Key", 1}});

  EXPECT_EQ(fake.operations(),
            (std::vector<std::string>{"pageView", "beginSession", "beginGamePlay", "pauseGamePlay", "endGamePlay",
                                      "resumeGamePlay", "increaseCounter", "error", "customEvent"}));
  const auto& calls = fake.calls();
  // An omitted argument still fills its place, mostly as null but here also as -1, so an entry's
  // length does not depend on the call.
  EXPECT_EQ(calls[0], test::analyticCall("pageView", {"IntroPage", nullptr, -1, nullptr}));
  EXPECT_EQ(calls[1], test::analyticCall("beginSession", {nullptr, nullptr}));
  EXPECT_EQ(calls[2], test::analyticCall("beginGamePlay", {"g1", "1", false, nullptr, nullptr, nullptr, nullptr}));
  EXPECT_EQ(calls[3], test::analyticCall("pauseGamePlay", {"g1", "1", 1200, nullptr, nullptr}));
  EXPECT_EQ(calls[4], test::analyticCall("endGamePlay", {"g1", "1", 1200.5, "Succeeded", nullptr, nullptr}));
  EXPECT_EQ(calls[5], test::analyticCall("resumeGamePlay", {nullptr, "2", nullptr, nullptr, nullptr, nullptr}));
  EXPECT_EQ(calls[6], test::analyticCall("increaseCounter", {"Words", 1, nullptr}));
  // The exception pointer is recorded as its message text, "bad".
  EXPECT_EQ(calls[7], test::analyticCall("error", {"boom", "bad", nullptr, nullptr}));
  EXPECT_EQ(calls[8], test::analyticCall("customEvent", {"Custom", false, {{"Key", 1}}, nullptr}));
  EXPECT_EQ(fake.callsOf("pauseGamePlay").size(), 1u);
  fake.clear();
  EXPECT_TRUE(fake.calls().empty());
}

TEST(RecordingAnalyticManager, AnswersWithAHandleThatHasCompleted) {
  test::RecordingAnalyticManager fake;
  const auto handle = static_cast<xelor::IAnalyticManager&>(fake).beginSession();
  ASSERT_TRUE(handle);
  EXPECT_EQ(&handle->status(), &AsyncStatus::Completed);
  EXPECT_FALSE(handle->exception());
  int heard = 0;
  handle->addCompleteListener(platform::makeListener([&](platform::Event& event) {
    EXPECT_EQ(event.type(), "complete");
    ++heard;
  }));
  // The count is already 1 without any turn, so a late listener is called inside
  // addCompleteListener.
  EXPECT_EQ(heard, 1);
}
