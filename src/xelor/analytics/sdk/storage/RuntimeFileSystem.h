#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/store/ILocalStore.h"
#include "xelor/analytics/sdk/storage/IFileSystem.h"

namespace zandle::xelor::analytics::sdk {

// The analytics store over one named local store of the runtime. When the store cannot be opened, or
// its first write fails, it runs on memory for the rest of the run, with one warning line. A write
// that is pending for want of space keeps working on the store: what was not written waits for the
// next write.
//
// Event messages are kept as their documents under their `eventId`.
class RuntimeFileSystem final : public IFileSystem {
 public:
  // Opens the store of a name; throws when it cannot.
  using Opener = std::function<std::shared_ptr<platform::store::ILocalStore>(const std::string& name)>;

  static constexpr const char* USER_ID = "UserId";
  static constexpr const char* DEVICE_ID = "DeviceId";
  static constexpr const char* LOG = "log";

  RuntimeFileSystem(const std::string& name, Opener opener);

  // Opens stores through the one-instance registry, in the folder given (the user's data folder
  // without one), so the environment, the queue and the log share one store.
  static Opener registryOpener(std::optional<std::string> folder);

  void initialize(const std::string& name) override;
  std::vector<EventMessage> loadStorage() override;
  void saveData(const std::string& name, const Value& value) override;
  void addData(const std::string& name, const Value& value) override;
  std::optional<Value> loadData(const std::string& name) override;
  void clearData(const std::optional<std::string>& name = std::nullopt) override;
  Value loadOrSetDefaultData(const std::string& name, const Value& defaultValue) override;
  void clear() override;
  void flush() override;

  // The size of the stored texts in bytes.
  std::size_t size() const;
  // Drops the store and the table; later calls work on an empty table.
  void destroy();

  bool isInMemory() const { return inMemory_; }

 private:
  void useMemory(const std::string& reason);
  void write();

  Opener opener_;
  std::string name_;
  std::shared_ptr<platform::store::ILocalStore> store_;
  bool inMemory_ = false;
};

}  // namespace zandle::xelor::analytics::sdk
