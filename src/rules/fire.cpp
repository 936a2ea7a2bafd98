#include "rules/fire.h"

#include <string_view>

#include "core/pstring.h"
#include "rules/overlays.h"
#include "rules/ports.h"
#include "rules/score.h"
#include "rules/screen.h"
#include "rules/sweeps.h"
#include "rules/turns.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/unittypes.h"
#include "state/zones.h"

namespace {

constexpr i32 kFrameCount = 4;
constexpr u8 kDestroyedPictures = 4;  // explosion pictures 4..7 show a destruction
constexpr i32 kFramePause = 60;
constexpr i32 kLossPause = 1560;
constexpr u8 kSinkingSound = 250;
constexpr u8 kShotSoundBase = 100;
constexpr u8 kGaveUpLane = 100;
constexpr u8 kPortArtilleryHitMark = 4;
constexpr u8 kFireBar = 1, kArmourBar = 2;
constexpr u8 kInfoFull = 1, kInfoClear = 0;
constexpr u8 kPlayerSide = 1, kComputerSide = 2;
constexpr u8 kLossLogCapacity = 101;
constexpr u8 kGroupCount = 20;

bool IsEscortToBattleshipType(i32 t) { return t >= 20 && t <= 69; }
bool IsDestroyerType(i32 t) { return t >= 40 && t <= 49; }
bool IsCruiserType(i32 t) { return t >= 50 && t <= 59; }
bool IsBattleshipType(i32 t) { return t >= 60 && t <= 69; }
bool IsEscortType(i32 t) { return t >= 20 && t <= 39; }
bool IsCarrierOrAircraftType(i32 t) { return t >= 70 && t <= 89; }

// The pause after a shot at a player unit that survives, by the attacker's class.
i32 HitPause(i32 attackerType) {
  if (IsSubmarineType(attackerType)) return 1080;
  if (IsEscortType(attackerType)) return 322;
  if (IsDestroyerType(attackerType)) return 466;
  if (IsCruiserType(attackerType)) return 416;
  if (IsBattleshipType(attackerType)) return 484;
  if (IsCarrierOrAircraftType(attackerType)) return 1000;
  if (IsPortArtilleryType(attackerType)) return 420;
  return 0;
}

std::string_view AttackKindText(i32 attackerType) {
  if (IsSubmarineType(attackerType)) return " torpedo ";
  if (IsEscortToBattleshipType(attackerType)) return " artillery ";
  if (IsCarrierOrAircraftType(attackerType)) return " air ";
  if (IsPortArtilleryType(attackerType)) return " port artillery ";
  return " ";
}

// The weapon-range circle is drawn in not-XOR: the same call draws and erases it.
void ToggleCircle(u16 unit) {
  if (IsPlayerUnitId(unit)) TheScreen().ToggleRangeCircle(unit);
}

bool AnyContactOnMap() {
  for (long i = 1; i <= AODSTREL[0]; ++i)
    if (OBJ[AODSTREL[i]].X > 0) return true;
  return false;
}

// The other cell of a two-cell ship `ship` when `hit` is one of its cells; 0 for a one-cell
// unit.
u16 OtherCellOf(u16 ship, u16 hit) {
  if (!IsTwoCellType(OBJ[ship].TIP)) return 0;
  return hit == ship ? static_cast<u16>(ship + SternOffset) : ship;
}

void LeaveGroup(const UnitRecord& ship) {
  if (ship.GRUPA < 1 || ship.GRUPA > kGroupCount) return;
  GroupRecord& group = AiGroups[ship.GRUPA];
  if (group.ShipCount > 0) --group.ShipCount;
  if (group.ShipCount > 0) return;
  if (group.Zone >= 1 && group.Zone <= 26 && group.Sector >= 1 && group.Sector <= 30)
    AiZones[group.Zone].Sectors[group.Sector].Group = 0;
  group.Sector = 0;
  group.Zone = 0;
  group.SectorKind = 'H';
  group.Ships.Fill(0);
  group.Age = 0;
  group.TurnsInZone = 0;
}

void ForgetSpotted(u16 id) {
  for (long slot = 1; slot <= 30; ++slot)
    if (AGONIC[slot] == id) {
      AGONIC[slot] = 0;
      if (AGONIC[0] > 0) AGONIC[0] = static_cast<u16>(AGONIC[0] - 1);
    }
}

void LogLoss(u8 type, u8 side) {
  const u8 count = LossLog[0].TypeId;
  if (count >= kLossLogCapacity) return;
  LossLog[count + 1] = LossEntry{type, side};
  LossLog[0].TypeId = static_cast<u8>(count + 1);
}

void FireAtContactsAutomatically(u16 id) {
  if (AODSTREL[0] > 1) PrioritizeContacts();
  for (long i = 1; i <= AODSTREL[0] && OBJ[id].PALJBA > 0; ++i) {
    const u16 contact = AODSTREL[i];
    bool first = true;
    while (OBJ[id].PALJBA > 0 && OBJ[contact].Active) {
      // A refused shot (a unit in play with no armour left) spends nothing: trying it again
      // would never end, so the unit turns to its next contact.
      if (!FireAtTarget(id, contact)) break;
      if (first) ReportAttack(id, contact);
      first = false;
    }
  }
  RecordSpottedUnits();
}

void WaitForPlayersFire(u16 id) {
  for (long i = 1; i <= AODSTREL[0]; ++i) ReportNewContact(AODSTREL[i]);
  while (OBJ[id].PALJBA > 0 && AnyContactOnMap()) {
    const u8 shotsBefore = OBJ[id].PALJBA;
    GameMode = 2;
    TheScreen().WaitForFireTarget();
    // The fire order ends a wait only with a shot; a wait that comes back without one means
    // the program is closing (or no one can give targets), and waiting again would never end.
    if (OBJ[id].PALJBA == shotsBefore) break;
  }
  GameMode = 1;
}

}  // namespace

