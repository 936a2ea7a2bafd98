#include "display/minimap.h"

#include <algorithm>
#include <vector>

#include "core/rounding.h"
#include "display/cellrender.h"
#include "display/mapsurfaces.h"
#include "state/gamestate.h"
#include "state/map.h"

namespace {

constexpr int kAreaLeft = 592, kAreaTop = 3, kAreaSize = 200;
constexpr i32 kSmallMapSize = 24;

struct SquareColours {
  QRgb Fill, Outline;
};

const QRgb Blue = GameColour::Blue.rgb(), Green = GameColour::Green.rgb(), Navy = GameColour::Navy.rgb(),
           Red = GameColour::Red.rgb(), Yellow = GameColour::Yellow.rgb(), Silver = GameColour::Silver.rgb();

bool OnMap(i32 x, i32 y) { return x >= 1 && x <= MapWidth && y >= 1 && y <= MapHeight; }

// A cell the views draw; one they skip (60000, above 60400) keeps its square as it was here
// too, and gives no colour to the ring of a port beside it.
bool Shown(i32 x, i32 y) { return OnMap(x, y) && IsDrawnCellValue(GM(x, y)); }

bool IsMajorPort(u8 kind) { return kind == 1 || kind == 2; }
QRgb PortRingColour(u8 kind) { return IsMajorPort(kind) ? Yellow : Silver; }

// The squares are written straight into the box's picture: a full repaint is thousands of
// them, too many for a painter each. Same pixels as a one-pixel outline in copy mode with
// a solid brush; the box is told once per call that its picture changed.
class Squares {
 public:
  explicit Squares(QImage& image)
      : bits_(image.bits()), pitch_(image.bytesPerLine()), width_(image.width()), height_(image.height()) {}

  void Draw(i32 x, i32 y, const SquareColours& colours) {
    const int s = MiniMapScale;
    const int x1 = (x - 1) * s, y1 = (y - 1) * s, x2 = x * s, y2 = y * s;
    if (x1 >= 0 && y1 >= 0 && x2 <= width_ && y2 <= height_) {
      // The usual square, wholly inside, and mostly of one colour (the scale is 2 to 4).
      for (int row = y1; row < y2; ++row) {
        auto* line = reinterpret_cast<QRgb*>(bits_ + row * pitch_) + x1;
        const QRgb inside = row == y1 || row == y2 - 1 ? colours.Outline : colours.Fill;
        line[0] = colours.Outline;
        for (int i = 1; i < s - 1; ++i) line[i] = inside;
        line[s - 1] = colours.Outline;
      }
      return;
    }
    Fill(x1, y1, x2, y2, colours.Outline);
    if (colours.Fill != colours.Outline) Fill(x1 + 1, y1 + 1, x2 - 1, y2 - 1, colours.Fill);
  }

 private:
  void Fill(int x1, int y1, int x2, int y2, QRgb colour) {
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, width_);
    y2 = std::min(y2, height_);
    if (x1 >= x2) return;
    for (int y = y1; y < y2; ++y) {
      auto* line = reinterpret_cast<QRgb*>(bits_ + y * pitch_);
      std::fill(line + x1, line + x2, colour);
    }
  }

  uchar* bits_;
  qsizetype pitch_;
  int width_, height_;
};

void DrawSquare(i32 x, i32 y, const SquareColours& colours) { Squares(Surfaces.SMPBox->Image()).Draw(x, y, colours); }

void MiniMapChanged() {
  if (Surfaces.MiniMapChanged) Surfaces.MiniMapChanged();
}

// The fill of a cell's terrain and the port class it holds.
struct DecodedTerrain {
  QRgb Fill = Blue;
  u8 PortKind = 0;
};

// Both depend on the picture of the terrain code (the code / 100) alone: decoded once for
// every picture a code can name.
const DecodedTerrain* TerrainTable() {
  static const std::vector<DecodedTerrain> pictures = [] {
    std::vector<DecodedTerrain> table(65535 / 100 + 1);
    for (size_t k = 0; k < table.size(); ++k) {
      const CellInfoRecord info = DecodeTerrainCode(static_cast<MapCell>(k * 100));
      const u8 kind = info.PortKind;
      QRgb fill = Blue;
      if (info.IsLand) fill = Green;
      if (kind == 1 || kind == 3) fill = Navy;
      if (kind == 2 || kind == 4) fill = Red;
      table[k] = {fill, kind};
    }
    return table;
  }();
  return pictures.data();
}

const DecodedTerrain& DecodeTerrain(MapCell code) { return TerrainTable()[code / 100]; }

DecodedTerrain TerrainAt(i32 x, i32 y) { return DecodeTerrain(TerrainCodeAt(x, y)); }

