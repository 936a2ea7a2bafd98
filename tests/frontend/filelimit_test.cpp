// A file-size limit (ulimit -f) on the game: a write past it fails and is reported, a sound
// past it stops, and the game goes on. The game's side runs in a process of its own, started
// under the limit.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "core/errors.h"
#include "core/files.h"
#include "core/paths.h"
#include "frontend/startup.h"
#include "platform/audio.h"
#include "state/gamestate.h"
#include "state/saves.h"

namespace {

namespace fs = std::filesystem;

// Set for the process under the limit: the folder it writes into.
constexpr const char* kLimitedFolder = "MAREVIA_LIMITED_FOLDER";
// Below a saved game of 79 records, and below a second of sound.
constexpr rlim_t kLimit = 4096;

std::string SaveName(const fs::path& folder) { return (folder / "limit").string(); }

}  // namespace

// The game's side: the start-up's call, then a sound and a save, each past the limit.
TEST(FileSizeLimit, GameUnderTheLimit) {
  const char* folder = std::getenv(kLimitedFolder);
  if (!folder) GTEST_SKIP() << "run by FileSizeLimit.AWritePastTheLimitFailsAndTheGameGoesOn";
  IgnoreFileSizeLimitSignal();
  setenv("SDL_AUDIODRIVER", "disk", 1);  // the sound is written to a file, past the limit at once
  setenv("SDL_DISKAUDIOFILE", (fs::path(folder) / "sound.raw").c_str(), 1);
  GameFolder = MAREVIA_GAME_DIR;
  PlayWavAsync(GamePath("\\EFF\\BUM_BB.WAV"));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  CloseAudio();
  std::cout << "sound over\n";
  ResetGameState();
  GameType = 2;
  try {
    SaveGame(SaveName(folder));
    std::cout << "saved\n";
  } catch (const DataFileError& e) {
    std::cout << "refused: " << e.what() << "\n";
  }
}

TEST(FileSizeLimit, AWritePastTheLimitFailsAndTheGameGoesOn) {
  const fs::path folder = fs::temp_directory_path() / ("marevia-limit-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  ResetGameState();
  GameType = 2;
  const std::string path = SaveGame(SaveName(folder));  // the save from before, unlimited
  const std::vector<u8> before = ReadFileBytes(path, 1 << 20);
  ASSERT_GT(before.size(), kLimit);

  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const pid_t game = fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    const rlimit limit{kLimit, kLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
    setenv(kLimitedFolder, folder.c_str(), 1);
    execl("/proc/self/exe", "game", "--gtest_filter=FileSizeLimit.GameUnderTheLimit", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  std::string said;
  char buffer[1024];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(game, &status, 0);

  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << ":\n" << said;
  EXPECT_EQ(WEXITSTATUS(status), 0) << said;
  EXPECT_NE(said.find("sound over\n"), std::string::npos) << said;
  EXPECT_NE(said.find("refused: " + path + ": cannot be written (File too large)\n"), std::string::npos) << said;
  EXPECT_EQ(ReadFileBytes(path, 1 << 20), before) << "the save from before stays";
  for (const auto& entry : fs::directory_iterator(folder))
    EXPECT_EQ(entry.path().extension(), entry.path().filename() == "sound.raw" ? ".raw" : ".sav") << entry.path();
  fs::remove_all(folder);
}
