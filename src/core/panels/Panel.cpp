/*
 * Carries one screen from its first call to its release. `initialize` stores the page's data, asks
 * for a state machine and calls `loadAssets`, which by default leads through `assetsLoaded` to
 * `open`, `updatePosition` and the show transition. `close` runs the hide transition, and its
 * finish sends the "close" event on which the manager disposes the panel. With an instant
 * transition all of this can happen inside a single call, so methods hold the panel and check for
 * disposal.
 */
#include "core/panels/Panel.h"

#include "core/common/ErrorLog.h"
#include "core/common/Logger.h"
#include "core/fsm/IFSMFactory.h"
#include "core/panels/BasePanelFSMConfiguration.h"
#include "core/panels/BasePanelTransition.h"
#include "core/panels/PanelEvent.h"
#include "core/panels/PanelTransitionEvent.h"

namespace zandle::core::panels {
namespace {

// Tries the richer type first, so a panel event prints through its own virtual `toString` and
// other events show their type alone.
std::string describe(const platform::Event& event) {
  if (const auto* panelEvent = dynamic_cast<const PanelEvent*>(&event)) return panelEvent->toString();
  return "[Event type=\"" + event.type() + "\"]";
}

}  // namespace

Panel::~Panel() = default;

// Only the first call has an effect. Both flags are set before any hook runs, because `close`
// ignores a panel that was not initialised and a hook may already want to close it.
void Panel::initialize(const std::string& name, std::any data, int width, int height) {
  if (initializeCalled_) return;
  initializeCalled_ = true;
  initialized_ = true;
  setName(name);
  data_ = std::move(data);
  width_ = width;
  height_ = height;

  // Built before `loadAssets`, so that derived hooks find `fsm()` ready. With no factory the panel
  // is still usable, but `fsm()` stays null.
  fsmConfiguration_ = createFSMConfiguration();
  const auto factory = _context ? _context->getRealization<fsm::IFSMFactory>() : nullptr;
  if (factory && fsmConfiguration_) {
    _fsm = factory->createFSM("fsm.panel." + name, *fsmConfiguration_);
  } else {
    ErrorLog::add("panel " + name + " has no state machine factory");
  }

  // `loadAssets` may run as far as the panel's own disposal, so this reference keeps the members
  // below valid until the method returns.
  const auto hold = self<Panel>();
  loadAssets();
  if (isDisposed()) return;  // closed and released inside its own opening
  ensureHideTransition();
  ensureShowTransition();
}

// The content made in `open` has to exist before `updatePosition` can place it, and both come
// before the show transition starts.
void Panel::assetsLoaded() {
  open();
  updatePosition(width_, height_);
  startShowTransition();
}

void Panel::startShowTransition() {
  ensureShowTransition();
  // The local copy keeps the transition alive through `start`, even if `dispose` resets the member
  // meanwhile.
  const auto show = showTransition_;
  const auto hold = self<Panel>();
  // Dropping the earlier listening first means a restart still leads to one finish call, not two.
  // The weak pointer keeps the listening from owning the panel.
  showListening_.clear();
  showListening_.listenTo(show, PanelTransitionEvent::PANEL_SHOW_TRANSITION_FINISHED, std::weak_ptr<Panel>(hold),
                          &Panel::onShowTransitionFinished);
  show->start();
}

void Panel::ensureShowTransition() {
  if (showTransition_) return;
  showTransition_ = createShowTransition();
  if (showTransition_) return;
  // Without one the panel would never show; the instant transition keeps the life cycle going.
  ErrorLog::add("panel " + name() + " made no show transition");
  showTransition_ = std::make_shared<BasePanelTransition>(
      std::make_shared<PanelTransitionEvent>(PanelTransitionEvent::PANEL_SHOW_TRANSITION_FINISHED), self<Panel>());
}

void Panel::ensureHideTransition() {
  if (hideTransition_) return;
  hideTransition_ = createHideTransition();
  if (hideTransition_) return;
  // Without one the panel could never close.
  ErrorLog::add("panel " + name() + " made no hide transition");
  hideTransition_ = std::make_shared<BasePanelTransition>(
      std::make_shared<PanelTransitionEvent>(PanelTransitionEvent::PANEL_HIDE_TRANSITION_FINISHED), self<Panel>());
}

std::shared_ptr<IPanelTransition> Panel::createShowTransition() {
  return std::make_shared<BasePanelTransition>(
      std::make_shared<PanelTransitionEvent>(PanelTransitionEvent::PANEL_SHOW_TRANSITION_FINISHED), self<Panel>());
}

std::shared_ptr<IPanelTransition> Panel::createHideTransition() {
  return std::make_shared<BasePanelTransition>(
      std::make_shared<PanelTransitionEvent>(PanelTransitionEvent::PANEL_HIDE_TRANSITION_FINISHED), self<Panel>());
}

std::shared_ptr<fsm::IFSMConfiguration> Panel::createFSMConfiguration() {
  return std::make_shared<BasePanelFSMConfiguration>();
}

// Does nothing on a panel that is disposed or was never initialised. A second call while hiding
// replaces the listening and starts the transition over, so a single finish is still handled.
void Panel::close() {
  if (isDisposed() || !initializeCalled_) return;
  // A close asked for from inside the panel's own opening comes before the hide transition exists.
  ensureHideTransition();
  const auto hide = hideTransition_;
  const auto hold = self<Panel>();
  hideListening_.clear();
  hideListening_.listenTo(hide, PanelTransitionEvent::PANEL_HIDE_TRANSITION_FINISHED, std::weak_ptr<Panel>(hold),
                          &Panel::onHideTransitionFinished);
  // The finish may dispose this panel inside `start`; nothing here touches it afterwards.
  hide->start();
}

void Panel::onShowTransitionFinished(platform::Event& event) {
  showListening_.clear();
  Logger::trace("--- get panel event " + describe(event));
  doSceneShowing();
}

void Panel::onHideTransitionFinished(platform::Event& event) {
  hideListening_.clear();
  Logger::trace("--- get panel event " + describe(event));
  doSceneHiding();
}

void Panel::doSceneShowing() { Logger::trace("--Show scene " + name()); }

// `initialized_` is cleared before the dispatch, so "close" goes out once, even if a listener
// closes the panel again from its handler.
void Panel::doSceneHiding() {
  Logger::trace("--Hide scene " + name());
  if (!initialized_) return;
  initialized_ = false;
  PanelEvent event(PanelEvent::CLOSE, name());
  dispatchEvent(event);
}

// Listening ends before the transitions are let go, so a late finish no longer reaches the panel.
// The base class comes last, after the members that depend on the live panel.
void Panel::dispose() {
  if (isDisposed()) return;
  showListening_.clear();
  hideListening_.clear();
  showTransition_.reset();
  hideTransition_.reset();
  _fsm.reset();
  fsmConfiguration_.reset();
  display::Sprite::dispose();
}

}  // namespace zandle::core::panels
