/*
 * Holds the table of targets and what they share. Run wraps a target's function in a log listener
 * and turns a logged error into an exception, so callers need to watch for exceptions alone.
 * Pieces cuts an input into parts, and Require is how a target reports a fault.
 */
#include "fuzz/target.h"

#include <stdexcept>

#include "base/log.h"

namespace fuzz {
namespace {

constexpr size_t kMaxPieces = 6;

// Mutate splits the dictionary at blanks, so no word can hold one. In a raw string \n is two
// characters, in a plain one it is the line feed itself.
constexpr Target kTargets[] = {
    {"records", RunRecords, RecordSeeds, "0001-01-01 9999-12-31 Sounds ../", 150},
    {"replies", RunReplies, ReplySeeds,
     R"(null true [] {} "" \" \\ \/ \n 1e9 0.5 0001-01-01 9999-12-31 Sounds ../ 210 502)", 150},
    {"take_over", RunTakeOverLines, TakeOverSeeds, ", : \r \n @EOF", 150},
    {"adverts", RunAdvertReplies, AdvertSeeds,
     "-000000001 0000000000 \xC0 \xC3 \x90 \x80 \xDD \xDF", 60},
    {"outcome_log", RunOutcomeLog, OutcomeLogSeeds, "\1 \2 \3 \xFF", 30},
    {"packs", RunPack, PackSeeds, R"(null [] {} "" 1e9 0.5 4096 ../)", 1000},
    {"router", RunRouter, RouterSeeds,
     R"(null [] {} "" 1e9 0.5 %00 %0A %22 %5C %FF \u0000 // ../ ? &rc=two &userid=0 &svflg=1)", 60},
};

}  // namespace

std::span<const Target> Targets() { return kTargets; }

void Run(const Target& target, std::string_view input) {
  bool quiet = true;
  const base::LogListener listener(
      [&quiet](base::LogLevel level, std::string_view) { quiet &= level < base::LogLevel::Error; });
  target.run(input);
  // Checked only after the target returns; an exception from the target leaves Run before this.
  Require(quiet, "no error is logged");
}

std::vector<std::string_view> Pieces(std::string_view input) {
  std::vector<std::string_view> pieces;
  while (true) {
    const size_t end = input.find(kBreak);
    pieces.push_back(input.substr(0, end));
    // Whatever follows the sixth piece is dropped. The views point into the caller's bytes.
    if (end == input.npos || pieces.size() == kMaxPieces) return pieces;
    input.remove_prefix(end + std::string_view(kBreak).size());
  }
}

void Require(bool kept, std::string_view promise) {
  if (!kept) throw std::logic_error("broken promise: " + std::string(promise));
}

}  // namespace fuzz
