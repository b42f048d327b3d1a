/*
 * Runs every target's short pass as a test of its own: first the seeds, then changed seeds in
 * turn, from a fixed random seed, so that a failure comes back on the next run.
 */
#include <gtest/gtest.h>

#include "base/log.h"
#include "fuzz/target.h"

namespace fuzz {
namespace {

class ShortPass : public testing::TestWithParam<Target> {};

TEST_P(ShortPass, FindsNothing) {
  base::SetConsoleLogLevel(base::LogLevel::Error);
  const Target& target = GetParam();
  const Inputs seeds = target.seeds();
  base::Random random(1);
  for (int run = 0; run < target.quickRuns; ++run) {
    std::string input = seeds[run % seeds.size()];
    // The seeds come first as they are.
    const int changes = run < std::ssize(seeds) ? 0 : random.Next(1, 4);
    // Changes pile up on one input. With 5 seeds, run 5 takes seed 0 again and changes it up to a
    // few times.
    for (int i = 0; i < changes; ++i) input = Mutate(input, target, random);
    ASSERT_NO_THROW(fuzz::Run(target, input)) << testing::PrintToString(input);
  }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, ShortPass, testing::ValuesIn(Targets().begin(), Targets().end()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace fuzz
