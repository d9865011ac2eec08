/*
 * Gives popups a shared way to lay out content, take a single answer and switch the sound.
 * createContent has to come first: it makes the layer that place fills and the background from
 * which contentWidth and contentHeight are worked out. Subclasses then work in design units, which
 * mri turns into display units and division by mri(1) turns back. The sound toggle keeps its
 * buttons, the sound manager and the stored setting in step.
 */
#include "ui/panel/PopupLayoutPanel.h"

#include "core/assets/textureManager/ITextureManager.h"
#include "core/common/ErrorLog.h"
#include "core/localization/ILocalizationManager.h"
#include "core/panels/IPanelManager.h"
#include "core/storage/IStorageManager.h"
#include "core/ui/components/textfield/TovTextField.h"
#include "display/Button.h"
#include "display/Image.h"
#include "display/Texture.h"
#include "game/StoredValue.h"
#include "game/gameplay/controller/SoundMute.h"
#include "platform/Bitmap.h"
#include "setting/GameConstants.h"
#include "setting/StorageConstants.h"

namespace zandle::ui::panel {

using setting::StorageConstants;

PopupLayoutPanel::PopupLayoutPanel(core::IApplicationContext* context) : BasePanel(context) {
  // A null context leaves both services unset; the methods below check for that before use.
  if (context) {
    _storageManager = context->getRealization<core::storage::IStorageManager>();
    _panelManager = context->getRealization<core::panels::IPanelManager>();
  }
}

void PopupLayoutPanel::forgetUnfinishedGame() {
  const auto store = _storageManager.lock();
  if (!store) return;
  // The batch spans both writes because it lives until the return, and it is destroyed before
  // store, which was declared earlier.
  auto batch = store->beginBatch();
  store->saveData(StorageConstants::KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION, false);
  store->saveData(StorageConstants::KEY_GAMEPLAYCONTROLLER_UNFINISHED_SESSION_TIMESTAMP,
                  StorageConstants::DEFAULT_GAMEPLAYCONTROLLER_UNFINISHED_SESSION_TIMESTAMP);
}

void PopupLayoutPanel::closeAll(const std::string& page) {
  if (_panelManager) _panelManager->closeByName(page, true);
}

void PopupLayoutPanel::dispose() {
  if (isDisposed()) return;
  soundOnButton_.reset();
  soundOffButton_.reset();
  BasePanel::dispose();
  content_.reset();
  background_.reset();
}

void PopupLayoutPanel::createContent(const std::string& background) {
  // Set before addImage, because place attaches an object only when content_ exists. The
  // background thus becomes the layer's first child.
  content_ = std::make_shared<display::Sprite>();
  content_->setName("content");
  background_ = addImage(background, 0, 0);
  // Both sizes are in display units here, so no mri: a background 600 wide on a screen 1000 wide
  // gives x 200.
  content_->setX((setting::GameConstants::SCREEN_WIDTH() - background_->width()) / 2);
  content_->setY((setting::GameConstants::SCREEN_HEIGHT() - background_->height()) / 2);
  addChild(content_);
}

// Turns the display size back into design units: if mri(1) is 2, a background 1200 wide counts as
// 600. Without a background the size is 0.
double PopupLayoutPanel::contentWidth() const { return background_ ? background_->width() / mri(1) : 0; }
double PopupLayoutPanel::contentHeight() const { return background_ ? background_->height() / mri(1) : 0; }

std::string PopupLayoutPanel::text(const std::string& key) const {
  const auto found = _localizationManager ? _localizationManager->getString(key) : std::nullopt;
  if (!found) core::ErrorLog::add("panel " + name() + ": no text \"" + key + "\"");
  return found.value_or("");
}

std::shared_ptr<display::Image> PopupLayoutPanel::addImage(const std::string& texture, double x, double y) {
  display::TexturePtr picture = _textureManager ? _textureManager->getTextureInAtlas(texture) : nullptr;
  if (!picture) {
    // A missing picture must not take the screen down.
    core::ErrorLog::add("panel " + name() + ": no texture " + texture);
    // A single pixel of four bytes still has a size, so the caller's width and height sums go on
    // working.
    picture = display::Texture::fromBitmapData(platform::Bitmap{1, 1, std::vector<std::uint8_t>(4, 0)});
  }
  auto image = std::make_shared<display::Image>(picture);
  image->setName(texture);
  place(image, x, y);
  return image;
}

std::shared_ptr<PopupLayoutPanel::TextField> PopupLayoutPanel::addText(const std::string& value,
                                                                       const std::string& font, double size, double x,
                                                                       double y, double width, double height,
                                                                       const std::string& hAlign) {
  auto field = std::make_shared<TextField>(mri(width), mri(height), value, font, mri(size));
  field->setHAlign(hAlign);
  field->setVAlign("center");
  field->setTouchable(false);
  place(field, x, y);
  return field;
}

void PopupLayoutPanel::place(const std::shared_ptr<display::DisplayObject>& object, double x, double y) {
  object->setX(mri(x));
  object->setY(mri(y));
  // Calling this again only moves the object, since its parent is already the layer; callers rely
  // on that to centre a thing after measuring it. Without a layer only the position is set.
  if (content_ && object->parent() != content_.get()) content_->addChild(object);
}

double PopupLayoutPanel::widthOf(const std::shared_ptr<display::DisplayObject>& object) const {
  return object->width() / mri(1);
}

double PopupLayoutPanel::heightOf(const std::shared_ptr<display::DisplayObject>& object) const {
  return object->height() / mri(1);
}

BasePanel::ButtonLabel PopupLayoutPanel::label(const std::string& key, const std::string& font, double size) const {
  return ButtonLabel{text(key), font, mri(size)};
}

void PopupLayoutPanel::answerOnce(const std::vector<std::shared_ptr<display::Button>>& buttons,
                                  std::function<void(PopupLayoutPanel&, std::size_t)> action) {
  // One shared action serves all the listeners, and the weak button references keep those
  // listeners from owning the buttons.
  auto shared = std::make_shared<std::function<void(PopupLayoutPanel&, std::size_t)>>(std::move(action));
  std::vector<std::weak_ptr<display::Button>> all(buttons.begin(), buttons.end());
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // The button's own click handler gives way to the answer, which places the click itself.
    _subscriptions.stopListeningTo(buttons[i]);
    _subscriptions.listenTo(buttons[i], display::Button::TRIGGERED, self<PopupLayoutPanel>(),
                            [shared, all, i](PopupLayoutPanel& panel) {
                              // All the buttons stop being listened to before the action runs, so
                              // a second press during it has no effect. With yes and no as the
                              // list, pressing no stops both and passes 1.
                              for (const auto& weak : all) {
                                if (const auto button = weak.lock()) panel._subscriptions.stopListeningTo(button);
                              }
                              (*shared)(panel, i);
                            });
  }
}

