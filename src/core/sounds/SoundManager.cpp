/*
 * Keeps sounds by name, loads their files and plays them. initialize sorts an XML list into packs
 * and a lazy list; loadSoundsPack, loadOtherSounds or a first playSound then fetch the files.
 * Finished loads are decoded and meet in addSoundWithoutParams, which makes the clip, enters it in
 * its group and starts a play that was waiting for it. Sounds sharing a path can wait in
 * _duplicatePaths for one decoded sound. A name such as hit#2 is a member of group hit: playing
 * the group picks one member, while stopping, pausing and resuming reach its members together.
 */
#include "core/sounds/SoundManager.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "core/IApplicationContext.h"
#include "core/assets/fileManager/IFileManager.h"
#include "core/assets/resourceManager/BatchResourceLoader.h"
#include "core/assets/resourceManager/IResourceManager.h"
#include "core/common/ErrorLog.h"
#include "core/common/Logger.h"
#include "core/sounds/PlayBehavior.h"
#include "core/sounds/PlaybacksBehavior.h"
#include "core/sounds/SoundClipEvent.h"
#include "core/sounds/SoundDefines.h"
#include "core/sounds/SoundManagerEvent.h"
#include "core/sounds/Utils.h"
#include "platform/audio/Mp3Decoder.h"
#include "platform/audio/PcmConverter.h"

namespace zandle::core::sounds {
namespace {

constexpr const char* NOT_INITIALIZED = "SoundManager isn't initialized. Please call initialize method.";
// Passed in place of a pack number to mark the two special loads. A real pack must not use either
// value, or onBatchEnded would take the wrong branch.
enum LoadKind { INITIAL = -1000001, OTHER_SOUNDS = -1000002 };

std::string xmlText(const pugi::xml_node& node) {
  std::ostringstream out;
  node.print(out, "", pugi::format_raw);
  return out.str();
}

// Guards the per-type arrays. The -1 used for every type does not pass, so it needs a branch of
// its own.
bool validType(int type) { return type >= 0 && type < SoundDefines::TYPE_NUM; }

}  // namespace

std::shared_ptr<SoundManager> SoundManager::create(IApplicationContext* context, SoundServicesPtr services) {
  return std::shared_ptr<SoundManager>(new SoundManager(context, std::move(services)));
}

SoundManager::SoundManager(IApplicationContext* context, SoundServicesPtr services)
    : _context(context), services_(std::move(services)) {}

std::shared_ptr<SoundManager> SoundManager::self() {
  return std::static_pointer_cast<SoundManager>(shared_from_this());
}

// Keeps ids unique and in order of arrival: with a and b present, putting a again changes its path
// and leaves it ahead of b.
void SoundManager::put(Entries& entries, const std::string& id, const std::string& path) {
  const auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == id; });
  if (found != entries.end()) {
    found->second = path;
  } else {
    entries.emplace_back(id, path);
  }
}

