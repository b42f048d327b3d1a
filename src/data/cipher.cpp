/*
 * Offers digests and Base64, and builds a text cipher out of them. Encryption cuts the input into
 * blocks, enciphers each one by itself, encodes the joined result as Base64 and escapes it;
 * decryption decodes and runs the same block loop the other way. ToBlock serves both the key and
 * the data, filling what is short with zeros.
 */
#include "data/cipher.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/digest.h"
#include "base/text.h"
#include "data/rijndael.h"

namespace data {
namespace {

using Direction = Rijndael256::Block (Rijndael256::*)(Rijndael256::Block) const;

Rijndael256::Block ToBlock(std::string_view bytes) {
  Rijndael256::Block block{};
  std::ranges::copy(bytes.substr(0, block.size()), block.begin());
  return block;
}

std::string EachBlock(std::string_view bytes, std::string_view password, Direction direction) {
  // An MD5 text has 32 characters, which fill a 256-bit key exactly.
  const Rijndael256 cipher{ToBlock(base::Md5(password))};
  std::string result;
  for (size_t at = 0; at < bytes.size(); at += Rijndael256::kBlockSize) {
    const Rijndael256::Block block = (cipher.*direction)(ToBlock(bytes.substr(at)));
    result.append(block.begin(), block.end());
  }
  return result;
}

}  // namespace

std::string CRC32_Cipher::Final() const {
  base::ByteWriter writer;
  writer.WriteInt32(static_cast<int32_t>(base::Crc32(input)));
  // The writer puts the low byte first, so its bytes are taken backwards.
  return {writer.Bytes().rbegin(), writer.Bytes().rend()};
}

namespace Cipher {

std::string hash_md5(std::string_view input) { return base::Md5(input); }
std::string hash_sha1(std::string_view input) { return base::Sha1(input); }

std::string hash_crc(std::string_view input) {
  CRC32_Cipher digest;
  digest.Update(input);
  return base::ToHex(digest.Final());
}

std::string encode_base64(std::string_view input) { return base::EncodeBase64(input); }

std::string decode_base64(std::string_view input) {
  const auto bytes = base::DecodeBase64(input);
  if (!bytes) throw base::FormatError("the text is not Base64");
  return *bytes;
}

std::string encrypt_rijndael(std::string_view input, std::string_view password) {
  // The +, / and = of Base64 are among the delimiters that the escaping keeps, so decrypt_rijndael
  // can decode the text without unescaping it.
  return EscapeUriString(encode_base64(EachBlock(input, password, &Rijndael256::Encrypt)));
}

std::string decrypt_rijndael(std::string_view input, std::string_view password) {
  const std::string bytes = decode_base64(input);
  // Without this, ToBlock would fill the short block with zeros and it would decrypt to garbage.
  if (bytes.size() % Rijndael256::kBlockSize != 0) throw base::FormatError("a block is cut short");
  return EachBlock(bytes, password, &Rijndael256::Decrypt);
}

std::string padding(std::string_view data, size_t size) {
  std::string padded{data};
  padded.resize(size);
  return padded;
}

std::string EscapeUriString(std::string_view input) {
  constexpr std::string_view kDelimiters = ":/?#[]@!$&'()*+,;=";
  std::string escaped;
  for (const char& c : input) {
    // A percent sign is no delimiter, so text that is already escaped is escaped again: %20
    // becomes %2520.
    escaped += kDelimiters.find(c) == kDelimiters.npos ? base::UrlEscape({&c, 1}) : std::string{c};
  }
  return escaped;
}

}  // namespace Cipher
}  // namespace data
