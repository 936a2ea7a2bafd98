#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/files.h"
#include "core/textreader.h"

namespace fs = std::filesystem;

namespace {

class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("marevia-files-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string In(const std::string& name) const { return (dir_ / name).string(); }

  // The message of the DataFileError that `read` stops with, or "" when it does not stop.
  template <typename Read>
  static std::string Refusal(Read read) {
    try {
      read();
    } catch (const DataFileError& e) {
      return e.what();
    }
    return "";
  }

  fs::path dir_;
};

}  // namespace

// Only regular files are read, and never beyond the size their format allows: a folder, a
// pipe (with no writer: opening it must not wait) or a device in place of a file is refused
// at once, each failure naming the file.
TEST_F(Files, OnlyRegularFilesWithinTheirBound) {
  std::ofstream(In("ten")) << "0123456789";
  EXPECT_EQ(ReadFileBytes(In("ten"), 10).size(), 10u);
  EXPECT_EQ(ReadTextFile(In("ten"), 100), "0123456789");
  EXPECT_EQ(TextReader::FromFile(In("ten"), 10).Int(), 123456789);

  fs::create_directories(In("folder"));
  ASSERT_EQ(::mkfifo(In("pipe").c_str(), 0600), 0);
  struct Case {
    std::string path;
    std::size_t bound;
    const char* says;
  };
  const Case cases[] = {
      {In("ten"), 9, "is 10 bytes long; such a file holds at most 9"},
      {In("folder"), 100, "is a folder, not a file"},
      {In("pipe"), 100, "is a pipe, not a file"},
      {"/dev/zero", 100, "is a device, not a file"},
      {In("missing"), 100, "cannot be opened for reading"},
  };
  for (const Case& c : cases) {
    const auto start = std::chrono::steady_clock::now();
    const std::string bytes = Refusal([&] { ReadFileBytes(c.path, c.bound); });
    const std::string text = Refusal([&] { ReadTextFile(c.path, c.bound); });
    const std::string reader = Refusal([&] { TextReader::FromFile(c.path, c.bound); });
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << c.path;
    for (const std::string& what : {bytes, text, reader}) {
      EXPECT_EQ(what.rfind(c.path + ": ", 0), 0u) << what;
      EXPECT_NE(what.find(c.says), std::string::npos) << what;
    }
  }
}

// A durable replacement leaves the old file or the new one, never a side file.
TEST_F(Files, ReplacingAFileLeavesNoSideFile) {
  const std::string path = In("game.sav");
  WriteFileBytes(path, {1, 2, 3});
  ReplaceFileDurably(path, {4, 5}, ".part");
  EXPECT_EQ(ReadFileBytes(path, 10), (std::vector<u8>{4, 5}));
  EXPECT_FALSE(fs::exists(path + ".part"));
  // A folder in the file's place: the replacement fails at the rename, naming the file.
  fs::create_directories(In("taken.sav/inside"));
  const std::string what = Refusal([&] { ReplaceFileDurably(In("taken.sav"), {1}, ".part"); });
  EXPECT_EQ(what.rfind(In("taken.sav") + ": cannot be written", 0), 0u) << what;
  EXPECT_FALSE(fs::exists(In("taken.sav.part")));
  EXPECT_TRUE(fs::is_directory(In("taken.sav/inside")));
}
