/*
 * Keeps the map grids and turns their packed codes into separate fields. Terrain lookups follow a
 * chain from the map word through each unit's POZADINA down to the terrain code, and GiveBackCell
 * unlinks one unit from that chain. DecodeCell and DecodeOverlay write their results to the shared
 * CellInfo and OverlayInfo, so the next call overwrites them.
 */
#include "state/map.h"

#include <string>

#include "state/gamestate.h"

RangeArray2D<MapCell, 1, 100, 1, 100> GM("GM");
RangeArray2D<u16, 1, 100, 1, 100> GpM("GpM");
CellInfoRecord CellInfo;
RangeArray<OverlayPart, 1, 2> OverlayInfo("OverlayInfo");

MapCell& TerrainCodeSlot(i32 x, i32 y) {
  MapCell* v = &GM(x, y);
  // Each step lands on a different unit unless the state is broken, so the table's size
  // bounds an honest chain.
  for (long steps = 0; *v >= PlayerUnitBase; ++steps) {
    // The difference is 399, so 400 hops are allowed, one for each record in OBJ.
    if (steps > LastUnitId - FirstUnitId)
      throw TableIndexError("map cell (" + std::to_string(x) + ", " + std::to_string(y) +
                            "): the units standing there cover each other in a loop");
    v = &OBJ[*v].POZADINA;  // 60000 and values past the table stop here with the table's error
  }
  return *v;
}

MapCell TerrainCodeAt(i32 x, i32 y) { return TerrainCodeSlot(x, y); }

// Example: plane 60003 stands on ship 60001, which covers 0. When the ship leaves, the plane's
// POZADINA changes from 60001 to 0 and the map word stays 60003. If the id is not in the chain,
// nothing is written.
void GiveBackCell(u16 id, i32 x, i32 y) {
  MapCell* slot = &GM(x, y);
  for (long steps = 0; *slot != id && *slot > PlayerUnitBase && steps <= LastUnitId - FirstUnitId; ++steps)
    slot = &OBJ[*slot].POZADINA;
  if (*slot == id) *slot = OBJ[id].POZADINA;
}

// Example: 4162 gives picture 41, highlight 1, search state 1 and 2 overlay parts. 37000 gives
// picture 370, category 10, so land with LandBase 11 and Tile 0.
CellInfoRecord DecodeTerrainCode(MapCell v) {
  CellInfoRecord info;
  if (v == 0) return info;
  const i32 k = v / 100;
  const i32 r = v % 100;
  const i32 t = r / 10;
  const i32 h = t / 5;
  info.Picture = k;
  info.SearchState = static_cast<u8>(t - 5 * h);
  info.Highlight = static_cast<u8>(h);
  info.OverlayCount = static_cast<u8>(r - 10 * t);
  const i32 g = k / 37;
  info.Category = g;
  if (g == 0) {
    info.Tile = static_cast<u8>(k);
  } else if (g <= 9) {
    info.ObjectCode = static_cast<u8>(k);
  } else if (g <= 14) {
    info.Tile = static_cast<u8>(k - 37 * g);
    info.LandBase = static_cast<u8>(g + 1);
  } else if (g <= 16) {
    info.LandBase = static_cast<u8>(k - 37 * g);
  }
  info.IsLand = (g >= 10 && g <= 16) ? 1 : 0;
  if (info.ObjectCode >= PlayerMajorPortPicture && info.ObjectCode <= ComputerMinorPortPicture)
    info.PortKind = static_cast<u8>(info.ObjectCode - 36);
  return info;
}

void ClearMap() {
  ViewOriginX = 0;
  ViewOriginY = 0;
  for (i32 x = 1; x <= MapWidth; ++x)
    for (i32 y = 1; y <= MapHeight; ++y) {
      GM(x, y) = 0;
      GpM(x, y) = 0;
    }
  for (i32 y = 1; y <= MapHeight; ++y)
    for (i32 k = 1; k <= MapWidth / 8; ++k) GM(8 * k, y) = VerticalSectorLine;
  for (i32 x = 1; x <= MapWidth; ++x)
    for (i32 k = 1; k <= MapHeight / 8; ++k) GM(x, 8 * k) = HorizontalSectorLine;
  // Crossings come last because both line passes write to these cells.
  for (i32 x = 8; x <= MapWidth; x += 8)
    for (i32 y = 8; y <= MapHeight; y += 8) GM(x, y) = SectorLineCrossing;
}

void DecodeCell(i32 x, i32 y) { CellInfo = DecodeTerrainCode(TerrainCodeAt(x, y)); }

void DecodeOverlay(i32 x, i32 y) {
  OverlayInfo.Fill(OverlayPart{});
  const u16 v = GpM(x, y);
  OverlayInfo[1].Code = static_cast<u8>(v / 100);
  OverlayInfo[2].Code = static_cast<u8>(v % 100);
  if (v / 100 == 0 && v % 100 == 0) return;
  // Example: code 57 splits into set 5 and corner 7, which become a visible computer part with set
  // 0 and corner 3. If only one half is 0, that half comes out with corner 0 and Hidden 1.
  for (long i = 1; i <= 2; ++i) {
    OverlayPart& part = OverlayInfo[i];
    part.PictureSet = part.Code / 10;
    part.Corner = part.Code % 10;
    part.Hidden = 1;
    if (part.Corner >= 5) {
      part.Hidden = 0;
      part.Corner = static_cast<u8>(part.Corner - 4);
    }
    part.IsComputer = 0;
    if (part.PictureSet >= 5) {
      part.IsComputer = 1;
      part.PictureSet = static_cast<u8>(part.PictureSet - 5);
    }
  }
}
