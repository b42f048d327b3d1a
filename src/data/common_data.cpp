/*
 * Holds a few game-wide flags and dates and decides whether the review request may appear.
 */
#include "data/common_data.h"

#include "data/constants.h"
#include "data/server_switches.h"
#include "data/utility.h"

namespace data {

KkCommonData::KkCommonData()
    : LocalRecord(KkConstants::SAVE_DATA_COMMON_LABEL, KkConstants::SAVE_DATA_COMMON_VERSION) {}

bool KkCommonData::CheckReview() const {
  const ServerTriggerData& triggers = ServerTriggerData::instance();
  // REVIEW_PREV on gives true at once, and so does REVIEW off. Otherwise the postponed time
  // decides: put off at 10:00, the answer is false until 11:00. reviewFlg plays no part here.
  return triggers.IsEnabled(ServerTriggerData::REVIEW_PREV) ||
         !triggers.IsEnabled(ServerTriggerData::REVIEW) ||
         Utility::GetNowJpTime() >= reviewAfterDate;
}

void KkCommonData::SetReviewAfterDate() {
  reviewAfterDate = Utility::GetNowJpTime() + std::chrono::hours{1};
}

void KkCommonData::OnSetDefault() {
  firstPlayFlg = firstGachaFlg = reviewFlg = false;
  reviewAfterDate = reviewDate = {};
}

void KkCommonData::OnRead(base::ByteReader& reader, const std::string&) {
  // The three flags and two dates are stored without names, so OnWrite must keep this order.
  firstPlayFlg = reader.ReadFlag();
  firstGachaFlg = reader.ReadFlag();
  reviewFlg = reader.ReadFlag();
  reviewAfterDate = reader.ReadDate();
  reviewDate = reader.ReadDate();
}

void KkCommonData::OnWrite(base::ByteWriter& writer) const {
  writer.WriteFlag(firstPlayFlg);
  writer.WriteFlag(firstGachaFlg);
  writer.WriteFlag(reviewFlg);
  writer.WriteDate(reviewAfterDate);
  writer.WriteDate(reviewDate);
}

}  // namespace data
