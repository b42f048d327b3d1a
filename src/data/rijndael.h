#pragma once

#include <array>
#include <cstdint>

namespace data {

/// Rijndael with a block and a key of 256 bits each. OpenSSL offers only the 128-bit block.
class Rijndael256 {
 public:
  static constexpr int kBlockSize = 32;
  /// Eight columns of four bytes.
  using Block = std::array<uint8_t, kBlockSize>;

  explicit Rijndael256(const Block& key);

  Block Encrypt(Block state) const;
  Block Decrypt(Block state) const;

 private:
  static constexpr int kRounds = 14;

  void AddRoundKey(Block& state, int round) const;

  std::array<uint8_t, kBlockSize*(kRounds + 1)> schedule{};
};

}  // namespace data
