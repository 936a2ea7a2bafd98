/*
 * Checks which WAV file and which pause belong to a sound code, how the pause runs on the game
 * clock, and that a new sound replaces the one playing. The first test compares plain function
 * results with a table, and the second plays effects against a fake clock. The third writes two
 * WAV files, plays them through SDL into a raw file and searches the samples that come out. Clock,
 * audio device, environment and GFINALE are shared by the whole process, so the tests set them
 * before use and the order of those steps matters.
 */
#include <string>
#include <unistd.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "core/clock.h"
#include "core/paths.h"
#include "display/sound.h"
#include "platform/audio.h"
#include "state/gamestate.h"

TEST(SoundEffects, CodeTable) {
  // A null file marks a code without sound, and the pause is in milliseconds. The code is an int
  // so that a failure prints a number; a u8 would print as a character.
  struct Case { int code; const char* file; int pause; };
  const Case cases[] = {
      {2, "SIR10.WAV", 0},       {9, "SIR10.WAV", 0},      {10, "SIR_SON.WAV", 0},  {20, "SIR10.WAV", 0},
      {49, "SIR10.WAV", 0},      {50, "SIR20.WAV", 0},     {60, "SIR30.WAV", 0},    {79, "SIR30.WAV", 0},
      {80, "SIR_AV.WAV", 0},     {93, "SIR10.WAV", 0},     {103, "BUM_FRCO.WAV", 0}, {113, "BUM_SUB.WAV", 220},
      {126, "BUM_FRCO.WAV", 0},  {130, "BUM_FRCO.WAV", 0}, {143, "BUM_DE.WAV", 0},  {153, "BUM_CR.WAV", 0},
      {163, "BUM_BB.WAV", 0},    {173, "BUM_AV.WAV", 500}, {186, "BUM_AV.WAV", 500}, {193, "BUM_FRCO.WAV", 0},
      {203, "BUM_ART.WAV", 0},   {250, "POTOP.WAV", 0},    {253, "1CLICK.wav", 0},  {254, "1CLICK.wav", 0},
      {0, nullptr, 0},           {1, nullptr, 0},          {100, nullptr, 0},       {101, nullptr, 0},
      {131, nullptr, 0},         {139, nullptr, 0},        {210, nullptr, 0},       {249, nullptr, 0},
      {251, nullptr, 0},         {252, nullptr, 0},        {255, nullptr, 0},
  };
  // The pauses in the table hold for this setting: code 113 gives 220 here and 0 once GFINALE is
  // 0.
  GFINALE = 1;
  for (const Case& c : cases) {
    const char* file = SoundFileForCode(static_cast<u8>(c.code));
    if (c.file) {
      ASSERT_NE(file, nullptr) << c.code;
      EXPECT_STREQ(file, c.file) << c.code;
    } else {
      EXPECT_EQ(file, nullptr) << c.code;
    }
    EXPECT_EQ(SoundPauseAfter(static_cast<u8>(c.code)), c.pause) << c.code;
  }
  GFINALE = 0;
  EXPECT_EQ(SoundPauseAfter(113), 0);  // the development build makes no pause
  // The next test expects code 113 to wait, which a value left at 0 would prevent.
  GFINALE = 1;
}

TEST(SoundEffects, SilentCodesAndPausesOnTheGameClock) {
  FakeClock fake(0, 1);
  InstallClock(&fake);
  // No WAV can be found here, so the test shows that the pause does not depend on the file being
  // there.
  GameFolder = "/nonexistent-folder";
  PlaySoundEffect(252);
  EXPECT_EQ(fake.Now(), 0);  // no sound, no pause
  PlaySoundEffect(153);
  EXPECT_LT(fake.Now(), 5);  // a cruiser's shot does not wait
  const auto before = fake.Now();
  PlaySoundEffect(113);
  EXPECT_GE(fake.Now() - before, 205);  // a submarine's shot waits 220 - 15 ms
  // The fake clock is a local object and must be uninstalled before it goes out of scope.
  InstallClock(nullptr);
  CloseAudio();
}

namespace {

// A mono 16-bit WAV of one constant sample value.
void WriteConstantWav(const std::filesystem::path& path, short value, int samples) {
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](unsigned v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](unsigned short v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  f.write("RIFF", 4);
  // Counts what follows the first 8 bytes: 36 bytes of header and 2 per sample, so 88200 samples
  // give 176436.
  u32(36 + samples * 2);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(22050);
  u32(44100);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(samples * 2);
  for (int i = 0; i < samples; ++i) f.write(reinterpret_cast<const char*>(&value), 2);
}

std::vector<short> ReadSamples(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // Halving drops an odd last byte, so a file caught in mid-write still yields whole samples: 5
  // bytes give 2.
  std::vector<short> out(bytes.size() / 2);
  // The audio thread may not have written the file yet: an empty vector's data() may be null,
  // which memcpy does not take even for no bytes.
  if (!out.empty()) std::memcpy(out.data(), bytes.data(), out.size() * 2);
  return out;
}

}  // namespace

// Read back through SDL's disk audio driver: the second sound replaces the first
// instead of mixing with it.
TEST(SoundEffects, ANewSoundCutsTheOld) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("marevia-sound-test-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  WriteConstantWav(dir / "a.wav", 1000, 22050 * 4);   // 4 s, far longer than the test
  WriteConstantWav(dir / "b.wav", -3000, 22050 * 4);
  const fs::path out = dir / "out.raw";
  // Both variables must be set before the audio device is opened, hence the CloseAudio ahead of
  // the first sound.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
  CloseAudio();
  ASSERT_TRUE(PlayWavAsync((dir / "a.wav").string()));
  // Rereads the growing file up to 400 times, 10 ms apart, so a sound that never arrives fails
  // after some 4 seconds instead of hanging.
  auto waitForSamples = [&](short value) {
    for (int i = 0; i < 400; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      for (short s : ReadSamples(out))
        if (s == value) return true;
    }
    return false;
  };
  // The first sound must really be playing before the second starts, or the test would prove
  // nothing about cutting it.
  ASSERT_TRUE(waitForSamples(1000));
  ASSERT_TRUE(PlayWavAsync((dir / "b.wav").string()));
  ASSERT_TRUE(waitForSamples(-3000));
  CloseAudio();
  const std::vector<short> samples = ReadSamples(out);
  bool seenB = false;
  for (short s : samples) {
    if (s == -3000) seenB = true;
    // Mixing would add the samples: 1000 + (-3000) = -2000.
    EXPECT_FALSE(s == -2000) << "the two sounds were mixed";
    if (seenB) {
      ASSERT_NE(s, 1000) << "the old sound went on after the new one started";
    }
  }
  EXPECT_FALSE(PlayWavAsync((dir / "missing.wav").string()));
  CloseAudio();
  unsetenv("SDL_AUDIODRIVER");
  fs::remove_all(dir);
}
