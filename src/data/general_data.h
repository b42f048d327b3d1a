#pragma once

#include <array>
#include <string>
#include <variant>

#include "base/date_time.h"
#include "base/ordered_map.h"
#include "data/data_manager.h"
#include "data/match_types.h"

namespace data {

/// A window of time in UTC+9; a new one is always open.
struct TimeLimitChecker {
  /// Whether it is open now. Both ends count as inside.
  bool Check() const;
  void OnRead(base::ByteReader& reader);
  void OnWrite(base::ByteWriter& writer) const;

  base::DateTime open;
  base::DateTime close = base::DateTime::Max();
};

/// Miscellaneous saved values. Each key holds one fixed kind: an integer unless noted. No setter
/// saves.
class KkGeneralData final : public LocalRecord {
 public:
  enum GeneralDataType : int {
    ASSETBUNDLE_XML_DATE,             // a date
    ASSETBUNDLE_XML_SUCCESS_FLG,      // a flag
    RECORD_DATA_GET_MONTH_INDEX_NUM,  // the per-card table
    RECORD_DATA_PLAY_LOG,             // no value
    LIFE_VARIABLE_CASE_EVENT_ID,
    LIFE_VARIABLE_CASE_EVENT_VARIABLE_CASE,
    LIFE_VARIABLE_CASE_EVENT_CHECKER,  // a window
    INHERIT_STATE,                     // 0 marks a first launch
    LIFE_VARIABLE_RECOVERY_TIME_EVENT_ID,
    LIFE_VARIABLE_RECOVERY_TIME_EVENT_VALUE,
    LIFE_VARIABLE_RECOVERY_TIME_EVENT_CHECKER,  // a window
    USER_NAME,                                  // a text
    BUG_CHECK_BOOT_CNT,
    BUG_CHECK_TITLE_CNT,
    BUG_CHECK_INPUT_CNT,
    BUG_CHECK_BTN_EVENT_CNT,
    AD_INTERSTITIAL_CNT,
    REVIEW_ENJOY_STATE,
    REVIEW_NUM,
  };

  /// How often each card was among the captures of a won round.
  struct KkRecordGetMonthIndexNum {
    void Read(base::ByteReader& reader);
    void Write(base::ByteWriter& writer) const;

    /// By month, then by place in the month.
    std::array<std::array<int, kCardsPerMonth>, kMonthCount> getNums{};
  };

  using Value = std::variant<std::monostate, int, bool, std::string, base::DateTime,
                             TimeLimitChecker, KkRecordGetMonthIndexNum>;

  /// The key's value, or a default one when it is absent.
  template <class T>
  T Get(GeneralDataType key) const {
    const T* value = std::get_if<T>(dicGeneralData.Find(key));
    return value ? *value : T{};
  }
  int GetInt(GeneralDataType key) const { return Get<int>(key); }
  void SetInt(GeneralDataType key, int value) { dicGeneralData[key] = value; }
  /// Returns the new value.
  int AddInt(GeneralDataType key, int amount);

  std::string userName() const { return Get<std::string>(USER_NAME); }
  void SetUserName(std::string name) { dicGeneralData[USER_NAME] = std::move(name); }

  /// Whether an account has ever been set up on this installation. Marking it also saves.
  bool IsSetUp() const { return GetInt(INHERIT_STATE) != 0; }
  void MarkSetUp() {
    SetInt(INHERIT_STATE, 1);
    OnSave();
  }
  /// All zero while no table is stored.
  KkRecordGetMonthIndexNum cardCounts() const {
    return Get<KkRecordGetMonthIndexNum>(RECORD_DATA_GET_MONTH_INDEX_NUM);
  }
  void SetCardCounts(const KkRecordGetMonthIndexNum& table) {
    dicGeneralData[RECORD_DATA_GET_MONTH_INDEX_NUM] = table;
  }
  /// Creates the table when there is none.
  void AddCardCount(int month, int monthIndex, int amount = 1);

  /// Afterwards every key from `LIFE_VARIABLE_CASE_EVENT_ID` on is there.
  void OnLoad() override;
  void OnSetDefault() override { dicGeneralData.clear(); }
  void OnRead(base::ByteReader& reader, const std::string& readVersion) override;
  /// Throws `std::bad_variant_access` when a key holds a value of the wrong kind.
  void OnWrite(base::ByteWriter& writer) const override;

  base::OrderedMap<GeneralDataType, Value> dicGeneralData;

 private:
  friend class KkDataManager;
  KkGeneralData();
};

}  // namespace data
