/*
 * Makes versions comparable by size; a text that does not parse throws instead of passing as 0.
 */
#include "data/record_io.h"

#include "base/text.h"

namespace data {

double VersionNumber(std::string_view version) {
  const auto number = base::ParseNumber<double>(version);
  if (!number) throw base::FormatError("the version is not a number");
  return *number;
}

}  // namespace data
