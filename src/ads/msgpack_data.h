#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ads {

/// A request to the advert server or its reply. Integers occur in requests only. Asking a value for
/// what it is not, or a map for a key that it lacks, throws `std::runtime_error`.
struct MsgPackData {
  struct Member;
  using List = std::vector<MsgPackData>;
  /// In the order of the wire.
  using Map = std::vector<Member>;

  const std::string& Text() const;
  /// A decimal text of 32 bits.
  int Number() const;
  const List& Elements() const;
  /// Null when the map has no such key.
  const MsgPackData* Find(std::string_view key) const;
  const MsgPackData& At(std::string_view key) const;

  std::variant<std::string, int, List, Map> value;
};

struct MsgPackData::Member {
  std::string key;
  MsgPackData data;
};

/// Texts become raw strings of the older encoding, which is all that the server reads.
std::string PackMsgPackData(const MsgPackData& data);
/// Decodes a reply; nil reads as "null". Throws `std::runtime_error` for any other scalar than a
/// text, and for what is malformed, too deep or too long.
MsgPackData ConvertMsgPackData(std::string_view bytes);
/// For the log, with api keys masked.
std::string ToStringMsgPackData(const MsgPackData& data, const std::string& indent = "");

}  // namespace ads
