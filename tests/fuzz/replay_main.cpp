// Replays inputs through a fuzz target as an ordinary test: every file named on the command
// line, and every file below every folder named, goes to LLVMFuzzerTestOneInput once. A fault
// stops the program the way it stops the fuzzer (sanitizer report, abort). An input below a
// folder named "refused" must be refused by the loader. A folder that holds no input at all
// fails the test, so a corpus that went missing is noticed.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  long total = 0;
  for (int i = 1; i < argc; ++i) {
    std::vector<fs::path> files;
    std::error_code ec;
    if (fs::is_directory(argv[i], ec)) {
      for (const fs::directory_entry& e : fs::recursive_directory_iterator(argv[i], ec))
        if (e.is_regular_file()) files.push_back(e.path());
    } else if (fs::is_regular_file(argv[i], ec)) {
      files.push_back(argv[i]);
    }
    if (files.empty()) {
      std::fprintf(stderr, "%s: no inputs to replay\n", argv[i]);
      return 1;
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      std::ifstream in(file, std::ios::binary);
      const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      std::fprintf(stderr, "replaying %s (%zu bytes)\n", file.c_str(), bytes.size());
      const long refusedBefore = FuzzRefusalCount();
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
      ++total;
      const bool mustRefuse = std::any_of(file.begin(), file.end(), [](const fs::path& p) { return p == "refused"; });
      if (mustRefuse && FuzzRefusalCount() == refusedBefore) {
        std::fprintf(stderr, "%s: accepted, but the loader must refuse it\n", file.c_str());
        return 1;
      }
    }
  }
  std::fprintf(stderr, "%ld inputs replayed\n", total);
  return total > 0 ? 0 : 1;
}
