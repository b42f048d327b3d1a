/*
 * Keeps all data in one SQLite file, through a single connection that the threads share. Transact
 * takes the lock, opens the file if there is no connection, and runs the given work in a write
 * transaction. The work calls Run, which neither locks nor opens anything and therefore has to be
 * called from inside Transact. An SQLite error drops the connection, so the next transaction opens
 * the file again with its check and schema; a damaged file is moved aside and a new one started.
 */
#include "backend/store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>

#include "base/files.h"
#include "base/log.h"

namespace backend {
namespace {

// How long SQLite waits for a lock that another connection holds before it reports the file as
// busy.
constexpr int kBusyMilliseconds = 2000;

// Devices and codes appear as digests only. Dates are ticks in UTC+9.
constexpr char kSchema[] = R"(
  CREATE TABLE IF NOT EXISTS accounts(
    id INTEGER PRIMARY KEY AUTOINCREMENT, device TEXT UNIQUE, name TEXT NOT NULL DEFAULT '',
    take_overs INTEGER NOT NULL DEFAULT 0, lives INTEGER NOT NULL DEFAULT 0,
    capacity INTEGER NOT NULL DEFAULT 0, period_start INTEGER NOT NULL DEFAULT 0,
    movie INTEGER NOT NULL DEFAULT 0, last_request TEXT NOT NULL DEFAULT '');
  CREATE TABLE IF NOT EXISTS former_devices(
    account INTEGER, device TEXT, PRIMARY KEY(account, device)) WITHOUT ROWID;
  CREATE TABLE IF NOT EXISTS codes(
    digest TEXT PRIMARY KEY, account INTEGER NOT NULL, kind INTEGER NOT NULL, salt TEXT NOT NULL,
    used INTEGER NOT NULL DEFAULT 0, claimant TEXT NOT NULL DEFAULT '');
  CREATE INDEX IF NOT EXISTS codes_of_account ON codes(account);
  CREATE TABLE IF NOT EXISTS progress(
    account INTEGER, part TEXT, json TEXT NOT NULL, PRIMARY KEY(account, part));
  CREATE TABLE IF NOT EXISTS history(
    account INTEGER, position INTEGER, date TEXT, type TEXT, point INTEGER, chain INTEGER,
    UNIQUE(account, position, date, type, point, chain));
  CREATE TABLE IF NOT EXISTS read_marks(
    account INTEGER, kind INTEGER, id INTEGER, PRIMARY KEY(account, kind, id)) WITHOUT ROWID;
  CREATE TABLE IF NOT EXISTS answers(
    account INTEGER, question INTEGER, result INTEGER NOT NULL, date TEXT NOT NULL,
    PRIMARY KEY(account, question)) WITHOUT ROWID;
)";

/// SQLITE_ERROR is what a file with other tables of the same names gives.
bool IsDamage(const SQLite::Exception& error) {
  const int code = error.getErrorCode();
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

Store::Row ReadRow(SQLite::Statement& statement) {
  Store::Row row;
  for (int index = 0; index < statement.getColumnCount(); ++index) {
    const SQLite::Column column = statement.getColumn(index);
    // Anything but an integer is read as text. The values are copied out here because SQLite keeps
    // a column's text just until the next step or reset.
    row.columns.push_back(column.isInteger() ? Store::Value(column.getInt64())
                                             : column.getString());
  }
  return row;
}

}  // namespace

struct Store::Connection {
  explicit Connection(const std::string& file)
      : database(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds) {
    // The argument 1 ends the check at the first problem. The exception carries SQLITE_CORRUPT so
    // that IsDamage recognises it and Open moves the file aside.
    if (database.execAndGet("PRAGMA quick_check(1)").getString() != "ok") {
      throw SQLite::Exception("it fails its check", SQLITE_CORRUPT);
    }
    // Has to come before the transaction, since SQLite does not switch to the write-ahead log
    // inside one.
    database.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    // Creates all the tables or none, so an interrupted start leaves no half-built schema.
    SQLite::Transaction transaction(database);
    database.exec(kSchema);
    transaction.commit();
  }

  SQLite::Database database;
  // Declared after the database so that it is destroyed first: the statements must be finalised
  // before their connection closes. The key is the pointer and not the text, so callers must pass
  // literals; a reused buffer would fetch the statement of its earlier text.
  std::map<const char*, SQLite::Statement> prepared;
};

// Touches no file yet; the first transaction opens it.
Store::Store(const std::string& folder) : folder(folder) {}
Store::~Store() = default;

void Store::Open() {
  if (!base::FileExists(folder)) base::CreatePrivateFolder(folder);
  const std::string file = folder + "/backend.db";
  try {
    connection = std::make_unique<Connection>(file);
  } catch (const SQLite::Exception& error) {
    // Errors that are not damage, such as a busy file, are thrown on and leave the file where it
    // is. So is the original error when the move fails.
    const auto aside = IsDamage(error) ? base::MoveAside(file) : std::nullopt;
    if (!aside) throw;
    base::LogWarning("{} is damaged ({}); moved to {}", file, error.what(), *aside);
    // The write-ahead log belongs to the old file.
    std::rename((file + "-wal").c_str(), (*aside + "-wal").c_str());
    connection = std::make_unique<Connection>(file);
  }
}

void Store::Transact(const std::function<void()>& work) {
  const std::lock_guard lock(mutex);
  if (!connection) Open();
  try {
    // IMMEDIATE takes the write lock at the start, so work that reads first and writes later
    // cannot find the file busy halfway through.
    SQLite::Transaction transaction(connection->database, SQLite::TransactionBehavior::IMMEDIATE);
    // When this throws, the transaction's destructor rolls back. A Refusal passes the handler
    // below and leaves the connection open.
    work();
    transaction.commit();
  } catch (const SQLite::Exception&) {
    connection.reset();  // the next transaction checks the file afresh
    throw;
  }
}

std::vector<Store::Row> Store::Run(const char* sql, std::initializer_list<Value> values) {
  SQLite::Statement& statement =
      connection->prepared.try_emplace(sql, connection->database, sql).first->second;
  int index = 0;
  for (const Value& value : values) {
    // SQLite numbers its parameters from 1, hence the increment before use.
    std::visit([&](const auto& held) { statement.bind(++index, held); }, value);
  }
  std::vector<Row> rows;
  while (statement.executeStep()) rows.push_back(ReadRow(statement));
  // Without the reset, the next call could not bind new values. When a step throws, this line is
  // skipped, but Transact then drops the connection together with its statements.
  statement.reset();
  return rows;
}

}  // namespace backend
