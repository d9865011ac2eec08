/*
 * Gives panel tests a running scene, a module context and a panel manager, with every observable
 * step written into one ordered trace. The recording panel templates write a line from their
 * hooks, the fixture's listener adds manager events, and the diagnostics sink adds log lines.
 * Tests register a page with a script, open and close it by name, move time with frame(), and then
 * compare the lines from take(). The hooks reach the trace through a global pointer that is set
 * while a fixture is alive. Scripts are looked up by panel name, so instances of one page behave
 * alike.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ApplicationContext.h"
#include "core/common/ErrorLog.h"
#include "core/eventbus/EventBusModule.h"
#include "core/fsm/FSMModule.h"
#include "core/panels/BasePanelTransition.h"
#include "core/panels/Dialog.h"
#include "core/panels/PanelClass.h"
#include "core/panels/PanelEvent.h"
#include "core/panels/PanelManager.h"
#include "core/panels/PanelManagerModule.h"
#include "core/poolmanager/PoolManagerModule.h"
#include "display/Scene.h"
#include "platform/Diagnostics.h"
#include "support/TestRuntime.h"

namespace zandle::core::panels::test {

// How a page's panels behave; looked up by page name from the hooks.
struct PageScript {
  bool fadeShow = false;  // 0.4 s alpha tweens in place of the instant transitions
  bool fadeHide = false;
  bool noHide = false;  // createHideTransition gives nothing
};

// One trace for hooks, manager events and diagnostics lines, so that their order reads as one list.
struct Trace {
  std::vector<std::string> lines;
  std::map<std::string, PageScript> scripts;
  // Stays null until the fixture has its manager; the recording open() checks for that before it
  // asks for the listing.
  IPanelManager* manager = nullptr;
  int disposals = 0;
};
// Inline, so all sources that include this header share one pointer. The fixture sets it first in
// its constructor and clears it last in its destructor body.
inline Trace* trace = nullptr;

inline void note(const std::string& line) {
  if (trace) trace->lines.push_back(line);
}

// Fades the panel's alpha over 0.4 s on the scene's tweener, then finishes.
class FadeTransition : public BasePanelTransition {
 public:
  // The finish type decides whether the end counts as a show or a hide; toAlpha is 1 for a show
  // and 0 for a hide.
  FadeTransition(const char* finishType, const std::shared_ptr<Panel>& panel, double toAlpha)
      : BasePanelTransition(std::make_shared<PanelTransitionEvent>(finishType), panel), toAlpha_(toAlpha) {}

  void start() override {
    const auto panel = _panel.lock();
    if (!panel) return;
    // The tween's callback holds the transition weakly, so a running tween does not keep it alive,
    // and a completion after its release does nothing. shared_from_this() needs a shared owner,
    // which is why the hooks build it with make_shared.
    std::weak_ptr<FadeTransition> weak = std::static_pointer_cast<FadeTransition>(shared_from_this());
    display::Scene::current().tweener().to(panel, 0.4, {{"alpha", toAlpha_}}, {.onComplete = [weak] {
                                             if (const auto self = weak.lock()) self->onComplete();
                                           }});
  }

 private:
  double toAlpha_;
};

// Adds recording to any panel class, so plain panels, popups and dialogs write the same lines
// while keeping their own base behaviour.
template <class Base>
class RecordingPanelOf : public Base {
 public:
  using Base::Base;

  void dispose() override {
    // Tested before the base call, so that a repeated dispose of a disposed panel adds neither a
    // line nor a count.
    if (!this->isDisposed() && trace) {
      note(this->name() + ".dispose");
      ++trace->disposals;
    }
    Base::dispose();
  }

 protected:
  void open() override {
    // Asks the manager in the middle of opening, so the line tells whether the panel is already
    // listed before it has a parent. The count covers all instances of the name.
    const auto found = trace && trace->manager ? trace->manager->getPanel(this->name()) : std::nullopt;
    note(this->name() + ".open listed=" + std::to_string(found ? found->size() : 0) + " initialized=" +
         std::to_string(this->isInitialized()) + " parent=" + std::to_string(this->parent() != nullptr) +
         " fsm=" + (this->_fsm ? this->_fsm->getName() + "@" + this->_fsm->getCurrentState()->name() : "none"));
    Base::open();
  }
  void updatePosition(int width, int height) override {
    note(this->name() + ".updatePosition " + std::to_string(width) + "x" + std::to_string(height));
  }
  void assetsLoaded() override {
    // The base goes first, so an instant show logs its finish before "built", while a fading show
    // logs it later, when the clock has moved.
    Base::assetsLoaded();
    note(this->name() + ".built");
  }
  std::shared_ptr<IPanelTransition> createShowTransition() override {
    if (script().fadeShow)
      return std::make_shared<FadeTransition>(PanelTransitionEvent::PANEL_SHOW_TRANSITION_FINISHED,
                                              this->template self<Panel>(), 1);
    return Base::createShowTransition();
  }
  std::shared_ptr<IPanelTransition> createHideTransition() override {
    // noHide wins over fadeHide when both are set.
    if (script().noHide) return nullptr;
    if (script().fadeHide)
      return std::make_shared<FadeTransition>(PanelTransitionEvent::PANEL_HIDE_TRANSITION_FINISHED,
                                              this->template self<Panel>(), 0);
    return Base::createHideTransition();
  }

  // Returns a copy looked up at each call. A name without a script gets the defaults: instant
  // transitions both ways.
  PageScript script() const {
    if (!trace) return {};
    const auto found = trace->scripts.find(this->name());
    return found == trace->scripts.end() ? PageScript{} : found->second;
  }
};

using RecordingPanel = RecordingPanelOf<Panel>;

// A panel whose own layer is the popup layer.
class RecordingPopup : public RecordingPanelOf<PopupPanel> {
 public:
  using RecordingPanelOf::RecordingPanelOf;
};

class RecordingDialog : public RecordingPanelOf<Dialog> {
 public:
  using RecordingPanelOf::RecordingPanelOf;

 protected:
  // Records the key without calling the base handler.
  void keyDown(int keyCode) override { note(name() + ".key " + std::to_string(keyCode)); }
};

// A started scene on a headless runtime on the manual clock, the bus, pools and machines, and the
// panel manager placed on the display root at 682x1024.
class PanelFixture : public ::testing::Test {
 protected:
  PanelFixture() {
    trace = &trace_;
    scene_ = display::Scene::create(runtime_.runtime());
    runtime_.turn();
    scene_->start();
    context_.addModule(std::make_shared<eventbus::EventBusModule>());
    context_.addModule(std::make_shared<fsm::FSMModule>());
    context_.addModule(std::make_shared<poolmanager::PoolManagerModule>());
    context_.addModule(std::make_shared<PanelManagerModule>());
    auto parameters = std::make_shared<ParameterDictionary>();
    parameters->put(eventbus::EventBusModule::PARAM_USE_POOLMANAGER, true);
    context_.initialize(parameters);
    manager_ = std::dynamic_pointer_cast<PanelManager>(context_.getRealization<IPanelManager>());
    // Must be set before a page is opened, or open() would report listed=0.
    trace_.manager = manager_.get();
    manager_->setDisplayContainer(scene_->root(), 682, 1024);

    // Keeps the first line of each fault. Without a newline find() gives npos, and substr then
    // takes the whole text.
    ErrorLog::setCallback([this](const std::string& fault) { faults_.push_back(fault.substr(0, fault.find('\n'))); });
    platform::Diagnostics::setSink([](std::string_view line) { note("log: " + std::string(line)); });
    onManagerEvent_ = platform::makeListener([this](platform::Event& event) {
      const auto& panelEvent = static_cast<PanelEvent&>(event);
      std::string line = "manager." + event.type() + " " + panelEvent.name();
      if (const auto panels = manager_->getPanel(panelEvent.name())) {
        // With several instances the details describe the newest one, even if the event concerns
        // an older one.
        const auto& newest = panels->back();
        line += " parent=" + std::to_string(newest->parent() != nullptr) +
                " disposed=" + std::to_string(newest->isDisposed()) + " listed=" + std::to_string(panels->size());
      }
      note(line);
    });
    for (const char* type : {PanelEvent::OPEN, PanelEvent::CLOSE, PanelEvent::CLOSE_ESC})
      manager_->addEventListener(type, onManagerEvent_);
  }

  ~PanelFixture() override {
    // This body runs before the members are destroyed, so the sink and the fault callback are
    // detached and the trace is cleared first. Panels released during teardown then write nothing
    // into members that are going away.
    platform::Diagnostics::resetSink();
    ErrorLog::setCallback(nullptr);
    trace = nullptr;
  }

  // Registering a name twice keeps the first class and raises a soft fault, but the script is
  // replaced, so later openings follow the new one.
  template <class T = RecordingPanel>
  void page(const std::string& name, PageScript script = {}) {
    manager_->registerPanel(name, PanelClass::of<T>());
    trace_.scripts[name] = script;
  }

  // Hands over the lines and leaves the list empty, so the next call starts from this point.
  std::vector<std::string> take() { return std::exchange(trace_.lines, {}); }
  // The names of a layer's children, bottom first.
  std::vector<std::string> layer(int number) {
    std::vector<std::string> names;
    const auto container = manager_->layerContainer(number);
    for (std::size_t i = 0; i < container->numChildren(); ++i) names.push_back(container->getChildAt(i)->name());
    return names;
  }
  // A panel whose hide is still running counts as open until it has left.
  std::size_t openCount(const std::string& name) {
    const auto panels = manager_->getPanel(name);
    return panels ? panels->size() : 0;
  }
  // Moves the manual clock; 400 ms completes a FadeTransition that has just started.
  void frame(double ms) { runtime_.turn(ms); }

  // Members are destroyed in reverse order: the manager and the context go before the trace, the
  // scene and, last, the runtime that the scene was created on.
  zandle::test::TestRuntime runtime_;
  std::shared_ptr<display::Scene> scene_;
  Trace trace_;
  ApplicationContext context_;
  std::shared_ptr<PanelManager> manager_;
  std::vector<std::string> faults_;
  platform::Listener onManagerEvent_;
};

}  // namespace zandle::core::panels::test
