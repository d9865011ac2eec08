/*
 * Draws a text with glyphs from a bitmap font, found by name in a registry that belongs to the
 * current scene. Property setters store a value and raise requiresRedraw_; render, getBounds and
 * textBounds then go through redraw, which has createComposedContents fill a new container with
 * glyphs and updateBorder fit the frame. The hitArea_ quad holds the box size: setWidth and
 * setHeight write it, the layout reads it, and auto-sizing writes it back from the glyph bounds.
 * So the box has to be read after a pending redraw, not before it.
 */
#include "core/ui/components/textfield/TovTextField.h"

#include <algorithm>
#include <any>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "core/common/ErrorLog.h"
#include "display/Scene.h"

namespace zandle::core::ui::components::textfield {
namespace {

// Side length given to the font when that side sizes itself. Alignment there has to be left or
// top: centring in such a box would push the glyphs about 1073741823 units away.
constexpr double AUTO_SIZE_EXTENT = 2147483647;

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// signed char above 127 would become.
std::string lowerCase(std::string value) {
  std::transform(value.begin(), value.end(), value.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return value;
}

// Any value other than the three sizing words matches neither test and so behaves as "none".
bool sizesHorizontally(const std::string& autoSize) { return autoSize == "horizontal" || autoSize == "bothDirections"; }
bool sizesVertically(const std::string& autoSize) { return autoSize == "vertical" || autoSize == "bothDirections"; }

}  // namespace

// The fonts by lower-cased name, and the names whose absence has been reported already.
struct TovTextField::Registry {
  std::unordered_map<std::string, TovBitmapFontPtr> fonts;
  std::unordered_set<std::string> reportedMissing;
};

// Needs a current scene, so callers that may run without one check currentOrNull() first. The
// pointer form of any_cast gives null for an empty slot instead of throwing, and the registry is
// then created. The slot keeps a shared_ptr to it, so the returned reference outlives this call.
TovTextField::Registry& TovTextField::registry() {
  auto& data = display::Scene::current().contextData();
  auto& slot = data[BITMAP_FONT_DATA_NAME];
  if (auto* held = std::any_cast<std::shared_ptr<Registry>>(&slot)) return **held;
  auto made = std::make_shared<Registry>();
  slot = made;
  return *made;
}

// Registering "Arial" stores the key "arial" and returns "Arial". A font replaced here is not
// disposed, and fields already drawn are not marked for a redraw.
std::string TovTextField::registerBitmapFont(const TovBitmapFontPtr& font, std::optional<std::string> name) {
  if (!font) throw std::invalid_argument("registerBitmapFont needs a font");
  std::string given = name ? std::move(*name) : font->name();
  registry().fonts[lowerCase(given)] = font;
  return given;
}

void TovTextField::unregisterBitmapFont(const std::string& name, bool dispose) {
  auto& fonts = registry().fonts;
  const auto found = fonts.find(lowerCase(name));
  if (found == fonts.end()) return;
  // Runs before the erase, which invalidates the iterator. Disposal reaches everyone who still
  // shares this font.
  if (dispose && found->second) found->second->dispose();
  fonts.erase(found);
}

// Null means either that there is no current scene or that the name is unknown.
TovBitmapFontPtr TovTextField::getBitmapFont(const std::string& name) {
  if (!display::Scene::currentOrNull()) return nullptr;
  auto& fonts = registry().fonts;
  const auto found = fonts.find(lowerCase(name));
  return found == fonts.end() ? nullptr : found->second;
}

TovTextField::TovTextField(double width, double height, std::string text, const std::string& fontName, double fontSize,
                           std::uint32_t color, bool /*bold*/)
    : text_(std::move(text)), fontSize_(fontSize), color_(color) {
  // 99.8 becomes 99 here, while setWidth and setHeight pass their value on uncut.
  const double boxWidth = std::trunc(width);
  const double boxHeight = std::trunc(height);
  setFontName(fontName);
  container_ = std::make_shared<display::Sprite>();
  addChild(container_);
  hitArea_ = std::make_shared<SizedQuad>(boxWidth, boxHeight);
  // Keeps the quad invisible while its size still serves as the box.
  hitArea_->setAlpha(0);
  addChild(hitArea_);
  setTouchable(false);
  requiresRedraw_ = true;
}

void TovTextField::setText(std::string value) {
  if (value == text_) return;
  text_ = std::move(value);
  markRedraw();
}

void TovTextField::setFontName(const std::string& value) {
  const std::string name = lowerCase(value);
  // The comparison is between lower-cased names, so "VERDANA" over "verdana" causes no redraw.
  if (name == fontName_) return;
  // Stands in until a font of that name is registered; the registry is asked again at the redraw.
  if (display::Scene::currentOrNull() && !getBitmapFont(name)) registerBitmapFont(std::make_shared<TovBitmapFont>());
  fontName_ = name;
  markRedraw();
}

void TovTextField::setFontSize(double value) {
  if (value == fontSize_) return;
  fontSize_ = value;
  markRedraw();
}

void TovTextField::setColor(std::uint32_t value) {
  if (value == color_) return;
  color_ = value;
  markRedraw();
}

void TovTextField::setHAlign(const std::string& value) {
  if (value != "left" && value != "center" && value != "right")
    throw std::invalid_argument("Invalid horizontal align: " + value);
  if (value == hAlign_) return;
  hAlign_ = value;
  markRedraw();
}

void TovTextField::setVAlign(const std::string& value) {
  if (value != "top" && value != "center" && value != "bottom")
    throw std::invalid_argument("Invalid vertical align: " + value);
  if (value == vAlign_) return;
  vAlign_ = value;
  markRedraw();
}

void TovTextField::setKerning(bool value) {
  if (value == kerning_) return;
  kerning_ = value;
  markRedraw();
}

void TovTextField::setAutoScale(bool value) {
  if (value == autoScale_) return;
  autoScale_ = value;
  markRedraw();
}

void TovTextField::setAutoSize(const std::string& value) {
  if (value == autoSize_) return;
  autoSize_ = value;
  markRedraw();
}

void TovTextField::setBorder(bool value) {
  if (value && !border_) {
    // The four quads become the frame's edges in updateBorder, which is called at once because
    // adding a border marks no redraw.
    border_ = std::make_shared<display::Sprite>();
    for (int i = 0; i < 4; ++i) border_->addChild(std::make_shared<SizedQuad>(1, 1));
    addChild(border_);
    updateBorder();
  } else if (!value && border_) {
    const auto old = std::move(border_);
    border_.reset();
    removeChild(old, true);
  }
}

void TovTextField::setWidth(double value) {
  hitArea_->setSize(value, hitArea_->localSizeHeight());
  markRedraw();
}

void TovTextField::setHeight(double value) {
  hitArea_->setSize(hitArea_->localSizeWidth(), value);
  markRedraw();
}

display::Rectangle TovTextField::getBounds(const display::DisplayObject* targetSpace) {
  // Comes first because auto-sizing may change the box.
  redraw();
  return hitArea_->getBounds(targetSpace);
}

std::optional<display::Rectangle> TovTextField::textBounds() {
  redraw();
  return textBounds_;
}

display::Rectangle TovTextField::getContainerBounds() { return container_->getBounds(this); }

// While the font is missing the flag stays set, so each call looks for it again. The border is
// refreshed either way, as the box or the colour may have changed.
void TovTextField::redraw() {
  if (!requiresRedraw_) return;
  createComposedContents();
  updateBorder();
}

void TovTextField::render(display::RenderSupport& support, const display::Matrix& matrix, double alpha) {
  redraw();
  Sprite::render(support, matrix, alpha);
}

void TovTextField::replaceContainer() {
  if (container_) removeChild(container_, true);
  container_ = std::make_shared<display::Sprite>();
  addChild(container_);
}

void TovTextField::createComposedContents() {
  const TovBitmapFontPtr font = getBitmapFont(fontName_);
  if (!font) {
    // Stays pending, so the text appears once a font of this name is registered.
    replaceContainer();
    // insert().second is true just the first time, so a missing name is logged once per scene
    // rather than on every frame.
    if (display::Scene::currentOrNull() && registry().reportedMissing.insert(fontName_).second)
      ErrorLog::add("Bitmap font not registered: " + fontName_);
    return;
  }
  // Cleared before the layout, so a text that the font refuses is not tried again on every frame;
  // the next change marks it anew.
  requiresRedraw_ = false;

  double width = hitArea_->localSizeWidth();
  double height = hitArea_->localSizeHeight();
  // Auto-sizing overrides these copies, leaving hAlign_ and vAlign_ as they were set for when it
  // is turned off.
  std::string hAlign = hAlign_;
  std::string vAlign = vAlign_;
  if (sizesHorizontally(autoSize_)) {
    width = AUTO_SIZE_EXTENT;
    hAlign = "left";
  }
  if (sizesVertically(autoSize_)) {
    height = AUTO_SIZE_EXTENT;
    vAlign = "top";
  }

  replaceContainer();
  try {
    font->fillWithImage(*container_, width, height, text_, fontSize_, color_, hAlign, vAlign, autoScale_, kerning_);
  } catch (const std::exception& error) {
    // One report per field: limitReported_ is not reset by a new text or font.
    if (!limitReported_) ErrorLog::add(std::string(error.what()) + " (font " + fontName_ + ")");
    limitReported_ = true;
  }
  textBounds_ = container_->getBounds(container_.get());

  // Takes the right edge, not just the width, because the box starts at 0: glyphs at x 2 with
  // width 50 need a box of 52.
  if (sizesHorizontally(autoSize_)) hitArea_->setSize(textBounds_->x + textBounds_->width, hitArea_->localSizeHeight());
  if (sizesVertically(autoSize_)) hitArea_->setSize(hitArea_->localSizeWidth(), textBounds_->y + textBounds_->height);
}

// Lays one-unit edges inside the box. For 100 by 20 the right edge sits at x 99 and the bottom one
// at y 19. The cast relies on setBorder having filled border_ with exactly four SizedQuads.
void TovTextField::updateBorder() {
  if (!border_) return;
  const double width = hitArea_->localSizeWidth();
  const double height = hitArea_->localSizeHeight();
  // Drops the top byte, so 0xFFFFFFFF becomes 0xFFFFFF.
  const unsigned rgb = color_ & 0xFFFFFF;
  struct Edge {
    double x, y, width, height;
  };
  const Edge edges[4] = {{0, 0, width, 1}, {width - 1, 0, 1, height}, {0, height - 1, width, 1}, {0, 0, 1, height}};
  for (std::size_t i = 0; i < 4; ++i) {
    auto quad = std::static_pointer_cast<SizedQuad>(border_->getChildAt(i));
    quad->setX(edges[i].x);
    quad->setY(edges[i].y);
    quad->setSize(edges[i].width, edges[i].height);
    quad->setColor(rgb);
  }
}

}  // namespace zandle::core::ui::components::textfield
