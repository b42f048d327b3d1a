/*
 * Keeps the art catalogue and its version as two saved singletons, and answers lookups from
 * indexes built over the catalogue's tables. Saved data and server responses both end in
 * `Install`, which swaps the tables and rebuilds every index, so the indexes never outlive the
 * tables they came from. `ServerMstData` takes in the server's block, hands the merged tables to
 * `ServerArtData`, and relies on it to tell whether a catalogue exists at all.
 */
#include "data/server_art_data.h"

#include <algorithm>

#include "base/log.h"
#include "data/collection_data.h"
#include "engine/runtime.h"

namespace data {

ServerArtData::ServerArtData() {
  OnInit();
  Load();
}

ServerArtData& ServerArtData::instance() { return engine::Singleton<ServerArtData>(); }

void ServerArtData::OnInit() {
  label = SAVE_DATA_LABEL;
  version = SAVE_DATA_VERSION;
  OnSetDefault();
}

// Reads into a local first, so a read that throws leaves the present catalogue alone. Another
// version's data is not read: `stored` stays empty, and installing it clears the catalogue.
void ServerArtData::OnRead(base::ByteReader& reader, const std::string& readVersion) {
  ArtTables stored;
  if (readVersion == SAVE_DATA_VERSION) stored.Read(reader);
  Install(std::move(stored));
}

void ServerArtData::Install(ArtTables newTables) {
  tables = std::move(newTables);
  indexes = {};
  // With either table empty the indexes stay empty too, so only `GetArtData`, which reads the
  // tables directly, can still find something.
  if (!ExistsData()) return;
  for (const auto& [id, group] : tables.m_artGroupData) IndexGroup(group);
  for (auto& [shelf, groups] : indexes.m_artGroupDataCollectionRankMap) {
    // Sorting waits until every group is on its shelf. Being stable, it keeps ties in the order
    // received: view orders A 2, B 1, C 1 give B, C, A.
    std::ranges::stable_sort(groups, {}, &ArtGroupData::viewOrder);
  }
  base::LogDebug("CreateMap End");
}

void ServerArtData::IndexGroup(const ArtGroupPtr& group) {
  const Shelf shelf{group->collectionType, group->artRank};
  indexes.m_artGroupDataCollectionRankMap[shelf].push_back(group);
  // If two groups share a name, the later one takes the entry.
  indexes.m_artGroupDataGroupNameMap[group->groupName] = group;
  // This creates the entry even for a group whose pictures are all missing; `GetArtDataList`
  // counts on finding it.
  std::vector<ArtPtr>& arts = indexes.m_artDataGropIdMap[group->id];
  for (const std::string& artId : group->ArtIds()) {
    // The id is listed before its picture is looked up, so `GetArtIdList` also holds ids without
    // an `ArtData`. This list follows the order of the groups in the table, not their view order.
    indexes.m_artDataIdCollectionRankMap[shelf].push_back(artId);
    if (const ArtPtr art = GetArtData(artId)) {
      arts.push_back(art);
      indexes.m_artGroupArtIdMap[artId] = group;
    } else {
      base::LogDebug("Not Found ArtData artId:{}", artId);
    }
  }
  std::ranges::stable_sort(arts, {}, &ArtData::viewOrder);
}

ArtPtr ServerArtData::GetArtData(const std::string& artId) const {
  return tables.m_artData.ValueOr(artId);
}

ArtGroupPtr ServerArtData::GetArtGroupData(const std::string& artId) const {
  return indexes.m_artGroupArtIdMap.ValueOr(artId);
}

ArtGroupPtr ServerArtData::GetArtGroupDataFromGroupName(const std::string& groupName) const {
  return indexes.m_artGroupDataGroupNameMap.ValueOr(groupName);
}

std::vector<ArtGroupPtr> ServerArtData::GetArtGroupDataList(CollectionType type,
                                                            ArtRank rank) const {
  return indexes.m_artGroupDataCollectionRankMap.ValueOr({type, rank});
}

std::vector<std::string> ServerArtData::GetArtIdList(CollectionType type, ArtRank rank) const {
  return indexes.m_artDataIdCollectionRankMap.ValueOr({type, rank});
}

bool ServerArtData::IsArtIdInTargetRank(const std::string& artId, CollectionType type,
                                        ArtRank rank) const {
  const auto* ids = indexes.m_artDataIdCollectionRankMap.Find({type, rank});
  return ids && std::ranges::find(*ids, artId) != ids->end();
}

std::vector<ArtPtr> ServerArtData::GetArtDataList(const std::string& groupName) const {
  const ArtGroupPtr group = GetArtGroupDataFromGroupName(groupName);
  // `at` cannot miss here: `IndexGroup` fills the name entry and the id entry of a group together.
  return group ? indexes.m_artDataGropIdMap.at(group->id) : std::vector<ArtPtr>{};
}

std::vector<ArtPtr> ServerArtData::GetHasArtDataList(const std::string& groupName) const {
  const KkCollectionData& collection = KkDataManager::instance().collectionData();
  std::vector<ArtPtr> arts = GetArtDataList(groupName);
  // Filters the copy that `GetArtDataList` returned; the index keeps all pictures.
  std::erase_if(arts, [&](const ArtPtr& art) { return collection.GetHasDataNum(art->artId) == 0; });
  return arts;
}

ServerMstData::ServerMstData() {
  OnInit();
  Load();
}

ServerMstData& ServerMstData::instance() { return engine::Singleton<ServerMstData>(); }

void ServerMstData::OnInit() {
  label = SAVE_DATA_LABEL;
  version = SAVE_DATA_VERSION;
  OnSetDefault();
}

void ServerMstData::OnRead(base::ByteReader& reader, const std::string& readVersion) {
  // Version 0 makes the server send the catalogue again.
  _verMst = readVersion == SAVE_DATA_VERSION ? reader.ReadInt32() : 0;
}

void ServerMstData::ReadResponse(const base::MyJsonObject& mstData) {
  ServerArtData& catalogue = ServerArtData::instance();
  const int newVersion = mstData.GetFieldInt("ver_mst");
  // Works on a copy, so that a block with only one of the two arrays keeps the other table, and
  // one that throws midway changes nothing.
  ArtTables tables = catalogue.Tables();
  if (const auto* groups = mstData.GetField("mst_art_group")) tables.ReadResponseArtGroup(*groups);
  if (const auto* arts = mstData.GetField("mst_art")) tables.ReadResponseArt(*arts);
  if (tables.IsWhole()) {
    catalogue.Install(std::move(tables));
    _verMst = newVersion;
    // The version last: cut short between the two, the game asks for the catalogue again.
    catalogue.Save();
    Save();
  }
  base::LogDebug("ServerMstData.ReadResponce ----------------------------------\nverMst:{}",
                 verMst());
}

}  // namespace data
