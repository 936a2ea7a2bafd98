// The hall-of-fame files SK<t>.OBJ: the table, the rank title of every row, and a new entry
// written into it, which must read back.
#include <cstdint>

#include "core/errors.h"
#include "core/paths.h"
#include "fuzzing.h"
#include "state/gamestate.h"
#include "state/scores.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  for (const char* file : {"1RANK.TXT", "2RANK.TXT", "3RANK.TXT", "4RANK.TXT"})
    CopyIntoScratch(std::string("BAZE/RANK/") + file);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  GameFolder = ScratchGameFolder();
  PutScratchFile("BAZE/SK1.OBJ", data, size);
  try {
    LoadScoreTable(1);
  } catch (const DataFileError&) {
    FuzzRefused();
    return 0;
  }
  for (int r = 1; r <= ScoreRows; ++r)
    if (ScoreTable[r].GameType != 0) RankName(ScoreTable[r].Side, ScoreTable[r].Rank);
  GameType = 1;
  PlayerSide = 2;
  MissionScore = static_cast<u16>(size > 0 ? data[0] * 97 : 1);
  MissionOutcome = static_cast<u8>(size % 4);
  InsertScore(1, "FUZZ", 650);
  try {
    LoadScoreTable(1);
  } catch (const DataFileError& e) {
    FuzzFault(std::string("a table with a new entry no longer reads: ") + e.what());
  }
  return 0;
}
