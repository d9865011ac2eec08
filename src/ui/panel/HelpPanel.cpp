/*
 * Builds every help page up front as a sprite over one background, and cross-fades between them
 * while all pages share one row of buttons. assetsLoaded adds the background, the pages and then
 * the buttons, and that order keeps the buttons on top. currentPage_ counts from 1 but the fade
 * counts from 0, so turn converts between them. The close button only sends an event and leaves
 * the closing to whoever handles it.
 */
#include "ui/panel/HelpPanel.h"

#include "core/assets/textureManager/ITextureManager.h"
#include "core/common/ErrorLog.h"
#include "display/Button.h"
#include "display/Image.h"
#include "display/Texture.h"
#include "platform/Bitmap.h"
#include "setting/GameConstants.h"
#include "ui/guimanager/GuiEvent.h"
#include "ui/guimanager/SendGuiEvent.h"
#include "ui/panel/PanelNames.h"

namespace zandle::ui::panel {

// The table is built on the first call and then kept, so the returned reference stays valid. It
// must hold PAGES rows, because turn checks its range against PAGES while the fade gets one page
// per row. Within a row, later pictures are drawn over earlier ones.
const std::vector<std::vector<HelpPanel::Picture>>& HelpPanel::pagePictures() {
  static const std::vector<std::vector<Picture>> pictures = {
      {{"HelpPage1_Score", 22, 865},
       {"HelpPage1_TextBar", 408, 865},
       {"HelpPage1_TilesWinner", 217, 450},
       {"HelpPage1_Text1", CENTRED, 217},
       {"HelpPage1_Text2", CENTRED, 660}},
      {{"HelpPage1_TilesWinner", 217, 450}, {"HelpPage2_Text1", CENTRED, 217}},
      {{"HelpPage3_Level", 22, 20},
       {"HelpPage3_Time", 408, 20},
       {"HelpPage3_LineBoards1", 25, 196},
       {"HelpPage3_LineBoards2", 596, 258},
       {"HelpPage3_Text1", 63, 450},
       {"HelpPage3_Arrow1", 470, 280},
       {"HelpPage3_Arrow2", 453, 637}},
      {{"HelpPage4_Level", 22, 20},
       {"HelpPage3_Time", 408, 20},
       {"HelpPage4_Tiles1", 153, 386},
       {"HelpPage4_Text1", CENTRED, 590},
       {"HelpPage4_Arrow1", 275, 209}},
      {{"HelpPage5_Bomb", 288, 31}, {"HelpPage5_TileBomb", 153, 386}, {"HelpPage5_Text1", CENTRED, 202}},
  };
  return pictures;
}

void HelpPanel::open() {
  sendPageView(PanelNames::PANEL_HELP);
  BasePanel::open();
}

// Never returns null: a missing texture is logged and replaced by a single pixel, so callers can
// measure and place the result without a check.
std::shared_ptr<display::Image> HelpPanel::picture(const std::string& texture) {
  display::TexturePtr found = _textureManager ? _textureManager->getTextureInAtlas(texture) : nullptr;
  if (!found) {
    // A missing picture must not take the screen down.
    core::ErrorLog::add("panel " + name() + ": no texture " + texture);
    found = display::Texture::fromBitmapData(platform::Bitmap{1, 1, std::vector<std::uint8_t>(4, 0)});
  }
  auto image = std::make_shared<display::Image>(found);
  image->setName(texture);
  return image;
}

void HelpPanel::assetsLoaded() {
  BasePanel::assetsLoaded();
  if (isDisposed()) return;

  background_ = picture("HelpBg");
  // Nothing beneath (the intro, the board) may be touched through the help.
  background_->setTouchable(true);
  addChild(background_);
  const double width = background_->width();

  std::vector<std::shared_ptr<display::Sprite>> pages;
  for (const auto& pictures : pagePictures()) {
    auto page = std::make_shared<display::Sprite>();
    page->setName("page" + std::to_string(pages.size() + 1));
    for (const auto& p : pictures) {
      auto image = picture(p.texture);
      // A negative x is a marker, not a position: on a background 640 wide, a picture 400 wide
      // lands at 120. That result comes from measured widths, so only table values go through mri.
      image->setX(p.x < 0 ? (width - image->width()) / 2 : mri(p.x));
      image->setY(mri(p.y));
      page->addChild(image);
    }
    addChild(page);
    pages.push_back(std::move(page));
  }
  // The fade takes over the list here, and page() reads the pages back from it.
  fade_ = widget::PageCrossFade(std::move(pages));
  fade_.show(0);

  previousButton_ = createButton("buttonPrevPage", [this] { turn(-1); });
  previousButton_->setName("buttonPrevPage");
  closeButton_ = createButton(
      "buttonClose",
      [this] {
        if (const auto bus = _eventBus.lock()) sendGuiEvent(*bus, GuiEvent::GUI_HELPPANEL_CLOSED);
      },
      std::nullopt, true);
  closeButton_->setName("buttonClose");
  nextButton_ = createButton("buttonNextPage", [this] { turn(1); });
  nextButton_->setName("buttonNextPage");
  for (const auto& button : {previousButton_, closeButton_, nextButton_}) addChild(button);
  // Needs the background and all three buttons, as it measures them.
  placeButtonRow();
}

// Also returns null for every number before the assets load, when the fade holds no pages.
std::shared_ptr<display::Sprite> HelpPanel::page(int number) const {
  if (number < 1 || number > static_cast<int>(fade_.size())) return nullptr;
  return fade_.pages()[static_cast<std::size_t>(number - 1)];
}

// A step past either end is ignored, so page 5 plus 1 changes nothing. currentPage_ is updated
// first because placeButtonRow reads it to choose the row's height and the visible buttons.
void HelpPanel::turn(int step) {
  const int next = currentPage_ + step;
  if (next < 1 || next > PAGES) return;
  currentPage_ = next;
  placeButtonRow();
  fade_.turnTo(static_cast<std::size_t>(currentPage_ - 1));
}

// Centres the close button and sets the others against its sides: with a width of 640, close 100
// wide and previous 80 wide, they start at x 270, 190 and 370. A hidden button keeps its place, so
// close does not shift sideways between pages.
void HelpPanel::placeButtonRow() {
  const double screenWidth = background_ ? background_->width() : setting::GameConstants::SCREEN_WIDTH();
  const double y = mri(currentPage_ == 1 ? ROW_TOP_Y : ROW_BOTTOM_Y);
  const double closeX = (screenWidth - closeButton_->width()) / 2;
  closeButton_->setX(closeX);
  previousButton_->setX(closeX - previousButton_->width());
  nextButton_->setX(closeX + closeButton_->width());
  for (const auto& button : {previousButton_, closeButton_, nextButton_}) button->setY(y);
  previousButton_->setVisible(currentPage_ > 1);
  nextButton_->setVisible(currentPage_ < PAGES);
}

void HelpPanel::dispose() {
  if (isDisposed()) return;
  // Stopped before the base class disposes, so no fade is still running on the pages by then.
  fade_.stop();
  BasePanel::dispose();
  previousButton_.reset();
  nextButton_.reset();
  closeButton_.reset();
}

}  // namespace zandle::ui::panel
