/*
 * Sets up a mission: copies one scenario row into the game state, adapts its first objective to
 * the difficulty, and creates a side's starting units from a block of BAZE/TAKT.TXT. The forces
 * are found, checked and only then created, so a bad block stops the load before the unit counters
 * change. In a campaign, while GVREME is 0, a points budget shared by the computer's groups can
 * swap a type for a better one. That swap reads Objectives[1] and the prices in UnitTypes, so both
 * must be filled before the forces are loaded.
 */
#include "state/forces.h"

#include <algorithm>
#include <string>

#include "core/errors.h"
#include "core/paths.h"
#include "core/rangearray.h"
#include "core/textreader.h"
#include "state/scenario.h"
#include "state/units.h"
#include "state/unittypes.h"

u16 ComputerUpgradeBudget = 0;

namespace {

constexpr int ForceGroups = 20;

struct ForceGroup {
  // A typeA of 0 makes the whole group empty, even when typeB and countB are set.
  u8 typeA = 0, countA = 0, typeB = 0, countB = 0;
};
using ForceBlock = RangeArray<ForceGroup, 1, ForceGroups>;

// Larger values wrap instead of failing: 300 becomes 44, and the later checks see only the 44.
u8 LowByte(long v) { return static_cast<u8>(v & 0xFF); }

u8 ClampedU8(int v, int lo) { return static_cast<u8>(std::clamp(v, lo, 255)); }

// The values of the block with `key`, found the way the file has always been searched: the
// first integer of every line is compared with the key.
bool FindForceBlock(const std::string& path, long key, ForceBlock& block) {
  TextReader in = TextReader::FromFile(path, ForcesFileLimit);
  while (!in.AtEnd()) {
    const long first = in.Int();
    in.SkipRestOfLine();
    if (first != key) continue;
    auto next = [&]() { return in.AtEnd() ? 0L : in.Int(); };  // a block cut short reads 0
    // It still has to be consumed, or each group would read its four fields one value too early.
    next();  // the first value is not used
    for (int g = 1; g <= ForceGroups; ++g) {
      ForceGroup& group = block[g];
      group.typeA = LowByte(next());
      group.countA = LowByte(next());
      group.typeB = LowByte(next());
      group.countB = LowByte(next());
    }
    if (!in.AtEnd()) in.SkipRestOfLine();
    return true;
  }
  return false;
}

void CheckForceBlock(const std::string& path, long key, const ForceBlock& block, bool computer) {
  int units = 0;
  int firstEmpty = 0;
  for (int g = 1; g <= ForceGroups; ++g) {
    const ForceGroup& group = block[g];
    if (group.typeA == 0) {
      if (firstEmpty == 0) firstEmpty = g;
      continue;
    }
    // The opponent leads groups 1 .. the number of non-empty ones: a group behind an
    // empty one would never be led.
    if (computer && firstEmpty != 0)
      FailDataFile(path, "block " + std::to_string(key) + ": group " + std::to_string(g) +
                             " follows the empty group " + std::to_string(firstEmpty) +
                             "; the computer's groups must stand first, without gaps");
    // A type with count 0 is let through unchecked, since no unit of it will be created.
    auto checkType = [&](u8 type, u8 count) {
      if (count > 0 && !IsDefinedType(type))
        FailDataFile(path, "block " + std::to_string(key) + ", group " + std::to_string(g) +
                               ": unit type " + std::to_string(type) + " does not exist");
    };
    checkType(group.typeA, group.countA);
    checkType(group.typeB, group.countB);
    units += group.countA + group.countB;
  }
  // A two-cell ship counts once here: its stern uses the id 100 higher, outside the side's 100
  // slots.
  if (units > SideSlots)
    FailDataFile(path, "block " + std::to_string(key) + " has " + std::to_string(units) +
                           " units; a side has room for " + std::to_string(SideSlots));
}

}  // namespace

void AdjustObjectiveForDifficulty(MissionObjective& o, u8 difficulty) {
  const bool turnThresholds = o.Kind == 1 || o.Kind == 5;
  const bool turnLimit = o.Kind >= 2 && o.Kind <= 4;
  if (difficulty == 1) {
    if (turnThresholds)
      for (long i = 1; i <= 3; ++i) o.Thresholds[i] = ClampedU8(o.Thresholds[i] + 2, 0);
    if (turnLimit) o.TurnLimit = ClampedU8(o.TurnLimit + 3, 0);
  } else if (difficulty == 3) {
    // Never below turn 1: a threshold or limit of 0 would end or unlimit the mission.
    if (turnThresholds) {
      // Thresholds 5, 8, 12 become 4, 6, 10, while 1, 2, 2 all end at 1.
      o.Thresholds[1] = ClampedU8(o.Thresholds[1] - 1, 1);
      o.Thresholds[2] = ClampedU8(o.Thresholds[2] - 2, 1);
      o.Thresholds[3] = ClampedU8(o.Thresholds[3] - 2, 1);
    }
    // A limit of 0 is left alone, because the clamp would turn it into a limit of one turn.
    if (turnLimit && o.TurnLimit != 0) o.TurnLimit = ClampedU8(o.TurnLimit - 2, 1);
  }
}

