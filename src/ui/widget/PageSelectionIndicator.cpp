/*
 * Stacks two pictures and shows or hides the upper one to mark the selected page. Either picture
 * may be missing: that is logged, its pointer stays null, and the rest still works.
 */
#include "ui/widget/PageSelectionIndicator.h"

#include "core/assets/textureManager/ITextureManager.h"
#include "core/common/ErrorLog.h"

namespace zandle::ui::widget {
namespace {

std::shared_ptr<display::Image> picture(const std::shared_ptr<core::assets::ITextureManager>& textures,
                                        const char* name) {
  auto texture = textures ? textures->getTextureInAtlas(name) : nullptr;
  if (!texture) {
    core::ErrorLog::add(std::string("page dot: no texture ") + name);
    return nullptr;
  }
  return std::make_shared<display::Image>(texture);
}

}  // namespace

PageSelectionIndicator::PageSelectionIndicator(const std::shared_ptr<core::assets::ITextureManager>& textureManager)
    : unselected_(picture(textureManager, UNSELECTED_TEXTURE)),
      selectedImage_(picture(textureManager, SELECTED_TEXTURE)) {
  if (unselected_) addChild(unselected_);
  if (selectedImage_) {
    if (unselected_) {
      // Half the difference in size centres the picture: 20 wide under 12 wide gives x 4. A larger
      // selected picture gets a negative offset.
      selectedImage_->setX((unselected_->width() - selectedImage_->width()) / 2);
      selectedImage_->setY((unselected_->height() - selectedImage_->height()) / 2);
    }
    selectedImage_->setVisible(false);
    addChild(selectedImage_);
  }
}

void PageSelectionIndicator::setSelected(bool value) {
  // The flag is kept even when there is no picture to show it.
  selected_ = value;
  if (selectedImage_) selectedImage_->setVisible(value);
}

}  // namespace zandle::ui::widget
