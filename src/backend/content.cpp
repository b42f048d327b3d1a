/*
 * Reads the served content from TOML and checks it on the way. `LoadContent` lays the keys of a
 * named file over the built-in ones, wraps the result in a `Table` and passes that through the
 * reading functions, which take one part each. A `Table` notes the keys it is asked for, so that
 * whatever is left over at the end can be refused as unknown. A fault in a value throws a settings
 * error that names its place.
 */
#include "backend/content.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/digest.h"
#include "base/files.h"
#include "base/settings.h"
#include "base/text.h"

namespace backend {
namespace {

using nlohmann::json;

constexpr int kMostLives = 9999;
constexpr int kMostArtsInGroup = 999;
/// Versions stay within the integers that single precision holds.
constexpr int kVersionRange = (1 << 24) - 1;

/// The game undoes no JSON escape but those of line breaks and quotes.
bool NeedsOtherEscape(char c) { return c == '\\' || (c >= 0 && c < ' ' && c != '\n' && c != '\r'); }

// The parameter is unsigned because `std::isalnum` is undefined for the negative values that
// `char` can have.
bool IsNameCharacter(unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; }

/// Reads one table and names the place of any fault. An absent key reads as 0, false or "".
class Table {
 public:
  Table(const toml::table& table, std::string place) : table(table), place(std::move(place)) {}

  // Checked in 64 bits before narrowing, so 5000000000 is refused, not wrapped. An absent key
  // reads as 0 and therefore fails where `least` is 1.
  int Integer(std::string_view key, int least = 0, int most = std::numeric_limits<int>::max()) {
    const auto value = Value<int64_t>(key, "must be an integer");
    if (value < least || value > most) Fail(key, fmt::format("must be {} to {}", least, most));
    return static_cast<int>(value);
  }

  bool Flag(std::string_view key) { return Value<bool>(key, "must be true or false"); }

  std::string Text(std::string_view key) {
    auto text = Value<std::string>(key, "must be a text");
    if (std::ranges::any_of(text, NeedsOtherEscape))
      Fail(key, "holds a tab, backslash or the like");
    return text;
  }

  /// A text that becomes part of an address and of a path.
  std::string Name(std::string_view key) {
    std::string name = Text(key);
    // An absent key reads as an empty text and is refused here, so a name is in effect required.
    if (name.empty() || !std::ranges::all_of(name, IsNameCharacter)) {
      Fail(key, "must be letters, digits, - and _");
    }
    return name;
  }

  // The date is written back from its parsed form, so what is sent has the one layout of
  // `ToString`.
  std::string Date(std::string_view key) {
    const auto date = base::DateTime::Parse(Text(key));
    if (!date) Fail(key, "must be a text like \"2025-01-31 12:00:00\"");
    return date->ToString();
  }

  /// Every key, with integers as decimal texts.
  AdvertEntry AllAsTexts() {
    AdvertEntry entry;
    // Goes by the keys that are there, so none is unknown. `Integer` and `Text` still mark them as
    // taken, and refuse negative numbers and other types.
    for (const auto& [key, value] : table) {
      entry[std::string(key)] = value.is_integer() ? std::to_string(Integer(key)) : Text(key);
    }
    return entry;
  }

  /// Hands each table of a list to `read`, which must read all of its keys.
  void ForEach(std::string_view key, const std::function<void(Table&)>& read) {
    const toml::node* list = Take(key);
    if (!list) return;
    if (!list->is_array()) Fail(key, "must be a list of tables");
    int number = 0;
    for (const toml::node& element : *list->as_array()) {
      if (!element.is_table()) Fail(key, "must be a list of tables");
      // The place grows with the nesting and counts from 1, as in "content.toml: gift 2: id is
      // used twice".
      Table row(*element.as_table(), fmt::format("{} {} {}:", place, key, ++number));
      read(row);
      row.RefuseUnreadKeys();
    }
  }

  // Must come after the last read, since a key not yet asked for looks unknown.
  void RefuseUnreadKeys() const {
    for (const auto& [key, value] : table) {
      if (!taken.contains(key)) Fail(key, "is not a known key");
    }
  }

  [[noreturn]] void Fail(std::string_view key, std::string_view fault) const {
    throw base::SettingsError(fmt::format("{} {} {}", place, key, fault));
  }

