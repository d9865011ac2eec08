/*
 * Draws the baked faces through text fields, captures the scene once and compares it with the
 * expected picture "text_faces". It then inspects the fields themselves for the height of the
 * wrapped text and the texture of the ellipsis. Fields find their font by name, so the fixture
 * registers the fonts before a test adds one.
 */
#include <gtest/gtest.h>

#include "BakedFonts.h"
#include "core/ui/components/textfield/TovTextField.h"
#include "display/ImageCompare.h"
#include "display/Quad.h"
#include "display/SceneFixture.h"

using namespace zandle;
using core::ui::components::textfield::TovTextField;

namespace {

class TextRenderTest : public display::test::SceneFixture {
 protected:
  // The base class sets up the scene before fonts_ is constructed, which the atlas texture needs;
  // this body runs last, with the fonts loaded.
  TextRenderTest() : SceneFixture(400, 560) {
    for (const auto& font : fonts_.fonts) TovTextField::registerBitmapFont(font);
  }
  std::shared_ptr<TovTextField> add(double x, double y, double width, double height, const std::string& text,
                                    const std::string& font, double size) {
    auto field = std::make_shared<TovTextField>(width, height, text, font, size, 0xFFFFFF);
    field->setX(x);
    field->setY(y);
    root()->addChild(field);
    return field;
  }
  test::BakedFonts fonts_;
};

// Every face of the game, the ellipsis of "Loading…", and a text that wraps into two centred lines.
TEST_F(TextRenderTest, TheEightFacesAnEllipsisAndAWrappedCentredText) {
  root()->addChild(std::make_shared<display::Quad>(400, 560, 0x28405A));
  const std::pair<const char*, const char*> lines[] = {
      {"Main-big-white", "Level 12 Score"}, {"Main-big-white-numerals", "0123456789"},
      {"Main-big-blue", "Best word: zany"}, {"Main-small-blue", "Words wiped 345"},
      {"Main-big-red", "Time is over!"},    {"Main-big-green", "Goal achieved"},
      {"Main-big-red-2", "Game over"},      {"Main-big-green-2", "Double score"},
  };
  double y = 4;
  // Rows are 44 high from y = 4, so the eight end at 4 + 8 * 44 = 356, where the loading line
  // starts.
  for (const auto& [font, text] : lines) {
    add(0, y, 400, 44, text, font, 30);
    y += 44;
  }
  auto loading = add(0, y, 400, 50, "Loading\xE2\x80\xA6", "Main-big-blue", 36);
  y += 54;
  auto wrapped = add(80, y, 240, 80, "Clear as many lines as you can", "Main-big-white", 26);
  wrapped->setBorder(true);

  const auto shot = scene_->capture();
  EXPECT_TRUE(display::test::matchesExpected(shot, "text_faces"));
  const auto bounds = wrapped->textBounds();
  ASSERT_TRUE(bounds);
  EXPECT_GT(bounds->height, 26) << "two lines";
  EXPECT_LE(bounds->height, 80);
  // 8230 is U+2026, the character that the three UTF-8 bytes at the end of the loading text
  // encode.
  const auto ellipsis = TovTextField::getBitmapFont("main-big-blue")->getChar(8230);
  ASSERT_TRUE(ellipsis && ellipsis->texture());
  // The capture has already made the field lay out its text, so the last child is the filled glyph
  // container.
  auto glyphs = std::static_pointer_cast<display::Sprite>(loading->getChildAt(loading->numChildren() - 1));
  ASSERT_EQ(glyphs->numChildren(), 8u) << "seven letters and the ellipsis";
  EXPECT_EQ(std::static_pointer_cast<display::Image>(glyphs->getChildAt(7))->texture(), ellipsis->texture());
}

}  // namespace
