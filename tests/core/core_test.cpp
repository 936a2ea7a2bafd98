#include <string>
#include <unistd.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <type_traits>
#include <vector>

#include "core/clock.h"
#include "core/codec.h"
#include "core/paths.h"
#include "core/random.h"
#include "core/rangearray.h"
#include "core/rounding.h"

TEST(RangeArray, IndexOutsideRangeNamesTableAndIndex) {
  RangeArray<int, 60001, 60400> units("OBJ");
  units[60001] = 1;
  units[60400] = 2;
  EXPECT_EQ(units[60001], 1);
  try {
    units[60401] = 3;
    FAIL() << "no error";
  } catch (const TableIndexError& e) {
    EXPECT_NE(std::string(e.what()).find("OBJ"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("60401"), std::string::npos);
  }
  EXPECT_THROW(units[60000], TableIndexError);

  RangeArray2D<int, 1, 100, 1, 100> grid("GM");
  grid(100, 100) = 7;
  EXPECT_EQ(grid(100, 100), 7);
  EXPECT_THROW(grid(0, 5), TableIndexError);
  EXPECT_THROW(grid(5, 101), TableIndexError);
  try {
    grid(5, 101) = 1;
    FAIL() << "no error";
  } catch (const TableIndexError& e) {
    EXPECT_NE(std::string(e.what()).find("GM"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("(5, 101)"), std::string::npos) << e.what();  // which index is out
  }
}

TEST(PString, KeepsCapacityAndZeroesTail) {
  PString<5> s = "Yamato class";
  EXPECT_EQ(s.view(), "Yamat");
  s = "Ab";
  EXPECT_EQ(s.size(), 2u);
  EXPECT_EQ(s.chars()[2], 0);
  ByteWriter w;
  w.Str(s);
  ASSERT_EQ(w.size(), 6u);
  EXPECT_EQ(w.bytes()[0], 2);
  EXPECT_EQ(w.bytes()[5], 0);
}

TEST(Codec, RoundTripLittleEndianAndBadInput) {
  ByteWriter w;
  w.U8(0xAB);
  w.U16(0x1234);
  w.I32(-2);
  w.F32(1.6f);
  w.Str(PString<3>("BH"));
  const auto& b = w.bytes();
  EXPECT_EQ(b[1], 0x34);
  EXPECT_EQ(b[2], 0x12);
  EXPECT_EQ(b[3], 0xFE);
  ByteReader r(b, "test");
  EXPECT_EQ(r.U8(), 0xAB);
  EXPECT_EQ(r.U16(), 0x1234);
  EXPECT_EQ(r.I32(), -2);
  EXPECT_FLOAT_EQ(r.F32(), 1.6f);
  EXPECT_EQ(r.Str<3>().view(), "BH");
  EXPECT_THROW(r.U8(), DataFileError);  // short file

  std::vector<u8> bad = {4, 'a', 'b', 'c'};  // length 4 above capacity 3
  ByteReader rb(bad, "bad");
  EXPECT_THROW(rb.Str<3>(), DataFileError);
}

TEST(Random, KnownDraws) {
  RandSeed = 0;
  // seed 1 after the first step: high 32 bits of 100 x 1 are 0
  EXPECT_EQ(Random(100), 0);
  EXPECT_EQ(RandSeed, 1u);
  EXPECT_EQ(Random(100), static_cast<i32>((100ull * 134775814ull) >> 32));
  RandSeed = 0xFFFFFFFFu;
  const u32 next = 0xFFFFFFFFu * 134775813u + 1u;
  EXPECT_EQ(Random(10), static_cast<i32>((10ull * next) >> 32));
  for (int i = 0; i < 1000; ++i) {
    i32 v = Random(7);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 7);
  }
}

TEST(Random, ReseedFromFakeClock) {
  FakeClock fake(12345, 1);
  InstallClock(&fake);
  Randomize();
  EXPECT_EQ(RandSeed, 12345u);
  Randomize();
  EXPECT_EQ(RandSeed, 12346u);
  InstallClock(nullptr);
}

TEST(Random, ReseededDrawsWithinOneMillisecondGoOn) {
  auto sequence = [](u32 seed) {
    RandSeed = seed;
    std::vector<i32> draws;
    for (int i = 0; i < 3; ++i) draws.push_back(Random(1000));
    return draws;
  };
  const std::vector<i32> at5000 = sequence(5000), at6000 = sequence(6000);
  FakeClock fake(4000, 0);  // a clock that stands still until moved by hand
  InstallClock(&fake);
  RandomReseeded(1000);
  fake.Set(5000);
  EXPECT_EQ(RandomReseeded(1000), at5000[0]);  // a new millisecond: the plain reseeded draw
  EXPECT_EQ(RandomReseeded(1000), at5000[1]);  // the same one: goes on instead of repeating
  RandSeed = 1;                                 // other draws in between do not matter
  EXPECT_EQ(RandomReseeded(1000), at5000[2]);
  fake.Set(6000);
  EXPECT_EQ(RandomReseeded(1000), at6000[0]);
  InstallClock(nullptr);
}

TEST(Delay, WaitsMsMinus15OnTheMonotonicClock) {
  FakeClock fake(0, 1);
  InstallClock(&fake);
  Delay(15);
  EXPECT_EQ(fake.Now(), 0);  // at once
  Delay(100);
  // The start reads 0, so the pause ends at 85; the next read (1) sleeps the 84 ms left and
  // the read after it (86) ends the pause: slept, not counted off read by read.
  EXPECT_EQ(fake.Now(), 87);
  EXPECT_EQ(fake.Slept(), 84);
  InstallClock(nullptr);
}

TEST(Delay, TheSystemClockSleepsThroughAPause) {
  using namespace std::chrono;
  const auto cpu = [] {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
  };
  const auto start = steady_clock::now();
  const double cpuStart = cpu();
  Delay(215);
  const double waited = duration<double, std::milli>(steady_clock::now() - start).count();
  EXPECT_GE(waited, 199.0);
  // A busy wait would use about all of the 200 ms.
  EXPECT_LT(cpu() - cpuStart, 50.0);
}

TEST(Rounding, DecimalProductsHalfToEven) {
  struct Case { long value, hundredths, expected; };
  for (Case c : {Case{25, 14, 4}, Case{75, 14, 10}, Case{50, 14, 7}, Case{10, 15, 2},
                 Case{30, 15, 4}, Case{1, 50, 0}, Case{3, 50, 2}, Case{-25, 14, -4}}) {
    EXPECT_EQ(RoundHundredths(c.value, c.hundredths), c.expected) << c.value << " x " << c.hundredths;
  }
  EXPECT_EQ(RoundReal(2.5), 2);
  EXPECT_EQ(RoundReal(3.5), 4);
}

TEST(Paths, FindsNamesWhateverCaseAndSeparator) {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / ("marevia-paths-test-with-a-long-folder-name-beyond-forty-" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "BMP" / "MENI");
  std::ofstream(root / "BMP" / "MENI" / "sareni.JPG") << "x";
  GameFolder = root.string();
  EXPECT_EQ(GamePath("\\BMP\\MENI\\SARENI.jpg"), (root / "BMP/MENI/sareni.JPG").string());
  EXPECT_EQ(GamePath("/bmp/meni/sareni.jpg"), (root / "BMP/MENI/sareni.JPG").string());
  EXPECT_EQ(GamePath("\\SAVE\\new.sav"), (root / "SAVE/new.sav").string());  // not there yet
  fs::remove_all(root);
}

TEST(PString, EmptyAndOwnTextAssignments) {
  PString<5> s = "Hood";
  s = std::string_view{};  // an empty view may carry no data pointer at all
  EXPECT_TRUE(s.empty());
  EXPECT_EQ(s.chars()[0], 0);

  s = "Yamato";
  s = s.view().substr(1);  // a view of the string itself, as a trim makes
  EXPECT_EQ(s.view(), "amat");
  EXPECT_EQ(s.size(), 4u);
  EXPECT_EQ(s.chars()[4], 0);
}

TEST(PString, ComparesWithLiteralsStringsAndPStrings) {
  const PString<20> name = "Figher";
  EXPECT_TRUE(name == "Figher");
  EXPECT_TRUE("Figher" == name);
  EXPECT_TRUE(name != "Fighter");
  EXPECT_TRUE(name == std::string("Figher"));
  EXPECT_TRUE(name == PString<20>("Figher"));
  EXPECT_FALSE(name == std::string_view("Figh"));
}

// A reader keeps a pointer into the bytes it reads: it must not take a vector that dies
// at the end of the statement.
static_assert(std::is_constructible_v<ByteReader, const std::vector<u8>&, std::string>);
static_assert(!std::is_constructible_v<ByteReader, std::vector<u8>&&, std::string>);
