#include "state/units.h"

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/files.h"
#include "core/paths.h"
#include "core/random.h"
#include "state/aigroups.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/purchaselist.h"
#include "state/setupnotes.h"
#include "state/unittypes.h"
#include "state/zones.h"

namespace {


u16 SideBase(u16 id) { return IsPlayerUnitId(id) ? PlayerUnitBase : EnemyUnitBase; }

std::string UnitLabel(u16 id) {
  const UnitRecord& u = OBJ[id];
  return UnitTypes[u.TIP].Name.str() + " (unit " + std::to_string(id) + ")";
}

// ---- placement in a home area ----

struct HomePass {
  u8 zone = 0;
  i32 shift = 0;  // columns moved inward
};

// The columns a pass tries, in order, for the area's heading.
std::array<i32, 3> CandidateColumns(i32 x0, u8 heading) {
  if (heading == 4) return {x0 + 4, x0 + 2, x0};
  return {x0, x0 + 2, x0 + 4};
}

// Where a new ship of one or two cells goes in a home area, as PlaceNewUnit chooses it.
struct HomePlace {
  CellPos bow;
  CellPos stern;  // two-cell ships only
  u8 heading = 0;
};

// The first place of a pass whose cells `isFree` accepts.
template <typename FreeCell>
std::optional<HomePlace> FindPlaceInArea(bool twoCell, const HomePass& pass, FreeCell isFree) {
  const ZoneRecord& area = AiZones[pass.zone];
  // A home area's Size column holds the heading of its ships; anything but west is east.
  const u8 heading = area.Size == 4 ? 4 : 0;
  const i32 x0 = area.X0 + (heading == 4 ? -pass.shift : pass.shift);
  for (i32 c : CandidateColumns(x0, heading)) {
    for (i32 y = area.Y0; y <= area.Y0 + 5; ++y) {
      if (twoCell) {
        if (!isFree(c, y) || !isFree(c + 1, y)) continue;
        const i32 bow = heading == 0 ? c + 1 : c;
        return HomePlace{{bow, y}, SternCell(bow, y, heading), heading};
      }
      for (i32 x : {c, c + 1})
        if (isFree(x, y)) return HomePlace{{x, y}, {}, heading};
    }
  }
  return std::nullopt;
}

// The three passes of a side: its own home area, its ally's, the ally's 4 columns inward.
template <typename FreeCell>
std::optional<HomePlace> FindHomePlace(u8 side, bool twoCell, FreeCell isFree) {
  const u8 own = HomeZoneOfSide(side);
  const u8 ally = HomeZoneOfSide(AllyOf(side));
  const HomePass passes[] = {{own, 0}, {ally, 0}, {ally, 4}};
  for (const HomePass& pass : passes) {
    if (pass.zone == 0) continue;
    if (const std::optional<HomePlace> place = FindPlaceInArea(twoCell, pass, isFree)) return place;
  }
  return std::nullopt;
}

// ---- name lists ----

const char* NameFileOfSide(u8 side) {
  switch (side) {
    case 1: return "F30_NUSA.TXT";
    case 2: return "F30_NGER.TXT";
    case 3: return "F30_NBRI.TXT";
    case 4: return "F30_NJAP.TXT";
    default: return nullptr;
  }
}


// The integer in a line's 4-character key field; none when the field holds anything else.
std::optional<int> KeyField(const std::string& line) {
  std::string_view field = TrimBlanks(std::string_view(line).substr(0, std::min<std::size_t>(4, line.size())));
  if (field.empty()) return std::nullopt;
  std::size_t i = field[0] == '-' || field[0] == '+' ? 1 : 0;
  if (i == field.size()) return std::nullopt;
  int value = 0;
  for (; i < field.size(); ++i) {
    if (field[i] < '0' || field[i] > '9') return std::nullopt;
    value = value * 10 + (field[i] - '0');
  }
  return field[0] == '-' ? -value : value;
}

// A name list holds a few lines for each class of ship: anything near this size is none.
constexpr std::size_t NameListFileLimit = 1024 * 1024;

struct NameSection {
  int count = 0;  // 10, 15 or 20
  std::array<std::string, 20> names;  // 16-character fields, blank-padded
};

// The section of `key` in the text of a name list; none when the list has no such section.
std::optional<NameSection> FindNameSection(const std::string& text, int key) {
  std::istringstream in(text);
  std::string line;
  auto next = [&]() {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  };
  while (next()) {
    if (KeyField(line) != key) continue;
    NameSection section;
    section.count = 10;
    for (int row = 0; row < 4; ++row) {
      if (!next()) line.clear();
      if (row >= 2 && KeyField(line) == key) section.count = 5 * (row + 1);
      line.resize(4 + 5 * 16, ' ');
      for (int f = 0; f < 5; ++f) section.names[row * 5 + f] = line.substr(4 + 16 * f, 16);
    }
    return section;
  }
  return std::nullopt;
}

// The text of a side's name list. One that cannot be read gives its ships numbered names,
// and the set-up says so once, naming the file.
std::optional<std::string> ReadNameList(const std::string& path) {
  try {
    return ReadTextFile(path, NameListFileLimit);
  } catch (const DataFileError& e) {
    const std::string note = "Unit names: " + std::string(e.what()) + "; the side's units get numbered names instead.";
    if (std::find(SetUpNotes.begin(), SetUpNotes.end(), note) == SetUpNotes.end()) NoteSetUpProblem(note);
    return std::nullopt;
  }
}

// What a unit keeps of a name's 16-character field: the first 15 characters, blanks included.
std::string HeldName(const std::string& field) { return field.substr(0, 15); }

bool NameTakenOnSide(u16 base, std::string_view name) {
  for (u16 id = base + 1; id <= base + SideSlots; ++id) {
    const UnitRecord& u = OBJ[id];
    if (u.Active == 1 && TrimBlanks(u.IME.view()) == name) return true;
  }
  return false;
}

// The numbered name of a unit whose list has nothing left for it.
void GiveNumberedName(UnitRecord& unit) { unit.IME = "M-" + std::to_string(RandomReseeded(999)); }

}  // namespace

