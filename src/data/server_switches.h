#pragma once

#include <map>
#include <string_view>
#include <utility>

#include "base/date_time.h"
#include "base/json.h"

/// What the game server turns on and off. Not saved.
namespace data {

class ServerSwitchData {
 public:
  enum SwitchId : int { YELL = 1, PN_ONLINE };

  struct Data {
    /// On when `val` is an integer other than 0.
    Data(SwitchId switchId, std::string_view val);

    SwitchId m_switchId;
    bool m_flgSwitchOn;
  };

  static constexpr std::pair<SwitchId, std::string_view> RESPONSE_KEYS[] = {
      {YELL, "YELL"}, {PN_ONLINE, "PN_ONLINE"}};

  static ServerSwitchData& instance();

  void ReadResponse(const base::MyJsonObject& switchBlock);
  bool IsSwitchOn(SwitchId id) const {
    return m_datas.contains(id) && m_datas.at(id).m_flgSwitchOn;
  }

 private:
  std::map<SwitchId, Data> m_datas;
};

/// The triggers that steer the review survey.
class ServerTriggerData {
 public:
  /// The request for a review, and the question that precedes it.
  enum ID : int { REVIEW = 1, REVIEW_PREV = 4 };
  enum ResultType : int { NONE, YES, NO, HOLD };

  struct Data {
    void SetExec() { m_enable = false; }

    ID m_id{};
    bool m_enable = false;
    /// The player's last answer, and its date.
    ResultType m_result = NONE;
    base::DateTime m_lastdate;
  };

  static ServerTriggerData& instance();

  /// Triggers that the array does not mention stay. Throws `base::FormatError`.
  void ReadResponseData(const base::MyJsonObject& array);
  /// Null when the server has not sent it.
  Data* GetData(ID id) { return m_datas.contains(id) ? &m_datas.at(id) : nullptr; }
  /// A trigger that has not been sent is off.
  bool IsEnabled(ID id) const { return m_datas.contains(id) && m_datas.at(id).m_enable; }
  void Clear() { m_datas.clear(); }

 private:
  std::map<ID, Data> m_datas;
};

}  // namespace data
