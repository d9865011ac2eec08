#pragma once

#include <memory>

#include "display/Image.h"
#include "display/Sprite.h"

namespace zandle::core::assets {
class ITextureManager;
}

namespace zandle::ui::widget {

// The page dot of a multi-page screen: "pageUnselected", with "pageSelected" centred over it and
// shown exactly while `selected` is true.
class PageSelectionIndicator : public display::Sprite {
 public:
  static constexpr const char* UNSELECTED_TEXTURE = "pageUnselected";
  static constexpr const char* SELECTED_TEXTURE = "pageSelected";

  explicit PageSelectionIndicator(const std::shared_ptr<core::assets::ITextureManager>& textureManager);

  bool selected() const { return selected_; }
  void setSelected(bool value);

  const std::shared_ptr<display::Image>& unselectedImage() const { return unselected_; }
  const std::shared_ptr<display::Image>& selectedImage() const { return selectedImage_; }

 private:
  std::shared_ptr<display::Image> unselected_, selectedImage_;
  bool selected_ = false;
};

}  // namespace zandle::ui::widget
