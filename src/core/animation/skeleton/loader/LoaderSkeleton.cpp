/*
 * Loads one animation library: two description files as a list, and the atlas through the texture
 * manager. The two loads may end in either order, and whichever handler comes second calls build,
 * which parses the descriptions and hands everything to the skeleton manager. Each load ends once,
 * through build or fail, with finished_ keeping later events from acting. Listeners are dropped
 * and the file list unloaded before the outcome is reported.
 */
#include "core/animation/skeleton/loader/LoaderSkeleton.h"

#include <pugixml.hpp>

#include "core/animation/skeleton/ISkeletonManager.h"
#include "core/assets/fileManager/FileInfo.h"
#include "core/assets/fileManager/IFileManager.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "core/assets/textureManager/loader/TextureLoaderFiles.h"

namespace zandle::core::animation {
namespace {

// The error event's data is used when it holds a non-empty std::string; a missing value or another
// type gives the fallback.
std::string reasonOf(const std::any& data, const std::string& fallback) {
  const auto* text = std::any_cast<std::string>(&data);
  return text && !text->empty() ? *text : fallback;
}

// A description file's content as text, whichever kind its extension gave it.
std::optional<std::string> textOf(const assets::IFilePtr& file) {
  if (!file) return std::nullopt;
  if (const auto* text = file->text()) return *text;
  if (const auto* bytes = file->bytes()) return std::string(bytes->begin(), bytes->end());
  return std::nullopt;
}

}  // namespace

LoaderSkeleton::LoaderSkeleton(assets::IFileManager* fileManager, std::weak_ptr<assets::ITextureManager> textureManager,
                               std::weak_ptr<ISkeletonManager> skeletonManager, std::string resourceId,
                               std::string libraryId, std::string pathTextureAtlas, std::string pathTextureConfig,
                               std::string pathConfig)
    : Loader(fileManager, std::move(resourceId), std::move(libraryId)),
      textureManager_(std::move(textureManager)),
      skeletonManager_(std::move(skeletonManager)),
      _pathTextureAtlas(std::move(pathTextureAtlas)),
      _pathTextureConfig(std::move(pathTextureConfig)),
      _pathConfig(std::move(pathConfig)) {}

void LoaderSkeleton::load() {
  // A loader runs once; a second call is ignored, even after a failure.
  if (started_) return;
  started_ = true;
  const auto textures = textureManager_.lock();
  if (!_fileManager || !textures) return fail("no file or texture manager for the library " + _path);
  const auto self = assets::TextureLoaderFiles::weakSelf(*this);

  // The list is created unstarted, so the listeners below are in place before load, which may
  // report its result before it returns.
  fileList_ = _fileManager->createFilesFromFileInfoList(
      {std::make_shared<assets::FileInfo>(_pathConfig), std::make_shared<assets::FileInfo>(_pathTextureConfig)}, false);
  onListComplete_ = platform::ScopedListener(
      fileList_, platform::Event::COMPLETE,
      platform::makeOwnedListener(self, [](LoaderSkeleton& loader) { loader.handleListComplete(); }));
  onListError_ =
      platform::ScopedListener(fileList_, platform::Event::ERROR,
                               platform::makeOwnedListener(self, [](LoaderSkeleton& loader, platform::Event& event) {
                                 loader.fail(reasonOf(event.data(), "error load the descriptions of " + loader._path));
                               }));
  // A handler run inside load may empty fileList_ through fail; this copy keeps the list alive
  // until load returns.
  const auto list = fileList_;
  list->load();
  // The list may already have failed, and then the atlas must not be requested. If it has
  // completed instead, listLoaded_ is set and the build waits for the atlas.
  if (finished_) return;

  atlasResource_ = textures->createTextureAtlasFromUrl(_pathTextureAtlas, _pathTextureConfig);
  if (!atlasResource_) return fail("no atlas resource for " + _pathTextureAtlas);
  onAtlasComplete_ = platform::ScopedListener(
      atlasResource_, platform::Event::COMPLETE,
      platform::makeOwnedListener(self, [](LoaderSkeleton& loader) { loader.handleAtlasComplete(); }));
  onAtlasError_ = platform::ScopedListener(
      atlasResource_, platform::Event::ERROR,
      platform::makeOwnedListener(self, [](LoaderSkeleton& loader, platform::Event& event) {
        loader.fail(reasonOf(event.data(), "error load the atlas " + loader._pathTextureAtlas));
      }));
  // handleAtlasComplete and fail both reset atlasResource_, possibly during load, so the resource
  // is held here as well.
  const auto resource = atlasResource_;
  resource->load();
}

void LoaderSkeleton::stopListening() {
  onListComplete_.reset();
  onListError_.reset();
  onAtlasComplete_.reset();
  onAtlasError_.reset();
}

void LoaderSkeleton::handleListComplete() {
  onListComplete_.reset();
  onListError_.reset();
  if (finished_) return;
  listLoaded_ = true;
  // The descriptions count 0.4 and the atlas 0.3, so 0.7 has been added once both are in.
  _progress += 0.4;
  // With no atlas yet, handleAtlasComplete starts the build instead.
  if (atlas_) build();
}

void LoaderSkeleton::handleAtlasComplete() {
  onAtlasComplete_.reset();
  onAtlasError_.reset();
  atlasResource_.reset();
  if (finished_) return;
  const auto textures = textureManager_.lock();
  // The resource brings no atlas itself; it is fetched from the texture manager by the image path
  // used to request it.
  atlas_ = textures ? textures->getTextureAtlas(_pathTextureAtlas) : nullptr;
  if (!atlas_) return fail("the atlas " + _pathTextureAtlas + " is not registered");
  _progress += 0.3;
  if (listLoaded_) build();
}

void LoaderSkeleton::fail(const std::string& reason) {
  if (finished_) return;
  // Set before the clean-up, so an event raised while unloading cannot report a second failure.
  finished_ = true;
  stopListening();
  atlasResource_.reset();
  // Moving the list out leaves the member null before unload runs, so nothing called from there
  // can reach it again.
  if (const auto list = std::move(fileList_)) list->unload();
  loadError(reason);
}

void LoaderSkeleton::build() {
  const auto manager = skeletonManager_.lock();
  // The manager is held weakly and may have gone while the files were loading; the lock keeps it
  // alive for the rest of the build.
  if (!manager || !fileList_) return fail("no skeleton manager for the library " + _path);
  const auto atlasText = textOf(fileList_->getLoadedFile(_pathTextureConfig));
  const auto skeletonText = textOf(fileList_->getLoadedFile(_pathConfig));
  if (!atlasText || !skeletonText) return fail("the descriptions of " + _path + " hold no text");

  std::any configAtlas;
  // The extension chooses the parser: "hero.xml" is read as XML, and any other extension as JSON.
  if (assets::FileInfo(_pathTextureConfig).extension() == "xml") {
    auto document = std::make_shared<pugi::xml_document>();
    const auto parsed = document->load_string(atlasText->c_str());
    if (!parsed) return fail("the atlas description " + _pathTextureConfig + " is not XML: " + parsed.description());
    // std::any needs a copyable value and an xml_document cannot be copied, so a shared pointer to
    // it is stored.
    configAtlas = std::shared_ptr<const pugi::xml_document>(std::move(document));
  } else {
    // The false turns exceptions off: bad text gives a discarded value, which is checked and
    // reported through fail.
    auto json = nlohmann::json::parse(*atlasText, nullptr, false);
    if (json.is_discarded()) return fail("the atlas description " + _pathTextureConfig + " is not JSON");
    configAtlas = std::move(json);
  }
  auto skeleton = nlohmann::json::parse(*skeletonText, nullptr, false);
  if (skeleton.is_discarded()) return fail("the skeleton description " + _pathConfig + " is not JSON");

  // The library is stored before loadComplete, so a listener to the completion can use it at once.
  manager->createAnimation(_path, atlas_, _pathTextureAtlas, configAtlas, skeleton);
  finished_ = true;
  stopListening();
  if (const auto list = std::move(fileList_)) list->unload();
  atlas_.reset();
  loadComplete();
}

}  // namespace zandle::core::animation
