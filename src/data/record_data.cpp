/*
 * Changes three sets of counters and moves them to and from the stored bytes. Each Add method
 * reads the present value and hands the sum to its Set method, so the update flag is raised in the
 * setters alone.
 */
#include "data/record_data.h"

#include "data/constants.h"
#include "data/record_io.h"

namespace data {

KkRecordData::KkRecordData()
    : UploadedRecord(KkConstants::SAVE_DATA_RECORD_LABEL, KkConstants::SAVE_DATA_RECORD_VERSION) {}

void KkRecordData::SetDicRecordParam(RecordParam param, int value) {
  dicRecordParam[param] = value;
  m_updateFlg = true;
}

void KkRecordData::AddDicRecordParam(RecordParam param, int addVal) {
  // A counter already at the largest int stays there when more is added, instead of wrapping to a
  // negative number.
  SetDicRecordParam(param, SaturatingAdd(GetDicRecordParamValue(param), addVal));
}

void KkRecordData::SetDicWinningNum(WinningHandType type, int value) {
  dicWinningNum[type] = value;
  m_updateFlg = true;
}

void KkRecordData::AddDicWinningNum(WinningHandType type) {
  SetDicWinningNum(type, SaturatingAdd(GetDicWinningNum(type), 1));
}

void KkRecordData::SetDicRankNum(ArtRank rank, int value) {
  dicRankNum[rank] = value;
  m_updateFlg = true;
}

void KkRecordData::AddDicRankNum(ArtRank rank) {
  SetDicRankNum(rank, SaturatingAdd(GetDicRankNum(rank), 1));
}

void KkRecordData::OnSetDefault() {
  dicRecordParam.clear();
  dicWinningNum.clear();
  dicRankNum.clear();
  // Defaults are no change to report, so the flag is lowered here.
  m_updateFlg = false;
}

void KkRecordData::OnRead(base::ByteReader& reader, const std::string& readVersion) {
  // The dictionaries carry no names, only counts and pairs, so their order must match OnWrite.
  Utility::readDictionary(reader, dicRecordParam);
  Utility::readDictionary(reader, dicWinningNum);
  Utility::readDictionary(reader, dicRankNum);
  ReadTail([&] {
    // The flag follows the dictionaries only in versions numbered above this one. For older
    // records nothing more is read here.
    if (VersionNumber(readVersion) >
        VersionNumber(KkConstants::SAVE_DATA_RECORD_VERSION_2021_PREV)) {
      m_updateFlg = reader.ReadFlag();
    }
  });
}

void KkRecordData::OnWrite(base::ByteWriter& writer) const {
  Utility::writeDictionary(writer, dicRecordParam);
  Utility::writeDictionary(writer, dicWinningNum);
  Utility::writeDictionary(writer, dicRankNum);
  writer.WriteFlag(m_updateFlg);
}

}  // namespace data