// Can be called again: earlier clips, lists and subscriptions go, and the types return to volume
// 1, unmuted. If pack 1 has nothing to load, INITIALIZED is sent before this returns, so listeners
// must be attached beforehand.
void SoundManager::initialize(const pugi::xml_node& gameSounds,
                              std::shared_ptr<assets::BatchResourceLoader> externalBatchLoader) {
  _initializing = true;
  subscriptions_.clear();
  _batchLoaders.clear();
  _fileManager = _context ? _context->getRealization<assets::IFileManager>() : nullptr;
  auto batch = externalBatchLoader;
  if (!batch && _context) {
    if (const auto resources = _context->getRealization<assets::IResourceManager>()) {
      batch = std::make_shared<assets::BatchResourceLoader>(*resources);
    }
  }
  if (batch) _batchLoaders.push_back(batch);

  // The clips of an earlier list go with it.
  const auto oldClips = std::move(_soundList);
  for (const auto& [name, clip] : oldClips) clip->destroy();
  _numSounds = 0;
  _soundList.clear();
  _soundParams.clear();
  // An empty list still counts as present; once reset, as after loadOtherSounds, playSound starts
  // no lazy loads.
  _soundPaths = Entries{};
  _soundLoadPackPaths.clear();
  _multiSoundsList.clear();
  _multiSoundsParams.clear();
  _duplicatePaths.clear();
  pendingPaths_.clear();
  for (int type = 0; type < SoundDefines::TYPE_NUM; ++type) {
    _typeMuted[type] = false;
    _typeVolume[type] = 1;
  }

  int counted = 0;
  pugi::xml_node root = gameSounds;
  // A whole document is stepped down to its first element; an element passed in serves as the root
  // itself.
  if (root.type() == pugi::node_document) {
    root = root.find_child([](const pugi::xml_node& child) { return child.type() == pugi::node_element; });
  }
  if (root) {
    for (const auto& element : root.children("params")) {
      const std::string id = element.attribute("id").value();
      auto params = std::make_shared<SoundClipParams>(id);
      params->deserializeXML(element);
      _multiSoundsParams[id] = params;
    }
    for (const auto& element : root.children("sound")) {
      const auto pathAttribute = element.attribute("path");
      if (!pathAttribute) {
        Logger::trace("Sound data " + xmlText(element) + " does not contains path!");
        continue;
      }
      const std::string path = pathAttribute.value();
      const auto idAttribute = element.attribute("id");
      const std::string id =
          idAttribute ? std::string(idAttribute.value()) : Utils::getAssetNameFromUrl(path).value_or("");
      auto params = std::make_shared<SoundClipParams>(id);
      params->deserializeXML(element);
      params->path(path);
      _soundParams[id] = params;
      const auto preload = element.attribute("preload");
      // preload decides the route: 0 goes to the lazy list, 1 is loaded now, -1 is skipped, and
      // other numbers wait for loadSoundsPack. A missing attribute means pack 0, not the lazy
      // list.
      if (preload && Utils::readNumber(preload.value()) == 0) {
        put(*_soundPaths, id, path);
        continue;
      }
      const int pack = preload ? Utils::readInt32(preload.value()) : 0;
      if (pack == -1) {
        Logger::trace("Sound " + id + ": embedded sound classes are not supported; skipped.");
      } else if (pack == 1) {
        // When the file manager already has the path, the sound waits for the decoded result
        // rather than asking for the file twice.
        if (_fileManager && batch && !_fileManager->getFile(path)) {
          addFileTo(*batch, path);
          ++counted;
          put(_soundLoadPackPaths[1], id, path);
        } else if (_fileManager) {
          put(_duplicatePaths, id, path);
        } else {
          Logger::trace("Sound Cannot load " + path + ": no file manager.");
        }
      } else {
        put(_soundLoadPackPaths[pack], id, path);
      }
    }
  }
  if (counted > 0) {
    _currentPackLoading = 1;
    // Subscribed before load, so an end reported during load is not missed. An external loader is
    // left for its caller to start.
    watchBatch(batch, INITIAL);
    if (!externalBatchLoader) batch->load();
  } else {
    sendInitialized();
  }
}

void SoundManager::sendInitialized() {
  dispatchEventType(SoundManagerEvent::LOADING_PROGRESS);
  dispatchEventType(SoundManagerEvent::INITIALIZED);
}

bool SoundManager::addFileTo(assets::BatchResourceLoader& batch, const std::string& path) {
  if (!_fileManager) return false;
  const auto file = _fileManager->createFileFromFileInfo(_fileManager->createFileInfo(path));
  if (!file) return false;
  batch.add(file);
  return true;
}

// The handlers hold the batch weakly; _batchLoaders is what keeps it alive here until onBatchEnded
// lets it go.
void SoundManager::watchBatch(const std::shared_ptr<assets::BatchResourceLoader>& batch, int pack) {
  std::weak_ptr<assets::BatchResourceLoader> weakBatch = batch;
  const std::weak_ptr<SoundManager> owner = self();
  subscriptions_.listenTo(batch, platform::Event::COMPLETE, owner, [weakBatch, pack](SoundManager& manager) {
    if (const auto b = weakBatch.lock()) manager.onBatchEnded(b, pack, false);
  });
  subscriptions_.listenTo(batch, platform::Event::ERROR, owner, [weakBatch, pack](SoundManager& manager) {
    if (const auto b = weakBatch.lock()) manager.onBatchEnded(b, pack, true);
  });
}

