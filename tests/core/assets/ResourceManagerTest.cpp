/*
 * Checks the resource queue, batches and resource lists with loaders that the test finishes by
 * hand, so the states in between can be looked at. A request takes a slot or waits,
 * initiateQueueLoading() or a load() starts its loader, and finish() sends the outcome back
 * through the resource to the group listening to it. Manual loaders report inside finish(); turns
 * are needed just where real files or an unknown factory id are involved. The factory keeps its
 * loaders in creation order, and tests pick them by index.
 */
#include <gtest/gtest.h>

#include "core/assets/AssetsFixture.h"
#include "core/assets/fileManager/FileInfo.h"
#include "core/assets/fileManager/FileManager.h"
#include "core/assets/resourceManager/BatchResourceLoader.h"
#include "core/assets/resourceManager/Loader.h"
#include "core/assets/resourceManager/ResourceBinary.h"
#include "core/assets/resourceManager/ResourceManager.h"

using namespace zandle;
using namespace zandle::core::assets;

namespace {
// A loader the test finishes by hand; it records its starts.
class ManualLoader : public Loader {
 public:
  // The list of starts is held by reference and shared by the loaders of one test, so it gives the
  // order of starts across them.
  ManualLoader(std::string id, std::string path, std::vector<std::string>& started, bool immediate)
      : Loader(nullptr, std::move(id), std::move(path)), started_(started), immediate_(immediate) {}
  void load() override {
    started_.push_back(_path);
    if (immediate_) loadComplete();
  }
  void finish(bool ok) { ok ? loadComplete() : loadError("failed on purpose"); }

 private:
  std::vector<std::string>& started_;
  bool immediate_;
};

class ManualFactory : public ILoaderFactory {
 public:
  explicit ManualFactory(std::vector<std::string>& started) : started_(started) {}
  ILoaderPtr create(const std::string& id, const std::string& path, const LoaderArgs& args) override {
    // The type of the first argument decides, not its value: {true} makes a loader that completes
    // inside load(), and {false} would too. Without arguments the loader waits for finish().
    const bool immediate = !args.empty() && args[0].type() == typeid(bool);
    auto loader = std::make_shared<ManualLoader>(id, path, started_, immediate);
    loaders.push_back(loader);
    return loader;
  }
  std::vector<std::shared_ptr<ManualLoader>> loaders;

 private:
  std::vector<std::string>& started_;
};

class ResourceManagerTest : public test::AssetsFixture {
 protected:
  ResourceManagerTest() : rm_(fm_) {
    fm_.initialize();
    rm_.initialize();
    // Both ids lead to one factory, so requests that differ only in the id still land in the same
    // loaders list.
    rm_.registeredFactory("Manual", factory_);
    rm_.registeredFactory("Other", factory_);
  }
  std::shared_ptr<BatchResourceLoader> batch() {
    auto made = std::make_shared<BatchResourceLoader>(rm_);
    // PROGRESS is recorded as well, so the exact lists compared in the tests also show that no
    // progress event was sent.
    record(*made, {platform::Event::COMPLETE, platform::Event::ERROR, platform::Event::PROGRESS});
    return made;
  }
  FileManager fm_;
  ResourceManager rm_;
  std::vector<std::string> started_;
  std::shared_ptr<ManualFactory> factory_ = std::make_shared<ManualFactory>(started_);
};
}  // namespace

TEST_F(ResourceManagerTest, ElevenResourcesThroughAQueueOfTen) {
  std::vector<IResourcePtr> resources;
  for (int i = 0; i < 11; ++i) resources.push_back(rm_.createResource("Manual", "r" + std::to_string(i)));
  // Counts resources that hold a slot, started or not. Ten of the eleven get one on creation and
  // the last waits.
  EXPECT_EQ(rm_.loadingCount(), 10u);
  EXPECT_EQ(rm_.pendingCount(), 1u);
  EXPECT_TRUE(started_.empty());
  rm_.initiateQueueLoading();
  EXPECT_EQ(started_.size(), 10u);
  factory_->loaders[3]->finish(true);
  ASSERT_EQ(started_.size(), 11u) << "the eleventh starts without another call";
  EXPECT_EQ(started_.back(), "r10");
  EXPECT_EQ(rm_.pendingCount(), 0u);
  EXPECT_EQ(rm_.loadingCount(), 10u);
}