std::string ReportedName(u16 id) {
  const UnitRecord& u = OBJ[id];
  std::string label(UnitTypes[u.TIP].Abbrev.view());
  label += ' ';
  label += TrimBlanks(u.IME.view());
  return label;
}

void HandleContacts(u16 id) {
  if (IsPlayerUnitId(id)) WaitForPlayersFire(id);
  else FireAtContactsAutomatically(id);
}

bool CanFireAt(u16 attacker, u16 target) {
  const UnitRecord& a = OBJ[attacker];
  const UnitRecord& t = OBJ[target];
  const u16 ship = ShipOfUnitId(target);
  if (!CanDetect(a.TIP, OBJ[ship].TIP)) return false;
  const i32 dx = t.X - a.X, dy = t.Y - a.Y;
  if (t.X == 0 || dx < -3 || dx > 3 || dy < -3 || dy > 3) return false;
  return FirePatterns(a.Range, dx, dy) != 0;
}

bool FireAtTarget(u16 a, u16 t) {
  const u16 s = ShipOfUnitId(t);
  UnitRecord& attacker = OBJ[a];
  UnitRecord& ship = OBJ[s];
  // A shot needs a shot left and a target still afloat; neither count may wrap below 0.
  if (attacker.PALJBA == 0 || !ship.Active || ship.oklop == 0) return false;
  Screen& screen = TheScreen();
  const u16 other = OtherCellOf(s, t);
  EnsureUnitVisible(s);
  --ship.oklop;
  const bool destroyed = ship.oklop == 0;
  screen.PlaySound(destroyed ? kSinkingSound : static_cast<u8>(kShotSoundBase + attacker.TIP));
  for (i32 f = 1; f <= kFrameCount; ++f) {
    const u8 picture = static_cast<u8>(destroyed ? f - 1 + kDestroyedPictures : f - 1);
    ToggleCircle(a);
    screen.DrawExplosionFrame(OBJ[t].X, OBJ[t].Y, picture);
    if (other && destroyed) screen.DrawExplosionFrame(OBJ[other].X, OBJ[other].Y, picture);
    else if (other) screen.RedrawCell(OBJ[other].X, OBJ[other].Y);
    ToggleCircle(a);
    screen.Pause(kFramePause);
  }
  ToggleCircle(a);
  screen.RedrawCell(OBJ[t].X, OBJ[t].Y);
  if (other) screen.RedrawCell(OBJ[other].X, OBJ[other].Y);
  ToggleCircle(a);
  --attacker.PALJBA;
  ship.LanePasses = kGaveUpLane;
  RecordAttackKind(a, s);
  if (destroyed) {
    ToggleCircle(a);
    DestroyUnit(s);
    ToggleCircle(a);
  }
  if (IsPlayerUnitId(a)) {
    if (GroupMode == 0) screen.DrawCombatStatBar(a, kFireBar);
    else screen.DrawUnitInfo(a, kInfoFull);
    if (ship.Active) {
      if (GroupMode == 0) screen.DrawCombatStatBar(s, kArmourBar);
      else screen.DrawUnitInfo(s, kInfoFull);
    }
  }
  if (IsPlayerUnitId(s) && GFINALE == 1) {
    const i32 pause = destroyed ? kLossPause : HitPause(attacker.TIP);
    if (pause > 0) screen.Pause(pause);
  }
  return true;
}

