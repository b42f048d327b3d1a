#pragma once

#include <chrono>
#include <optional>

#include "base/date_time.h"
#include "data/data_manager.h"
#include "data/general_data.h"

namespace data {

/// The saved local lives, which regenerate by the server-corrected clock. Unless noted, a change
/// saves the record and is entered in the life journal.
class KkHeartData final : public LocalRecord {
 public:
  static constexpr int DEAULT_HEART_VALUE = 5;
  static constexpr int DEAULT_HEART_CASE = 5;
  static constexpr int HERAT_CASE_MAX = 26;
  static constexpr int BASE_HEART_CASE = 3;
  static constexpr int BONUS_HEART_CASE = 2;
  static constexpr std::chrono::minutes TIME_PICH_DEFAFULT{30};

  int GetVariableHeartCase() const { return variableHeartCase; }
  /// The capacity in force: with what an event adds.
  int GetTotalHeartCase() const;
  int GetTotalHeartCaceMax() const;
  bool IsFull() const { return heartValue >= GetTotalHeartCase(); }
  bool IsEmpty() const { return heartValue == 0; }
  bool IsCaseMax() const { return heartCase == HERAT_CASE_MAX; }
  /// The time until the next life, as a date that long after the earliest.
  base::DateTime getRestTime() const;

  /// Regenerates lives; true when any was added.
  bool UpdateTime();
  void UseHeart();
  /// The capacity does not limit these three.
  void AddReviewLife(int addNum);
  void AddGiftLife(int addNum);
  void AddAdMovieLife(int addNum);
  void AddGiftCase(int addNum);

  /// Changes the regeneration pitch for this launch, if the window is open now.
  void SetRecoveryTimeMinute(int minute, std::optional<TimeLimitChecker> window);
  /// Applies a life event's extra capacity. A new event gives what it adds as lives.
  void SetVariableHeartCase(int id, int extraCase, const TimeLimitChecker& checker);
  void CheckVariableHeartCase() {}
  /// Neither clamps nor saves.
  void SetInheritLifeInfo(int value, int capacity, bool recordHistory);

  /// These three neither save nor journal.
  void DebugAddHeartValue(int addValue);
  void DebugSubHeartValue(int subValue) { Spend(subValue); }
  void DebugAddHeartCase(int addValue) { GrowCase(addValue); }

  void OnSetDefault() override;
  void OnRead(base::ByteReader& reader, const std::string& readVersion) override;
  void OnWrite(base::ByteWriter& writer) const override;

  /// May exceed the capacity.
  int heartValue = 0;
  int heartCase = 0;

 private:
  friend class KkDataManager;
  KkHeartData();

  void Spend(int lives);
  void GrowCase(int amount);
  void AddLives(const char* type, int amount);
  void Journal(std::string type) const;

  base::DateTime timeNext;
  base::Ticks timePitch = TIME_PICH_DEFAFULT;
  std::optional<TimeLimitChecker> timeLimit;
  int variableHeartCase = 0;
};

}  // namespace data
