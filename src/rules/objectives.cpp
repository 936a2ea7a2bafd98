#include "rules/objectives.h"

#include <algorithm>

#include "rules/campaign.h"
#include "rules/ports.h"
#include "rules/score.h"
#include "rules/screen.h"
#include "state/gamestate.h"

u8 (*CampaignMissionCodeHook)(u8 code, u8 position) = CampaignMissionCode;
void (*RecordCampaignMissionHook)() = RecordCampaignMission;

namespace {

constexpr u8 CampaignListLength = 16;  // the mission codes a campaign row holds

constexpr u8 ComputerLoss = 2;  // the Side of a LossLog entry for a computer unit destroyed

const MissionObjective& Objective() { return Objectives[1]; }

template <typename Test>
bool AnyUnit(u16 first, u16 last, Test test) {
  for (u16 id = first; id <= last; ++id)
    if (OBJ[id].Active == 1 && test(OBJ[id])) return true;
  return false;
}

bool AnyPlayerUnitInPlay() {
  return AnyUnit(PlayerUnitBase + 1, LastPlayerUnitId(), [](const UnitRecord&) { return true; });
}

bool AnyComputerUnitInPlay() {
  return AnyUnit(EnemyUnitBase + 1, LastComputerUnitId(), [](const UnitRecord&) { return true; });
}

bool AnyPlayerUnitOfTypeInPlay(u8 type) {
  return AnyUnit(PlayerUnitBase + 1, LastPlayerUnitId(), [type](const UnitRecord& u) { return u.TIP == type; });
}

bool EveryPlayerUnitInPlayActed() {
  return !AnyUnit(PlayerUnitBase + 1, LastPlayerUnitId(), [](const UnitRecord& u) { return u.Acted == 0; });
}

bool ComputerHoldsAMajorPort() {
  for (u8 p = 1; p <= PortCount(); ++p)
    if (Ports[p].PortClass == MajorPort && Ports[p].Owner == PortOwnerComputer) return true;
  return false;
}

i32 PlayerMajorPorts() {
  i32 n = 0;
  for (u8 p = 1; p <= PortCount(); ++p)
    if (Ports[p].PortClass == MajorPort && Ports[p].Owner == PortOwnerPlayer) ++n;
  return n;
}

i32 ComputerLossesOfType(u8 type) {
  i32 n = 0;
  const u8 count = std::min<u8>(LossLog[0].TypeId, static_cast<u8>(LossLog.kHi));
  for (u8 i = 1; i <= count; ++i)
    if (LossLog[i].Side == ComputerLoss && LossLog[i].TypeId == type) ++n;
  return n;
}

// MINOR VICTORY, then VICTORY, then MAJOR VICTORY: each test that passes overwrites the
// outcome, so the last one passing wins; when none passes the outcome stays.
void Grade(bool minor, bool victory, bool major) {
  if (minor) MissionOutcome = OutcomeMinorVictory;
  if (victory) MissionOutcome = OutcomeVictory;
  if (major) MissionOutcome = OutcomeMajorVictory;
}

// Thresholds that are last turns.
void GradeTurn() {
  const auto& t = Objective().Thresholds;
  Grade(GVREME <= t[3], GVREME <= t[2], GVREME <= t[1]);
}

// Thresholds that are counts (own major ports held, units delivered).
void GradeCount(i32 n) {
  const auto& t = Objective().Thresholds;
  Grade(n >= t[3], n >= t[2], n >= t[1]);
}

void EndAndGradeTurn() {
  GameOver = 1;
  GradeTurn();
}

void EndAndGradeCount(i32 n) {
  GameOver = 1;
  GradeCount(n);
}

// An escort mission is over once no unit of the escorted type is left in play, or when its
// last turn has run and every own unit has acted.
bool EscortMissionOver() {
  const MissionObjective& o = Objective();
  return !AnyPlayerUnitOfTypeInPlay(o.UnitType) || (GVREME == o.TurnLimit && EveryPlayerUnitInPlayActed());
}

void KeepCampaignBooks() {
  if (MissionOutcome == OutcomeDefeat || MissionOutcome == OutcomeAborted) {
    CampaignState.Finished = 1;
    return;
  }
  const u16 next = static_cast<u16>(CampaignState.MissionIndex + 1);
  if (next > CampaignListLength) {
    CampaignState.Finished = 1;  // the list holds no further code
  } else if (CampaignMissionCodeHook &&
             CampaignMissionCodeHook(static_cast<u8>(CampaignState.Code & 0xFF), static_cast<u8>(next)) == 0) {
    CampaignState.Finished = 1;
  }
  if (MissionOutcome >= OutcomeMinorVictory && MissionOutcome <= OutcomeMajorVictory && RecordCampaignMissionHook)
    RecordCampaignMissionHook();
}

}  // namespace

