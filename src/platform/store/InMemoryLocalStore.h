#pragma once

#include <map>
#include <string>

#include "platform/store/ILocalStore.h"

namespace zandle::platform::store {

// A local store that keeps its values in memory only, for a run whose store on the device cannot be
// used. Every flush succeeds and writes nothing; batches nest, and an abandoned one puts back what the
// values were at the start of the outermost batch.
class InMemoryLocalStore final : public ILocalStore {
 public:
  const Value* getValue(const std::string& key) const override;
  void setValue(const std::string& key, Value value) override;
  void removeValue(const std::string& key) override;
  std::vector<std::string> keys() const override;
  FlushStatus flush() override { return FlushStatus::FLUSHED; }
  FlushStatus clear() override;

  void beginBatch() override;
  FlushStatus endBatch(bool abandoned) override;

 private:
  std::map<std::string, Value> data_;
  int batchDepth_ = 0;
  bool batchAbandoned_ = false;
  std::map<std::string, Value> batchStart_;
};

}  // namespace zandle::platform::store