// keep holds the manager through the events below, whose listeners may release it. The
// subscriptions go first, so a batch is handled once.
void SoundManager::onBatchEnded(const std::shared_ptr<assets::BatchResourceLoader>& batch, int pack, bool failed) {
  const auto keep = self();
  subscriptions_.stopListeningTo(batch);
  // A batch reports once; letting it go lets the files it held go too.
  _batchLoaders.erase(std::remove(_batchLoaders.begin(), _batchLoaders.end(), batch), _batchLoaders.end());
  if (pack == OTHER_SOUNDS) {
    if (failed) ErrorLog::add("Other sounds loading error");
    // Copied and reset before registering, so plays started by registration no longer see a lazy
    // list.
    const Entries entries = _soundPaths ? *_soundPaths : Entries{};
    _soundPaths.reset();
    registerEntries(entries, failed);
    dispatchEventType(SoundManagerEvent::OTHER_SOUND_LOADED);
    return;
  }
  const int number = pack == INITIAL ? 1 : pack;
  if (failed) ErrorLog::add("Sound pack loading error:" + std::to_string(number));
  const auto found = _soundLoadPackPaths.find(number);
  const Entries entries = found != _soundLoadPackPaths.end() ? found->second : Entries{};
  // Erased after its entries were copied; a later loadSoundsPack for this number finds nothing and
  // reports loaded at once.
  if (pack != INITIAL) _soundLoadPackPaths.erase(number);
  registerEntries(entries, failed);
  // Reached after a failed load too, so startup goes on with the sounds that did arrive.
  if (pack == INITIAL) {
    sendInitialized();
  } else {
    dispatchEventType(SoundManagerEvent::SOUNDS_PACK_LOADED);
  }
}

// A failed batch may still have loaded some files, so each is checked: if one of five failed, the
// other four can still be registered.
void SoundManager::registerEntries(const Entries& entries, bool failed) {
  for (const auto& [id, path] : entries) {
    if (failed) {
      const auto file = _fileManager ? _fileManager->getFile(path) : nullptr;
      if (!file || !file->isLoaded()) {
        Logger::trace("Sound Cannot load file " + path + ".");
        continue;
      }
    }
    if (const auto sound = decodeAndRegister(id, path)) {
      const auto clip = listed(id);
      checkDuplicatePaths(path, sound, clip ? clip->length() : 0);
    }
  }
}

// Returns the sound and its length in milliseconds, with a null sound when there is no file or the
// WAV cannot be parsed. Files without the wav extension go to the MP3 decoder and report length 0.
std::pair<SoundPtr, double> SoundManager::decode(const std::string& path) {
  const auto file = _fileManager ? _fileManager->getFile(path) : nullptr;
  if (!file) return {nullptr, 0};
  const auto info = file->file();
  const std::string extension = info ? info->extension() : "";
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  if (const auto* bytes = file->bytes()) {
    data = bytes->data();
    size = bytes->size();
  } else if (const auto* text = file->text()) {
    data = reinterpret_cast<const std::uint8_t*>(text->data());
    size = text->size();
  }
  if (extension != "wav") return {platform::audio::Mp3Decoder::decode(data, size, path), 0};
  const Wav wav = Utils::parseWavSound(data, size);
  if (!wav.data()) {
    Logger::trace("Sound " + path + " gives no sound: " + wav.error());
    return {nullptr, 0};
  }
  const auto& samples = *wav.data();
  const int channels = wav.stereo() ? 2 : 1;
  const bool isFloat = wav.format() == "float";
  // blockAlign is the size of one frame in bytes: 88200 bytes at 4 per frame are 22050 frames.
  const std::size_t frames = samples.size() / static_cast<std::size_t>(wav.blockAlign());
  auto sound = platform::audio::PcmConverter::fromSamples(
      samples.data(), frames, isFloat ? platform::audio::SampleFormat::Float32 : platform::audio::SampleFormat::Int16,
      channels, wav.samplesPerSec(), path);
  // As 16-bit stereo at 44100 Hz, 88200 bytes give 88200 * 1000 / (44100 * 2 * 2) = 500 ms.
  const double length = static_cast<double>(samples.size()) * 1000.0 /
                        (static_cast<double>(wav.samplesPerSec()) * channels * (isFloat ? 4 : 2));
  // Decoded once: the file and its bytes are not needed any more.
  _fileManager->removeFile(path);
  return {sound, length};
}

