#pragma once

#include <any>
#include <memory>
#include <string>

#include "core/IApplicationContext.h"
#include "core/eventbus/Subscriptions.h"
#include "core/fsm/IFSM.h"
#include "core/fsm/IFSMConfiguration.h"
#include "core/panels/IPanel.h"
#include "core/panels/IPanelTransition.h"
#include "core/panels/PanelLayers.h"
#include "display/Sprite.h"

namespace zandle::core::panels {

// A screen. The manager makes it with the context, initialises it once, places it, closes it through
// its hide transition and disposes it inside its own "close". Derived panels override the hooks.
class Panel : public display::Sprite, public IPanel {
 public:
  explicit Panel(core::IApplicationContext* context) : _context(context) {}
  ~Panel() override;

  const std::string& name() const override { return DisplayObject::name(); }
  bool isInitialized() const override { return initialized_; }
  int layer() const override { return PanelLayers::PANEL; }
  const std::any& data() const override { return data_; }
  void setData(std::any data) override { data_ = std::move(data); }
  int panelWidth() const override { return width_; }
  int panelHeight() const override { return height_; }

  // Starts (or restarts) the hide transition; the panel sends "close" when it has finished.
  void close() override;

  // Releases the transitions, the state machine and every listener, then the display objects.
  void dispose() override;

  const std::shared_ptr<fsm::IFSM>& fsm() const { return _fsm; }

 protected:
  virtual void open() {}
  virtual void updatePosition(int /*width*/, int /*height*/) {}
  virtual void loadAssets() { assetsLoaded(); }
  virtual void assetsLoaded();
  virtual std::shared_ptr<IPanelTransition> createShowTransition();
  virtual std::shared_ptr<IPanelTransition> createHideTransition();
  virtual void doSceneShowing();
  virtual void doSceneHiding();
  virtual std::shared_ptr<fsm::IFSMConfiguration> createFSMConfiguration();

  core::IApplicationContext* _context;
  std::shared_ptr<fsm::IFSM> _fsm;

 private:
  friend class PanelManager;

  void initialize(const std::string& name, std::any data, int width, int height);
  void setPanelSize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  void startShowTransition();
  void ensureShowTransition();
  void ensureHideTransition();
  void onShowTransitionFinished(platform::Event& event);
  void onHideTransitionFinished(platform::Event& event);

  bool initializeCalled_ = false;
  bool initialized_ = false;
  std::any data_;
  int width_ = 0, height_ = 0;
  std::shared_ptr<fsm::IFSMConfiguration> fsmConfiguration_;
  std::shared_ptr<IPanelTransition> showTransition_, hideTransition_;
  eventbus::Subscriptions showListening_, hideListening_;
};

using PanelPtr = std::shared_ptr<Panel>;

}  // namespace zandle::core::panels