TEST_F(ResourceManagerTest, EqualRequestsWhileQueuedGiveOneResource) {
  auto first = rm_.createResource("Manual", "p");
  EXPECT_EQ(rm_.createResource("Manual", "p"), first);
  auto other = rm_.createResource("Other", "p");
  EXPECT_NE(other, first);
  rm_.initiateQueueLoading();
  // Both share a path: the one that finishes must leave the queue, not its namesake.
  factory_->loaders[1]->finish(true);
  EXPECT_EQ(rm_.createResource("Manual", "p"), first) << "the unfinished one is still queued";
  factory_->loaders[0]->finish(false);
  EXPECT_TRUE(first->isLoaded()) << "a failed resource counts as loaded";
  EXPECT_EQ(rm_.loadingCount(), 0u);
  // A finished resource has left the queue, so the same request makes a new one. first is still
  // held, so its address cannot be reused.
  EXPECT_NE(rm_.createResource("Manual", "p"), first);
}

TEST_F(ResourceManagerTest, AFinishedResourceRepeatsItsOutcome) {
  auto resource = rm_.createResource("Manual", "p");
  record(*resource, {platform::Event::COMPLETE, platform::Event::ERROR});
  resource->load();
  // Loading again while the loader runs must not start it twice. The load() after the failure
  // repeats "error" inside the call, without a new start.
  resource->load();
  EXPECT_EQ(started_.size(), 1u);
  factory_->loaders[0]->finish(false);
  resource->load();
  EXPECT_EQ(events_, (std::vector<std::string>{"error", "error"}));
}

TEST_F(ResourceManagerTest, UnloadingAQueuedResourceFreesItsSlotOnly) {
  std::vector<IResourcePtr> resources;
  for (int i = 0; i < 11; ++i) resources.push_back(rm_.createResource("Manual", "r" + std::to_string(i)));
  // r0 gives up its slot, yet r10 does not move up: in a queue that has not been started,
  // unloading just takes the resource out.
  resources[0]->unload();
  EXPECT_EQ(rm_.loadingCount(), 9u);
  EXPECT_EQ(rm_.pendingCount(), 1u);
  resources[10]->unload();
  EXPECT_EQ(rm_.pendingCount(), 0u);
  EXPECT_TRUE(started_.empty());
}

TEST_F(ResourceManagerTest, AnUnknownIdGivesAResourceThatFailsLater) {
  auto resource = rm_.createResource("NoSuchFactory", "x");
  // The fault is reported on creation, but the caller still gets a resource that can be added and
  // loaded. Its error waits for a turn, so load() itself stays silent.
  EXPECT_EQ(faults_, (std::vector<std::string>{"type factoryLoader not registered"}));
  auto group = batch();
  group->add(resource);
  group->load();
  EXPECT_TRUE(events_.empty());
  turns(1);
  EXPECT_EQ(events_, (std::vector<std::string>{"error"}));
}

TEST_F(ResourceManagerTest, BinaryFileResourceGivesTheBytes) {
  write("data.bin", std::vector<std::uint8_t>{0, 1, 2, 255});
  auto resource = rm_.createBinaryFile("data.bin");
  auto typed = std::dynamic_pointer_cast<ResourceBinary>(resource);
  ASSERT_TRUE(typed);
  rm_.initiateQueueLoading();
  turns();
  EXPECT_TRUE(resource->isLoaded());
  EXPECT_EQ(typed->content(), (std::vector<std::uint8_t>{0, 1, 2, 255}));
  EXPECT_EQ(fm_.getFile("data.bin")->bytes()->size(), 4u) << "binary files are cached";
}

TEST_F(ResourceManagerTest, BatchReportsOnceAfterEveryMember) {
  write("f.txt", "f");
  auto file = fm_.createFileFromFileInfo(std::make_shared<FileInfo>("f.txt"));
  auto a = rm_.createResource("Manual", "a");
  auto b = rm_.createResource("Manual", "b");
  auto c = rm_.createResource("Manual", "c");
  auto group = batch();
  // Each of the four members counts for a quarter, so one finished member gives 0.25. The file
  // cannot add to that before turns run.
  for (const auto& member : {IResourcePtr(file), a, b, c}) group->add(member);
  faults_.clear();
  // A batch tells its members apart by path: this is a different object from another factory id,
  // but the path "a" is taken.
  group->add(rm_.createResource("Other", "a"));
  EXPECT_EQ(faults_, (std::vector<std::string>{"The file has already been added"}));
  group->load();
  group->add(rm_.createResource("Manual", "late"));
  EXPECT_EQ(faults_.back(), "The loading process is not completed");
  factory_->loaders[0]->finish(true);
  EXPECT_DOUBLE_EQ(group->progress(), 0.25);
  factory_->loaders[1]->finish(false);
  EXPECT_TRUE(events_.empty()) << "nothing before the end, also after a failure";
  // Progress has to be read inside the report. It is 1.0 then, and back at 0.0 once this failed
  // batch is done.
  double progressAtReport = -1;
  auto probe = platform::makeListener([&](platform::Event&) { progressAtReport = group->progress(); });
  group->addEventListener(platform::Event::ERROR, probe);
  factory_->loaders[2]->finish(true);
  // The file is the last member to arrive, so the report comes during these turns.
  turns();
  EXPECT_EQ(events_, (std::vector<std::string>{"error"}));
  EXPECT_DOUBLE_EQ(progressAtReport, 1.0);
  EXPECT_DOUBLE_EQ(group->progress(), 0.0);
  ASSERT_NE(group->getErrorLoadedResources(), nullptr);
  EXPECT_EQ(*group->getErrorLoadedResources(), std::vector<IResourcePtr>{b});
  EXPECT_EQ(group->getResourceLoadeded("f.txt"), file);
}

