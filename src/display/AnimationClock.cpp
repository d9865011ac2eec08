#include "display/AnimationClock.h"

#include <algorithm>

namespace zandle::display {

void AnimationClock::add(const std::shared_ptr<IAnimatable>& object) {
  if (!object || contains(object.get())) return;
  objects_.push_back(std::make_shared<Entry>(Entry{object, object.get(), true}));
}

void AnimationClock::remove(const IAnimatable* object) {
  for (auto& entry : objects_) {
    if (entry->key == object) entry->active = false;
  }
  std::erase_if(objects_, [&](const auto& entry) { return entry->key == object; });
}

bool AnimationClock::contains(const IAnimatable* object) const {
  return std::any_of(objects_.begin(), objects_.end(), [&](const auto& entry) {
    return entry->active && entry->key == object && !entry->object.expired();
  });
}

AnimationClock::CallId AnimationClock::delayCall(std::function<void()> call, double seconds,
                                                 std::weak_ptr<const void> owner) {
  return calls_.add(std::move(call), seconds, std::move(owner));
}

void AnimationClock::cancel(CallId id) { calls_.cancel(id); }
void AnimationClock::forgetOwner(const void* owner) { calls_.cancelOwner(owner); }

void AnimationClock::advanceTime(double seconds) {
  seconds = std::max(0.0, seconds);
  elapsed_ += seconds;

  // Snapshots: what handlers add waits for the next advance, what they remove is skipped.
  const auto objects = objects_;
  for (const auto& entry : objects) {
    if (!entry->active) continue;
    if (auto object = entry->object.lock()) object->advanceTime(seconds);
  }
  std::erase_if(objects_, [](const auto& entry) { return entry->object.expired(); });

  calls_.advance(seconds);
}

}  // namespace zandle::display
