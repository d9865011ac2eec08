/*
 * Checks the layout, texts and completed state of one achievement row at texture sets 1 and 2.
 * Each pass starts a scene, builds a row from fake pictures sized for that set, then marks it
 * completed and gives it another index. Positions and font sizes are expected to grow with the
 * factor, while texts and font names stay the same.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/gameplay/achievment/AchievementView.h"
#include "game/support/FakeGameTexts.h"
#include "game/support/FakeTextureManager.h"
#include "game/support/ViewFixture.h"

namespace zandle::game::testing {
namespace {

// Every size is multiplied by the factor, as the pictures of a larger texture set would be, so the
// row's own scaling can be checked against them.
std::shared_ptr<FakeTextureManager> rowPictures(int f) {
  // The fake's textures need the rendering context of a started scene.
  return std::make_shared<FakeTextureManager>(
      std::vector<FakeTextureManager::Picture>{{"achievementRowBg", 560 * f, 100 * f},
                                               {"achievementIcon", 80 * f, 80 * f},
                                               {"achievementCompletedIcon", 80 * f, 80 * f},
                                               {"achievementCompletedSign", 40 * f, 40 * f}});
}

TEST(AchievementViewTest, LaysOutTheRowAtTheTextureSetAndShowsTheSignOnlyOnceEarned) {
  auto texts = std::make_shared<FakeGameTexts>();
  texts->texts["achievements_8_title"] = "The winner";
  texts->texts["achievements_8_description"] = "Submit the word WINNER.";
  texts->texts["achievements_9_title"] = "Crunch-crunch!";
  texts->texts["achievements_9_description"] = "Submit the word APPLE.";
  for (const int f : {1, 2}) {
    SCOPED_TRACE(f);
    // The scene must exist before rowPictures() runs, since the fake textures need its rendering
    // context.
    ViewFixture scene(f);
    AchievementView row(8, rowPictures(f), texts, f);
    // Stops the test here if a picture is missing, because the lines below go through these
    // pointers.
    ASSERT_TRUE(row.icon() && row.completedIcon() && row.sign());
    EXPECT_EQ(row.icon()->x(), 10 * f);
    EXPECT_EQ(row.icon()->y(), 10 * f);
    // Row width less sign width less a margin of 6 gives 514 at factor 1 and 1028 at factor 2.
    EXPECT_EQ(row.sign()->x(), (560 - 40 - 6) * f);
    EXPECT_EQ(row.sign()->y(), 6 * f);
    EXPECT_EQ(row.title()->text(), "The winner");
    EXPECT_EQ(row.title()->x(), 100 * f);
    EXPECT_EQ(row.title()->y(), 10 * f);
    EXPECT_EQ(row.title()->fontSize(), 26 * f);
    EXPECT_EQ(row.title()->fontName(), "main-big-blue");  // font names are kept lower-cased
    EXPECT_EQ(row.title()->hAlign(), "left");
    EXPECT_EQ(row.title()->vAlign(), "top");
    EXPECT_EQ(row.description()->text(), "Submit the word WINNER.");
    EXPECT_EQ(row.description()->y(), 46 * f);
    EXPECT_EQ(row.description()->fontSize(), 22 * f);
    EXPECT_EQ(row.description()->fontName(), "main-small-blue");

    EXPECT_TRUE(row.icon()->visible());
    EXPECT_FALSE(row.completedIcon()->visible());
    EXPECT_FALSE(row.sign()->visible());
    row.setCompleted(true);
    // The two icons swap, so just one of them is visible in either state.
    EXPECT_FALSE(row.icon()->visible());
    EXPECT_TRUE(row.completedIcon()->visible());
    EXPECT_TRUE(row.sign()->visible());

    // A row can be reused for another achievement: changing the index must also replace both
    // texts.
    row.setIndex(9);
    EXPECT_EQ(row.index(), 9);
    EXPECT_EQ(row.title()->text(), "Crunch-crunch!");
    EXPECT_EQ(row.description()->text(), "Submit the word APPLE.");
  }
}

}  // namespace
}  // namespace zandle::game::testing
