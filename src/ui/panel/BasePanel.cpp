/*
 * Gives the screens their services, dim overlay, fades and buttons. Construction looks the
 * services up once and settles the texture set index, by which mri multiplies every size. The
 * overlay is built once the assets are loaded and goes below the content. Buttons register in the
 * panel's own subscriptions, so clearing those at disposal cuts off their actions before the base
 * tears down. Services are held weakly and can be gone, so each use here checks first.
 */
#include "ui/panel/BasePanel.h"

#include <optional>

#include "core/app/IScreenResolutionResolver.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "core/common/ErrorLog.h"
#include "core/eventbus/ITovEventBus.h"
#include "core/localization/ILocalizationManager.h"
#include "core/sounds/ISoundManager.h"
#include "core/ui/components/textfield/TovTextField.h"
#include "display/Button.h"
#include "display/Quad.h"
#include "display/Scene.h"
#include "display/Sprite.h"
#include "display/Texture.h"
#include "platform/Bitmap.h"
#include "platform/NativeStage.h"
#include "ui/adrequester/IAdRequester.h"
#include "ui/panel/AlphaAppearancePanelTransition.h"
#include "xelor/IAnalyticManager.h"

namespace zandle::ui::panel {

BasePanel::BasePanel(core::IApplicationContext* context, bool useFading) : Panel(context), useFading_(useFading) {
  // Without a context every service stays empty and the index keeps its default of 1.
  if (context) {
    _localizationManager = context->getRealization<core::localization::ILocalizationManager>();
    _soundManager = context->getRealization<core::sounds::ISoundManager>();
    _textureManager = context->getRealization<core::assets::ITextureManager>();
    _analyticManager = context->getRealization<xelor::IAnalyticManager>();
    _adRequester = context->getRealization<ui::adrequester::IAdRequester>();
    _screenResolutionResolver = context->getRealization<core::app::IScreenResolutionResolver>();
    _eventBus = context->getRealization<core::eventbus::ITovEventBus>();
  }
  if (_screenResolutionResolver) texturesSetIndex_ = _screenResolutionResolver->getAssetsSubFolderIndexForTextures();
  // An index of 0 would turn every mri size into 0, and a negative one would flip its sign.
  if (texturesSetIndex_ < 1) texturesSetIndex_ = 1;
  _subscriptions.setBus(_eventBus.lock());
}

void BasePanel::assetsLoaded() {
  Panel::assetsLoaded();
  if (isDisposed()) return;  // closed inside its own opening
  // The test of fading_ keeps a repeated call from adding a second overlay.
  if (useFading_ && !fading_) createFading();
}

void BasePanel::createFading() {
  const double side = mri(FADE_QUAD_SIZE);
  auto quad = std::make_shared<display::Quad>(side, side, 0x000000);
  auto fading = std::make_shared<display::Sprite>();
  fading->addChild(quad);
  fading->setAlpha(FADE_ALPHA);

  // The fallback when the resolver, stage or a positive scale is lacking: the square keeps its own
  // size at the origin, since both scales then come out as 1 and both offsets as 0.
  double width = side, height = side;
  double baseWidth = side, baseHeight = side;
  const auto resolver = _screenResolutionResolver.lock();
  const auto stage = resolver ? resolver->getStage() : nullptr;
  if (resolver && stage && resolver->getTextureScaleX() > 0 && resolver->getTextureScaleY() > 0) {
    // Brings the stage size into the panel's units: a stage 1200 wide at a texture scale of 2
    // gives 600.
    width = stage->stageWidth() / resolver->getTextureScaleX();
    height = stage->stageHeight() / resolver->getTextureScaleY();
    baseWidth = resolver->getBaseGameViewWidth();
    baseHeight = resolver->getBaseGameViewHeight();
  } else {
    core::ErrorLog::add("panel " + name() + ": no screen resolution to stretch the overlay over");
  }
  fading->setScaleX(width / side);
  fading->setScaleY(height / side);
  // Centres the overlay on the base view: a width of 1200 over a base of 1000 gives x = -100, so
  // it reaches 100 past each side.
  fading->setX((baseWidth - width) / 2);
  fading->setY((baseHeight - height) / 2);

  fading_ = fading;
  // Index 0 puts the overlay under the children already there.
  addChildAt(fading_, 0);
}

void BasePanel::removeFading() {
  if (!fading_) return;
  // The local pointer keeps the overlay alive until its tweens are killed and it is off the
  // display tree, while fading() already returns nothing.
  const auto fading = std::move(fading_);
  fading_.reset();
  if (auto* scene = display::Scene::currentOrNull()) scene->tweener().killTweensOf(fading.get());
  fading->removeFromParent(true);
}

void BasePanel::close() {
  // Set before the base call, so code that runs during it already sees isClosing() as true.
  closing_ = true;
  Panel::close();
}

void BasePanel::dispose() {
  if (isDisposed()) return;
  // Registrations go first, so no bus or button event reaches the panel while it is being torn
  // down.
  _subscriptions.clear();
  Panel::dispose();
  removeFading();
}

void BasePanel::playButtonClickSound() {
  if (const auto sounds = _soundManager.lock()) sounds->playSound(BUTTON_CLICK_SOUND);
}

void BasePanel::sendPageView(const std::string& pageName) {
  if (const auto analytics = _analyticManager.lock()) analytics->pageView(pageName);
}

std::shared_ptr<core::panels::IPanelTransition> BasePanel::createShowTransition() {
  return std::make_shared<AlphaAppearancePanelTransition>(true, self<Panel>());
}

std::shared_ptr<core::panels::IPanelTransition> BasePanel::createHideTransition() {
  return std::make_shared<AlphaAppearancePanelTransition>(false, self<Panel>());
}

std::shared_ptr<display::Button> BasePanel::createButton(const std::string& texture, std::function<void()> action,
                                                         const std::optional<ButtonLabel>& label, bool once) {
  display::TexturePtr up, down;
  if (const auto textures = _textureManager.lock()) {
    up = textures->getTextureInAtlas(texture);
    down = textures->getTextureInAtlas(texture + ROLLOVER_SUFFIX);
  }
  if (!up) {
    // A missing picture must not take the screen down: an empty button still acts.
    core::ErrorLog::add("panel " + name() + ": no texture " + texture + " for a button");
    up = display::Texture::fromBitmapData(platform::Bitmap{1, 1, std::vector<std::uint8_t>(4, 0)});
  }
  auto button = std::make_shared<display::Button>(up, down);
  if (label) {
    // The label takes the button's own size, so centring the text in the field centres it across
    // the button.
    const auto bounds = button->getBounds(button.get());
    auto field = std::make_shared<core::ui::components::textfield::TovTextField>(
        bounds.width, bounds.height, label->text, label->fontName, label->fontSize);
    field->setHAlign("center");
    field->setVAlign("center");
    // Keeps the label from catching touches meant for the button.
    field->setTouchable(false);
    field->setY(mri(BUTTON_LABEL_OFFSET));
    button->addChild(field);
  }
  // Held weakly, because a strong pointer in the button's own listener would keep the button alive
  // as long as the registration lasts.
  std::weak_ptr<display::Button> weakButton = button;
  _subscriptions.listenTo(button, display::Button::TRIGGERED, self<BasePanel>(),
                          [action = std::move(action), once, weakButton](BasePanel& panel) {
                            if (once) {
                              // Done before the action, so a further trigger raised by the action
                              // itself does not run it twice.
                              if (const auto pressed = weakButton.lock()) panel._subscriptions.stopListeningTo(pressed);
                            }
                            panel.playButtonClickSound();
                            if (action) action();
                          });
  return button;
}

}  // namespace zandle::ui::panel
