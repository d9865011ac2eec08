/*
 * Runs FileManager on real files and checks what a caller sees: which events a file sends and on
 * which turn, what content it then holds, and under which name the manager keeps it. A typical
 * test writes its input, starts a load, runs some turns and compares the recorded event names as
 * one exact list, so an extra event fails as surely as a missing one. The recorded lists belong to
 * the whole test, so tests with several rounds clear them in between.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/assets/AssetsFixture.h"
#include "core/assets/ZipBuilder.h"
#include "core/assets/fileManager/FileInfo.h"
#include "core/assets/fileManager/FileManager.h"
#include "core/assets/fileManager/FileZip.h"
#include "platform/PackagedFiles.h"

using namespace zandle;
using namespace zandle::core::assets;

namespace {
// Gives each missing state its own marker, so a failed comparison tells a null file from one that
// holds neither text nor bytes.
std::string asText(const IFilePtr& file) {
  if (!file) return "<none>";
  if (const auto* text = file->text()) return *text;
  if (const auto* bytes = file->bytes()) return std::string(bytes->begin(), bytes->end());
  return "<empty>";
}

class FileManagerTest : public test::AssetsFixture {
 protected:
  FileManagerTest() { fm_.initialize(); }

  // Attaches the recorder before load(), so no event slips past it. It runs no turn itself; the
  // caller has to before expecting content.
  IFilePtr start(const std::string& name) {
    auto file = fm_.createFileFromFileInfo(std::make_shared<FileInfo>(name));
    record(*file, {platform::Event::COMPLETE, platform::Event::ERROR, FileZip::EXTRACTED});
    file->load();
    return file;
  }
  // Call this after load(): the listener is attached first and the turns run after it, which works
  // because a failure arrives on a later turn. Returns "" when no error came or its data was not a
  // string.
  std::string errorOf(const IFilePtr& file) {
    std::string reason;
    auto listener = platform::makeListener([&](platform::Event& event) {
      if (const auto* text = std::any_cast<std::string>(&event.data())) reason = *text;
    });
    file->addEventListener(platform::Event::ERROR, listener);
    turns();
    return reason;
  }

  FileManager fm_;
};
}  // namespace

TEST_F(FileManagerTest, DeliversOnALaterTurnAndCachesByTheNameAsked) {
  write("sub/assets/a.xml", "<a/>");
  // The root goes in front of the path that is read, giving "sub/assets/a.xml", while the cache
  // key stays the name the caller passed.
  fm_.rootPath("sub/");
  auto file = start("assets/a.xml");
  EXPECT_EQ(file->path(), "sub/assets/a.xml");
  EXPECT_EQ(fm_.getFile("assets/a.xml"), file);
  EXPECT_TRUE(events_.empty());
  EXPECT_EQ(file->content().index(), 0u) << "no content while loading";
  turns(1);
  EXPECT_EQ(events_, (std::vector<std::string>{"complete"}));
  EXPECT_EQ(asText(file), "<a/>");
  EXPECT_TRUE(file->text());
  EXPECT_DOUBLE_EQ(file->progress(), 1.0);
}

TEST_F(FileManagerTest, CacheIdentity) {
  auto first = fm_.createFileFromFileInfo(std::make_shared<FileInfo>("a.bin"));
  auto other = std::make_shared<FileInfo>("a.bin", FileInfo::STRING_TYPE);
  // Passing false asks for an uncached file, yet a name already registered still gives back the
  // cached object.
  EXPECT_EQ(fm_.createFileFromFileInfo(other, false), first);
  EXPECT_EQ(other->url(), "a.bin") << "the ignored descriptor is not prefixed";
  auto loose = fm_.createFileFromFileInfo(std::make_shared<FileInfo>("b.bin"), false);
  EXPECT_NE(loose, nullptr);
  EXPECT_EQ(fm_.getFile("b.bin"), nullptr);
  // Nothing was loaded here, so this answers whether the name is registered, not whether its
  // content arrived.
  EXPECT_TRUE(fm_.isLoadedFile("a.bin"));
  EXPECT_TRUE(fm_.removeFile("a.bin"));
  EXPECT_FALSE(fm_.removeFile("a.bin"));
  // first still holds the removed file, so the new object cannot get the same address and the
  // comparison is reliable.
  EXPECT_NE(fm_.createFileFromFileInfo(std::make_shared<FileInfo>("a.bin")), first);
}

TEST_F(FileManagerTest, TwoFailuresThenSuccessSendsOnlyComplete) {
  for (const char* name : {"late.txt", "late.png"}) {
    events_.clear();
    auto file = start(name);
    // The file does not exist yet, so each of these turns uses up one attempt, silently because a
    // third is left.
    turns(2);
    EXPECT_TRUE(events_.empty()) << name;
    if (std::string(name) == "late.txt") {
      write(name, "now");
    } else {
      auto png = std::filesystem::path(ZANDLE_TEST_PNG);
      std::filesystem::copy_file(png, root_ / name);
    }
    turns(1);
    EXPECT_EQ(events_, (std::vector<std::string>{"complete"})) << name;
    EXPECT_TRUE(file->isLoaded());
    auto typed = std::dynamic_pointer_cast<BaseFile>(file);
    EXPECT_EQ(typed->failedAttempts(), 2);
  }
}

TEST_F(FileManagerTest, ThreeFailuresEndInOneErrorInEachClassesOrder) {
  // A text file reports while it still has its descriptor and unloads afterwards; an image unloads
  // first, then reports.
  struct Case {
    const char* name;
    bool describedAtError;
  };
  for (const Case c : {Case{"gone.txt", true}, Case{"gone.png", false}}) {
    events_.clear();
    lines_.clear();
    faults_.clear();
    auto file = start(c.name);
    bool described = false;
    // Looks at the descriptor while the error is being sent. After the turns it is gone in both
    // cases and the difference in order no longer shows.
    auto probe = platform::makeListener([&](platform::Event&) { described = file->file() != nullptr; });
    file->addEventListener(platform::Event::ERROR, probe);
    turns(6);
    EXPECT_EQ(events_, (std::vector<std::string>{"error"})) << c.name;
    EXPECT_EQ(described, c.describedAtError) << c.name;
    EXPECT_FALSE(file->isLoaded());
    EXPECT_EQ(file->file(), nullptr);
    EXPECT_EQ(fm_.getFile(c.name), file) << "a failed file stays cached";
    if (c.describedAtError) {
      ASSERT_EQ(lines_.size(), 1u);
      EXPECT_TRUE(lines_[0].starts_with("ERROR:ERROR_LOAD + ioError: "));
      EXPECT_TRUE(lines_[0].ends_with("-gone.txt"));
    } else {
      EXPECT_EQ(faults_, (std::vector<std::string>{"error load file, path gone.png"}));
    }
    // Loading a failed file again answers with "error" rather than leaving its caller waiting.
    events_.clear();
    file->load();
    turns(1);
    EXPECT_EQ(events_, (std::vector<std::string>{"error"}));
  }
}

TEST_F(FileManagerTest, RefusesPathsOutsideTheAssetsRootAndRemoteAddresses) {
  // The file really exists beside the root, so a refusal cannot be mistaken for a file not found.
  write("../outside.txt", "secret");
  struct Case {
    const char* name;
    const char* reason;
  };
  // "a/../../outside.txt" starts inside the root and climbs out only when resolved: into a, back
  // to the root, then one above it.
  for (const Case c : {Case{"../outside.txt", "securityError"}, Case{"a/../../outside.txt", "securityError"},
                       Case{"/etc/hostname", "securityError"}, Case{"http://example.com/a.txt", "remote files"}}) {
    auto file = fm_.createFileFromFileInfo(std::make_shared<FileInfo>(c.name));
    file->load();
    const auto reason = errorOf(file);
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.name << ": " << reason;
    EXPECT_EQ(file->content().index(), 0u);
  }
  std::filesystem::remove(root_ / "../outside.txt");
}

TEST_F(FileManagerTest, ArchiveEntriesReplaceTheArchiveBeforeItsComplete) {
  write("assets/config/words.zip",
        test::ZipBuilder().deflated("words.txt", "apple\nbanana\n").stored("data/a.txt", "A").build());
  // Both archives hold a data/a.txt. Entries are named relative to their archive's folder, so one
  // becomes assets/config/data/a.txt and the other stays data/a.txt, and they do not collide.
  write("y.zip", test::ZipBuilder().stored("data/a.txt", "B").build());
  auto archive = start("assets/config/words.zip");
  std::string seen;
  // Reads the manager at the very moment "complete" is sent, since a caller reacting to it will
  // ask for the entries straight away.
  auto check = platform::makeListener([&](platform::Event&) {
    seen = asText(fm_.getFile("assets/config/words.txt")) + "|" + asText(fm_.getFile("assets/config/data/a.txt")) +
           "|" + (fm_.getFile("assets/config/words.zip") ? "archive cached" : "archive gone");
  });
  archive->addEventListener(platform::Event::COMPLETE, check);
  auto bare = start("y.zip");
  turns();
  EXPECT_EQ(events_, (std::vector<std::string>{"extracted", "complete", "extracted", "complete"}));
  EXPECT_EQ(seen, "apple\nbanana\n|A|archive gone");
  EXPECT_EQ(asText(fm_.getFile("data/a.txt")), "B");
  auto entry = fm_.getFile("assets/config/words.txt");
  // Entries are binary whatever their extension, so a .txt from an archive answers bytes() where a
  // loose .txt file answers text().
  EXPECT_EQ(entry->file()->type(), FileInfo::BINARY_TYPE);
  EXPECT_TRUE(entry->bytes());
  EXPECT_TRUE(entry->isLoaded());
}

TEST_F(FileManagerTest, AnEntryNeverReplacesAFileFromElsewhere) {
  write("x/a.txt", "original");
  // a.txt in this archive resolves to x/a.txt, a name the loose file already has. The conflict
  // costs one fault and does not keep b.txt from being registered.
  write("x/y.zip", test::ZipBuilder().stored("a.txt", "from archive").stored("b.txt", "b").build());
  auto original = start("x/a.txt");
  start("x/y.zip");
  turns();
  EXPECT_EQ(fm_.getFile("x/a.txt"), original);
  EXPECT_EQ(asText(original), "original");
  EXPECT_EQ(asText(fm_.getFile("x/b.txt")), "b");
  ASSERT_EQ(faults_.size(), 1u);
  EXPECT_NE(faults_[0].find("x/a.txt"), std::string::npos);
}

TEST_F(FileManagerTest, AnUnreadableArchiveReportsErrorAndRegistersNothing) {
  auto bytes = test::ZipBuilder().stored("a.txt", "first").stored("b.txt", "second").build();
  // The first entry takes 30 + 5 + 5 = 40 bytes for header, name and data, so 50 leaves it whole
  // and keeps 10 bytes of the next header. The intact a.txt must still not be registered: a broken
  // archive gives nothing.
  bytes.resize(50);  // inside the second header
  write("bad.zip", bytes);
  auto archive = start("bad.zip");
  turns();
  EXPECT_EQ(events_, (std::vector<std::string>{"error"}));
  EXPECT_EQ(fm_.getFile("a.txt"), nullptr);
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_TRUE(lines_[0].starts_with("ERROR:ERROR_LOAD + zipError: "));
}

TEST_F(FileManagerTest, ReadsArchivesMadeByTheZipTool) {
  // A plain archive of a folder tree, one with forced data descriptors, and one streamed through a
  // pipe (zip64 sizes and descriptors).
  std::string words;
  for (int i = 0; i < 3000; ++i) words += "word" + std::to_string(i) + "\n";
  write("src/words.txt", words);
  write("src/nested/deeper/b.txt", "bee");
  const std::string src = (root_ / "src").string();
  const std::string out = root_.string();
  ASSERT_EQ(std::system(("cd '" + src + "' && zip -q -r '" + out + "/tree.zip' . && zip -q -fd '" + out +
                         "/fd.zip' words.txt && cat words.txt | zip -q - - | cat > '" + out + "/piped.zip'")
                            .c_str()),
            0);
  for (const char* name : {"tree.zip", "fd.zip", "piped.zip"}) start(name);
  turns();
  EXPECT_EQ(events_,
            (std::vector<std::string>{"extracted", "complete", "extracted", "complete", "extracted", "complete"}));
  // tree.zip and fd.zip both contain words.txt with the same content, so this holds whichever of
  // them registered it.
  EXPECT_EQ(asText(fm_.getFile("words.txt")), words);
  EXPECT_EQ(asText(fm_.getFile("nested/deeper/b.txt")), "bee");
  EXPECT_EQ(asText(fm_.getFile("-")), words);
}

TEST_F(FileManagerTest, AFinishedImageLoadsAgainAndReportsAgain) {
  std::filesystem::copy_file(ZANDLE_TEST_PNG, root_ / "pic.png");
  auto image = start("pic.png");
  turns();
  const auto first = image->bitmap();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->width, 2);
  image->load();
  EXPECT_TRUE(image->isLoaded());
  EXPECT_EQ(image->bitmap(), first) << "the old picture stays until the new one arrives";
  turns();
  EXPECT_EQ(events_, (std::vector<std::string>{"complete", "complete"}));
  // Compares identity, not pixels: the same picture read again must still arrive as a new bitmap.
  EXPECT_NE(image->bitmap(), first);

  // A text file that finished is not read again; it answers "complete" on a later turn.
  write("t.txt", "one");
  auto text = start("t.txt");
  turns();
  write("t.txt", "two");
  events_.clear();
  text->load();
  turns();
  EXPECT_EQ(events_, (std::vector<std::string>{"complete"}));
  EXPECT_EQ(*text->text(), "one");
}

TEST_F(FileManagerTest, AnUncachedArchiveKeepsItsEntriesToItself) {
  write("pack/u.zip", test::ZipBuilder().stored("a.txt", "A").build());
  auto archive = fm_.createFileFromFileInfo(std::make_shared<FileInfo>("pack/u.zip"), false);
  archive->load();
  turns();
  EXPECT_EQ(fm_.getFile("pack/a.txt"), nullptr);
  // The keys are full paths, archive folder included. archive keeps the object alive while entries
  // is in use.
  const auto& entries = std::dynamic_pointer_cast<FileZip>(archive)->files();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(asText(entries.at("pack/a.txt")), "A");
}

TEST(BaseFile, ProgressWithAnUnknownTotalIsZero) {
  struct Probe : FileBinary {
    using FileBinary::FileBinary;
    void set(double loaded, double total) {
      bytesLoaded_ = loaded;
      bytesTotal_ = total;
    }
  };
  Probe file(std::make_shared<FileInfo>("a.bin"));
  // Dividing 5 by 0 would give infinity; progress gives 0 instead. With a total of 20 the same 5
  // gives 0.25.
  file.set(5, 0);
  EXPECT_EQ(file.progress(), 0.0);
  file.set(5, 20);
  EXPECT_EQ(file.progress(), 0.25);
}
