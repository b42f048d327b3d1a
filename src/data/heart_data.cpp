/*
 * Keeps a number of lives and the date when the next one is due, and works out regeneration when
 * `UpdateTime` is called instead of running a timer. `Spend` and `AddLives` change the count and
 * also decide when a new waiting period starts. An event's extra capacity is held only in memory
 * here, while the general record remembers which event was applied last, so that its lives are
 * given once.
 */
#include "data/heart_data.h"

#include <algorithm>

#include "data/constants.h"
#include "data/history_data.h"
#include "data/record_io.h"
#include "data/regeneration.h"
#include "data/server_data.h"

namespace data {
namespace {

base::DateTime Now() { return ServerData::instance().Now(); }

}  // namespace

KkHeartData::KkHeartData()
    : LocalRecord(KkConstants::SAVE_DATA_HEART_LABEL, KkConstants::SAVE_DATA_HEART_VERSION) {}

int KkHeartData::GetTotalHeartCase() const { return SaturatingAdd(heartCase, variableHeartCase); }
int KkHeartData::GetTotalHeartCaceMax() const {
  return SaturatingAdd(HERAT_CASE_MAX, variableHeartCase);
}
// With 12 minutes left the result reads twelve past midnight on the first day.
base::DateTime KkHeartData::getRestTime() const {
  return base::DateTime::FromTicks(timeNext - Now());
}

bool KkHeartData::UpdateTime() {
  // Dropping a closed window does not bring the earlier pitch back.
  if (timeLimit && !timeLimit->Check()) timeLimit.reset();
  // With a 30-minute pitch, a life due at 10:00 and a call at 10:05, `Regenerate` gets the span
  // from 10:00 to 10:35, which holds one whole period. Up to 10:05 it would hold none.
  const base::DateTime now = Now();
  if (IsFull() || now < timeNext) return false;
  // `timeNext` is the end of the running period, so its life is due already.
  const int64_t added =
      Regenerate(heartValue, GetTotalHeartCase(), timeNext, now + timePitch, timePitch);
  OnSave();
  Journal(KkLifeHistoryData::TYPE_ADD_TIME + std::to_string(added));
  return true;
}

void KkHeartData::UseHeart() {
  Spend(1);
  OnSave();
  Journal(KkLifeHistoryData::TYPE_PLAY_USE);
}

void KkHeartData::AddReviewLife(int addNum) {
  AddLives(KkLifeHistoryData::TYPE_ADD_REVIEW, addNum);
}
void KkHeartData::AddGiftLife(int addNum) {
  AddLives(KkLifeHistoryData::TYPE_ADD_GIFT_LIFE, addNum);
}
void KkHeartData::AddAdMovieLife(int addNum) {
  AddLives(KkLifeHistoryData::TYPE_ADD_AD_MOVIE_LIFE, addNum);
}

void KkHeartData::AddGiftCase(int addNum) {
  GrowCase(addNum);
  OnSave();
  Journal(KkLifeHistoryData::TYPE_ADD_GIFT_CASE + std::to_string(addNum));
}

// The window is remembered even while closed, but the pitch changes only if it is open. Without a
// window the pitch stays as it is, and a negative minute counts as 0.
void KkHeartData::SetRecoveryTimeMinute(int minute, std::optional<TimeLimitChecker> window) {
  timeLimit = window;
  if (timeLimit && timeLimit->Check()) timePitch = std::chrono::minutes{std::max(minute, 0)};
}

void KkHeartData::SetVariableHeartCase(int id, int extraCase, const TimeLimitChecker& checker) {
  using enum KkGeneralData::GeneralDataType;
  KkGeneralData& general = KkDataManager::instance().generalData();
  // A known event gives no more lives. Its capacity is still set, because this record does not
  // store it.
  if (id == general.GetInt(LIFE_VARIABLE_CASE_EVENT_ID)) {
    variableHeartCase = extraCase;
    return;
  }
  const int earlier = std::max(general.GetInt(LIFE_VARIABLE_CASE_EVENT_VARIABLE_CASE), 0);
  // Only the growth over the previous event is given: going from 2 to 5 adds 3 lives, going from 5
  // to 2 none. The gift's journal entry still shows the old capacity, which changes further down.
  if (extraCase > earlier) AddGiftLife(extraCase - earlier);
  general.SetInt(LIFE_VARIABLE_CASE_EVENT_ID, id);
  general.SetInt(LIFE_VARIABLE_CASE_EVENT_VARIABLE_CASE, extraCase);
  general.dicGeneralData[LIFE_VARIABLE_CASE_EVENT_CHECKER] = checker;
  general.OnSave();
  variableHeartCase = extraCase;
  Journal(KkLifeHistoryData::TYPE_SET_VARIABLE_CASE + std::to_string(id));
}

void KkHeartData::SetInheritLifeInfo(int value, int capacity, bool recordHistory) {
  heartValue = value;
  heartCase = capacity;
  if (recordHistory) Journal(KkLifeHistoryData::TYPE_INHERIT_LIFE);
}

void KkHeartData::DebugAddHeartValue(int addValue) {
  heartValue = SaturatingAdd(heartValue, addValue);
}

void KkHeartData::Spend(int lives) {
  // Must come before the subtraction: no period runs while the store is full, so the spending
  // itself starts one. At 5 of 5, a life spent at 10:00 sets 10:30, and another at 10:10 leaves
  // that date alone.
  if (IsFull()) timeNext = std::max(timeNext, Now() + timePitch);
  heartValue = std::max(SaturatingAdd(heartValue, -lives), 0);
}

void KkHeartData::GrowCase(int amount) {
  heartCase = std::clamp(SaturatingAdd(heartCase, amount), DEAULT_HEART_CASE, HERAT_CASE_MAX);
}

void KkHeartData::AddLives(const char* type, int amount) {
  // Taking lives away starts a whole period from now, even if one was already running.
  if (amount < 0) timeNext = Now() + timePitch;
  heartValue = std::max(SaturatingAdd(heartValue, amount), 0);
  OnSave();
  Journal(type + std::to_string(amount));
}

void KkHeartData::Journal(std::string type) const {
  KkDataManager::instance().lifeHistoryData().AddHistory(std::move(type), heartValue,
                                                         GetTotalHeartCase());
}

void KkHeartData::OnSetDefault() {
  heartValue = DEAULT_HEART_VALUE;
  heartCase = DEAULT_HEART_CASE;
  timeNext = Now();
  // Comes last so that the entry shows the values just set.
  Journal(KkLifeHistoryData::TYPE_INIT);
}

void KkHeartData::OnRead(base::ByteReader& reader, const std::string&) {
  heartValue = reader.ReadInt32();
  heartCase = reader.ReadInt32();
  timeNext = base::DateTime::FromTicks(base::Ticks{reader.ReadInt64()});
}

void KkHeartData::OnWrite(base::ByteWriter& writer) const {
  writer.WriteInt32(heartValue);
  writer.WriteInt32(heartCase);
  writer.WriteInt64(timeNext.SinceYearOne().count());
}

}  // namespace data
