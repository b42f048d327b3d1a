#include "base/bytes.h"

namespace base {
namespace {

constexpr int kGroupBits = 7;
constexpr uint64_t kMoreGroups = 1 << kGroupBits;
constexpr int kMaxGroups = 5;

}  // namespace

void ByteWriter::WriteInt32(int32_t value) { WriteLittleEndian(value, 4); }
void ByteWriter::WriteInt64(int64_t value) { WriteLittleEndian(value, 8); }
void ByteWriter::WriteFlag(bool value) { WriteLittleEndian(value, 1); }
void ByteWriter::WriteDate(DateTime date) { WriteText(date.ToString()); }

void ByteWriter::WriteText(std::string_view text) {
  uint64_t size = text.size();
  for (; size >= kMoreGroups; size >>= kGroupBits) WriteLittleEndian(size | kMoreGroups, 1);
  WriteLittleEndian(size, 1);
  bytes += text;
}

void ByteWriter::WriteLittleEndian(uint64_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

int32_t ByteReader::ReadInt32() { return static_cast<int32_t>(ReadLittleEndian(4)); }
int64_t ByteReader::ReadInt64() { return static_cast<int64_t>(ReadLittleEndian(8)); }
bool ByteReader::ReadFlag() { return ReadLittleEndian(1) != 0; }

std::string ByteReader::ReadText() {
  uint64_t size = 0;
  for (int i = 0; i < kMaxGroups; ++i) {
    const uint64_t group = ReadLittleEndian(1);
    size |= group % kMoreGroups << kGroupBits * i;
    if (group < kMoreGroups) return std::string{Take(size)};
  }
  throw FormatError("the length of a text is malformed");
}

DateTime ByteReader::ReadDate() {
  const auto date = DateTime::Parse(ReadText());
  if (!date) throw FormatError("a date is malformed");
  return *date;
}

std::string_view ByteReader::Take(uint64_t size) {
  if (size > bytes.size() - position) throw FormatError("the data ends early");
  position += size;
  return bytes.substr(position - size, size);
}

uint64_t ByteReader::ReadLittleEndian(int size) {
  const std::string_view taken = Take(size);
  uint64_t value = 0;
  for (int i = 0; i < size; ++i) value |= uint64_t{static_cast<uint8_t>(taken[i])} << 8 * i;
  return value;
}

}  // namespace base