void RecordAttackKind(u16 attacker, u16 target) {
  const i32 type = OBJ[attacker].TIP;
  UnitRecord& s = OBJ[target];
  i32 h = s.AttackKinds / 100, t = s.AttackKinds / 10 % 10, u = s.AttackKinds % 10;
  if (IsSubmarineType(type)) u = 3;
  else if (IsEscortToBattleshipType(type)) t = 2;
  else if (IsCarrierOrAircraftType(type)) h = 1;
  s.AttackKinds = static_cast<u8>(h * 100 + t * 10 + u);
  if (IsPortArtilleryType(type) && IsPlayerUnitId(target)) s.PortArtilleryHit = kPortArtilleryHitMark;
}

void ReportAttack(u16 attacker, u16 target) {
  Screen& screen = TheScreen();
  // Each line goes in at the top: the attack line first, so that the name stands above it.
  screen.InsertReportLine("          -under" + std::string(AttackKindText(OBJ[attacker].TIP)) + "attack");
  screen.InsertReportLine(ReportedName(target));
}

void DestroyUnit(u16 id) {
  UnitRecord& s = OBJ[id];
  if (!s.Active) return;  // a unit is destroyed once: one score event, one loss
  Screen& screen = TheScreen();
  const bool player = IsPlayerUnitId(id);
  ApplyScoreEvent(player ? ScorePlayerUnitLost : ScoreEnemyDestroyed, s.TIP);
  if (player) {
    const char* fate = IsAircraftType(s.TIP) ? "destroyed" : "sank";
    screen.InsertReportLine(ReportedName(id) + "     " + fate + " at " + std::to_string(s.X) + "-" +
                            std::to_string(s.Y));
  }
  screen.DrawUnitInfo(id, kInfoClear);
  if (IsTwoCellType(s.TIP) && s.Heading % 2 == 1) UpdateDiagonalOverlay(id, RemoveOverlay);
  if (player) ForgetSpotted(id);
  TakeRecordOffMap(id);
  if (!player && !IsPortArtilleryType(s.TIP)) LeaveGroup(s);
  if (IsTwoCellType(s.TIP)) TakeRecordOffMap(static_cast<u16>(id + SternOffset));
  if (!IsPortArtilleryType(s.TIP)) LogLoss(s.TIP, player ? kPlayerSide : kComputerSide);
  if (player) screen.DrawShipStatusStrip();
}
