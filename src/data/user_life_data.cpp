#include "data/user_life_data.h"

#include <limits>

#include "base/log.h"
#include "data/regeneration.h"
#include "data/server_data.h"
#include "engine/machine.h"
#include "engine/runtime.h"

namespace data {
namespace {

/// The title draws a heart for every place in the case.
constexpr int kLargestCase = 999;

}  // namespace

UserLifeData::UserLifeData() : m_lifeTime(engine::Provided<engine::Clock>().LocalNow()) {}

UserLifeData& UserLifeData::instance() { return engine::Singleton<UserLifeData>(); }

void UserLifeData::ReadResponse(const base::MyJsonObject& responseData) {
  const int current = responseData.GetFieldInt("life_current");
  m_max = std::clamp(responseData.GetFieldInt("life_max"), 0, kLargestCase);
  m_current = std::max(current, 0);
  m_healSec = 0;
  // "0" says that no period is running, and so does anything else that is no date.
  const std::string dateText = responseData.GetFieldUrl("life_time");
  if (const auto start = base::DateTime::Parse(dateText); start && m_current < m_max) {
    m_lifeTime = *start;
    CalcHealSec();
  }
  m_checkTime = responseData.GetFieldInt("check_time");
  m_flgFreePlay = responseData.GetFieldInt("free_play") != 0;
  base::LogDebug(
      "UserLifeData ----------------------------------\n"
      " m_current:{} m_max:{} strDate:{} m_lifeTime:{} m_checkTime:{} m_flgFreePlay:{}",
      m_current, m_max, dateText, m_lifeTime.ToString(), m_checkTime, m_flgFreePlay);
}

void UserLifeData::CalcHealSec() {
  using std::chrono::seconds;
  const ServerData& server = ServerData::instance();
  const base::DateTime now = server.Now();
  Regenerate(m_current, m_max, m_lifeTime, now, seconds{server.life_healtime});
  // Negative while the period starts in the future; bounded so that callers can reckon with it.
  constexpr int64_t kLeast = std::numeric_limits<int>::min() / 2;
  const int64_t elapsed = std::chrono::duration_cast<seconds>(now - m_lifeTime).count();
  m_healSec = m_current < m_max ? static_cast<int>(std::max(elapsed, kLeast)) : 0;
}

int UserLifeData::GetLifeRecorverSeconds() {
  CalcHealSec();
  return m_healSec;
}

}  // namespace data
