/*
 * Renders a map cell in layers on the shared CellCanvas, so later drawing covers earlier drawing.
 * RenderMapCell reads the map value and sends it to DrawCellBackground for terrain or to
 * DrawUnitCell for a unit, which first draws the terrain under the unit and then its mark, picture
 * and pips. The helpers draw at fixed places in the cell and share the canvas pen and brush, so
 * the order of calls and the restoring of colours both matter.
 */
#include "display/cellrender.h"

#include "display/graphics.h"
#include "display/mapsurfaces.h"
#include "rules/markerkinds.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/unittypes.h"

namespace {

// Sea grounds of BackgroundImages.
constexpr int kTacticalSea = 0, kTacticalSearched = 1, kTacticalSonar = 2;
constexpr int kStrategicSonar = 3, kStrategicSearched = 4, kStrategicSea = 5, kStrategicSearchedSmallMap = 6;

constexpr u8 kSmallMapSize = 24;
constexpr u16 kLastTerrainCode = 59999;

// The mark slots of a cell (top-left corner of the 14 x 10 mark).
struct Point {
  int x, y;
};
// Entry 0 only fills the place before slot 1: the heading table below yields 1 to 3. A plane with
// heading 5 takes slot 3, so its mark starts at (14, 29).
constexpr Point kAircraftMarkSlots[] = {{0, 0}, {0, 29}, {0, 0}, {14, 29}};  // slots 1..3
// Here entry 0 is in use, for heading 6. An x of 28 puts the 14-pixel mark flush with the right
// edge of the 42-pixel cell.
constexpr Point kShipMarkSlots[] = {{28, 4}, {13, 3}, {28, 8}, {28, 30}, {28, 26}};
constexpr int kAircraftSlotByHeading[8] = {1, 2, 1, 2, 2, 3, 1, 3};
constexpr int kShipSlotByHeading[8] = {1, 2, 3, 4, 1, 2, 0, 4};

bool SmallMap() { return MapWidth == kSmallMapSize || MapHeight == kSmallMapSize; }

// The tactical test comes first because the two views use separate grounds. Only the strategic
// searched ground has a variant for small maps.
int SeaGround(u8 search) {
  if (TacticalViewShown()) {
    if (search == 1 || search == 3) return kTacticalSearched;
    if (search == 2 || search == 4) return kTacticalSonar;
    return kTacticalSea;
  }
  if (search == 1 || search == 3) return SmallMap() ? kStrategicSearchedSmallMap : kStrategicSearched;
  if (search == 2 || search == 4) return kStrategicSonar;
  return kStrategicSea;
}

// Tiles are numbered from 1 and pictures from 0. Tile 0 means no tile, and the callers leave it
// out before coming here.
void DrawTile(int tile) { DrawPicture(TileImages, tile - 1, CellCanvas, 0, 0); }

void DrawObject(const CellInfoRecord& cell) {
  const i32 k = cell.Picture;
  // Pictures up to 43 are symbols indexed from PlayerMajorPortPicture, and the ports among them
  // get their side's flag on top. Higher values are marker kinds, looked up below.
  if (k <= 43) {
    DrawPicture(MapSymbolImages, k - PlayerMajorPortPicture, CellCanvas, 0, 0);
    if (k == PlayerMajorPortPicture || k == PlayerMinorPortPicture)
      DrawPicture(SmallFlagImages, PlayerSide - 1, CellCanvas, 0, 0);
    else if (k == ComputerMajorPortPicture || k == ComputerMinorPortPicture)
      DrawPicture(SmallFlagImages, EnemySide - 1, CellCanvas, 0, 0);
    return;
  }
  const MarkerClassAndType marker = MarkerKindToType(k);
  if (marker.ClassSymbol == 0) return;  // no marker kind: nothing to show
  DrawPicture(MapSymbolImages, marker.ClassSymbol - 1, CellCanvas, 0, 0);
  DrawPicture(ComputerMarkImages, UnitTypes[marker.Type].MarkIndex, CellCanvas, 15, 26);
}

void DrawLand(const CellInfoRecord& cell) {
  const i32 g = cell.Category;
  bool plain = true;
  if (g <= 14) {
    // The remainder selects a tile and 0 means plain land. Category 12 with picture 40 gives tile
    // 3, drawn over land image 4; with picture 37 it is plain and uses land image 2.
    const int tile = cell.Picture % 37;
    plain = tile == 0;
    DrawPicture(LandImages, plain ? g - 10 : g - 8, CellCanvas, 0, 0);
    if (!plain) DrawTile(tile);
  } else {
    DrawPicture(LandImages, cell.Picture - 550, CellCanvas, 0, 0);
  }
  // Land under a tile shows no search picture. Categories 15 and 16 leave `plain` true, so they
  // can show one.
  if (plain && (cell.SearchState == 3 || cell.SearchState == 4)) {
    const int z = TacticalViewShown() ? 0 : (MapWidth == kSmallMapSize ? 1 : 2);
    DrawPicture(LandSearchImages, z, CellCanvas, 0, 0);
  }
}

void DrawCornerOverlays(u8 x, u8 y) {
  // Must run before the loop, which reads the parts of this cell from the shared OverlayInfo.
  DecodeOverlay(x, y);
  for (long i = 1; i <= 2; ++i) {
    const OverlayPart& part = OverlayInfo[i];
    // Each picture set has four corners counted from 1: set 2, corner 3 is picture 10.
    if (part.Code != 0 && part.Hidden == 0)
      DrawPicture(CornerOverlayImages, part.PictureSet * 4 + part.Corner - 1, CellCanvas, 0, 0);
  }
}

// Nothing is put back here; a caller whose own caller relies on the old colours must save them
// first, as DrawArmourPips does.
void SetPenAndBrush(const QColor& pen, const QColor& brush) {
  CellCanvas.Pen.Color = pen;
  CellCanvas.Brush.Color = brush;
  CellCanvas.Brush.Style = BrushStyle::Solid;
}

void DrawUnitPicture(const UnitRecord& unit, bool player) {
  // A picture row holds eight headings: BMP 3 with heading 5 is picture 29. A heading above 7
  // would run into the next row, hence the check below.
  const int row = unit.BMP * 8;
  if (IsPortArtilleryType(unit.TIP)) {
    // Port artillery has no heading: each kind uses one fixed column of its row.
    if (unit.TIP == 100) DrawPicture(ComputerUnitImages, row + 2, CellCanvas, 0, 0);
    if (unit.TIP == 103) DrawPicture(ComputerUnitImages, row + 1, CellCanvas, 0, 0);
    if (unit.TIP == 106) DrawPicture(ComputerUnitImages, row, CellCanvas, 0, 0);
    return;
  }
  if (unit.Heading > 7) return;
  DrawPicture(player ? PlayerUnitImages : ComputerUnitImages, row + unit.Heading, CellCanvas, 0, 0);
}

// A player plane over a visible unit shows that unit beneath it.
void DrawUnitBeneathPlane(const UnitRecord& plane, u16 id) {
  if (!IsPlayerUnitId(id) || !IsAircraftType(plane.TIP) || plane.ISPOD == 0) return;
  // ISPOD is used as an index into OBJ, so a value that is not a unit id ends here.
  if (plane.ISPOD < FirstUnitId || plane.ISPOD > LastUnitId) return;
  const UnitRecord& below = OBJ[plane.ISPOD];
  if (below.VID != 1 || below.Heading > 7) return;
  DrawPicture(PlayerUnitImages, below.BMP * 8 + below.Heading, CellCanvas, 0, 0);
}

}  // namespace