// The square of a cell's terrain, for the updates of single cells.
SquareColours TerrainColours(i32 x, i32 y) {
  const DecodedTerrain own = TerrainAt(x, y);
  SquareColours colours{own.Fill, own.Fill};
  if (MiniMapScale == 4) {
    if (own.PortKind != 0) colours.Outline = PortRingColour(own.PortKind);
    return colours;
  }
  // On the smaller scales a port is a single pixel or so: the cells around it form a ring
  // in its class colour instead.
  for (i32 dx = -1; dx <= 1; ++dx)
    for (i32 dy = -1; dy <= 1; ++dy) {
      if ((dx == 0 && dy == 0) || !Shown(x + dx, y + dy)) continue;
      const u8 kind = TerrainAt(x + dx, y + dy).PortKind;
      if (kind != 0) colours.Fill = colours.Outline = PortRingColour(kind);
    }
  return colours;
}

// A full redraw asks for every cell's terrain up to nine times (its own square and the
// rings of its neighbours): each cell is looked at once here, and the rings are laid from
// the few ports outwards instead of being looked for around every cell.
class DecodedMap {
 public:
  DecodedMap()
      : width_(std::max(MapWidth, 0)), height_(std::max(MapHeight, 0)), size_(static_cast<size_t>(width_ * height_)),
        values_(size_), terrain_(size_), ringKind_(size_, 0), ringOrder_(size_, 0) {
    const DecodedTerrain* table = TerrainTable();
    std::vector<size_t> ports;
    for (i32 x = 1; x <= width_; ++x) {
      // The cells of one column lie together; its last is checked against the table.
      const MapCell* column = height_ > 0 ? &GM(x, 1) : nullptr;
      if (height_ > 0) (void)GM(x, height_);
      for (i32 y = 1; y <= height_; ++y) {
        const size_t slot = Slot(x, y);
        const MapCell v = column[y - 1];
        values_[slot] = v;
        if (!IsDrawnCellValue(v)) continue;
        terrain_[slot] = v < PlayerUnitBase ? table[v / 100] : TerrainAt(x, y);
        if (terrain_[slot].PortKind != 0) ports.push_back(slot);
      }
    }
    if (MiniMapScale == 4) return;
    // The ring colour of a cell comes from the last port found around it, its neighbours
    // taken column by column from the top left: the one of the highest order here.
    for (const size_t port : ports) {
      const i32 px = static_cast<i32>(port / height_) + 1, py = static_cast<i32>(port % height_) + 1;
      for (i32 dx = -1; dx <= 1; ++dx)
        for (i32 dy = -1; dy <= 1; ++dy) {
          const i32 x = px - dx, y = py - dy;  // the cell that sees the port at (dx, dy)
          if ((dx == 0 && dy == 0) || x < 1 || x > width_ || y < 1 || y > height_) continue;
          const u8 order = static_cast<u8>((dx + 1) * 3 + (dy + 1) + 1);
          const size_t slot = Slot(x, y);
          if (order > ringOrder_[slot]) {
            ringOrder_[slot] = order;
            ringKind_[slot] = terrain_[port].PortKind;
          }
        }
    }
  }

  size_t Size() const { return size_; }
  size_t Slot(i32 x, i32 y) const { return static_cast<size_t>((x - 1) * height_ + (y - 1)); }
  MapCell Value(size_t slot) const { return values_[slot]; }
  bool Shown(i32 x, i32 y) const {
    return x >= 1 && x <= width_ && y >= 1 && y <= height_ && IsDrawnCellValue(values_[Slot(x, y)]);
  }
  SquareColours Colours(i32 x, i32 y) const { return Colours(Slot(x, y)); }
  SquareColours Colours(size_t slot) const {
    const DecodedTerrain& own = terrain_[slot];
    if (MiniMapScale == 4) return {own.Fill, own.PortKind != 0 ? PortRingColour(own.PortKind) : own.Fill};
    if (ringKind_[slot] != 0) return {PortRingColour(ringKind_[slot]), PortRingColour(ringKind_[slot])};
    return {own.Fill, own.Fill};
  }

 private:
  i32 width_, height_;
  size_t size_;
  std::vector<MapCell> values_;
  std::vector<DecodedTerrain> terrain_;
  std::vector<u8> ringKind_, ringOrder_;
};

// The last full redraw: what it was drawn from, and the squares it drew (the frame is drawn
// over them afterwards). A repaint of an unchanged game, the usual case, shows them again
// instead of working out every square anew; anything a full redraw reads that differs
// draws them all again.
class MiniMapDrawing {
 public:
  bool Matches(const QImage& box) const {
    return valid_ && box.size() == boxSize_ && width_ == MapWidth && height_ == MapHeight && scale_ == MiniMapScale &&
           SameCells() && SameUnits() && SamePorts();
  }
  void Keep(const QImage& box) {
    valid_ = true;
    boxSize_ = box.size();
    width_ = MapWidth;
    height_ = MapHeight;
    scale_ = MiniMapScale;
    cells_.clear();
    for (i32 x = 1; x <= MapWidth; ++x) cells_.insert(cells_.end(), &GM(x, 1), &GM(x, 1) + MapHeight);
    units_.clear();
    for (const UnitRecord& u : OBJ) units_.push_back({u.POZADINA, u.VID});
    ports_ = PortCells();
    picture_ = box.copy(DrawnArea(box));
  }
  void Show(QImage& box) const {
    const QRect area = DrawnArea(box);
    for (int y = 0; y < area.height(); ++y) {
      const auto* from = reinterpret_cast<const QRgb*>(picture_.constScanLine(y));
      std::copy(from, from + area.width(), reinterpret_cast<QRgb*>(box.scanLine(y)));
    }
  }
  void Forget() { valid_ = false; }

