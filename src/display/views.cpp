#include "display/views.h"

#include "core/rounding.h"

#include "display/cellrender.h"
#include "display/graphics.h"
#include "display/mapsurfaces.h"
#include "state/gamestate.h"
#include "state/unittypes.h"

namespace {

constexpr i32 kSmallMapSize = 24;

bool SmallMap() { return MapWidth == kSmallMapSize || MapHeight == kSmallMapSize; }

}  // namespace

i32 StrategicViewCells() { return SmallMap() ? 20 : 28; }
i32 StrategicCellSize() { return SmallMap() ? 30 : 21; }

void RedrawTacticalView() {
  if (!Surfaces.EKR) return;
  for (i32 i = 1; i <= ViewColumns; ++i)
    for (i32 j = 1; j <= ViewRows; ++j)
      if (RenderMapCell(ViewOriginX + i, ViewOriginY + j))
        Surfaces.EKR->Draw((i - 1) * CellSize, (j - 1) * CellSize, CellBitmap);
  if (ShowRangeCircle) DrawRangeCircle(GMARKobj);
}

void RedrawStrategicView() {
  ViewCanvas.Pen.Mode = PenMode::Copy;
  ViewCanvas.Brush.Color = GameColour::Blue;
  ViewCanvas.Brush.Style = BrushStyle::Solid;
  ViewCanvas.FillRect(0, 0, ViewBitmap.width(), ViewBitmap.height());
  const i32 n = StrategicViewCells(), s = StrategicCellSize();
  for (i32 i = 1; i <= n; ++i)
    for (i32 j = 1; j <= n; ++j)
      if (RenderMapCell(ViewOriginX + i, ViewOriginY + j))
        ViewCanvas.StretchDraw((i - 1) * s, (j - 1) * s, i * s, j * s, CellBitmap);
  if (Surfaces.EKR) Surfaces.EKR->Draw(0, 0, ViewBitmap);
}

void RedrawCurrentView() {
  if (TacticalViewShown())
    RedrawTacticalView();
  else
    RedrawStrategicView();
}

void ShowMapCell(i32 x, i32 y) {
  if (!RenderMapCell(x, y) || !Surfaces.EKR) return;
  const i32 column = x - ViewOriginX - 1, row = y - ViewOriginY - 1;
  if (TacticalViewShown()) {
    Surfaces.EKR->Draw(column * CellSize, row * CellSize, CellBitmap);
  } else {
    // Shrunk into its square, not laid full size over the strategic picture.
    const i32 s = StrategicCellSize();
    Surfaces.EKR->StretchDraw(column * s, row * s, (column + 1) * s, (row + 1) * s, CellBitmap);
  }
}

void DrawRangeCircle(u16 unit) {
  if (!Surfaces.EKR || !IsPlayerUnitId(unit)) return;
  const UnitRecord& u = OBJ[unit];
  const float range = UnitTypes[u.TIP].RangeCircle;
  if (range == 0.0f) return;
  Canvas& box = *Surfaces.EKR;
  const i32 left = (u.X - 1 - ViewOriginX) * CellSize, top = (u.Y - 1 - ViewOriginY) * CellSize;
  const i32 r = static_cast<i32>(RoundReal(CellSize * static_cast<double>(range)));
  DrawNotXorOutline(box, GameColour::Black,
                    [&] { box.Ellipse(left - r, top - r, left + CellSize + r, top + CellSize + r); });
}