// Returns the sound even if the name was already taken, so registerEntries can still serve sounds
// waiting on the same path.
SoundPtr SoundManager::decodeAndRegister(const std::string& name, const std::string& path) {
  const auto [sound, length] = decode(path);
  if (sound) addSoundWithoutParams(sound, name, length);
  return sound;
}

// The sound must not be null. If a and b both use x.mp3 and b waits, loading a registers b as
// well. Matches leave the list before they are registered, so a nested call cannot take them
// twice.
void SoundManager::checkDuplicatePaths(const std::string& path, const SoundPtr& sound, double length) {
  const double shared = sound->lengthMs() > 0 ? sound->lengthMs() : length;
  Entries matching;
  Entries kept;
  for (const auto& entry : _duplicatePaths) (entry.second == path ? matching : kept).push_back(entry);
  _duplicatePaths = std::move(kept);
  for (const auto& [id, ignored] : matching) addSoundWithoutParams(sound, id, shared);
}

// A name already listed keeps its old clip, and the new sound is ignored. The clip takes the
// record kept for its name, or a default one, but a record for its group replaces either: hit#2
// plays with the settings of hit.
void SoundManager::addSoundWithoutParams(const SoundPtr& sound, const std::string& name, double length) {
  if (_soundList.count(name)) {
    Logger::trace("Sound Cannot add sound " + name + ". Sound already exists.");
    return;
  }
  if (!sound) return;
  ++_numSounds;
  SoundClipParamsPtr params;
  if (const auto found = _soundParams.find(name); found != _soundParams.end()) {
    params = found->second;
  } else {
    params = std::make_shared<SoundClipParams>(name);
  }
  if (const auto split = Utils::getMultiSoundName(name)) {
    if (const auto group = _multiSoundsParams.find(split->first); group != _multiSoundsParams.end()) {
      params = group->second;
    }
  }
  const auto clip = SoundClip::create(sound, params, self(), services_);
  clip->length(length);
  _soundList[name] = clip;
  enterGroup(name, clip);
  if (const auto pending = _waitForLoad.find(name); pending != _waitForLoad.end()) {
    // The caller's arguments were kept with the mark.
    const PendingPlay play = std::move(pending->second);
    // The marks go before the play, because playSound returns null for a name still waiting. The
    // caller got null when it asked, so it follows this play through its routines.
    _waitForLoad.erase(pending);
    pendingPaths_.erase(name);
    playSound(name, play.pan, play.volume, play.numLoops, play.startPosition, play.onComplete, play.onLoop);
  }
}

void SoundManager::addSound(const SoundPtr& sound, const SoundClipParamsPtr& params) {
  if (!params) return;
  const std::string name = params->name().value_or("");
  if (_soundList.count(name)) {
    Logger::trace("Sound Cannot add sound " + name + ". Sound already exists.");
    return;
  }
  if (!sound) return;
  ++_numSounds;
  SoundClipParamsPtr record = params;
  if (const auto split = Utils::getMultiSoundName(name)) {
    if (const auto group = _multiSoundsParams.find(split->first); group != _multiSoundsParams.end()) {
      record = group->second;
    }
  }
  const auto clip = SoundClip::create(sound, record, self(), services_);
  _soundList[name] = clip;
  enterGroup(name, clip);
}

// Replaces a member of the same name in place or appends a new one, then renews the picker, which
// was made from the old names.
void SoundManager::enterGroup(const std::string& name, const std::shared_ptr<SoundClip>& clip) {
  const auto split = Utils::getMultiSoundName(name);
  if (!split) return;
  auto& members = _multiSoundsList[split->first].members;
  const auto found =
      std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.first == split->second; });
  if (found != members.end()) {
    found->second = clip;
  } else {
    members.emplace_back(split->second, clip);
  }
  rebuildPicker(split->first);
}

