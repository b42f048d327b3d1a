/*
 * Keeps preferences in memory and in an SQLite table. Opening loads every row, after which reads
 * touch only memory; a write changes the map and notes its key, and `Flush` saves the noted keys
 * in one transaction. Changes not flushed are lost with the object.
 */
#include "desktop/preference_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <cstdio>

#include "base/files.h"
#include "base/log.h"

namespace desktop {
namespace {

/// How long to wait for a tool that is looking into the file.
constexpr int kBusyMilliseconds = 250;

bool IsFaultOfFile(const SQLite::Exception& failure, const std::string& file) {
  switch (failure.getErrorCode()) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:  // a table of another shape
      return true;
    default:
      // Other codes, such as that of a full disk, blame the file only when it exists and yet
      // cannot be read.
      return base::FileExists(file) && !base::ReadFile(file);
  }
}

}  // namespace

PreferenceStore::PreferenceStore(const std::string& folder) : file(folder + "/preferences.db") {
  try {
    OpenOrReplace();
  } catch (const SQLite::Exception& failure) {
    throw std::runtime_error(fmt::format("cannot open {}: {}", file, failure.what()));
  }
}

PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::OpenOrReplace() {
  try {
    Open();
  } catch (const SQLite::Exception& failure) {
    if (!IsFaultOfFile(failure, file)) throw;
    // Moved while still open: closing first would fold the log into the damaged file.
    const auto aside = base::MoveAside(file);
    if (!aside) throw;
    // SQLite finds a log by its database's name, so the two must move together to stay a pair.
    std::rename((file + "-wal").c_str(), (*aside + "-wal").c_str());
    base::LogWarning("{} cannot be read ({}); it is kept as {}", file, failure.what(), *aside);
    database.reset();
    base::RemovePath(file + "-shm");
    // The failed attempt may have read some rows already.
    values.clear();
    Open();
  }
}

void PreferenceStore::Open() {
  database = std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                kBusyMilliseconds);
  // With a write-ahead log, a durable commit takes a single sync.
  database->exec(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT)");
  SQLite::Statement rows(*database, "SELECT key, value FROM prefs");
  while (rows.executeStep()) values[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
}

std::string PreferenceStore::Get(const std::string& key) const {
  const auto found = values.find(key);
  return found == values.end() ? std::string() : found->second;
}

void PreferenceStore::Set(const std::string& key, std::string value) {
  const auto [entry, isNew] = values.try_emplace(key);
  // A new key counts as a change even when its value is empty, since `Has` now finds it.
  if (!isNew && entry->second == value) return;
  entry->second = std::move(value);
  changed.insert(key);
}

void PreferenceStore::Delete(const std::string& key) {
  if (values.erase(key) > 0) changed.insert(key);
}

void PreferenceStore::Flush() {
  if (changed.empty()) return;
  try {
    WriteChanges();
    // Reached only after the commit; a failed save keeps the keys for the next flush.
    changed.clear();
  } catch (const SQLite::Exception& failure) {
    base::LogWarning("cannot save {}: {}", file, failure.what());
  }
}

void PreferenceStore::WriteChanges() {
  // Rolls back if an exception leaves before the commit, so a save is whole or absent.
  SQLite::Transaction transaction(*database);
  SQLite::Statement put(*database, "REPLACE INTO prefs(key, value) VALUES(?, ?)");
  SQLite::Statement erase(*database, "DELETE FROM prefs WHERE key = ?");
  for (const std::string& key : changed) {
    const auto found = values.find(key);
    // A noted key with no value left was deleted.
    SQLite::Statement& statement = found == values.end() ? erase : put;
    // The statement points into `changed` and `values`, so neither may change before it has run.
    statement.bindNoCopy(1, key);
    if (found != values.end()) statement.bindNoCopy(2, found->second);
    statement.exec();
    // SQLite refuses new bindings on a statement that has run until it is reset.
    statement.reset();
  }
  transaction.commit();
}

}  // namespace desktop
