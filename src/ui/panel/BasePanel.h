#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/eventbus/Subscriptions.h"
#include "core/panels/Panel.h"
#include "ui/panel/ServiceRef.h"

namespace zandle::display {
class Button;
class Sprite;
}  // namespace zandle::display
namespace zandle::core::app {
class IScreenResolutionResolver;
}
namespace zandle::core::assets {
class ITextureManager;
}
namespace zandle::core::eventbus {
class ITovEventBus;
}
namespace zandle::core::localization {
class ILocalizationManager;
}
namespace zandle::core::sounds {
class ISoundManager;
}
namespace zandle::xelor {
class IAnalyticManager;
}
namespace zandle::ui::adrequester {
class IAdRequester;
}

namespace zandle::ui::panel {

// Base of every game screen: the services the screens use, the dim overlay under a popup's content,
// the 0.4 s fade in and out, design units at the texture set, and the screens' buttons.
class BasePanel : public core::panels::Panel {
 public:
  // The text of a labelled button.
  struct ButtonLabel {
    std::string text;
    std::string fontName;
    double fontSize = 12;
  };

  static constexpr double FADE_ALPHA = 0.6;
  // The overlay's square before it is stretched, in design units.
  static constexpr double FADE_QUAD_SIZE = 64;
  // How far a button's label sits below the button's top, in design units.
  static constexpr double BUTTON_LABEL_OFFSET = 5;
  static constexpr const char* BUTTON_CLICK_SOUND = "buttonClick";
  // The down texture of a button is its up texture's name followed by this.
  static constexpr const char* ROLLOVER_SUFFIX = "Rollover";

  explicit BasePanel(core::IApplicationContext* context, bool useFading = true);

  bool useFading() const { return useFading_; }
  // The dim overlay, or nothing.
  const std::shared_ptr<display::Sprite>& fading() const { return fading_; }
  int texturesSetIndex() const { return texturesSetIndex_; }

  // Starts the fade-out; the screen is closing from then on, though still listed until it ends.
  void close() override;
  bool isClosing() const { return closing_; }

  void dispose() override;

 protected:
  // A design unit at the texture set.
  double mri(double value) const { return value * texturesSetIndex_; }
  void playButtonClickSound();
  void createFading();
  void removeFading();

  void assetsLoaded() override;
  std::shared_ptr<core::panels::IPanelTransition> createShowTransition() override;
  std::shared_ptr<core::panels::IPanelTransition> createHideTransition() override;

  // Reports the page to analytics; a missing analytics manager is skipped.
  void sendPageView(const std::string& pageName);

  // A button from the atlas textures `texture` and `texture` + "Rollover", with an optional label of
  // its full size, centred, untouchable and 5 units lower. On "triggered" it plays the click, then
  // runs `action`; a one-shot button stops listening just before the click. `action` runs only while
  // this screen lives.
  std::shared_ptr<display::Button> createButton(const std::string& texture, std::function<void()> action,
                                                const std::optional<ButtonLabel>& label = std::nullopt,
                                                bool once = false);

  // The services, found once at construction (held weakly: see ServiceRef).
  ServiceRef<core::localization::ILocalizationManager> _localizationManager;
  ServiceRef<core::sounds::ISoundManager> _soundManager;
  ServiceRef<core::assets::ITextureManager> _textureManager;
  ServiceRef<xelor::IAnalyticManager> _analyticManager;
  ServiceRef<ui::adrequester::IAdRequester> _adRequester;
  ServiceRef<core::app::IScreenResolutionResolver> _screenResolutionResolver;
  ServiceRef<core::eventbus::ITovEventBus> _eventBus;
  // The screen's own registrations on the bus and on its buttons; removed at dispose.
  core::eventbus::Subscriptions _subscriptions;

 private:
  int texturesSetIndex_ = 1;
  bool useFading_;
  bool closing_ = false;
  std::shared_ptr<display::Sprite> fading_;
};

}  // namespace zandle::ui::panel
