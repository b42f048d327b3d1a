/*
 * Issues, finds and uses up transfer codes. A row holds a salt and a digest: `Current` derives the
 * code's text again from the salt, and `Guess` digests the typed text to search for the row.
 * `Guess` asks `MayGuess` before it touches the store, and failed lookups feed the in-memory list
 * that `MayGuess` counts.
 */
#include "backend/codes.h"

#include <algorithm>

#include "base/digest.h"
#include "base/text.h"

namespace backend {
namespace {

/// 32 characters, without the look-alikes 0, O, 1 and I.
constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr size_t kCustomerCodeLength = 10;
constexpr size_t kOlderCodeLength = 8;
constexpr size_t kSaltBytes = 16;

constexpr std::chrono::minutes kGuessWindow{10};
constexpr int kWrongGuessesPerDevice = 10;
/// A guesser can make up device ids, so the total is limited as well.
constexpr size_t kWrongGuessesInAll = 1000;

// Each character takes one byte of the digest, as two hex digits, modulo 32: 2b is 43, leaves 11
// and gives D. A change here would alter codes already shown, which would no longer match their
// stored digests.
std::string Derive(Codes::Kind kind, const std::string& salt, const Device& owner) {
  const std::string hex = base::Sha256(salt + owner.id);
  std::string code(kind == Codes::kOlder ? kOlderCodeLength : kCustomerCodeLength, ' ');
  for (size_t i = 0; i < code.size(); ++i) {
    code[i] = kAlphabet[std::stoul(hex.substr(2 * i, 2), nullptr, 16) % kAlphabet.size()];
  }
  return code;
}

// Derived and typed codes both pass through here, so case and surrounding spaces make no
// difference.
std::string DigestOf(std::string_view code) {
  return base::Sha256("code:" + base::ToLower(base::Trim(code)));
}

}  // namespace

std::string Codes::Current(Kind kind, int account, const Device& owner) {
  // Goes round again after issuing, and once more should the new code be taken already.
  for (;;) {
    const auto rows = store.Run(
        "SELECT salt FROM codes WHERE account = ? AND kind = ? AND NOT used", {account, int{kind}});
    if (!rows.empty()) return Derive(kind, rows.front().Text(0), owner);
    const std::string salt = base::ToHex(base::SecureRandomBytes(kSaltBytes));
    store.Run("INSERT OR IGNORE INTO codes(digest, account, kind, salt) VALUES(?, ?, ?, ?)",
              {DigestOf(Derive(kind, salt, owner)), account, int{kind}, salt});
  }
}

std::optional<Codes::Entry> Codes::Guess(Kind kind, std::string_view typed, const Device& guesser,
                                         base::DateTime now) {
  if (!MayGuess(guesser, now)) return std::nullopt;
  const std::string digest = DigestOf(typed);
  const auto rows =
      store.Run("SELECT account, used, claimant FROM codes WHERE digest = ? AND kind = ?",
                {digest, int{kind}});
  if (rows.empty()) {
    NoteWrongGuess(guesser, now);
    return std::nullopt;
  }
  const Store::Row& row = rows.front();
  // A used code is found too, so the caller must look at `used`.
  return Entry{digest, row.Integer(0), row.Integer(1) != 0, row.Text(2)};
}

void Codes::NoteWrongGuess(const Device& guesser, base::DateTime now) {
  wrongGuesses.push_back({now, guesser.digest});
}

void Codes::MarkUsed(const Entry& entry, const std::string& claimant) {
  store.Run("UPDATE codes SET used = 1, claimant = ? WHERE digest = ?", {claimant, entry.digest});
}

void Codes::Retire(int account) {
  store.Run("UPDATE codes SET used = 1, claimant = '' WHERE account = ?", {account});
}

bool Codes::MayGuess(const Device& guesser, base::DateTime now) {
  // Expired guesses go first, so that only those under ten minutes old count. A device's tenth
  // bars it.
  std::erase_if(wrongGuesses,
                [&](const WrongGuess& guess) { return now - guess.time >= kGuessWindow; });
  return wrongGuesses.size() < kWrongGuessesInAll &&
         std::ranges::count(wrongGuesses, guesser.digest, &WrongGuess::device) <
             kWrongGuessesPerDevice;
}

}  // namespace backend
