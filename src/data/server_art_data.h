#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/ordered_map.h"
#include "data/art.h"
#include "data/save_manager.h"

namespace data {

/// The groups and pictures of a catalogue, each in the order received.
struct ArtTables {
  /// Each replaces its table, or throws `base::FormatError`. A group that the game cannot use (its
  /// rank, collection, size or name is out of range) is left out.
  void ReadResponseArtGroup(const base::MyJsonObject& array);
  void ReadResponseArt(const base::MyJsonObject& array);
  void Read(base::ByteReader& reader);
  void Write(base::ByteWriter& writer) const;
  bool IsWhole() const { return !m_artGroupData.empty() && !m_artData.empty(); }

  base::OrderedMap<int, ArtGroupPtr> m_artGroupData;
  base::OrderedMap<std::string, ArtPtr> m_artData;
};

/// The saved art catalogue, with the unlock windows and the prize draw that rest on it. A lookup
/// that finds nothing gives null or an empty list.
class ServerArtData final : public BaseSaveData {
 public:
  using ArtData = data::ArtData;
  using ArtGroupData = data::ArtGroupData;

  static constexpr char SAVE_DATA_LABEL[] = "ServerArtData";
  static constexpr char SAVE_DATA_VERSION[] = "1";
  /// By rank: the least point total, and the badge's sprite.
  static constexpr int RANK_LINE_VALUE[] = {25, 15, 5, 1, 0};
  static constexpr const char* RANK_SP_NAME[] = {"rank_s", "rank_a", "rank_b", "rank_c", "rank_d"};
  /// Followed by an art id, names the picture's sprite in its group's atlas.
  static constexpr char ART_ITEM_PREFIX[] = "item_";

  ServerArtData();
  static ServerArtData& instance();

  bool ExistsData() const { return tables.IsWhole(); }
  const ArtTables& Tables() const { return tables; }
  /// Replaces the catalogue. Does not save.
  void Install(ArtTables newTables);

  ArtPtr GetArtData(const std::string& artId) const;
  ArtGroupPtr GetArtGroupData(const std::string& artId) const;
  ArtGroupPtr GetArtGroupDataFromGroupName(const std::string& groupName) const;
  /// In view order.
  std::vector<ArtGroupPtr> GetArtGroupDataList(CollectionType type, ArtRank rank) const;
  /// Every id that the groups list, unlocked or not.
  std::vector<std::string> GetArtIdList(CollectionType type, ArtRank rank) const;
  bool IsArtIdInTargetRank(const std::string& artId, CollectionType type, ArtRank rank) const;
  /// A group's pictures in view order: all, or those that the player owns.
  std::vector<ArtPtr> GetArtDataList(const std::string& groupName) const;
  std::vector<ArtPtr> GetHasArtDataList(const std::string& groupName) const;

  /// The unlock window: how many leading groups can be won and are downloaded.
  int GetActiveArtDataRankNum(CollectionType type, ArtRank rank) const;
  std::map<CollectionType, std::map<ArtRank, int>> GetActiveArtDataRankNum() const;
  /// The number of pictures in the first `n` groups, in the window, and in all windows.
  int GetTargetIndexRankTotalNum(CollectionType type, ArtRank rank, int n) const;
  int GetTargetRabkActiveArtDataTotalNum(CollectionType type, ArtRank rank) const;
  int GetActiveArtDataTotalNum() const;
  bool IsActiveArtData(const std::string& groupName) const;
  /// The ids within the window.
  std::vector<std::string> GetLotsArtDataIds(CollectionType type, ArtRank rank) const;
  /// Draws a prize, preferring pictures that the player has few of, and books nothing. A debug
  /// build may force the number of copies that counts as few.
  ArtPtr DrawLotsArtData(CollectionType type, ArtRank rank, int debForcceBorder = -1) const;

  static ArtRank GetArtRank(int totalPoint);
  /// The points missing to the next rank; 0 at rank S.
  static int GetNextRankPoint(int point);

  void OnInit() override;
  void OnSetDefault() override { Install({}); }
  void OnWrite(base::ByteWriter& writer) const override { tables.Write(writer); }
  void OnRead(base::ByteReader& reader, const std::string& readVersion) override;

 private:
  using Shelf = std::pair<CollectionType, ArtRank>;

  struct Indexes {
    base::OrderedMap<Shelf, std::vector<ArtGroupPtr>> m_artGroupDataCollectionRankMap;
    base::OrderedMap<Shelf, std::vector<std::string>> m_artDataIdCollectionRankMap;
    base::OrderedMap<std::string, ArtGroupPtr> m_artGroupDataGroupNameMap;
    base::OrderedMap<int, std::vector<ArtPtr>> m_artDataGropIdMap;
    base::OrderedMap<std::string, ArtGroupPtr> m_artGroupArtIdMap;
  };

  void IndexGroup(const ArtGroupPtr& group);
  std::vector<ArtGroupPtr> LeadingGroups(CollectionType type, ArtRank rank, int count) const;

  ArtTables tables;
  Indexes indexes;
};

/// The version of the master data, and the reader of its block.
class ServerMstData final : public BaseSaveData {
 public:
  static constexpr char SAVE_DATA_LABEL[] = "ServerMstData";
  static constexpr char SAVE_DATA_VERSION[] = "1";

  ServerMstData();
  static ServerMstData& instance();

  /// 0 without a catalogue, which makes the server send one.
  int verMst() const { return ExistsData() ? _verMst : 0; }
  bool ExistsData() const { return ServerArtData::instance().ExistsData(); }
  /// Installs and saves the catalogue with its version, or changes nothing: when the block would
  /// leave a table empty, and when it throws `base::FormatError`.
  void ReadResponse(const base::MyJsonObject& mstData);

  void OnInit() override;
  void OnSetDefault() override { _verMst = 0; }
  void OnWrite(base::ByteWriter& writer) const override { writer.WriteInt32(verMst()); }
  void OnRead(base::ByteReader& reader, const std::string& readVersion) override;

 private:
  int _verMst = 0;
};

}  // namespace data
