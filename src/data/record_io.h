#pragma once

#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/bytes.h"
#include "base/ordered_map.h"

/// What the records share to write and read their bodies. A stored count is never trusted: the
/// readers reserve nothing and fail where the bytes end.
namespace data {

/// Writes and reads an integer or an enumeration.
inline void WriteInt(base::ByteWriter& writer, int value) { writer.WriteInt32(value); }
template <class T = int>
T ReadInt(base::ByteReader& reader) {
  return static_cast<T>(reader.ReadInt32());
}

/// A version text as a decimal number, so "0.118" lies between "0.11" and "0.12". Throws
/// `base::FormatError`.
double VersionNumber(std::string_view version);

/// Counters come from the store and the server, so no sum of them may overflow.
template <class T>
T SaturatingAdd(T a, std::type_identity_t<T> b) {
  T sum;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

namespace Utility {

template <class T, class WriteItem>
void writeList(base::ByteWriter& writer, const std::vector<T>& list, WriteItem writeItem) {
  writer.WriteInt32(static_cast<int>(list.size()));
  for (const T& item : list) std::invoke(writeItem, writer, item);
}

template <class T, class ReadItem>
void readList(base::ByteReader& reader, std::vector<T>& list, ReadItem readItem) {
  list.clear();
  for (int left = reader.ReadInt32(); left > 0; --left)
    list.push_back(std::invoke(readItem, reader));
}

template <class Key, class Value, class WriteKey, class WriteValue>
void writeDictionary(base::ByteWriter& writer, const base::OrderedMap<Key, Value>& map,
                     WriteKey writeKey, WriteValue writeValue) {
  writer.WriteInt32(static_cast<int>(map.size()));
  for (const auto& [key, value] : map) {
    writeKey(writer, key);
    writeValue(writer, value);
  }
}

/// Adds an entry that was read. Throws `base::FormatError` when its key has come before.
template <class Key, class Value>
void addStored(base::OrderedMap<Key, Value>& map, const Key& key,
               std::type_identity_t<Value> value) {
  if (!map.Add(key, std::move(value))) throw base::FormatError("a key comes twice");
}

template <class Key, class Value, class ReadKey, class ReadValue>
void readDictionary(base::ByteReader& reader, base::OrderedMap<Key, Value>& map, ReadKey readKey,
                    ReadValue readValue) {
  map.clear();
  for (int left = reader.ReadInt32(); left > 0; --left) {
    const Key key = readKey(reader);
    addStored(map, key, readValue(reader));
  }
}

/// The usual map, from an integer or an enumeration to an integer.
template <class Key>
void writeDictionary(base::ByteWriter& writer, const base::OrderedMap<Key, int>& map) {
  writeDictionary(writer, map, WriteInt, WriteInt);
}
template <class Key>
void readDictionary(base::ByteReader& reader, base::OrderedMap<Key, int>& map) {
  readDictionary(reader, map, ReadInt<Key>, ReadInt<int>);
}

}  // namespace Utility
}  // namespace data
