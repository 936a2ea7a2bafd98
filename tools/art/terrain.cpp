// The sea backgrounds, map symbols, land pictures, search marks and texture rows.
#include <QPainterPath>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "art.h"

namespace art {
namespace {

// Draws the map's 42-pixel cells and collects them in sheets, which MakeTerrainSheets writes as
// bitmaps. Land starts as a table of shapes: each is turned into a mask of land pixels, then
// coloured, then placed by its image number. White is the transparent colour throughout, so cells
// that must be solid are rid of pure white and the others keep it where the map should show
// through. The same sheets are finally laid over open sea to make the contact picture.
constexpr int kCell = 42;

// ---- sea backgrounds
QImage SeaBackground(QColor base, QColor wave, int seed, double strokes, int hatch, QColor mark) {
  Rng rng(seed);
  QImage img = NewOpaque(kCell, kCell, base);
  QPainter p(&img);
  p.setPen(QPen(wave, 1));
  // Each wave is a short level stroke with a single pixel raised just past its right end.
  for (int i = 0; i < strokes; ++i) {
    const int x = rng.Int(0, kCell - 1), y = rng.Int(0, kCell - 1), len = rng.Int(3, 7);
    p.drawLine(x, y, x + len, y);
    p.drawPoint(x + len + 1, y - 1);
  }
  // Searched water carries a pattern that still reads when the cell is drawn shrunk.
  if (hatch > 0) {
    p.setPen(QPen(mark, hatch == 1 ? 1 : 2));
    // The lines rise to the right, against the falling ones of LandSearch. Starting a whole cell
    // to the left covers the upper left corner too. With a pitch of 6, which divides 42, the lines
    // run on into the next cell.
    for (int k = -kCell; k < kCell; k += hatch == 1 ? 6 : 10) p.drawLine(k, kCell, k + kCell, 0);
  }
  p.end();
  Grain(img, rng, 3);
  // This comes last because the grain changes colours, and a pure white pixel would turn into a
  // hole in the sea.
  return NoPureWhite(img);
}

Sheet Backgrounds() {
  Sheet s(7, 1, kCell, kCell);
  const QColor sea(34, 86, 150), wave(60, 118, 178);
  const QColor seen(40, 104, 158), sonar(30, 92, 118);
  // The column is the picture's number, so the order matters. Columns 0 and 5 are unhatched, 1 and
  // 2 have the thin hatch, and 3, 4 and 6 the wide one. Every cell has its own seed, so cells of
  // the same colours still differ.
  s.Put(0, 0, SeaBackground(sea, wave, 1, 9, 0, sea));
  s.Put(1, 0, SeaBackground(seen, wave, 2, 6, 1, QColor(70, 134, 180)));
  s.Put(2, 0, SeaBackground(sonar, QColor(50, 120, 140), 3, 6, 1, QColor(44, 132, 130)));
  s.Put(3, 0, SeaBackground(sonar, QColor(50, 120, 140), 4, 3, 2, QColor(44, 136, 130)));
  s.Put(4, 0, SeaBackground(seen, wave, 5, 3, 2, QColor(76, 140, 186)));
  s.Put(5, 0, SeaBackground(sea, wave, 6, 4, 0, sea));
  s.Put(6, 0, SeaBackground(seen, wave, 7, 4, 2, QColor(74, 138, 184)));
  return s;
}

// ---- map symbols: ports, sector lines, last-known class symbols
QImage Port(bool major, bool computer) {
  QImage layer = NewLayer(kCell, kCell);
  QPainter p(&layer);
  Antialias(p);
  const QColor quay(170, 160, 140), roof = computer ? QColor(170, 40, 34) : QColor(36, 70, 160);
  p.setPen(QPen(QColor(60, 56, 50), 1));
  p.setBrush(quay);
  p.drawRect(QRectF(4, 26, 34, 12));
  // A major port has two uprights and three roofs, a minor one a single upright set further in and
  // two roofs.
  p.drawRect(QRectF(major ? 8 : 14, 14, 5, 13));
  if (major) p.drawRect(QRectF(26, 14, 5, 13));
  for (int k = 0; k < (major ? 3 : 2); ++k) {
    p.setBrush(roof);
    // Roofs are 9 wide at a step of 11; the third ends at 37, just inside the quay's right edge at
    // 38.
    p.drawRect(QRectF(6 + k * 11, 29, 9, 7));
  }
  p.setPen(QPen(QColor(40, 36, 30), 1.4));
  p.drawLine(QPointF(33, 26), QPointF(36, 12));
  p.drawLine(QPointF(36, 12), QPointF(28, 16));
  if (major) {
    p.setBrush(QColor(230, 210, 90));
    p.drawEllipse(QPointF(22, 20), 2, 2);
  }
  p.end();
  return Flatten(layer);
}

// With both flags set, the lines cross at the middle of the cell. Each runs from edge to edge, so
// it meets the line of a neighbouring cell.
QImage SectorLine(bool vertical, bool horizontal) {
  QImage layer = NewLayer(kCell, kCell);
  QPainter p(&layer);
  p.setPen(QPen(QColor(150, 190, 220), 1, Qt::DashLine));
  if (vertical) p.drawLine(QPointF(kCell / 2.0, 0), QPointF(kCell / 2.0, kCell));
  if (horizontal) p.drawLine(QPointF(0, kCell / 2.0), QPointF(kCell, kCell / 2.0));
  p.end();
  return Flatten(layer);
}

// Where an enemy of that class was last seen: a dashed ring around its outline.
QImage ClassSymbol(Kind kind, bool twoCell) {
  QImage layer = NewLayer(kCell, kCell);
  QPainter p(&layer);
  Antialias(p);
  p.setPen(QPen(QColor(240, 200, 40), 1.5, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(21, 19), 16, 14);
  const QColor ghost(210, 210, 200);
  // One pale colour in every entry but one flattens the ship to a ghost with dark detail.
  const Palette pal{ghost, ghost, ghost, ghost, ghost, QColor(60, 60, 60), ghost, ghost, ghost, ghost};
  // DrawTopUnit is given no position, so the shifted origin is what places the ship inside the
  // ring.
  p.translate(21, 16);
  Look look{kind, 1.0, 0, twoCell};
  DrawTopUnit(p, look, pal, twoCell ? 30 : 26);
  p.end();
  return Flatten(layer);
}

QImage Unknown(const char* text) {
  QImage layer = NewLayer(kCell, kCell);
  QPainter p(&layer);
  p.setFont(ArtFont(22));
  ShadowText(p, QRectF(0, 0, kCell, kCell), Qt::AlignCenter, text, QColor(240, 200, 40), Qt::black);
  p.end();
  return Flatten(layer);
}

Sheet Symbols() {
  Sheet s(14, 1, kCell, kCell);
  // Ports come in pairs, first with the blue roof and then with the red; major ports precede minor
  // ones. The order of the columns is the numbering of the symbols.
  s.Put(0, 0, Port(true, false));
  s.Put(1, 0, Port(true, true));
  s.Put(2, 0, Port(false, false));
  s.Put(3, 0, Port(false, true));
  s.Put(4, 0, SectorLine(true, false));
  s.Put(5, 0, SectorLine(false, true));
  s.Put(6, 0, SectorLine(true, true));
  s.Put(7, 0, ClassSymbol(Kind::Transport, false));
  s.Put(8, 0, ClassSymbol(Kind::Submarine, false));
  s.Put(9, 0, ClassSymbol(Kind::Destroyer, false));
  s.Put(10, 0, ClassSymbol(Kind::Cruiser, true));
  s.Put(11, 0, ClassSymbol(Kind::Carrier, true));
  s.Put(12, 0, Unknown("?"));
  s.Put(13, 0, Unknown("!"));
  return s;
}

// ---- land
struct LandShape {
  int image = 0;
  bool n = false, e = false, s = false, w = false;
  std::string notch = "-", kind = "interior", shape;
};

// Reads the table into memory, skipping blank lines and those starting with '#'. The first line
// left is the header, dropped unread. An unreadable file, a malformed line or an image number out
// of range throws, so no partial list is returned.
std::vector<LandShape> ReadLandShapes(const fs::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::vector<LandShape> shapes;
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (header) {
      header = false;
      continue;
    }
    std::istringstream f(line);
    LandShape ls;
    int code = 0, n = 0, e = 0, s = 0, w = 0;
    // Fields are split at any white space, so an empty column would shift the later ones to the
    // left; this is why a missing notch must be written as "-".
    if (!(f >> code >> ls.image >> n >> e >> s >> w >> ls.notch >> ls.kind))
      throw std::runtime_error(file.string() + ": bad line: " + line);
    // The shape is the rest of the line and may contain spaces. If it is absent, the string stays
    // empty and GroundOf answers Plain.
    std::getline(f >> std::ws, ls.shape);
    // The land sheet has 5 by 10 places, so a number past 49 would have none.
    if (ls.image < 0 || ls.image >= 50) throw std::runtime_error(file.string() + ": image out of 0..49: " + line);
    ls.n = n, ls.e = e, ls.s = s, ls.w = w;
    shapes.push_back(ls);
  }
  return shapes;
}

// A sum of three sines, fixed by position and seed, within plus or minus 1.4.
double SmoothNoise(double x, double y, int seed) {
  return std::sin(x * 0.37 + seed) * 0.5 + std::sin(y * 0.41 + seed * 1.7) * 0.5 +
         std::sin((x + y) * 0.23 + seed * 0.3) * 0.4;
}

// Land where the table says: a core in the middle, an arm to every land side, the quarter
// between two land sides, and for land all round the one sea corner cut out. The coast
// meets each edge at fixed points so that neighbouring pictures join.
bool IsLandPixel(const LandShape& ls, double u, double v, int seed) {
  // The wobble of the coast fades with the distance to the nearest edge: full from a sixth of the
  // cell inwards, or 7 pixels, and nil at the edge itself. Pictures with different seeds therefore
  // still meet at the same points.
  const double margin = std::min(std::min(u, 1 - u), std::min(v, 1 - v));
  const double wobble = SmoothNoise(u * 42, v * 42, seed) * 0.035 * std::min(1.0, margin * 6);
  // At an edge, where the wobble is nil, an arm covers 0.18 to 0.82 of the side. The radius of the
  // notch below is the same 0.18, so a notched cell joins an arm without a step. Change one and
  // the other has to follow.
  const double w = 0.32 + wobble;
  const bool all = ls.n && ls.e && ls.s && ls.w;
  if (all) {
    if (ls.notch == "-") return true;
    // The corner comes from the letters: "se" contains an 'e' and does not start with 'n', giving
    // (1, 1), the lower right, since v grows downwards.
    const double cx = ls.notch.find('e') != std::string::npos ? 1 : 0;
    const double cy = ls.notch[0] == 'n' ? 0 : 1;
    return std::hypot(u - cx, v - cy) > 0.18 + wobble;
  }
  // The core stands whatever the flags are, so a cell without any land side is a small island.
  if (std::hypot(u - 0.5, v - 0.5) < 0.3 + wobble) return true;
  if (ls.n && v < 0.5 && std::abs(u - 0.5) < w) return true;
  if (ls.s && v > 0.5 && std::abs(u - 0.5) < w) return true;
  if (ls.w && u < 0.5 && std::abs(v - 0.5) < w) return true;
  if (ls.e && u > 0.5 && std::abs(v - 0.5) < w) return true;
  // Where two adjacent sides are land, the whole quarter between them is filled, right into the
  // corner.
  if (ls.n && ls.e && u > 0.5 && v < 0.5) return true;
  if (ls.e && ls.s && u > 0.5 && v > 0.5) return true;
  if (ls.s && ls.w && u < 0.5 && v > 0.5) return true;
  if (ls.w && ls.n && u < 0.5 && v < 0.5) return true;
  // Rounded inner joints where two arms meet at a right angle.
  return false;
}

enum class Ground { Plain, Hills, Forest, Town, Fields, Marsh, Rocky };

// Colours the mask first, pixel by pixel, then scatters ornaments over it. Land is stored row by
// row, kCell entries to a row. Sea more than 2 pixels from land is left untouched, so it keeps the
// colour the caller filled the image with.
void PaintGround(QImage& img, const std::vector<bool>& land, Ground g, int seed) {
  Rng rng(seed);
  const QColor grass(92, 132, 64), sand(214, 196, 140), shallow(96, 168, 190);
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      if (!land[y * kCell + x]) {
        // Shallow water along the shore.
        bool near = false;
        for (int dy = -2; dy <= 2 && !near; ++dy)
          for (int dx = -2; dx <= 2 && !near; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < kCell && ny < kCell && land[ny * kCell + nx]) near = true;
          }
        if (near) img.setPixelColor(x, y, shallow);
        continue;
      }
      // Distance to the nearest sea pixel, counting diagonal steps as one, with 99 for none within
      // 3. Neighbours outside the cell are ignored, so no beach appears along an edge where the
      // land carries on into the next picture.
      int coast = 99;
      for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx >= 0 && ny >= 0 && nx < kCell && ny < kCell && !land[ny * kCell + nx])
            coast = std::min(coast, std::max(std::abs(dx), std::abs(dy)));
        }
      QColor c = coast <= 2 ? sand : Mix(grass, QColor(120, 140, 70), 0.5 + 0.5 * SmoothNoise(x, y, seed));
      // Rock replaces only the grass; the sand within 2 pixels of the sea stays.
      if (g == Ground::Rocky && coast > 2) c = Mix(QColor(130, 120, 104), grass, 0.3);
      img.setPixelColor(x, y, c);
    }
  QPainter p(&img);
  Antialias(p);
  // True when the 7 by 7 block around the point is all land, which keeps ornaments off the beach
  // and the water. The bounds test must come first: it limits the centre to 3..38, so that the
  // block stays within 0..41.
  auto inland = [&](double x, double y) {
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    if (ix < 3 || iy < 3 || ix > kCell - 4 || iy > kCell - 4) return false;
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx)
        if (!land[(iy + dy) * kCell + ix + dx]) return false;
    return true;
  };
  const int count = g == Ground::Plain ? 6 : 14;
  // The count is one of attempts, not of ornaments: a spot too near the coast is skipped and not
  // replaced, so narrow land gets fewer. Both coordinates are drawn before the test, so a rejected
  // spot does not disturb the later ones.
  for (int i = 0; i < count; ++i) {
    const double x = rng.Range(2, 40), y = rng.Range(2, 40);
    if (!inland(x, y)) continue;
    switch (g) {
      case Ground::Hills:
        p.setPen(QPen(QColor(96, 80, 50), 1));
        p.setBrush(QColor(150, 126, 80));
        // Qt counts angles in sixteenths of a degree; half a turn leaves the upper half of the
        // ellipse, a dome.
        p.drawChord(QRectF(x - 5, y - 3, 10, 8), 0, 180 * 16);
        break;
      case Ground::Forest:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 84, 40));
        p.drawEllipse(QPointF(x, y), 2.6, 2.6);
        p.setBrush(QColor(60, 110, 52));
        p.drawEllipse(QPointF(x - 0.7, y - 0.7), 1.4, 1.4);
        break;
      case Ground::Town:
        p.setPen(QPen(QColor(70, 60, 56), 0.6));
        p.setBrush(i % 3 ? QColor(176, 90, 70) : QColor(200, 196, 186));
        // The index varies the houses without further random draws: 4 to 6 wide and 3 or 4 high,
        // every third one pale.
        p.drawRect(QRectF(x - 2, y - 2, 4 + i % 3, 3 + i % 2));
        break;
      case Ground::Fields:
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? QColor(182, 170, 90) : QColor(120, 150, 70));
        p.drawRect(QRectF(x - 3, y - 2, 6, 4));
        break;
      case Ground::Marsh:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 140, 140));
        p.drawEllipse(QPointF(x, y), 2.5, 1.4);
        break;
      case Ground::Rocky:
      case Ground::Plain:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 104, 90));
        p.drawEllipse(QPointF(x, y), 1.2, 1.0);
        break;
    }
  }
}

