// Stored records with a good checksum. Each piece is a byte that picks the record, a byte that
// picks the version, and the body; the other records are the veteran's.

#include <algorithm>

#include "base/digest.h"
#include "fuzz/launch.h"
#include "fuzz/target.h"

namespace fuzz {
namespace {

/// Every version that a reader tells apart, and some that never were. The first keeps the current.
constexpr const char* kVersions[] = {nullptr, "0.1",  "0.11", "0.117", "0.12", "0.13",
                                     "0.19",  "0.20", "1",    "",      "nan",  "x"};

/// Each record's label and version key, found in what is stored so that no record is missed.
std::vector<std::pair<std::string, std::string>> Slots() {
  std::vector<std::pair<std::string, std::string>> slots;
  for (const auto& [key, value] : Veteran()) {
    const size_t suffix = key.find(".version");
    if (suffix != key.npos) slots.emplace_back(key.substr(0, suffix), key);
  }
  return slots;
}

}  // namespace

void RunRecords(std::string_view input) {
  static const auto slots = Slots();
  Stored stored = Veteran();
  for (const std::string_view piece : Pieces(input)) {
    if (piece.size() < 2) continue;
    const auto& [label, versionKey] = slots[static_cast<uint8_t>(piece[0]) % slots.size()];
    const char* version = kVersions[static_cast<uint8_t>(piece[1]) % std::size(kVersions)];
    if (version) stored[versionKey] = version;
    stored[label + ".body"] = base::EncodeBase64(piece.substr(2));
    stored[label + ".crc"] = std::to_string(base::Crc32(piece.substr(2)));
  }
  PlayOn(stored);
}

Inputs RecordSeeds() {
  Inputs seeds;
  std::string pictures;
  char index = 0;
  for (const auto& [label, versionKey] : Slots()) {
    const std::string body = base::DecodeBase64(Veteran().at(label + ".body")).value();
    const std::string current = std::string{index, 0} + body;
    seeds.insert(seeds.end(), {current, std::string{index++, 1} + body});
    // Prices, counts and windows meet in sums.
    if (label == "KkCollection" || label == "KkAssetBundle" || label == "ServerArtData") {
      pictures += current + kBreak;
    }
  }
  seeds.push_back(pictures);
  return seeds;
}

}  // namespace fuzz
