/*
 * Loads and stores accounts as rows of a database and moves devices between them. Reading by id or
 * by device ends in `Find`, which brings the lives up to `now`. `Create` and `TakeOver` first
 * release the device from its earlier account and then write the new binding through `Save`.
 */
#include "backend/accounts.h"

#include "backend/refusal.h"
#include "base/digest.h"

namespace backend {
namespace {

constexpr size_t kMaxDeviceIdBytes = 256;

}  // namespace

// The prefix sets this digest apart from a plain hash of the same id.
Device::Device(const std::string& id) : id(id), digest(base::Sha256("device:" + id)) {
  Require(!id.empty() && id.size() <= kMaxDeviceIdBytes);
}

std::optional<Account> Accounts::Find(int id) {
  const auto rows = store.Run(
      "SELECT device, name, take_overs, lives, capacity, period_start, movie, last_request "
      "FROM accounts WHERE id = ?",
      {id});
  if (rows.empty()) return std::nullopt;
  const Store::Row& row = rows.front();
  // The numbers follow the order of the SELECT list. The period start is read wide, since it is a
  // count of ticks since year one.
  const Lives stored{row.Integer(3), row.Integer(4),
                     base::DateTime::FromTicks(base::Ticks{row.Wide(5)})};
  Account account{.id = id,
                  .device = row.Text(0),
                  .name = row.Text(1),
                  .takeOvers = row.Integer(2),
                  .lives = stored,
                  .movie = Account::Movie{row.Integer(6)},
                  .lastRequest = row.Text(7)};
  account.lives.Regenerate(rules, now);
  // Written back only if regeneration changed something, so most of the fields staying equal is
  // not enough, but a plain lookup costs no update.
  if (account.lives != stored) Save(account);
  return account;
}

std::optional<Account> Accounts::FindBoundTo(const Device& device) {
  const auto rows = store.Run("SELECT id FROM accounts WHERE device = ?", {device.digest});
  return rows.empty() ? std::nullopt : Find(rows.front().Integer(0));
}

bool Accounts::WasTakenFrom(int id, const Device& device) {
  return !store
              .Run("SELECT 1 FROM former_devices WHERE account = ? AND device = ?",
                   {id, device.digest})
              .empty();
}

Account Accounts::Create(const std::string& name, const Device& device) {
  Release(device);
  // The insert only yields an id; `Save` then fills the row.
  const Account account{
      .id = store.Run("INSERT INTO accounts DEFAULT VALUES RETURNING id").at(0).Integer(0),
      .device = device.digest,
      .name = name,
      .lives = {rules.initial, rules.initial, now}};
  Save(account);
  return account;
}

void Accounts::TakeOver(Account& account, const Device& device) {
  Release(device);
  store.Run("INSERT OR IGNORE INTO former_devices VALUES(?, ?)", {account.id, account.device});
  // A device that gets its account back is no longer a former one. When an account goes from A to
  // B and back to A, B is listed at the end and A is not.
  store.Run("DELETE FROM former_devices WHERE account = ? AND device = ?",
            {account.id, device.digest});
  account.device = device.digest;
  ++account.takeOvers;
  Save(account);
}

void Accounts::Save(const Account& account) {
  const Lives& lives = account.lives;
  store.Run(
      "UPDATE accounts SET device = nullif(?, ''), name = ?, take_overs = ?, lives = ?, "
      "capacity = ?, period_start = ?, movie = ?, last_request = ? WHERE id = ?",
      {account.device, account.name, account.takeOvers, lives.count, lives.capacity,
       lives.periodStart.SinceYearOne().count(), int{account.movie}, account.lastRequest,
       account.id});
}

// Changes the rows only. An `Account` loaded earlier keeps its digest, and saving it afterwards
// would bind the device to it again.
void Accounts::Release(const Device& device) {
  store.Run("UPDATE accounts SET device = NULL WHERE device = ?", {device.digest});
}

}  // namespace backend