void PopupLayoutPanel::createSoundButtons(double x, double y) {
  // Each button names the state it leads to: sound-on passes false for mute. Both share one
  // position, so one must be hidden, which applyStoredSoundSetting does.
  soundOnButton_ = createButton("buttonSoundOn", [this] { toggleSound(false); });
  soundOnButton_->setName("buttonSoundOn");
  place(soundOnButton_, x, y);
  soundOffButton_ = createButton("buttonSoundOff", [this] { toggleSound(true); });
  soundOffButton_->setName("buttonSoundOff");
  place(soundOffButton_, x, y);
}

void PopupLayoutPanel::applyStoredSoundSetting() {
  bool mute = StorageConstants::DEFAULT_SETTINGS_IS_SOUND_MUTE;
  if (_storageManager) {
    mute = game::StoredValue::asBool(
        _storageManager->loadOrSetDefaultData(StorageConstants::KEY_SETTINGS_IS_SOUND_MUTE,
                                              StorageConstants::DEFAULT_SETTINGS_IS_SOUND_MUTE),
        StorageConstants::DEFAULT_SETTINGS_IS_SOUND_MUTE);
  }
  // The visible button offers the opposite of the present state, so a muted game shows sound-on.
  // Either button may be absent here.
  if (soundOnButton_) soundOnButton_->setVisible(mute);
  if (soundOffButton_) soundOffButton_->setVisible(!mute);
  if (const auto sound = _soundManager.lock()) game::applySoundMute(*sound, mute);
}

// Relies on both buttons existing; it is reached only from their handlers.
void PopupLayoutPanel::toggleSound(bool mute) {
  // The click was played before this, so the click of the sound-on button is not heard.
  soundOnButton_->setVisible(mute);
  soundOffButton_->setVisible(!mute);
  if (const auto sound = _soundManager.lock()) game::applySoundMute(*sound, mute);
  // The visibility set above equals mute: pressing sound-off passes true, shows the sound-on
  // button and stores true.
  if (_storageManager)
    _storageManager->saveData(StorageConstants::KEY_SETTINGS_IS_SOUND_MUTE, soundOnButton_->visible());
}

}  // namespace zandle::ui::panel
