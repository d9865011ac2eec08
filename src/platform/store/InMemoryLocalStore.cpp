/*
 * Holds the values in a map, where a change counts at once. The outermost batch copies the whole
 * map at its start, and an abandoned one moves that copy back when the depth counter returns to
 * zero.
 */
#include "platform/store/InMemoryLocalStore.h"

#include <utility>

namespace zandle::platform::store {

const ILocalStore::Value* InMemoryLocalStore::getValue(const std::string& key) const {
  const auto found = data_.find(key);
  return found == data_.end() ? nullptr : &found->second;
}

void InMemoryLocalStore::setValue(const std::string& key, Value value) { data_[key] = std::move(value); }

void InMemoryLocalStore::removeValue(const std::string& key) { data_.erase(key); }

std::vector<std::string> InMemoryLocalStore::keys() const {
  std::vector<std::string> result;
  result.reserve(data_.size());
  for (const auto& entry : data_) result.push_back(entry.first);
  return result;
}

FlushStatus InMemoryLocalStore::clear() {
  data_.clear();
  return FlushStatus::FLUSHED;
}

void InMemoryLocalStore::beginBatch() {
  if (batchDepth_++ > 0) return;
  batchAbandoned_ = false;
  batchStart_ = data_;
}

FlushStatus InMemoryLocalStore::endBatch(bool abandoned) {
  if (batchDepth_ == 0) return FlushStatus::FLUSHED;
  // Abandoning sticks: an inner batch that is abandoned undoes the outer one too, even if that
  // ends normally.
  batchAbandoned_ = batchAbandoned_ || abandoned;
  if (--batchDepth_ > 0) return FlushStatus::FLUSHED;
  if (batchAbandoned_) data_ = std::move(batchStart_);
  batchStart_.clear();
  return FlushStatus::FLUSHED;
}

}  // namespace zandle::platform::store