// A change of members makes a new Queue and drops the old one's state. A group without settings
// uses the RANDOM behavior.
void SoundManager::rebuildPicker(const std::string& groupId) {
  auto& group = _multiSoundsList[groupId];
  std::vector<std::string> names;
  for (const auto& member : group.members) names.push_back(member.first);
  const auto params = _multiSoundsParams.find(groupId);
  const std::string behavior =
      params != _multiSoundsParams.end() ? params->second->playBehavior() : PlayBehavior::RANDOM;
  group.picker = std::make_unique<Queue>(groupId, std::move(names), behavior, services_->random);
}

// The clip leaves the list and its group before it is destroyed, so it can no longer be found by
// name. Its settings remain for a sound registered later under that name.
void SoundManager::removeSound(const std::string& name) {
  const auto found = _soundList.find(name);
  if (found == _soundList.end()) {
    notFound("remove", name);
    return;
  }
  const auto clip = found->second;
  _soundList.erase(found);
  // A removed sound leaves its group too, so the group never picks a destroyed clip.
  if (const auto split = Utils::getMultiSoundName(name)) {
    if (auto group = _multiSoundsList.find(split->first); group != _multiSoundsList.end()) {
      auto& members = group->second.members;
      members.erase(std::remove_if(members.begin(), members.end(), [&](const auto& m) { return m.second == clip; }),
                    members.end());
      if (members.empty()) {
        _multiSoundsList.erase(group);
      } else {
        rebuildPicker(split->first);
      }
    }
  }
  clip->destroy();
  --_numSounds;
}

int SoundManager::getNumSounds(int type) const {
  if (type == -1) return _numSounds;
  return static_cast<int>(std::count_if(_soundList.begin(), _soundList.end(),
                                        [&](const auto& entry) { return entry.second->type() == type; }));
}

std::shared_ptr<SoundClip> SoundManager::listed(const std::string& name) const {
  const auto found = _soundList.find(name);
  return found != _soundList.end() ? found->second : nullptr;
}

// Callers check this before indexing _multiSoundsList, since operator[] would create an empty
// group with no picker.
bool SoundManager::isGroup(const std::string& name) const {
  const auto found = _multiSoundsList.find(name);
  return found != _multiSoundsList.end() && !found->second.members.empty();
}

// For a group each call takes the picker's next member, so two calls can give different clips.
ISoundClipPtr SoundManager::getSound(const std::string& name) {
  if (isGroup(name)) return listed(_multiSoundsList[name].picker->next());
  return listed(name);
}

void SoundManager::notFound(const std::string& action, const std::string& name) const {
  Logger::trace("Sound Cannot " + action + " sound " + name + ". Sound not found.");
}

// Returns null when the sound is still loading, unknown or refused by the limit. A missing sound
// on the lazy list starts its load, and the play follows once the file is in.
ISoundClipChannelPtr SoundManager::playSound(const std::string& name, double pan, double volume, double numLoops,
                                             double startPosition, SoundRoutine onComplete, SoundRoutine onLoop) {
  const auto keep = self();
  std::string target = name;
  if (isGroup(name)) target = _multiSoundsList[name].picker->next();
  // A second request during the load is dropped; the first one's arguments stay.
  if (_waitForLoad.count(target)) return nullptr;
  const auto clip = listed(target);
  if (!clip) {
    notFound("play", target);
    if (_soundPaths && _fileManager) {
      const auto other =
          std::find_if(_soundPaths->begin(), _soundPaths->end(), [&](const auto& e) { return e.first == target; });
      if (other != _soundPaths->end()) {
        startLazyLoad(target, other->second,
                      PendingPlay{pan, volume, numLoops, startPosition, std::move(onComplete), std::move(onLoop)});
      }
    }
    return nullptr;
  }
  // Checked with the requested name, not the picked member, so a group's limit covers the channels
  // of its members together.
  if (!checkMaxPlaybacks(name)) return nullptr;
  return clip->play(volume, numLoops, startPosition, std::move(onComplete), std::move(onLoop), pan);
}