void LoadScenarioDetails(u8 n) {
  const std::string path = ScenarioFilePath();
  const std::vector<ScenarioRecord> rows = ReadScenarioFile(path);
  if (n < 1 || n > rows.size())
    FailDataFile(path, "has no record " + std::to_string(n) + " (it holds " + std::to_string(rows.size()) + ")");
  const ScenarioRecord& row = rows[n - 1];
  // Number, Kind and the campaign list are not taken over: they belong to the file's row.
  ScenarioRecord next = row;
  next.Number = CurrentScenario.Number;
  next.Kind = CurrentScenario.Kind;
  next.CampaignCodes = CurrentScenario.CampaignCodes;
  CurrentScenario = next;
  // Objectives are taken fresh from the row on every call, so the difficulty adjustment below
  // never adds up over repeated loads.
  Objectives[1] = row.Objectives[1];
  Objectives[2] = row.Objectives[2];
  AdjustObjectiveForDifficulty(Objectives[1], Difficulty);
}

u16 ScenarioNumberForCode(u8 code) {
  for (const ScenarioRecord& row : ReadScenarioFile(ScenarioFilePath()))
    if (row.Code == code) return row.Number;
  return 0;
}

u8 UpgradeComputerType(u8 type) {
  const u16 b = ComputerUpgradeBudget;
  if (b <= 30 || b > 5000) return type;
  bool offered = false;
  switch (type) {
    case 20: offered = true; break;
    case 13: case 43: offered = b > 50; break;
    case 53: case 80: offered = b > 70; break;
    case 63: case 73: case 83: offered = b > 90; break;
    default: break;
  }
  if (!offered) return type;
  // Type 20 is the one exception to the step of three: 80 becomes 83, and 83 becomes 86.
  const u8 upgraded = type == 20 ? 30 : static_cast<u8>(type + 3);
  // The computer must not gain extra units of the very type an eliminate objective names; the
  // budget stays untouched.
  if (Objectives[1].Kind == 3 && upgraded == Objectives[1].UnitType) return type;
  const int cost = UnitTypes[upgraded].Price - UnitTypes[type].Price;
  // The price may exceed what is left: with 75 points and a difference of 90, the upgrade still
  // happens and the budget drops to 0.
  ComputerUpgradeBudget = static_cast<u16>(std::max(0, b - cost));
  return upgraded;
}

void LoadStartingForces(u16 code, u8 side) {
  const bool upgrade = side == ComputerForces && GameType == 3 && GVREME == 0;
  if (upgrade) ComputerUpgradeBudget = CampaignState.CarriedPoints;
  const std::string path = GamePath("\\BAZE\\TAKT.TXT");
  // Code 120 reads block 120 for the player and 121 for the computer, so scenario codes that
  // differ by one would share a block.
  const long key = static_cast<long>(code) + side;
  ForceBlock block("TAKT.TXT groups");
  if (!FindForceBlock(path, key, block))
    FailDataFile(path, "has no block " + std::to_string(key) + " (the " +
                           (side == ComputerForces ? "computer's" : "player's") +
                           " forces of scenario code " + std::to_string(code) + ")");
  CheckForceBlock(path, key, block, side == ComputerForces);

  if (side == ComputerForces) AiGroupCount = 0;
  const u16 base = side == ComputerForces ? EnemyUnitBase : PlayerUnitBase;
  // Holds the last id in use, so id - base is the number of units created so far, without gaps.
  u16 id = base;
  // A unit that finds no place leaves its id to the next one.
  auto create = [&](u8 type, u8 g) {
    if (CreateUnit(static_cast<u16>(id + 1), type, g)) ++id;
  };
  for (u8 g = 1; g <= ForceGroups; ++g) {
    ForceGroup group = block[g];
    if (group.typeA == 0) continue;
    if (side == ComputerForces) ++AiGroupCount;
    // Only aircraft are offered to the campaign upgrade, once per group.
    if (upgrade && (group.typeA == 80 || group.typeA == 83)) group.typeA = UpgradeComputerType(group.typeA);
    for (u8 k = 0; k < group.countA; ++k) create(group.typeA, g);
    for (u8 k = 0; k < group.countB; ++k) create(group.typeB, g);
  }
  if (side == ComputerForces)
    EnemyShipCount = static_cast<u8>(id - base);
  else
    GNOBROD = static_cast<u8>(id - base);
}