QImage LandPicture(const LandShape& ls, Ground g, int seed) {
  std::vector<bool> land(kCell * kCell);
  // Sampling at pixel centres keeps the cell symmetric: the first and last pixels are equally far
  // from their edges.
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) land[y * kCell + x] = IsLandPixel(ls, (x + 0.5) / kCell, (y + 0.5) / kCell, seed);
  QImage img = NewOpaque(kCell, kCell, Qt::white);
  PaintGround(img, land, g, seed);
  return img;  // the sea around the land stays pure white: transparent
}

// The first word found wins, so a shape mentioning both hills and forest gets hills. Rocky is not
// chosen from the text; it comes from the filler list in LandSheet.
Ground GroundOf(const LandShape& ls) {
  if (ls.shape.find("hills") != std::string::npos) return Ground::Hills;
  if (ls.shape.find("forest") != std::string::npos) return Ground::Forest;
  if (ls.shape.find("town") != std::string::npos) return Ground::Town;
  if (ls.shape.find("fields") != std::string::npos) return Ground::Fields;
  if (ls.shape.find("marsh") != std::string::npos) return Ground::Marsh;
  return Ground::Plain;
}

Sheet LandSheet(const std::vector<LandShape>& shapes) {
  Sheet s(5, 10, kCell, kCell);
  const Ground extra[7] = {Ground::Plain, Ground::Hills, Ground::Forest, Ground::Fields,
                           Ground::Rocky, Ground::Town,  Ground::Marsh};
  LandShape full;
  full.n = full.e = full.s = full.w = true;
  for (int i = 0; i < 50; ++i) {
    // An image number missing from the table keeps this all-land shape. The address also serves as
    // the mark for that case below, so the pointer must go on pointing at full itself.
    const LandShape* shape = &full;
    for (const LandShape& ls : shapes)
      if (ls.image == i) shape = &ls;
    // Filler grounds take turns by number: image 9 gives 9 % 7 = 2, forest.
    const Ground g = shape == &full ? extra[i % 7] : GroundOf(*shape);
    QImage pic = LandPicture(*shape, g, 100 + i);
    // Pictures without a coast are solid land: sea never shows through them.
    if (shape == &full) pic = NoPureWhite(pic);
    // Five to a row: image 19 lands in column 4 of row 3. MakeTerrainSheets uses the same
    // arithmetic to find it again.
    s.Put(i % 5, i / 5, pic);
  }
  return s;
}

