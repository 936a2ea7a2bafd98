/*
 * Parses the sample fleets and rank badges of the difficulty screen and refuses lines that could
 * not be drawn. ReadLevelFile loads the text, ReadLevelSamples cuts it into records of four
 * numbers, and CheckLevelSample tests each one before it is stored, so one bad line fails the
 * whole read and no partial list is returned.
 */
#include "state/levelsamples.h"

#include "core/errors.h"
#include "core/files.h"
#include "core/textreader.h"
#include "state/unittypes.h"

namespace {

constexpr long kLastSampleLevel = 9;
constexpr long kLastBadgeLevel = 3;  // the screen shows three levels
constexpr long kBoxCells = 5;
constexpr long kLastBadge = 7;
constexpr long kFrame = 10;

}  // namespace

void CheckLevelSample(const LevelSample& s, const std::string& source) {
  const auto fail = [&](const std::string& what) {
    FailDataFile(source, "line " + std::to_string(s.Line) + ": " + what);
  };
  if (s.B < 0 || s.B > 255 || s.C < 0 || s.C > 255 || s.D < 0 || s.D > 255) fail("B, C and D are bytes (0..255)");
  if (s.A >= 1 && s.A <= kLastSampleLevel) {
    if (s.B < 1 || s.B > kBoxCells || s.C < 1 || s.C > kBoxCells)
      fail("column " + std::to_string(s.B) + ", row " + std::to_string(s.C) + " is outside the 5 x 5 sample box");
    // D has passed the byte test, so the cast to int keeps its value. Type 0 is refused
    // separately, whatever IsDefinedType says of it.
    if (!IsDefinedType(static_cast<int>(s.D)) || s.D == 0) fail("no unit type " + std::to_string(s.D));
    return;
  }
  if (s.A < 10) fail("the first number is a level 1..9, or 10 and above for a badge");
  // Integer division gives the level: 39 / 10 is 3 and passes, 40 / 10 is 4 and fails.
  if (s.A / 10 > kLastBadgeLevel)
    fail("a badge of level " + std::to_string(s.A / 10) + "; the screen shows levels 1..3 (10..39)");
  if (s.D > kLastBadge && s.D != kFrame) fail("no rank badge " + std::to_string(s.D) + " (0..7, or 10 for a frame)");
}

std::vector<LevelSample> ReadLevelSamples(const std::string& text, const std::string& source) {
  TextReader in(text, source);
  std::vector<LevelSample> samples;
  while (!in.AtEnd()) {
    LevelSample s;
    s.Line = in.Line();
    s.A = in.Int();
    s.B = in.Int();
    s.C = in.Int();
    s.D = in.Int();
    if (in.Line() != s.Line) in.Fail("a line of LEVEL.TXT holds four numbers");
    CheckLevelSample(s, source);
    samples.push_back(s);
  }
  return samples;
}

std::vector<LevelSample> ReadLevelFile(const std::string& path) {
  return ReadLevelSamples(ReadTextFile(path, LevelFileLimit), path);
}
