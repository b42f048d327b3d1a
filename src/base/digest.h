#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Checksums, digests and encodings. Throughout the program, bytes are held in `std::string`.
namespace base {

uint32_t Crc32(std::string_view bytes);
/// The digests are lower-case hexadecimal.
std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string ToHex(std::string_view bytes);

std::string EncodeBase64(std::string_view bytes);
/// None unless the text is padded Base64 of the standard alphabet.
std::optional<std::string> DecodeBase64(std::string_view text);

/// Bytes that nobody can guess, for ids and codes.
std::string SecureRandomBytes(size_t count);

}  // namespace base