QImage LandSearch(int weight, int pitch) {
  QImage layer = NewLayer(kCell, kCell);
  QPainter p(&layer);
  p.setPen(QPen(QColor(236, 212, 70), weight));
  // These lines fall to the right, so they stay distinct from the hatch of searched water. The
  // gaps are left unpainted for the land to show through.
  for (int k = -kCell; k < kCell; k += pitch) p.drawLine(k, 0, k + kCell, kCell);
  p.end();
  return Flatten(layer);
}

// ---- texture rows: the sea and coast tiles of each region
struct Waters {
  QColor shallow, deep, rock, sand, growth;
  bool reefs, ice, palms;
};

Waters WatersOfRow(int row) {
  switch (row) {
    case 6: return {QColor(70, 180, 196), QColor(30, 110, 160), QColor(210, 204, 186), QColor(226, 214, 170), QColor(80, 130, 90), false, false, false};
    case 7: return {QColor(96, 122, 130), QColor(52, 72, 92), QColor(104, 104, 100), QColor(170, 160, 130), QColor(70, 90, 60), false, true, false};
    case 8: return {QColor(90, 140, 110), QColor(40, 96, 110), QColor(90, 84, 70), QColor(170, 150, 100), QColor(40, 100, 50), false, false, true};
    case 15: return {QColor(70, 130, 150), QColor(30, 80, 130), QColor(120, 110, 96), QColor(200, 186, 140), QColor(70, 100, 40), false, false, false};
    case 17: case 14: return {QColor(70, 120, 150), QColor(24, 60, 110), QColor(70, 66, 64), QColor(180, 170, 140), QColor(50, 100, 60), false, false, false};
    // Rows without a case of their own, 1 to 5, 9 to 13 and 16, share these reef and palm waters.
    default: return {QColor(60, 200, 200), QColor(24, 120, 170), QColor(60, 56, 52), QColor(236, 224, 180), QColor(60, 140, 70), true, false, true};
  }
}