// Tells whether a play may start and, at the limit, makes room for it. With a limit of 3, two
// channels pass; at three, NONE refuses, while other behaviors let stealChannel choose one to
// remove. A sound or group without a record has no limit.
bool SoundManager::checkMaxPlaybacks(const std::string& name) {
  SoundClipParamsPtr params;
  std::vector<std::pair<ISoundClipChannelPtr, std::shared_ptr<SoundClip>>> channels;
  if (isGroup(name)) {
    const auto found = _multiSoundsParams.find(name);
    if (found == _multiSoundsParams.end()) return true;
    params = found->second;
    for (const auto& [member, clip] : _multiSoundsList[name].members) {
      for (const auto& channel : clip->channels()) channels.emplace_back(channel, clip);
    }
  } else {
    const auto found = _soundParams.find(name);
    const auto clip = listed(name);
    if (found == _soundParams.end() || !clip) return true;
    params = found->second;
    for (const auto& channel : clip->channels()) channels.emplace_back(channel, clip);
  }
  // Compared as signed: in an unsigned comparison a negative limit would become a huge one.
  if (static_cast<long long>(channels.size()) < params->maxPlaybacks()) return true;
  if (params->maxPlaybacksBehavior() == PlaybacksBehavior::NONE) return false;
  std::vector<ISoundClipChannelPtr> candidates;
  for (const auto& entry : channels) candidates.push_back(entry.first);
  if (const auto stolen = Utils::stealChannel(candidates, params->maxPlaybacksBehavior())) {
    for (const auto& [channel, clip] : channels) {
      if (channel == stolen) {
        clip->removeChannel(channel, true);
        break;
      }
    }
  }
  return true;
}

// Names that share a path share one load: the second is only marked, and onLazyFileEnded serves
// both.
void SoundManager::startLazyLoad(const std::string& name, const std::string& path, PendingPlay play) {
  // Looked up before this name is entered, or it would find itself and the load would never start.
  const bool alreadyLoading =
      std::any_of(pendingPaths_.begin(), pendingPaths_.end(), [&](const auto& e) { return e.second == path; });
  _waitForLoad[name] = std::move(play);
  pendingPaths_[name] = path;
  if (alreadyLoading) return;
  auto file = _fileManager->getFile(path);
  if (!file) file = _fileManager->createFileFromFileInfo(_fileManager->createFileInfo(path));
  if (!file) return;
  const std::weak_ptr<SoundManager> owner = self();
  subscriptions_.listenTo(file, platform::Event::COMPLETE, owner,
                          [path](SoundManager& manager) { manager.onLazyFileEnded(path, false); });
  subscriptions_.listenTo(file, platform::Event::ERROR, owner,
                          [path](SoundManager& manager) { manager.onLazyFileEnded(path, true); });
  file->load();
}

void SoundManager::onLazyFileEnded(const std::string& path, bool failed) {
  const auto keep = self();
  if (const auto file = _fileManager ? _fileManager->getFile(path) : nullptr) subscriptions_.stopListeningTo(file);
  // Gathered first, because registering erases from pendingPaths_ and would upset a loop over it.
  std::vector<std::string> names;
  for (const auto& [name, waitingPath] : pendingPaths_) {
    if (waitingPath == path) names.push_back(name);
  }
  if (failed) {
    // The marks go, so a later play asks again; the failed file is forgotten so that it is made anew.
    for (const auto& name : names) {
      _waitForLoad.erase(name);
      pendingPaths_.erase(name);
    }
    Logger::trace("Sound Cannot load file " + path + ".");
    if (_fileManager) _fileManager->removeFile(path);
    return;
  }
  const auto [sound, length] = decode(path);
  // The marks go here too, so later plays are not refused as still loading.
  if (!sound) {
    for (const auto& name : names) {
      _waitForLoad.erase(name);
      pendingPaths_.erase(name);
    }
    return;
  }
  for (const auto& name : names) addSoundWithoutParams(sound, name, length);
  checkDuplicatePaths(path, sound, length);
}

// Resolves a group to its listed members and any other name to its single clip, logging misses.
// The shared pointers keep the clips alive while callers loop, even if a callback removes one.
std::vector<std::shared_ptr<SoundClip>> SoundManager::selection(const std::string& name, const char* action) const {
  std::vector<std::shared_ptr<SoundClip>> clips;
  if (isGroup(name)) {
    for (const auto& [member, ignored] : _multiSoundsList.at(name).members) {
      if (const auto clip = listed(name + "#" + member)) {
        clips.push_back(clip);
      } else {
        notFound(action, name + "#" + member);
      }
    }
  } else if (const auto clip = listed(name)) {
    clips.push_back(clip);
  } else {
    notFound(action, name);
  }
  return clips;
}

