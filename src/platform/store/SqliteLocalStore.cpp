/*
 * Keeps the whole store in memory and uses the database as its durable copy: opening loads the
 * rows once, reads are answered from the map, and changes mark their keys as dirty. A flush turns
 * the dirty keys into one transaction, or adds them to the transaction that an outermost batch
 * holds open. SQLite failures travel as an internal exception up to the flush or batch code, which
 * rolls back, keeps the changes marked for a later flush and reports the outcome.
 */
#include "platform/store/SqliteLocalStore.h"

#include <SDL.h>
#include <sqlite3.h>

#include <system_error>

#include "platform/Diagnostics.h"
#include "platform/store/LocalStoreError.h"

namespace zandle::platform::store {

namespace {

// A failed SQLite call, with its result code, inside this file only.
class SqliteException : public std::runtime_error {
 public:
  SqliteException(int code, const std::string& message) : std::runtime_error(message), code(code) {}
  int code;
};

// A line in the application logger's form; the logger itself lives in a layer above this one.
void logLine(const std::string& message) { Diagnostics::write("4: Log :  " + message); }

}  // namespace

void SqliteLocalStore::DatabaseClose::operator()(sqlite3* database) const { sqlite3_close_v2(database); }

void SqliteLocalStore::StatementFinalize::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

// The length 3 is given so that the NUL counts as a forbidden character; a plain literal would end
// before it.
bool SqliteLocalStore::isPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::filesystem::path SqliteLocalStore::defaultFolder() {
  char* folder = SDL_GetPrefPath("", APPLICATION_FOLDER);
  if (!folder) throw LocalStoreError(std::string("there is no user data folder: ") + SDL_GetError());
  std::filesystem::path path(folder);
  // SDL allocated the string, so SDL frees it, after the path has taken its copy.
  SDL_free(folder);
  return path;
}

SqliteLocalStore::SqliteLocalStore(const std::string& name, const std::optional<std::string>& folder, int busyTimeoutMs)
    : name_(name) {
  if (!isPlainName(name)) throw LocalStoreError("the store name \"" + name + "\" is not a plain name");
  const std::filesystem::path directory = folder ? std::filesystem::path(*folder) : defaultFolder();
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) throw LocalStoreError("the folder " + directory.string() + " cannot be made: " + error.message());
  file_ = directory / (name + FILE_EXTENSION);
  open(busyTimeoutMs);
  load();
}

// An open batch is undone. Changes not yet flushed are not written here, so the owner has to flush
// before letting go of the store.
SqliteLocalStore::~SqliteLocalStore() {
  if (batchDepth_ > 0) rollbackQuietly();
}

void SqliteLocalStore::open(int busyTimeoutMs) {
  sqlite3* database = nullptr;
  const int opened = sqlite3_open_v2(file_.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Owned before the result is checked: a failed open usually still yields a handle, which must be
  // closed and which holds the error text that `fail` reads.
  database_.reset(database);
  if (opened != SQLITE_OK) fail("cannot be opened");
  sqlite3_extended_result_codes(database, 1);
  // Set before the first statement, so that opening also waits for a lock held by another process.
  sqlite3_busy_timeout(database, busyTimeoutMs);
  try {
    // Reading first: a file that is not a database fails here, before anything writes to it.
    execute("SELECT count(*) FROM sqlite_master");
    // SQLite may quietly open a write-protected file for reading only; this turns that into a
    // failure at the start instead of at the first flush.
    if (sqlite3_db_readonly(database, "main") == 1) throw SqliteException(SQLITE_READONLY, "read-only");
    execute("PRAGMA journal_mode = WAL");
    // In WAL mode this syncs the log at each commit, so a flushed value survives a power loss.
    execute("PRAGMA synchronous = FULL");
    execute("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID");
  } catch (const SqliteException& exception) {
    throw LocalStoreError("the local store " + file_.string() + " cannot be opened (" + exception.what() + ")");
  }
  sqlite3_stmt* upsert = nullptr;
  if (sqlite3_prepare_v2(database, "INSERT OR REPLACE INTO entries (key, value) VALUES (?1, ?2)", -1, &upsert,
                         nullptr) != SQLITE_OK)
    fail("cannot be prepared");
  upsert_.reset(upsert);
  sqlite3_stmt* remove = nullptr;
  if (sqlite3_prepare_v2(database, "DELETE FROM entries WHERE key = ?1", -1, &remove, nullptr) != SQLITE_OK)
    fail("cannot be prepared");
  remove_.reset(remove);
}

// Fills the map without marking keys as dirty, since these values are already in the file.
void SqliteLocalStore::load() {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(database_.get(), "SELECT key, value FROM entries", -1, &raw, nullptr) != SQLITE_OK)
    fail("cannot be read");
  std::unique_ptr<sqlite3_stmt, StatementFinalize> select(raw);
  int step;
  while ((step = sqlite3_step(raw)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    // The text is fetched before its byte count, so that the count belongs to the UTF-8 form.
    // Building from the count also keeps any NUL inside the text.
    const std::string keyText(key ? key : "", static_cast<std::size_t>(sqlite3_column_bytes(raw, 0)));
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 1));
    const std::string valueText(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(raw, 1)));
    // The last argument turns off exceptions: bad JSON comes back as a discarded value, so one bad
    // row does not stop the load.
    Value value = Value::parse(valueText, nullptr, false);
    // A value that is not JSON is left in the file untouched and reads as absent.
    if (value.is_discarded()) {
      logLine("Warning! Unreadable value under \"" + keyText + "\" in the local store " + name_);
      continue;
    }
    data_[keyText] = std::move(value);
  }
  if (step != SQLITE_DONE) fail("cannot be read");
}

