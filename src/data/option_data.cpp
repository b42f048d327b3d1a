/*
 * Keeps rows of two-button choices as one integer dictionary. After the base class's load step,
 * each row named in the constructor's defaults is checked, so a lookup finds a usable button even
 * where the stored dictionary lacks that row.
 */
#include "data/option_data.h"

#include "data/constants.h"
#include "data/record_io.h"

namespace data {

void SwitchRecord::OnLoad() {
  LocalRecord::OnLoad();
  for (const auto& [key, fallback] : defaults) {
    const int* button = paramDic.Find(key);
    // A missing row and a stored value such as 7, which is neither 0 nor 1, both take the default.
    // Keys outside the defaults stay as they were read.
    if (!button || (*button != ON && *button != OFF)) paramDic[key] = fallback;
  }
}

void SwitchRecord::OnRead(base::ByteReader& reader, const std::string&) {
  Utility::readDictionary(reader, paramDic);
}

void SwitchRecord::OnWrite(base::ByteWriter& writer) const {
  Utility::writeDictionary(writer, paramDic);
}

KkOptionData::KkOptionData()
    : SwitchRecord(KkConstants::SAVE_DATA_OPTION_LABEL, KkConstants::SAVE_DATA_OPTION_VERSION,
                   {{SOUND_BGM, ON},
                    {SOUND_SE, ON},
                    {VIBRATION, ON},
                    {PLAY_SPEED, ON},
                    {GET_CHECK, ON},
                    {DECK_AUTO, ON},
                    {DECK_POS, ON},
                    {GACHA, ON},
                    {TUBUYAKI, ON},
                    {ORDER_AUTO, ON},
                    {RANKING_LOGIN, OFF}}) {}

KkRuleData::KkRuleData()
    : SwitchRecord(KkConstants::SAVE_DATA_RULE_LABEL, KkConstants::SAVE_DATA_RULE_VERSION,
                   {{HANAMI, ON}, {TUKIMI, ON}, {KUTTUKI, OFF}, {TESHI, OFF}}) {}

}  // namespace data
