#pragma once

#include "base/date_time.h"
#include "data/data_manager.h"

namespace data {

/// Game-wide flags and the state of the review request.
class KkCommonData final : public LocalRecord {
 public:
  /// Whether the review request may be shown now.
  bool CheckReview() const;
  /// Puts the request off for an hour. Does not save.
  void SetReviewAfterDate();

  void OnSetDefault() override;
  void OnRead(base::ByteReader& reader, const std::string& readVersion) override;
  void OnWrite(base::ByteWriter& writer) const override;

  /// True once the very first game has started.
  bool firstPlayFlg = false;
  bool firstGachaFlg = false;
  /// True once the review request has been answered, which was at `reviewDate`.
  bool reviewFlg = false;
  base::DateTime reviewAfterDate;
  base::DateTime reviewDate;

 private:
  friend class KkDataManager;
  KkCommonData();
};

}  // namespace data
