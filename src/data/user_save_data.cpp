/*
 * Keeps the user's id and a map of typed extra values, and updates them from the server's
 * responses. Only the id and that map are written to the save; the name goes on to the general
 * data, which is saved separately, and the transfer code stays in memory. `OnWrite` and `OnRead`
 * must agree on the layout, which depends on the type of each entry.
 */
#include "data/user_save_data.h"

#include "base/log.h"
#include "data/general_data.h"
#include "data/record_io.h"
#include "device/plugin_utility.h"
#include "engine/runtime.h"

namespace data {
namespace {

// Decides for both writer and reader whether an int follows the type. Changing the range changes
// the saved layout, so data already saved would be misread.
bool CarriesValue(UserSaveData::ExtendsType type) {
  return type >= UserSaveData::EMPTY && type <= UserSaveData::TRANS_CNT;
}

}  // namespace

UserSaveData::UserSaveData() {
  OnInit();
  Load();
}

UserSaveData& UserSaveData::instance() { return engine::Singleton<UserSaveData>(); }

std::string UserSaveData::m_restoreCode() const { return device::PluginUtility::GetUniqueId(); }

void UserSaveData::ReadResponse(const base::MyJsonObject& responseData) {
  // A response without an id keeps the present one.
  m_id = responseData.GetFieldInt("id", m_id);
  m_name = responseData.GetFieldString("name");
  Save();
  KkGeneralData& general = KkDataManager::instance().generalData();
  general.SetUserName(m_name);
  general.OnSave();
  base::LogDebug("UserSaveData ----------------------------------\n id:{} name:{}", m_id, m_name);
}

void UserSaveData::ReadResponseRestore(const base::MyJsonObject& responseData) {
  const int count = responseData.GetFieldInt("tc");
  // Both fields are read before anything is stored, so a failed read changes neither. Without
  // "user_id" the user counts as not set.
  m_id = responseData.GetFieldInt("user_id", KkConstants::NONE_SET_USER_ID);
  SetExtendsData(TRANS_CNT, count);
  base::LogDebug("UserSaveData Restore ----------------------------------\n id:{} tc:{}", m_id,
                 count);
}

void UserSaveData::ReadResponseTransCode(const base::MyJsonObject& responseData) {
  SetExtendsData(TRANS_CNT, responseData.GetFieldInt("count"));
  m_transCode = responseData.GetFieldString("code");
  Save();
  // The code itself is masked in the log.
  base::LogDebug("UserSaveData TransCode ----------------------------------\n code:*** count:{}",
                 m_transCount());
}

void UserSaveData::OnInit() {
  label = SAVE_DATA_LABEL;
  version = SAVE_DATA_VERSION;
  OnSetDefault();
}

void UserSaveData::OnSetDefault() {
  m_id = KkConstants::NONE_SET_USER_ID;
  m_extendsData = {{TOS_VER, KkConstants::NONE_READ_TERMS_OF_SERVICE_VER},
                   {TRANS_CNT, KkConstants::NONE_SET_TRANS_COUNT}};
}

void UserSaveData::OnWrite(base::ByteWriter& writer) const {
  writer.WriteInt32(m_id);
  writer.WriteInt32(static_cast<int>(m_extendsData.size()));
  for (const auto& [type, value] : m_extendsData) {
    writer.WriteInt32(type);
    // A type in the range always gets its int, 0 if it has no value, because the reader expects
    // one. With `TRANS_CNT` 3 as the only entry, the ints are the id, 1, `TRANS_CNT`, 3.
    if (CarriesValue(type)) writer.WriteInt32(value.value_or(0));
  }
}

void UserSaveData::OnRead(base::ByteReader& reader, const std::string& readVersion) {
  if (readVersion != SAVE_DATA_VERSION) {
    OnSetDefault();
    return;
  }
  m_id = reader.ReadInt32();
  // Drops the defaults, so that the map holds just the stored entries.
  m_extendsData.clear();
  // A count of zero or less reads no entries.
  for (int left = reader.ReadInt32(); left > 0; --left) {
    const auto type = ReadInt<ExtendsType>(reader);
    Utility::addStored(m_extendsData, type,
                       CarriesValue(type) ? std::optional{reader.ReadInt32()} : std::nullopt);
  }
}

}  // namespace data
