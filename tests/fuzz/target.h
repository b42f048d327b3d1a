#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/random.h"

/// Everything that reads bytes from outside, fed with inputs that nobody thought of. libFuzzer runs
/// these targets at length (tools/fuzz); fuzz_tests runs a short, seeded pass of each.
namespace fuzz {

using Inputs = std::vector<std::string>;

struct Target {
  std::string_view name;
  /// Reads the input, then uses what was read as the game would. A fault that the sanitisers do not
  /// see for themselves is an exception or an error in the log.
  void (*run)(std::string_view input);
  /// Well-formed inputs to start from.
  Inputs (*seeds)();
  /// Words of the format that no seed holds, between blanks.
  std::string_view dictionary;
  /// How many inputs the short pass tries.
  int quickRuns;
};

std::span<const Target> Targets();
/// Runs one input, and throws when it shows a fault.
void Run(const Target& target, std::string_view input);
/// A changed copy of `input`, with a leaning towards the numbers at which arithmetic breaks.
std::string Mutate(std::string input, const Target& target, base::Random& random);

// For the targets.

/// Stands between the pieces of an input that has several: records, replies, requests or files.
inline constexpr char kBreak[] = "\n~\n";
/// The first few pieces; at least one.
std::vector<std::string_view> Pieces(std::string_view input);
/// Throws unless the promise is kept.
void Require(bool kept, std::string_view promise);

void RunRecords(std::string_view input);
Inputs RecordSeeds();
void RunReplies(std::string_view input);
Inputs ReplySeeds();
void RunTakeOverLines(std::string_view input);
Inputs TakeOverSeeds();
void RunAdvertReplies(std::string_view input);
Inputs AdvertSeeds();
void RunOutcomeLog(std::string_view input);
Inputs OutcomeLogSeeds();
void RunPack(std::string_view input);
Inputs PackSeeds();
void RunRouter(std::string_view input);
Inputs RouterSeeds();

}  // namespace fuzz
