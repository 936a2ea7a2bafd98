// Which look each picture row and each large picture shows, taken from the unit types.
#include "art.h"
#include "state/unittypes.h"

namespace art {

// Translates picture numbers into looks by way of unit types. Rows of the unit sheets are searched
// in UnitTypes, so that table must be filled before RowLook or IsSternRow is called; large
// pictures use the fixed list in IconType. Either way the resulting type number goes to TypeLook,
// which holds the choice of kind, size and variant.
bool IsPlaneKind(Kind k) {
  return k == Kind::Fighter || k == Kind::TwinFighter || k == Kind::Naval || k == Kind::FlyingBoat ||
         k == Kind::Bomber || k == Kind::HeavyBomber || k == Kind::StrategicBomber;
}

Look TypeLook(int type) {
  Look l;
  // Set before the switch, so a type with no case still gets it, while keeping the default
  // Transport look.
  l.twoCell = IsTwoCellType(type);
  auto set = [&](Kind k, double size, int variant) {
    l.kind = k;
    l.size = size;
    l.variant = variant;
  };
  switch (type) {
    case 2: set(Kind::Transport, 0.85, 0); break;
    case 3: set(Kind::Transport, 0.92, 0); break;
    case 6: set(Kind::Transport, 1.0, 0); break;
    case 10: set(Kind::Submarine, 0.82, 0); break;
    case 13: case 16: set(Kind::Submarine, 1.0, 0); break;
    case 18: set(Kind::Submarine, 1.1, 1); break;
    case 20: case 30: set(Kind::Corvette, 1.0, 0); break;
    case 23: case 26: set(Kind::Boat, 1.0, 0); break;
    case 40: case 43: case 46: set(Kind::Destroyer, 1.0, 0); break;
    case 48: set(Kind::Destroyer, 1.06, 1); break;
    case 50: set(Kind::Cruiser, 0.94, 0); break;
    case 51: case 52: case 54: set(Kind::Cruiser, 0.92, 1); break;
    case 53: set(Kind::Cruiser, 1.0, 2); break;
    case 56: case 58: set(Kind::Cruiser, 1.04, 3); break;
    case 60: set(Kind::Battleship, 1.0, 1); break;
    case 63: set(Kind::Battleship, 0.96, 0); break;
    case 66: set(Kind::Battleship, 1.04, 2); break;
    case 68: set(Kind::Battleship, 1.04, 3); break;
    case 70: case 74: set(Kind::Carrier, 0.92, 1); break;
    case 71: case 72: set(Kind::Carrier, 0.86, 2); break;
    case 73: set(Kind::Carrier, 1.0, 0); break;
    case 76: case 78: set(Kind::Carrier, 1.04, 3); break;
    case 80: set(Kind::Fighter, 1.0, 0); break;
    case 81: set(Kind::TwinFighter, 1.0, 0); break;
    case 82: case 83: set(Kind::Naval, 1.0, 0); break;
    case 84: set(Kind::FlyingBoat, 1.0, 0); break;
    case 86: set(Kind::Bomber, 1.0, 0); break;
    case 87: set(Kind::HeavyBomber, 1.0, 0); break;
    case 88: set(Kind::StrategicBomber, 1.0, 0); break;
    case 90: case 93: case 96: set(Kind::Auxiliary, 1.0, 0); break;
    case 100: set(Kind::Artillery, 0.8, 2); break;
    case 103: set(Kind::Artillery, 0.9, 1); break;
    case 106: set(Kind::Artillery, 1.0, 0); break;
    default: break;
  }
  return l;
}

namespace {
// The lowest named type wins when several share a row. 0 means none found, so type 0 can't be told
// from a miss.
int FirstTypeOfRow(int row) {
  for (int t = 0; t <= 150; ++t)
    if (UnitTypes[t].Name.size() > 0 && UnitTypes[t].PictureRow == row) return t;
  return 0;
}
}  // namespace

// A stern row has no type of its own and directly follows the row of a two-cell type.
bool IsSternRow(int row) {
  if (FirstTypeOfRow(row) != 0) return false;
  const int bow = FirstTypeOfRow(row - 1);
  return bow != 0 && IsTwoCellType(bow);
}

Look RowLook(int row) {
  int t = FirstTypeOfRow(row);
  // Any unclaimed row borrows from the row above, not only a stern; if that fails too, type 0
  // gives the default look.
  if (t == 0) t = FirstTypeOfRow(row - 1);
  return TypeLook(t);
}

int IconType(int picture) {
  // Indexed by picture number: picture 3 gives type 16, a Submarine of size 1.0.
  static const int types[39] = {76, 73, 70, 16, 13, 10, 56, 53, 50, 46, 43, 40, 80,
                                83, 86, 30, 20, 26, 66, 63, 60, 6,  3,  2,  106, 103,
                                100, 72, 52, 87, 48, 84, 88, 78, 18, 58, 81, 68, 0};
  return picture >= 0 && picture < 39 ? types[picture] : 0;
}

}  // namespace art
