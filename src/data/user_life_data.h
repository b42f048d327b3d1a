#pragma once

#include "base/date_time.h"
#include "base/json.h"

namespace data {

/// The lives as the game server last reported them, advanced at its pace. Not saved.
class UserLifeData {
 public:
  UserLifeData();
  static UserLifeData& instance();

  int GetHasLifeNum() const { return m_current; }
  int GetHasLifeCase() const { return m_max; }

  /// Reads a "life_data" block. Throws `base::FormatError`.
  void ReadResponse(const base::MyJsonObject& responseData);
  /// Advances the state to the present.
  void CalcHealSec();
  void UpdateLife() { CalcHealSec(); }
  /// Advances the state and returns `m_healSec`.
  int GetLifeRecorverSeconds();

  int m_current = 0;
  int m_max = 0;
  /// The start of the running regeneration period.
  base::DateTime m_lifeTime;
  /// The seconds that this period has run; 0 when full.
  int m_healSec = 0;
  int m_checkTime = 0;
  bool m_flgFreePlay = false;
};

}  // namespace data
