#pragma once

#include <string>
#include <string_view>

namespace data {

/// A CRC-32 digest that is fed piece by piece.
class CRC32_Cipher {
 public:
  void Update(std::string_view piece) { input += piece; }
  /// Four bytes, the most significant first.
  std::string Final() const;

 private:
  std::string input;
};

/// Digests, encodings and a text cipher. What decodes throws `base::FormatError` on bad input.
namespace Cipher {

/// The digests are lower-case hexadecimal.
std::string hash_md5(std::string_view input);
std::string hash_sha1(std::string_view input);
std::string hash_crc(std::string_view input);

std::string encode_base64(std::string_view input);
std::string decode_base64(std::string_view input);
inline std::string decode_base64_tobyte(std::string_view input) { return decode_base64(input); }

/// Rijndael-256 in ECB mode under the password's MD5 text, as Base64. It hides a text from a glance
/// and is no protection for a secret. The zeros that fill the last block stay after decryption.
std::string encrypt_rijndael(std::string_view input, std::string_view password);
std::string decrypt_rijndael(std::string_view input, std::string_view password);

/// Cut or filled with zeros to `size` bytes.
std::string padding(std::string_view data, size_t size);
/// Percent-encodes what may not stand in an address; its delimiters stay.
std::string EscapeUriString(std::string_view input);

}  // namespace Cipher
}  // namespace data
