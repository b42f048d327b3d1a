#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/format_error.h"

namespace base {

/// Builds little-endian binary data.
class ByteWriter {
 public:
  void WriteByte(uint8_t value) { WriteLittleEndian(value, 1); }
  void WriteInt32(int32_t value);
  void WriteInt64(int64_t value);
  void WriteFlag(bool value);
  /// The byte count in groups of 7 bits, lowest first, then the bytes.
  void WriteText(std::string_view text);
  /// As a text, to the second.
  void WriteDate(DateTime date);

  const std::string& Bytes() const { return bytes; }

 private:
  void WriteLittleEndian(uint64_t value, int size);

  std::string bytes;
};

/// Reads what `ByteWriter` writes, from bytes that outlive it. A read that passes the end or meets
/// a malformed value throws `FormatError`.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes(bytes) {}

  uint8_t ReadByte() { return static_cast<uint8_t>(ReadLittleEndian(1)); }
  int32_t ReadInt32();
  int64_t ReadInt64();
  bool ReadFlag();
  std::string ReadText();
  DateTime ReadDate();

  size_t Position() const { return position; }
  size_t Length() const { return bytes.size(); }

 private:
  std::string_view Take(uint64_t size);
  uint64_t ReadLittleEndian(int size);

  std::string_view bytes;
  size_t position = 0;
};

}  // namespace base
