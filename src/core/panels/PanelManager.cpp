/*
 * Turns page names into live panels and keeps the list of those that are open. `open` looks up the
 * registered maker, and `openPanel` lists the panel, listens to it, initialises it and puts it on
 * a layer. Closing takes a detour: the manager only asks the panel to close, and the panel's own
 * "close" event brings control back to `onPanelClosed`, which disposes it and lets the next
 * waiting dialog in. Since listeners and hooks can call back into the manager at many points,
 * loops run over copies of the open list.
 */
#include "core/panels/PanelManager.h"

#include <algorithm>

#include "core/common/ErrorLog.h"
#include "core/panels/Dialog.h"
#include "core/panels/PanelEvent.h"
#include "display/KeyboardEvent.h"
#include "display/Scene.h"
#include "display/Stage.h"

namespace zandle::core::panels {
namespace {

// Asks the live object, whereas the flag in `PanelClass` answers before a panel has been made.
bool isDialog(const Panel& panel) { return dynamic_cast<const Dialog*>(&panel) != nullptr; }

}  // namespace

// The manager must be owned by a shared pointer, because `selfPtr` relies on it. `make_shared`
// cannot reach the private constructor, hence the plain `new`.
std::shared_ptr<PanelManager> PanelManager::create(core::IApplicationContext* context) {
  return std::shared_ptr<PanelManager>(new PanelManager(context));
}

PanelManager::PanelManager(core::IApplicationContext* context) : context_(context) {
  for (int layer = PanelLayers::BACKGROUND; layer <= PanelLayers::TOP; ++layer)
    _listLayer[layer] = std::make_shared<display::Sprite>();
}

std::shared_ptr<display::Sprite> PanelManager::layerContainer(int layer) const {
  const auto found = _listLayer.find(layer);
  return found == _listLayer.end() ? nullptr : found->second;
}

void PanelManager::setDisplayContainer(const std::shared_ptr<display::Sprite>& container, int width, int height) {
  _parent = container;
  _width = width;
  _height = height;
  if (!container) return;
  std::shared_ptr<display::Stage> stage = container->stage();
  // A container that is not on a stage yet has none to give, so the current scene's stage is used
  // for the keys if there is one.
  if (!stage) {
    if (auto* scene = display::Scene::currentOrNull()) stage = scene->stage();
  }
  // Without this a second call would leave the old key listening in place and one key could be
  // handled twice.
  keyListening_.clear();
  if (stage)
    keyListening_.listenTo(stage, display::KeyboardEvent::KEY_UP, std::weak_ptr<PanelManager>(selfPtr()),
                           &PanelManager::onKeyUp);
  // The map runs through its keys in ascending order, so layer 1 is added first and layer 6 ends
  // up above the rest.
  for (const auto& [number, layer] : _listLayer) container->addChild(layer);
}

// The first registration of a name wins; a later one is logged and dropped, as is one with an
// empty `make`.
void PanelManager::registerPanel(const std::string& name, PanelClass panelClass) {
  if (_listPanel.contains(name)) {
    ErrorLog::add("panel " + name + " has already been registered");
    return;
  }
  if (!panelClass.make) {
    ErrorLog::add("panel " + name + " was registered without a way to make it");
    return;
  }
  _listPanel.emplace(name, std::move(panelClass));
}

std::shared_ptr<Panel> PanelManager::open(const std::string& name, std::any data, bool reopenIfExists, int layer,
                                          bool singleOpenDialog, int timeout) {
  const auto hold = selfPtr();
  // With the flag false, every open panel of this name is asked to close first. With it true they
  // stay, and the new panel is added beside them.
  if (!reopenIfExists) closeByName(name, true);
  const auto found = _listPanel.find(name);
  if (found == _listPanel.end()) {
    ErrorLog::add("panel not found");
    return nullptr;
  }
  // Such a request goes through the queue even when no dialog is open. It may then open at once,
  // but the caller still gets null and has to use `getPanel` or the "open" event.
  if (found->second.isDialog && singleOpenDialog) {
    _listDialogWaitOpen.push_back({name, std::move(data), reopenIfExists, layer, timeout});
    checkDialogQueue();
    return nullptr;
  }
  // A copy: a hook of the new panel may register more pages and move the registry's entries.
  const PanelClass panelClass = found->second;
  return openPanel(name, panelClass, std::move(data), layer);
}

std::shared_ptr<Panel> PanelManager::openPanel(const std::string& name, const PanelClass& panelClass, std::any data,
                                               int layer) {
  const std::shared_ptr<Panel> panel = panelClass.make(context_);
  if (!panel) {
    ErrorLog::add("panel " + name + " could not be made");
    return nullptr;
  }
  // Listed before `initialize`, because `closePanel` and `onPanelClosed` ignore panels that are
  // not in the list, and the panel may close during its own opening.
  _listOpenPanel.push_back(panel);
  // Listening from the start lets any close remove the panel, also one the panel starts itself.
  std::weak_ptr<Panel> weakPanel = panel;
  // The handler holds the panel weakly, so the listening does not keep it alive. The target check
  // skips a "close" that was sent by some other object and merely passes through this panel.
  panelListening_.listenTo(panel, PanelEvent::CLOSE, std::weak_ptr<PanelManager>(selfPtr()),
                           [weakPanel](PanelManager& self, platform::Event& event) {
                             const auto closing = weakPanel.lock();
                             if (closing && event.target() == closing.get()) self.onPanelClosed(closing);
                           });
  panel->initialize(name, std::move(data), _width, _height);
  if (!isOpen(panel.get())) return panel;  // it closed and left inside its own opening

  // An unknown layer falls back in two steps. Asking for layer 9 is logged and becomes `OWN`, so a
  // `PopupPanel` goes to its own layer 4; if the panel's own layer is unknown too, it lands on
  // layer 2.
  int target = layer;
  if (target != PanelLayers::OWN && !_listLayer.contains(target)) {
    ErrorLog::add("panel " + name + " asked for layer " + std::to_string(target) + ", which does not exist");
    target = PanelLayers::OWN;
  }
  if (target == PanelLayers::OWN) target = panel->layer();
  auto container = layerContainer(target);
  if (!container) {
    ErrorLog::add("panel " + name + " has layer " + std::to_string(target) + ", which does not exist");
    container = layerContainer(PanelLayers::PANEL);
  }
  container->addChild(panel);
  PanelEvent event(PanelEvent::OPEN, name);
  dispatchEvent(event);
  return panel;
}

// Only starts the close. The panel stays in the open list until its hide transition has finished
// and `onPanelClosed` has run.
void PanelManager::closePanel(const std::shared_ptr<Panel>& panel) {
  if (!panel || !isOpen(panel.get())) return;
  const auto hold = panel;
  panel->close();
}

// The order matters. Listeners get "close" while the panel is still listed and not yet disposed,
// so they can read its data. It leaves the list before the queue is checked, as a closing dialog
// would otherwise block the next one.
void PanelManager::onPanelClosed(const std::shared_ptr<Panel>& panel) {
  if (!isOpen(panel.get())) return;
  // Held here and by the panel's own dispatch until the last step is done.
  const auto hold = panel;
  const auto self = selfPtr();
  const std::string name = panel->name();
  panelListening_.stopListeningTo(panel);
  panel->removeFromParent();
  PanelEvent event(PanelEvent::CLOSE, name);
  dispatchEvent(event);
  panel->dispose();
  std::erase(_listOpenPanel, panel);
  // Waiting requests for the same page go as well. With A open and A, B waiting, closing A drops
  // the second A and opens B.
  std::erase_if(_listDialogWaitOpen, [&](const DialogRequest& request) { return request.name == name; });
  checkDialogQueue();
}

void PanelManager::closeByName(const std::string& name, bool allInstances) {
  const auto hold = selfPtr();
  // Walks a copy in opening order, so without `allInstances` the oldest panel of the name is the
  // one closed.
  for (const auto& panel : openPanelsNamed(name)) {
    closePanel(panel);
    if (!allInstances) break;
  }
}

void PanelManager::close(const std::shared_ptr<Panel>& panel) {
  const auto hold = selfPtr();
  closePanel(panel);
}

void PanelManager::closeAllDialog() {
  const auto hold = selfPtr();
  // Collected first, because each close may change the open list. A waiting dialog that opens when
  // the last of these goes is not in the collection and stays open.
  std::vector<std::shared_ptr<Panel>> dialogs;
  for (const auto& panel : _listOpenPanel) {
    if (isDialog(*panel)) dialogs.push_back(panel);
  }
  for (const auto& dialog : dialogs) closePanel(dialog);
}

void PanelManager::checkDialogQueue() {
  if (std::any_of(_listOpenPanel.begin(), _listOpenPanel.end(), [](const auto& p) { return isDialog(*p); })) return;
  if (_listDialogWaitOpen.empty()) return;
  // Taken off the queue before `open` runs, since opening can lead back here. Passing false for
  // `singleOpenDialog` makes the dialog open directly instead of being queued again.
  DialogRequest request = std::move(_listDialogWaitOpen.front());
  _listDialogWaitOpen.pop_front();
  open(request.name, std::move(request.data), request.reopenIfExists, request.layer, false, request.timeout);
}

void PanelManager::onKeyUp(platform::Event& event) {
  const auto* key = dynamic_cast<const display::KeyboardEvent*>(&event);
  if (!key) return;
  const auto snapshot = _listOpenPanel;
  // Goes from the newest panel to the oldest. Ordinary keys reach every dialog still open, while
  // Escape stops at the newest one, which either refuses it or is closed.
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    auto* dialog = dynamic_cast<Dialog*>(it->get());
    if (!dialog || !isOpen(dialog)) continue;
    dialog->keyDown(key->keyCode());
    if (key->keyCode() != display::KeyboardEvent::ESCAPE) continue;
    if (!dialog->allowExitEsc()) return;
    PanelEvent closeEsc(PanelEvent::CLOSE_ESC);
    dispatchEvent(closeEsc);
    closePanel(*it);
    return;
  }
}

