/*
 * Keeps pending calls in creation order and counts their remaining seconds down. Adding appends an
 * entry; advance takes each due entry off the list, checks that its owner is still alive and then
 * runs it. The entries are shared pointers, so a cancel made by a running call also reaches the
 * copy that advance is walking, through the active flag.
 */
#include "display/DelayedCalls.h"

#include <algorithm>

namespace zandle::display {

DelayedCalls::CallId DelayedCalls::add(std::function<void()> call, double seconds, std::weak_ptr<const void> owner) {
  auto entry = std::make_shared<Call>();
  entry->id = nextId_++;
  entry->call = std::move(call);
  entry->remaining = std::max(0.0, seconds);
  // Read before owner is moved from; it stays comparable in cancelOwner after the owner has gone.
  entry->ownerKey = owner.lock().get();
  entry->owner = std::move(owner);
  calls_.push_back(entry);
  return entry->id;
}

void DelayedCalls::cancel(CallId id) {
  for (auto& call : calls_)
    if (call->id == id) call->active = false;
  std::erase_if(calls_, [&](const auto& call) { return call->id == id; });
}

void DelayedCalls::cancelOwner(const void* owner) {
  if (!owner) return;
  for (auto& call : calls_)
    if (call->ownerKey == owner) call->active = false;
  std::erase_if(calls_, [&](const auto& call) { return call->ownerKey == owner; });
}

void DelayedCalls::advance(double seconds) {
  const auto calls = calls_;
  for (const auto& call : calls) {
    if (!call->active) continue;
    call->remaining -= seconds;
    // The slack absorbs rounding: taking 0.1 from 1.0 ten times leaves about 1.4e-16, which counts
    // as due.
    if (call->remaining > 1e-9) continue;
    call->active = false;
    std::erase_if(calls_, [&](const auto& other) { return other == call; });
    auto owner = call->owner.lock();
    if (!owner) continue;
    const auto run = std::move(call->call);
    run();
  }
  std::erase_if(calls_, [](const auto& call) { return call->owner.expired(); });
}

}  // namespace zandle::display
