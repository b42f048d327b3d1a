#pragma once

#include <map>
#include <string>
#include <string_view>

namespace scenes {

/// A picture's texts as the built-in table "KK_Reward" gives them. (What the collection shows comes
/// from the server's catalogue instead.)
struct ArtTextData {
  /// By id.
  using Table = std::map<std::string, ArtTextData>;

  /// Loaded on first use.
  static const Table& dicArtTextData();
  /// Empty when the game has no such text.
  static Table Load();
  /// Seven fields to a record, each ended by a comma. A record whose id has come before, or whose
  /// price is no whole number, is skipped.
  static Table Parse(std::string_view text);

  bool operator==(const ArtTextData&) const = default;

  std::string artistName, seriesName, artTitle, createYear, id;
  int price = 0;
  std::string detail;
};

/// Without content: the picture record in use is `data::ArtData`.
struct ArtData {};
struct ArtDetailData {};

}  // namespace scenes
