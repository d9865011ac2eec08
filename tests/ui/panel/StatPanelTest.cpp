/*
 * Opens the statistics panel through PopupFixture and checks the texts it shows, the moment it
 * takes its values and the events it gives off. ROW_KEYS fixes one order of rows and valuesOf
 * reads the panel in that order, so expected lists are compared by position. Statistics come from
 * the fixture's store by way of loaded(), and reach the panel only through setGameStat.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/Button.h"
#include "setting/StorageConstants.h"
#include "ui/panel/PanelNames.h"
#include "ui/panel/PopupFixture.h"
#include "ui/panel/StatPanel.h"

namespace zandle::ui::panel {
namespace {

using Strings = std::vector<std::string>;
using setting::StorageConstants;

// The labels and the expected value lists in the tests follow this order by position, so a row
// moved here has to move in each of them.
const Strings ROW_KEYS = {StatPanel::ROW_BEST_SCORE, StatPanel::ROW_HIGHEST_LEVEL,   StatPanel::ROW_BEST_LEVEL,
                          StatPanel::ROW_BEST_WORD,  StatPanel::ROW_BEST_WORD_SCORE, StatPanel::ROW_CLEARED_LINES};

// A row the panel lacks reads as "<no row>", which keeps the positions aligned and names the gap
// in the failure text.
Strings valuesOf(const StatPanel& stat) {
  Strings values;
  for (const auto& key : ROW_KEYS) values.push_back(stat.row(key) ? stat.row(key)->value() : "<no row>");
  return values;
}

// load() reads the store here, so anything the test wants shown must be stored before this call.
game::GameStatistic loaded(const std::shared_ptr<core::storage::IStorageManager>& store) {
  game::GameStatistic statistic(store);
  statistic.load();
  return statistic;
}

TEST(StatPanel, SixLabelledRowsInOrderWithEmptyValuesUntilTheStatisticsArrive) {
  test::PopupFixture f;
  const auto stat = f.open<StatPanel>(PanelNames::PANEL_STAT);
  ASSERT_TRUE(stat);
  EXPECT_EQ(test::PopupFixture::textOf(stat->title()), "Full time stats");
  EXPECT_EQ(stat->title()->fontName(), "main-big-blue");  // the field keeps font names in lower case
  const Strings labels = {"Best Score", "Highest Level", "Best Level", "Best Word", "Best Word Score", "Lines cleared"};
  // Starting below zero lets a first row at y 0 pass; the strict comparison then refuses two rows
  // at the same height.
  double lastY = -1;
  for (std::size_t i = 0; i < ROW_KEYS.size(); ++i) {
    SCOPED_TRACE(ROW_KEYS[i]);
    const auto row = stat->row(ROW_KEYS[i]);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->label(), labels[i]);
    EXPECT_EQ(row->labelField()->hAlign(), "left");
    EXPECT_EQ(row->valueField()->hAlign(), "right");
    EXPECT_EQ(row->labelField()->fontName(), "main-big-white");
    EXPECT_DOUBLE_EQ(row->labelField()->fontSize(), 34);
    EXPECT_GT(row->y(), lastY);
    lastY = row->y();
  }
  // No setGameStat has been called, so even the numeric rows are empty instead of showing a
  // default such as "0".
  EXPECT_EQ(valuesOf(*stat), Strings(6, ""));
  EXPECT_EQ(f.take(), Strings{"analytics pageView"});
  // The streamed text is evaluated only on failure, when the list has an element, so front() is
  // not called on an empty vector.
  EXPECT_TRUE(f.ground.faults.empty()) << f.ground.faults.front();
}

TEST(StatPanel, ValuesArePlainDecimalsAndTheUpperCaseWordFromTheStore) {
  struct Case {
    const char* name;
    std::map<std::string, core::storage::IStorageManager::Value> stored;
    Strings shown;
  };
  const std::vector<Case> cases = {
      {"empty store", {}, {"0", "1", "1", "", "0", "0"}},
      {"records",
       {{StorageConstants::KEY_STAT_BEST_SCORE, 12345},
        {StorageConstants::KEY_STAT_HIGHEST_LEVEL, 17},
        {StorageConstants::KEY_STAT_BEST_LEVEL, 9},
        {StorageConstants::KEY_STAT_BEST_WORD, "quartz"},
        {StorageConstants::KEY_STAT_BEST_WORD_SCORE, 1200},
        {StorageConstants::KEY_STAT_CLEARED_LINES, 14}},
       {"12345", "17", "9", "QUARTZ", "1200", "14"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::PopupFixture f;
    for (const auto& [key, value] : c.stored) f.ground.store->values[key] = value;
    const auto stat = f.open<StatPanel>(PanelNames::PANEL_STAT);
    ASSERT_TRUE(stat);
    stat->setGameStat(loaded(f.ground.store));
    EXPECT_EQ(valuesOf(*stat), c.shown);
  }
}

TEST(StatPanel, ALaterChangeOfTheStatisticsIsNotFollowed) {
  test::PopupFixture f;
  auto statistic = loaded(f.ground.store);
  statistic.setBestScore(500);
  const auto stat = f.open<StatPanel>(PanelNames::PANEL_STAT);
  stat->setGameStat(statistic);
  statistic.setBestScore(900);
  statistic.setBestWord("zebra", 80);
  // Time passes after both changes so that a panel which polled or animated towards new values
  // would show it; the rows must still read 500 and an empty word.
  f.ground.wait(1000);
  EXPECT_EQ(valuesOf(*stat), (Strings{"500", "1", "1", "", "0", "0"}));
}

TEST(StatPanel, ResumeAnswersOnceWithItsClick) {
  test::PopupFixture f;
  const auto stat = f.open<StatPanel>(PanelNames::PANEL_STAT);
  f.clear();
  ASSERT_TRUE(stat->backButton());
  std::string label;
  for (std::size_t i = 0; i < stat->backButton()->numChildren(); ++i) {
    // The cast gives null for children that are not text fields, which are skipped.
    if (const auto field =
            std::dynamic_pointer_cast<core::ui::components::textfield::TovTextField>(stat->backButton()->getChildAt(i)))
      label = field->text();
  }
  EXPECT_EQ(label, "Resume");
  test::PopupFixture::press(stat->backButton());
  // The second press must add nothing: one sound and one closing event are expected for both.
  test::PopupFixture::press(stat->backButton());
  EXPECT_EQ(f.take(), (Strings{"sound buttonClick", "gui.statPanel.closed"}));
}

}  // namespace
}  // namespace zandle::ui::panel