QImage Tile(const Waters& wt, int k, int seed) {
  Rng rng(seed);
  QImage layer = NewLayer(kCell, kCell);
  QPainter p(&layer);
  Antialias(p);
  // Four tiles in a row share a family, so k = 13 gives 3, rocks. The sheet asks for k up to 33;
  // tiles 28 to 33 fall to the default, the islets.
  const int family = k / 4;
  // An uneven patch: points every 30 degrees, each at 0.7 to 1.15 of the radius. Each corner draws
  // a random number, so the number of points also affects what is drawn after it.
  auto blob = [&](QPointF c, double r, QColor col) {
    QPainterPath path;
    for (int i = 0; i <= 12; ++i) {
      const double a = i * M_PI / 6, rr = r * rng.Range(0.7, 1.15);
      const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
      if (i == 0) path.moveTo(pt); else path.lineTo(pt);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPath(path);
  };
  switch (family) {
    case 0: case 1:  // shallows
      for (int i = 0; i < 3; ++i) blob(QPointF(rng.Range(10, 32), rng.Range(10, 32)), rng.Range(7, 13), Mix(wt.shallow, wt.deep, 0.2 * i));
      break;
    case 2:  // reefs, or shoals in cold waters
      for (int i = 0; i < 6; ++i) blob(QPointF(rng.Range(6, 36), rng.Range(6, 36)), rng.Range(2, 5), wt.reefs ? QColor(226, 132, 110) : wt.shallow.lighter(120));
      for (int i = 0; i < 4; ++i) blob(QPointF(rng.Range(6, 36), rng.Range(6, 36)), 2, QColor(236, 240, 240));
      break;
    case 3:  // rocks with foam
      for (int i = 0; i < 3; ++i) {
        const QPointF c(rng.Range(10, 32), rng.Range(10, 32));
        // Foam goes down first and the rock over the same centre, leaving a pale rim.
        blob(c, 6, QColor(236, 242, 244));
        blob(c, 4, wt.rock);
      }
      break;
    case 4:  // sandbanks
      blob(QPointF(21, 21), rng.Range(9, 14), wt.sand);
      break;
    case 5:  // foam streaks
      p.setPen(QPen(QColor(220, 236, 244), 1.5));
      for (int i = 0; i < 6; ++i) {
        const double x = rng.Range(2, 30), y = rng.Range(4, 38);
        p.drawLine(QPointF(x, y), QPointF(x + rng.Range(5, 12), y - 1));
      }
      break;
    case 6:  // weed, kelp or floes
      for (int i = 0; i < 8; ++i)
        blob(QPointF(rng.Range(5, 37), rng.Range(5, 37)), rng.Range(1.5, 3.5), wt.ice ? QColor(226, 236, 240) : wt.growth.darker(120));
      break;
    default: {  // islets
      const QPointF c(rng.Range(16, 26), rng.Range(16, 26));
      // Painted from the largest to the smallest, since each layer covers the one before. The
      // centre lies between 16 and 26 and the radius reaches at most 12.65, so an islet is not cut
      // by the edge.
      blob(c, 11, wt.shallow);
      blob(c, 8, wt.sand);
      blob(c, 5, wt.palms ? wt.growth : wt.rock);
      if (wt.palms) {
        p.setPen(QPen(QColor(40, 90, 40), 1.4));
        for (int i = 0; i < 3; ++i) p.drawLine(c, c + QPointF(rng.Range(-5, 5), rng.Range(-5, 5)));
      }
      break;
    }
  }
  p.end();
  return Flatten(layer);
}

QImage TextureSheet() {
  // 17 rows of 17 pairs: pair i at x = 85 i, its two tiles side by side without a gap.
  QImage sheet = NewOpaque(17 * 85 - 1, 17 * 43 - 1, Qt::white);
  QPainter p(&sheet);
  for (int row = 1; row <= 17; ++row) {
    const Waters wt = WatersOfRow(row);
    for (int t = 0; t < 34; ++t) {
      // Tile 5 is the second of pair 2, so x = 170 + 42 = 212; row 3 starts at y = 86.
      const int x = 85 * (t / 2) + 42 * (t % 2), y = 43 * (row - 1);
      p.drawImage(x, y, Tile(wt, t, row * 100 + t));
    }
  }
  p.end();
  return sheet;
}

}  // namespace

