#include "display/minimap.h"

#include <algorithm>

#include "core/rounding.h"
#include "display/cellrender.h"
#include "display/mapsurfaces.h"
#include "state/gamestate.h"
#include "state/map.h"

namespace {

constexpr int kAreaLeft = 592, kAreaTop = 3, kAreaSize = 200;
constexpr i32 kSmallMapSize = 24;

struct SquareColours {
  QColor Fill, Outline;
};

bool OnMap(i32 x, i32 y) { return x >= 1 && x <= MapWidth && y >= 1 && y <= MapHeight; }

// A cell the views draw; one they skip (60000, above 60400) keeps its square as it was here
// too, and gives no colour to the ring of a port beside it.
bool Shown(i32 x, i32 y) { return OnMap(x, y) && IsDrawnCellValue(GM(x, y)); }

bool IsMajorPort(u8 kind) { return kind == 1 || kind == 2; }
const QColor& PortRingColour(u8 kind) { return IsMajorPort(kind) ? GameColour::Yellow : GameColour::Silver; }

// The squares are written straight into the box's picture: a full repaint is thousands of
// them, too many for a painter each. Same pixels as a one-pixel outline in copy mode with
// a solid brush; the box is told once per call that its picture changed.
void FillPixels(QImage& image, int x1, int y1, int x2, int y2, QRgb colour) {
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, image.width());
  y2 = std::min(y2, image.height());
  for (int y = y1; y < y2; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    std::fill(line + x1, line + x2, colour);
  }
}

void DrawSquare(i32 x, i32 y, const SquareColours& colours) {
  QImage& image = Surfaces.SMPBox->Image();
  const int s = MiniMapScale;
  const int x1 = (x - 1) * s, y1 = (y - 1) * s, x2 = x * s, y2 = y * s;
  const QRgb outline = colours.Outline.rgb();
  FillPixels(image, x1, y1, x2, y2, outline);
  if (colours.Fill != colours.Outline) FillPixels(image, x1 + 1, y1 + 1, x2 - 1, y2 - 1, colours.Fill.rgb());
}

void MiniMapChanged() {
  if (Surfaces.MiniMapChanged) Surfaces.MiniMapChanged();
}

SquareColours TerrainColours(i32 x, i32 y) {
  DecodeCell(x, y);
  const u8 kind = CellInfo.PortKind;
  QColor fill = GameColour::Blue;
  if (CellInfo.IsLand) fill = GameColour::Green;
  if (kind == 1 || kind == 3) fill = GameColour::Navy;
  if (kind == 2 || kind == 4) fill = GameColour::Red;
  SquareColours colours{fill, fill};
  if (MiniMapScale == 4) {
    if (kind != 0) colours.Outline = PortRingColour(kind);
    return colours;
  }
  // On the smaller scales a port is a single pixel or so: the cells around it form a ring
  // in its class colour instead.
  for (i32 dx = -1; dx <= 1; ++dx)
    for (i32 dy = -1; dy <= 1; ++dy) {
      if ((dx == 0 && dy == 0) || !Shown(x + dx, y + dy)) continue;
      DecodeCell(x + dx, y + dy);
      if (CellInfo.PortKind != 0) colours.Fill = colours.Outline = PortRingColour(CellInfo.PortKind);
    }
  return colours;
}

// A cell holding a unit the player may see: navy for his own, red for a visible computer
// unit. A hidden computer unit, or no unit at all, shows the terrain.
void DrawUnitSquare(i32 x, i32 y) {
  const MapCell v = GM(x, y);
  if (v >= FirstUnitId && v <= EnemyUnitBase) {
    DrawSquare(x, y, {GameColour::Navy, GameColour::Navy});
  } else if (v > EnemyUnitBase && v <= LastUnitId && OBJ[v].VID == 1) {
    DrawSquare(x, y, {GameColour::Red, GameColour::Red});
  } else {
    DrawSquare(x, y, TerrainColours(x, y));
  }
}

