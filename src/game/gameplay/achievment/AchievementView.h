#pragma once

#include <memory>
#include <string>

#include "core/assets/textureManager/ITextureManager.h"
#include "core/ui/components/textfield/TovTextField.h"
#include "display/Image.h"
#include "display/Sprite.h"
#include "game/IGameTexts.h"

namespace zandle::game {

// One achievement row: its background, the plain or the earned icon, the earned sign, and the title
// and description beside the icon. Design units times the texture-set factor.
class AchievementView : public display::Sprite {
 public:
  using TextField = core::ui::components::textfield::TovTextField;

  static constexpr const char* ROW_BACKGROUND = "achievementRowBg";
  static constexpr const char* ICON = "achievementIcon";
  static constexpr const char* COMPLETED_ICON = "achievementCompletedIcon";
  static constexpr const char* COMPLETED_SIGN = "achievementCompletedSign";
  static constexpr const char* TITLE_FONT = "Main-big-blue";
  static constexpr const char* DESCRIPTION_FONT = "Main-small-blue";

  AchievementView(int id, std::shared_ptr<core::assets::ITextureManager> textures, std::shared_ptr<IGameTexts> texts,
                  int factor);

  bool completed() const { return completed_; }
  // True shows the earned icon and the sign and hides the plain icon; false the reverse.
  void setCompleted(bool value);
  int index() const { return id_; }
  // Another id loads its title and description.
  void setIndex(int id);

  const std::shared_ptr<TextField>& title() const { return title_; }
  const std::shared_ptr<TextField>& description() const { return description_; }
  // The pictures, or null when the atlas lacks them.
  const std::shared_ptr<display::Image>& icon() const { return icon_; }
  const std::shared_ptr<display::Image>& completedIcon() const { return completedIcon_; }
  const std::shared_ptr<display::Image>& sign() const { return sign_; }

 private:
  std::shared_ptr<display::Image> picture(const char* name, double x, double y);
  std::string textOf(const std::string& key) const;

  std::shared_ptr<core::assets::ITextureManager> textures_;
  std::shared_ptr<IGameTexts> texts_;
  int factor_;
  int id_ = 0;
  bool completed_ = false;
  std::shared_ptr<display::Image> background_;
  std::shared_ptr<display::Image> icon_;
  std::shared_ptr<display::Image> completedIcon_;
  std::shared_ptr<display::Image> sign_;
  std::shared_ptr<TextField> title_;
  std::shared_ptr<TextField> description_;
};

}  // namespace zandle::game
