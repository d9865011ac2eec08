/*
 * Looks up sounds by name, loads them in batches or on demand, and plays them as single clips or
 * as groups. Ids and paths wait as `Entries` for the eager list and the numbered packs, and
 * decoding turns a loaded file into a registered sound. Single clips and groups live in separate
 * maps, so a name has to be checked against both. Arguments of a play request can be parked as a
 * `PendingPlay` while its file is loading. Mute flags and volumes are kept by sound type rather
 * than by clip.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/eventbus/Subscriptions.h"
#include "core/sounds/ISoundManager.h"
#include "core/sounds/Queue.h"
#include "core/sounds/SoundClip.h"
#include "core/sounds/SoundServices.h"

namespace zandle::core {
class IApplicationContext;
}
namespace zandle::core::assets {
class IFileManager;
class IFile;
}  // namespace zandle::core::assets

namespace zandle::core::sounds {

// The sound manager: the sound list, its packs and lazy loads, the registry of clips, groups, limits
// and the sound types.
class SoundManager : public ISoundManager {
 public:
  // The constructor is private, so outside code gets an instance through here, already held by a
  // `shared_ptr`.
  static std::shared_ptr<SoundManager> create(IApplicationContext* context, SoundServicesPtr services);

  void initialize(const pugi::xml_node& gameSounds,
                  std::shared_ptr<assets::BatchResourceLoader> externalBatchLoader = nullptr) override;
  ISoundClipPtr getSound(const std::string& name) override;
  void addSound(const SoundPtr& sound, const SoundClipParamsPtr& params) override;
  void removeSound(const std::string& name) override;
  // The default -1 lies outside the type slots 0 to 2, so it cannot be mistaken for a real type.
  int getNumSounds(int type = -1) const override;
  // The defaults -1 for volume and -2 for loops match those of `PendingPlay`, so a deferred
  // request can still tell "not given" from a value the caller chose. Change both places together.
  ISoundClipChannelPtr playSound(const std::string& name, double pan = 0, double volume = -1, double numLoops = -2,
                                 double startPosition = 0, SoundRoutine onComplete = {},
                                 SoundRoutine onLoop = {}) override;
  void stopSound(const std::string& name) override;
  void pauseSound(const std::string& name) override;
  void resumeSound(const std::string& name) override;
  void stopAllSounds(int type = -1) override;
  void pauseAllSounds(int type = -1) override;
  void resumeAllSounds(int type = -1) override;
  void toggleSoundType(int type) override;
  void muteSoundType(int type, bool muted) override;
  bool isSoundTypeMuted(int type) const override;
  void setSoundTypeVolume(int type, double volume) override;
  double getSoundTypeVolume(int type) const override;
  void addSoundWithoutParams(const SoundPtr& sound, const std::string& name, double length = 0) override;
  void loadOtherSounds(std::shared_ptr<assets::BatchResourceLoader> externalBatchLoader = nullptr) override;
  void loadSoundsPack(int packNumber,
                      std::shared_ptr<assets::BatchResourceLoader> externalBatchLoader = nullptr) override;
  void destroy();

 private:
  // Ids and paths in the order the list gave them.
  using Entries = std::vector<std::pair<std::string, std::string>>;
  // Holds the arguments of `playSound` other than the name, by value, so they outlive the call
  // that has to wait for a file.
  struct PendingPlay {
    double pan = 0, volume = -1, numLoops = -2, startPosition = 0;
    SoundRoutine onComplete, onLoop;
  };
  // The `unique_ptr` makes a group movable but not copyable; work on the map's element by
  // reference.
  struct Group {
    std::vector<std::pair<std::string, std::shared_ptr<SoundClip>>> members;  // registration order
    std::unique_ptr<Queue> picker;
  };

  SoundManager(IApplicationContext* context, SoundServicesPtr services);
  std::shared_ptr<SoundManager> self();
  static void put(Entries& entries, const std::string& id, const std::string& path);
  std::shared_ptr<SoundClip> listed(const std::string& name) const;
  bool isGroup(const std::string& name) const;
  std::vector<std::shared_ptr<SoundClip>> selection(const std::string& name, const char* action) const;
  void sendInitialized();
  bool addFileTo(assets::BatchResourceLoader& batch, const std::string& path);
  void watchBatch(const std::shared_ptr<assets::BatchResourceLoader>& batch, int pack);
  void onBatchEnded(const std::shared_ptr<assets::BatchResourceLoader>& batch, int pack, bool failed);
  void registerEntries(const Entries& entries, bool failed);
  // The decoded sound of a file the file manager holds, with its length in ms (0: the sound's own).
  std::pair<SoundPtr, double> decode(const std::string& path);
  SoundPtr decodeAndRegister(const std::string& name, const std::string& path);
  void checkDuplicatePaths(const std::string& path, const SoundPtr& sound, double length = 0);
  void enterGroup(const std::string& name, const std::shared_ptr<SoundClip>& clip);
  void rebuildPicker(const std::string& groupId);
  bool checkMaxPlaybacks(const std::string& name);
  void startLazyLoad(const std::string& name, const std::string& path, PendingPlay play);
  void onLazyFileEnded(const std::string& path, bool failed);
  void notFound(const std::string& action, const std::string& name) const;
  void sendClipEvent(const char* type);

  // A plain pointer that does not keep the context alive; whoever owns the context decides its
  // lifetime.
  IApplicationContext* _context;
  SoundServicesPtr services_;
  int _numSounds = 0;
  std::map<std::string, std::shared_ptr<SoundClip>> _soundList;
  std::map<std::string, SoundClipParamsPtr> _soundParams;
  // Being optional, it can tell "no list" apart from a list that is present but empty.
  std::optional<Entries> _soundPaths;
  std::map<int, Entries> _soundLoadPackPaths;
  int _currentPackLoading = 0;
  // Indexed by sound type, so an index must be 0, 1 or 2 here and in the volumes. Types start
  // unmuted at volume 1.
  bool _typeMuted[3] = {false, false, false};
  double _typeVolume[3] = {1, 1, 1};
  bool _initializing = false;
  std::shared_ptr<assets::IFileManager> _fileManager;
  std::vector<std::shared_ptr<assets::BatchResourceLoader>> _batchLoaders;
  std::map<std::string, Group> _multiSoundsList;
  std::map<std::string, SoundClipParamsPtr> _multiSoundsParams;
  Entries _duplicatePaths;
  // A map keeps one request per key, so two waiting plays under the same key cannot both be held.
  std::map<std::string, PendingPlay> _waitForLoad;
  std::map<std::string, std::string> pendingPaths_;  // name -> path of a lazy load under way
  // As the last member it is destroyed first, while the maps and lists above still exist.
  eventbus::Subscriptions subscriptions_;
};

}  // namespace zandle::core::sounds
