/*
 * Turns encoded image bytes held in memory into a registered texture, without a file manager.
 * load() only queues decode(), which makes the bitmap, releases the bytes and passes the bitmap to
 * the texture manager. The creation callback then ends the load as complete or failed.
 */
#include "core/assets/textureManager/loader/LoaderTextureBinaryFile.h"

#include "core/assets/textureManager/TextureManager.h"
#include "core/assets/textureManager/loader/TextureLoaderFiles.h"
#include "platform/ImageDecoder.h"
#include "platform/Runtime.h"

namespace zandle::core::assets {

LoaderTextureBinaryFile::LoaderTextureBinaryFile(std::weak_ptr<TextureManager> textureManager, std::string resourceId,
                                                 std::string path, std::shared_ptr<const Bytes> data)
    : Loader(nullptr, std::move(resourceId), std::move(path)),
      _data(std::move(data)),
      _textureManager(std::move(textureManager)) {}

void LoaderTextureBinaryFile::load() {
  const auto manager = _textureManager.lock();
  if (!manager) return loadError("no texture manager for " + _path);
  if (manager->isTexture(_path)) return loadComplete();
  // A repeated load() must not queue a second decode, because the first one gives up the bytes.
  if (started_) return;
  started_ = true;
  // Decoding reports on a later turn, as the runtime's display loader does.
  const auto self = TextureLoaderFiles::weakSelf(*this);
  // The task locks the weak pointer when its turn comes, so a loader dropped by then is not
  // decoded.
  platform::Runtime::current().deferred().post(self, [self] {
    if (auto loader = self.lock()) loader->decode();
  });
}

void LoaderTextureBinaryFile::decode() {
  std::string why;
  std::shared_ptr<const platform::Bitmap> bitmap = _data ? platform::ImageDecoder::decode(*_data, &why) : nullptr;
  // Drops this loader's reference on success and failure alike; the bytes are freed once no other
  // holder remains.
  _data.reset();
  if (!bitmap) return loadError("ioError: cannot decode the image bytes of " + _path + (why.empty() ? "" : ": " + why));
  _progress = 0.4;
  const auto manager = _textureManager.lock();
  if (!manager) return loadError("no texture manager for " + _path);
  // The name may have been registered between load() and this turn, in which case the decoded
  // bitmap is discarded.
  if (manager->isTexture(_path)) return loadComplete();
  const auto self = TextureLoaderFiles::weakSelf(*this);
  const std::string path = _path;
  texture_manager::TextureManagerAccess::createTexture(
      *manager, _path, false, std::move(bitmap), std::nullopt, TextureManager::PRIORITY_LOW,
      [self, path](bool created) {
        if (auto loader = self.lock())
          created ? loader->loadComplete() : loader->loadError("error create texture, name = " + path);
      });
}

}  // namespace zandle::core::assets
