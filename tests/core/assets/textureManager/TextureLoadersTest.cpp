/*
 * Exercises the texture and atlas loaders from request to registration: a resource made by the
 * manager is loaded, its files come in through the file manager, the bitmap waits in the creation
 * queue, and a later timer tick creates the texture and reports back to the loader. The tests turn
 * the loop by hand and stop at chosen points to break a file, drop the scene or lose the context.
 * The recorded reads and captured faults then show which files were fetched and which failures
 * were reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "core/assets/fileManager/FileInfo.h"
#include "core/assets/textureManager/TextureFixture.h"

namespace zandle::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class TextureLoadersTest : public TextureFixture {
 protected:
  std::shared_ptr<Outcome> loadAtlas(const std::string& stem) {
    auto outcome = start(textures_->createTextureAtlasFromUrl(stem + ".png", stem + ".xml"));
    runUntil([&] { return finished(outcome); });
    return outcome;
  }
  bool queuesDrained() const { return resources_->loadingCount() == 0 && resources_->pendingCount() == 0; }
  unsigned pixelAt(const platform::Bitmap& frame, int x, int y) const {
    // Pixels are four bytes each in rows without padding: in a frame 100 wide, (70, 8) starts at
    // byte (8 * 100 + 70) * 4 = 3480. Alpha is left out of the result.
    const auto* p = &frame.pixels[(static_cast<std::size_t>(y) * frame.width + x) * 4];
    return (p[0] << 16) | (p[1] << 8) | p[2];
  }
};

TEST_F(TextureLoadersTest, AnAtlasLoadsUnderItsImagePathAndAgainCompletesAtOnce) {
  writeAtlas("t/a", {"r1", "r2"}, 8, {0xff0000, 0x0000ff});
  const auto resource = textures_->createTextureAtlasFromUrl("t/a.png", "t/a.xml");
  EXPECT_EQ(textures_->createTextureAtlasFromUrl("t/a.png", "t/a.xml"), resource);  // still queued: the same one
  const auto outcome = start(resource);
  runUntil([&] { return finished(outcome); });
  EXPECT_EQ(outcome->completes, 1);
  EXPECT_DOUBLE_EQ(resource->progress(), 1);
  ASSERT_TRUE(textures_->isTextureAtlas("t/a.png"));
  ASSERT_NE(textures_->getTextureInAtlas("r2"), nullptr);
  EXPECT_EQ(textures_->getTextureInAtlas("r2")->width(), 8);

  const auto reads = files_->reads.size();
  const auto again = textures_->createTextureAtlasFromUrl("t/a.png", "t/a.xml");
  const auto second = start(again);
  EXPECT_EQ(second->completes, 1);  // inside load, no file read
  EXPECT_DOUBLE_EQ(again->progress(), 1);
  EXPECT_EQ(files_->reads.size(), reads);
  // Loading the atlas twice counts no use, so neither load keeps it from being evicted.
  EXPECT_EQ(textures_->useCount("t/a.png"), 0);
  EXPECT_THAT(faults_, IsEmpty());
}

TEST_F(TextureLoadersTest, TheBitmapHandedToTheCreationIsTheFilesOwnAndGoesOnceRegistered) {
  writeAtlas("t/a", {"r1"}, 8, {0xff0000});
  const auto outcome = start(textures_->createTextureAtlasFromUrl("t/a.png", "t/a.xml"));
  // Steps of 1 ms, well under the 25 ms creation interval, stop the loop while the bitmap is
  // queued but not yet turned into a texture. Steps of 25 ms could run past that state.
  ASSERT_TRUE(runUntil([&] { return textures_->queuedCount() == 1; }, 50, 1));
  const std::weak_ptr<const platform::Bitmap> queued = textures_->queuedBitmap("t/a.png");
  ASSERT_FALSE(queued.expired());
  EXPECT_EQ(queued.lock(), files_->bitmaps.at("t/a.png").lock());
  // The locks in the line above were temporaries and are gone by now, so the one remaining owner
  // is the creation queue.
  EXPECT_EQ(queued.use_count(), 1);  // the loader and its file list let go
  runUntil([&] { return finished(outcome); });
  EXPECT_TRUE(textures_->isTextureAtlas("t/a.png"));
  EXPECT_TRUE(queued.expired());
}

TEST_F(TextureLoadersTest, FailuresReachTheLoaderAndALaterRequestSucceeds) {
  struct Row {
    const char* what;
    std::function<void()> breakIt;
    std::function<void()> mend;
    const char* reason;
    const char* fault;
  };
  const std::vector<Row> rows{
      {"no rendering context at the tick", [&] { scene_.reset(); },
       [&] {
         scene_ = display::Scene::create(rt_.runtime());
         rt_.turn();
       },
       "error create texture, name = t/a.png", "error create texture"},
      {"a description that is not XML", [&] { write("t/a.xml", "<TextureAtlas><SubTexture"); },
       [&] { write("t/a.xml", atlasXml({"r1"}, 8)); }, "error create texture, name = t/a.png", "error create texture"},
      {"a missing description", [&] { std::filesystem::remove(root_ / "t/a.xml"); },
       [&] { write("t/a.xml", atlasXml({"r1"}, 8)); }, "t/a.xml", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The previous row's successful retry left t/a.png registered; without clearing it, this row's
    // load would complete at once and the break would have no effect.
    textures_->clearAllTextuere();
    faults_.clear();
    writeAtlas("t/a", {"r1"}, 8, {0xff0000});
    // Compared again after the mend: an equal count means the failed creation left no root behind.
    // In the first row the scene is replaced in between, so the second count comes from the new
    // scene.
    const auto roots = scene_ ? scene_->textures().liveRoots() : 0;
    const auto resource = textures_->createTextureAtlasFromUrl("t/a.png", "t/a.xml");
    const auto outcome = start(resource);
    // Broken once the files are on their way, before the creation tick.
    row.breakIt();
    runUntil([&] { return finished(outcome); });
    EXPECT_EQ(outcome->errors, 1);
    EXPECT_THAT(outcome->reason, HasSubstr(row.reason));
    // A null fault means that the row makes no claim about soft faults, not that there must be
    // none.
    if (row.fault) {
      EXPECT_THAT(faults_, Contains(row.fault));
    }
    EXPECT_FALSE(textures_->isTextureAtlas("t/a.png"));
    row.mend();
    if (scene_) {
      EXPECT_EQ(scene_->textures().liveRoots(), roots);
    }
    // The retry uses the same name, so it also shows that the failure left no stale queue entry or
    // waiter blocking it.
    const auto retry = loadAtlas("t/a");
    EXPECT_EQ(retry->completes, 1);
    EXPECT_NE(textures_->getTextureInAtlas("r1"), nullptr);
  }
}

TEST_F(TextureLoadersTest, AnImageThatArrivesAsBytesFailsNamingTheFile) {
  writeAtlas("t/b", {"r1"}, 8, {0xff0000});
  // Same picture, but the upper-case extension makes the file deliver bytes where the atlas loader
  // needs a bitmap. The lower-case name loads at the end, so the content is not the cause.
  std::filesystem::copy_file(root_ / "t/b.png", root_ / "t/b.PNG");
  const auto outcome = start(textures_->createTextureAtlasFromUrl("t/b.PNG", "t/b.xml"));
  runUntil([&] { return finished(outcome); });
  EXPECT_EQ(outcome->errors, 1);
  EXPECT_THAT(outcome->reason, HasSubstr("t/b.PNG"));
  // Passing true also counts names still waiting in the creation queue, so false here means that
  // nothing was queued either.
  EXPECT_FALSE(textures_->isTexture("t/b.PNG", true));
  EXPECT_EQ(loadAtlas("t/b")->completes, 1);
}

TEST_F(TextureLoadersTest, UnloadingATextureResourceDisposesItAnAtlasResourceLeavesIt) {
  writePng("t/plain", solid(4, 4, 0x00ff00));  // no extension: still read as a picture
  writeAtlas("t/a", {"r1"}, 8, {0xff0000});
  // The false reaches the file's own info, where useVersion() is checked below.
  const auto texture = textures_->createTextureFromUrl("t/plain", false);
  const auto atlas = textures_->createTextureAtlasFromUrl("t/a.png", "t/a.xml");
  const auto a = start(texture);
  const auto b = start(atlas);
  runUntil([&] { return finished(a) && finished(b); });
  ASSERT_EQ(a->completes, 1);
  ASSERT_EQ(b->completes, 1);
  EXPECT_FALSE(files_->getFile("t/plain")->file()->useVersion());
  const auto shown = textures_->getTexture("t/plain");
  // Unloading disposes the texture although the test still holds a pointer to it: a holder keeps
  // the object alive, but not its picture.
  texture->unload();
  EXPECT_FALSE(textures_->isTexture("t/plain"));
  EXPECT_TRUE(shown->isDisposed());
  atlas->unload();
  EXPECT_TRUE(textures_->isTextureAtlas("t/a.png"));
  // An unforced removal would have lowered the count to -1, so a count of 0 shows that unloading
  // the atlas resource did not release a use.
  EXPECT_EQ(textures_->useCount("t/a.png"), 0);
}

TEST_F(TextureLoadersTest, ATextureFromBytesIsDecodedOnALaterTurn) {
  const auto resource = textures_->createTextureFromBinary("mem/x", pngBytes(solid(6, 6, 0x0000ff)));
  const auto outcome = start(resource);
  // Even with the bytes already in memory, load() returns before the outcome is known, so callers
  // can't expect the texture right after it.
  EXPECT_FALSE(finished(outcome));
  runUntil([&] { return finished(outcome); });
  EXPECT_EQ(outcome->completes, 1);
  EXPECT_EQ(textures_->getTexture("mem/x")->width(), 6);

  // Three bytes that form no picture: the failure arrives as an error event carrying the name, not
  // as an exception from load().
  const auto bad = start(textures_->createTextureFromBinary("mem/y", {1, 2, 3}));
  runUntil([&] { return finished(bad); });
  EXPECT_EQ(bad->errors, 1);
  EXPECT_THAT(bad->reason, HasSubstr("mem/y"));
}

TEST_F(TextureLoadersTest, AfterALostContextTheImagesAloneComeBackIntoTheSameRoots) {
  writeAtlas("t/one", {"one_a", "one_b"}, 16, {0xff0000, 0x00ff00});
  writeAtlas("t/two", {"two_a"}, 16, {0x0000ff});
  writePng("t/single.png", solid(16, 16, 0xffff00));
  ASSERT_EQ(loadAtlas("t/one")->completes, 1);
  ASSERT_EQ(loadAtlas("t/two")->completes, 1);
  const auto single = start(textures_->createTextureFromUrl("t/single.png"));
  runUntil([&] { return finished(single); });
  ASSERT_EQ(single->completes, 1);

  // The 16 pixel wide images stand 20 apart, at x = 0, 20, 40 and 60, so the probe at (70, 8)
  // falls inside the fourth, the yellow single texture.
  int x = 0;
  for (const auto& texture : {textures_->getTextureInAtlas("one_a"), textures_->getTextureInAtlas("one_b"),
                              textures_->getTextureInAtlas("two_a"), textures_->getTexture("t/single.png")}) {
    auto image = std::make_shared<display::Image>(texture);
    image->setX(x);
    x += 20;
    scene_->root()->addChild(image);
  }
  // Taken after the look-ups above, so that any use they count is already included. Restoring adds
  // exactly one use to each entry.
  const int usesBefore[] = {textures_->useCount("t/one.png"), textures_->useCount("t/two.png"),
                            textures_->useCount("t/single.png")};
  const auto before = scene_->capture();
  ASSERT_EQ(pixelAt(before, 70, 8), 0xffff00u);
  // The descriptions are not read again: without them on disk the restore still succeeds.
  std::filesystem::remove(root_ / "t/one.xml");
  std::filesystem::remove(root_ / "t/two.xml");
  files_->reads.clear();

  scene_->simulateContextLoss();
  EXPECT_NE(pixelAt(scene_->capture(), 70, 8), 0xffff00u);
  // runUntil tests its condition before the first turn, and queues that are still empty would end
  // it at once. This turn gives the restore a chance to queue its files.
  rt_.turn();
  ASSERT_TRUE(runUntil([&] { return queuesDrained(); }));
  EXPECT_EQ(scene_->capture().pixels, before.pixels);
  // Exactly three reads, in whatever order: each image once and no description.
  EXPECT_THAT(files_->reads, UnorderedElementsAre("t/one.png", "t/two.png", "t/single.png"));
  EXPECT_EQ(textures_->useCount("t/one.png"), usesBefore[0] + 1);
  EXPECT_EQ(textures_->useCount("t/two.png"), usesBefore[1] + 1);
  EXPECT_EQ(textures_->useCount("t/single.png"), usesBefore[2] + 1);
  EXPECT_THAT(faults_, IsEmpty());
}

TEST_F(TextureLoadersTest, RestoreEdgeCases) {
  writeAtlas("t/gone", {"g"}, 8, {0xff0000});
  writePng("t/single.png", solid(8, 8, 0xffff00));
  ASSERT_EQ(loadAtlas("t/gone")->completes, 1);
  const auto single = start(textures_->createTextureFromUrl("t/single.png"));
  const auto bytes = start(textures_->createTextureFromBinary("mem/x", pngBytes(solid(4, 4, 0))));
  runUntil([&] { return finished(single) && finished(bytes); });
  ASSERT_EQ(bytes->completes, 1);
  // A cached file that was unloaded is replaced by a fresh one of the name.
  files_->getFile("t/single.png")->unload();
  // Taken before the loss and drawn after it, so the final pixel check proves that the restore
  // refilled this same texture object rather than registering a new one.
  const auto shown = textures_->getTexture("t/single.png");

  scene_->simulateContextLoss();
  // An entry that goes before its file is back: nothing is uploaded, quietly.
  textures_->removeTextureAtlas("t/gone.png", true);
  rt_.turn();
  ASSERT_TRUE(runUntil([&] { return queuesDrained(); }));
  // A texture made from bytes has no file at its name.
  EXPECT_THAT(faults_, Contains("error restore texture, name = mem/x"));
  // The atlas removed before its file came back must stay out of the faults, unlike mem/x, whose
  // entry is still registered but can't be restored.
  EXPECT_THAT(faults_, ::testing::Not(Contains(HasSubstr("t/gone.png"))));
  EXPECT_THAT(faults_, ::testing::Not(Contains(HasSubstr("t/single.png"))));
  auto image = std::make_shared<display::Image>(shown);
  scene_->root()->addChild(image);
  EXPECT_EQ(pixelAt(scene_->capture(), 2, 2), 0xffff00u);
}

}  // namespace
}  // namespace zandle::test
