/*
 * Checks the bitmap font by laying out short texts in the synthetic font and reading back which
 * glyphs were placed, where and at what scale. Most layouts go through createSprite, which returns
 * a new sprite; fillWithImage and its variant with several colours add to a container given by the
 * caller. Other tests cover the UTF-8 decoding and the reading of font descriptions. Expected
 * positions follow from the metrics of the fixture's font, so a change there moves the numbers
 * here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FontFixture.h"

using namespace zandle;
using core::ui::components::textfield::TovBitmapFont;

namespace {

class TovBitmapFontTest : public test::FontFixture {
 protected:
  // The drawn glyphs as text, one "|" per line step (by the glyphs' line tops), so "ab||cd" has an
  // empty line between.
  std::string linesOf(const std::vector<Glyph>& glyphs, double lineStep, double top = 0) {
    // A glyph's row is its distance from top in line steps, rounded. With a step of 10, tops at 0,
    // 0, 20, 20 give rows 0, 0, 2, 2 and so "ab||cd". The glyphs must come in reading order, since
    // row only grows.
    std::string text;
    long row = 0;
    for (const auto& g : glyphs) {
      const long at = std::lround((g.y - top) / lineStep);
      for (; row < at; ++row) text += '|';
      text += static_cast<char>(g.code);
    }
    return text;
  }
};

// One createSprite call and what it must place. A negative size is a multiple of the native size,
// so -1 draws at scale 1. firstX, firstY and scale belong to the first drawn glyph and go
// unchecked when nothing is drawn.
struct LayoutCase {
  const char* name;
  std::string text;
  double width, height, size;
  const char* hAlign;
  const char* vAlign;
  bool autoScale;
  bool kerning;
  std::string lines;  // as linesOf gives them, for a top-aligned layout
  double firstX, firstY, scale;
};

TEST_F(TovBitmapFontTest, LayoutTable) {
  // Letters advance 10 but are 8 wide, and a glyph overflows once its right edge passes the box.
  // In "ab cd" at width 20, b ends at 18 but c would end at 25 + 8 = 33, so the line breaks at the
  // space. Alignment counts the advance instead: "m" at width 100 gets (100 - 37) / 2 = 31.5, cut
  // to 31. For autoScale, "abc" needs 28 at size 10 and 22.4 at size 8; 19.6 at size 7 is the
  // first to fit 20.
  const LayoutCase cases[] = {
      {"a break at a space in a box two letters wide", "ab cd", 20, 100, -1, "left", "top", false, true, "ab|cd", 0, 0,
       1},
      {"a tab breaks the same way", "ab\tcd", 20, 100, -1, "left", "top", false, true, "ab|cd", 0, 0, 1},
      {"a long word is cut per character", "abcde", 20, 100, -1, "left", "top", false, true, "ab|cd|e", 0, 0, 1},
      {"an overflowing space ends its line and is dropped", "ab cd", 18, 100, -1, "left", "top", false, true, "ab|cd",
       0, 0, 1},
      {"LF", "ab\ncd", 100, 100, -1, "left", "top", false, true, "ab|cd", 0, 0, 1},
      {"CR", "ab\rcd", 100, 100, -1, "left", "top", false, true, "ab|cd", 0, 0, 1},
      {"CR+LF leaves an empty line", "ab\r\ncd", 100, 100, -1, "left", "top", false, true, "ab||cd", 0, 0, 1},
      {"two LFs leave an empty line", "ab\n\ncd", 100, 100, -1, "left", "top", false, true, "ab||cd", 0, 0, 1},
      {"size -2 is twice the native size", "ab", 100, 100, -2, "left", "top", false, true, "ab", 0, 0, 2},
      {"the native size draws at scale 1", "ab", 100, 100, 10, "left", "top", false, true, "ab", 0, 0, 1},
      {"autoScale stops at the first size that fits", "abc", 20, 10, 10, "left", "top", true, true, "abc", 0, 0, 0.7},
      {"autoScale keeps the lines of size 3", "abcabcabc", 6, 6, 10, "left", "top", true, true, "ab|ca", 0, 0, 0.3},
      {"without autoScale the lines that fit are drawn", "abcabcabc", 20, 20, -1, "left", "top", false, true, "ab|ca",
       0, 0, 1},
      {"dx 31.5 is cut to 31", "m", 100, 100, -1, "center", "top", false, true, "m", 31, 0, 1},
      {"dx -1.5 is cut to -1", "m", 34, 100, -1, "center", "top", false, true, "m", -1, 0, 1},
      {"right alignment", "ab", 100, 100, -1, "right", "top", false, true, "ab", 80, 0, 1},
      {"bottom alignment", "ab", 100, 35, -1, "left", "bottom", false, true, "ab", 0, 25, 1},
      {"centre alignment cuts 12.5 to 12", "ab", 100, 35, -1, "left", "center", false, true, "ab", 0, 12, 1},
      {"a trailing LF adds no line", "ab\n", 100, 35, -1, "left", "bottom", false, true, "ab", 0, 25, 1},
      {"kerning passes over a missing glyph", "axc", 100, 100, -1, "left", "top", false, true, "ac", 0, 0, 1},
      {"a glyph wider than the box stops the pass", "abW", 20, 100, -1, "left", "top", false, true, "ab", 0, 0, 1},
      {"a box less tall than a line draws nothing", "ab", 100, 5, -1, "left", "top", false, true, "", 0, 0, 1},
      {"a missing glyph between the break and the overflow", "a xc", 20, 100, -1, "left", "top", false, true, "a|c", 0,
       0, 1},
      {"a font size of 0 draws nothing", "ab", 100, 100, 0, "left", "top", false, true, "", 0, 0, 1},
      {"an empty text draws nothing", "", 100, 100, -1, "left", "top", false, true, "", 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto sprite =
        font_->createSprite(c.width, c.height, c.text, c.size, 0xFFFFFF, c.hAlign, c.vAlign, c.autoScale, c.kerning);
    const auto glyphs = glyphsOf(*sprite);
    const double scale = glyphs.empty() ? 1 : glyphs.front().scale;
    // Rows are measured from the first glyph in steps of the drawn size, so a line aligned to the
    // bottom still counts as row 0.
    EXPECT_EQ(linesOf(glyphs, 10 * scale, glyphs.empty() ? 0 : glyphs.front().y), c.lines);
    if (glyphs.empty()) continue;
    EXPECT_DOUBLE_EQ(glyphs.front().x, c.firstX);
    EXPECT_DOUBLE_EQ(glyphs.front().y, c.firstY);
    EXPECT_NEAR(scale, c.scale, 1e-9);
  }
}

TEST_F(TovBitmapFontTest, KerningIsTakenFromThePreviousGlyphOfTheLineOnly) {
  // The font kerns only c after a, by -3, so c lands at 10 - 3 = 7. The missing x leaves a as the
  // previous glyph, while a line break clears it and c starts at 0.
  struct Case {
    std::string text;
    bool kerning;
    double cX;
  } cases[] = {{"ac", true, 7}, {"axc", true, 7}, {"ac", false, 10}, {"a\nc", true, 0}, {"bc", true, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto glyphs = glyphsOf(*font_->createSprite(100, 100, c.text, -1, 0xFFFFFF, "left", "top", false, c.kerning));
    ASSERT_FALSE(glyphs.empty());
    EXPECT_EQ(glyphs.back().code, 'c');
    EXPECT_DOUBLE_EQ(glyphs.back().x, c.cX);
  }
}

TEST_F(TovBitmapFontTest, MissingCharactersAreLoggedAtEveryLayoutAndStillCountAsPositions) {
  font_->createSprite(100, 100, "axa");
  font_->createSprite(100, 100, "x");
  // 120 is the code of x, which occurs once in each text, so the second layout must report it
  // again.
  EXPECT_EQ(std::count(log_.lines().begin(), log_.lines().end(), "[Scene] Missing character: 120"), 2);
  log_.clear();
  font_->createSprite(100, 100, "");
  EXPECT_TRUE(log_.lines().empty()) << "an empty text writes nothing";
}

TEST_F(TovBitmapFontTest, TextIsUtf8AndMalformedBytesBecomeAReplacementCharacter) {
  EXPECT_EQ(TovBitmapFont::toUtf16("Loading\xE2\x80\xA6"), u"Loading\u2026");
  EXPECT_EQ(TovBitmapFont::toUtf16("\xF0\x9F\x98\x80"), u"\U0001F600") << "a surrogate pair, two units";
  // 0xFF gives one replacement and the cut-off sequence E2 80 gives two, one for each byte. The
  // literal is split because the hex escape would otherwise take the b as a further digit.
  EXPECT_EQ(TovBitmapFont::toUtf16("a\xFF"
                                   "b\xE2\x80"),
            u"a\uFFFDb\uFFFD\uFFFD");
  EXPECT_EQ(TovBitmapFont::toUtf16("\xC0\xAF"), u"\uFFFD\uFFFD") << "an overlong form";
  const auto glyphs = glyphsOf(*font_->createSprite(100, 100,
                                                    "a\xFF"
                                                    "b",
                                                    -1, 0xFFFFFF, "left", "top"));
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_DOUBLE_EQ(glyphs[1].x, 10) << "the replacement has no glyph and advances nothing";
  EXPECT_NE(std::find(log_.lines().begin(), log_.lines().end(), "[Scene] Missing character: 65533"),
            log_.lines().end());
}

TEST_F(TovBitmapFontTest, TheGlyphLimitCountsDrawnGlyphsOnly) {
  // The 100 spaces have no image, so 8292 characters make just 8192 images and stay within the
  // limit. The box is wide enough to hold them on one line.
  display::Sprite container;
  std::string text(8192, 'a');
  text += std::string(100, ' ');
  EXPECT_NO_THROW(font_->fillWithImage(container, 1e9, 100, text, -1, 0xFFFFFF, "left", "top", false));
  EXPECT_EQ(container.numChildren(), 8192u);

  // A separate container shows that a refused text leaves no images behind.
  display::Sprite over;
  try {
    font_->fillWithImage(over, 1e9, 100, std::string(8193, 'a'), -1, 0xFFFFFF, "left", "top", false);
    ADD_FAILURE() << "no error";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Bitmap Font text is limited to 8192 characters.");
  }
  EXPECT_EQ(over.numChildren(), 0u);
  EXPECT_EQ(font_->createSprite(1e9, 100, std::string(8193, 'a'), -1, 0xFFFFFF, "left", "top", false)->numChildren(),
            8193u)
      << "createSprite has no limit";
}

TEST_F(TovBitmapFontTest, TheAutoSizeBoxDoesNotOverflow) {
  // The box side is the largest signed 32-bit integer. Size 20 doubles the advance, so b sits at
  // 20; centring puts the text near 2147483647 / 2, about 1.07e9, which an overflowing sum would
  // miss.
  const auto glyphs = glyphsOf(*font_->createSprite(2147483647, 2147483647, "ab", 20, 0xFFFFFF, "left", "top"));
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_DOUBLE_EQ(glyphs[1].x, 20);
  const auto centred = glyphsOf(*font_->createSprite(2147483647, 2147483647, "ab", 20, 0xFFFFFF, "center", "center"));
  ASSERT_EQ(centred.size(), 2u);
  EXPECT_GT(centred[0].x, 1e9);
}

TEST_F(TovBitmapFontTest, ImagesAreTintedAndColourRunsStopAtTheLastPlacedGlyph) {
  display::Sprite container;
  // The top byte of the colour is dropped: 0xFF00FF80 tints with 0x00FF80.
  font_->fillWithImage(container, 100, 100, "ab", -1, 0xFF00FF80, "left", "top");
  ASSERT_EQ(container.numChildren(), 2u);
  EXPECT_EQ(std::static_pointer_cast<display::Image>(container.getChildAt(0))->color(), 0x00FF80u);

  // "ab cd" and "ef" joined: "x" has no glyph, and "ef" is cut off by the box's height.
  display::Sprite runs;
  // The pieces have 2, 5 and 1 characters and one separator between neighbours, hence the logged
  // length of 10. Two lines of 10 fill the height, so e and f are not drawn and two colours are
  // enough for three pieces.
  font_->fillWithImageDifferentColors(runs, 20, 20, {"ab", "cxd e", "f"}, {0x111111, 0x222222}, -1, "left", "top",
                                      false);
  const auto glyphs = glyphsOf(runs);
  std::string drawn;
  for (const auto& g : glyphs) drawn += static_cast<char>(g.code);
  EXPECT_EQ(drawn, "abcd");
  std::vector<unsigned> colors;
  for (std::size_t i = 0; i < runs.numChildren(); ++i)
    colors.push_back(std::static_pointer_cast<display::Image>(runs.getChildAt(i))->color());
  EXPECT_EQ(colors, (std::vector<unsigned>{0x111111, 0x111111, 0x222222, 0x222222}));
  EXPECT_NE(std::find(log_.lines().begin(), log_.lines().end(), "10"), log_.lines().end()) << "the joined length";
}

// An info element and what the reader must make of it; warned tells whether the invalid size is
// logged.
struct DescriptionCase {
  const char* name;
  std::string info;
  double size;
  const char* smoothing;
  bool warned;
};

TEST_F(TovBitmapFontTest, DescriptionReader) {
  const DescriptionCase cases[] = {
      {"size 0 becomes 16", "<info face=\"T\" size=\"0\"/>", 16, "bilinear", true},
      {"a negative size its absolute value", "<info face=\"T\" size=\"-4.5\"/>", 4.5, "bilinear", true},
      {"smooth 0 switches smoothing off", "<info face=\"T\" size=\"10\" smooth=\"0\"/>", 10, "none", false},
      {"any other smooth keeps it", "<info face=\"T\" size=\"10\" smooth=\"false\"/>", 10, "bilinear", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, a warning logged by an earlier case would count for the current one.
    log_.clear();
    TovBitmapFont font(atlas_, description(c.info));
    EXPECT_EQ(font.name(), "T");
    EXPECT_DOUBLE_EQ(font.size(), c.size);
    EXPECT_EQ(font.smoothing(), c.smoothing);
    EXPECT_DOUBLE_EQ(font.lineHeight(), 10);
    EXPECT_DOUBLE_EQ(font.baseline(), 8);
    const bool warned = std::find(log_.lines().begin(), log_.lines().end(),
                                  "[Scene] Warning: invalid font size in 'T' font.") != log_.lines().end();
    EXPECT_EQ(warned, c.warned);
  }
}

TEST_F(TovBitmapFontTest, DuplicateGlyphsAndKerningPairs) {
  // Ids 97 and 120 are a and x. The atlas has no sub-texture for x, and 98 (b) occurs only in a
  // kerning pair. The root is called f, so the reader does not depend on its name.
  const std::string xml =
      "<f><info face=\"T\" size=\"10\"/><common lineHeight=\"12\" base=\"9\"/>"
      "<chars><char id=\"97\" xoffset=\"1\" yoffset=\"2\" xadvance=\"3\"/><char id=\"97\" xoffset=\"4\" yoffset=\"5\" "
      "xadvance=\"6\"/><char id=\"120\" xadvance=\"9\"/></chars>"
      "<kernings><kerning first=\"120\" second=\"97\" amount=\"1\"/><kerning first=\"120\" second=\"97\" "
      "amount=\"-2\"/>"
      "<kerning first=\"97\" second=\"98\" amount=\"5\"/></kernings></f>";
  TovBitmapFont font(atlas_, xml);
  const auto a = font.getChar('a');
  ASSERT_TRUE(a);
  EXPECT_DOUBLE_EQ(a->xOffset(), 4) << "the later entry replaces the earlier";
  EXPECT_DOUBLE_EQ(a->xAdvance(), 6);
  // Kerning is kept on the second glyph of a pair and asked for by the code of the first.
  EXPECT_DOUBLE_EQ(a->getKerning('x'), -2) << "the later pair's amount";
  EXPECT_FALSE(font.getChar('b')) << "a pair to a missing glyph makes none";
  const auto x = font.getChar('x');
  ASSERT_TRUE(x);
  EXPECT_FALSE(x->texture()) << "a glyph without a sub-texture still exists";
  EXPECT_DOUBLE_EQ(x->width(), 0);
  // It still advances the pen.
  const auto glyphs = glyphsOf(*font.createSprite(100, 100, "xa", -1, 0xFFFFFF, "left", "top", false, false));
  // Only a has an image. x moves the pen by 9 and a adds its offset of 4; with kerning off, the -2
  // plays no part.
  ASSERT_EQ(glyphs.size(), 1u);
  EXPECT_DOUBLE_EQ(glyphs[0].x, 9 + 4);
}

TEST_F(TovBitmapFontTest, AnEmptyFontAndBadDescriptions) {
  TovBitmapFont empty;
  EXPECT_EQ(empty.name(), "unknown");
  EXPECT_DOUBLE_EQ(empty.size(), 14);
  EXPECT_DOUBLE_EQ(empty.lineHeight(), 14);
  EXPECT_EQ(empty.createSprite(100, 100, "ab")->numChildren(), 0u);
  // The description is valid here, so the null atlas alone causes the throw; the next line pairs a
  // good atlas with broken XML.
  EXPECT_THROW(TovBitmapFont(nullptr, description()), std::invalid_argument);
  EXPECT_THROW(TovBitmapFont(atlas_, "<font"), std::invalid_argument);
}

}  // namespace
