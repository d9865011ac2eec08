/*
 * Runs the application preload manager over asset lists written to a temporary folder, with
 * scripted steps that complete, fail or wait. Preloading first loads the shared list and its
 * assets, then the platform list and its assets, and then executes the steps one by one before it
 * reports completion. The fixture records each progress value, completion and log line while the
 * tests turn the runtime by hand. Progress values are compared exactly, so the expected numbers
 * are built with the same additions in the same order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PreloaderFixture.h"
#include "core/app/preloader/PreloadError.h"
#include "core/app/preloader/SoundManagerInitializationAction.h"
#include "core/assets/fileManager/IFileManager.h"
#include "core/assets/textureManager/ITextureManager.h"

namespace zandle::core::app::preloader::test {
namespace {

using ::testing::ElementsAre;
using Outcome = ScriptedAction::Outcome;

class ApplicationPreloadManagerTest : public PreloaderFixture {
 protected:
  // All scripted steps share one journal, so it shows which steps ran and in which order.
  std::shared_ptr<ScriptedAction> action(const std::string& id, double weight,
                                         Outcome outcome = Outcome::CompleteAtOnce) {
    return std::make_shared<ScriptedAction>(id, weight, outcome, journal_);
  }
  // The reports from the end of the asset stages on.
  std::vector<double> tail(std::size_t count) const {
    // The count is limited to what was recorded, so too few reports give a shorter list and a
    // failed comparison instead of a range that begins before the first element.
    return std::vector<double>(progress_.end() - static_cast<std::ptrdiff_t>(std::min(count, progress_.size())),
                               progress_.end());
  }
  std::size_t linesStartingWith(const std::string& prefix) const {
    // Taken once, so that both iterators below belong to the same container.
    const auto messages = log_.messages();
    return static_cast<std::size_t>(std::count_if(messages.begin(), messages.end(),
                                                  [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
  }
};

TEST_F(ApplicationPreloadManagerTest, ShippedStepsGiveTheExactSequenceAndCompleteOnce) {
  writeShippedShape();
  makeManager({std::make_shared<SoundManagerInitializationAction>(), action("LoadTextureAction", 0.1)});
  manager_->initialize();
  runToComplete();
  ASSERT_EQ(completes_, 1);

  // The step weights are set aside from the range of the asset stages: a tick reports 0.1 + share
  // * 0.9 * 0.5 - sum. With a sum of 0.15 and nothing loaded this is about -0.05, so the first
  // ticks lie below the initial 0.
  const double sum = 0.05 + 0.1;
  const double low = 0.1 + 0 * 0.9 * 0.5 - sum;
  EXPECT_EQ(low, -0.05000000000000002);
  ASSERT_GE(progress_.size(), 6u);
  EXPECT_EQ(progress_.front(), 0);
  // When the stages end, progress jumps to what the steps leave over, here 0.85; the steps then
  // add 0.05 and 0.1, and completion reports 1 again.
  const double afterStages = 1 - sum;
  EXPECT_THAT(tail(4), ElementsAre(afterStages, afterStages + 0.05, afterStages + 0.05 + 0.1, 1.0));
  EXPECT_EQ(afterStages + 0.05 + 0.1, 1.0);  // exactly 1, twice in a row
  // Every timer report lies on the stage formula: from -0.05 toward 0.40, starting low in each stage.
  const std::vector<double> ticks(progress_.begin() + 1, progress_.end() - 4);
  ASSERT_FALSE(ticks.empty());
  EXPECT_EQ(std::count(ticks.begin(), ticks.end(), low), 2);  // the first tick of each stage sees p = 0
  for (const double tick : ticks) {
    EXPECT_GE(tick, low);
    EXPECT_LT(tick, 0.4);
  }
  // Further turns would show a second completion or a timer still running.
  rt_.turns(5, 16);
  EXPECT_EQ(completes_, 1);
  EXPECT_EQ(linesStartingWith("total initialization time "), 1u);
}

TEST_F(ApplicationPreloadManagerTest, WeightsDecideTheValuesAfterTheStages) {
  // The stages end at one minus the sum of the weights, but not below zero. One step of 0.25 gives
  // 0.75, then 1. Two of 0.6 would give -0.2, so they start from 0 and pass through 0.6 and 1.2
  // before the final 1.
  const struct {
    const char* name;
    std::vector<double> weights;
    std::vector<double> expected;  // from the end of the stages on
  } cases[] = {
      {"no steps", {}, {1, 1}},
      {"capped above one", {0.6, 0.6}, {0, 0.6, 1.2, 1}},
      {"one step", {0.25}, {0.75, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeShippedShape(2);
    // The fixture collects over the whole test, so reports and completions of the previous case
    // must be dropped.
    PreloaderFixture::progress_.clear();
    completes_ = 0;
    PreloaderActions actions;
    for (std::size_t i = 0; i < c.weights.size(); ++i)
      actions.push_back(action("step" + std::to_string(i), c.weights[i]));
    makeManager(actions);
    manager_->initialize();
    runToComplete();
    EXPECT_EQ(completes_, 1);
    EXPECT_EQ(tail(c.expected.size()), c.expected);
    // Ends this manager before the next case makes its own on the same context.
    manager_->destroy();
  }
  // A null list of steps is no steps.
  PreloaderFixture::progress_.clear();
  completes_ = 0;
  makeManager({});
  manager_->initialize();
  runToComplete();
  EXPECT_EQ(completes_, 1);
}

TEST_F(ApplicationPreloadManagerTest, AFailedStepIsLoggedCountedAndTheNextRuns) {
  writeShippedShape(1);
  makeManager({action("first", 0.2, Outcome::FailAtOnce), action("second", 0.3)});
  manager_->initialize();
  runToComplete();
  EXPECT_EQ(completes_, 1);
  EXPECT_THAT(journal_, ElementsAre("execute first", "execute second"));
  EXPECT_EQ(log_.count("-- preloader action failedfirst"), 1u);
  // The failed step still adds its weight: 0.5 after the stages, 0.7 after the failure, 1 after
  // the second step.
  EXPECT_THAT(tail(4), ElementsAre(1 - 0.5, 1 - 0.5 + 0.2, 1 - 0.5 + 0.2 + 0.3, 1.0));
}

TEST_F(ApplicationPreloadManagerTest, AStepThatReportsLaterIsWaitedForAndAReportAfterItsFirstIsIgnored) {
  writeShippedShape(1);
  auto waiting = action("waiting", 0.1, Outcome::Wait);
  makeManager({waiting});
  manager_->initialize();
  // Enough turns for the stages to end and the step to begin; after that, only the step itself can
  // move things on.
  rt_.turns(20, 16);
  ASSERT_THAT(journal_, ElementsAre("execute waiting"));
  EXPECT_EQ(completes_, 0);
  // Completion follows inside this call, with no turn in between. The second report must not
  // finish the preloading again.
  waiting->complete();
  EXPECT_EQ(completes_, 1);
  waiting->complete();
  EXPECT_EQ(completes_, 1);
}

TEST_F(ApplicationPreloadManagerTest, TheViewExistsFromConstructionAndOutlivesDestroy) {
  writeShippedShape(1);
  class OwnView : public ApplicationPreloadManager {
   public:
    using ApplicationPreloadManager::ApplicationPreloadManager;
    // Goes through make because a virtual call from a base constructor would not reach the
    // override below. The count of one right after creation shows that createView ran on the
    // finished object.
    static std::shared_ptr<OwnView> create(IApplicationContext* context) { return make<OwnView>(context, {}); }
    int made = 0;

   protected:
    std::shared_ptr<ApplicationPreloaderView> createView() override {
      ++made;
      return ApplicationPreloadManager::createView();
    }
  };
  auto own = OwnView::create(context_.get());
  EXPECT_EQ(own->made, 1);
  const auto view = own->getView();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->splashRunning());
  listen(*own);
  own->initialize();
  rt_.turns(3, 16);
  const auto frameLines = linesStartingWith("ApplicationPreloadManager :: assetsProgress=");
  EXPECT_EQ(frameLines, 3u);  // one per frame, on the stage or not
  // Called twice because a repeated destroy must be harmless, and in mid-load so that a timer or a
  // pending step would still have something to report.
  own->destroy();
  own->destroy();
  // Taken after destroy, so any report during the next forty turns makes the counts differ.
  const auto reports = progress_.size();
  rt_.turns(40, 16);
  EXPECT_EQ(progress_.size(), reports);  // no timer, no steps after destroy
  EXPECT_EQ(linesStartingWith("ApplicationPreloadManager :: assetsProgress="), frameLines);
  EXPECT_EQ(completes_, 0);
  EXPECT_EQ(own->getView(), view);
}

TEST_F(ApplicationPreloadManagerTest, EntriesAreReadByTheirExactTypeWithTheFirstIndexReplaced) {
  // The type must match exactly, upper and lower case included, while the element name does not
  // matter. Only the first placeholder in a path is replaced, so the second stays in the file
  // name. A font entry takes its file from config and ignores path.
  write("assets/config/assets.xml", R"(<anything>
    loose text
    <!-- <asset type="file" path="assets/commented.txt"/> -->
    <asset type="File" path="assets/upper.txt"/>
    <asset path="assets/untyped.txt"/>
    <asset type="fil" path="assets/misspelt.txt"/>
    <entry type="file" path="assets/{r}x/{r}.txt"/>
    <asset type="file" path="assets/{r}x/{r}.txt"/>
    <asset type="font" config="assets/font{r}.xml" path="assets/ignored.txt"/>
  </anything>)");
  // The files to be skipped exist on disk as well, so their absence later comes from the reading
  // of the list and not from a failed load.
  for (const char* path : {"assets/commented.txt", "assets/upper.txt", "assets/untyped.txt", "assets/misspelt.txt",
                           "assets/1x/{r}.txt", "assets/font1.xml", "assets/ignored.txt"})
    write(path, "x");
  write("assetsPlatformSpecific/config/assets.xml", "<assets/>");
  makeManager({});
  manager_->initialize();
  runToComplete();
  ASSERT_EQ(completes_, 1);
  auto files = service<assets::IFileManager>();
  EXPECT_TRUE(files->isLoadedFile("assets/1x/{r}.txt"));
  EXPECT_TRUE(files->isLoadedFile("assets/font1.xml"));
  for (const char* skipped : {"assets/commented.txt", "assets/upper.txt", "assets/untyped.txt", "assets/misspelt.txt",
                              "assets/ignored.txt"}) {
    // A skipped entry must leave no trace: no file object in the manager and no log line that
    // mentions it.
    EXPECT_EQ(files->getFile(skipped), nullptr) << skipped;
    for (const auto& line : log_.messages()) EXPECT_EQ(line.find(skipped), std::string::npos) << line;
  }
}

TEST_F(ApplicationPreloadManagerTest, AListWithoutEntriesEndsItsStageInsideLoadWithoutATick) {
  // The only entry has a type that is not loaded, so this list counts as empty too.
  write("assets/config/assets.xml", "<assets><asset type=\"sound\" path=\"x\"/></assets>");
  write("assetsPlatformSpecific/config/assets.xml", "<assets/>");
  makeManager({});
  manager_->initialize();
  runToComplete();
  ASSERT_EQ(completes_, 1);
  // The initial 0, then 1 at the end of the stages because there are no steps, and 1 again on
  // completion. No tick comes between them.
  EXPECT_THAT(progress_, ElementsAre(0, 1, 1));
}

TEST_F(ApplicationPreloadManagerTest, TicksSeeTheBatchRiseAsItsMembersEnd) {
  // One file and two atlases: the file arrives on the next turn, the atlases are made one per tick.
  write("assets/config/assets.xml", "<assets/>");
  write("assetsPlatformSpecific/config/assets.xml", R"(<assets>
    <asset type="file" path="assets/one.txt"/>
    <asset type="texture" image="assets/a.png" config="assets/a.xml"/>
    <asset type="texture" image="assets/b.png" config="assets/b.xml"/>
  </assets>)");
  write("assets/one.txt", "one");
  // Both atlases are copies of a real image and its description, since they have to decode and
  // parse for the batch to move on.
  const std::string png = zandle::test::TempFolder::read(std::string(ZANDLE_TEST_ASSETS_DIR) +
                                                         "/assetsPlatformSpecific/textures/1x/gameAtlas2.png");
  const std::string xml = zandle::test::TempFolder::read(std::string(ZANDLE_TEST_ASSETS_DIR) +
                                                         "/assetsPlatformSpecific/textures/1x/gameAtlas2.xml");
  for (const char* name : {"a", "b"}) {
    write(std::string("assets/") + name + ".png", png);
    write(std::string("assets/") + name + ".xml", xml);
  }
  makeManager({});
  manager_->initialize();
  runToComplete();
  ASSERT_EQ(completes_, 1);
  EXPECT_TRUE(service<assets::ITextureManager>()->isTextureAtlas("assets/b.png"));
  std::vector<double> seen;
  // Skips the initial 0 and the two final reports, and merges equal neighbours so that the number
  // of ticks spent at one value does not matter. Adding 2 to the index instead of subtracting it
  // from the size avoids unsigned wrap-around on a short list.
  for (std::size_t i = 1; i + 2 < progress_.size(); ++i)
    if (seen.empty() || seen.back() != progress_[i]) seen.push_back(progress_[i]);
  // Three members give shares of 0, 1/3 and 2/3, so 0.1, 0.25 and 0.4 up to rounding. The full
  // share never shows in a tick, because the stage ends with its last member.
  EXPECT_THAT(seen, ElementsAre(0.1, 0.1 + 1.0 / 3 * 0.9 * 0.5, 0.1 + 2.0 / 3 * 0.9 * 0.5));
}

TEST_F(ApplicationPreloadManagerTest, AFailedPlatformFileStillEndsInComplete) {
  writeShippedShape(2);
  // The first file exists and the second does not. A platform asset that fails is only logged,
  // whereas a missing shared asset stops preloading with an exception.
  write("assetsPlatformSpecific/config/assets.xml", fileList({"assets/config/file0.txt", "assets/config/gone.txt"}));
  makeManager({});
  manager_->initialize();
  runToComplete();
  EXPECT_EQ(completes_, 1);
  EXPECT_EQ(log_.count("ApplicationPreloadManager :: onErrorPlatformSpecificAssetBatchLoad"), 1u);
}

// Where the base manager cannot go on, it says which file stopped it.
TEST_F(ApplicationPreloadManagerTest, AMissingListOrSharedAssetRaisesWithTheFileNamed) {
  // Each case damages one file and names the exception text and, where one is expected, the log
  // line. A null line marks lists that load but do not parse, for which only the message is
  // checked.
  const struct {
    const char* name;
    std::function<void()> damage;
    const char* line;
    const char* message;
  } cases[] = {
      {"shared list", [this] { std::filesystem::remove(root_.path() / "assets/config/assets.xml"); },
       "ApplicationPreloadManager :: onErrorLoadAssetsConfig", "Preloading failed: assets/config/assets.xml"},
      {"shared list not XML", [this] { write("assets/config/assets.xml", "<assets"); }, nullptr,
       "Preloading failed: assets/config/assets.xml"},
      {"shared asset", [this] { std::filesystem::remove(root_.path() / "assets/config/sounds.xml"); },
       "ApplicationPreloadManager :: onErrorAssetBatchLoad", "Preloading failed: assets/config/sounds.xml"},
      {"platform list", [this] { std::filesystem::remove(root_.path() / "assetsPlatformSpecific/config/assets.xml"); },
       "ApplicationPreloadManager :: onErrorLoadPlatformSpecificAssetsConfig",
       "Preloading failed: assetsPlatformSpecific/config/assets.xml"},
      {"platform list not XML", [this] { write("assetsPlatformSpecific/config/assets.xml", "<a></b>"); }, nullptr,
       "Preloading failed: assetsPlatformSpecific/config/assets.xml"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Writes the complete set again, which repairs the previous case's damage, and so must come
    // before this case's own.
    writeShippedShape(1);
    c.damage();
    log_.clear();
    completes_ = 0;
    makeManager({action("never", 0.1)});
    // Stays empty if nothing is thrown, so the comparison below also catches a case that fails to
    // raise.
    std::string message;
    try {
      manager_->initialize();
      // A fixed number of turns, since completion never comes here. The exception may leave
      // initialize or any later turn, so both are inside the try block.
      for (int i = 0; i < 50; ++i) rt_.turn(16);
    } catch (const PreloadError& error) {
      message = error.what();
    }
    EXPECT_EQ(message, c.message);
    if (c.line) {
      EXPECT_EQ(log_.count(c.line), 1u);
    }
    // The step given to the manager must not have run, because preloading stops before the steps.
    EXPECT_TRUE(journal_.empty());
    EXPECT_EQ(completes_, 0);
    manager_->destroy();
    // The file manager keeps what it cached; start the next case from a fresh one.
    context_->destroy();
    // Builds the replacement context with the same resolver, so the next manager finds its
    // services as before but with an empty file cache.
    context_ = std::make_shared<ApplicationContext>();
    auto provider = std::make_shared<MapProvider>();
    provider->addRealization<IScreenResolutionResolver>(resolver_);
    context_->setRealizationProvider(provider);
    context_->addModule(std::make_shared<assets::AssetsModule>());
    context_->initialize(std::make_shared<ParameterDictionary>());
  }
}

TEST_F(ApplicationPreloadManagerTest, LogsEachReportWithTheTimeSinceThePreviousOne) {
  writeShippedShape(1);
  rt_.turn(100);  // the clock stands at 100 ms
  makeManager({});
  manager_->initialize();
  rt_.turn(16);
  const auto messages = log_.messages();
  ASSERT_FALSE(messages.empty());
  // Finds the first progress line wherever it stands, since other lines may be logged before it.
  const auto first = std::find_if(messages.begin(), messages.end(),
                                  [](const std::string& line) { return line.rfind("progress,", 0) == 0; });
  ASSERT_NE(first, messages.end());
  // There is no earlier report to measure from, so the first time is the full 100 ms on the clock.
  EXPECT_EQ(*first, "progress,0,time,100");
  EXPECT_EQ(*(first + 1), "=================== progres=0");
}

}  // namespace
}  // namespace zandle::core::app::preloader::test