u16 LastPlayerUnitId() { return static_cast<u16>(PlayerUnitBase + std::min<u16>(GNOBROD, SideSlots)); }

u16 LastComputerUnitId() { return static_cast<u16>(EnemyUnitBase + std::min<u16>(EnemyShipCount, SideSlots)); }

void CheckMissionOutcome() {
  if (MissionEnded) {
    GameOver = 1;
    return;
  }
  GameOver = 0;
  if (MissionOutcome == OutcomeAborted) {
    GameOver = 1;
    return;
  }
  if (!AnyPlayerUnitInPlay()) {
    GameOver = 1;
    MissionOutcome = OutcomeDefeat;
  }
  const MissionObjective& o = Objective();
  switch (o.Kind) {
    case KindConquer:
      if (!ComputerHoldsAMajorPort()) EndAndGradeTurn();
      break;
    case KindEliminate:
      if (ComputerLossesOfType(o.UnitType) >= o.Count) EndAndGradeTurn();
      break;
    case KindEscort:
      if (EscortMissionOver()) EndAndGradeCount(o.Progress);
      break;
    case KindDestroyAll:
      if (!AnyComputerUnitInPlay()) EndAndGradeTurn();
      break;
    default:
      break;
  }
}

void CheckEndOfTurnOutcome() {
  if (MissionEnded) {
    GameOver = 1;
    return;
  }
  GameOver = 0;
  if (!AnyPlayerUnitInPlay()) {
    GameOver = 1;
    MissionOutcome = OutcomeDefeat;
    return;
  }
  const MissionObjective& o = Objective();
  switch (o.Kind) {
    case KindConquer:
    case KindEliminate:
      // The MINOR VICTORY turn has run without the objective reached. At or past it, as for
      // kind 5: a limit of 0, or a turn already beyond it (a loaded game), ends it too.
      if (GVREME >= o.Thresholds[3]) {
        GameOver = 1;
        MissionOutcome = OutcomeDefeat;
      }
      break;
    case KindDefend:
      // The last turn has run: the own major ports still held decide. This does not wait
      // for every computer unit to have acted, since a ship with nothing to do never acts.
      if (GVREME == o.TurnLimit) {
        MissionOutcome = OutcomeDefeat;
        EndAndGradeCount(PlayerMajorPorts());
      }
      break;
    case KindEscort:
      if (EscortMissionOver()) {
        MissionOutcome = OutcomeDefeat;
        EndAndGradeCount(o.Progress);
      }
      break;
    case KindDestroyAll:
      if (GVREME >= o.Thresholds[3]) {
        GameOver = 1;
        MissionOutcome = AnyComputerUnitInPlay() ? OutcomeDefeat : OutcomeMinorVictory;
      }
      break;
    default:
      break;
  }
}

void EndMission() {
  // Whatever ends the mission ends it once: a group move or a turn that goes on after the end
  // neither books it again nor shows the end form twice.
  GameOver = 1;
  if (MissionEnded) return;
  MissionEnded = 1;
  ApplyScoreEvent(ScoreEndOfMission);
  if (GameType == 3) KeepCampaignBooks();
  TheScreen().EndMission();
}
