/*
 * Builds layouts from XML, the shipped panels as well as small ones written in the tests, and
 * checks the controls that come out and the faults reported on the way. Layout text goes through
 * build(), which puts the controls under root_ and returns them in a dictionary by name; a test
 * looks a control up there, casts it to the kind it expects and compares place, scale, texture and
 * text. The factor multiplies positions, while its effect on size depends on the kind of control
 * and on the picture. Tests that build in a loop empty root_ first, as build() only adds to it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/ui/guiSystem/GuiFixture.h"
#include "core/ui/guiSystem/GuiModule.h"
#include "core/ui/guiSystem/UIButton.h"
#include "core/ui/guiSystem/UICustomButton.h"
#include "core/ui/guiSystem/UIImage.h"
#include "core/ui/guiSystem/UIText.h"

namespace zandle::core::ui::guiSystem::test {
namespace {

class GuiBuilderTest : public GuiFixture {
 protected:
  // Measures in root_'s coordinates, so the object's own offset and the position and pivot of the
  // controls above it are all counted in.
  display::Rectangle boundsInRoot(const display::DisplayObjectPtr& object) { return object->getBounds(root_.get()); }
};

// Positions are as written in the layout, for factor 1; the test multiplies them by the factor it
// builds with.
struct ShippedLayout {
  const char* file;
  const char* background;
  const char* backgroundTexture;
  double backgroundX, backgroundY;
  const char* button;
  const char* buttonTexture;
  double buttonX, buttonY;
};

TEST_F(GuiBuilderTest, TheShippedLayoutsBuildAtFactorsOneAndTwo) {
  const ShippedLayout layouts[] = {
      {"guiGoalsPanel.xml", "background", "smallPopupBg", 41, 277, "beginButton", "buttonGreenMiddle", 221, 611},
      {"guiHelpPanel.xml", "background", "HelpBg", 0, 0, "closeButton", "buttonClose", 296, 20},
      {"guiIntroPanel.xml", "background", "middlePopupBg", 31, 152, "playButton", "buttonGreenMiddle", 221, 726},
      {"guiLevelEndPanel.xml", "background", "bigPopupBg", 21, 52, "continueButton", "buttonGreenBig", 196, 836},
  };
  for (const auto& layout : layouts) {
    for (const double factor : {1.0, 2.0}) {
      SCOPED_TRACE(std::string(layout.file) + " at " + std::to_string(factor));
      // Without this the child count below would include the controls of the previous build.
      root_->removeChildren();
      const auto xml =
          readFile(std::string(ZANDLE_TEST_ASSETS_DIR) + "/assetsPlatformSpecific/textures/1x/gui/" + layout.file);
      const auto dictionary = build(xml, factor);
      // Stops the test on a wrong count, before the named controls are looked up.
      ASSERT_EQ(dictionary->size(), 2u);
      EXPECT_EQ(root_->numChildren(), 2u);

      const auto background = std::dynamic_pointer_cast<UIImage>(dictionary->at(layout.background));
      ASSERT_NE(background, nullptr);
      const auto texture = textures_->getTextureInAtlas(layout.backgroundTexture);
      ASSERT_NE(texture, nullptr);
      EXPECT_EQ(background->image()->texture(), texture);
      // At factor 2 the goals panel's background moves from (41, 277) to (82, 554), but its size
      // stays that of the texture.
      EXPECT_EQ(background->x(), layout.backgroundX * factor);
      EXPECT_EQ(background->y(), layout.backgroundY * factor);
      // The baked 1x picture keeps its size: it is wider than one unit.
      EXPECT_DOUBLE_EQ(background->width(), texture->width());
      EXPECT_DOUBLE_EQ(background->height(), texture->height());

      const auto button = std::dynamic_pointer_cast<UIButton>(dictionary->at(layout.button));
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->upState(), textures_->getTextureInAtlas(layout.buttonTexture));
      // The down sprite names the up sprite: no down texture.
      EXPECT_EQ(button->button()->downState(), button->upState());
      EXPECT_EQ(button->x(), layout.buttonX * factor);
      EXPECT_EQ(button->y(), layout.buttonY * factor);
      EXPECT_EQ(button->scaleX(), 1);
      EXPECT_EQ(button->scaleY(), 1);
      EXPECT_EQ(button->label(), nullptr);  // empty text: no label
    }
  }
  // Faults pile up in the fixture over the whole loop, so this one check covers the four layouts
  // at both factors.
  EXPECT_TRUE(builderFaults().empty());
}

TEST_F(GuiBuilderTest, ElementsArePlacedCutAtFactorOneAndScaledOtherwiseWithTheOneUnitRule) {
  struct Case {
    double factor;
    const char* attributes;
    double x, y, width, height;
  };
  // At factor 1 positions are cut toward zero: 31.7 gives 31 and -2.5 gives -2. At factor 2 they
  // are multiplied and not cut: 2.5 gives 5. Scales grow with the factor only along a side that is
  // one unit long: the 1x4 line becomes 1 * 10 * 2 = 20 wide but stays 4 high, and the 20x10 chip
  // with scales 1 and 3 is 20x30, with nothing doubled.
  const Case cases[] = {
      {1, R"(texture="line" x="31.7" y="-2.5" scaleX="10" scaleY="1")", 31, -2, 10, 4},
      {2, R"(texture="line" x="31" y="2.5" scaleX="10" scaleY="1")", 62, 5, 20, 4},
      {2, R"(texture="chip" x="31" y="2" scaleX="1" scaleY="3")", 62, 4, 20, 30},
      {1, R"(texture="chip" x="1" y="1")", 1, 1, 0, 0},  // absent scales read as 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attributes);
    root_->removeChildren();
    const auto dictionary = build(std::string("<uiElement name=\"e\" ") + c.attributes + "/>", c.factor);
    const auto& control = dictionary->at("e");
    EXPECT_DOUBLE_EQ(control->x(), c.x);
    EXPECT_DOUBLE_EQ(control->y(), c.y);
    // The size comes out of multiplied scales, so a tiny rounding error is allowed; positions are
    // compared more strictly.
    EXPECT_NEAR(control->width(), c.width, 1e-9);
    EXPECT_NEAR(control->height(), c.height, 1e-9);
  }
}

TEST_F(GuiBuilderTest, ATextFieldIsPlacedByItsRotationRule) {
  struct Case {
    const char* rotation;
    double factor;
    double x, y, pivotX, rotationValue;
  };
  // A rotation written as 0 places the control at the middle of its rectangle: 10 + 100 / 2 = 60
  // and 20 + 40 / 2 = 40, doubled to 120 and 80 at factor 2. With the attribute absent, or with
  // 30, the control stays at (10, 20) and a pivot of -50, half the width, makes up for it. An
  // absent rotation is therefore not the same as 0.
  const Case cases[] = {
      {R"(rotation="0")", 1, 60, 40, 0, 0},
      {R"(rotation="0")", 2, 120, 80, 0, 0},
      {"", 1, 10, 20, -50, 0},
      {R"(rotation="30")", 1, 10, 20, -50, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("[") + c.rotation + "] at " + std::to_string(c.factor));
    root_->removeChildren();
    const auto dictionary = build(std::string(R"(<textField name="t" x="10" y="20" width="100" height="40" )") +
                                      R"(text="Hi" font="Main-big-white" size="30" color="255" align="center" )" +
                                      R"(scaleX="1" scaleY="1" )" + c.rotation + "/>",
                                  c.factor);
    const auto text = std::dynamic_pointer_cast<UIText>(dictionary->at("t"));
    ASSERT_NE(text, nullptr);
    EXPECT_DOUBLE_EQ(text->x(), c.x);
    EXPECT_DOUBLE_EQ(text->y(), c.y);
    EXPECT_DOUBLE_EQ(text->pivotX(), c.pivotX);
    EXPECT_DOUBLE_EQ(text->rotation(), c.rotationValue);
    EXPECT_EQ(text->text(), "Hi");
    EXPECT_EQ(text->textfield()->hAlign(), "center");
    // The two placements must agree on the screen: 60 with pivot 0 and 10 with pivot -50 both put
    // the field's left edge at x 10. A turned field or another factor would not cover this
    // rectangle, so those cases are left out.
    if (c.factor == 1 && c.rotationValue == 0) {
      // Either way the field covers the layout's rectangle at factor 1.
      const auto bounds = boundsInRoot(text->textfield());
      EXPECT_DOUBLE_EQ(bounds.x, 10);
      EXPECT_DOUBLE_EQ(bounds.y, 20);
      EXPECT_DOUBLE_EQ(bounds.width, 100);
      EXPECT_DOUBLE_EQ(bounds.height, 40);
    }
  }
}

TEST_F(GuiBuilderTest, ATextFieldScalesItsFieldAndReadsOtherAlignsAsLeft) {
  const auto dictionary = build(
      R"(<textField name="t" x="0" y="0" width="100" height="40" text="" align="justify" scaleX="2" scaleY="0.5"/>)");
  const auto text = std::dynamic_pointer_cast<UIText>(dictionary->at("t"));
  // An align value the builder does not know falls back to left and does not fail.
  EXPECT_EQ(text->textfield()->hAlign(), "left");
  // The scales go to the inner text field; the control around it keeps scale 1, so code that reads
  // the control's scale will not see them.
  EXPECT_EQ(text->textfield()->scaleX(), 2);
  EXPECT_EQ(text->textfield()->scaleY(), 0.5);
  EXPECT_EQ(text->scaleX(), 1);
}

TEST_F(GuiBuilderTest, ButtonsAreCutToIntegersAndKeepTheirScalesAtAnyFactor) {
  // The element sits inside ui, menu and menudata here, while other tests pass a bare element as
  // the root; the builder takes both forms.
  const auto dictionary = build(R"(<ui><menu><menudata>
      <uiButton name="b" upSprite="buttonGreenMiddle" downSprite="buttonGreenBig" text="Go" width="240" height="96"
                font="Main-big-green-2" size="46" color="16777215" x="10.6" y="20.3" scaleX="1.5" scaleY="0.5"
                rotation="0.25"/>
    </menudata></menu></ui>)",
                                2);
  const auto button = std::dynamic_pointer_cast<UIButton>(dictionary->at("b"));
  ASSERT_NE(button, nullptr);
  // The factor is applied before the cut: 10.6 * 2 = 21.2 gives 21, where cutting first would give
  // 20. In the same way 20.3 * 2 = 40.6 gives 40. The scales are not touched by the factor.
  EXPECT_EQ(button->x(), 21);
  EXPECT_EQ(button->y(), 40);
  EXPECT_EQ(button->scaleX(), 1.5);
  EXPECT_EQ(button->scaleY(), 0.5);
  EXPECT_EQ(button->rotation(), 0.25);
  EXPECT_EQ(button->button()->downState(), textures_->getTextureInAtlas("buttonGreenBig"));
  ASSERT_NE(button->label(), nullptr);
  EXPECT_EQ(button->text(), "Go");
  EXPECT_EQ(button->label()->fontName(), "main-big-green-2");
  EXPECT_EQ(button->label()->fontSize(), 46);
  EXPECT_EQ(button->label()->color(), 16777215u);
}

TEST_F(GuiBuilderTest, ACustomButtonsStatesAreBuiltApartFromTheDictionary) {
  const auto dictionary = build(R"(<ui><menu><menudata>
      <uiButton name="custom" upSprite="" text="Play" x="5" y="6" scaleX="1" scaleY="1">
        <upState><uiElement name="upPicture" texture="chip" scaleX="1" scaleY="1"/></upState>
        <downState><uiElement name="downPicture" texture="line" scaleX="1" scaleY="1"/></downState>
      </uiButton>
      <uiElement name="holder" x="1" y="2" scaleX="1" scaleY="1">
        <uiElement name="inner" texture="chip" x="3" y="4" scaleX="1" scaleY="1"/>
      </uiElement>
    </menudata></menu></ui>)");
  // The three entries are custom, holder and inner. The pictures inside upState and downState
  // belong to the button alone and cannot be looked up by name.
  EXPECT_EQ(dictionary->size(), 3u);
  EXPECT_FALSE(dictionary->contains("upPicture"));
  EXPECT_FALSE(dictionary->contains("downPicture"));
  const auto custom = std::dynamic_pointer_cast<UICustomButton>(dictionary->at("custom"));
  ASSERT_NE(custom, nullptr);
  EXPECT_EQ(custom->text(), "Play");
  EXPECT_NE(custom->downState(), custom->upState());
  // With a down picture of its own the button swaps pictures on a press, so it does not shrink as
  // well.
  EXPECT_EQ(custom->scaleWhenDown(), 1);
  EXPECT_EQ(custom->x(), 5);
  // Children of an element are built into it and entered in the dictionary.
  const auto holder = dictionary->at("holder");
  EXPECT_EQ(holder->getChildControl("inner"), dictionary->at("inner"));
  EXPECT_TRUE(builderFaults().empty());
}

TEST_F(GuiBuilderTest, ATextureThatIsNotFoundIsASoftFault) {
  const auto dictionary = build(R"(<ui><menu><menudata>
      <uiElement name="plain" texture="nothingHere" x="3" y="4" scaleX="1" scaleY="1"/>
      <uiButton name="gone" upSprite="nothingEither" downSprite="nothingEither" x="0" y="0"/>
    </menudata></menu></ui>)");
  // One fault for each control, in layout order, although the button names the absent texture for
  // both of its states.
  EXPECT_EQ(builderFaults(), (std::vector<std::string>{"GUI element plain: no texture nothingHere",
                                                       "GUI button gone: no texture nothingEither"}));
  // The two kinds recover differently: the element is still built as a plain control at its place,
  // while the button is left out. Code that looks up a button has to allow for its absence.
  ASSERT_EQ(dictionary->size(), 1u);
  const auto plain = dictionary->at("plain");
  EXPECT_EQ(std::dynamic_pointer_cast<UIImage>(plain), nullptr);
  EXPECT_EQ(plain->x(), 3);
}

TEST_F(GuiBuilderTest, AGivenDictionaryIsFilledAndAMissingElementGivesItBack) {
  auto dictionary = std::make_shared<ControlDictionary>();
  // An empty node adds nothing and returns the very dictionary that was passed in, not a copy.
  EXPECT_EQ(builder_->buildUI(pugi::xml_node(), root_, dictionary), dictionary);
  EXPECT_TRUE(dictionary->empty());
  document_.load_string(R"(<uiElement name="a" scaleX="1" scaleY="1"/>)");
  // The same pointer comes back when there is something to build, so a caller can gather several
  // layouts in one dictionary. The element has no texture attribute and is entered all the same.
  EXPECT_EQ(builder_->buildUI(document_.document_element(), root_, dictionary), dictionary);
  EXPECT_TRUE(dictionary->contains("a"));
}

TEST_F(GuiBuilderTest, TheModuleOffersTheBuilderAndNeedsNoTexturesToStart) {
  GuiModule module;
  EXPECT_EQ(module.getModuleInfo()->getVersion(), "1.0.1 Dev");
  EXPECT_EQ(module.getModuleInfo()->getDependencies(), std::vector<std::string>{"EventBusModule"});
  // Both arguments are null, so starting the module must not depend on either of them.
  module.initialize(nullptr, nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<GuiBuilder>(module.getRealization(IGuiBuilder::QUALIFIED_NAME)), nullptr);
  EXPECT_EQ(module.getRealization("zandle.core.fsm.IFSMFactory"), nullptr);
  module.destroy();
  // The builder is offered only between initialize() and destroy(); afterwards its name gives
  // null, like a name the module does not know.
  EXPECT_EQ(module.getRealization(IGuiBuilder::QUALIFIED_NAME), nullptr);
}

}  // namespace
}  // namespace zandle::core::ui::guiSystem::test
