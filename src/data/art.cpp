/*
 * Builds picture ids from a group's key and a number of at least two digits, such as 03 for index
 * 3.
 */
#include "data/art.h"

#include <fmt/core.h>

#include <algorithm>

namespace data {

std::string ArtGroupData::GetArtId(int index) const {
  // The upper limit is applied last, so a `groupMax` of 0 gives 0, where `std::clamp` would be
  // undefined.
  return fmt::format(ART_ID_FORMAT, groupKey, std::min(std::max(index, 1), groupMax));
}

std::vector<std::string> ArtGroupData::ArtIds() const {
  std::vector<std::string> ids;
  for (int index = 1; index <= groupMax; ++index) ids.push_back(GetArtId(index));
  return ids;
}

}  // namespace data
