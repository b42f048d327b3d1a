#pragma once

#include "base/ordered_map.h"
#include "data/art.h"
#include "data/match_types.h"
#include "data/uploaded_record.h"

namespace data {

/// The play statistics. An absent counter reads as 0. Every change sets the update flag; none
/// saves.
class KkRecordData final : public UploadedRecord {
 public:
  enum RecordParam : int {
    PLAY_NUM,
    WIN_NUM,
    LOSE_NUM,
    GET_MON,     // points of the won rounds
    KOIKOI_NUM,  // calls in the won rounds
    VICTORY_CHAIN_MAX,
  };

  base::OrderedMap<RecordParam, int> RecordParamData() const { return dicRecordParam; }
  int GetDicRecordParamValue(RecordParam param) const { return dicRecordParam.ValueOr(param); }
  void SetDicRecordParam(RecordParam param, int value);
  void AddDicRecordParam(RecordParam param, int addVal);

  /// Wins by yaku.
  base::OrderedMap<WinningHandType, int> WinningNumData() const { return dicWinningNum; }
  int GetDicWinningNum(WinningHandType type) const { return dicWinningNum.ValueOr(type); }
  void SetDicWinningNum(WinningHandType type, int value);
  void AddDicWinningNum(WinningHandType type);

  /// Wins by the rank of their result.
  base::OrderedMap<ArtRank, int> RankNumData() const { return dicRankNum; }
  int GetDicRankNum(ArtRank rank) const { return dicRankNum.ValueOr(rank); }
  void SetDicRankNum(ArtRank rank, int value);
  void AddDicRankNum(ArtRank rank);

  void OnSetDefault() override;
  void OnRead(base::ByteReader& reader, const std::string& readVersion) override;
  void OnWrite(base::ByteWriter& writer) const override;

 private:
  friend class KkDataManager;
  KkRecordData();

  base::OrderedMap<RecordParam, int> dicRecordParam;
  base::OrderedMap<WinningHandType, int> dicWinningNum;
  base::OrderedMap<ArtRank, int> dicRankNum;
};

}  // namespace data
