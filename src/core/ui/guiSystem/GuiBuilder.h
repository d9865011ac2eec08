#pragma once

#include "core/IApplicationContext.h"
#include "core/ui/guiSystem/IGuiBuilder.h"

namespace zandle::core::assets {
class ITextureManager;
}

namespace zandle::core::ui::guiSystem {

// Builds `ui`, `uiElement`, `textField` and `uiButton` elements. The texture manager is taken from the
// context at each build, so the builder may exist before the assets are there.
class GuiBuilder : public IGuiBuilder {
 public:
  explicit GuiBuilder(core::IApplicationContext* context) : context_(context) {}

  ControlDictionaryPtr buildUI(const pugi::xml_node& element, const std::shared_ptr<display::Sprite>& root,
                               ControlDictionaryPtr dictionary = nullptr, double scaleFactor = 1) override;

 private:
  void build(const pugi::xml_node& element, const std::shared_ptr<display::Sprite>& root, ControlDictionary& dictionary,
             double s, assets::ITextureManager* textures);
  void buildChildren(const pugi::xml_node& element, const std::shared_ptr<display::Sprite>& root,
                     ControlDictionary& dictionary, double s, assets::ITextureManager* textures);
  ControlPtr buildElement(const pugi::xml_node& element, double s, assets::ITextureManager* textures);
  ControlPtr buildTextField(const pugi::xml_node& element, double s);
  ControlPtr buildButton(const pugi::xml_node& element, double s, assets::ITextureManager* textures);

  core::IApplicationContext* context_;
};

}  // namespace zandle::core::ui::guiSystem
