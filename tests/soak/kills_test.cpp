#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <ctime>

#include "data/collection_data.h"
#include "engine/scenes.h"
#include "soak/soak.h"
#include "support/wayfinder.h"
#include "table/hand_card_viewer.h"
#include "table/round_records.h"

namespace soak {
namespace {

using data::KkRecordData;
using support::Match;

/// Long enough for every loss to be retried, so the streak is always this plus the wins.
constexpr int kFirstStreak = 8;
constexpr int kKillsPerInstallation = 20;
constexpr int kMostSteps = 6000, kMostWrites = 40, kMostNanoseconds = 1'000'000;

/// What the player could see of their progress when the turn last came to them.
struct Progress {
  int rounds = 0, streak = 0, pictures = 0;
  /// One bit for each card.
  uint64_t hand = ~uint64_t{0};
};

int Pictures(data::CollectionType type) {
  int copies = 0;
  for (const auto& [id, count] : table::Records().collectionData().GetHasNums(type))
    copies += count;
  return copies;
}

Progress StoredProgress() {
  return {Statistic(KkRecordData::PLAY_NUM), table::Match().victoryChainNum,
          Pictures(data::CollectionType::NORMAL) + Pictures(data::CollectionType::CHAIN)};
}

uint64_t Hand() {
  uint64_t bits = 0;
  for (const auto& card : Match().handCardViewers[data::PLAYER_TYPE_SELF]->cards) {
    bits |= uint64_t{1} << card->card().index();
  }
  return bits;
}

/// Memory that parent and child share. A kill never leaves half a note in it.
class Notebook {
 public:
  Notebook() = default;
  Notebook(const Notebook&) = delete;
  ~Notebook() { munmap(pages, sizeof(Pages)); }

  void Write(const Progress& progress) {
    const int spare = 1 - pages->latest;
    pages->notes[spare] = progress;
    pages->latest = spare;
  }
  Progress Read() const { return pages->notes[pages->latest]; }

 private:
  struct Pages {
    Progress notes[2];
    std::atomic<int> latest = 0;
  };

