/*
 * Answers the two advert requests with MessagePack. A body is parsed into a `Request`, whose
 * limits and type checks turn bad input into a refusal, and a `Reply` is then packed front to back
 * into one buffer. Nothing packed can be amended, so a map or list is opened with the exact number
 * of entries that will follow. The house type gets one network with its adverts nested inside;
 * other types get the three configured lists.
 */
#include "backend/advert_service.h"

#include <fmt/core.h>

#define MSGPACK_NO_BOOST
#include <msgpack.hpp>
#include <span>

#include "backend/form.h"

namespace backend {
namespace {

/// Names both the house adverts' network and the advert type that holds nothing else.
constexpr char kHouseCode[] = "corvane";

constexpr size_t kMaxOutcomes = 200'000;
constexpr size_t kMaxKeys = 64;
constexpr size_t kMaxTextBytes = 4096;
constexpr size_t kMaxDepth = 4;

class Request {
 public:
  explicit Request(const std::string& body) {
    Require(body.size() <= kMaxBodyBytes);
    // In order, these cap array items, map pairs, string bytes, binary bytes, extension bytes and
    // nesting. Exceeding one throws an `unpack_error`, which becomes a refusal below.
    const msgpack::unpack_limit limit(kMaxOutcomes, kMaxKeys, kMaxTextBytes, 0, 0, kMaxDepth);
    try {
      tree = msgpack::unpack(body.data(), body.size(), nullptr, nullptr, limit);
    } catch (const msgpack::unpack_error&) {
      throw Refusal{Code::Malformed};
    }
    Require(tree->type == msgpack::type::MAP);
  }

  // Takes the first pair where both key and type fit; a key with a value of another type counts as
  // absent. Callers can therefore convert the value without a further type check.
  const msgpack::object& Member(std::string_view key, msgpack::type::object_type type) const {
    for (const auto& [name, value] : std::span(tree->via.map.ptr, tree->via.map.size)) {
      const bool named = name.type == msgpack::type::STR && name.as<std::string_view>() == key;
      if (named && value.type == type) return value;
    }
    throw Refusal{Code::Malformed};
  }

 private:
  msgpack::object_handle tree;
};

/// Writes a reply in the older encoding that the game reads: every scalar a raw string.
class Reply {
 public:
  /// Opens the top map with the keys common to all replies and room for `ownKeys` more.
  Reply(const Adverts& adverts, int ownKeys) {
    packer.pack_map(ownKeys + 1);
    Add("result_send_mode", std::to_string(adverts.resultSendMode));
  }

  void Add(std::string_view key, std::string_view value) {
    Text(key);
    Text(value);
  }

  void OpenList(std::string_view key, size_t size) {
    Text(key);
    packer.pack_array(size);
  }

  // The map is announced with `keysToFollow` more pairs, which the caller must write right after
  // this call.
  void AddEntry(const AdvertEntry& entry, int keysToFollow = 0) {
    packer.pack_map(entry.size() + keysToFollow);
    for (const auto& [key, value] : entry) Add(key, value);
  }

  void AddList(std::string_view key, const std::vector<AdvertEntry>& entries) {
    OpenList(key, entries.size());
    for (const AdvertEntry& entry : entries) AddEntry(entry);
  }

  std::string Bytes() const { return {buffer.data(), buffer.size()}; }

 private:
  // The old raw form has no 8-bit length: a text of 40 bytes gets a 16-bit one.
  void Text(std::string_view text) {
    packer.pack_v4raw(text.size()).pack_v4raw_body(text.data(), text.size());
  }

  msgpack::sbuffer buffer;
  msgpack::packer<msgpack::sbuffer> packer{buffer};
};

std::vector<AdvertEntry> HouseAdverts(const Adverts& adverts, std::string_view origin) {
  std::vector<AdvertEntry> entries;
  for (const auto& [name, entry] : adverts.house) {
    // `emplace_back` copies the configured entry, so the address is added to the copy alone.
    entries.emplace_back(entry)["image_url"] =
        fmt::format("{}{}{}.pack", origin, kHouseAdvertPath, name);
  }
  return entries;
}

}  // namespace

std::string AnswerNetworkList(const Adverts& adverts, std::string_view origin,
                              const std::string& body) {
  const Request request(body);
  const bool house =
      request.Member("ad_type", msgpack::type::STR).as<std::string_view>() == kHouseCode;
  Reply reply(adverts, house ? 2 : 4);
  reply.Add("reload_time", std::to_string(adverts.reloadSeconds));
  if (house) {
    reply.OpenList("adnetwork", 1);
    // Announces three pairs; the list added next is the third, inside this network.
    reply.AddEntry({{"ad_code", kHouseCode}, {"priority", "1"}}, /*keysToFollow=*/1);
    reply.AddList("corvane_ads", HouseAdverts(adverts, origin));
  } else {
    reply.AddList("adnetwork", adverts.banners);
    reply.AddList("movie", adverts.movies);
    reply.AddList("interstitial", adverts.interstitials);
  }
  return reply.Bytes();
}

std::string AnswerOutcomeUpload(const Adverts& adverts, const std::string& body) {
  Request(body).Member("result", msgpack::type::ARRAY);
  return Reply(adverts, 0).Bytes();
}

}  // namespace backend
