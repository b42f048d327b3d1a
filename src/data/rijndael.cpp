/*
 * Encrypts and decrypts single 32-byte blocks, without chaining or padding. The constructor
 * expands the key into 15 round keys, which both directions then only read: Encrypt uses them from
 * first to last, Decrypt from last to first. The substitution tables are computed at compile time.
 */
#include "data/rijndael.h"

#include <algorithm>
#include <bit>

namespace data {
namespace {

using Block = Rijndael256::Block;
using Column = std::array<uint8_t, 4>;

constexpr int kBlockSize = Rijndael256::kBlockSize;
constexpr int kRows = 4;
// The shifts depend on the block size: 256-bit blocks move the last two rows by 3 and 4 columns,
// 128-bit ones by 2 and 3.
constexpr int kRowShifts[kRows] = {0, 1, 3, 4};
constexpr Column kMix{2, 3, 1, 1};
constexpr Column kUnmix{14, 11, 13, 9};

/// The product in GF(2^8).
constexpr uint8_t Multiply(uint8_t a, uint8_t b) {
  uint8_t product = 0;
  for (; b != 0; b >>= 1) {
    if (b & 1) product ^= a;
    // Doubles a. When the top bit falls out, 0x1B reduces the result to the field, so 0x80 becomes
    // 0x1B.
    a = (a << 1) ^ (a & 0x80 ? 0x1B : 0);
  }
  return product;
}

struct Boxes {
  std::array<uint8_t, 256> forward{}, backward{};
};

/// A byte's substitute is an affine map of its inverse. The powers of 3 are all non-zero bytes, and
/// those of 0xF6 are their inverses.
constexpr Boxes kBoxes = [] {
  Boxes boxes;
  const auto enter = [&](uint8_t byte, uint8_t inverse) {
    uint8_t substitute = 0x63;
    for (int turn = 0; turn <= 4; ++turn) substitute ^= std::rotl(inverse, turn);
    boxes.forward[byte] = substitute;
    boxes.backward[substitute] = byte;
  };
  // Zero has no inverse and is no power of 3, so the loop below would miss it.
  enter(0, 0);
  uint8_t byte = 1, inverse = 1;
  do {
    enter(byte, inverse);
    byte = Multiply(byte, 3);
    inverse = Multiply(inverse, 0xF6);
  } while (byte != 1);
  return boxes;
}();

/// Where the row shift takes a byte from.
int ShiftSource(int index) { return (index + kRowShifts[index % kRows] * kRows) % kBlockSize; }

Block MixColumns(const Block& state, const Column& factors) {
  Block mixed{};
  for (int i = 0; i < kBlockSize; ++i) {
    const int top = i - i % kRows;
    for (int k = 0; k < kRows; ++k) mixed[i] ^= Multiply(state[top + (i + k) % kRows], factors[k]);
  }
  return mixed;
}

}  // namespace

Rijndael256::Rijndael256(const Block& key) {
  std::ranges::copy(key, schedule.begin());
  uint8_t roundConstant = 1;
  for (size_t at = kBlockSize; at < schedule.size(); at += kRows) {
    Column word;
    std::copy_n(&schedule[at - kRows], kRows, word.begin());
    // Every 16 bytes the word is substituted, and every 32 it is also rotated and given the round
    // constant: byte 48 gets the first step only, byte 64 all of them.
    if (at % (kBlockSize / 2) == 0) {
      for (uint8_t& byte : word) byte = kBoxes.forward[byte];
    }
    if (at % kBlockSize == 0) {
      std::ranges::rotate(word, word.begin() + 1);
      word[0] ^= roundConstant;
      roundConstant = Multiply(roundConstant, 2);
    }
    for (int k = 0; k < kRows; ++k) schedule[at + k] = schedule[at + k - kBlockSize] ^ word[k];
  }
}

Block Rijndael256::Encrypt(Block state) const {
  AddRoundKey(state, 0);
  for (int round = 1; round <= kRounds; ++round) {
    Block shifted;
    for (int i = 0; i < kBlockSize; ++i) shifted[i] = kBoxes.forward[state[ShiftSource(i)]];
    // The last round leaves out the column mixing, and Decrypt must skip it for the same round.
    state = round < kRounds ? MixColumns(shifted, kMix) : shifted;
    AddRoundKey(state, round);
  }
  return state;
}

Block Rijndael256::Decrypt(Block state) const {
  for (int round = kRounds; round >= 1; --round) {
    AddRoundKey(state, round);
    const Block shifted = round < kRounds ? MixColumns(state, kUnmix) : state;
    // Writing to the place that Encrypt read from undoes the row shift and the substitution in one
    // pass. The separate copy keeps unread bytes from being overwritten.
    for (int i = 0; i < kBlockSize; ++i) state[ShiftSource(i)] = kBoxes.backward[shifted[i]];
  }
  AddRoundKey(state, 0);
  return state;
}

void Rijndael256::AddRoundKey(Block& state, int round) const {
  for (int i = 0; i < kBlockSize; ++i) state[i] ^= schedule[round * kBlockSize + i];
}

}  // namespace data
