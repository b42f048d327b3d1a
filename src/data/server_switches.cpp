/*
 * Keeps the server's on/off switches and its survey triggers in maps by id. Switches arrive as
 * text under fixed keys, triggers as rows of an array, and both are turned into typed entries that
 * the game then queries.
 */
#include "data/server_switches.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/runtime.h"

namespace data {

ServerSwitchData::Data::Data(SwitchId switchId, std::string_view val) : m_switchId(switchId) {
  // " 2 " is trimmed, parses as 2 and is on; "0" is off; "on" is no integer, so it is logged and
  // off. An empty value is off without a log line.
  const auto number = base::ParseNumber(base::Trim(val));
  if (!number && !val.empty()) base::LogDebug("the switch value {} is not an integer", val);
  m_flgSwitchOn = number.value_or(0) != 0;
}

ServerSwitchData& ServerSwitchData::instance() { return engine::Singleton<ServerSwitchData>(); }

void ServerSwitchData::ReadResponse(const base::MyJsonObject& switchBlock) {
  std::string report;
  // Goes by the known keys, so others in the block are ignored. `insert_or_assign` is needed
  // because `Data` has no default constructor, which `operator[]` would require.
  for (const auto& [id, key] : RESPONSE_KEYS) {
    const std::string val = switchBlock.GetFieldString(key);
    m_datas.insert_or_assign(id, Data{id, val});
    report += fmt::format("\nkey:{} val:{}", key, val);
  }
  base::LogDebug("ServerSwitchData.ReadResponce ----------------------------------{}", report);
}

ServerTriggerData& ServerTriggerData::instance() { return engine::Singleton<ServerTriggerData>(); }

void ServerTriggerData::ReadResponseData(const base::MyJsonObject& array) {
  for (const base::MyJsonObject& row : array.list) {
    const Data trigger{
        .m_id = static_cast<ID>(row.GetFieldInt("id")),
        .m_enable = row.GetFieldInt("enable") == 1,
        .m_result = static_cast<ResultType>(row.GetFieldInt("result")),
        .m_lastdate =
            base::DateTime::Parse(row.GetFieldUrl("lastdate")).value_or(base::DateTime{})};
    // Replaces the whole trigger, including an `m_enable` that `SetExec` had cleared.
    m_datas[trigger.m_id] = trigger;
  }
}

}  // namespace data