void PanelManager::updateSize(int width, int height) {
  // Kept for panels opened later; those already open are told below. One that closes during the
  // loop is skipped.
  _width = width;
  _height = height;
  const auto snapshot = _listOpenPanel;
  for (const auto& panel : snapshot) {
    if (!isOpen(panel.get())) continue;
    panel->setPanelSize(width, height);
    panel->updatePosition(width, height);
  }
}

void PanelManager::bringPanelToFront(const std::string& name) {
  for (const auto& panel : openPanelsNamed(name)) {
    if (auto* layer = panel->parent()) layer->addChild(panel);
  }
}

void PanelManager::bringPanelToBack(const std::string& name) {
  // Each panel goes to index 0 in turn, so the newest of several ends up lowest: A1, A2 become A2,
  // A1. A panel without a parent is skipped.
  for (const auto& panel : openPanelsNamed(name)) {
    if (auto* layer = panel->parent()) layer->addChildAt(panel, 0);
  }
}

std::optional<std::vector<std::shared_ptr<Panel>>> PanelManager::getPanel(const std::string& name) const {
  auto panels = openPanelsNamed(name);
  if (panels.empty()) return std::nullopt;
  return panels;
}

// Compares addresses only, and is true from just before `initialize` until the panel has been
// disposed and erased.
bool PanelManager::isOpen(const Panel* panel) const {
  return std::any_of(_listOpenPanel.begin(), _listOpenPanel.end(), [&](const auto& p) { return p.get() == panel; });
}

std::vector<std::shared_ptr<Panel>> PanelManager::openPanelsNamed(const std::string& name) const {
  std::vector<std::shared_ptr<Panel>> result;
  for (const auto& panel : _listOpenPanel) {
    if (panel->name() == name) result.push_back(panel);
  }
  return result;
}

}  // namespace zandle::core::panels
