/*
 * Picks the next member of a sound group and returns its full name. The constructor puts the
 * members in order once; next then either draws freely or walks the list and starts again at its
 * end.
 */
#include "core/sounds/Queue.h"

#include <algorithm>

#include "core/sounds/PlayBehavior.h"
#include "core/sounds/Utils.h"
#include "platform/Random.h"

namespace zandle::core::sounds {

Queue::Queue(std::string mainSoundName, std::vector<std::string> soundNums, std::string playBehavior,
             std::shared_ptr<platform::Random> random)
    : _soundNums(std::move(soundNums)),
      _playBehavior(std::move(playBehavior)),
      _mainSoundName(std::move(mainSoundName)),
      random_(std::move(random)) {
  if (_playBehavior == PlayBehavior::RANDOM || _playBehavior == PlayBehavior::SHUFFLE) {
    _soundNums = Utils::shuffleArray(_soundNums, *random_);
  } else if (_playBehavior == PlayBehavior::SEQUENCE) {
    // Ordered by the number read from each member; the stable sort keeps equal ones in their given
    // order.
    std::stable_sort(_soundNums.begin(), _soundNums.end(), [](const std::string& a, const std::string& b) {
      return Utils::readNumber(a) < Utils::readNumber(b);
    });
  }
}

const std::string& Queue::next() {
  if (_soundNums.empty()) {
    // A group without members plays under its plain id.
    _next = _mainSoundName;
    return _next;
  }
  const auto count = static_cast<int>(_soundNums.size());
  std::string member;
  if (_playBehavior == PlayBehavior::RANDOM) {
    auto index = static_cast<int>(random_->nextFraction() * count);
    // With 4 members a fraction of 0.6 gives index 2; the clamp keeps a fraction of 1 inside the
    // list.
    member = _soundNums[static_cast<std::size_t>(std::min(index, count - 1))];
  } else {
    if (_count >= count) {
      _count = 0;
      // Each round plays every member once before the order is drawn anew.
      if (_playBehavior == PlayBehavior::SHUFFLE) _soundNums = Utils::shuffleArray(_soundNums, *random_);
    }
    member = _soundNums[static_cast<std::size_t>(_count)];
    ++_count;
  }
  // The result lives in a field, so the returned reference changes with the next call.
  _next = _mainSoundName + "#" + member;
  return _next;
}

}  // namespace zandle::core::sounds
