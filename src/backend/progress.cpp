/*
 * Turns the JSON texts of a player's collection, record and history into checked values, and
 * stored values back into JSON for the reply. Receive parses whichever parts the form has and
 * stores them one after another, so when a later part is refused, undoing the earlier ones is left
 * to the caller's transaction. Loading runs through the same parsers as an upload, so whatever
 * SavePart writes has to stay readable for them. Wrong types, numbers out of range and oversized
 * parts end in a Refusal from Require.
 */
#include "backend/progress.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "backend/refusal.h"
#include "base/protocol.h"

namespace backend {
namespace {

using nlohmann::json;

// A key's position here is its index in the arrays of Record, for reading and writing alike.
// Reordering the keys would change what code that uses those arrays by index gets.
constexpr const char* kCounterKeys[] = {"play_num", "win_num",    "lose_num",
                                        "get_mon",  "koikoi_num", "v_c_max"};
constexpr const char* kRankKeys[] = {"rank_s", "rank_a", "rank_b", "rank_c"};
constexpr const char* kHandKeys[] = {"go_kou",         "shi_kou",    "ame_shi_kou", "san_kou",
                                     "ino_shika_chou", "aka_ao_tan", "aka_tan",     "ao_tan",
                                     "tane",           "tan",        "kasu",        "hana_mi",
                                     "tuki_mi",        "tuki_fuda",  "kuttuki",     "te_shi"};
constexpr size_t kCardsPerMonth = 4;

/// Bounds the memory that a text of nothing but brackets can take up.
constexpr int kMaxContainers = 50'000;
constexpr size_t kMaxPictures = 10'000;
constexpr size_t kMaxTextBytes = 64;
constexpr int kMaxInteger = std::numeric_limits<int>::max();

/// A tree of that type, or null, which is how the game prints an empty one.
json Parse(const std::string& text, json::value_t type) {
  // Checked on the raw text, before the parser allocates anything. Brackets inside strings count
  // as well.
  Require(std::ranges::count(text, '[') + std::ranges::count(text, '{') <= kMaxContainers);
  // With exceptions off, a syntax error yields a discarded value. That is neither null nor of the
  // wanted type, so the next line refuses it.
  json tree = json::parse(text, nullptr, /*allow_exceptions=*/false);
  Require(tree.is_null() || tree.type() == type);
  return tree;
}

/// Null when the key is absent.
const json& Member(const json& object, const std::string& key) {
  // Static, because the function returns a reference that has to outlive the call.
  static const json kNull;
  Require(object.is_object() || object.is_null());
  // A null object contains no keys, so nested calls can walk through a missing level and end at
  // null, which Integer reads as 0.
  return object.contains(key) ? object[key] : kNull;
}

/// Null reads as 0.
int Integer(const json& value, int least = 0) {
  if (value.is_null()) return 0;
  Require(value.is_number_integer());
  // The range is checked before the conversion to int, which would cut off high bits: 4294967297
  // would otherwise arrive as 1. A double holds every int exactly, so the bounds are sharp.
  Require(value.get<double>() >= least && value.get<double>() <= kMaxInteger);
  return value.get<int>();
}

// Unlike Integer, this accepts no null, so a missing text refuses the request.
std::string ShortText(const json& value) {
  Require(value.is_string() && value.get_ref<const std::string&>().size() <= kMaxTextBytes);
  return value.get<std::string>();
}

Collection ParseCollection(const std::string& text) {
  const json tree = Parse(text, json::value_t::object);
  Require(tree.size() <= kMaxPictures);
  Collection collection;
  for (const auto& entry : tree.items()) {
    Require(entry.key().size() <= kMaxTextBytes);
    // A count of 0 is dropped, which keeps the rule that a Collection has no zero counts.
    if (const int count = Integer(entry.value())) collection[entry.key()] = count;
  }
  return collection;
}

template <size_t N>
std::array<int, N> ReadCounts(const json& object, const char* const (&keys)[N]) {
  std::array<int, N> counts{};
  for (size_t i = 0; i < N; ++i) counts[i] = Integer(Member(object, keys[i]));
  return counts;
}

template <size_t N>
json WriteCounts(const std::array<int, N>& counts, const char* const (&keys)[N]) {
  // Starts as null and becomes an object with the first key.
  json object;
  for (size_t i = 0; i < N; ++i) object[keys[i]] = counts[i];
  return object;
}

// Missing keys and whole missing groups read as 0, so the text "null" gives a record of zeros,
// while an empty text is refused as bad JSON.
Record ParseRecord(const std::string& text) {
  const json tree = Parse(text, json::value_t::object);
  Record record{.counters = ReadCounts(tree, kCounterKeys),
                .ranks = ReadCounts(Member(tree, "rank"), kRankKeys),
                .hands = ReadCounts(Member(tree, "w_h"), kHandKeys)};
  for (size_t card = 0; card < record.cards.size(); ++card) {
    // The flat index splits into month and place within it: card 13 is read from "3", then "1",
    // and the last one, 47, from "11", then "3".
    const json& month = Member(Member(tree, "card"), std::to_string(card / kCardsPerMonth));
    record.cards[card] = Integer(Member(month, std::to_string(card % kCardsPerMonth)));
  }
  return record;
}

// With the prefix "_", card 13 goes to "_3", then "_1". Storage needs the empty prefix, because
// ParseRecord looks for bare numbers.
json WriteRecord(const Record& record, const std::string& gridPrefix) {
  json tree = WriteCounts(record.counters, kCounterKeys);
  tree["rank"] = WriteCounts(record.ranks, kRankKeys);
  tree["w_h"] = WriteCounts(record.hands, kHandKeys);
  for (size_t card = 0; card < record.cards.size(); ++card) {
    json& month = tree["card"][gridPrefix + std::to_string(card / kCardsPerMonth)];
    month[gridPrefix + std::to_string(card % kCardsPerMonth)] = record.cards[card];
  }
  return tree;
}

}  // namespace

// A missing number counts as 0 before the offset comes off, so it ends up as the negated offset.
SentLives ParseLives(const std::string& text) {
  const json tree = Parse(text, json::value_t::object);
  return {Integer(Member(tree, "value")) - base::kLifeValueOffset,
          Integer(Member(tree, "case")) - base::kLifeCaseOffset};
}

void Progress::Receive(const Form& form) {
  if (form.Has("collection")) Save(ParseCollection(form.Text("collection")));
  if (form.Has("record")) Save(ParseRecord(form.Text("record")));
  if (form.Has("history")) AppendHistory(form.Text("history"));
}

bool Progress::AddTo(json& reply, const std::set<std::string>& knownArtIds) {
  auto collection = LoadCollection();
  if (collection) {
    // Trims the loaded copy alone. Pictures that the catalogue does not list stay stored and show
    // up again if it lists them later.
    std::erase_if(*collection, [&](const auto& art) { return !knownArtIds.contains(art.first); });
    reply["collection"] = *collection;
  }
  const auto record = LoadRecord();
  // The game sends the grid's keys as "0" and reads them as "_0".
  if (record) reply["record"] = WriteRecord(*record, "_");
  // A stored part counts even when it is empty or nothing of it survived the filter.
  return collection || record;
}

std::optional<Collection> Progress::LoadCollection() {
  const auto text = LoadPart("collection");
  return text ? std::optional(ParseCollection(*text)) : std::nullopt;
}

std::optional<Record> Progress::LoadRecord() {
  const auto text = LoadPart("record");
  return text ? std::optional(ParseRecord(*text)) : std::nullopt;
}

void Progress::Save(const Collection& collection) { SavePart("collection", collection); }
void Progress::Save(const Record& record) { SavePart("record", WriteRecord(record, "")); }

std::optional<std::string> Progress::LoadPart(const char* part) {
  const auto rows =
      store.Run("SELECT json FROM progress WHERE account = ? AND part = ?", {account, part});
  return rows.empty() ? std::nullopt : std::optional(rows.front().Text(0));
}

void Progress::SavePart(const char* part, const json& tree) {
  // The primary key is account and part, so a new text replaces the old one entirely; nothing is
  // merged.
  store.Run("INSERT OR REPLACE INTO progress VALUES(?, ?, ?)", {account, part, tree.dump()});
}

void Progress::AppendHistory(const std::string& text) {
  // A device that missed the reply sends its journal again, perhaps longer. The entries keep their
  // positions, so those stored already are recognised.
  for (const json& entry : Parse(text, json::value_t::array)) {
    // The unique key spans all six columns. If 3 entries are stored and the journal comes back
    // with 5, two rows are added; an entry that reuses a position with other contents is kept as a
    // row of its own.
    store.Run("INSERT OR IGNORE INTO history VALUES(?, ?, ?, ?, ?, ?)",
              {account, Integer(Member(entry, "id")), ShortText(Member(entry, "date")),
               ShortText(Member(entry, "type")), Integer(Member(entry, "point"), -kMaxInteger),
               Integer(Member(entry, "chain"))});
  }
}

}  // namespace backend
