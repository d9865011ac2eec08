/*
 * Stands in for the surroundings of message delivery: an environment with fixed ids and a
 * switchable offline flag, a message builder, and an HTTP transport that needs no network. The
 * transport logs each request, then either answers it from a script or holds it until the test
 * asks. Answers are posted to the current runtime's deferred queue, so a callback does not run
 * inside send and a test must turn the runtime to see it.
 */
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "platform/http/IHttpTransport.h"
#include "xelor/analytics/sdk/EventMessage.h"
#include "xelor/analytics/sdk/IEnvironment.h"

namespace zandle::test {

using xelor::analytics::sdk::EventMessage;

// The environment as delivery sees it: the ids and the offline flag.
class FakeEnvironment final : public xelor::analytics::sdk::IEnvironment {
 public:
  using WindowState = xelor::analytics::sdk::WindowState;
  using InputState = xelor::analytics::sdk::InputState;
  using ScreenOrientation = xelor::analytics::sdk::ScreenOrientation;
  using GamePlayContext = xelor::analytics::sdk::GamePlayContext;

  // Delivery can change this through setIsOffline, so a test can both set it beforehand and read
  // it afterwards.
  bool offline = false;
  std::string app = "app-1";
  std::string host = "host-1";

  const WindowState& windowState() const override { return WindowState::Undefined; }
  std::shared_ptr<const InputState> inputState() const override { return InputState::Mouse(); }
  const ScreenOrientation& screenOrientation() const override { return ScreenOrientation::None; }
  std::string os() const override { return "Linux"; }
  std::string screenResolution() const override { return "682x1024"; }
  std::string language() const override { return "en"; }
  std::string userId() const override { return "user"; }
  std::string player() const override { return "test"; }
  bool isOffline() const override { return offline; }
  void setIsOffline(bool value) override { offline = value; }
  std::string appVersion() const override { return "1.0"; }
  std::string SDK() const override { return "sdk"; }
  std::string deviceId() const override { return "device"; }
  std::optional<std::string> gamePlayId() const override { return ""; }
  void setGamePlayContext(std::shared_ptr<GamePlayContext>) override {}
  // Contexts passed to the setter are dropped, so a lookup finds none whatever the id.
  std::shared_ptr<GamePlayContext> getGamePlayContext(const std::optional<std::string>&) const override {
    return nullptr;
  }
  void clearGamePlayContext(const std::optional<std::string>&) override {}
  std::int32_t eventNumber() const override { return 0; }
  void setEventNumber(std::int32_t) override {}
  std::string appId() const override { return app; }
  std::int32_t stepNumber() const override { return 0; }
  void setStepNumber(std::int32_t) override {}
  std::string hostId() const override { return host; }
  std::string appInstanceId() const override { return "instance"; }
  std::string sessionId() const override { return "session"; }
  void setSessionId(std::string) override {}
  bool silentMode() const override { return false; }
  void setSilentMode(bool) override {}
};

// A message with an id, a name and a creation time; `number` goes into the id and the payload.
inline std::shared_ptr<EventMessage> makeMessage(int number, const std::string& name = "level.end") {
  auto message = std::make_shared<EventMessage>();
  message->setEventId("id-" + std::to_string(number));
  message->setEventName(name);
  message->setEventTime("2026-12-27T16:00:00-00:00");
  message->setCreateTimeNumber(1798387200000LL + number);
  message->setPayload(xelor::analytics::sdk::Payload{{"n", std::int64_t{number}}, {"PageName", std::string("intro")}});
  return message;
}

// A transport that answers by script in a later turn, without a network. Held requests wait for
// `answerHeld`.
class ScriptedTransport final : public platform::http::IHttpTransport {
 public:
  using HttpResult = platform::http::HttpResult;
  struct Sent {
    platform::http::HttpRequest request;
    // Weak, so a waiting request does not keep its owner alive.
    std::weak_ptr<const void> guard;
    Callback callback;
  };

  // Holds every request passed to send, including held ones and those whose owner has gone by the
  // time of the answer.
  std::vector<platform::http::HttpRequest> requests;
  // Answers used up from the front, one per request; once it is empty, `fallback` serves each
  // further request and is not used up.
  std::deque<HttpResult> script;
  HttpResult fallback = HttpResult::completion(200);
  bool hold = false;
  std::deque<Sent> held;

  void send(platform::http::HttpRequest request, std::weak_ptr<const void> guard, Callback callback) override {
    // Stored as a copy, because the next line moves the request away.
    requests.push_back(request);
    Sent sent{std::move(request), std::move(guard), std::move(callback)};
    if (hold) {
      held.push_back(std::move(sent));
      return;
    }
    // An unheld request takes its script entry now, at send time; a held one takes it only when
    // answerHeld is called, so holding can change which request gets which entry.
    answer(std::move(sent), next());
  }
  // Answers the oldest held request in a later turn.
  void answerHeld(std::optional<HttpResult> result = std::nullopt) {
    if (held.empty()) return;
    Sent sent = std::move(held.front());
    held.pop_front();
    answer(std::move(sent), result ? *result : next());
  }
  // The paths of the requests so far, e.g. "api/event/track".
  std::vector<std::string> paths() const {
    std::vector<std::string> result;
    // Adding 1 skips the slash before "api". For a URL without "/api/", find returns npos, adding
    // 1 wraps to 0, and the whole URL is kept.
    for (const auto& request : requests) result.push_back(request.url.substr(request.url.find("/api/") + 1));
    return result;
  }

 private:
  HttpResult next() {
    if (script.empty()) return fallback;
    HttpResult result = script.front();
    script.pop_front();
    return result;
  }
  void answer(Sent sent, HttpResult result) {
    platform::Runtime::current().deferred().post([sent = std::move(sent), result] {
      // The guard is checked when the answer is delivered, not when it is queued, so an owner
      // destroyed in between gets no callback. The locked pointer keeps the owner alive while the
      // callback runs.
      if (const auto alive = sent.guard.lock()) sent.callback(result);
    });
  }
};

}  // namespace zandle::test
