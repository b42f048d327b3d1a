#pragma once

#include <optional>
#include <string>

#include "base/json.h"
#include "base/ordered_map.h"
#include "data/constants.h"
#include "data/save_manager.h"

namespace data {

/// The installation's account with the game server.
class UserSaveData final : public BaseSaveData {
 public:
  enum ExtendsType : int { EMPTY, TOS_VER, TRANS_CNT };

  static constexpr char SAVE_DATA_LABEL[] = "UserSaveData";
  static constexpr char SAVE_DATA_VERSION[] = "1";

  UserSaveData();
  static UserSaveData& instance();

  bool HasUser() const { return m_id != KkConstants::NONE_SET_USER_ID; }
  /// How often the account has been taken over.
  int m_transCount() const { return GetExtendsData(TRANS_CNT).value_or(0); }
  /// What the server knows this device by.
  std::string m_restoreCode() const;
  void SetExtendsData(ExtendsType type, int value) { m_extendsData[type] = value; }
  std::optional<int> GetExtendsData(ExtendsType type) const { return m_extendsData.ValueOr(type); }

  /// The readers of the blocks "user_data", "restore" and "transcode". The second does not save.
  /// One that throws `base::FormatError` has changed nothing.
  void ReadResponse(const base::MyJsonObject& responseData);
  void ReadResponseRestore(const base::MyJsonObject& responseData);
  void ReadResponseTransCode(const base::MyJsonObject& responseData);

  void OnInit() override;
  void OnSetDefault() override;
  void OnWrite(base::ByteWriter& writer) const override;
  void OnRead(base::ByteReader& reader, const std::string& readVersion) override;

  int m_id = KkConstants::NONE_SET_USER_ID;
  /// The name and the customer code are not stored: each launch has them from the server.
  std::string m_name = KkConstants::USER_NAME_DEFAULT;
  std::string m_transCode;

 private:
  base::OrderedMap<ExtendsType, std::optional<int>> m_extendsData;
};

}  // namespace data
