/*
 * Converts between `MsgPackData` trees, MessagePack bytes and indented text for the log. Each
 * direction recurses: `Packer` and `Printer` visit the variant of a node and then those of its
 * children, while `Convert` walks the objects that the library has unpacked. The accessors check
 * what a value holds and throw an error that names what was wanted, so a caller can chain them
 * without checks of its own.
 */
#include "ads/msgpack_data.h"

#include <fmt/core.h>

#define MSGPACK_NO_BOOST
#include <msgpack.hpp>
#include <span>
#include <sstream>

#include "ads/ad_types.h"
#include "base/text.h"

namespace ads {
namespace {

// Bounds for a reply: elements in one array or pairs in one map, then bytes in one text (64 << 10
// is 65536), then levels of nesting. The unpacker throws when one is exceeded, which also bounds
// the recursion of `Convert`.
constexpr size_t kMaxElements = 1024;
constexpr size_t kMaxTextBytes = size_t{64} << 10;
constexpr size_t kMaxDepth = 16;

template <class T>
const T& Expect(const MsgPackData& data, std::string_view what) {
  if (const T* held = std::get_if<T>(&data.value)) return *held;
  throw std::runtime_error(fmt::format("the advert server's reply lacks {}", what));
}

struct Packer {
  void operator()(const std::string& text) const {
    // The older encoding has no one-byte length. A text of 40 bytes gets a two-byte length here,
    // where `pack_str` would write the newer str 8 header.
    out.pack_v4raw(text.size()).pack_v4raw_body(text.data(), text.size());
  }
  void operator()(int number) const { out.pack_int(number); }
  void operator()(const MsgPackData::List& list) const {
    out.pack_array(list.size());
    for (const MsgPackData& element : list) std::visit(*this, element.value);
  }
  void operator()(const MsgPackData::Map& map) const {
    out.pack_map(map.size());
    for (const auto& [key, member] : map) {
      (*this)(key);
      std::visit(*this, member.value);
    }
  }

  msgpack::packer<msgpack::sbuffer>& out;
};

// Also reads the keys of maps, so a nil key throws although a nil member becomes "null".
std::string TextOf(const msgpack::object& object) {
  if (object.type == msgpack::type::STR) return {object.via.str.ptr, object.via.str.size};
  std::ostringstream message;
  message << "not support responce object=" << object;
  throw std::runtime_error(message.str());
}

MsgPackData Convert(const msgpack::object& object) {
  if (object.type == msgpack::type::NIL) return {"null"};
  if (object.type == msgpack::type::ARRAY) {
    MsgPackData::List list;
    for (const auto& element : std::span(object.via.array.ptr, object.via.array.size)) {
      list.push_back(Convert(element));
    }
    return {std::move(list)};
  }
  if (object.type == msgpack::type::MAP) {
    MsgPackData::Map map;
    for (const auto& [key, member] : std::span(object.via.map.ptr, object.via.map.size)) {
      map.push_back({TextOf(key), Convert(member)});
    }
    return {std::move(map)};
  }
  // Integers, booleans, floats and binary data end up here and throw. A number has to arrive as
  // text, which `Number` parses.
  return {TextOf(object)};
}

// A map with the one member a=1 prints as "dic[1]{", then " a=1," on a line of its own, then "}".
// Each level adds one space.
struct Printer {
  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(int number) const { return std::to_string(number); }
  std::string operator()(const MsgPackData::List& list) const {
    std::string lines;
    for (const MsgPackData& element : list) lines += Line(Nested(element));
    return fmt::format("list[{}]{{\n{}{}}}", list.size(), lines, indent);
  }
  std::string operator()(const MsgPackData::Map& map) const {
    std::string lines;
    for (const auto& [key, member] : map) {
      // The member under this key is not visited at all, so nothing nested in it reaches the log
      // either.
      lines += Line(key + "=" + (key == "api_key" ? ApiKey::kMask : Nested(member)));
    }
    return fmt::format("dic[{}]{{\n{}{}}}", map.size(), lines, indent);
  }

  std::string Line(const std::string& text) const { return indent + " " + text + ",\n"; }
  std::string Nested(const MsgPackData& data) const {
    return ToStringMsgPackData(data, indent + " ");
  }

  const std::string& indent;
};

}  // namespace

const std::string& MsgPackData::Text() const { return Expect<std::string>(*this, "a text"); }

int MsgPackData::Number() const {
  if (const auto number = base::ParseNumber(base::Trim(Text()))) return *number;
  throw std::runtime_error("the advert server's reply lacks a number");
}

const MsgPackData::List& MsgPackData::Elements() const { return Expect<List>(*this, "a list"); }

const MsgPackData* MsgPackData::Find(std::string_view key) const {
  // With duplicate keys the first on the wire wins.
  for (const auto& [name, member] : Expect<Map>(*this, "a map")) {
    if (name == key) return &member;
  }
  return nullptr;
}

const MsgPackData& MsgPackData::At(std::string_view key) const {
  if (const MsgPackData* member = Find(key)) return *member;
  throw std::runtime_error(fmt::format("the advert server's reply lacks {}", key));
}

std::string PackMsgPackData(const MsgPackData& data) {
  msgpack::sbuffer buffer;
  msgpack::packer packer(buffer);
  std::visit(Packer{packer}, data.value);
  return {buffer.data(), buffer.size()};
}

MsgPackData ConvertMsgPackData(std::string_view bytes) {
  const msgpack::unpack_limit limit(kMaxElements, kMaxElements, kMaxTextBytes, 0, 0, kMaxDepth);
  // The unpacked object points into memory of the temporary handle, which lives until this
  // statement ends; `Convert` copies every text out before that. Empty or truncated bytes throw.
  return Convert(*msgpack::unpack(bytes.data(), bytes.size(), nullptr, nullptr, limit));
}

std::string ToStringMsgPackData(const MsgPackData& data, const std::string& indent) {
  return std::visit(Printer{indent}, data.value);
}

}  // namespace ads
