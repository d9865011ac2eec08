#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/store/ILocalStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zandle::platform::store {

// A named local store kept in one SQLite database, "<name>.db", in the given folder or, without one,
// in the user's data folder. Values are kept as JSON text. The database is in WAL mode and writes
// under SQLite's locks, so two copies of the game at once cannot corrupt it; a copy that finds the
// store locked waits up to the busy timeout.
//
// A file that cannot be opened as a database is left exactly as it is.
class SqliteLocalStore final : public ILocalStore {
 public:
  static constexpr int DEFAULT_BUSY_TIMEOUT_MS = 2000;
  static constexpr const char* FILE_EXTENSION = ".db";
  // The folder of the application under the user's data folder.
  static constexpr const char* APPLICATION_FOLDER = "zandle";

  // Throws `LocalStoreError` when the name is not a plain name or the store cannot be opened.
  SqliteLocalStore(const std::string& name, const std::optional<std::string>& folder,
                   int busyTimeoutMs = DEFAULT_BUSY_TIMEOUT_MS);
  ~SqliteLocalStore() override;

  const Value* getValue(const std::string& key) const override;
  void setValue(const std::string& key, Value value) override;
  void removeValue(const std::string& key) override;
  std::vector<std::string> keys() const override;
  FlushStatus flush() override;
  FlushStatus clear() override;
  void beginBatch() override;
  FlushStatus endBatch(bool abandoned) override;

  const std::filesystem::path& file() const { return file_; }

  // A name that can be a file name as it stands: not empty, no separator, not "." or "..".
  static bool isPlainName(std::string_view name);
  // The user's data folder for this application; throws `LocalStoreError` when there is none.
  static std::filesystem::path defaultFolder();

 private:
  struct DatabaseClose {
    void operator()(sqlite3* database) const;
  };
  struct StatementFinalize {
    void operator()(sqlite3_stmt* statement) const;
  };
  struct Failure {
    int code;
    std::string message;
  };
  struct Snapshot {
    std::map<std::string, Value> data;
    std::set<std::string> dirty;
    bool clearPending = false;
  };

  void open(int busyTimeoutMs);
  void load();
  void execute(const char* sql);
  void writePending(bool inBatch);
  [[noreturn]] void fail(const std::string& what) const;
  void rollbackQuietly();
  void failBatch(const Failure& failure);
  FlushStatus report(const Failure& failure) const;
  void resetBatch();

  std::string name_;
  std::filesystem::path file_;
  std::unique_ptr<sqlite3, DatabaseClose> database_;
  std::unique_ptr<sqlite3_stmt, StatementFinalize> upsert_;
  std::unique_ptr<sqlite3_stmt, StatementFinalize> remove_;

  std::map<std::string, Value> data_;
  std::set<std::string> dirty_;  // keys set or removed since their last write
  bool clearPending_ = false;    // a clear not yet written

  int batchDepth_ = 0;
  bool batchAbandoned_ = false;
  std::optional<Failure> batchFailure_;  // once set, nothing more is written in this batch
  std::set<std::string> batchWritten_;
  bool batchCleared_ = false;
  Snapshot batchStart_;
};

}  // namespace zandle::platform::store