void DrawCellBackground(u16 code, u8 x, u8 y) {
  // Only the pen colour is saved and restored, on both ways out. A highlighted cell leaves the
  // brush navy.
  const QColor pen = CellCanvas.Pen.Color;
  if (code == 0) {
    DrawPicture(BackgroundImages, TacticalViewShown() ? kTacticalSea : kStrategicSea, CellCanvas, 0, 0);
    CellCanvas.Pen.Color = pen;
    return;
  }
  // An overlay count of 5 or more cannot come from the overlay writer; the cell is still
  // drawn rather than left showing whatever was rendered before it.
  const CellInfoRecord cell = DecodeTerrainCode(code);
  DrawPicture(BackgroundImages, SeaGround(cell.SearchState), CellCanvas, 0, 0);
  const i32 g = cell.Category;
  if (g == 0) {
    if (cell.Picture > 0) DrawTile(cell.Picture);
  } else if (g <= 9) {
    DrawObject(cell);
  } else if (g <= 16) {
    DrawLand(cell);
  }
  if (cell.Highlight == 1) {
    SetPenAndBrush(GameColour::Navy, GameColour::Navy);
    CellCanvas.Rectangle(19, 19, 21, 21);
  }
  if (cell.OverlayCount > 0) DrawCornerOverlays(x, y);
  // The square is drawn again after the corner overlays, one pixel larger and with a yellow pen,
  // so that they cannot cover it. It sets no brush of its own and relies on the one set for the
  // first square.
  if (cell.Highlight == 1) {
    CellCanvas.Pen.Color = GameColour::Yellow;
    CellCanvas.Rectangle(19, 19, 22, 22);
  }
  CellCanvas.Pen.Color = pen;
}

