// Flags, class plates, large type pictures, explosions, attack icons, rank badges, medals.
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>

#include "art.h"
#include "state/unittypes.h"

namespace art {
namespace {

// Paints the small pictures of the game in code and writes them as BMP files. Most functions here
// paint one cell at a time into an image, end the painter and put the cell into a Sheet at a fixed
// column and row; rank badges and medals are painted straight onto one image. MakeSmallSheets
// calls them and gives each result its file name. Cell sizes and positions are fixed numbers, so
// moving a picture changes where a reader of the file finds it.
Sheet Flags(int w, int h) {
  Sheet s(4, 1, w, h);
  for (int side = 1; side <= 4; ++side) {
    QImage img = NewOpaque(w, h, Qt::white);
    QPainter p(&img);
    DrawFlag(p, QRectF(0, 0, w, h), side);
    p.end();
    s.Put(side - 1, 0, img);
  }
  return s;
}

// The class abbreviation on a small plate, in the three versions of the marks.
enum class Plate { Ready, Acted, Computer };

QImage MarkPlate(const std::string& abbrev, Plate kind) {
  QColor back, ink, rim;
  switch (kind) {
    case Plate::Ready: back = QColor(16, 36, 120), ink = QColor(255, 230, 60), rim = QColor(140, 160, 220); break;
    case Plate::Acted: back = QColor(110, 110, 110), ink = QColor(30, 30, 30), rim = QColor(160, 160, 160); break;
    case Plate::Computer: back = QColor(170, 20, 20), ink = QColor(250, 250, 250), rim = QColor(90, 0, 0); break;
  }
  // The rim needs a rectangle of 13 by 9 because Qt's one-pixel outline extends one pixel past the
  // given width and height. The inner scope ends the painter before PixelText writes to the same
  // image.
  QImage img = NewOpaque(14, 10, back);
  {
    QPainter p(&img);
    p.setPen(rim);
    p.drawRect(0, 0, 13, 9);
  }
  // Letters take 6 pixels including a gap, and the last gap is dropped. An empty abbreviation
  // would give -1, so the width is raised to 1. Two letters are 11 wide, leaving 3, and the text
  // starts at 1 + 1 = 2: the odd spare pixel goes to the left.
  const int tw = std::max(1, static_cast<int>(abbrev.size()) * 6 - 1);
  PixelText(img, (14 - tw) / 2 + (14 - tw) % 2, 2, abbrev, ink);
  return img;
}

// Several types may share a mark, and the first one in the table with a non-empty abbreviation
// names it. Marks that no type claims stay empty and end up as blank plates. The loop includes
// 150, so UnitTypes must have at least 151 entries.
std::vector<std::string> MarkAbbrevs() {
  std::vector<std::string> marks(45);
  // Port artillery shares mark 0 but never shows a side mark: the carrier owns it.
  for (int t = 0; t <= 150; ++t) {
    const UnitType& u = UnitTypes[t];
    if (u.Name.empty() || IsPortArtilleryType(t) || u.MarkIndex >= 45) continue;
    if (marks[u.MarkIndex].empty()) marks[u.MarkIndex] = u.Abbrev.str();
  }
  return marks;
}

Sheet Marks(Plate kind) {
  Sheet s(3, 15, 14, 10);
  const auto marks = MarkAbbrevs();
  // Marks run along the rows, three to a row: number 44 lands in column 2 of row 14, the last
  // cell.
  for (int i = 0; i < 45; ++i) s.Put(i % 3, i / 3, MarkPlate(marks[i], kind));
  return s;
}

// Large side views of every type on a panel of sky and sea, in the player's colours.
Sheet TypePictures() {
  Sheet s(8, 6, 120, 33);
  for (int i = 0; i < 39; ++i) {
    QImage img = NewOpaque(120, 33, QColor(150, 176, 204));
    QPainter p(&img);
    QLinearGradient sky(0, 0, 0, 24);
    sky.setColorAt(0, QColor(118, 150, 196));
    sky.setColorAt(1, QColor(190, 206, 222));
    p.fillRect(0, 0, 120, 25, sky);
    p.fillRect(0, 25, 120, 8, QColor(40, 84, 130));
    // Type 0 stands for no picture: the cell keeps its bare panel of sky and sea but still takes
    // up its place, so later pictures don't shift.
    const int type = IconType(i);
    const Look look = TypeLook(type);
    if (type != 0) {
      if (IsPlaneKind(look.kind)) {
        // Fighters small, the heavy bombers nearly the width of the picture.
        const double len = look.kind == Kind::Fighter ? 76 : look.kind == Kind::StrategicBomber ? 112
                         : look.kind == Kind::HeavyBomber ? 108 : look.kind == Kind::Naval ? 86 : 98;
        // Height is 0.3 of the length, capped at 26 so that the box centred on 13 stays within the
        // sky and the first row of sea. A length of 76 gives 22.8, while 98 would give 29.4 and is
        // cut to 26.
        const double height = std::min(len * 0.3, 26.0);
        DrawSideUnit(p, QRectF((120 - len) / 2, 13 - height / 2, len, height), look, PlayerPalette());
      }
      else if (look.kind == Kind::Artillery)
        DrawSideUnit(p, QRectF(30, 2, 60, 26), look, PlayerPalette());
      else {
        const double len = look.twoCell ? 112 : (look.kind == Kind::Boat ? 70 : 92);
        // The box's bottom edge is put at 27, two pixels below the top of the sea, so hulls sit in
        // the water whatever their height.
        const double height = look.kind == Kind::Submarine ? 30 : 28;
        DrawSideUnit(p, QRectF((120 - len) / 2, 27 - height, len, height), look, PlayerPalette());
      }
    }
    p.end();
    // Upper block: columns 0..7 of rows 0..2; lower block: columns 0..4 of rows 3..5.
    const int col = i < 24 ? i / 3 : (i - 24) / 3, row = i < 24 ? i % 3 : 3 + (i - 24) % 3;
    s.Put(col, row, img);
  }
  return s;
}

// Explosion frames: a flash that swells to a fireball and fades into smoke.
Sheet Explosions() {
  Sheet s(4, 3, 42, 42);
  // The generator is seeded once and shared by the frames, so adding or removing a draw changes
  // the puffs in everything after it.
  Rng rng(77);
  for (int f = 0; f < 12; ++f) {
    QImage layer = NewLayer(42, 42);
    QPainter p(&layer);
    Antialias(p);
    const double t = f / 11.0;
    // A sine eases the growth from 4 to 19 pixels. The limit is reached at t = 0.625, so the
    // radius is constant from frame 7 on and the later frames change only in colour, drift and
    // thinning.
    const double r = 4 + 15 * std::sin(std::min(1.0, t * 1.6) * M_PI / 2);
    const int puffs = 7;
    for (int k = 0; k < puffs; ++k) {
      const double a = k * 2 * M_PI / puffs + rng.Range(-0.3, 0.3);
      const QPointF c(21 + std::cos(a) * r * 0.55, 21 + std::sin(a) * r * 0.55 - t * 4);
      const double pr = r * rng.Range(0.45, 0.65);
      QRadialGradient g(c, pr);
      const QColor hot = Mix(QColor(255, 250, 190), QColor(90, 84, 80), std::min(1.0, t * 1.3));
      const QColor edge = Mix(QColor(240, 90, 20), QColor(60, 58, 56), std::min(1.0, t * 1.2));
      g.setColorAt(0, hot);
      g.setColorAt(1, edge);
      p.setPen(Qt::NoPen);
      p.setBrush(g);
      p.drawEllipse(c, pr, pr);
    }
    // Frames 0 to 6 have the bright core. Its share of the radius shrinks with 1 - t, so it fades
    // out as the ball grows.
    if (t < 0.6) {
      QRadialGradient core(QPointF(21, 21), r * 0.6);
      core.setColorAt(0, QColor(255, 255, 220));
      core.setColorAt(1, QColor(255, 180, 40));
      p.setBrush(core);
      p.drawEllipse(QPointF(21, 21), r * 0.5 * (1 - t), r * 0.5 * (1 - t));
    }
    // Thinning smoke in the last frames: a sparse pattern so the sea shows through.
    p.end();
    QImage flat = Flatten(layer);
    // The divisor f - 7 is 2, 3 and 4 in the last three frames, which keeps a half, a third and a
    // quarter of the pixels and turns the others white. The test for 9 also keeps the divisor from
    // reaching zero at frame 7.
    if (f >= 9)
      for (int y = 0; y < 42; ++y)
        for (int x = 0; x < 42; ++x)
          if ((x + y + f) % (f - 7) != 0) flat.setPixel(x, y, qRgb(255, 255, 255));
    s.Put(f % 4, f / 4, flat);
  }
  return s;
}

Sheet AttackIcons() {
  Sheet s(4, 1, 17, 17);
  for (int i = 0; i < 4; ++i) {
    QImage img = NewOpaque(17, 17, QColor(20, 28, 70));
    QPainter p(&img);
    Antialias(p);
    p.setPen(QPen(QColor(255, 220, 60), 1.4));
    p.setBrush(QColor(255, 220, 60));
    switch (i) {
      case 0: {  // an aircraft diving
        QPolygonF plane({{8.5, 2}, {10, 7}, {15, 9}, {10, 10}, {9.5, 14}, {11.5, 15}, {5.5, 15}, {7.5, 14}, {7, 10}, {2, 9}, {7, 7}});
        p.drawPolygon(plane);
        break;
      }
      case 1:  // a shell burst
        // Eight rays, 45 degrees apart, start on the edge of the central disc at radius 2.5 and
        // run out to 7, which stays within the 17-pixel cell.
        for (int k = 0; k < 8; ++k) {
          const double a = k * M_PI / 4;
          p.drawLine(QPointF(8.5 + 2.5 * std::cos(a), 8.5 + 2.5 * std::sin(a)),
                     QPointF(8.5 + 7 * std::cos(a), 8.5 + 7 * std::sin(a)));
        }
        p.drawEllipse(QPointF(8.5, 8.5), 2.5, 2.5);
        break;
      case 2:  // a torpedo and its wake
        p.drawRoundedRect(QRectF(3, 7, 10, 3), 1.5, 1.5);
        p.drawLine(QPointF(13, 8.5), QPointF(15, 8.5));
        p.setPen(QPen(QColor(160, 200, 240), 1));
        p.drawLine(QPointF(1, 5), QPointF(4, 6));
        p.drawLine(QPointF(1, 12), QPointF(4, 11));
        break;
      default:  // a shore battery
        p.drawRect(QRectF(2, 10, 13, 5));
        p.drawRect(QRectF(5, 7, 6, 3));
        p.drawLine(QPointF(10, 8), QPointF(15, 3));
        break;
    }
    p.end();
    s.Put(i, 0, img);
  }
  return s;
}

// Rank badges: eight plates of rising rank, stripes and then stars.
QImage RankBadges() {
  QImage img = NewOpaque(51, 130, Qt::white);
  QPainter p(&img);
  Antialias(p);
  for (int i = 0; i < 8; ++i) {
    // Plates are 15 high on a pitch of 16, leaving a white line between them. Eight take up 128 of
    // the 130 rows, so the last two rows stay white.
    const QRectF r(0, 16 * i, 51, 15);
    p.fillRect(r, QColor(16, 26, 70));
    p.setPen(QPen(QColor(200, 160, 50), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 190, 70));
    if (i < 4) {
      // Rank i has i + 1 stripes. The fourth ends at 3 + 7.8 + 1.6 = 12.4, still inside the plate,
      // but a fifth would run through the lower border.
      for (int k = 0; k <= i; ++k) p.drawRect(QRectF(6, r.top() + 3 + k * 2.6, 39, 1.6));
    } else {
      p.drawRect(QRectF(4, r.top() + 6, 43, 3));
      const int stars = i - 3;
      for (int k = 0; k < stars; ++k) {
        // Centres the row on 25.5 for odd and even counts alike: two stars stand at 20.5 and 30.5,
        // four run from 10.5 to 40.5.
        const double cx = 25.5 + (k - (stars - 1) / 2.0) * 10, cy = r.top() + 7.5;
        QPolygonF star;
        for (int j = 0; j < 10; ++j) {
          // Ten points alternate between radius 4.4 and 1.8, making five tips. Starting at minus a
          // quarter turn puts the first tip on top, since y grows downwards.
          const double a = -M_PI / 2 + j * M_PI / 5, rr = j % 2 ? 1.8 : 4.4;
          star << QPointF(cx + rr * std::cos(a), cy + rr * std::sin(a));
        }
        p.drawPolygon(star);
      }
    }
  }
  return img;
}

// Medals on a white ground: gold, silver and bronze for one side group, with a different
// ribbon for the other.
QImage Medals() {
  QImage img = NewOpaque(220, 410, Qt::white);
  QPainter p(&img);
  Antialias(p);
  const QColor metal[3] = {QColor(226, 184, 60), QColor(196, 200, 206), QColor(186, 120, 60)};
  const QColor ribbons[2][2] = {{QColor(30, 50, 150), QColor(200, 30, 40)}, {QColor(30, 30, 30), QColor(220, 200, 60)}};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j) {
      const double x = 71 * j, y = 101 * i;
      for (int k = 0; k < 5; ++k)
        p.fillRect(QRectF(x + 17 + k * 7.2, y + 4, 7.2, 42), k % 2 ? ribbons[i][1] : ribbons[i][0]);
      p.setPen(QPen(metal[j].darker(160), 2));
      p.setBrush(metal[j]);
      const QPointF c(x + 35, y + 68);
      if (i == 0) {
        p.drawEllipse(c, 24, 24);
      } else {
        QPolygonF cross;
        for (int k = 0; k < 8; ++k) {
          // Alternating radii of 26 and 12 every 45 degrees give a cross with four pointed arms;
          // the disc drawn next hides its middle.
          const double a = k * M_PI / 4, rr = k % 2 ? 12 : 26;
          cross << QPointF(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        }
        p.drawPolygon(cross);
      }
      p.setBrush(metal[j].lighter(118));
      p.drawEllipse(c, 13, 13);
      p.setPen(QPen(metal[j].darker(180), 2.2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(c.x(), c.y() - 8), QPointF(c.x(), c.y() + 8));
      // Angles are in sixteenths of a degree, counter-clockwise from the right: from 200 through
      // 340 degrees is the lower curve, which with the upright line forms a simple anchor.
      p.drawArc(QRectF(c.x() - 7, c.y() - 2, 14, 10), 200 * 16, 140 * 16);
      // Dots show the grade as well as the metal does: three on gold, two on silver, one on
      // bronze. Subtracting (2 - j) / 2 keeps the row centred, so silver's two lie 4 pixels either
      // side of the middle.
      for (int k = 0; k < 3 - j; ++k) {
        p.setPen(Qt::NoPen);
        p.setBrush(metal[j].darker(150));
        p.drawEllipse(QPointF(x + 35 + (k - (2 - j) / 2.0) * 8, y + 50), 2.5, 2.5);
      }
    }
  p.end();
  return img;
}

}  // namespace

void MakeSmallSheets(const Shared& s) {
  const fs::path bmp = s.game / "BMP";
  WriteBmp(Flags(52, 33).image, bmp / "ZASTAVE.BMP");
  WriteBmp(Flags(17, 12).image, bmp / "MR_MZAS.BMP");
  WriteBmp(Marks(Plate::Ready).image, bmp / "MR_OZN.BMP");
  WriteBmp(Marks(Plate::Acted).image, bmp / "MR_OZN2.BMP");
  WriteBmp(Marks(Plate::Computer).image, bmp / "MR_OZNpc.BMP");
  WriteBmp(TypePictures().image, bmp / "VELIKA.BMP");
  WriteBmp(Explosions().image, bmp / "MR_BUM.BMP");
  WriteBmp(AttackIcons().image, bmp / "MR_STETA.BMP");
  QImage brush = NewOpaque(7, 7, QColor(200, 40, 30));
  {
    QPainter p(&brush);
    p.setPen(QColor(255, 200, 60));
    // The diagonal runs from corner to corner, so when the square is repeated the line continues
    // unbroken into the next one.
    p.drawLine(0, 6, 6, 0);
    p.drawPoint(0, 0);
  }
  WriteBmp(brush, bmp / "BRUSH2.BMP");
  WriteBmp(RankBadges(), bmp / "MR_CIN.BMP");
  WriteBmp(Medals(), bmp / "MR_MED.BMP");
}

}  // namespace art