 private:
  // Marks the key even if it is absent, in which case the result is null.
  const toml::node* Take(std::string_view key) {
    taken.insert(key);
    return table.get(key);
  }

  template <class T>
  T Value(std::string_view key, std::string_view fault) {
    const toml::node* node = Take(key);
    if (node && !node->is<T>()) Fail(key, fault);
    return node ? node->as<T>()->get() : T{};
  }

  const toml::table& table;
  std::string place;
  // Holds views, so the characters of a key must outlive the `Table`, as literals and the table's
  // own keys do.
  std::set<std::string_view> taken;
};

toml::table ParseFile(const std::string& file) {
  const auto text = base::ReadFile(file);
  if (!text) throw base::SettingsError(fmt::format("{}: cannot be read", file));
  try {
    return toml::parse(*text);
  } catch (const toml::parse_error& error) {
    throw base::SettingsError(
        fmt::format("{}:{}: {}", file, error.source().begin.line, error.description()));
  }
}

Catalogue ReadCatalogue(Table& top) {
  Catalogue catalogue;
  // Made arrays at once, so that an empty list is written as [] and not as null.
  json groups = json::array(), arts = json::array();
  std::set<std::string> listed;
  top.ForEach("art_group", [&](Table& row) {
    const std::string name = row.Name("group_name"), key = row.Name("group_key");
    const int size = row.Integer("group_max", 0, kMostArtsInGroup);
    const bool inApp = row.Flag("in_app");
    groups.push_back({{"id", row.Integer("id")},
                      {"group_name", name},
                      {"series_name", row.Text("series_name")},
                      {"group_key", key},
                      {"group_max", size},
                      {"art_rank", row.Integer("art_rank", 0, 4)},
                      {"collection_type", row.Integer("collection_type", 0, 1)},
                      {"view_order", row.Integer("view_order")},
                      {"in_app", inApp ? 1 : 0},
                      {"res_ver", row.Integer("res_ver")}});
    if (!inApp) catalogue.packs.insert(base::ToLower(name));
    // A group "sea" of 2 lists sea_01 and sea_02; from 100 on the number has three digits.
    for (int index = 1; index <= size; ++index) listed.insert(fmt::format("{}_{:02}", key, index));
  });
  top.ForEach("art", [&](Table& row) {
    const std::string artId = row.Name("art_id");
    json& art = arts.emplace_back(json{{"art_id", artId}});
    for (const char* key : {"id", "price", "view_order"}) art[key] = row.Integer(key);
    for (const char* key : {"artist_name", "art_title", "create_year", "detail"}) {
      art[key] = row.Text(key);
    }
    // This needs `listed` complete, so the groups are read first. A picture in no group stays in
    // the master data but can be no gift.
    if (listed.contains(artId)) catalogue.artIds.insert(artId);
  });
  json block{{"mst_art_group", std::move(groups)}, {"mst_art", std::move(arts)}};
  // The remainder is 0 to 16777214, so the version is 1 to 16777215 and never 0. It is taken
  // before "ver_mst" is added, since it cannot cover itself.
  catalogue.version = static_cast<int>(base::Crc32(block.dump()) % kVersionRange) + 1;
  block["ver_mst"] = catalogue.version;
  catalogue.masterData = block.dump();
  return catalogue;
}

// Reads just the keys that the kind uses. The others stay unread, so `ForEach` refuses them: a
// title on a gift is an error.
Message ReadMessage(Table& row, Message::Kind kind, const Catalogue& catalogue) {
  Message message{.kind = kind, .id = row.Integer("id", 1), .body = row.Text("body")};
  if (kind != Message::kNews) message.userId = row.Integer("user_id");
  if (kind != Message::kWarning) message.date = row.Date("date");
  if (kind == Message::kNews || kind == Message::kNotice) message.title = row.Text("title");
  if (kind == Message::kGift) {
    message.lives = row.Integer("lives", 0, kMostLives);
    message.lifeCase = row.Integer("life_case", 0, kMostLives);
    message.artId = row.Text("art_id");
    if (!message.artId.empty() && !catalogue.artIds.contains(message.artId)) {
      row.Fail("art_id", "is not in the catalogue");
    }
  }
  return message;
}

std::vector<Message> ReadMessages(Table& top, const Catalogue& catalogue) {
  constexpr std::pair<Message::Kind, std::string_view> kLists[] = {{Message::kNews, "news"},
                                                                   {Message::kNotice, "notice"},
                                                                   {Message::kWarning, "warning"},
                                                                   {Message::kGift, "gift"}};
  std::vector<Message> messages;
  for (const auto& [kind, key] : kLists) {
    // A new set for each kind, so a notice and a gift may share an id.
    std::set<int> ids;
    top.ForEach(key, [&](Table& row) {
      messages.push_back(ReadMessage(row, kind, catalogue));
      if (!ids.insert(messages.back().id).second) row.Fail("id", "is used twice");
    });
  }
  return messages;
}

std::map<int, Stop> ReadStops(Table& top) {
  std::map<int, Stop> stops;
  top.ForEach("stopped", [&](Table& row) {
    const Code code{row.Integer("code")};
    if (code != Code::UserInvalid && (code < Code::Stopped || code > Code::StoppedForName)) {
      row.Fail("code", "must be 501, 502, 503 or 223");
    }
    // The range from 1 refuses an entry without a user. If an id comes twice, the later entry
    // wins.
    stops[row.Integer("user_id", 1)] = {code, row.Text("body")};
  });
  return stops;
}

Adverts ReadAdverts(Table& top) {
  Adverts adverts{.reloadSeconds = top.Integer("reload_time"),
                  .resultSendMode = top.Integer("result_send_mode", 0, 2)};
  top.ForEach("banner", [&](Table& row) { adverts.banners.push_back(row.AllAsTexts()); });
  top.ForEach("interstitial",
              [&](Table& row) { adverts.interstitials.push_back(row.AllAsTexts()); });
  top.ForEach("movie", [&](Table& row) { adverts.movies.push_back(row.AllAsTexts()); });
  // Unlike the lists above, this one allows only the keys read here. The picture's address is
  // added when a request is answered.
  top.ForEach("house_advert", [&](Table& row) {
    adverts.house[row.Name("name")] = {{"click_url", row.Text("click_url")},
                                       {"url_scheme", row.Text("url_scheme")},
                                       {"priority", std::to_string(row.Integer("priority"))}};
  });
  return adverts;
}

Content ReadContent(Table top) {
  Content content{.life = {.initial = top.Integer("life_initnum", 1, kMostLives),
                           .healSeconds = top.Integer("life_healtime", 1),
                           .caseGrowth = top.Integer("lifecase_maxnum", 0, kMostLives),
                           .limit = top.Integer("life_limit", 1, kMostLives)},
                  .surveyLives = top.Integer("lifenum_enquete", 0, kMostLives),
                  .lossesPerInterstitial = top.Integer("istad_disp_cnt"),
                  .maintenance = top.Flag("maintenance"),
                  .leastAppVersion = top.Integer("least_app_version"),
                  .debugLives = top.Flag("debug_lives"),
                  .stops = ReadStops(top),
                  .catalogue = ReadCatalogue(top),
                  .adverts = ReadAdverts(top)};
  // Read after the rest because gifts are checked against the finished catalogue.
  content.messages = ReadMessages(top, content.catalogue);
  top.RefuseUnreadKeys();
  return content;
}

}  // namespace

Content LoadContent(const std::string& file) {
  const std::string builtInFolder = base::AssetFolder() + "/served";
  const std::string builtInFile = builtInFolder + "/content.toml";
  toml::table keys = ParseFile(builtInFile);
  if (!file.empty()) {
    // Whole top-level keys are replaced, not merged: one gift in the file displaces all the
    // built-in gifts.
    for (auto&& [key, value] : ParseFile(file)) keys.insert_or_assign(key, std::move(value));
  }
  Content content = ReadContent({keys, (file.empty() ? builtInFile : file) + ":"});
  // Comes first, so the file's own folder is searched before the built-in one. Made absolute
  // because a bare file name has no parent path.
  if (!file.empty()) content.folders.push_back(std::filesystem::absolute(file).parent_path());
  content.folders.push_back(builtInFolder);
  return content;
}

}  // namespace backend
