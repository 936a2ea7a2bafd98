#pragma once
// The headless player: sets up a shipped scenario as the road from the menu does, and
// plays it to its end on a seeded clock with the pauses off. A scripted commander gives
// the player's orders through the same rules a click uses; the computer plays its own
// turns. After every order and every enemy phase the invariants of the game are checked,
// and the first broken one stops the play.
#include <string>
#include <vector>

#include "core/rangearray.h"
#include "core/types.h"
#include "state/gamestate.h"
#include "state/scenario.h"

struct PlayResult {
  u16 Row = 0;
  u8 Code = 0;
  u8 Objective = 0;  // kind of the first objective
  u8 Difficulty = 0;
  u16 Turns = 0;      // turns played
  bool Ended = false; // the mission ended (else the turn limit of the play stopped it)
  u8 Outcome = 0;     // MissionOutcome when it ended
  std::string Fault;  // the first broken invariant, or what stopped the play
  double Seconds = 0;
};

// The rows of the scenario file that are played as missions of their own (death matches
// and missions; campaigns only name such rows).
std::vector<ScenarioRecord> PlayableRows(const std::string& gameFolder);

// How the scripted commander plays the player's side: going for the objective and the
// nearest computer unit, or standing idle (no move, no shot).
enum class Commander { Hunter, Idle };

// Plays row `row` at `difficulty` for at most `maxTurns` turns with the clock started at
// `seed`. `afterTurn`, when given, is called at the start of every player turn.
PlayResult PlayScenario(const std::string& gameFolder, u16 row, u8 difficulty, u16 maxTurns, u32 seed,
                        Commander style = Commander::Hunter, void (*afterTurn)(u16 turn) = nullptr);

// One line of the report: code, difficulty, turns played, outcome, time.
std::string ResultLine(const PlayResult& result);
// "won", "lost" or "unfinished".
std::string OutcomeWord(const PlayResult& result);

// Why the game's state is broken, or empty when every invariant holds. `turnStart`: the
// player's units must have their fire refilled; `afterEnemyPhase`: the computer's too.
std::string BrokenInvariant(bool turnStart, bool afterEnemyPhase);

// The most enemy phases a computer unit may spend on one voyage to a zone. The longest
// way on the shipped maps, from a home area across the map at the slowest ships' pace,
// takes some thirty; a unit still under way after this many is sailing in place.
constexpr u16 LongestZoneVoyage = 40;

// Follows every computer unit on its way to a zone from one enemy phase to the next.
class ZoneVoyageWatch {
 public:
  // A new play: nobody is under way.
  void Clear();
  // After an enemy phase: why a unit has been under way too long, or empty.
  std::string AfterEnemyPhase();

 private:
  struct Voyage {
    u8 zone = 0, x = 0, y = 0;  // where it is bound
    u16 phases = 0;             // enemy phases it has ended under way there
  };
  RangeArray<Voyage, EnemyUnitBase + 1, LastUnitId> voyages_{"VoyageWatch"};
};
