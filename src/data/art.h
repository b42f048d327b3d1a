#pragma once

#include <memory>
#include <string>
#include <vector>

namespace data {

/// One picture pack: a set of pictures of one collection and one rank.
struct ArtGroupData {
  /// Pictures won after a round, and pictures won by winning streaks.
  enum CollectionType : int { NORMAL, CHAIN };
  enum ArtRank : int { RANK_S, RANK_A, RANK_B, RANK_C, RANK_D };

  static constexpr char ART_ID_FORMAT[] = "{0}_{1:02}";

  /// The id of the picture at an index, which is held within 1 to `groupMax`.
  std::string GetArtId(int index) const;
  /// The ids of all indices, whether or not the catalogue has their pictures.
  std::vector<std::string> ArtIds() const;

  int id = 0;
  /// Also names the group's pack and atlas, and is safe in an address or a path.
  std::string groupName;
  std::string seriesName;
  std::string groupKey;
  int groupMax = 0;
  ArtRank artRank = RANK_S;
  CollectionType collectionType = NORMAL;
  /// The place among the groups of its collection and rank, from 1.
  int viewOrder = 0;
  /// Shipped with the game, so it needs no download.
  bool inApp = false;
  int resVer = 0;
};

/// One collectible picture.
struct ArtData {
  int id = 0;
  std::string artId;
  std::string artistName;
  std::string artTitle;
  std::string createYear;
  /// In units of ten thousand.
  int price = 0;
  std::string detail;
  int viewOrder = 0;
};

using ArtRank = ArtGroupData::ArtRank;
using CollectionType = ArtGroupData::CollectionType;
/// Shared, so that what was handed out outlives a change of the catalogue.
using ArtPtr = std::shared_ptr<const ArtData>;
using ArtGroupPtr = std::shared_ptr<const ArtGroupData>;

inline constexpr CollectionType kCollectionTypes[] = {CollectionType::NORMAL,
                                                      CollectionType::CHAIN};
inline constexpr ArtRank kArtRanks[] = {ArtRank::RANK_S, ArtRank::RANK_A, ArtRank::RANK_B,
                                        ArtRank::RANK_C, ArtRank::RANK_D};
/// The ranks for which pictures are drawn and unlocked.
inline constexpr ArtRank kPrizeRanks[] = {ArtRank::RANK_S, ArtRank::RANK_A, ArtRank::RANK_B};

}  // namespace data
