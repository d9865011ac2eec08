#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/IService.h"
#include "core/panels/IPanelEventDispatcher.h"
#include "core/panels/PanelLayers.h"

namespace zandle::display {
class Sprite;
}

namespace zandle::core::panels {

class Panel;
struct PanelClass;

// Opens and closes the screens on six layers of the display root. Sends PanelEvent "open", "close"
// and "closeEsc".
class IPanelManager : public IPanelEventDispatcher, public virtual core::IService {
 public:
  static constexpr const char* QUALIFIED_NAME = "zandle.core.panels.IPanelManager";

  // The new panel, built, on top of its layer and showing; nothing when the page is not registered
  // or the request was queued.
  virtual std::shared_ptr<Panel> open(const std::string& name, std::any data = {}, bool reopenIfExists = true,
                                      int layer = PanelLayers::OWN, bool singleOpenDialog = false, int timeout = 0) = 0;
  virtual void closeByName(const std::string& name, bool allInstances = false) = 0;
  virtual void close(const std::shared_ptr<Panel>& panel = nullptr) = 0;
  virtual void bringPanelToFront(const std::string& name) = 0;
  virtual void bringPanelToBack(const std::string& name) = 0;
  virtual void updateSize(int width, int height) = 0;
  // The open panels of the page in opening order (closing ones included), or nothing.
  virtual std::optional<std::vector<std::shared_ptr<Panel>>> getPanel(const std::string& name) const = 0;
  virtual void closeAllDialog() = 0;
  virtual void registerPanel(const std::string& name, PanelClass panelClass) = 0;
  virtual void setDisplayContainer(const std::shared_ptr<display::Sprite>& container, int width, int height) = 0;
};

}  // namespace zandle::core::panels