void MakeTerrainSheets(const Shared& s, QImage& contact) {
  const fs::path bmp = s.game / "BMP";
  const Sheet back = Backgrounds(), symbols = Symbols();
  // The table is read before anything is written, so a bad one throws while the old bitmaps are
  // still untouched.
  const Sheet land = LandSheet(ReadLandShapes(s.tables / "land_shapes.tsv"));
  Sheet search(3, 1, kCell, kCell);
  search.Put(0, 0, LandSearch(1, 7));
  search.Put(1, 0, LandSearch(2, 9));
  search.Put(2, 0, LandSearch(2, 11));
  const QImage tex = TextureSheet();
  WriteBmp(back.image, bmp / "MR_POZ.BMP");
  WriteBmp(symbols.image, bmp / "MR_SIM.BMP");
  WriteBmp(land.image, bmp / "MR_ZEM.BMP");
  WriteBmp(search.image, bmp / "MR_SARA.BMP");
  WriteBmp(tex, bmp / "MR_TEX.BMP");
  // A cell of plain open sea, in the same colour as the base of Backgrounds; the two are written
  // out separately and have to be kept alike.
  WriteBmp(NewOpaque(kCell, kCell, QColor(34, 86, 150)), bmp / "0.BMP");
  // The terrain as the map shows it: every picture over open sea.
  const QImage sea = back.image.copy(0, 0, kCell, kCell);
  // Lays each 42-pixel cell of a sheet over the sea, with white made transparent. The pitch of 43
  // steps over the one-pixel gap between cells, which shows as a dark line.
  auto over = [&](const QImage& sheet, int pitchX, int pitchY, int cols, int rows) {
    QImage out = NewOpaque(cols * pitchX, rows * pitchY, QColor(20, 20, 28));
    QPainter p(&out);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        p.drawImage(c * pitchX, r * pitchY, sea);
        p.drawImage(c * pitchX, r * pitchY, WhiteTransparent(sheet.copy(c * pitchX, r * pitchY, kCell, kCell)));
      }
    return out;
  };
  const QImage a = over(back.image, 43, 43, 7, 1), b = over(symbols.image, 43, 43, 14, 1);
  const QImage c = over(land.image, 43, 43, 5, 10), d = over(search.image, 43, 43, 3, 1);
  QImage texView = NewOpaque(tex.width(), tex.height(), QColor(20, 20, 28));
  {
    QPainter p(&texView);
    for (int y = 0; y + kCell <= tex.height(); y += 43)
      for (int x = 0; x + kCell <= tex.width(); x += 42) p.drawImage(x, y, sea);
    p.drawImage(0, 0, WhiteTransparent(tex));
  }
  // Two strips of 43, the land sheet and the texture view, with 10 pixels after each part: the
  // land starts at 96, the textures 10 below its end.
  contact = NewOpaque(std::max(texView.width(), 14 * 43), 43 * 2 + 10 + c.height() + 10 + texView.height() + 10, QColor(20, 20, 28));
  QPainter p(&contact);
  p.drawImage(0, 0, a);
  p.drawImage(7 * 43 + 20, 0, d);
  p.drawImage(0, 43, b);
  p.drawImage(0, 96, c);
  // A small coast laid out from the land pictures, as the map puts them side by side.
  const int demo[5][6] = {{11, 19, 19, 17, 0, 0}, {12, 21, 20, 18, 0, 0}, {8, 16, 24, 23, 19, 17},
                          {0, 0, 14, 12, 20, 18}, {0, 0, 0, 8, 16, 14}};
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x) {
      const QPoint at(5 * 43 + 30 + x * 42, 96 + y * 42);
      p.drawImage(at, sea);
      // Image 11 is column 1 of row 2, copied from (43, 86).
      if (demo[y][x]) p.drawImage(at, WhiteTransparent(land.image.copy((demo[y][x] % 5) * 43, (demo[y][x] / 5) * 43, kCell, kCell)));
    }
  p.drawImage(0, 96 + c.height() + 10, texView);
}

}  // namespace art
