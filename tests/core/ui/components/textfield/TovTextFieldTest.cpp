/*
 * Checks when a text field lays out its glyphs, what size it reports and how it copes with missing
 * fonts and overlong texts. A setter that affects the layout only marks the field; the glyphs are
 * rebuilt later, when something asks for its size or draws it. Fields find their font by name in a
 * registry, so the fixture registers the synthetic font before a test makes a field. Faults reach
 * the tests through the error callback inherited from the font fixture, which collects them for
 * counting.
 */
#include <gtest/gtest.h>

#include <functional>

#include "FontFixture.h"
#include "core/ui/components/textfield/TovTextField.h"

using namespace zandle;
using core::ui::components::textfield::TovBitmapFont;
using core::ui::components::textfield::TovTextField;

namespace {

class TovTextFieldTest : public test::FontFixture {
 protected:
  // Without a second argument the font is registered under its own name, "T", the default of
  // field().
  TovTextFieldTest() { TovTextField::registerBitmapFont(font_); }

  std::shared_ptr<TovTextField> field(double width = 100, double height = 40, std::string text = "ab",
                                      const std::string& font = "T") {
    // Size -1 is the native size, so a letter is 8 wide and advances 10. The field is added to the
    // root so that a capture or the root's bounds reach it.
    auto made = std::make_shared<TovTextField>(width, height, std::move(text), font, -1, 0xFFFFFFFF);
    root()->addChild(made);
    return made;
  }
  // The glyph container: the field's topmost child after a redraw.
  static display::SpritePtr glyphs(TovTextField& f) {
    return std::static_pointer_cast<display::Sprite>(f.getChildAt(f.numChildren() - 1));
  }
};

TEST_F(TovTextFieldTest, WhichChangesMarkARedraw) {
  struct Case {
    const char* name;
    std::function<void(TovTextField&)> change;
    bool pending;
  };
  // A setter given the current value marks nothing, and font names are compared without regard to
  // case. Width and height differ: they mark a redraw even for an equal value. Batchable and the
  // border mark none.
  const Case cases[] = {
      {"the same text", [](TovTextField& f) { f.setText("ab"); }, false},
      {"another text", [](TovTextField& f) { f.setText("abc"); }, true},
      {"the same font in other letters", [](TovTextField& f) { f.setFontName("t"); }, false},
      {"another font", [](TovTextField& f) { f.setFontName("U"); }, true},
      {"the same size", [](TovTextField& f) { f.setFontSize(-1); }, false},
      {"another size", [](TovTextField& f) { f.setFontSize(12); }, true},
      {"the same colour", [](TovTextField& f) { f.setColor(0xFFFFFFFF); }, false},
      {"another colour", [](TovTextField& f) { f.setColor(0xFF0000); }, true},
      {"the same hAlign", [](TovTextField& f) { f.setHAlign("center"); }, false},
      {"another hAlign", [](TovTextField& f) { f.setHAlign("left"); }, true},
      {"the same vAlign", [](TovTextField& f) { f.setVAlign("center"); }, false},
      {"another vAlign", [](TovTextField& f) { f.setVAlign("top"); }, true},
      {"the same kerning", [](TovTextField& f) { f.setKerning(true); }, false},
      {"other kerning", [](TovTextField& f) { f.setKerning(false); }, true},
      {"the same autoScale", [](TovTextField& f) { f.setAutoScale(false); }, false},
      {"other autoScale", [](TovTextField& f) { f.setAutoScale(true); }, true},
      {"the same autoSize", [](TovTextField& f) { f.setAutoSize("none"); }, false},
      {"other autoSize", [](TovTextField& f) { f.setAutoSize("vertical"); }, true},
      {"the same width", [](TovTextField& f) { f.setWidth(100); }, true},
      {"the same height", [](TovTextField& f) { f.setHeight(40); }, true},
      {"batchable", [](TovTextField& f) { f.setBatchable(true); }, false},
      {"a border", [](TovTextField& f) { f.setBorder(true); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh field for each case, redrawn once, so that a pending redraw can only come from the
    // change under test.
    auto f = field();
    ASSERT_TRUE(f->requiresRedraw()) << "a new field has a redraw pending";
    f->redraw();
    ASSERT_FALSE(f->requiresRedraw());
    c.change(*f);
    EXPECT_EQ(f->requiresRedraw(), c.pending);
  }
}

TEST_F(TovTextFieldTest, TheRedrawRunsLazilyOnEachTriggerButNotOnContainerBounds) {
  const std::pair<const char*, std::function<void(TovTextField&)>> triggers[] = {
      {"bounds", [](TovTextField& f) { f.getBounds(nullptr); }},
      {"width", [](TovTextField& f) { (void)f.width(); }},
      {"height", [](TovTextField& f) { (void)f.height(); }},
      {"textBounds", [](TovTextField& f) { (void)f.textBounds(); }},
      {"redraw", [](TovTextField& f) { f.redraw(); }},
      {"drawing", [this](TovTextField&) { scene_->capture(); }},
      {"a parent's bounds", [this](TovTextField&) { root()->getBounds(nullptr); }},
  };
  for (const auto& [name, trigger] : triggers) {
    SCOPED_TRACE(name);
    // Leaves the new field alone under the root, so the capture and the root's bounds act on no
    // earlier one.
    root()->removeChildren();
    auto f = field();
    EXPECT_DOUBLE_EQ(f->getContainerBounds().width, 0);
    EXPECT_TRUE(f->requiresRedraw()) << "container bounds run no redraw";
    trigger(*f);
    EXPECT_FALSE(f->requiresRedraw());
    EXPECT_EQ(glyphs(*f)->numChildren(), 2u);
  }
}

TEST_F(TovTextFieldTest, TheBoxAloneGivesTheSize) {
  // The text needs far more room than the box has, yet the field still reports 230 by 40.
  auto f = field(230.9, 40.5, "ab ab ab ab ab ab ab ab ab ab ab ab ab ab ab ab ab ab ab ab ab ab ab ab ab ab");
  f->setX(5);
  EXPECT_DOUBLE_EQ(f->width(), 230) << "cut to an integer, whatever the text";
  EXPECT_DOUBLE_EQ(f->height(), 40);
  const auto bounds = f->getBounds(root().get());
  EXPECT_DOUBLE_EQ(bounds.x, 5);
  EXPECT_DOUBLE_EQ(bounds.width, 230);
  EXPECT_FALSE(f->touchable()) << "a new field is untouchable";
  EXPECT_EQ(f->hAlign(), "center");
  EXPECT_EQ(f->vAlign(), "center");
  EXPECT_FALSE(f->border());
  EXPECT_TRUE(f->kerning());
  EXPECT_EQ(f->autoSize(), "none");
}

TEST_F(TovTextFieldTest, AutoSizeTakesTheRightEdgeOfTheTextAndLaysOutFromTheTop) {
  auto f = field(30, 100, "abcd");
  f->setAutoSize("horizontal");
  // Three advances and the width of the last image: 3 * 10 + 8 = 38, though a box of 30 would have
  // broken the line.
  EXPECT_DOUBLE_EQ(f->width(), 38) << "one line, left aligned: the last glyph's right edge";
  EXPECT_EQ(f->hAlign(), "center") << "the stored alignment is unchanged";
  f->setText("");
  EXPECT_DOUBLE_EQ(f->width(), 0) << "an empty text";

  // The width of 20 still wraps the text, into two lines of 10. The first glyph at y = 0 shows
  // that the stored centre alignment is not applied while the height follows the text.
  auto g = field(20, 100, "ab cd");
  g->setAutoSize("vertical");
  EXPECT_DOUBLE_EQ(g->height(), 20) << "two lines from the top";
  EXPECT_EQ(g->vAlign(), "center");
  const auto drawn = glyphsOf(*glyphs(*g));
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_DOUBLE_EQ(drawn.front().y, 0);
}

TEST_F(TovTextFieldTest, AlignmentSettersCheckEveryValue) {
  auto f = field();
  // A try block in place of EXPECT_THROW, since the message is checked too; ADD_FAILURE reports a
  // setter that returns normally.
  try {
    f->setHAlign("middle");
    ADD_FAILURE();
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Invalid horizontal align: middle");
  }
  try {
    f->setVAlign("centre");
    ADD_FAILURE();
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Invalid vertical align: centre");
  }
  // The rejected value has not replaced the one before it.
  EXPECT_EQ(f->hAlign(), "center");
  EXPECT_NO_THROW(f->setVAlign("bottom"));
}

TEST_F(TovTextFieldTest, TheBorderFollowsResizesAndLiesBeneathTheGlyphs) {
  auto f = field(50, 30);
  f->setColor(0x00FF00);
  f->setBorder(true);
  f->redraw();
  // The border was built for a width of 50. Its edges are one unit thick, so the right one must
  // move to 60 - 1 = 59 while the lower one stays at 30 - 1 = 29.
  f->setWidth(60);
  f->redraw();
  ASSERT_EQ(f->numChildren(), 3u);
  const auto border = std::static_pointer_cast<display::Sprite>(f->getChildAt(1));
  EXPECT_EQ(f->getChildAt(2), glyphs(*f)) << "the glyphs on top";
  const auto right = std::static_pointer_cast<display::Quad>(border->getChildAt(1));
  EXPECT_DOUBLE_EQ(right->x(), 59);
  EXPECT_DOUBLE_EQ(right->getBounds(border.get()).height, 30);
  EXPECT_DOUBLE_EQ(border->getChildAt(2)->y(), 29);
  EXPECT_EQ(right->color(), 0x00FF00u);
  f->setBorder(false);
  EXPECT_FALSE(f->border());
  EXPECT_EQ(f->numChildren(), 2u);
}

TEST_F(TovTextFieldTest, TheRegistryIgnoresCase) {
  auto other = std::make_shared<TovBitmapFont>();
  // The name comes back as it was given, while lookups ignore case and fontName gives the
  // lowercase form.
  EXPECT_EQ(TovTextField::registerBitmapFont(font_, std::string("Main-Big-White")), "Main-Big-White");
  EXPECT_EQ(TovTextField::getBitmapFont("MAIN-big-white"), font_);
  auto f = field(100, 40, "ab", "Main-big-WHITE");
  EXPECT_EQ(f->fontName(), "main-big-white");
  f->redraw();
  EXPECT_EQ(glyphs(*f)->numChildren(), 2u);
  TovTextField::unregisterBitmapFont("MAIN-BIG-WHITE");
  EXPECT_FALSE(TovTextField::getBitmapFont("main-big-white"));
  EXPECT_TRUE(scene_->contextData().count(TovTextField::BITMAP_FONT_DATA_NAME));
}

TEST_F(TovTextFieldTest, AFieldMadeBeforeItsFontDrawsInItOnceRegistered) {
  auto f = field(100, 40, "ab", "Later");
  EXPECT_TRUE(TovTextField::getBitmapFont("unknown")) << "the empty font stands in";
  EXPECT_FALSE(TovTextField::getBitmapFont("later"));
  // No redraw has run up to here, so the missing name has not been reported and faults_ stays
  // empty.
  TovTextField::registerBitmapFont(font_, std::string("Later"));
  f->redraw();
  EXPECT_EQ(glyphs(*f)->numChildren(), 2u);
  EXPECT_TRUE(faults_.empty());
}

TEST_F(TovTextFieldTest, AnUnregisteredFontNeverThrowsAndTheFieldRecovers) {
  // Two fields share one missing name and are drawn and measured several times, yet a single fault
  // is expected.
  auto f = field(100, 40, "ab", "Nowhere");
  auto g = field(100, 40, "cd", "Nowhere");
  EXPECT_NO_THROW(scene_->capture());
  EXPECT_NO_THROW((void)f->width());
  EXPECT_NO_THROW(root()->getBounds(nullptr));
  EXPECT_EQ(faults_, std::vector<std::string>{"Bitmap font not registered: nowhere"}) << "once for the name";
  EXPECT_TRUE(f->requiresRedraw()) << "still pending";
  EXPECT_EQ(glyphs(*f)->numChildren(), 0u);
  // Because the redraws stayed pending, the next capture finds the font and fills both fields
  // without a setter being called.
  TovTextField::registerBitmapFont(font_, std::string("nowhere"));
  scene_->capture();
  EXPECT_FALSE(f->requiresRedraw());
  EXPECT_EQ(glyphs(*f)->numChildren(), 2u);
  EXPECT_EQ(glyphs(*g)->numChildren(), 2u);

  auto h = field(100, 40, "ab", "Elsewhere");
  h->redraw();
  h->setFontName("T");
  h->redraw();
  EXPECT_EQ(glyphs(*h)->numChildren(), 2u) << "a change of name recovers too";
}

TEST_F(TovTextFieldTest, TooManyGlyphsAreLoggedOnceAndNotRetried) {
  // One letter above the glyph limit, in a box wide enough to keep them all on one line.
  auto f = field(1e9, 40, std::string(8193, 'a'));
  f->setAutoScale(false);
  EXPECT_NO_THROW(f->redraw());
  // Unlike a missing font, this failure clears the pending mark: the same text would only fail
  // again at the next frame.
  EXPECT_FALSE(f->requiresRedraw());
  EXPECT_EQ(glyphs(*f)->numChildren(), 0u);
  // Another overlong text is laid out and refused as well, but adds no second fault.
  f->setText(std::string(8194, 'a'));
  f->redraw();
  ASSERT_EQ(faults_.size(), 1u);
  EXPECT_NE(faults_[0].find("Bitmap Font text is limited to 8192 characters."), std::string::npos);
  f->setText("ab");
  f->redraw();
  EXPECT_EQ(glyphs(*f)->numChildren(), 2u);
}

TEST_F(TovTextFieldTest, ARedrawDisposesTheOldGlyphs) {
  auto f = field();
  f->redraw();
  // Held here so that the old container can still be examined after the field has let go of it.
  const auto old = glyphs(*f);
  f->setText("abc");
  f->redraw();
  EXPECT_TRUE(old->isDisposed());
  EXPECT_EQ(old->parent(), nullptr);
  EXPECT_EQ(glyphs(*f)->numChildren(), 3u);
}

}  // namespace
