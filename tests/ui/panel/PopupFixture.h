/*
 * Gives the popup tests a screen ground whose store and sound manager write down what happens,
 * merged with bus events and analytics calls into one ordered list. Store writes, sounds and
 * events reach the list through note(), which first copies over analytics calls made since the
 * last entry. A test opens a panel with open(), triggers buttons with press(), and reads the list
 * with take(), which also empties it. The store and sound recorders are registered in the
 * constructor, so they are in place before a panel opens.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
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
class PopupFixture {
 public:
  // Replaces the ground's store and sound manager with the noting ones, both in the ground's own
  // fields and in the configurator, so tests and panels meet the same objects.
  PopupFixture() : subscriptions_(ground.bus) {
    auto store = std::make_shared<Store>();
    store->fixture = this;
    ground.store = store;
    ground.configurator->addRealization<core::storage::IStorageManager>(ground.store);
    auto sound = std::make_shared<Sound>();
    sound->fixture = this;
    ground.sound = sound;
    ground.configurator->addRealization<core::sounds::ISoundManager>(ground.sound);

    // Subscriptions are tied to self_ by a weak pointer, and each handler gets the fixture back
    // through the pointer that self_ holds.
    const std::weak_ptr<PopupFixture*> owner = self_;
    subscriptions_.onClass<game::GameplayEvent>(
        owner, [](PopupFixture*& f, game::GameplayEvent& e) { f->noteEvent(e.type()); },
        game::EventBusConstants::TOPIC_GAMEPLAY);
    for (const char* type : EventLog::GUI_TYPES) {
      subscriptions_.onScene(
          type, owner, [](PopupFixture*& f, platform::Event& e) { f->noteEvent(e.type()); }, GuiEvent::TOPIC);
    }
  }
  // The store, the sound manager and self_ all keep the address of this object, so a copy would
  // send its entries to the original.
  PopupFixture(const PopupFixture&) = delete;
  PopupFixture& operator=(const PopupFixture&) = delete;

  template <class P>
  std::shared_ptr<P> open(const std::string& page) {
    // A page is registered at its first opening only; insert reports whether the name was new. A
    // later call with another P does not change the registered class, and the result is null when
    // the opened panel is not a P.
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
    // Picks up analytics calls made after the last noted entry, which would otherwise turn up in
    // the next reading.
    flushAnalytics();
    auto found = std::move(timeline_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before new
    // entries are added.
    timeline_.clear();
    return found;
  }
  void clear() { take(); }

  // Declared before subscriptions_, because its bus has to exist when they are built.
  ScreenGround ground;

 private:
  struct Store : zandle::test::FakeGameStore {
    PopupFixture* fixture = nullptr;
    void saveData(const std::string& key, const Value& value) override {
      // The write is done first and noted afterwards, so an entry stands for a save that has
      // returned. The sound methods below note first and then pass the call on.
      FakeGameStore::saveData(key, value);
      fixture->note("store " + key + "=" + value.dump());
    }
  };
  struct Sound : game::testing::RecordingSoundManager {
    PopupFixture* fixture = nullptr;
    core::sounds::ISoundClipChannelPtr playSound(const std::string& name, double pan, double volume, double loops,
                                                 double start, core::sounds::SoundRoutine complete,
                                                 core::sounds::SoundRoutine fault) override {
      fixture->note("sound " + name);
      return RecordingSoundManager::playSound(name, pan, volume, loops, start, complete, fault);
    }
    void pauseAllSounds(int type) override {
      fixture->note("sound pauseAll");
      RecordingSoundManager::pauseAllSounds(type);
    }
    void resumeAllSounds(int type) override {
      fixture->note("sound resumeAll");
      RecordingSoundManager::resumeAllSounds(type);
    }
    void setSoundTypeVolume(int type, double volume) override {
      // Only 0 and 1 are written as numbers. Any other volume appears as a question mark, so a
      // volume of 0.5 for type 0 reads "sound volume 0 ?".
      fixture->note("sound volume " + std::to_string(type) + " " + (volume == 0 ? "0" : volume == 1 ? "1" : "?"));
      RecordingSoundManager::setSoundTypeVolume(type, volume);
    }
  };

  // Drops a leading "event." of six characters, so "event.gameplay.paused" is listed as
  // "gameplay.paused". A type without that prefix is kept whole.
  void noteEvent(const std::string& type) { note(type.rfind("event.", 0) == 0 ? type.substr(6) : type); }
  void note(std::string entry) {
    flushAnalytics();
    timeline_.push_back(std::move(entry));
  }
  // Analytics calls are read from the recorder whenever something else happens, so they keep their place.
  void flushAnalytics() {
    // The recorder can be emptied from outside, leaving the index beyond its end. With an index of
    // 3 and no calls left it falls back to 0, so calls made from then on are picked up again.
    analytics_ = std::min(analytics_, ground.analytics->calls().size());
    for (; analytics_ < ground.analytics->calls().size(); ++analytics_) {
      timeline_.push_back("analytics " + ground.analytics->calls()[analytics_].operation);
    }
  }

  // Owner object for the subscriptions. It is declared before them, so they are taken down first
  // when the fixture is destroyed.
  std::shared_ptr<PopupFixture*> self_ = std::make_shared<PopupFixture*>(this);
  core::eventbus::Subscriptions subscriptions_;
  std::vector<std::string> timeline_;
  std::set<std::string> registered_;
  // Index of the first analytics call not yet copied into the timeline.
  std::size_t analytics_ = 0;
};

}  // namespace zandle::ui::test
