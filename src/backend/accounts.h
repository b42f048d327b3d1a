#pragma once

#include <optional>
#include <string>

#include "backend/lives.h"
#include "backend/store.h"

namespace backend {

/// The device behind a request. Its id is the account's password, so only the digest is stored.
struct Device {
  /// Refuses an empty or overlong id.
  explicit Device(const std::string& id);

  std::string id;
  std::string digest;
};

struct Account {
  enum Movie : int { kNoMovie, kMovieStarted, kMoviePaid };

  int id = 0;
  /// Digest of the device that it is bound to; empty when that device has moved on to another.
  std::string device;
  std::string name;
  int takeOvers = 0;
  Lives lives;
  Movie movie = kNoMovie;
  /// Digest of the latest request, if carrying that one out a second time would do harm.
  std::string lastRequest;

  bool operator==(const Account&) const = default;
};

/// The accounts as one transaction sees them, with their lives regenerated up to `now`.
class Accounts {
 public:
  Accounts(Store& store, const LifeRules& rules, base::DateTime now)
      : store(store), rules(rules), now(now) {}

  std::optional<Account> Find(int id);
  std::optional<Account> FindBoundTo(const Device& device);
  /// Whether another device took the account over from this one.
  bool WasTakenFrom(int id, const Device& device);

  Account Create(const std::string& name, const Device& device);
  /// Binds the account to the device and counts the take-over.
  void TakeOver(Account& account, const Device& device);
  void Save(const Account& account);

 private:
  /// A device has one account. An earlier one stays within reach of its customer code.
  void Release(const Device& device);

  Store& store;
  const LifeRules& rules;
  base::DateTime now;
};

}  // namespace backend