// Also cancels a play that is still loading: without its marks, onLazyFileEnded no longer finds
// the name and starts nothing for it.
void SoundManager::stopSound(const std::string& name) {
  const auto keep = self();
  const bool pending = _waitForLoad.count(name) > 0;
  for (const auto& clip : selection(name, "stop")) clip->stop(pending);
  _waitForLoad.erase(name);
  pendingPaths_.erase(name);
}

// A waiting play is cancelled, not paused, so resumeSound will not bring it back.
void SoundManager::pauseSound(const std::string& name) {
  const auto keep = self();
  for (const auto& clip : selection(name, "pause")) clip->pause();
  _waitForLoad.erase(name);
  pendingPaths_.erase(name);
}

void SoundManager::resumeSound(const std::string& name) {
  const auto keep = self();
  for (const auto& clip : selection(name, "resume")) clip->resume();
}

// Walks a copy of the list, so callbacks that add or remove sounds do not upset the loop;
// pauseAllSounds and resumeAllSounds do the same. -1 takes every type.
void SoundManager::stopAllSounds(int type) {
  const auto keep = self();
  const auto clips = _soundList;
  for (const auto& [name, clip] : clips) {
    if (type != -1 && clip->type() != type) continue;
    _waitForLoad.erase(name);
    pendingPaths_.erase(name);
    clip->stop();
  }
}

void SoundManager::pauseAllSounds(int type) {
  const auto keep = self();
  const auto clips = _soundList;
  for (const auto& [name, clip] : clips) {
    if (type != -1 && clip->type() != type) continue;
    _waitForLoad.erase(name);
    pendingPaths_.erase(name);
    clip->pause();
  }
}

void SoundManager::resumeAllSounds(int type) {
  const auto keep = self();
  const auto clips = _soundList;
  for (const auto& [name, clip] : clips) {
    if (type == -1 || clip->type() == type) clip->resume();
  }
}

// The event carries no values, so the callers store the new state before sending, ready for
// listeners that ask for it.
void SoundManager::sendClipEvent(const char* type) {
  SoundClipEvent event(type);
  dispatchEvent(event);
}

// Sends an event for each type it sets, even if the flag was already so: -1 sends three. A type
// out of range matches no index and does nothing.
void SoundManager::muteSoundType(int type, bool muted) {
  const auto keep = self();
  for (int t = 0; t < SoundDefines::TYPE_NUM; ++t) {
    if (type != -1 && t != type) continue;
    _typeMuted[t] = muted;
    sendClipEvent(SoundClipEvent::MUTE_CHANGED);
  }
}

void SoundManager::toggleSoundType(int type) {
  if (type != -1 && !validType(type)) return;
  // For every type: unmute all when all are muted, else mute all.
  muteSoundType(type, !isSoundTypeMuted(type));
}

// For -1 the three types must all be muted. With one muted and two audible it gives false, so
// toggleSoundType(-1) mutes everything.
bool SoundManager::isSoundTypeMuted(int type) const {
  if (type == -1) return _typeMuted[0] && _typeMuted[1] && _typeMuted[2];
  return validType(type) && _typeMuted[type];
}

// A single type sends nothing when its volume is unchanged, while -1 sends an event for each type
// regardless. The value is stored unclamped; SoundClipChannel clamps the product.
void SoundManager::setSoundTypeVolume(int type, double volume) {
  const auto keep = self();
  if (type == -1) {
    for (int t = 0; t < SoundDefines::TYPE_NUM; ++t) {
      _typeVolume[t] = volume;
      sendClipEvent(SoundClipEvent::VOLUME_CHANGED);
    }
    return;
  }
  if (!validType(type) || _typeVolume[type] == volume) return;
  _typeVolume[type] = volume;
  sendClipEvent(SoundClipEvent::VOLUME_CHANGED);
}

double SoundManager::getSoundTypeVolume(int type) const { return validType(type) ? _typeVolume[type] : 1.0; }

