#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/ui/components/textfield/SizedQuad.h"
#include "core/ui/components/textfield/TovBitmapFont.h"
#include "display/Sprite.h"

namespace zandle::core::ui::components::textfield {

// A text drawn in a registered bitmap font, laid out in a box of a given size. The box alone gives the
// field its bounds, `width` and `height`. Changes are applied lazily, by a redraw that runs before the
// field is drawn, when its bounds, `width`, `height` or `textBounds` are read, or on `redraw()`.
// A redraw never throws: a font that is not registered, or a text past the glyph limit, is a soft
// fault and the field shows nothing.
//
// The font registry lives in the current scene's per-context data, under BITMAP_FONT_DATA_NAME.
class TovTextField : public display::Sprite {
 public:
  static constexpr const char* BITMAP_FONT_DATA_NAME = "scene.display.TextField.TovBitmapFonts";

  // Stores the font under the lower-cased name (the font's own name by default), replacing any font
  // there; gives the name as passed.
  static std::string registerBitmapFont(const TovBitmapFontPtr& font, std::optional<std::string> name = std::nullopt);
  static void unregisterBitmapFont(const std::string& name, bool dispose = true);
  static TovBitmapFontPtr getBitmapFont(const std::string& name);

  TovTextField(double width, double height, std::string text = "", const std::string& fontName = "Verdana",
               double fontSize = 12, std::uint32_t color = 0xFFFFFFFF, bool bold = false);

  const std::string& text() const { return text_; }
  void setText(std::string value);
  const std::string& fontName() const { return fontName_; }
  void setFontName(const std::string& value);
  double fontSize() const { return fontSize_; }
  void setFontSize(double value);
  std::uint32_t color() const { return color_; }
  void setColor(std::uint32_t value);
  const std::string& hAlign() const { return hAlign_; }
  // Throws std::invalid_argument "Invalid horizontal align: <value>" unless "left", "center" or "right".
  void setHAlign(const std::string& value);
  const std::string& vAlign() const { return vAlign_; }
  // Throws std::invalid_argument "Invalid vertical align: <value>" unless "top", "center" or "bottom".
  void setVAlign(const std::string& value);
  bool kerning() const { return kerning_; }
  void setKerning(bool value);
  bool autoScale() const { return autoScale_; }
  void setAutoScale(bool value);
  // "none", "horizontal", "vertical" or "bothDirections".
  const std::string& autoSize() const { return autoSize_; }
  void setAutoSize(const std::string& value);
  bool border() const { return border_ != nullptr; }
  void setBorder(bool value);
  // Stored only.
  bool batchable() const { return batchable_; }
  void setBatchable(bool value) { batchable_ = value; }

  // Resize the box; always mark a redraw.
  void setWidth(double value) override;
  void setHeight(double value) override;

  // The box's bounds, after a pending redraw.
  display::Rectangle getBounds(const display::DisplayObject* targetSpace) override;
  // The drawn glyphs' bounds in their container's space, after a pending redraw; none before the first.
  std::optional<display::Rectangle> textBounds();
  // The glyph container's bounds as they stand; runs no redraw.
  display::Rectangle getContainerBounds();
  bool requiresRedraw() const { return requiresRedraw_; }
  void redraw();

  void render(display::RenderSupport& support, const display::Matrix& matrix, double alpha) override;

 private:
  struct Registry;
  static Registry& registry();

  void markRedraw() { requiresRedraw_ = true; }
  void createComposedContents();
  void replaceContainer();
  void updateBorder();

  std::string text_;
  std::string fontName_;
  double fontSize_;
  std::uint32_t color_;
  std::string hAlign_ = "center";
  std::string vAlign_ = "center";
  bool autoScale_ = false;
  std::string autoSize_ = "none";
  bool kerning_ = true;
  bool requiresRedraw_ = true;
  bool batchable_ = false;
  bool limitReported_ = false;
  std::optional<display::Rectangle> textBounds_;
  std::shared_ptr<SizedQuad> hitArea_;
  display::SpritePtr border_;
  display::SpritePtr container_;
};

using TovTextFieldPtr = std::shared_ptr<TovTextField>;

}  // namespace zandle::core::ui::components::textfield
