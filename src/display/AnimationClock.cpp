/*
 * Moves the registered objects forward first, then counts down the delayed calls and runs those
 * that are due. Entries are shared between the lists and the snapshots of a running advance, so
 * clearing an entry's active flag also stops it there.
 */
#include "display/AnimationClock.h"

#include <algorithm>

namespace zandle::display {

void AnimationClock::add(const std::shared_ptr<IAnimatable>& object) {
  if (!object || contains(object.get())) return;
  objects_.push_back(std::make_shared<Entry>(Entry{object, object.get(), true}));
}

void AnimationClock::remove(const IAnimatable* object) {
  for (auto& entry : objects_) {
    // Erasing alone would not reach a snapshot that advanceTime is still walking.
    if (entry->key == object) entry->active = false;
  }
  std::erase_if(objects_, [&](const auto& entry) { return entry->key == object; });
}

bool AnimationClock::contains(const IAnimatable* object) const {
  return std::any_of(objects_.begin(), objects_.end(), [&](const auto& entry) {
    // An expired entry does not count, so a new object at a reused address can still be added.
    return entry->active && entry->key == object && !entry->object.expired();
  });
}

AnimationClock::CallId AnimationClock::delayCall(std::function<void()> call, double seconds,
                                                 std::weak_ptr<const void> owner) {
  auto entry = std::make_shared<DelayedCall>();
  entry->id = nextId_++;
  entry->call = std::move(call);
  entry->remaining = std::max(0.0, seconds);
  // The plain address lets forgetOwner find the call without locking the owner.
  entry->ownerKey = owner.lock().get();
  entry->owner = std::move(owner);
  calls_.push_back(entry);
  return entry->id;
}

void AnimationClock::cancel(CallId id) {
  for (auto& call : calls_) {
    if (call->id == id) call->active = false;
  }
  std::erase_if(calls_, [&](const auto& call) { return call->id == id; });
}

void AnimationClock::forgetOwner(const void* owner) {
  if (!owner) return;
  for (auto& call : calls_) {
    if (call->ownerKey == owner) call->active = false;
  }
  std::erase_if(calls_, [&](const auto& call) { return call->ownerKey == owner; });
}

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

  // Taken after the objects have moved, so a call one of them made just now is already counted
  // down.
  const auto calls = calls_;
  for (const auto& call : calls) {
    if (!call->active) continue;
    call->remaining -= seconds;
    // The tolerance absorbs rounding: ten steps of 0.1 taken from 1.0 leave about 1.4e-16, which
    // would otherwise cost another advance.
    if (call->remaining > 1e-9) continue;
    call->active = false;
    std::erase_if(calls_, [&](const auto& c) { return c == call; });
    // Holding the owner keeps it alive while its code runs.
    auto owner = call->owner.lock();
    if (!owner) continue;
    const auto run = std::move(call->call);
    run();
  }
  std::erase_if(calls_, [](const auto& call) { return call->owner.expired(); });
}

}  // namespace zandle::display