int NameClassKey(u8 type) {
  switch (type) {
    case 18: return 16;
    case 48: return 46;
    case 51: case 52: return 50;
    case 54: return 53;
    case 58: return 56;
    case 60: return 63;
    case 68: return 66;
    case 71: case 72: return 70;
    // A fleet carrier is named from the carrier section; the corvette section it would
    // share by its number holds no carrier names.
    case 74: case 78: return 73;
    case 81: return 80;
    case 82: case 84: return 83;
    case 87: case 88: return 86;
    case 90: case 93: case 96: return 93;
    default: return type;
  }
}

// ---- helpers ----

bool OnMap(i32 x, i32 y) { return x >= 1 && x <= MapWidth && y >= 1 && y <= MapHeight; }

bool IsFreeSeaCell(i32 x, i32 y) {
  if (!OnMap(x, y)) return false;
  const MapCell code = GM(x, y);
  return code < PlayerUnitBase && DecodeTerrainCode(code).IsLand == 0;
}

CellPos SternCell(i32 x, i32 y, u8 heading) {
  static constexpr std::array<CellPos, 8> kAhead = {
      CellPos{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
  const CellPos ahead = kAhead[heading % 8];
  return {x - ahead.x, y - ahead.y};
}

u8 AllyOf(u8 side) {
  switch (side) {
    case 1: return 3;
    case 3: return 1;
    case 2: return 4;
    case 4: return 2;
    default: return 0;
  }
}

u8 SideOfUnit(u16 id) { return IsPlayerUnitId(id) ? PlayerSide : EnemySide; }

void PutUnitOnCell(u16 id, u8 x, u8 y, u8 heading) {
  UnitRecord& unit = OBJ[id];
  const bool twoCell = IsTwoCellType(unit.TIP);
  // The cells it leaves are given back as the moves give them back: a unit stacked on it
  // (a fixed placement shifted onto a taken cell) keeps its place.
  if (unit.X != 0) {
    GiveBackCell(id, unit.X, unit.Y);
    if (twoCell) {
      const UnitRecord& stern = OBJ[id + SternOffset];
      if (stern.X != 0) GiveBackCell(id + SternOffset, stern.X, stern.Y);
    }
  }
  unit.X = x;
  unit.Y = y;
  unit.Heading = heading;
  unit.POZADINA = GM(x, y);
  GM(x, y) = id;
  if (!twoCell) return;
  UnitRecord& stern = OBJ[id + SternOffset];
  const CellPos at = SternCell(x, y, heading);
  stern.X = static_cast<u8>(at.x);
  stern.Y = static_cast<u8>(at.y);
  stern.Heading = heading;
  stern.POZADINA = GM(at.x, at.y);
  GM(at.x, at.y) = id + SternOffset;
}

// ---- creation ----

bool CreateUnit(u16 id, u8 type, u8 group) {
  UnitRecord& unit = OBJ[id];
  const UnitType& t = UnitTypes[type];
  unit.Active = 1;
  unit.Speed = t.Speed;
  unit.Range = t.Range;
  unit.oklop = t.Armor;
  unit.PALJBA = t.Fire;
  unit.TIP = type;
  const bool computer = !IsPlayerUnitId(id);
  if (computer) EnemyFleetValue = static_cast<u16>(EnemyFleetValue + t.Price);
  unit.OverlaySet = t.OverlaySet;
  unit.BMP = t.PictureRow;
  unit.Acted = 0;
  unit.X2 = unit.Y2 = unit.X3 = unit.Y3 = 0;
  unit.Marked = 0;
  unit.AttackKinds = 0;
  unit.PortArtilleryHit = 0;
  unit.POZADINA = 0;
  unit.GRUPA = group;
  unit.VID = computer ? 0 : 1;
  if (!IsAircraftType(type) && unit.X == 0 && !PlaceNewUnit(id)) {
    NoteSetUpProblem("No free place in the home areas for " + UnitLabel(id) + "; it is left out.");
    if (computer) EnemyFleetValue = static_cast<u16>(EnemyFleetValue - t.Price);
    unit = UnitRecord{};
    return false;
  }
  if (GameType >= 1 && GameType <= 3) GenerateUnitName(id);
  return true;
}

void CreatePurchasedUnits() {
  AirDeploymentMode = 0;
  bool bought = false;
  for (u8 row = 1; row <= PurchasableTypeCount; ++row) {
    const u8 n = PurchaseCounts[row];
    if (n == 0) continue;
    bought = true;
    const u8 type = PurchaseRowToType(row);
    if (IsAircraftType(type)) {
      AirDeploymentMode = 1;
      if (StartAirDeploymentHint) StartAirDeploymentHint();
    }
    for (u8 k = 0; k < n; ++k) {
      u16 slot = 0;
      for (u16 i = 1; i <= SideSlots && slot == 0; ++i)
        if (OBJ[PlayerUnitBase + i].Active == 0) slot = i;
      if (slot == 0) break;  // every player slot is in use: the rest is not created
      if (!CreateUnit(PlayerUnitBase + slot, type, 0)) break;
    }
  }
  ResumeAirDeploymentOfWaitingPlanes();
  if (!bought) return;
  GNOBROD = 0;
  GNOAVION = 0;
  for (u16 i = 1; i <= SideSlots; ++i) {
    const UnitRecord& u = OBJ[PlayerUnitBase + i];
    if (u.Active != 1) continue;
    GNOBROD = static_cast<u8>(i);
    if (IsAircraftType(u.TIP)) ++GNOAVION;
  }
}

bool IsWaitingPlane(const UnitRecord& u) { return u.Active == 1 && IsAircraftType(u.TIP) && u.X == 0; }

u16 WaitingPlaneCount() {
  u16 count = 0;
  for (u16 slot = 1; slot <= SideSlots; ++slot)
    if (IsWaitingPlane(OBJ[PlayerUnitBase + slot])) ++count;
  return count;
}

void ResumeAirDeploymentOfWaitingPlanes() {
  if (AirDeploymentMode != 0 || WaitingPlaneCount() == 0) return;
  AirDeploymentMode = 1;
  if (StartAirDeploymentHint) StartAirDeploymentHint();
}

bool PlaceNewUnit(u16 id) {
  const bool twoCell = IsTwoCellType(OBJ[id].TIP);
  const std::optional<HomePlace> place = FindHomePlace(SideOfUnit(id), twoCell, IsFreeSeaCell);
  if (!place) return false;
  SetUnitPosition(id, static_cast<u8>(place->bow.x), static_cast<u8>(place->bow.y), place->heading);
  if (twoCell)
    SetUnitPosition(id + SternOffset, static_cast<u8>(place->stern.x), static_cast<u8>(place->stern.y),
                    place->heading);
  return true;
}

PurchaseFit CheckPurchaseListFits() {
  u16 freeSlots = 0;
  for (u16 i = 1; i <= SideSlots; ++i)
    if (OBJ[PlayerUnitBase + i].Active == 0) ++freeSlots;
  // The cells the listed ships before this one would take, in the order FINISH places them.
  std::vector<CellPos> taken;
  auto isFree = [&](i32 x, i32 y) {
    return IsFreeSeaCell(x, y) && std::find(taken.begin(), taken.end(), CellPos{x, y}) == taken.end();
  };
  for (u8 row = 1; row <= PurchasableTypeCount; ++row) {
    const u8 type = PurchaseRowToType(row);
    for (u8 k = 0; k < PurchaseCounts[row]; ++k) {
      if (freeSlots == 0) return PurchaseFit::NoFreeSlot;
      --freeSlots;
      if (IsAircraftType(type)) continue;  // planes are placed by hand, on land
      const bool twoCell = IsTwoCellType(type);
      const std::optional<HomePlace> place = FindHomePlace(PlayerSide, twoCell, isFree);
      if (!place) return PurchaseFit::NoRoomAtSea;
      taken.push_back(place->bow);
      if (twoCell) taken.push_back(place->stern);
    }
  }
  return PurchaseFit::Fits;
}

void SetUnitPosition(u16 id, u8 x, u8 y, u8 heading) {
  const bool selected = GMARKobj != 0;
  if (selected && ShowMoveRangeHighlight) ShowMoveRangeHighlight(false);
  UnitRecord& unit = OBJ[id];
  unit.X = x;
  unit.Y = y;
  unit.X2 = unit.Y2 = 0;
  unit.POZADINA = GM(x, y);
  GM(x, y) = id;
  unit.Heading = heading;
  unit.VID = IsPlayerUnitId(id) ? 1 : 0;
  if (IsSternId(id)) {
    const UnitRecord& bow = OBJ[id - SternOffset];
    unit.TIP = bow.TIP;
    unit.BMP = static_cast<u16>(bow.BMP + 1);
  }
  if (selected && ShowMoveRangeHighlight) ShowMoveRangeHighlight(true);
}

void GenerateUnitName(u16 id) {
  UnitRecord& unit = OBJ[id];
  const char* file = NameFileOfSide(SideOfUnit(id));
  std::optional<NameSection> section;
  if (file)
    if (const std::optional<std::string> list = ReadNameList(GamePath(std::string("\\BAZE\\IME\\") + file)))
      section = FindNameSection(*list, NameClassKey(unit.TIP));
  if (!section) {
    // A list without this class (or no list) must not stop the set-up.
    GiveNumberedName(unit);
    return;
  }
  const u16 base = SideBase(id);
  std::array<u8, 20> free{};
  int freeCount = 0;
  for (int r = 0; r < section->count; ++r) {
    // Compared as a unit would hold it: a name filling its 16-character field is cut to 15.
    const std::string held = HeldName(section->names[r]);
    std::string_view name = TrimBlanks(held);
    if (!name.empty() && !NameTakenOnSide(base, name)) free[freeCount++] = static_cast<u8>(r);
  }
  if (freeCount == 0) {
    GiveNumberedName(unit);
    return;
  }
  // One draw among the names still free: the same chances as drawing until a free one
  // comes up, and it ends even when the clock stands still.
  unit.IME = HeldName(section->names[free[RandomReseeded(freeCount)]]);
}

void CreateUnitOnMap(u16 id, u8 type, CellPos cell) {
  UnitRecord& unit = OBJ[id];
  const UnitType& t = UnitTypes[type];
  unit.Active = 1;
  unit.TIP = type;
  unit.Speed = 0;
  unit.Heading = 0;
  unit.Range = t.Range;
  unit.oklop = t.Armor;
  unit.PALJBA = t.Fire;
  unit.Acted = 0;
  unit.X = static_cast<u8>(cell.x);
  unit.Y = static_cast<u8>(cell.y);
  unit.Marked = 0;
  unit.BMP = t.PictureRow;
  unit.VID = IsPlayerUnitId(id) ? 1 : 0;
  unit.X2 = unit.Y2 = 0;
  unit.POZADINA = GM(cell.x, cell.y);
  GM(cell.x, cell.y) = id;
}

namespace {

constexpr int kMaxNearRadius = 5;
using NearCells = std::array<CellPos, 9 + 25 + 49 + 81 + 121>;

// Every square of offsets up to `radius` is walked again for each larger ring, so a cell
// enters the list once per ring that holds it and the inner rings weigh more.
int CollectFreeLandNear(u8 x, u8 y, u8 radius, NearCells& cells) {
  int count = 0;
  const int reach = std::min<int>(radius, kMaxNearRadius);
  for (int r = 1; r <= reach; ++r)
    for (int dx = -r; dx <= r; ++dx)
      for (int dy = -r; dy <= r; ++dy) {
        const i32 cx = x + dx, cy = y + dy;
        if (!OnMap(cx, cy)) continue;
        const MapCell code = GM(cx, cy);
        if (code >= PlayerUnitBase || DecodeTerrainCode(code).IsLand != 1) continue;
        cells[count++] = {cx, cy};
      }
  return count;
}

}  // namespace

bool HasFreeLandNear(u8 x, u8 y, u8 radius) {
  NearCells cells;
  return CollectFreeLandNear(x, y, radius, cells) > 0;
}

CellPos FindFreeCellNear(u8 x, u8 y, u8 radius) {
  NearCells cells;
  const int count = CollectFreeLandNear(x, y, radius, cells);
  Randomize();
  if (count == 0) return {0, 0};
  return cells[Random(count)];
}
