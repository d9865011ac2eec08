/*
 * Builds an achievement row from atlas pictures and two text fields, then switches it between the
 * plain and the earned look. The constructor lays the children out once and finishes through
 * setIndex and setCompleted, the setters a caller uses later. A picture absent from the atlas
 * leaves a null member, which is checked before use, while a missing text becomes an empty string
 * and an entry in the error log.
 */
#include "game/gameplay/achievment/AchievementView.h"

#include "core/common/ErrorLog.h"
#include "game/gameplay/achievment/AchievementConstants.h"

namespace zandle::game {

namespace {
// Where the sign sits when the row's picture does not say: its top-right corner.
constexpr double SIGN_X = 514;
constexpr double SIGN_Y = 6;
constexpr double ICON_MARGIN = 10;
constexpr double TEXT_X = 100;
constexpr double TEXT_WIDTH = 440;
}  // namespace

AchievementView::AchievementView(int id, std::shared_ptr<core::assets::ITextureManager> textures,
                                 std::shared_ptr<IGameTexts> texts, int factor)
    : textures_(std::move(textures)), texts_(std::move(texts)), factor_(factor) {
  const double f = factor_;
  background_ = picture(ROW_BACKGROUND, 0, 0);
  icon_ = picture(ICON, ICON_MARGIN * f, ICON_MARGIN * f);
  completedIcon_ = picture(COMPLETED_ICON, ICON_MARGIN * f, ICON_MARGIN * f);
  // With both pictures present the sign is placed from the row's right edge: at factor 2, a
  // background 1200 wide and a sign 60 wide give x = 1200 - 60 - 12 = 1128.
  double signX = SIGN_X * f;
  if (background_ && textures_) {
    if (auto texture = textures_->getTextureInAtlas(COMPLETED_SIGN))
      signX = background_->width() - texture->width() - SIGN_Y * f;
  }
  sign_ = picture(COMPLETED_SIGN, signX, SIGN_Y * f);

  title_ = std::make_shared<TextField>(TEXT_WIDTH * f, 32 * f, "", TITLE_FONT, 26 * f);
  description_ = std::make_shared<TextField>(TEXT_WIDTH * f, 48 * f, "", DESCRIPTION_FONT, 22 * f);
  // The title box, 32 units high from y = 10, ends at 42, four units above the description.
  for (const auto& [field, y] : {std::pair{title_, 10.0}, std::pair{description_, 46.0}}) {
    field->setHAlign("left");
    field->setVAlign("top");
    field->setX(TEXT_X * f);
    field->setY(y * f);
    field->setTouchable(false);
    addChild(field);
  }
  setIndex(id);
  setCompleted(false);
}

std::shared_ptr<display::Image> AchievementView::picture(const char* name, double x, double y) {
  auto texture = textures_ ? textures_->getTextureInAtlas(name) : nullptr;
  if (!texture) return nullptr;
  auto image = std::make_shared<display::Image>(texture);
  image->setX(x);
  image->setY(y);
  addChild(image);
  return image;
}

std::string AchievementView::textOf(const std::string& key) const {
  auto text = texts_ ? texts_->getString(key) : std::nullopt;
  if (!text) {
    core::ErrorLog::add("No text for \"" + key + "\"");
    return "";
  }
  return *text;
}

void AchievementView::setCompleted(bool value) {
  completed_ = value;
  if (icon_) icon_->setVisible(!value);
  if (completedIcon_) completedIcon_->setVisible(value);
  if (sign_) sign_->setVisible(value);
}

void AchievementView::setIndex(int id) {
  // Passing the current id again does no text lookup.
  if (id == id_) return;
  id_ = id;
  const std::string prefix = AchievementConstants::TEXT_KEY_PREFIX + std::to_string(id);
  title_->setText(textOf(prefix + AchievementConstants::TEXT_KEY_TITLE));
  description_->setText(textOf(prefix + AchievementConstants::TEXT_KEY_DESCRIPTION));
}

}  // namespace zandle::game
