/*
 * Fills the catalogue's two tables, groups and pictures, from the server's JSON arrays or from a
 * binary copy, and writes that copy. Each source has its own reader for a group and for a picture,
 * and both end in Keep, so a group from the binary copy passes the same range check as one from
 * the server. Write, Read and the field functions share one field order, which must change on both
 * sides at once.
 */
#include "base/log.h"
#include "data/record_io.h"
#include "data/server_art_data.h"
#include "data/url_constants.h"

namespace data {
namespace {

/// Every id of a group is listed in memory, so its size needs a bound.
constexpr int kLargestGroup = 999;

// The readers cast the rank and collection numbers without a check, so a bad number is stopped
// here. A groupMax of 0 or 999 passes and 1000 does not. One refused group does not end the load,
// and a repeated id replaces the earlier entry.
void Keep(ArtTables& tables, const ArtGroupData& group) {
  if (group.artRank < ArtRank::RANK_S || group.artRank > ArtRank::RANK_D ||
      group.collectionType < CollectionType::NORMAL ||
      group.collectionType > CollectionType::CHAIN || group.groupMax < 0 ||
      group.groupMax > kLargestGroup || !UrlConstants::IsPackName(group.groupName)) {
    base::LogWarning("art group {} is out of range and left out", group.id);
    return;
  }
  tables.m_artGroupData[group.id] = std::make_shared<const ArtGroupData>(group);
}

// Keyed by the text artId, while groups go by their number; of two rows with one artId the later
// stays.
void Keep(ArtTables& tables, const ArtData& art) {
  tables.m_artData[art.artId] = std::make_shared<const ArtData>(art);
}

void WriteGroup(base::ByteWriter& writer, const ArtGroupPtr& group) {
  writer.WriteInt32(group->id);
  writer.WriteText(group->groupName);
  writer.WriteText(group->seriesName);
  writer.WriteText(group->groupKey);
  writer.WriteInt32(group->groupMax);
  writer.WriteInt32(group->artRank);
  writer.WriteInt32(group->collectionType);
  writer.WriteInt32(group->viewOrder);
  writer.WriteFlag(group->inApp);
  writer.WriteInt32(group->resVer);
}

// Braced initialisers run from left to right, so the fields leave the stream in the order in which
// WriteGroup put them. Moving a line here would mix up the values.
ArtGroupData ReadGroup(base::ByteReader& reader) {
  return {.id = reader.ReadInt32(),
          .groupName = reader.ReadText(),
          .seriesName = reader.ReadText(),
          .groupKey = reader.ReadText(),
          .groupMax = reader.ReadInt32(),
          .artRank = ReadInt<ArtRank>(reader),
          .collectionType = ReadInt<CollectionType>(reader),
          .viewOrder = reader.ReadInt32(),
          .inApp = reader.ReadFlag(),
          .resVer = reader.ReadInt32()};
}

// The in_app flag arrives as a number, and just 1 counts as set; 0 or 2 gives false.
ArtGroupData ReadGroup(const base::MyJsonObject& row) {
  return {.id = row.GetFieldInt("id"),
          .groupName = row.GetFieldString("group_name"),
          .seriesName = row.GetFieldString("series_name"),
          .groupKey = row.GetFieldString("group_key"),
          .groupMax = row.GetFieldInt("group_max"),
          .artRank = static_cast<ArtRank>(row.GetFieldInt("art_rank")),
          .collectionType = static_cast<CollectionType>(row.GetFieldInt("collection_type")),
          .viewOrder = row.GetFieldInt("view_order"),
          .inApp = row.GetFieldInt("in_app") == 1,
          .resVer = row.GetFieldInt("res_ver")};
}

void WriteArt(base::ByteWriter& writer, const ArtPtr& art) {
  writer.WriteInt32(art->id);
  writer.WriteText(art->artId);
  writer.WriteText(art->artistName);
  writer.WriteText(art->artTitle);
  writer.WriteText(art->createYear);
  writer.WriteInt32(art->price);
  writer.WriteText(art->detail);
  writer.WriteInt32(art->viewOrder);
}

ArtData ReadArt(base::ByteReader& reader) {
  return {.id = reader.ReadInt32(),
          .artId = reader.ReadText(),
          .artistName = reader.ReadText(),
          .artTitle = reader.ReadText(),
          .createYear = reader.ReadText(),
          .price = reader.ReadInt32(),
          .detail = reader.ReadText(),
          .viewOrder = reader.ReadInt32()};
}

ArtData ReadArt(const base::MyJsonObject& row) {
  return {.id = row.GetFieldInt("id"),
          .artId = row.GetFieldString("art_id"),
          .artistName = row.GetFieldString("artist_name"),
          .artTitle = row.GetFieldLines("art_title"),
          .createYear = row.GetFieldString("create_year"),
          .price = row.GetFieldInt("price"),
          .detail = row.GetFieldLines("detail"),
          .viewOrder = row.GetFieldInt("view_order")};
}

}  // namespace

void ArtTables::ReadResponseArtGroup(const base::MyJsonObject& array) {
  m_artGroupData.clear();
  for (const base::MyJsonObject& row : array.list) Keep(*this, ReadGroup(row));
}

void ArtTables::ReadResponseArt(const base::MyJsonObject& array) {
  m_artData.clear();
  for (const base::MyJsonObject& row : array.list) {
    // Ends the load at the first such row; the rows before it are already in the table.
    if (row.type != base::MyJsonObject::OBJECT)
      throw base::FormatError("a picture is not an object");
    Keep(*this, ReadArt(row));
  }
}

void ArtTables::Read(base::ByteReader& reader) {
  *this = {};
  // A refused group has still been read in full, so the next one starts at the right byte. A count
  // of 0 or less reads nothing.
  for (int left = reader.ReadInt32(); left > 0; --left) Keep(*this, ReadGroup(reader));
  for (int left = reader.ReadInt32(); left > 0; --left) Keep(*this, ReadArt(reader));
}

void ArtTables::Write(base::ByteWriter& writer) const {
  Utility::writeList(writer, m_artGroupData.Values(), WriteGroup);
  Utility::writeList(writer, m_artData.Values(), WriteArt);
}

}  // namespace data
