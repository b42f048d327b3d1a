#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace data {

struct ArtData;

/// Values that one scene hands to the next. Never saved.
class KkFlashData {
 public:
  using Value =
      std::variant<bool, int, std::string, std::vector<int>, std::shared_ptr<const ArtData>>;

  // Flags.
  static constexpr char TITLE_START_GAME_BUTTON[] = "TITLE_START_GAME_BUTTON";
  static constexpr char COLLECTION_DOWLOAD_CHECK[] = "COLLECTION_DOWLOAD_CHECK";
  static constexpr char DEAL_GAME_RETRY[] = "DEAL_GAME_RETRY";
  static constexpr char SET_TIME_NG[] = "SET_TIME_NG";
  static constexpr char AD_MOVIE_FLG[] = "AD_MOVIE_FLG";
  // Integers.
  static constexpr char DEBUG_DEAL_CONTROL[] = "DEBUG_DEAL_CONTROL";
  static constexpr char KVS_KEY_ERROR_CONTROLLER[] = "KVS_KEY_ERROR_CONTROLLER";
  static constexpr char RANKING_BLOCK_STATE[] = "RANKING_BLOCK_STATE";
  /// A text.
  static constexpr char INHERIT_CODE[] = "INHERIT_CODE";
  /// Six unlock windows: S, A and B of the normal collection, then of the streak collection.
  static constexpr char REDOWNLOAD_INDEX_LIST[] = "REDOWNLOAD_INDEX_LIST";
  /// An `ArtPtr`: the picture just presented.
  static constexpr char COLLECTION_2_PRESENT[] = "COLLECTION_2_PRESENT";

  static KkFlashData& instance();

  void SetKeyValue(const std::string& key, Value value) { kvs[key] = std::move(value); }

  /// None when the key is absent or holds another kind.
  template <class T>
  std::optional<T> GetKeyValue(const std::string& key) const {
    const auto found = kvs.find(key);
    if (found == kvs.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
    return std::get<T>(found->second);
  }

  /// As `GetKeyValue`, and removes the key.
  template <class T>
  std::optional<T> Take(const std::string& key) {
    std::optional<T> value = GetKeyValue<T>(key);
    kvs.erase(key);
    return value;
  }

  std::map<std::string, Value> kvs;
};

}  // namespace data
