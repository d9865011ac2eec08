/*
 * Turns a layout tree into controls by walking it depth first. buildUI fetches the texture manager
 * and starts build, which picks a maker by element name, attaches the result to its parent,
 * records it by name and descends through buildChildren with the new control as parent. Nested
 * controls thus share one flat dictionary. Buttons are the exception: their states are built
 * inside buildButton and stay out of that dictionary.
 */
#include "core/ui/guiSystem/GuiBuilder.h"

#include <cmath>
#include <string_view>

#include "core/assets/textureManager/ITextureManager.h"
#include "core/common/ErrorLog.h"
#include "core/ui/guiSystem/UIButton.h"
#include "core/ui/guiSystem/UICustomButton.h"
#include "core/ui/guiSystem/UIImage.h"
#include "core/ui/guiSystem/UIText.h"

namespace zandle::core::ui::guiSystem {
namespace {

// Drops a namespace prefix, so "a:uiButton" gives "uiButton". The view points into the document's
// own text and is valid only while the document lives.
std::string_view localName(const pugi::xml_node& element) {
  std::string_view name = element.name();
  const auto colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// An absent or unreadable number reads as 0.
double number(const pugi::xml_node& element, const char* attribute) {
  return element.attribute(attribute).as_double(0);
}

std::string text(const pugi::xml_node& element, const char* attribute) {
  return element.attribute(attribute).as_string("");
}

// Cuts toward zero: 3.7 gives 3 and -3.7 gives -3.
double cut(double value) { return std::trunc(value); }

// Width and height lose their fraction in the cast to int. The colour may be written in decimal or
// with a 0x prefix, and is 0 when absent.
UITextFormat formatOf(const pugi::xml_node& element, std::string align) {
  return UITextFormat(static_cast<int>(number(element, "width")), static_cast<int>(number(element, "height")),
                      text(element, "text"), text(element, "font"), number(element, "size"),
                      static_cast<std::uint32_t>(element.attribute("color").as_ullong(0)), std::move(align));
}

}  // namespace

// The result is never null: with an empty element or no root, the dictionary comes back as it was
// given, or new and empty.
ControlDictionaryPtr GuiBuilder::buildUI(const pugi::xml_node& element, const std::shared_ptr<display::Sprite>& root,
                                         ControlDictionaryPtr dictionary, double scaleFactor) {
  if (!dictionary) dictionary = std::make_shared<ControlDictionary>();
  if (!element || !root) return dictionary;
  // This shared pointer keeps the manager alive while the raw pointer is passed down the
  // recursion.
  const auto textures = context_ ? context_->getRealization<assets::ITextureManager>() : nullptr;
  build(element, root, *dictionary, scaleFactor, textures.get());
  return dictionary;
}

void GuiBuilder::buildChildren(const pugi::xml_node& element, const std::shared_ptr<display::Sprite>& root,
                               ControlDictionary& dictionary, double s, assets::ITextureManager* textures) {
  for (const auto& child : element.children()) {
    // Skips text, comments and other nodes that are not elements.
    if (child.type() == pugi::node_element) build(child, root, dictionary, s, textures);
  }
}

void GuiBuilder::build(const pugi::xml_node& element, const std::shared_ptr<display::Sprite>& root,
                       ControlDictionary& dictionary, double s, assets::ITextureManager* textures) {
  const std::string_view kind = localName(element);
  if (kind == "ui") {
    // Under "ui" only the contents of menu/menudata are built, straight onto the given root.
    for (const auto& menu : element.children("menu")) {
      for (const auto& data : menu.children("menudata")) buildChildren(data, root, dictionary, s, textures);
    }
    return;
  }
  ControlPtr control;
  if (kind == "uiElement") {
    control = buildElement(element, s, textures);
  } else if (kind == "textField") {
    control = buildTextField(element, s);
  } else if (kind == "uiButton") {
    control = buildButton(element, s, textures);
  }
  // Null for an unknown kind or a button without its texture; the whole subtree is skipped then.
  if (!control) return;
  root->addChild(control);
  // A repeated name replaces the earlier entry, though both controls stay on screen.
  dictionary[control->name()] = control;
  // A button's children are its states, built apart.
  if (kind != "uiButton") buildChildren(element, control, dictionary, s, textures);
}

ControlPtr GuiBuilder::buildElement(const pugi::xml_node& element, double s, assets::ITextureManager* textures) {
  const std::string name = text(element, "name");
  ControlPtr control;
  if (element.attribute("texture")) {
    const std::string textureName = text(element, "texture");
    const auto texture = textures ? textures->getTextureInAtlas(textureName) : nullptr;
    if (texture) {
      control = std::make_shared<UIImage>(name, context_, std::make_shared<display::Image>(texture));
    } else {
      ErrorLog::add("GUI element " + name + ": no texture " + textureName);
    }
  }
  // Without a texture the element becomes a plain group, so its children are still built and
  // placed.
  if (!control) control = std::make_shared<Control>(name, context_);

  const double x = number(element, "x"), y = number(element, "y");
  // Only an unscaled layout is cut to whole units: x 10.7 gives 10 at factor 1 but 21.4 at factor
  // 2.
  control->setX(s == 1 ? cut(x) : x * s);
  control->setY(s == 1 ? cut(y) : y * s);
  // A one-unit picture is a stretched line: it stretches with the factor too.
  const double width = control->width(), height = control->height();
  // An absent scaleX or scaleY reads as 0 and so sets that side to 0.
  const double scaleX = number(element, "scaleX"), scaleY = number(element, "scaleY");
  // With factor 2, a picture 1 wide with scaleX 50 becomes 100 wide, while one 8 wide with scaleX
  // 2 becomes 16.
  control->setWidth(width * scaleX * (width == 1 && s != 1 ? s : 1));
  control->setHeight(height * scaleY * (height == 1 && s != 1 ? s : 1));
  control->setRotation(number(element, "rotation"));
  return control;
}

ControlPtr GuiBuilder::buildTextField(const pugi::xml_node& element, double s) {
  const UITextFormat format = formatOf(element, text(element, "align"));
  auto control = std::make_shared<UIText>(text(element, "name"), format, context_);
  const double x = number(element, "x"), y = number(element, "y");
  const double width = format.width, height = format.height;
  const auto rotation = element.attribute("rotation");
  // A rotation written as 0 differs from an absent one, which takes the pivot branch. At factor 1,
  // x 10 and width 100 place the control at 60 here; there the control stays at 10 with a pivot of
  // -50, which shifts its content by the same 50.
  if (rotation && rotation.as_double(0) == 0) {
    control->setX(cut((x + width / 2) * s));
    control->setY(cut((y + height / 2) * s));
  } else {
    control->setPivotX(-width / 2);
    control->setPivotY(-height / 2);
    control->setX(cut(x * s));
    control->setY(cut(y * s));
    control->setRotation(number(element, "rotation"));
  }
  // The scale goes to the inner text field, so child controls of this element are not scaled by
  // it.
  control->textfield()->setScaleX(number(element, "scaleX"));
  control->textfield()->setScaleY(number(element, "scaleY"));
  return control;
}

ControlPtr GuiBuilder::buildButton(const pugi::xml_node& element, double s, assets::ITextureManager* textures) {
  const std::string name = text(element, "name");
  ControlPtr control;
  const auto upSprite = element.attribute("upSprite");
  // The attribute must be present and empty to choose a button built from state elements. When it
  // is absent, the texture branch runs with an empty name.
  if (upSprite && std::string_view(upSprite.as_string()).empty()) {
    // The states get a dictionary of their own, which is not returned.
    ControlDictionary states;
    auto up = std::make_shared<display::Sprite>();
    // A missing upState yields an empty node, whose loop does nothing, so the up state is then an
    // empty sprite.
    buildChildren(element.child("upState"), up, states, s, textures);
    std::shared_ptr<display::Sprite> down;
    if (const auto downElement = element.child("downState")) {
      down = std::make_shared<display::Sprite>();
      buildChildren(downElement, down, states, s, textures);
    }
    control = UICustomButton::create(name, context_, up, text(element, "text"), down);
  } else {
    const std::string upName = text(element, "upSprite"), downName = text(element, "downSprite");
    const auto up = textures ? textures->getTextureInAtlas(upName) : nullptr;
    if (!up) {
      ErrorLog::add("GUI button " + name + ": no texture " + upName);
      return nullptr;
    }
    display::TexturePtr down;
    // Equal names leave the down texture null without a second lookup. textures cannot be null
    // here, because up was found through it. A missing down texture is logged, but the button is
    // still made.
    if (downName != upName) {
      down = textures->getTextureInAtlas(downName);
      if (!down) ErrorLog::add("GUI button " + name + ": no texture " + downName);
    }
    control = UIButton::create(name, context_, up, down, formatOf(element, "left"));
  }
  // Cut after scaling, unlike in buildElement: x 10.7 at factor 2 gives 21. The factor moves the
  // button but does not enter its scale.
  control->setX(cut(number(element, "x") * s));
  control->setY(cut(number(element, "y") * s));
  control->setScaleX(number(element, "scaleX"));
  control->setScaleY(number(element, "scaleY"));
  control->setRotation(number(element, "rotation"));
  return control;
}

}  // namespace zandle::core::ui::guiSystem
