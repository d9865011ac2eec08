/*
 * Declares the manager behind `IPanelManager` and the state its methods share: the registry of
 * pages, the open panels, the layers and the waiting dialogs. Create it through `create`, register
 * the pages and set the display container before opening them, so that panels get a real size and
 * appear on screen.
 */
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/IApplicationContext.h"
#include "core/eventbus/Subscriptions.h"
#include "core/panels/IPanelManager.h"
#include "core/panels/PanelClass.h"
#include "display/Sprite.h"

namespace zandle::core::panels {

class PanelManager : public IPanelManager {
 public:
  // The layers are made with the manager and placed by `setDisplayContainer`.
  static std::shared_ptr<PanelManager> create(core::IApplicationContext* context);

  std::shared_ptr<Panel> open(const std::string& name, std::any data = {}, bool reopenIfExists = true,
                              int layer = PanelLayers::OWN, bool singleOpenDialog = false, int timeout = 0) override;
  void closeByName(const std::string& name, bool allInstances = false) override;
  // The default null is accepted and closes nothing.
  void close(const std::shared_ptr<Panel>& panel = nullptr) override;
  void bringPanelToFront(const std::string& name) override;
  void bringPanelToBack(const std::string& name) override;
  void updateSize(int width, int height) override;
  std::optional<std::vector<std::shared_ptr<Panel>>> getPanel(const std::string& name) const override;
  void closeAllDialog() override;
  void registerPanel(const std::string& name, PanelClass panelClass) override;
  void setDisplayContainer(const std::shared_ptr<display::Sprite>& container, int width, int height) override;

  // The container of a layer (1 to 6), or nothing.
  std::shared_ptr<display::Sprite> layerContainer(int layer) const;

 private:
  // The arguments of an `open` call that has to wait until no dialog is open. `checkDialogQueue`
  // later repeats the call with them.
  struct DialogRequest {
    std::string name;
    std::any data;
    bool reopenIfExists = true;
    int layer = PanelLayers::OWN;
    int timeout = 0;  // kept as given; nothing reads it
  };

  explicit PanelManager(core::IApplicationContext* context);
  // Not usable in the constructor, where no shared pointer owns the object yet.
  std::shared_ptr<PanelManager> selfPtr() { return std::static_pointer_cast<PanelManager>(shared_from_this()); }

  std::shared_ptr<Panel> openPanel(const std::string& name, const PanelClass& panelClass, std::any data, int layer);
  void closePanel(const std::shared_ptr<Panel>& panel);
  void onPanelClosed(const std::shared_ptr<Panel>& panel);
  void onKeyUp(platform::Event& event);
  void checkDialogQueue();
  bool isOpen(const Panel* panel) const;
  std::vector<std::shared_ptr<Panel>> openPanelsNamed(const std::string& name) const;

  // Not owned; it is handed to each panel's maker, so it has to outlive the opening of panels.
  core::IApplicationContext* context_;
  std::shared_ptr<display::Sprite> _parent;
  int _width = 0, _height = 0;
  std::unordered_map<std::string, PanelClass> _listPanel;
  // In opening order, including panels whose hide transition is still running.
  std::vector<std::shared_ptr<Panel>> _listOpenPanel;
  // An ordered map, because its key order becomes the drawing order.
  std::map<int, std::shared_ptr<display::Sprite>> _listLayer;
  std::deque<DialogRequest> _listDialogWaitOpen;
  // Kept apart from the key listening: this one is released panel by panel, the other is cleared
  // whole when the display container changes.
  eventbus::Subscriptions panelListening_;
  eventbus::Subscriptions keyListening_;
};

}  // namespace zandle::core::panels
