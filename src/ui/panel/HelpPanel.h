#pragma once

#include <memory>
#include <string>

#include "ui/panel/BasePanel.h"
#include "ui/widget/PageCrossFade.h"

namespace zandle::display {
class Image;
}

namespace zandle::ui::panel {

// The help screen: five pages of pictures over a full-screen background that takes every touch (no
// overlay), and one row of previous, close and next, at the top on page 1 and at the bottom after.
class HelpPanel : public BasePanel {
 public:
  static constexpr int PAGES = 5;
  static constexpr double ROW_TOP_Y = 20;
  static constexpr double ROW_BOTTOM_Y = 914;

  // One picture of a page, at design units; a negative x centres it across the background.
  struct Picture {
    const char* texture;
    double x, y;
  };
  static constexpr double CENTRED = -1;

  explicit HelpPanel(core::IApplicationContext* context) : BasePanel(context, false) {}

  int currentPage() const { return currentPage_; }
  const std::shared_ptr<display::Image>& background() const { return background_; }
  // Pages from 1.
  std::shared_ptr<display::Sprite> page(int number) const;
  const std::shared_ptr<display::Button>& previousButton() const { return previousButton_; }
  const std::shared_ptr<display::Button>& nextButton() const { return nextButton_; }
  const std::shared_ptr<display::Button>& closeButton() const { return closeButton_; }

  // Each page's pictures in the order it adds them.
  static const std::vector<std::vector<Picture>>& pagePictures();

  void dispose() override;

 protected:
  void open() override;
  void assetsLoaded() override;

 private:
  std::shared_ptr<display::Image> picture(const std::string& texture);
  void turn(int step);
  void placeButtonRow();

  int currentPage_ = 1;
  std::shared_ptr<display::Image> background_;
  widget::PageCrossFade fade_;
  std::shared_ptr<display::Button> previousButton_, nextButton_, closeButton_;
};

}  // namespace zandle::ui::panel