TEST_F(ResourceManagerTest, BatchCompletesInsideLoadWhenEmptyOrAllLoaded) {
  auto empty = batch();
  // With nothing to wait for, the report comes inside load(), so listeners must be attached before
  // the call, as batch() does.
  empty->load();
  EXPECT_EQ(events_, (std::vector<std::string>{"complete"}));
  EXPECT_DOUBLE_EQ(empty->progress(), 1.0);

  auto done = rm_.createResource("Manual", "done");
  done->load();
  factory_->loaders[0]->finish(true);
  started_.clear();
  events_.clear();
  auto group = batch();
  group->add(done);
  group->load();
  EXPECT_EQ(events_, (std::vector<std::string>{"complete"}));
  EXPECT_TRUE(started_.empty());
}

TEST_F(ResourceManagerTest, MembersFinishingInsideTheStartPassKeepTheQueueConsistent) {
  // Twelve resources that complete inside their own load: each frees a slot during the pass.
  auto group = batch();
  for (int i = 0; i < 12; ++i) group->add(rm_.createResource("Manual", "r" + std::to_string(i), {true}));
  // Ten resources fill the slots and two wait. Those two must still start as slots come free in
  // the same pass, and the batch must report once, after the twelfth.
  group->load();
  EXPECT_EQ(events_, (std::vector<std::string>{"complete"}));
  EXPECT_EQ(started_.size(), 12u);
  EXPECT_EQ(rm_.loadingCount(), 0u);
  EXPECT_EQ(rm_.pendingCount(), 0u);
}

TEST_F(ResourceManagerTest, ResourceListWaitsForAllAndFailsAtTheFirstError) {
  auto list = rm_.createResourceList();
  record(*list, {platform::Event::COMPLETE, platform::Event::ERROR});
  list->addResource("Manual", "a");
  list->addResource("Manual", "b");
  list->load();
  EXPECT_TRUE(started_.empty()) << "a list starts nothing itself";
  rm_.initiateQueueLoading();
  factory_->loaders[0]->finish(true);
  EXPECT_TRUE(events_.empty());
  factory_->loaders[1]->finish(true);
  EXPECT_EQ(events_, (std::vector<std::string>{"complete"}));
  EXPECT_EQ(list->getResource("b")->path(), "b");

  events_.clear();
  auto failing = rm_.createResourceList();
  record(*failing, {platform::Event::COMPLETE, platform::Event::ERROR});
  failing->addResource("Manual", "c");
  failing->addResource("Manual", "d");
  failing->load();
  rm_.initiateQueueLoading();
  // Loaders 0 and 1 belong to the first list, so c and d are 2 and 3. The failure of c settles the
  // list, and d finishing later adds no event.
  factory_->loaders[2]->finish(false);
  factory_->loaders[3]->finish(true);
  EXPECT_EQ(events_, (std::vector<std::string>{"error"}));
  // A single resource counts as loaded after a failure, but a failed list does not, and it will
  // not hand out d although d finished.
  EXPECT_FALSE(failing->isLoaded());
  faults_.clear();
  EXPECT_EQ(failing->getResource("d"), nullptr);
  EXPECT_EQ(faults_, (std::vector<std::string>{"this path not founded"}));
}

TEST_F(ResourceManagerTest, ABatchDroppedInsideItsOwnReportIsNotTouchedAfterwards) {
  // The sanitizer build shows a loader that goes on using itself once its last owner let go.
  for (const bool fails : {false, true}) {
    auto group = batch();
    std::weak_ptr<BatchResourceLoader> watched = group;
    group->add(rm_.createResource("Manual", fails ? "bad" : "good"));
    // Lets go of the last owner while the batch is still sending its event, so the batch may be
    // destroyed before its own call returns.
    auto drop = platform::makeListener([&](platform::Event&) { group.reset(); });
    group->addEventListener(platform::Event::COMPLETE, drop);
    group->addEventListener(platform::Event::ERROR, drop);
    group->load();
    factory_->loaders.back()->finish(!fails);
    EXPECT_EQ(group, nullptr) << fails;
    // An expired pointer shows that neither the manager nor the member resource still owned the
    // batch.
    EXPECT_TRUE(watched.expired()) << fails;
  }
  EXPECT_EQ(events_, (std::vector<std::string>{"complete", "error"}));
}
