#include "server/server_exchange_data_manager.h"

#include "base/log.h"
#include "base/protocol.h"
#include "data/collection_data.h"
#include "data/general_data.h"
#include "data/heart_data.h"
#include "data/history_data.h"
#include "data/record_data.h"
#include "data/record_io.h"
#include "data/server_art_data.h"
#include "data/user_life_data.h"

namespace server::ServerExchangeDataManager {
namespace {

using base::MyJsonObject;
using data::KkRecordData;
using CardCounts = data::KkGeneralData::KkRecordGetMonthIndexNum;

// Each in the order of its enumeration.
constexpr std::string_view kCounterKeys[] = {"play_num", "win_num",    "lose_num",
                                             "get_mon",  "koikoi_num", "v_c_max"};
constexpr std::string_view kRankKeys[] = {"rank_s", "rank_a", "rank_b", "rank_c"};
constexpr std::string_view kHandKeys[data::kWinningHandTypeCount] = {
    "go_kou",  "shi_kou",   "ame_shi_kou", "san_kou", "ino_shika_chou", "aka_ao_tan",
    "aka_tan", "ao_tan",    "tane",        "tan",     "kasu",           "hana_mi",
    "tuki_mi", "tuki_fuda", "kuttuki",     "te_shi"};

data::KkDataManager& Records() { return data::KkDataManager::instance(); }

template <class Key, size_t size>
MyJsonObject WriteCounts(const std::string_view (&keys)[size],
                         const base::OrderedMap<Key, int>& counts) {
  MyJsonObject object;
  for (size_t i = 0; i < size; ++i) object.AddField(keys[i], counts.ValueOr(static_cast<Key>(i)));
  return object;
}

/// Anything else would read as empty, and so wipe what the device has.
const MyJsonObject& RequireObject(const MyJsonObject& node) {
  const bool empty = (node.type == MyJsonObject::NULL_VALUE && node.str.empty()) ||
                     (node.type == MyJsonObject::ARRAY && node.list.empty());
  if (node.type != MyJsonObject::OBJECT && !empty) throw base::FormatError("not an object");
  return node;
}

/// Only the counts that the object names.
template <class Key, size_t size>
base::OrderedMap<Key, int> ReadCounts(const std::string_view (&keys)[size],
                                      const MyJsonObject& object) {
  RequireObject(object);
  base::OrderedMap<Key, int> counts;
  for (size_t i = 0; i < size; ++i) {
    if (object.HasField(keys[i])) counts[static_cast<Key>(i)] = object.GetFieldInt(keys[i]);
  }
  return counts;
}

MyJsonObject WriteCards(const CardCounts& cards) {
  MyJsonObject grid;
  for (int month = 0; month < data::kMonthCount; ++month) {
    MyJsonObject row;
    for (int card = 0; card < data::kCardsPerMonth; ++card) {
      row.AddField(std::to_string(card), cards.getNums[month][card]);
    }
    grid.AddField(std::to_string(month), std::move(row));
  }
  return grid;
}

/// The keys that went out as "0" come back as "_0".
CardCounts ReadCards(const MyJsonObject& grid) {
  CardCounts cards;
  for (int month = 0; month < data::kMonthCount; ++month) {
    const MyJsonObject& row = RequireObject(RequireObject(grid)[fmt::format("_{}", month)]);
    for (int card = 0; card < data::kCardsPerMonth; ++card) {
      cards.getNums[month][card] = row.GetFieldInt(fmt::format("_{}", card));
    }
  }
  return cards;
}

}  // namespace

MyJsonObject CreateSendDataLife() {
  data::KkHeartData& hearts = Records().heartData();
  hearts.UpdateTime();
  data::UserLifeData::instance().UpdateLife();
  MyJsonObject life;
  life.AddField("value", data::SaturatingAdd(hearts.heartValue, base::kLifeValueOffset));
  life.AddField("case", data::SaturatingAdd(hearts.heartCase, base::kLifeCaseOffset));
  return life;
}

MyJsonObject CreateSendDataCollection() {
  MyJsonObject collection;
  for (const data::CollectionType type : data::kCollectionTypes) {
    for (const auto& [artId, count] : Records().collectionData().GetHasNums(type)) {
      collection.AddField(artId, count);
    }
  }
  return collection;
}

MyJsonObject CreateSendDataRecord() {
  const KkRecordData& record = Records().recordData();
  MyJsonObject object = WriteCounts(kCounterKeys, record.RecordParamData());
  object.AddField("rank", WriteCounts(kRankKeys, record.RankNumData()));
  object.AddField("w_h", WriteCounts(kHandKeys, record.WinningNumData()));
  object.AddField("card", WriteCards(Records().generalData().cardCounts()));
  return object;
}

MyJsonObject CreateSendDataHistory() {
  MyJsonObject history;
  for (const auto& entry : Records().playHistoryData().GetHistoryRecords()) {
    MyJsonObject element;
    element.AddField("id", history.GetSize() + 1);
    element.AddField("type", entry.resultType);
    element.AddField("date", entry.playDate);
    element.AddField("point", entry.resultPoint);
    element.AddField("chain", entry.victoryChainNum);
    history.Add(std::move(element));
  }
  return history;
}

bool IsUpdateCollection() { return Records().collectionData().UpdateFlg(); }
bool IsUpdateRecord() { return Records().recordData().UpdateFlg(); }
bool IsUpdateHistory() { return Records().playHistoryData().UpdateFlg(); }
bool IsUpdate() { return IsUpdateCollection() || IsUpdateRecord() || IsUpdateHistory(); }

void SetUpdateOffCollection() { Records().collectionData().UpdateFlgOff(); }
void SetUpdateOffRecord() { Records().recordData().UpdateFlgOff(); }
void SetUpdateOffHistory() { Records().playHistoryData().UpdateFlgOff(); }

void ReadResponseCollection(const MyJsonObject& block) {
  base::LogDebug("ReadResponseCollection:{}", block.print());
  const auto& catalogue = data::ServerArtData::instance();
  std::vector<std::pair<data::ArtPtr, int>> owned;
  for (const std::string& artId : RequireObject(block).keys) {
    // Checked before the count is looked up, which keeps a huge block of made-up ids cheap.
    const data::ArtPtr art = catalogue.GetArtData(artId);
    if (!art || !catalogue.GetArtGroupData(artId)) {
      throw base::FormatError("an unknown picture is owned");
    }
    const int count = block.GetFieldInt(artId);
    if (count < 0) throw base::FormatError("a picture's count is negative");
    owned.emplace_back(art, count);
  }

  data::KkCollectionData& collection = Records().collectionData();
  collection.OnSetDefault();
  for (const auto& [art, count] : owned) collection.SetHasData(art, count);
  collection.OnSave();
}

void ReadResponseRecord(const MyJsonObject& block) {
  base::LogDebug("ReadResponseRecord:{}", block.print());
  const auto counters = ReadCounts<KkRecordData::RecordParam>(kCounterKeys, block);
  const auto ranks = ReadCounts<data::ArtRank>(kRankKeys, block["rank"]);
  const auto hands = ReadCounts<data::WinningHandType>(kHandKeys, block["w_h"]);
  const CardCounts cards = ReadCards(block["card"]);

  KkRecordData& record = Records().recordData();
  for (const auto& [counter, count] : counters) record.SetDicRecordParam(counter, count);
  for (const auto& [rank, count] : ranks) record.SetDicRankNum(rank, count);
  for (const auto& [hand, count] : hands) record.SetDicWinningNum(hand, count);
  record.OnSave();
  if (block.HasField("card")) {
    Records().generalData().SetCardCounts(cards);
    Records().generalData().OnSave();
  }
}

void ReadResponseHistory(const MyJsonObject* block) {
  if (!block) return;
  data::KkPlayHistoryData& journal = Records().playHistoryData();
  std::vector<std::function<void()>> additions;
  for (const MyJsonObject& entry : block->list) {
    additions.emplace_back(
        [&, point = entry.GetFieldInt("point"), chain = entry.GetFieldInt("chain")] {
          std::optional<std::string> date;
          if (entry.HasField("date")) date = entry.GetFieldUrl("date");
          journal.AddHistory(entry.GetFieldString("type"), point, chain, date);
        });
  }
  journal.OnSetDefault();
  journal.OnSave();
  for (const auto& add : additions) add();
}

}  // namespace server::ServerExchangeDataManager
