#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace zandle::platform::store {

// The outcome of writing a local store to the device.
enum class FlushStatus {
  FLUSHED,  // written
  PENDING,  // not written for want of space; kept and tried again at the next flush
};

// The runtime's named local store: a data object of keys and values, written to the device by an
// explicit flush. Failures are `LocalStoreError`s; what a failed flush did not write stays in the data
// object and is written by a later flush.
class ILocalStore {
 public:
  using Value = nlohmann::json;

  virtual ~ILocalStore() = default;

  // The value in the data object, or null when the key has none.
  virtual const Value* getValue(const std::string& key) const = 0;
  virtual void setValue(const std::string& key, Value value) = 0;
  // The key leaves the data object at once and the device at the next flush, with the other pending
  // writes.
  virtual void removeValue(const std::string& key) = 0;
  // The keys of the data object, in order.
  virtual std::vector<std::string> keys() const = 0;
  virtual FlushStatus flush() = 0;
  // Deletes every value, in the data object and on the device.
  virtual FlushStatus clear() = 0;

  // Flushes between these two go to the device together at the end of the outermost batch, or, when
  // it is abandoned, not at all, and the data object returns to what it held at its start.
  virtual void beginBatch() = 0;
  virtual FlushStatus endBatch(bool abandoned) = 0;
};

}  // namespace zandle::platform::store
