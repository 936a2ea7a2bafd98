#include "rules/overlays.h"

#include "rules/screen.h"
#include "state/gamestate.h"
#include "state/map.h"

namespace {

struct OverlayCell {
  i32 dx, dy;
  u8 Corner;  // 1 top-left, 2 top-right, 3 bottom-right, 4 bottom-left
};

// The two cells beside the hull of a diagonal ship, by heading 1, 3, 5, 7.
constexpr OverlayCell kOverlayCells[4][2] = {
    {{-1, 0, 2}, {0, -1, 4}},  // 1
    {{0, -1, 3}, {1, 0, 1}},   // 3
    {{0, 1, 2}, {1, 0, 4}},    // 5
    {{-1, 0, 3}, {0, 1, 1}},   // 7
};

constexpr u8 kComputerSetOffset = 5;
constexpr u8 kVisibleCornerOffset = 4;

u16 PartsValue(u8 part1, u8 part2) { return static_cast<u16>(part1 * 100 + part2); }

u8 PartsPresent(u16 value) { return static_cast<u8>((value / 100 != 0) + (value % 100 != 0)); }

// Mode 1: a lone part goes whatever its corner; of two, those at this corner.
u16 RemovedParts(u8 corner) {
  OverlayPart& p1 = OverlayInfo[1];
  OverlayPart& p2 = OverlayInfo[2];
  if (p1.Code == 0 || p2.Code == 0) return 0;
  return PartsValue(p1.Corner == corner ? 0 : p1.Code, p2.Corner == corner ? 0 : p2.Code);
}

// Mode 0: the part replaces one at the same corner, else takes the first free slot, else
// the second.
u16 AddedParts(u8 corner, u8 part) {
  OverlayPart& p1 = OverlayInfo[1];
  OverlayPart& p2 = OverlayInfo[2];
  int slot = p1.Code == 0 ? 1 : 2;
  if (p1.Code != 0 && p1.Corner == corner) slot = 1;
  else if (p2.Code != 0 && p2.Corner == corner) slot = 2;
  return slot == 1 ? PartsValue(part, p2.Code) : PartsValue(p1.Code, part);
}

void UpdateOverlayCell(const UnitRecord& ship, u16 id, i32 x, i32 y, u8 corner, u8 mode) {
  if (x < 1 || x > MapWidth || y < 1 || y > MapHeight) return;
  MapCell& terrain = TerrainCodeSlot(x, y);
  DecodeOverlay(x, y);
  u16 parts;
  if (mode == RemoveOverlay) {
    parts = RemovedParts(corner);
  } else {
    const u8 set = static_cast<u8>(ship.OverlaySet + (IsPlayerUnitId(id) ? 0 : kComputerSetOffset));
    const u8 code = static_cast<u8>(corner + (ship.VID == 1 ? kVisibleCornerOffset : 0));
    parts = AddedParts(corner, static_cast<u8>(set * 10 + code));
  }
  GpM(x, y) = parts;
  // The count is the number of parts the cell now holds: a replaced part does not raise
  // it, a removal that cleared nothing does not lower it, and it never runs below 0 into
  // the digit of the search state.
  terrain = static_cast<MapCell>(terrain - terrain % 10 + PartsPresent(parts));
  TheScreen().RedrawCell(x, y);
}

}  // namespace

void UpdateDiagonalOverlay(u16 id, u8 mode) {
  const UnitRecord& ship = OBJ[id];
  if (ship.Heading % 2 == 0 || ship.Heading > 7) return;
  for (const OverlayCell& cell : kOverlayCells[ship.Heading / 2])
    UpdateOverlayCell(ship, id, ship.X + cell.dx, ship.Y + cell.dy, cell.Corner, mode);
}
