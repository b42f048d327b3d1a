#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "data/uploaded_record.h"

/// The two journals. Their entries lie oldest first and are dated "M/d/yyyy H:m:s" in UTC+9.
namespace data {

/// Every change that `KkHeartData` makes to itself.
class KkLifeHistoryData final : public LocalRecord {
 public:
  struct LifeHistoryRecord {
    std::string lifeDate;
    std::string lifeType;
    /// Lives and capacity after the change.
    int lifeValue = 0;
    int lifeCase = 0;
  };

  static constexpr char TYPE_INIT[] = "INIT";
  static constexpr char TYPE_PLAY_USE[] = "PLAY_USE";
  static constexpr char TYPE_INHERIT_LIFE[] = "INHERIT_LIFE";
  // A number follows these.
  static constexpr char TYPE_ADD_TIME[] = "ADD_TIME";
  static constexpr char TYPE_ADD_REVIEW[] = "ADD_REVIEW";
  static constexpr char TYPE_ADD_GIFT_LIFE[] = "ADD_GIFT_LIFE";
  static constexpr char TYPE_ADD_GIFT_CASE[] = "ADD_GIFT_CASE";
  static constexpr char TYPE_ADD_AD_MOVIE_LIFE[] = "ADD_AD_MOVIE_LIFE";
  static constexpr char TYPE_SET_VARIABLE_CASE[] = "SET_VARIABLE_CASE_";

  const std::vector<LifeHistoryRecord>& GetHistoryRecords() const { return records; }
  /// Appends and saves. Without a time the entry is dated now.
  void AddHistory(std::string type, int lifeValue, int lifeCase,
                  std::optional<base::DateTime> time = {});
  /// Removes the first `index` entries and saves.
  void RemoveHistory(int index);

  void OnSetDefault() override { records.clear(); }
  void OnRead(base::ByteReader& reader, const std::string& readVersion) override;
  void OnWrite(base::ByteWriter& writer) const override;

 private:
  friend class KkDataManager;
  KkLifeHistoryData();

  std::vector<LifeHistoryRecord> records;
};

/// The play events that the game server has not yet been sent.
class KkPlayHistoryData final : public UploadedRecord {
 public:
  struct PlayHistoryRecord {
    std::string playDate;
    std::string resultType;
    int resultPoint = 0;
    int victoryChainNum = 0;
  };

  static constexpr char TYPE_INIT[] = "INIT";
  static constexpr char TYPE_START[] = "START";
  static constexpr char TYPE_WIN[] = "WIN";
  static constexpr char TYPE_CONTINUE[] = "_CONTINUE";
  static constexpr char TYPE_LOSE[] = "LOSE";
  static constexpr char TYPE_RETRY[] = "RETRY";
  static constexpr char TYPE_OPTION_INIT[] = "OPTION_INIT";

  const std::vector<PlayHistoryRecord>& GetHistoryRecords() const { return records; }
  bool updateFlg() const { return UpdateFlg(); }
  void SetUpdateFlg(bool on) { m_updateFlg = on; }
  /// Appends, sets the update flag and saves. Without a date the entry is dated now.
  void AddHistory(std::string type, int point, int victoryChainNum,
                  std::optional<std::string> date = {});
  /// Removes the first `index` entries and saves.
  void RemoveHistory(int index);

  void OnSetDefault() override;
  /// Keeps the entries that precede any damage.
  void OnRead(base::ByteReader& reader, const std::string& readVersion) override;
  void OnWrite(base::ByteWriter& writer) const override;

 private:
  friend class KkDataManager;
  KkPlayHistoryData();

  std::vector<PlayHistoryRecord> records;
};

}  // namespace data