 private:
  struct UnitLook {
    MapCell Covered;
    u8 Seen;
    bool operator==(const UnitLook&) const = default;
  };
  static QRect DrawnArea(const QImage& box) {
    return QRect(0, 0, MapWidth * MiniMapScale, MapHeight * MiniMapScale) & box.rect();
  }
  static std::vector<PortRecord> PortCells() {
    std::vector<PortRecord> ports;
    for (long p = 0; p <= Ports[0].X && p <= Ports.kHi; ++p) ports.push_back({Ports[p].X, Ports[p].Y});
    return ports;
  }
  bool SameCells() const {
    const MapCell* kept = cells_.data();
    for (i32 x = 1; x <= MapWidth; ++x, kept += MapHeight)
      if (!std::equal(kept, kept + MapHeight, &GM(x, 1))) return false;
    return true;
  }
  bool SameUnits() const {
    auto kept = units_.begin();
    for (const UnitRecord& u : OBJ)
      if (!(*kept++ == UnitLook{u.POZADINA, u.VID})) return false;
    return true;
  }
  bool SamePorts() const {
    const std::vector<PortRecord> now = PortCells();
    return std::equal(now.begin(), now.end(), ports_.begin(), ports_.end(),
                      [](const PortRecord& a, const PortRecord& b) { return a.X == b.X && a.Y == b.Y; });
  }

  bool valid_ = false;
  QSize boxSize_;
  i32 width_ = 0, height_ = 0;
  u8 scale_ = 0;
  std::vector<MapCell> cells_;
  std::vector<UnitLook> units_;
  std::vector<PortRecord> ports_;
  QImage picture_;
};

MiniMapDrawing lastDrawing;

// A cell holding a unit the player may see: navy for his own, red for a visible computer
// unit. A hidden computer unit, or no unit at all, shows the terrain.
template <typename Terrain>
SquareColours UnitSquareColours(i32 x, i32 y, const Terrain& terrain) {
  const MapCell v = GM(x, y);
  if (v >= FirstUnitId && v <= EnemyUnitBase) return {Navy, Navy};
  if (v > EnemyUnitBase && v <= LastUnitId && OBJ[v].VID == 1) return {Red, Red};
  return terrain(x, y);
}

// Every square of a full redraw on the blue ground, each cell once: a unit's square over
// anything else; else its terrain, where the cell holds a code other than open sea or lies
// around a listed port (on the scales with rings); else the ground stays.
void DrawAllSquares(Canvas& box) {
  box.Rectangle(0, 0, MapWidth * MiniMapScale, MapHeight * MiniMapScale);
  const DecodedMap decoded;
  std::vector<u8> aroundPort(decoded.Size(), 0);
  if (MiniMapScale != 4)
    for (long p = 1; p <= Ports[0].X; ++p)
      for (i32 dx = -1; dx <= 1; ++dx)
        for (i32 dy = -1; dy <= 1; ++dy) {
          const i32 x = Ports[p].X + dx, y = Ports[p].Y + dy;
          if (decoded.Shown(x, y)) aroundPort[decoded.Slot(x, y)] = 1;
        }
  const auto terrain = [&decoded](i32 x, i32 y) { return decoded.Colours(x, y); };
  Squares squares(Surfaces.SMPBox->Image());
  for (i32 x = 1; x <= MapWidth; ++x)
    for (i32 y = 1; y <= MapHeight; ++y) {
      const size_t slot = decoded.Slot(x, y);
      const MapCell v = decoded.Value(slot);
      if (v >= FirstUnitId && v <= LastUnitId)
        squares.Draw(x, y, UnitSquareColours(x, y, terrain));
      else if (IsDrawnCellValue(v) && (v != 0 || aroundPort[slot]))
        squares.Draw(x, y, decoded.Colours(slot));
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

void ForgetMiniMapDrawing() { lastDrawing.Forget(); }

void LayoutMiniMap() {
  ForgetMiniMapDrawing();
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
  if ((x2 != 0 || y2 != 0) && Shown(x2, y2)) DrawSquare(x2, y2, UnitSquareColours(x2, y2, TerrainColours));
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
  QImage& picture = Surfaces.SMPBox->Image();
  if (lastDrawing.Matches(picture)) {
    lastDrawing.Show(picture);
  } else {
    DrawAllSquares(box);
    lastDrawing.Keep(picture);
  }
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
