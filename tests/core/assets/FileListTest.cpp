/*
 * Checks how a list of files loads as one unit: when it completes, what it undoes after an error,
 * and how caching decides whether the manager still knows its files. Each test writes files,
 * builds a list through the fixture's file manager, loads it and turns the clock before looking at
 * the recorded events.
 */
#include <gtest/gtest.h>

#include "core/assets/AssetsFixture.h"
#include "core/assets/fileManager/FileInfo.h"
#include "core/assets/fileManager/FileList.h"
#include "core/assets/fileManager/FileManager.h"

using namespace zandle;
using namespace zandle::core::assets;

namespace {
class FileListTest : public test::AssetsFixture {
 protected:
  FileListTest() { fm_.initialize(); }
  std::shared_ptr<FileList> list(std::initializer_list<const char*> names, bool cash) {
    std::vector<IFileInfoPtr> infos;
    for (const char* name : names) infos.push_back(std::make_shared<FileInfo>(name));
    auto made = fm_.createFilesFromFileInfoList(infos, cash);
    // Recording starts before the list is handed out, because load can send its event before it
    // returns.
    record(*made, {platform::Event::COMPLETE, platform::Event::ERROR});
    return made;
  }
  // Belongs to the derived class, so it is destroyed before the runtime in the base.
  FileManager fm_;
};
}  // namespace

TEST_F(FileListTest, CompletesInsideLoadWhenEmptyOrAllLoaded) {
  list({}, true)->load();
  EXPECT_EQ(events_, (std::vector<std::string>{"complete"}));

  write("a.txt", "a");
  write("b.bin", "b");
  auto first = list({"a.txt", "b.bin"}, true);
  first->load();
  turns();
  // One "complete" is from the empty list above and one from this list.
  ASSERT_EQ(events_.size(), 2u);
  EXPECT_TRUE(first->isLoaded());
  EXPECT_EQ(*first->getLoadedFile("a.txt")->text(), "a");

  events_.clear();
  // No turn follows, so the event must come from inside load. Naming a.txt twice must neither hold
  // it back nor send it twice.
  list({"a.txt", "b.bin", "a.txt"}, true)->load();
  EXPECT_EQ(events_, (std::vector<std::string>{"complete"})) << "cached files that finished count at once";
}

TEST_F(FileListTest, TheFirstErrorUnloadsWhatTheListStarted) {
  write("good.txt", "g");
  write("kept.txt", "k");
  // Loaded ahead of the list, so the list finds it finished and did not start it.
  auto kept = fm_.createFileFromFileInfo(std::make_shared<FileInfo>("kept.txt"));
  kept->load();
  turns();
  auto files = list({"kept.txt", "good.txt", "missing.txt", "good.txt"}, true);
  files->load();
  // Taken from the manager while the list is loading, so the file can still be examined after the
  // list has failed.
  auto good = fm_.getFile("good.txt");
  turns(8);
  EXPECT_EQ(events_, (std::vector<std::string>{"error"}));
  EXPECT_EQ(good->file(), nullptr) << "a file the list started is unloaded, finished or not";
  EXPECT_NE(kept->file(), nullptr) << "a file loaded before is left alone";
  EXPECT_EQ(*good->text(), "g") << "unloading keeps the content";
  EXPECT_FALSE(files->isLoaded()) << "a list that failed is not loaded";
  // Clears faults from the failed load, so that the lookup below accounts for the one that
  // remains.
  faults_.clear();
  EXPECT_EQ(files->getLoadedFile("good.txt"), nullptr);
  EXPECT_EQ(faults_, (std::vector<std::string>{"file not founded"}));
}

TEST_F(FileListTest, AnUncachedListUnloadsItsFiles) {
  write("a.txt", "a");
  auto files = list({"a.txt"}, false);
  files->load();
  turns();
  // Fetched before unload, because the manager does not keep an uncached file and this pointer is
  // the test's way to see its state afterwards.
  auto file = files->getLoadedFile("a.txt");
  EXPECT_EQ(fm_.getFile("a.txt"), nullptr);
  files->unload();
  EXPECT_FALSE(files->isLoaded());
  EXPECT_EQ(file->file(), nullptr);
}
