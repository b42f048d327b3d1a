#pragma once

#include <deque>
#include <optional>
#include <string>

#include "backend/accounts.h"

namespace backend {

/// The codes that move an account to another device. Call it inside the store's transactions.
///
/// A code must be shown to its owner again and again, yet is never stored: it is derived from a
/// random salt and the id of the owner's device, and found again by its digest.
class Codes {
 public:
  /// The values are stored.
  enum Kind : int { kCustomer, kOlder };

  struct Entry {
    std::string digest;
    int account = 0;
    bool used = false;
    /// Digest of the device that has used it over the line protocol and has yet to confirm.
    std::string claimant;
  };

  explicit Codes(Store& store) : store(store) {}

  /// The account's unused code of that kind, issued now if it has none. `owner` is its device.
  std::string Current(Kind kind, int account, const Device& owner);
  /// Looks up what a player typed. Once there were too many wrong guesses nothing is found.
  std::optional<Entry> Guess(Kind kind, std::string_view typed, const Device& guesser,
                             base::DateTime now);
  /// Counts against a guesser whose code was right but who failed another check.
  void NoteWrongGuess(const Device& guesser, base::DateTime now);

  void MarkUsed(const Entry& entry, const std::string& claimant);
  /// Uses up every code of an account, when it changes hands.
  void Retire(int account);

 private:
  struct WrongGuess {
    base::DateTime time;
    std::string device;
  };

  bool MayGuess(const Device& guesser, base::DateTime now);

  Store& store;
  /// In memory, because a refused request leaves nothing in the store.
  std::deque<WrongGuess> wrongGuesses;
};

}  // namespace backend
