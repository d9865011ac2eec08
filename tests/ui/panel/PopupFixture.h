#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/eventbus/Subscriptions.h"
#include "core/panels/PanelClass.h"
#include "core/ui/components/textfield/TovTextField.h"
#include "display/Button.h"
#include "game/gameplay/event/EventBusConstants.h"
#include "game/gameplay/event/GameplayEvent.h"
#include "ui/support/EventLog.h"
#include "ui/support/ScreenFixture.h"

namespace zandle::ui::test {

// The popups on the screens' ground, with one timeline of what they cause in order: sounds
// ("sound buttonClick", "sound pauseAll", "sound volume 0 1"), store writes ("store <key>=<value>"),
// analytics calls ("analytics <operation>") and events ("gui.goalsPanel.show", "gameplay.paused").
// Between two events the sounds come first, then the writes, then the analytics calls.
class PopupFixture {
 public:
  PopupFixture() : subscriptions_(ground.bus) {
    const std::weak_ptr<PopupFixture*> owner = self_;
    subscriptions_.onClass<game::GameplayEvent>(
        owner, [](PopupFixture*& f, game::GameplayEvent& e) { f->note(e.type()); },
        game::EventBusConstants::TOPIC_GAMEPLAY);
    for (const char* type : EventLog::GUI_TYPES) {
      subscriptions_.onScene(
          type, owner, [](PopupFixture*& f, platform::Event& e) { f->note(e.type()); }, GuiEvent::TOPIC);
    }
  }

  template <class P>
  std::shared_ptr<P> open(const std::string& page) {
    if (registered_.insert(page).second) ground.panels->registerPanel(page, core::panels::PanelClass::of<P>());
    return std::dynamic_pointer_cast<P>(ground.panels->open(page));
  }

  static void press(const std::shared_ptr<display::Button>& button) {
    ASSERT_TRUE(button);
    platform::Event triggered(display::Button::TRIGGERED);
    button->dispatchEvent(triggered);
  }

  static std::string textOf(const std::shared_ptr<core::ui::components::textfield::TovTextField>& field) {
    return field ? field->text() : "<none>";
  }

  // The timeline so far, and emptied.
  std::vector<std::string> take() {
    flush();
    auto found = std::move(timeline_);
    timeline_.clear();
    return found;
  }
  void clear() { take(); }

  ScreenGround ground;

 private:
  void note(const std::string& type) {
    flush();
    timeline_.push_back(type.rfind("event.", 0) == 0 ? type.substr(6) : type);
  }
  void flush() {
    for (; sounds_ < ground.sound->calls.size(); ++sounds_) {
      auto line = ground.sound->calls[sounds_];
      if (line.rfind("play ", 0) == 0) line = line.substr(5);
      timeline_.push_back("sound " + line);
    }
    for (; writes_ < ground.store->writes.size(); ++writes_) {
      const auto& key = ground.store->writes[writes_];
      timeline_.push_back("store " + key + "=" + ground.store->values[key].dump());
    }
    for (; analytics_ < ground.analytics->calls().size(); ++analytics_) {
      timeline_.push_back("analytics " + ground.analytics->calls()[analytics_].operation);
    }
  }

  std::shared_ptr<PopupFixture*> self_ = std::make_shared<PopupFixture*>(this);
  core::eventbus::Subscriptions subscriptions_;
  std::vector<std::string> timeline_;
  std::set<std::string> registered_;
  std::size_t sounds_ = 0, writes_ = 0, analytics_ = 0;
};

}  // namespace zandle::ui::test