// Needs initialize first and throws std::logic_error without it. A pack that is unknown or has
// nothing to fetch reports SOUNDS_PACK_LOADED before this returns.
void SoundManager::loadSoundsPack(int packNumber, std::shared_ptr<assets::BatchResourceLoader> externalBatchLoader) {
  if (!_initializing) throw std::logic_error(NOT_INITIALIZED);
  const auto keep = self();
  const auto found = _soundLoadPackPaths.find(packNumber);
  if (found == _soundLoadPackPaths.end()) {
    dispatchEventType(SoundManagerEvent::SOUNDS_PACK_LOADED);
    return;
  }
  auto batch = externalBatchLoader;
  if (batch && std::find(_batchLoaders.begin(), _batchLoaders.end(), batch) == _batchLoaders.end()) {
    _batchLoaders.push_back(batch);
  }
  if (!batch && _context) {
    // A batch reports once, so each pack gets one of its own.
    if (const auto resources = _context->getRealization<assets::IResourceManager>()) {
      batch = std::make_shared<assets::BatchResourceLoader>(*resources);
      _batchLoaders.push_back(batch);
    }
  }
  // Splits the pack: with x known to the file manager and y not, only y's entry stays, so
  // onBatchEnded registers just what this batch was asked for.
  Entries kept;
  for (const auto& [id, path] : found->second) {
    if (_fileManager && batch && !_fileManager->getFile(path)) {
      addFileTo(*batch, path);
      kept.emplace_back(id, path);
    } else {
      put(_duplicatePaths, id, path);
    }
  }
  found->second = kept;
  if (kept.empty()) {
    _soundLoadPackPaths.erase(found);
    dispatchEventType(SoundManagerEvent::SOUNDS_PACK_LOADED);
    return;
  }
  _currentPackLoading = packNumber;
  watchBatch(batch, packNumber);
  if (!externalBatchLoader) batch->load();
}

// Fetches the lazy list in one batch. The list stays until the batch ends, since onBatchEnded
// registers from it. With nothing to add, it is dropped and OTHER_SOUND_LOADED is sent at once.
void SoundManager::loadOtherSounds(std::shared_ptr<assets::BatchResourceLoader> externalBatchLoader) {
  if (!_initializing) throw std::logic_error(NOT_INITIALIZED);
  const auto keep = self();
  auto batch = externalBatchLoader;
  if (batch && std::find(_batchLoaders.begin(), _batchLoaders.end(), batch) == _batchLoaders.end()) {
    _batchLoaders.push_back(batch);
  }
  if (!batch && _context) {
    if (const auto resources = _context->getRealization<assets::IResourceManager>()) {
      batch = std::make_shared<assets::BatchResourceLoader>(*resources);
      _batchLoaders.push_back(batch);
    }
  }
  bool added = false;
  if (_soundPaths) {
    for (const auto& [id, path] : *_soundPaths) {
      if (_fileManager && batch && !_fileManager->getFile(path)) {
        // addFileTo stands on the left so that it runs for each such path; the other way round,
        // the first success would skip the rest.
        added = addFileTo(*batch, path) || added;
      } else {
        put(_duplicatePaths, id, path);
      }
    }
  }
  if (!added) {
    _soundPaths.reset();
    dispatchEventType(SoundManagerEvent::OTHER_SOUND_LOADED);
    return;
  }
  watchBatch(batch, OTHER_SOUNDS);
  batch->load();
}

// Clips are removed first, from a copy because removeSound erases from _soundList, and while the
// groups still exist for it to update. Clearing the subscriptions then stops loads still under way
// from calling back.
void SoundManager::destroy() {
  const auto clips = _soundList;
  for (const auto& [name, clip] : clips) removeSound(name);
  subscriptions_.clear();
  _soundList.clear();
  _soundParams.clear();
  _soundPaths.reset();
  _soundLoadPackPaths.clear();
  _multiSoundsList.clear();
  _multiSoundsParams.clear();
  _duplicatePaths.clear();
  _waitForLoad.clear();
  pendingPaths_.clear();
  _batchLoaders.clear();
}

}  // namespace zandle::core::sounds
