#include "display/views.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/rounding.h"

#include "display/cellrender.h"
#include "display/graphics.h"
#include "display/mapsurfaces.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/unittypes.h"

namespace {

constexpr i32 kSmallMapSize = 24;

bool SmallMap() { return MapWidth == kSmallMapSize || MapHeight == kSmallMapSize; }

// CellBitmap shrunk to an s x s picture, each pixel taken from the middle of the cell
// pixels it stands for (at s = 42, a copy).
QImage ShrunkCell(int s) {
  if (s == CellBitmap.width() && s == CellBitmap.height()) return CellBitmap.copy();
  QImage out(s, s, QImage::Format_RGB32);
  const int w = CellBitmap.width(), h = CellBitmap.height();
  for (int dy = 0; dy < s; ++dy) {
    const auto* from = reinterpret_cast<const QRgb*>(CellBitmap.constScanLine((2 * dy + 1) * h / (2 * s)));
    auto* to = reinterpret_cast<QRgb*>(out.scanLine(dy));
    for (int dx = 0; dx < s; ++dx) to[dx] = from[(2 * dx + 1) * w / (2 * s)];
  }
  return out;
}

// Copies `picture` into `target` at (left, top), cut at the target's edges.
void CopyInto(QImage& target, const QImage& picture, int left, int top) {
  const int x1 = std::max(left, 0), x2 = std::min(left + picture.width(), target.width());
  if (x1 >= x2) return;
  for (int y = std::max(top, 0); y < std::min(top + picture.height(), target.height()); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y - top));
    auto* to = reinterpret_cast<QRgb*>(target.scanLine(y));
    std::copy(from + (x1 - left), from + (x2 - left), to + x1);
  }
}

// One redraw of a view renders each terrain code once: open sea, sector lines and plain
// land repeat many times. Only codes that render the same wherever they stand are kept: no
// overlays, which depend on the cell, and no units.
class RenderedTerrain {
 public:
  explicit RenderedTerrain(int s) : s_(s), usable_(BackgroundImages.Count() == 7) {}

  // The rendering of map cell (x, y) at s x s pixels, or nullptr for a cell not drawn. It
  // holds until the next call.
  const QImage* Cell(i32 x, i32 y) {
    const bool reusable = usable_ && GM.InRange(x, y) && GM(x, y) <= 59999 && GM(x, y) % 10 == 0;
    if (reusable)
      for (const auto& [code, picture] : pictures_)
        if (code == GM(x, y)) return &picture;
    if (!RenderMapCell(x, y)) return nullptr;
    const bool fullSize = s_ == CellBitmap.width() && s_ == CellBitmap.height();
    if (!reusable) {
      if (fullSize) return &CellBitmap;  // drawn before the next cell is rendered over it
      shrunk_ = ShrunkCell(s_);
      return &shrunk_;
    }
    pictures_.emplace_back(GM(x, y), ShrunkCell(s_));
    return &pictures_.back().second;
  }

 private:
  int s_;
  bool usable_;
  std::vector<std::pair<MapCell, QImage>> pictures_;
  QImage shrunk_;
};

}  // namespace

i32 StrategicViewCells() { return SmallMap() ? 20 : 28; }
i32 StrategicCellSize() { return SmallMap() ? 30 : 21; }

void RedrawTacticalView() {
  if (!Surfaces.EKR) return;
  RenderedTerrain rendered(CellSize);
  for (i32 i = 1; i <= ViewColumns; ++i)
    for (i32 j = 1; j <= ViewRows; ++j) {
      const QImage* picture = rendered.Cell(ViewOriginX + i, ViewOriginY + j);
      if (picture) Surfaces.EKR->Draw((i - 1) * CellSize, (j - 1) * CellSize, *picture);
    }
  if (ShowRangeCircle) DrawRangeCircle(GMARKobj);
}

void RedrawStrategicView() {
  ViewCanvas.Pen.Mode = PenMode::Copy;
  ViewCanvas.Brush.Color = GameColour::Blue;
  ViewCanvas.Brush.Style = BrushStyle::Solid;
  ViewCanvas.FillRect(0, 0, ViewBitmap.width(), ViewBitmap.height());
  const i32 n = StrategicViewCells(), s = StrategicCellSize();
  RenderedTerrain shrunk(s);
  for (i32 i = 1; i <= n; ++i)
    for (i32 j = 1; j <= n; ++j) {
      const QImage* picture = shrunk.Cell(ViewOriginX + i, ViewOriginY + j);
      if (picture) CopyInto(ViewBitmap, *picture, (i - 1) * s, (j - 1) * s);
    }
  if (Surfaces.EKR) Surfaces.EKR->Draw(0, 0, ViewBitmap);
}

void RedrawCurrentView() {
  if (TacticalViewShown())
    RedrawTacticalView();
  else
    RedrawStrategicView();
}

void ShowMapCell(i32 x, i32 y, i32 explosion) {
  if (!RenderMapCell(x, y) || !Surfaces.EKR) return;
  if (explosion >= 0) ExplosionImages.Draw(CellCanvas, 0, 0, explosion);
  const i32 column = x - ViewOriginX - 1, row = y - ViewOriginY - 1;
  if (TacticalViewShown()) {
    Surfaces.EKR->Draw(column * CellSize, row * CellSize, CellBitmap);
  } else {
    // Shrunk into its square the way the full redraw shrinks it, so it lands on the same
    // pixels, not laid full size over the strategic picture.
    const i32 s = StrategicCellSize();
    Surfaces.EKR->Draw(column * s, row * s, ShrunkCell(s));
  }
}

void DrawRangeCircle(u16 unit) {
  if (Surfaces.EKR) DrawRangeCircleOn(*Surfaces.EKR, unit, ViewOriginX, ViewOriginY);
}

void DrawRangeCircleOn(Canvas& box, u16 unit, i32 originX, i32 originY) {
  if (!IsPlayerUnitId(unit)) return;
  const UnitRecord& u = OBJ[unit];
  const float range = UnitTypes[u.TIP].RangeCircle;
  if (range == 0.0f) return;
  const i32 left = (u.X - 1 - originX) * CellSize, top = (u.Y - 1 - originY) * CellSize;
  const i32 r = static_cast<i32>(RoundReal(CellSize * static_cast<double>(range)));
  DrawNotXorOutline(box, GameColour::Black,
                    [&] { box.Ellipse(left - r, top - r, left + CellSize + r, top + CellSize + r); });
}