void SqliteLocalStore::execute(const char* sql) {
  char* message = nullptr;
  const int result = sqlite3_exec(database_.get(), sql, nullptr, nullptr, &message);
  if (result != SQLITE_OK) {
    // Copied first, because the message belongs to SQLite and is freed before the throw.
    const std::string text = message ? message : sqlite3_errstr(result);
    sqlite3_free(message);
    throw SqliteException(result, text);
  }
}

// Reads the connection's latest error, so it must be called before any further call on the same
// connection.
void SqliteLocalStore::fail(const std::string& what) const {
  const char* detail = database_ ? sqlite3_errmsg(database_.get()) : "out of memory";
  throw LocalStoreError("the local store " + file_.string() + " " + what + " (" + detail + ")");
}

void SqliteLocalStore::rollbackQuietly() {
  // Autocommit is off only inside a transaction. SQLite ends some failed transactions by itself,
  // and then there is nothing left to roll back.
  if (database_ && sqlite3_get_autocommit(database_.get()) == 0)
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

const ILocalStore::Value* SqliteLocalStore::getValue(const std::string& key) const {
  const auto found = data_.find(key);
  return found == data_.end() ? nullptr : &found->second;
}

void SqliteLocalStore::setValue(const std::string& key, Value value) {
  data_[key] = std::move(value);
  dirty_.insert(key);
}

void SqliteLocalStore::removeValue(const std::string& key) {
  data_.erase(key);
  // The key stays marked although its value is gone; `writePending` takes a marked key without a
  // value as a row to delete.
  dirty_.insert(key);
}

std::vector<std::string> SqliteLocalStore::keys() const {
  std::vector<std::string> result;
  result.reserve(data_.size());
  for (const auto& entry : data_) result.push_back(entry.first);
  return result;
}

// Writes inside a transaction the caller has opened. It leaves the dirty marks alone, so a throw
// halfway loses none of them; the caller drops them after success.
void SqliteLocalStore::writePending(bool inBatch) {
  if (clearPending_) {
    // Goes first, so that values set after the clear survive it: a clear followed by setting "a"
    // leaves just "a" in the table.
    execute("DELETE FROM entries");
    if (inBatch) batchCleared_ = true;
  }
  sqlite3_stmt* upsert = upsert_.get();
  for (const std::string& key : dirty_) {
    const auto found = data_.find(key);
    if (found == data_.end()) {
      sqlite3_stmt* remove = remove_.get();
      // A statement that has been stepped must be reset before it takes new bindings, here those
      // of the next key.
      sqlite3_reset(remove);
      sqlite3_bind_text(remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      const int result = sqlite3_step(remove);
      sqlite3_reset(remove);
      if (result != SQLITE_DONE) throw SqliteException(result, sqlite3_errmsg(database_.get()));
      if (inBatch) batchWritten_.insert(key);
      continue;
    }
    // Invalid UTF-8 in a text becomes U+FFFD rather than a value that can never be written.
    const std::string text = found->second.dump(-1, ' ', false, Value::error_handler_t::replace);
    sqlite3_reset(upsert);
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(upsert, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    const int result = sqlite3_step(upsert);
    sqlite3_reset(upsert);
    if (result != SQLITE_DONE) throw SqliteException(result, sqlite3_errmsg(database_.get()));
    if (inBatch) batchWritten_.insert(key);
  }
}

// A full disk is the one failure that is returned; any other is thrown. The low byte of an
// extended code is its primary code: 517 & 0xff gives 5, which is SQLITE_BUSY.
FlushStatus SqliteLocalStore::report(const Failure& failure) const {
  if ((failure.code & 0xff) == SQLITE_FULL) return FlushStatus::PENDING;
  throw LocalStoreError("the local store " + file_.string() + " cannot be written (" + failure.message + ")");
}

FlushStatus SqliteLocalStore::flush() {
  if (batchDepth_ > 0) {
    // After a failure the batch's transaction is gone, so writing on would commit changes one by
    // one. The keys stay dirty and the first failure is reported again.
    if (batchFailure_) return report(*batchFailure_);
    try {
      writePending(true);
    } catch (const SqliteException& exception) {
      failBatch({exception.code, exception.what()});
      return report(*batchFailure_);
    }
    dirty_.clear();
    clearPending_ = false;
    // Within a batch this means written to the open transaction; the data is durable once
    // `endBatch` commits.
    return FlushStatus::FLUSHED;
  }
  if (dirty_.empty() && !clearPending_) return FlushStatus::FLUSHED;
  try {
    // Takes the write lock at once, so waiting for another writer happens here and not halfway
    // through the writes.
    execute("BEGIN IMMEDIATE");
    writePending(false);
    execute("COMMIT");
  } catch (const SqliteException& exception) {
    rollbackQuietly();
    return report({exception.code, exception.what()});
  }
  dirty_.clear();
  clearPending_ = false;
  return FlushStatus::FLUSHED;
}

FlushStatus SqliteLocalStore::clear() {
  data_.clear();
  // Earlier marks can go, as the pending clear deletes their rows anyway. It also deletes the
  // unreadable rows that `load` skipped.
  dirty_.clear();
  clearPending_ = true;
  return flush();
}

void SqliteLocalStore::beginBatch() {
  if (batchDepth_++ > 0) return;
  resetBatch();
  // The marks are saved with the data, so changes made but not flushed before the batch are still
  // pending if it is abandoned.
  batchStart_ = {data_, dirty_, clearPending_};
  try {
    execute("BEGIN IMMEDIATE");
  } catch (const SqliteException& exception) {
    // Not thrown, so the depth stays matched with `endBatch`; the next flush or the end of the
    // batch reports it.
    batchFailure_ = Failure{exception.code, exception.what()};
  }
}

// If "a" was flushed in the batch and writing "b" then fails, the rollback undoes both, and both
// end up dirty again.
void SqliteLocalStore::failBatch(const Failure& failure) {
  rollbackQuietly();
  // Nothing of the batch reached the device: all of it waits for the next flush, which writes it in
  // one transaction.
  dirty_.insert(batchWritten_.begin(), batchWritten_.end());
  batchWritten_.clear();
  if (batchCleared_) clearPending_ = true;
  batchCleared_ = false;
  batchFailure_ = failure;
}

void SqliteLocalStore::resetBatch() {
  batchAbandoned_ = false;
  batchFailure_.reset();
  batchWritten_.clear();
  batchCleared_ = false;
  batchStart_ = {};
}

// Commits what was flushed during the batch. Keys changed but never flushed stay dirty and wait
// for a later flush.
FlushStatus SqliteLocalStore::endBatch(bool abandoned) {
  if (batchDepth_ == 0) return FlushStatus::FLUSHED;
  batchAbandoned_ = batchAbandoned_ || abandoned;
  if (--batchDepth_ > 0) return FlushStatus::FLUSHED;
  if (batchAbandoned_) {
    rollbackQuietly();
    data_ = std::move(batchStart_.data);
    dirty_ = std::move(batchStart_.dirty);
    clearPending_ = batchStart_.clearPending;
    resetBatch();
    // Counts as success even after a failed write, since nothing of the batch is left to write.
    return FlushStatus::FLUSHED;
  }
  if (!batchFailure_) {
    try {
      execute("COMMIT");
    } catch (const SqliteException& exception) {
      failBatch({exception.code, exception.what()});
    }
  }
  // Copied because `resetBatch` empties the original before the report is made.
  const std::optional<Failure> failure = batchFailure_;
  resetBatch();
  return failure ? report(*failure) : FlushStatus::FLUSHED;
}

}  // namespace zandle::platform::store
