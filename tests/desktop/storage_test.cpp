/*
 * Tests that saved preferences survive kills, full disks, damaged files and other programs, and
 * that a data folder serves one game at a time. Storage writes a state whose every part depends on
 * one mark, 'o' for old or 'n' for new, and reads it back through a fresh store as a new launch
 * would. FaultyDisk swaps SQLite's write call for the whole process, so it is kept in a small
 * scope or in a forked child.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "base/files.h"
#include "base/log.h"
#include "desktop/data_folder.h"
#include "desktop/preference_store.h"
#include "support/temp_folder.h"

namespace {

using desktop::PreferenceStore;
using testing::HasSubstr;

/// Takes the place of the system call through which SQLite writes, for as long as it lives.
class FaultyDisk {
 public:
  using Write = ssize_t(int file, const void* bytes, size_t count, off_t at);

  explicit FaultyDisk(Write* write) { Install(write); }
  // A null pointer makes SQLite return to its own system call.
  ~FaultyDisk() { Install(nullptr); }

  static ssize_t Full(int, const void*, size_t, off_t) {
    errno = ENOSPC;
    return -1;
  }

  /// Kills the process in the middle of a write, after `writesLeft` whole ones.
  static ssize_t Fatal(int file, const void* bytes, size_t count, off_t at) {
    // This calls the system directly, not through SQLite's table, so it does not come back here.
    // Once the count is used up, half of the bytes are written before the kill, which leaves a
    // torn write.
    if (writesLeft-- > 0) return pwrite(file, bytes, count, at);
    pwrite(file, bytes, count / 2, at);
    return raise(SIGKILL);
  }
  static inline int writesLeft = 0;

 private:
  static void Install(Write* write) {
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    for (const char* name : {"pwrite", "pwrite64"}) {
      // Not every build of SQLite has both calls; a name without one is passed over.
      if (!system->xGetSystemCall(system, name)) continue;
      system->xSetSystemCall(system, name, reinterpret_cast<sqlite3_syscall_ptr>(write));
    }
  }
};

class Storage : public testing::Test {
 protected:
  /// A state of several keys and many pages, every part of which tells its mark.
  static void Put(PreferenceStore& store, char mark) {
    store.Set("short", {mark});
    store.Set("long", std::string(10'000, mark));
    // This key exists only in the old state, so its presence tells the mark as well as the values
    // do.
    mark == 'o' ? store.Set("only old", "") : store.Delete("only old");
    store.Flush();
  }

  void Save(char mark) const {
    PreferenceStore store(path);
    Put(store, mark);
  }

  /// The mark of what a launch finds; '?' for a mixture.
  char Saved() const {
    const PreferenceStore store(path);
    const char mark = store.Get("short")[0];
    const bool whole =
        store.Get("long") == std::string(10'000, mark) && store.Has("only old") == (mark == 'o');
    return whole ? mark : '?';
  }

  const support::TempFolder folder;
  const std::string path = folder.Path();
  const std::string file = path + "/preferences.db";
  std::string log;
  const base::LogListener listener{[this](base::LogLevel, std::string_view line) { log += line; }};
};

TEST_F(Storage, OnlyFlushedChangesOutliveTheGame) {
  const std::string odd("花'; --\0\xff", 9);
  {
    PreferenceStore store(path);
    store.Set(odd, odd);
    store.Set("number", "007");
    store.Flush();
    store.Set("late", "1");
    store.Delete("number");
    EXPECT_EQ(store.Get("late"), "1");
  }
  const PreferenceStore store(path);
  EXPECT_EQ(store.Get(odd), odd);
  // The deletion was not flushed, so the number is still there, and its leading zeros show that it
  // is kept as text.
  EXPECT_EQ(store.Get("number"), "007");
  EXPECT_FALSE(store.Has("late"));
}

TEST_F(Storage, AKillAtAnyWriteLeavesTheOldStateOrTheNew) {
  std::string outcomes;
  for (int status = 1; status != 0;) {
    Save('o');
    // One more whole write is allowed in each round: 0, 1, 2 and so on, until the child gets
    // through them all and exits with 0.
    FaultyDisk::writesLeft = static_cast<int>(outcomes.size());
    const pid_t child = fork();
    if (child == 0) {
      const FaultyDisk disk(FaultyDisk::Fatal);
      Save('n');
      // Leaves without running the test's destructors, which would delete the folder that the
      // parent still uses.
      _exit(0);
    }
    waitpid(child, &status, 0);
    ASSERT_TRUE(status == 0 || WTERMSIG(status) == SIGKILL);
    outcomes += Saved();
  }
  // At least three kills leave the old state and at least two rounds the new one, with no mixture
  // and no way back between them.
  EXPECT_THAT(outcomes, testing::MatchesRegex("ooo+nn+"));
  EXPECT_EQ(log, "");
}

TEST_F(Storage, AFullDiskLosesNothing) {
  Save('o');
  {
    const FaultyDisk disk(FaultyDisk::Full);
    EXPECT_THAT([this] { Saved(); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot open " + file)));
  }
  PreferenceStore store(path);
  {
    const FaultyDisk disk(FaultyDisk::Full);
    Put(store, 'n');
  }
  EXPECT_EQ(log, "cannot save " + file + ": database or disk is full");
  EXPECT_EQ(Saved(), 'o');
  // The failed flush kept its changes, so flushing again is enough to save them.
  store.Flush();
  EXPECT_EQ(Saved(), 'n');
}

TEST_F(Storage, AnUnreadableFileIsKeptAside) {
  Save('o');
  const std::string sound = *base::ReadFile(file);
  // Garbage throughout, a file cut in half, and a file with only its first 4096 bytes intact. The
  // endings count up, so a file kept earlier is not overwritten.
  const std::pair<std::string, std::string> cases[] = {
      {".damaged", std::string(5000, 'x')},
      {".damaged-2", sound.substr(0, sound.size() / 2)},
      {".damaged-3", sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xff')},
  };
  for (const auto& [ending, bytes] : cases) {
    base::WriteFile(file, bytes);
    Save('n');
    EXPECT_EQ(Saved(), 'n');
    EXPECT_TRUE(base::ReadFile(file + ending) == bytes) << ending;
    EXPECT_THAT(log, testing::EndsWith("kept as " + file + ending));
  }
}

TEST_F(Storage, AFileThatAnotherProgramHoldsIsLeftInPlace) {
  Save('o');
  {
    SQLite::Database other(file, SQLite::OPEN_READWRITE);
    other.exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
    // A locked file must not be taken for a damaged one and moved aside. The lock ends with the
    // block, and the old state is still there.
    EXPECT_THROW(Saved(), std::runtime_error);
  }
  EXPECT_EQ(Saved(), 'o');
}

TEST_F(Storage, TheFolderIsPrivateHoldsOneGameAndKeepsItsDeviceId) {
  const std::string data = path + "/new/data";
  std::string id;
  {
    const desktop::DataFolder first(data);
    id = first.DeviceId();
    // The folder is refused while `first` holds it, even within the same process.
    EXPECT_THROW(desktop::DataFolder{data}, std::runtime_error);
  }
  EXPECT_EQ(std::filesystem::status(data).permissions(), std::filesystem::perms::owner_all);
  EXPECT_EQ(desktop::DataFolder(data).DeviceId(), id);
  EXPECT_NE(desktop::DataFolder(path + "/other").DeviceId(), id);
}

}  // namespace