// The dark ground around the mini-map on the game screen's canvas.
void DrawMiniMapGround(int right) {
  Canvas* screen = Surfaces.Screen;
  if (!screen) return;
  screen->Pen.Mode = PenMode::Copy;
  screen->Pen.Color = GameColour::Navy;
  screen->Brush.Color = GameColour::Navy;
  screen->Brush.Style = BrushStyle::Solid;
  screen->Rectangle(591, 3, right, 203);
}

}  // namespace

u8 MiniMapScaleFor(i32 d, u8 current) {
  if ((d >= 18 && d <= 36) || (d >= 42 && d <= 48)) return 4;
  if (d >= 54 && d <= 66) return 3;
  if (d >= 72 && d <= 96) return 2;
  // Sizes between the ranges keep a scale at which the whole map fits the area, never
  // one that would make the map larger than the area or a scale of 0.
  if (d < 1) return current >= 1 && current <= 4 ? current : 4;
  return static_cast<u8>(std::clamp(kAreaSize / d, 1, 4));
}

void LayoutMiniMap() {
  DrawMiniMapGround(794);
  MiniMapScale = MiniMapScaleFor(std::max(MapWidth, MapHeight), MiniMapScale);
  MiniMapOffsetX = static_cast<u8>((kAreaSize - MiniMapScale * MapWidth) / 2);
  MiniMapOffsetY = static_cast<u8>((kAreaSize - MiniMapScale * MapHeight) / 2);
  if (Surfaces.PlaceMiniMap)
    Surfaces.PlaceMiniMap(kAreaLeft + MiniMapOffsetX, kAreaTop + MiniMapOffsetY, MapWidth * MiniMapScale,
                          MapHeight * MiniMapScale);
}

void UpdateMinimapCell(i32 x1, i32 y1, i32 x2, i32 y2) {
  if (!Surfaces.SMPBox) return;
  if (x1 != 0 && y1 != 0 && Shown(x1, y1)) DrawSquare(x1, y1, TerrainColours(x1, y1));
  if ((x2 != 0 || y2 != 0) && Shown(x2, y2)) DrawUnitSquare(x2, y2);
  MiniMapChanged();
}

void RedrawMiniMap() {
  DrawMiniMapGround(792);
  if (!Surfaces.SMPBox) return;
  Canvas& box = *Surfaces.SMPBox;
  box.Pen.Mode = PenMode::Copy;
  box.Pen.Color = GameColour::Blue;
  box.Brush.Color = GameColour::Blue;
  box.Brush.Style = BrushStyle::Solid;
  box.Rectangle(0, 0, MapWidth * MiniMapScale, MapHeight * MiniMapScale);
  for (i32 x = 1; x <= MapWidth; ++x)
    for (i32 y = 1; y <= MapHeight; ++y)
      if (GM(x, y) != 0 && Shown(x, y)) DrawSquare(x, y, TerrainColours(x, y));
  if (MiniMapScale != 4)
    for (long p = 1; p <= Ports[0].X; ++p)
      for (i32 dx = -1; dx <= 1; ++dx)
        for (i32 dy = -1; dy <= 1; ++dy) {
          const i32 x = Ports[p].X + dx, y = Ports[p].Y + dy;
          if (Shown(x, y)) DrawSquare(x, y, TerrainColours(x, y));
        }
  for (i32 x = 1; x <= MapWidth; ++x)
    for (i32 y = 1; y <= MapHeight; ++y)
      if (GM(x, y) >= FirstUnitId && GM(x, y) <= LastUnitId) DrawUnitSquare(x, y);
  MiniMapChanged();
  box.Pen.Color = GameColour::Blue;
  DrawMiniMapFrame(ViewOriginX, ViewOriginY);
}

void DrawMiniMapFrame(i32 originX, i32 originY) {
  if (!Surfaces.SMPBox) return;
  Canvas& box = *Surfaces.SMPBox;
  double f = 1.0;
  if (!TacticalViewShown()) f = (MapWidth == kSmallMapSize || MapHeight == kSmallMapSize) ? 1.4 : 2.0;
  const int s = MiniMapScale;
  const int w = static_cast<int>(RoundReal(s * 14 * f));
  DrawNotXorOutline(box, GameColour::Red,
                    [&] { box.Rectangle(s * originX, s * originY, s * originX + w, s * originY + w); });
}