  Pages* const pages =
      new (mmap(nullptr, sizeof(Pages), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
          Pages;
};

/// Has the kernel kill the process a moment after the last of so many ticks, wherever it is by
/// then.
struct Fuse {
  void Tick() {
    if (ticks-- != 0) return;
    sigevent event{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    const itimerspec delay{.it_value = {.tv_nsec = nanoseconds}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0) std::abort();
    timer_settime(timer, 0, &delay, nullptr);
  }

  int ticks, nanoseconds;
};

class StepFuse final : public engine::Component {
 public:
  explicit StepFuse(Fuse fuse) : fuse(fuse) {}
  void EachStep() override { fuse.Tick(); }

 private:
  Fuse fuse;
};

/// Few steps write anything, so most kills are aimed at those that do: it ticks before each flush
/// of the preferences and at each request to the backend.
class WriteFuse final : public engine::Preferences {
 public:
  explicit WriteFuse(Fuse lit) : fuse(lit) {
    engine::Runtime::Current().onOutput = [this](std::string_view kind, std::string_view) {
      if (kind == "request") fuse.Tick();
    };
  }

  std::string Get(const std::string& key) const override { return store.Get(key); }
  bool Has(const std::string& key) const override { return store.Has(key); }
  void Set(const std::string& key, std::string value) override { store.Set(key, std::move(value)); }
  void Delete(const std::string& key) override { store.Delete(key); }
  void Flush() override {
    fuse.Tick();
    store.Flush();
  }

 private:
  engine::Preferences& store = engine::Provided<engine::Preferences>();
  Fuse fuse;
};

class Kills : public Soak {
 protected:
  void PlayInChildUntilKilled() {
    options.seed = random.Next();
    const bool atWrite = !OneIn(3);
    const Fuse fuse{random.Next(atWrite ? kMostWrites : kMostSteps),
                    1 + random.Next(kMostNanoseconds)};
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) PlayForever(fuse, atWrite);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child failed: " << status;
  }

  [[noreturn]] void PlayForever(Fuse fuse, bool atWrite) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const base::LogListener strict([](base::LogLevel level, std::string_view) {
      if (level >= base::LogLevel::Error) _exit(EXIT_FAILURE);
    });
    options.beforeFirstScene = [=] {
      if (!atWrite) return void(engine::PersistentRoot().AddChild("Fuse").Add<StepFuse>(fuse));
      engine::Runtime::Current().Provide<engine::Preferences>(std::make_shared<WriteFuse>(fuse));
    };
    try {
      Launch();
      while (true) PlayStreak();
    } catch (const std::exception& failure) {
      fmt::print(stderr, "{}\n", failure.what());
    }
    _exit(EXIT_FAILURE);
  }

  /// From the title, which uploads the progress, until a win after which it goes back there.
  void PlayStreak() {
    support::FindTitle(*game);
    if (StoredProgress().streak == 0) StoreStreak(kFirstStreak);
    support::FindTable(*game);
    support::PlayerBot bot(*game, random.Next());
    bot.greedy = true;
    bot.koikoiPercent = 20;
    bot.onTurn = [this] {
      Progress seen = StoredProgress();
      seen.hand = Hand();
      notebook.Write(seen);
    };
    do {
      bot.PlayRound();
    } while ((table::Match().currentPlayer != data::PLAYER_TYPE_SELF || !OneIn(3)) && bot.PlayOn());
  }

  /// Starts a copy of the data folder, so that the next child too meets the files as the kill left
  /// them.
  void ExpectNothingLost() {
    const support::TempFolder copy;
    driver::Options onCopy = options;
    onCopy.dataFolder = copy.Path() / "data";
    std::filesystem::copy(options.dataFolder, onCopy.dataFolder,
                          std::filesystem::copy_options::recursive);
    driver::Driver restarted(onCopy);
    support::FindTitle(restarted);
    ASSERT_FALSE(restarted.HasQuit());

    const Progress seen = notebook.Read();
    found = StoredProgress();
    EXPECT_GE(found.rounds, seen.rounds);
    EXPECT_GE(found.streak, seen.streak);
    EXPECT_GE(found.pictures, seen.pictures);
    if (found.streak > 0) ExpectRecordsAgree();

    support::FindTable(restarted);
    ASSERT_FALSE(restarted.HasQuit());
    if (found.rounds == seen.rounds) EXPECT_EQ(Hand() & ~seen.hand, 0u) << "a turn was taken back";
  }

  /// A round is booked whole or not at all: in the streak, the statistics and the collection.
  void ExpectRecordsAgree() const {
    using enum data::ArtRank;
    EXPECT_EQ(found.streak, kFirstStreak + Statistic(KkRecordData::WIN_NUM));
    int prizes = 0;
    for (const auto rank : {RANK_S, RANK_A, RANK_B})
      prizes += Records().recordData().GetDicRankNum(rank);
    EXPECT_EQ(Pictures(data::CollectionType::NORMAL), prizes);
    const bool due = table::Match().gameState == data::GAME_STATE_VICTORY_CHAIN;
    EXPECT_EQ(Pictures(data::CollectionType::CHAIN) + due, found.streak / table::kBonusStreak);
  }

  Notebook notebook;
  Progress found;
};

TEST_F(Kills, LoseNothingThatWasSaved) {
  const int kills = Knob("KOIKOI_SOAK_KILLS", 2);
  int done = 0, rounds = 0, pictures = 0;
  for (int seed = installation; done < kills && !HasFailure(); ++seed) {
    Install(seed);
    notebook.Write({});
    for (int kill = 0; kill < kKillsPerInstallation && done < kills && !HasFailure();
         ++kill, ++done) {
      SCOPED_TRACE(fmt::format("kill {} with the seed {}", kill + 1, seed));
      ASSERT_NO_FATAL_FAILURE(PlayInChildUntilKilled());
      ExpectNothingLost();
      options.startTime = *options.startTime + std::chrono::hours(1);
    }
    rounds += found.rounds;
    pictures += found.pictures;
  }
  fmt::print("soak: {} kills during {} rounds, which won {} pictures\n", done, rounds, pictures);
}

}  // namespace
}  // namespace soak
