/*
 * Drives the texture manager directly with in-memory bitmaps, without the loaders, in three
 * groups: the timed creation queue, the registry of atlases, regions and frame lists, and eviction
 * by memory budget. Requests wait under a name, a timer tick creates one texture, registers it and
 * then answers the waiters; registered entries add to the total size, and going over the budget
 * arms a delayed check that removes unused ones by priority. The manual clock makes the timings
 * exact, so the order and length of turns matter in these tests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/assets/textureManager/TextureFixture.h"
#include "core/assets/textureManager/TextureManager.h"
#include "core/assets/textureManager/loader/LoaderFactoryTexture.h"
#include "display/MovieClip.h"

namespace zandle::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The 64-bit type matters in the products below: 2048 * MB is 2147483648, one more than a 32-bit
// int can hold.
constexpr std::int64_t MB = 1024 * 1024;

class TextureManagerTest : public TextureFixture {
 protected:
  // A creation request with a callback that logs its name and outcome.
  void request(const std::string& name, int priority = 1, bool isAtlas = false, std::string xml = {}, int side = 8) {
    // Left empty for a plain texture; an atlas gets the given description or, by default, two
    // regions. With side 8 these are 4 by 4 squares at x = 0 and x = 4.
    std::optional<std::string> config;
    if (isAtlas) config = xml.empty() ? atlasXml({name + "_a", name + "_b"}, side / 2) : xml;
    Access::createTexture(*textures_, name, isAtlas, shared(solid(side, side, 0x336699)), config, priority,
                          [this, name](bool created) {
                            // The "+" is added when the name is registered at the moment of the
                            // callback, so "a+" proves that registration comes before the waiters
                            // are told, and "a:failed" that nothing was left registered.
                            log_.push_back(name + (created ? "" : ":failed") +
                                           (textures_->isTexture(name) || textures_->isTextureAtlas(name) ? "+" : ""));
                          });
  }
  std::vector<std::string> log_;
};

TEST_F(TextureManagerTest, InitializeClampsTheIntervalAndCountsTheBudgetIn64Bits) {
  struct Row {
    int interval, budget;
    int expectedInterval;
    std::int64_t expectedBudget;
  };
  // An interval of 10 is raised to 16 while 25 and 40 pass unchanged. A budget of 256 becomes 256
  // * 1048576 = 268435456.
  for (const Row& row : {Row{10, 256, 16, 268435456}, Row{25, 256, 25, 268435456}, Row{40, 2048, 40, 2048 * MB},
                         Row{25, 4096, 25, 4096 * MB}}) {
    textures_->initialize(row.interval, row.budget);
    EXPECT_EQ(textures_->intervalCreateTextureMS(), row.expectedInterval);
    EXPECT_EQ(textures_->maxGpuMemorySize(), row.expectedBudget);
    EXPECT_EQ(textures_->sizeTextures(), 0);
  }
}

TEST_F(TextureManagerTest, EveryNewRequestRestartsTheTimerAndEachTickCreatesOne) {
  request("a");
  rt_.turn(10);
  request("b");  // the next tick comes 25 ms after this one
  // The clock is at 34 ms. Had the request at 10 ms not restarted the timer, "a" would have been
  // created at 25 ms; now it comes at 35 and "b" at 60.
  rt_.turn(24);
  EXPECT_THAT(log_, IsEmpty());
  rt_.turn(1);
  EXPECT_THAT(log_, ElementsAre("a+"));
  rt_.turn(24);
  EXPECT_THAT(log_, ElementsAre("a+"));
  rt_.turn(1);
  EXPECT_THAT(log_, ElementsAre("a+", "b+"));
  // The queue is empty by now, but the timer notices that only on its next tick, so isCreating()
  // stays true for one more interval.
  EXPECT_TRUE(textures_->isCreating());
  rt_.turn(25);  // the queue is empty: the timer goes
  EXPECT_FALSE(textures_->isCreating());
}

TEST_F(TextureManagerTest, AnIntervalBelow16MsTicksEvery16Ms) {
  textures_->initialize(10, 256);
  request("a");
  request("b");
  rt_.turn(15);
  EXPECT_THAT(log_, IsEmpty());
  rt_.turn(1);
  EXPECT_THAT(log_, ElementsAre("a+"));
  rt_.turn(15);
  EXPECT_THAT(log_, ElementsAre("a+"));
  rt_.turn(1);
  EXPECT_THAT(log_, ElementsAre("a+", "b+"));
}

TEST_F(TextureManagerTest, PriorityThreeGoesFirstTheLaterOfTwoFirst) {
  // Priority 3 goes to the front, the rest to the back. The queue grows as low1; high1 low1; high1
  // low1 medium; high2 high1 low1 medium; then low2 at the end. Medium priority therefore gains no
  // place over low.
  request("low1");
  request("high1", TextureManager::PRIORITY_HIGH);
  request("medium", TextureManager::PRIORITY_MEDIUM);
  request("high2", TextureManager::PRIORITY_HIGH);
  request("low2");
  runUntil([&] { return log_.size() == 5; });
  EXPECT_THAT(log_, ElementsAre("high2+", "high1+", "low1+", "medium+", "low2+"));
}

TEST_F(TextureManagerTest, OneCreationServesEveryRequestOfANameInRequestOrder) {
  const auto roots = scene_->textures().liveRoots();
  request("a");
  // This request differs in kind, bitmap and priority, yet it only joins the waiters of "a": the
  // first request's data is used, and a single root is added.
  Access::createTexture(*textures_, "a", true, shared(solid(8, 8, 0)), atlasXml({"x"}, 4), 3,
                        [&](bool created) { log_.push_back(std::string("second") + (created ? "+" : "")); });
  runUntil([&] { return log_.size() == 2; });
  EXPECT_THAT(log_, ElementsAre("a+", "second+"));
  EXPECT_EQ(scene_->textures().liveRoots(), roots + 1);

  // Registered: the callback runs during the call, then waiters still listed under the name.
  request("b");
  // Registers "b" behind the back of its queued request. The waiter is not answered here, or its
  // entry would be lost in the clear() below and "b+" could not appear after it.
  textures_->addTexture("b", display::Texture::fromBitmapData(solid(4, 4, 0)), 1);
  log_.clear();
  Access::createTexture(*textures_, "b", false, shared(solid(4, 4, 0)), std::nullopt, 1,
                        [&](bool) { log_.push_back("now"); });
  EXPECT_THAT(log_, ElementsAre("now", "b+"));
  // Further ticks must neither create "b" again nor call its waiters a second time.
  rt_.turns(3, 25);
  EXPECT_THAT(log_, ElementsAre("now", "b+"));
}

TEST_F(TextureManagerTest, RequestsWhilePausedWaitThenComeOnePerTick) {
  textures_->pauseCreateTextures(true);
  request("a");
  request("b");
  EXPECT_TRUE(textures_->isCreating());  // started anyway; its first tick stops it
  // The first tick finds creation paused and stops the timer, but keeps the queue for later.
  rt_.turns(4, 25);
  EXPECT_THAT(log_, IsEmpty());
  EXPECT_FALSE(textures_->isCreating());
  EXPECT_EQ(textures_->queuedCount(), 2u);
  // Resuming has to start the timer again, since the pause let it stop and no new request comes to
  // do so.
  textures_->pauseCreateTextures(false);
  rt_.turn(25);
  EXPECT_THAT(log_, ElementsAre("a+"));
  rt_.turn(25);
  EXPECT_THAT(log_, ElementsAre("a+", "b+"));
}

TEST_F(TextureManagerTest, AFailedCreationTellsEveryWaiterAndALaterRequestSucceeds) {
  // No rendering context when the tick comes.
  request("a");
  request("a");
  // Destroying the scene takes the rendering context away while the creation is still queued.
  scene_.reset();
  rt_.turn(25);
  EXPECT_THAT(log_, ElementsAre("a:failed", "a:failed"));
  // One fault for the failed creation, though two waiters were told.
  EXPECT_THAT(faults_, ElementsAre("error create texture"));
  scene_ = display::Scene::create(rt_.runtime());
  rt_.turn();
  request("a");
  runUntil([&] { return log_.size() == 3; });
  EXPECT_EQ(log_.back(), "a+");
}

TEST_F(TextureManagerTest, AnAtlasDescriptionThatIsNotXmlReleasesItsTexture) {
  const auto pixels = scene_->textures().allocatedPixels();
  request("atlas", 1, true, "<TextureAtlas><SubTexture");
  rt_.turn(25);
  EXPECT_THAT(log_, ElementsAre("atlas:failed"));
  EXPECT_THAT(faults_, ElementsAre("error create texture"));
  EXPECT_FALSE(textures_->isTextureAtlas("atlas"));
  // The allocation is back to its earlier value, so the texture made for the atlas does not
  // outlive the failed parse, and the manager's own total stays at 0 as well.
  EXPECT_EQ(scene_->textures().allocatedPixels(), pixels);
  EXPECT_EQ(textures_->sizeTextures(), 0);
  request("atlas", 1, true);
  rt_.turn(25);
  EXPECT_EQ(log_.back(), "atlas+");
  EXPECT_NE(textures_->getTextureInAtlas("atlas_a"), nullptr);
}

TEST_F(TextureManagerTest, ADuplicateAddKeepsTheEarlierEntry) {
  const auto first = display::Texture::fromBitmapData(solid(4, 4, 0));
  textures_->addTexture("t", first, 1);
  textures_->addTexture("t", display::Texture::fromBitmapData(solid(8, 8, 0)), 1);
  EXPECT_EQ(textures_->getTexture("t"), first);
  // An entry counts width * height * 6: the first gives 4 * 4 * 6 = 96. The refused 8 by 8 texture
  // would have added 384.
  EXPECT_EQ(textures_->sizeTextures(), 4 * 4 * 6);

  const auto atlas =
      std::make_shared<display::TextureAtlas>(display::Texture::fromBitmapData(solid(4, 4, 0)), atlasXml({"one"}, 4));
  textures_->addTextureAtlas("a", atlas, 1);
  textures_->addTextureAtlas(
      "a",
      std::make_shared<display::TextureAtlas>(display::Texture::fromBitmapData(solid(8, 8, 0)), atlasXml({"two"}, 4)),
      1);
  EXPECT_EQ(textures_->getTextureAtlas("a"), atlas);
  // A refused atlas must not leave its region names in the look-up, or they would lead to an atlas
  // that the manager doesn't hold.
  EXPECT_EQ(textures_->getTextureInAtlas("two"), nullptr);
  EXPECT_EQ(textures_->sizeTextures(), 2 * 4 * 4 * 6);
  EXPECT_THAT(faults_, ElementsAre("this texture is already loaded", "this texture is already loaded"));
}

TEST_F(TextureManagerTest, RemoveTextureOfAQueuedNameCancelsItForEveryRequester) {
  const auto roots = scene_->textures().liveRoots();
  request("atlas", 1, true);
  request("atlas");
  // With true the check also covers queued names; without it, only registered textures count.
  EXPECT_TRUE(textures_->isTexture("atlas", true));
  EXPECT_FALSE(textures_->isTexture("atlas"));
  // Works although the queued request is for an atlas, since waiting requests are found by name
  // alone. Both callbacks run with false inside this call, not on a later tick.
  textures_->removeTexture("atlas");
  EXPECT_THAT(log_, ElementsAre("atlas:failed", "atlas:failed"));
  EXPECT_FALSE(textures_->isTexture("atlas", true));
  // Turns past the time of the cancelled tick: the root count shows that the bitmap was dropped
  // and not created late.
  rt_.turns(3, 25);
  EXPECT_EQ(scene_->textures().liveRoots(), roots);
  request("atlas", 1, true);
  rt_.turn(25);
  EXPECT_EQ(log_.back(), "atlas+");
}

TEST_F(TextureManagerTest, DestroyLeavesNoRequesterWaiting) {
  request("a");
  // Waiters are answered with false during destroy(), so no requester hangs. The fixture's
  // destructor calls destroy() again, which means it has to bear a second call.
  textures_->destroy();
  EXPECT_THAT(log_, ElementsAre("a:failed"));
  EXPECT_FALSE(textures_->isCreating());
}

TEST_F(TextureManagerTest, UnknownNamesAndTheRestorePathOfAnAtlas) {
  EXPECT_EQ(textures_->getTexture("nope"), nullptr);
  EXPECT_EQ(textures_->getTextureAtlas("nope"), nullptr);
  EXPECT_EQ(textures_->getTextureInAtlas("nope"), nullptr);
  textures_->removeTextureAtlas("nope");
  // Four calls on an unknown name leave two faults, so the other misses pass quietly.
  EXPECT_THAT(faults_, ElementsAre("texture not found, name = nope", "atlas not found, name = nope"));
  // The path is cut at its first dot and given .xml: here that is the extension, while in
  // "a/b.c/atlas.png" it is the dot in the folder name.
  EXPECT_EQ(TextureManager::restoreXmlPath("assetsPlatformSpecific/textures/2x/gameAtlas.png"),
            "assetsPlatformSpecific/textures/2x/gameAtlas.xml");
  EXPECT_EQ(TextureManager::restoreXmlPath("a/b.c/atlas.png"), "a/b.xml");
}

// --- atlases, sub-textures and frame lists ---------------------------------------------------------

class AtlasRegistryTest : public TextureFixture {
 protected:
  // Builds an atlas with its regions in one row, so the texture is side * count wide. The returned
  // pointer is itself an owner; eviction tests must drop it if the entry is meant to go.
  core::assets::TextureAtlasPtr add(const std::string& name, const std::vector<std::string>& regions, int priority = 1,
                                    int side = 4) {
    auto atlas = std::make_shared<display::TextureAtlas>(
        display::Texture::fromBitmapData(solid(side * static_cast<int>(regions.size()), side, 0xff3300)),
        atlasXml(regions, side));
    textures_->addTextureAtlas(name, atlas, priority);
    return atlas;
  }
};

TEST_F(AtlasRegistryTest, TheAtlasRegisteredFirstAnswersASharedName) {
  const auto first = add("first", {"shared", "f"});
  const auto second = add("second", {"shared", "s"});
  EXPECT_EQ(textures_->getTextureInAtlas("shared"), first->getTexture("shared"));
  EXPECT_EQ(textures_->getTextureInAtlas("s"), second->getTexture("s"));
  EXPECT_EQ(textures_->useCount("first"), 0);  // look-ups count nothing

  // An unforced removal hides the atlas's names though it stays registered.
  textures_->removeTextureAtlas("first");
  EXPECT_TRUE(textures_->isTextureAtlas("first"));
  // The count is not held at 0: a removal without an earlier use takes it below.
  EXPECT_EQ(textures_->useCount("first"), -1);
  EXPECT_EQ(textures_->getTextureInAtlas("f"), nullptr);
  // The second atlas holds this name too, but the name stays mapped to the first, so there is no
  // fallback.
  EXPECT_EQ(textures_->getTextureInAtlas("shared"), nullptr);
  EXPECT_THAT(faults_, IsEmpty());
}

TEST_F(AtlasRegistryTest, FrameListsAreKeptPerPrefixAtlasByAtlas) {
  add("a", {"walk_2", "walk_1", "other"});
  add("b", {"walk_0", "walk_3"});
  core::assets::TextureList first;
  const auto list = textures_->getTextures("walk_", first);
  ASSERT_EQ(list->size(), 4u);
  // The search that builds the list also fills the caller's list. A later call that finds the kept
  // record leaves it untouched, as checked with the second list.
  EXPECT_EQ(first, *list);
  // Names are sorted within an atlas but atlases stay in order of registration: walk_1, walk_2
  // from "a", then walk_0, walk_3 from "b". The frames are thus not in overall name order.
  EXPECT_EQ((*list)[0], textures_->getTextureInAtlas("walk_1"));
  EXPECT_EQ((*list)[2], textures_->getTextureInAtlas("walk_0"));

  core::assets::TextureList second;
  EXPECT_EQ(textures_->getTextures("walk_", second), list);
  EXPECT_THAT(second, IsEmpty());

  // A prefix nobody holds keeps no record.
  core::assets::TextureList none;
  const auto empty = textures_->getTextures("run_", none);
  // No match gives an empty list, not null. Were that result kept, run_1 from the atlas added next
  // would stay hidden.
  EXPECT_TRUE(empty->empty());
  add("c", {"run_1"});
  core::assets::TextureList late;
  EXPECT_EQ(textures_->getTextures("run_", late)->size(), 1u);

  // A contributor removed by force drops the record; the next call searches again.
  textures_->removeTextureAtlas("a", true);
  core::assets::TextureList again;
  const auto fresh = textures_->getTextures("walk_", again);
  // The old list is still held here, so its address can't be reused and differing pointers do mean
  // a new record.
  EXPECT_NE(fresh, list);
  EXPECT_EQ(fresh->size(), 2u);
}

// --- eviction --------------------------------------------------------------------------------------

class EvictionTest : public AtlasRegistryTest {
 protected:
  // An entry of 256 by 256 counts 256 * 256 * 6 = 393216. Two make 786432, below the 1048576 of
  // the budget; three make 1179648, above it.
  EvictionTest() { textures_->initialize(25, 1); }  // 1 MB: three 256x256 entries are over it

  display::TexturePtr texture(int side = 256) { return display::Texture::fromBitmapData(solid(side, side, 0x00ff00)); }
  // Moves the clock by the whole delay in one turn, so a check armed just before it fires exactly
  // then.
  void checkFires() { rt_.turn(TextureManager::CHECK_REMOVE_DELAY_MS); }
};

TEST_F(EvictionTest, PassesGoByPriorityAndStopOnceUnderBudget) {
  textures_->addTexture("p1", texture(), 1);
  textures_->addTexture("p2", texture(), 2);
  textures_->addTexture("p3", texture(), 3);
  textures_->addTexture("used", texture(64), 1);
  textures_->getTexture("used");
  EXPECT_TRUE(textures_->isCheckRemoveArmed());
  // The total is 1204224. Removing p1 brings it to 811008, under the budget, so the passes for
  // priorities 2 and 3 don't run. "used" shares priority 1 but has been taken through getTexture,
  // which spares it.
  checkFires();
  EXPECT_FALSE(textures_->isTexture("p1"));
  EXPECT_TRUE(textures_->isTexture("p2"));
  EXPECT_TRUE(textures_->isTexture("p3"));
  EXPECT_TRUE(textures_->isTexture("used"));
  EXPECT_EQ(textures_->sizeTextures(), 2 * 256 * 256 * 6 + 64 * 64 * 6);
}

TEST_F(EvictionTest, PassesGoOnWhileOverBudgetButNeverTakeAnEntryInUse) {
  textures_->addTexture("p1", texture(64), 1);
  textures_->addTexture("p2", texture(), 2);
  textures_->addTexture("p3", texture(), 3);
  textures_->addTexture("used", texture(), 3);
  textures_->getTexture("used");
  // The first pass frees only 24576 of 1204224 and leaves 1179648, still over. The second takes p2
  // and leaves 786432, so the third never runs.
  checkFires();
  EXPECT_FALSE(textures_->isTexture("p1"));
  EXPECT_FALSE(textures_->isTexture("p2"));
  EXPECT_TRUE(textures_->isTexture("p3"));  // under budget after the second pass
  EXPECT_TRUE(textures_->isTexture("used"));
}

TEST_F(EvictionTest, TheCheckComesTwoSecondsAfterTheLastOverBudgetAddAndRunsEvenIfBackUnder) {
  textures_->addTexture("a", texture(), 1);
  textures_->addTexture("b", texture(), 1);
  textures_->addTexture("c", texture(), 1);
  rt_.turn(1000);
  // Still over the budget with this one, so the check moves from 2000 to 3000 ms. The removal
  // after it leaves 811008, which is under, but does not disarm the check.
  textures_->addTexture("d", texture(64), 1);
  textures_->removeTexture("c", true);  // back under the budget
  rt_.turn(1999);
  EXPECT_TRUE(textures_->isTexture("a"));
  rt_.turn(1);
  // The first pass runs without looking at the total and takes all unused entries of its priority;
  // the budget is only weighed before going on to the next priority.
  EXPECT_FALSE(textures_->isTexture("a"));
  EXPECT_FALSE(textures_->isTexture("b"));
  EXPECT_FALSE(textures_->isTexture("d"));
  EXPECT_FALSE(textures_->isCheckRemoveArmed());
}

TEST_F(EvictionTest, ABudgetOf4096MbEvictsNothingBelowIt) {
  // 4096 MB is 4294967296, which cut to 32 bits would be 0 and put every entry over the budget.
  textures_->initialize(25, 4096);
  for (int i = 0; i < 4; ++i) textures_->addTexture("t" + std::to_string(i), texture(), 1);
  EXPECT_FALSE(textures_->isCheckRemoveArmed());
  checkFires();
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(textures_->isTexture("t" + std::to_string(i)));
}

TEST_F(EvictionTest, AnAtlasShownOnTheStageSurvivesAndGoesOnceNothingShowsIt) {
  auto shown = add("shown", {"picture"}, 1, 256);
  auto image = std::make_shared<display::Image>(textures_->getTextureInAtlas("picture"));
  scene_->root()->addChild(image);
  // Lets go of the test's own atlas pointer, so that the image alone is left to keep the entry.
  shown.reset();
  add("other1", {"o1"}, 1, 256);
  add("other2", {"o2"}, 1, 256);
  checkFires();
  EXPECT_TRUE(textures_->isTextureAtlas("shown"));
  EXPECT_FALSE(textures_->isTextureAtlas("other1"));
  EXPECT_FALSE(textures_->isTextureAtlas("other2"));
  EXPECT_FALSE(image->texture()->isDisposed());
  const auto frame = scene_->capture();
  // The image sits at the origin, so pixel (10, 10) lies inside it; red 0xff and green 0x33 are
  // the atlas colour 0xff3300.
  EXPECT_EQ(frame.pixels[(10 * frame.width + 10) * 4 + 0], 0xff);  // drawn from the live atlas
  EXPECT_EQ(frame.pixels[(10 * frame.width + 10) * 4 + 1], 0x33);

  image->removeFromParent();
  // Leaving the stage is not enough: this pointer also holds the image, and through it the atlas
  // texture.
  image.reset();
  add("keeper", {"picture"}, 1, 256);
  textures_->getTextureAtlas("keeper");  // in use: never evicted
  // With "shown" and "keeper" at 786432, this third atlas goes over the budget and arms a new
  // check.
  add("next", {"n"}, 1, 256);
  checkFires();
  EXPECT_FALSE(textures_->isTextureAtlas("shown"));
  ASSERT_TRUE(textures_->isTextureAtlas("keeper"));
  // Its names stay mapped to it: they give null, even where another atlas holds one.
  EXPECT_EQ(textures_->getTextureInAtlas("picture"), nullptr);
}

TEST_F(EvictionTest, AnyOutsideHolderOfAnAtlasPictureKeepsIt) {
  struct Row {
    const char* holder;
    // The result goes into a std::any so that owners of different types can live until the end of
    // the row. An empty one marks the row in which nobody holds the atlas, and there it has to go.
    std::function<std::any(TextureManager&)> hold;
  };
  const std::vector<Row> rows{
      {"nothing", [](TextureManager&) { return std::any(); }},
      {"an image",
       [](TextureManager& m) { return std::any(std::make_shared<display::Image>(m.getTextureInAtlas("held_1"))); }},
      {"a clip's frames",
       [](TextureManager& m) {
         core::assets::TextureList list;
         return std::any(std::make_shared<display::MovieClip>(*m.getTextures("held_", list)));
       }},
      {"the kept frame list",
       [](TextureManager& m) {
         core::assets::TextureList list;
         // Hands out the manager's own kept list. Held from outside it counts as a holder, whereas
         // the same list held by the manager alone does not.
         return std::any(m.getTextures("held_", list));
       }},
      {"a region of a region",
       [](TextureManager& m) {
         // A region cut from a region: the hold has to reach the atlas through the whole chain of
         // parents.
         return std::any(display::Texture::fromTexture(m.getTextureInAtlas("held_2"), {0, 0, 2, 2}));
       }},
      {"the atlas texture", [](TextureManager& m) {
         core::assets::TextureList list;
         m.getTextures("held_", list);  // a frame list the manager keeps does not count
         const auto atlas = m.getTextureAtlas("held");
         // Taking the atlas counted a use, which would spare it by itself. This unforced removal
         // cancels that, so the texture returned below is the only reason left to keep it.
         m.removeTextureAtlas("held");  // use count back to 0
         return std::any(atlas->texture());
       }}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.holder);
    // Starts each row with an empty registry. Otherwise "held" could survive from the row before
    // and the new add would be refused as a duplicate.
    textures_->clearAllTextuere();
    add("held", {"held_1", "held_2"}, 1, 256);
    std::any holder = row.hold(*textures_);
    // "held" is 512 by 256 and counts 786432; with this filler the total is already 1179648, so
    // the check is armed in every row.
    add("filler1", {"f1"}, 1, 256);
    add("filler2", {"f2"}, 1, 256);
    checkFires();
    EXPECT_EQ(textures_->isTextureAtlas("held"), holder.has_value());
    EXPECT_FALSE(textures_->isTextureAtlas("filler1"));
  }
}

}  // namespace
}  // namespace zandle::test
