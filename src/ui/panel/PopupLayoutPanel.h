#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/components/textfield/TovTextField.h"
#include "ui/panel/BasePanel.h"

namespace zandle::core::storage {
class IStorageManager;
}
namespace zandle::core::panels {
class IPanelManager;
}
namespace zandle::display {
class Image;
}

namespace zandle::ui::panel {

// A popup's content: one layer centred on the design screen by its background picture, filled with
// pictures, texts and buttons placed in design units from the layer's top left. Also the sound toggle
// that the intro screen and the pause menu share.
class PopupLayoutPanel : public BasePanel {
 public:
  using TextField = core::ui::components::textfield::TovTextField;

  explicit PopupLayoutPanel(core::IApplicationContext* context);

  const std::shared_ptr<display::Sprite>& content() const { return content_; }
  const std::shared_ptr<display::Button>& soundOnButton() const { return soundOnButton_; }
  const std::shared_ptr<display::Button>& soundOffButton() const { return soundOffButton_; }

  void dispose() override;

 protected:
  // Starts the content layer with its background; the layer is centred on the design screen.
  void createContent(const std::string& background);
  // The background's size in design units.
  double contentWidth() const;
  double contentHeight() const;

  std::string text(const std::string& key) const;
  std::shared_ptr<display::Image> addImage(const std::string& texture, double x, double y);
  // A text field of the given box; `hAlign` "left", "center" or "right", centred vertically.
  std::shared_ptr<TextField> addText(const std::string& value, const std::string& font, double size, double x, double y,
                                     double width, double height, const std::string& hAlign = "center");
  // Places a display object at design units in the layer.
  void place(const std::shared_ptr<display::DisplayObject>& object, double x, double y);
  // A button's size in design units.
  double widthOf(const std::shared_ptr<display::DisplayObject>& object) const;
  double heightOf(const std::shared_ptr<display::DisplayObject>& object) const;
  // A labelled button label: `key`'s text in `font` at `size` design units.
  ButtonLabel label(const std::string& key, const std::string& font, double size) const;

  // Buttons of which only the first press of any counts: it stops all of them listening, then runs
  // `action` with the pressed button's index. The action plays the click where its screen wants it.
  void answerOnce(const std::vector<std::shared_ptr<display::Button>>& buttons,
                  std::function<void(PopupLayoutPanel&, std::size_t)> action);

  // The two sound buttons in one place, at design units, working at every press.
  void createSoundButtons(double x, double y);
  // Reads "settings.isSoundMute" (stored as false when missing), shows the matching button and mutes or
  // unmutes.
  void applyStoredSoundSetting();

  // Forgets the stored unfinished game, in one batch, so it is no longer offered.
  void forgetUnfinishedGame();
  // Starts closing every open screen of that page.
  void closeAll(const std::string& page);

  ServiceRef<core::storage::IStorageManager> _storageManager;
  ServiceRef<core::panels::IPanelManager> _panelManager;

 private:
  void toggleSound(bool mute);

  std::shared_ptr<display::Sprite> content_;
  std::shared_ptr<display::Image> background_;
  std::shared_ptr<display::Button> soundOnButton_, soundOffButton_;
};

}  // namespace zandle::ui::panel
