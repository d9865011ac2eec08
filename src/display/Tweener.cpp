/*
 * Runs property tweens and delayed calls from a single clock, advanceTime, which handles the
 * tweens first and the calls after them. Both lists hold shared entries with an active flag: the
 * kill methods clear the flag and erase the entry, and the flag is what stops an entry that a
 * running advance still holds in its snapshot. Targets and owners are locked only for the moment
 * of use.
 */
#include "display/Tweener.h"

#include <algorithm>
#include <stdexcept>

namespace zandle::display {

void Tweener::to(const std::shared_ptr<ITweenable>& target, double seconds, std::vector<Property> properties,
                 Options options) {
  if (!target) return;
  auto tween = std::make_shared<Tween>();
  for (auto& property : properties) {
    // Every start value is read before anything is stopped, so an unknown property throws and
    // leaves the target's running tween as it was.
    const auto from = target->tweenValue(property.name);
    if (!from) throw std::invalid_argument("Cannot tween the property \"" + property.name + "\"");
    tween->tracks.push_back(Track{std::move(property.name), *from, property.to});
  }
  killTweensOf(target.get());
  tween->target = target;
  // The address identifies the target without locking it, also once it has expired.
  tween->key = target.get();
  tween->duration = std::max(0.0, seconds);
  tween->options = std::move(options);
  tweens_.push_back(std::move(tween));
}

void Tweener::killTweensOf(const ITweenable* target) {
  for (auto& tween : tweens_) {
    if (tween->key == target) tween->active = false;
  }
  std::erase_if(tweens_, [&](const auto& tween) { return tween->key == target; });
}

bool Tweener::isTweening(const ITweenable* target) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& tween) { return tween->key == target; });
}

// Negative delays count as 0. An owner that has already expired leaves a null key, and the entry
// is dropped by the next advance without running.
Tweener::CallId Tweener::delayedCall(double seconds, std::function<void()> call, std::weak_ptr<const void> owner) {
  auto entry = std::make_shared<DelayedCall>();
  entry->id = nextId_++;
  entry->remaining = std::max(0.0, seconds);
  entry->call = std::move(call);
  entry->ownerKey = owner.lock().get();
  entry->owner = std::move(owner);
  calls_.push_back(entry);
  return entry->id;
}

void Tweener::killDelayedCall(CallId id) {
  for (auto& call : calls_) {
    if (call->id == id) call->active = false;
  }
  std::erase_if(calls_, [&](const auto& call) { return call->id == id; });
}

void Tweener::killDelayedCallsOf(const void* owner) {
  if (!owner) return;
  for (auto& call : calls_) {
    if (call->ownerKey == owner) call->active = false;
  }
  std::erase_if(calls_, [&](const auto& call) { return call->ownerKey == owner; });
}

void Tweener::advanceTime(double seconds) {
  seconds = std::max(0.0, seconds);
  // Snapshots: tweens and calls made by handlers start with the next advance.
  const auto tweens = tweens_;
  for (const auto& tween : tweens) {
    if (!tween->active) continue;
    auto target = tween->target.lock();
    if (!target) {
      tween->active = false;
      continue;
    }
    tween->elapsed += seconds;
    // The share of the time that has passed, at most 1: 0.5 of 2 seconds gives 0.25. A zero
    // duration goes straight to 1, which also avoids dividing by zero.
    const double t = tween->duration > 0 ? std::min(1.0, tween->elapsed / tween->duration) : 1.0;
    const double eased = applyEase(tween->options.ease, t);
    for (const auto& track : tween->tracks) {
      // The last step writes the end value itself, so neither rounding nor the ease can leave the
      // property beside it.
      target->setTweenValue(track.name, t >= 1 ? track.to : track.from + (track.to - track.from) * eased);
      if (!tween->active) break;  // a property setter killed it
    }
    if (t >= 1 && tween->active) {
      tween->active = false;
      // Removed before onComplete runs, so the handler sees the target as no longer tweening and
      // may start a new tween of it.
      std::erase_if(tweens_, [&](const auto& other) { return other == tween; });
      if (tween->options.onComplete) {
        const auto done = std::move(tween->options.onComplete);
        done();
      }
    }
  }
  std::erase_if(tweens_, [](const auto& tween) { return !tween->active; });

  const auto calls = calls_;
  for (const auto& call : calls) {
    if (!call->active) continue;
    call->remaining -= seconds;
    // Repeated subtraction can leave a tiny remainder where zero is meant; the tolerance keeps
    // that from costing one more advance.
    if (call->remaining > 1e-9) continue;
    call->active = false;
    std::erase_if(calls_, [&](const auto& other) { return other == call; });
    auto owner = call->owner.lock();
    if (!owner) continue;
    // Moved to a local, so the function lives through its own run whatever happens to the entry.
    const auto run = std::move(call->call);
    run();
  }
  // Drops calls whose owner has gone before their time was up.
  std::erase_if(calls_, [](const auto& call) { return call->owner.expired(); });
}

}  // namespace zandle::display
