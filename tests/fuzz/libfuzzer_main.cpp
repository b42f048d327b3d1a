// koikoi-fuzz: the targets under libFuzzer. tools/fuzz shows how it is called.

#include <fmt/core.h>

#include <cstdlib>

#include "base/files.h"
#include "base/log.h"
#include "fuzz/target.h"

namespace {

/// libFuzzer's hooks carry no context.
const fuzz::Target* chosen = nullptr;

/// Fills FOLDER/TARGET/ for every target, and prints the targets' names.
void WriteSeeds(std::string_view folder) {
  for (const fuzz::Target& target : fuzz::Targets()) {
    int number = 0;
    for (const std::string& seed : target.seeds()) {
      base::WriteFile(fmt::format("{}/{}/seed-{}", folder, target.name, ++number), seed);
    }
    fmt::print("{}\n", target.name);
  }
}

}  // namespace

extern "C" {

size_t LLVMFuzzerMutate(char* data, size_t size, size_t maxSize);

// libFuzzer leaves the options with two dashes to us.
int LLVMFuzzerInitialize(int* argc, char*** argv) {
  base::SetConsoleLogLevel(base::LogLevel::Error);
  constexpr std::string_view kSeeds = "--write-seeds=";
  const std::string_view option = *argc > 1 ? (*argv)[1] : "";
  if (option.starts_with(kSeeds)) {
    WriteSeeds(option.substr(kSeeds.size()));
    std::exit(0);
  }
  for (const fuzz::Target& target : fuzz::Targets()) {
    if (option == fmt::format("--target={}", target.name)) chosen = &target;
  }
  if (chosen) return 0;
  fmt::print(stderr, "usage: koikoi-fuzz --write-seeds=FOLDER | --target=NAME [libFuzzer's own]\n");
  std::exit(2);
}

int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  fuzz::Run(*chosen, {data, size});
  return 0;
}

// Takes turns with libFuzzer's own changes, which seldom spell out a large number. And a corpus
// soon consists mostly of broken syntax, so some inputs start from a seed again.
size_t LLVMFuzzerCustomMutator(char* data, size_t size, size_t maxSize, unsigned seed) {
  static const fuzz::Inputs seeds = chosen->seeds();
  base::Random random(seed);
  switch (random.Next(4)) {
    case 0:
      return fuzz::Mutate(seeds[seed % seeds.size()], *chosen, random).copy(data, maxSize);
    case 1:
      return fuzz::Mutate({data, size}, *chosen, random).copy(data, maxSize);
    default:
      return LLVMFuzzerMutate(data, size, maxSize);
  }
}
}