void DrawUnitCell(u16 id) {
  const UnitRecord& unit = OBJ[id];
  if (unit.X == 0 || unit.Y == 0) return;  // not on the map: no cell to render
  // The map cell holds the unit's id, so the terrain has to come from TerrainCodeAt. Drawing it
  // first also replaces what the last cell left in the bitmap.
  DrawCellBackground(TerrainCodeAt(unit.X, unit.Y), unit.X, unit.Y);
  // A unit with another VID shows as bare terrain.
  if (unit.VID != 1) return;
  const bool player = IsPlayerUnitId(id);
  DrawUnitBeneathPlane(unit, id);
  // The mark goes down before the unit picture, which may overlap it. A stern gets none, so a
  // two-cell ship carries its mark on the bow only.
  if (!IsSternId(id) && !IsPortArtilleryType(unit.TIP)) DrawUnitFlag(id, unit.Heading);
  DrawUnitPicture(unit, player);
  DrawArmourPips(id);
  if (unit.Marked == 1 || unit.Marked == 2) {
    SetPenAndBrush(GameColour::Yellow, GameColour::Navy);
    CellCanvas.Rectangle(0, 0, 6, 6);
  }
}

void DrawUnitFlag(u16 id, u8 heading) {
  // Both heading tables have eight entries, so this check must come before the lookup.
  if (heading > 7) return;
  const UnitRecord& unit = OBJ[id];
  const Point at = IsAircraftType(unit.TIP) ? kAircraftMarkSlots[kAircraftSlotByHeading[heading]]
                                            : kShipMarkSlots[kShipSlotByHeading[heading]];
  const bool player = IsPlayerUnitId(id);
  // Acted is looked at for the player's units only; a computer unit has the same mark before and
  // after it acts.
  const ImageList& marks = !player ? ComputerMarkImages : (unit.Acted ? ActedMarkImages : SideMarkImages);
  DrawPicture(marks, UnitTypes[unit.TIP].MarkIndex, CellCanvas, at.x, at.y);
  if (SonarTypes[unit.TIP]) {
    SetPenAndBrush(GameColour::Yellow, GameColour::Yellow);
    // The bar starts 10 pixels below the top of the mark, directly under its 10-pixel height.
    CellCanvas.Rectangle(at.x + 1, at.y + 10, at.x + 7, at.y + 12);
  }
}

// A two-cell ship shows its pips on one of its cells: the stern for headings 1 to 3, the bow for
// the others. The two early returns below must stay complementary, or the pips would appear twice
// or not at all.
void DrawArmourPips(u16 id) {
  const UnitRecord& unit = OBJ[id];
  const bool stern = IsSternId(id);
  // A stern carries the state of its bow.
  const UnitRecord& ship = stern ? OBJ[id - SternOffset] : unit;
  const bool aircraft = IsAircraftType(ship.TIP);
  const int width = aircraft ? 2 : PipWidth;
  const int pitch = aircraft ? 3 : PipSlot;
  int y = 0;
  if (stern) {
    // The heading comes from the stern's own record, while type and armour come from the bow's.
    if (unit.Heading < 1 || unit.Heading > 3) return;
    y = unit.Heading == 2 ? 1 : 5;
  } else if (IsTwoCellType(unit.TIP)) {
    if (unit.Heading >= 1 && unit.Heading <= 3) return;  // the pips go on the stern
    y = (unit.Heading == 5 || unit.Heading == 7) ? 3 : 0;
  }
  // Centres the row by full armour, not by what is left, so the remaining pips keep their places
  // as armour falls. A plane with Armor 4 starts at (42 - 12) / 2 = 15; with 2 points left it
  // shows pips at 15 and 18.
  const int x0 = (CellSize - UnitTypes[ship.TIP].Armor * pitch) / 2;
  const QColor pen = CellCanvas.Pen.Color;
  const QColor brush = CellCanvas.Brush.Color;
  const QColor colour = IsPlayerUnitId(id) ? GameColour::Navy : GameColour::Red;
  SetPenAndBrush(colour, colour);
  for (int k = 1; k <= ship.oklop; ++k) {
    const int left = x0 + (k - 1) * pitch;
    CellCanvas.Rectangle(left, y, left + width, y + 2);
  }
  CellCanvas.Pen.Color = pen;
  CellCanvas.Brush.Color = brush;
}

// Ties the constant here to the limits written out in IsDrawnCellValue: RenderMapCell splits
// terrain from units at kLastTerrainCode, so changing one without the other stops the build.
static_assert(IsDrawnCellValue(kLastTerrainCode) && !IsDrawnCellValue(kLastTerrainCode + 1) &&
              IsDrawnCellValue(FirstUnitId) && IsDrawnCellValue(LastUnitId) && !IsDrawnCellValue(LastUnitId + 1));

bool RenderMapCell(i32 x, i32 y) {
  if (!GM.InRange(x, y)) return false;
  const MapCell v = GM(x, y);
  // After this check a value above kLastTerrainCode can only be a unit id, which makes the plain
  // else below sufficient.
  if (!IsDrawnCellValue(v)) return false;
  if (v <= kLastTerrainCode)
    DrawCellBackground(v, static_cast<u8>(x), static_cast<u8>(y));
  else
    DrawUnitCell(v);
  return true;
}
