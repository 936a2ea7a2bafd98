// The pictures of the forms: menu, fleet pages, HQ, panels, messages, ends of missions,
// portraits and the mission pictures.
#include <QLinearGradient>
#include <QPainterPath>
#include <fstream>
#include <map>
#include <sstream>

#include "art.h"
#include "scene.h"

namespace art {

std::vector<SceneShip> Fleet(Rng& rng, int count, bool computer, bool facingLeft, double xFrom, double xTo,
                             bool carriers, bool planes) {
  static const int warships[] = {63, 60, 66, 56, 53, 50, 43, 46, 20, 30, 40};
  static const int flattops[] = {73, 70, 76, 71};
  static const int aircraft[] = {80, 83, 86, 88};
  std::vector<SceneShip> out;
  for (int i = 0; i < count; ++i) {
    SceneShip s;
    const int type = carriers && i % 3 == 0 ? flattops[rng.Int(0, 3)] : warships[rng.Int(0, 10)];
    s.look = TypeLook(type);
    s.x = xFrom + (xTo - xFrom) * (count == 1 ? 0.5 : static_cast<double>(i) / (count - 1)) + rng.Range(-0.04, 0.04);
    s.depth = rng.Range(0.05, 0.7);
    s.computer = computer;
    s.facingLeft = facingLeft;
    out.push_back(s);
  }
  if (planes)
    for (int i = 0; i < rng.Int(2, 5); ++i) {
      SceneShip s;
      s.look = TypeLook(aircraft[rng.Int(0, 3)]);
      s.x = rng.Range(xFrom, xTo);
      s.depth = rng.Range(0.2, 0.8);
      s.altitude = rng.Range(0.08, 0.3);
      s.computer = computer;
      s.facingLeft = facingLeft;
      out.push_back(s);
    }
  return out;
}

namespace {

const fs::path kMeni = fs::path("BMP") / "MENI";

QImage Panel(int w, int h, QColor base, QColor line, int seed) {
  Rng rng(seed);
  QImage img = NewOpaque(w, h, base);
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, base.lighter(130));
  g.setColorAt(1, base.darker(130));
  p.fillRect(0, 0, w, h, g);
  p.setPen(QPen(line, 1));
  for (int x = 8; x < w; x += 16) p.drawLine(x, 0, x, h);
  for (int y = 8; y < h; y += 16) p.drawLine(0, y, w, y);
  p.setPen(QPen(base.lighter(170), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(1, 1, w - 3, h - 3);
  p.end();
  Grain(img, rng, 3);
  return img;
}

void Vignette(QImage& img) {
  QPainter p(&img);
  QRadialGradient g(QPointF(img.width() / 2.0, img.height() / 2.0), img.width() * 0.75);
  g.setColorAt(0.6, QColor(0, 0, 0, 0));
  g.setColorAt(1.0, QColor(0, 0, 0, 150));
  p.fillRect(img.rect(), g);
}

QImage Scene800(uint32_t seed, Time t, Waters w, int land, bool carriers, bool battle, int playerShips,
                int computerShips, bool planes) {
  Rng rng(seed);
  SceneSetup scene;
  scene.seed = seed;
  scene.time = t;
  scene.waters = w;
  scene.land = land;
  scene.horizon = rng.Range(0.45, 0.6);
  scene.ships = Fleet(rng, playerShips, false, false, 0.12, 0.55, carriers, planes);
  const auto enemy = Fleet(rng, computerShips, true, true, 0.6, 0.92, carriers, planes && battle);
  scene.ships.insert(scene.ships.end(), enemy.begin(), enemy.end());
  if (battle) {
    scene.splashes = rng.Int(3, 8);
    for (auto& s : scene.ships) {
      s.firing = rng.Unit() < 0.35;
      s.burning = s.computer && rng.Unit() < 0.3;
    }
  }
  return PaintScene(800, 600, scene);
}

Waters NationWaters(int side) {
  switch (side) {
    case 2: return Waters::Northern;
    case 3: return Waters::Northern;
    case 4: return Waters::Open;
    default: return Waters::Tropical;
  }
}

// The side pictures of the briefing, the hall of fame, the fleet page and an aborted mission:
// the fleet under way below, and above it the dark board that the briefing writes on. No
// flag of its own: the forms draw the side's flag.
QImage SidePicture(int side) {
  Rng rng(400 + side);
  SceneSetup scene;
  scene.seed = 400 + side;
  scene.time = side == 4 ? Time::Dawn : Time::Dusk;
  scene.waters = NationWaters(side);
  scene.land = side == 4 ? 2 : 1;
  scene.horizon = 0.66;
  scene.ships = Fleet(rng, 7, false, false, 0.08, 0.92, side != 2, false);
  for (auto& s : scene.ships) s.depth = 0.25 + s.depth;
  QImage img = PaintScene(800, 600, scene);
  Vignette(img);
  // The sky darkens upwards into the board the briefing writes on: even black down to the
  // last text line, then a fade into the evening over the fleet.
  QPainter p(&img);
  QLinearGradient night(0, 0, 0, 340);
  night.setColorAt(0, QColor(5, 7, 12));
  night.setColorAt(256.0 / 340, QColor(5, 7, 12));
  night.setColorAt(1, QColor(5, 7, 12, 0));
  p.fillRect(0, 0, 800, 340, night);
  return img;
}

void FleetPages(const fs::path& game) {
  const char* names[4] = {"GOTOVUSA.BMP", "GOTOVSCHAR.BMP", "GOTOVENG.BMP", "GOTOVJAPAN.BMP"};
  for (int side = 1; side <= 4; ++side) WriteBmp(SidePicture(side), game / kMeni / names[side - 1]);
  // The losses page: the wreckage of the day in a grey sea.
  SceneSetup scene;
  scene.seed = 420;
  scene.time = Time::Storm;
  scene.waters = Waters::Northern;
  Rng rng(420);
  scene.ships = Fleet(rng, 4, false, false, 0.2, 0.8, false, false);
  for (auto& s : scene.ships) s.burning = true;
  QImage lex = PaintScene(800, 600, scene);
  Vignette(lex);
  // The page writes the headings of its two blocks in yellow along the foot.
  DarkPlate(lex, QRect(-8, 568, 816, 40));
  WriteBmp(lex, game / kMeni / "LEX.BMP");
}

// The plaques of the end of a mission (form at (3, 3)): the outcome in red on black, the rank
// and scores in yellow on black or in navy on paper, the headings of the losses at the foot.
void EndPlaques(QImage& img, bool navyScores) {
  if (navyScores) {
    DarkPlate(img, QRect(200, 46, 596, 43));
    LightPlate(img, QRect(200, 93, 596, 85));
  } else {
    DarkPlate(img, QRect(200, 46, 596, 132));
  }
  DarkPlate(img, QRect(-8, 568, 816, 40));
}

// The headquarters: a log sheet across the top for the title, the objective line and the
// column titles (a black tab under the red one); below it the unit list, the names written
// on dark columns of the plotting table and the squares of fire, armour and speed on pale
// columns of the sheet; the desk to the right carries the buttons.
QImage Headquarters() {
  Rng rng(31);
  QImage img = NewOpaque(800, 600, QColor(34, 22, 14));
  QPainter p(&img);
  Antialias(p);
  for (int y = 0; y < 600; y += 3) {
    p.setPen(QColor(40 + rng.Int(-6, 6), 26 + rng.Int(-4, 4), 16));
    p.drawLine(572, y, 800, y + rng.Int(-2, 2));
  }
  DrawEmblem(p, QRectF(640, 492, 130, 90));
  // The plotting table: a dark chart with its grid and the faint outlines of islands.
  const QRect table(0, 72, 570, 528);
  p.fillRect(table, QColor(12, 22, 34));
  p.setPen(QPen(QColor(22, 38, 54), 1));
  for (int x = table.left() + 19; x < table.right(); x += 38) p.drawLine(x, table.top(), x, table.bottom());
  for (int y = table.top() + 19; y < table.bottom(); y += 38) p.drawLine(table.left(), y, table.right(), y);
  p.setPen(QPen(QColor(34, 52, 62), 1.2));
  p.setBrush(QColor(18, 30, 40));
  for (int i = 0; i < 6; ++i) {
    QPainterPath island;
    const QPointF c(rng.Range(40, 530), rng.Range(110, 560));
    for (int k = 0; k <= 10; ++k) {
      const double a = k * M_PI / 5, r = rng.Range(14, 44);
      const QPointF pt = c + QPointF(r * std::cos(a), r * 0.7 * std::sin(a));
      if (k == 0) island.moveTo(pt); else island.lineTo(pt);
    }
    p.drawPath(island);
  }
  p.end();
  LightPlate(img, QRect(-8, -8, 620, 80));
  for (int x : {178, 478}) LightPlate(img, QRect(x, 76, 124, 524));
  for (int x : {175, 475}) DarkPlate(img, QRect(x, 53, 30, 19));
  return img;
}

QImage MessagePicture(int kind, uint32_t seed) {
  Rng rng(seed);
  SceneSetup scene;
  scene.seed = seed;
  scene.horizon = 0.55;
  switch (kind) {
    case 0:  // aircraft overhead
      scene.ships = Fleet(rng, 1, false, false, 0.4, 0.4, true, true);
      break;
    case 1:  // a port falls to the enemy
      scene.time = Time::Dusk;
      scene.land = 2;
      scene.ships = Fleet(rng, 2, true, true, 0.3, 0.7, false, false);
      for (auto& s : scene.ships) s.firing = true;
      break;
    case 2:  // a port taken
      scene.land = 2;
      scene.waters = Waters::Tropical;
      scene.ships = Fleet(rng, 2, false, false, 0.3, 0.7, false, false);
      break;
    default:  // a signal at sea
      scene.time = Time::Dawn;
      scene.ships = Fleet(rng, 3, false, false, 0.2, 0.8, false, false);
      break;
  }
  // No flag of its own: the message shows the flag of the side the news is about.
  return PaintScene(346, 240, scene);
}

// One officer's head and shoulders for each level, older and higher in rank from left to
// right: a young cadet in a white cap, a captain with a moustache and gold on his cap's
// peak, a grey-bearded admiral with oak leaves, broad stripes and rows of ribbons.
QImage Portrait(int level) {
  constexpr int k = 4;  // drawn at four times the size, then shrunk smooth
  QImage big = NewOpaque(76 * k, 93 * k, Qt::black);
  QPainter p(&big);
  Antialias(p);
  p.scale(k, k);
  const QColor backTop[3] = {QColor(170, 200, 226), QColor(140, 156, 150), QColor(120, 40, 44)};
  const QColor backBottom[3] = {QColor(96, 130, 170), QColor(70, 84, 82), QColor(40, 14, 20)};
  QLinearGradient g(0, 0, 0, 93);
  g.setColorAt(0, backTop[level]);
  g.setColorAt(1, backBottom[level]);
  p.fillRect(QRectF(0, 0, 76, 93), g);
  const QColor gold(226, 186, 70), navy(20, 28, 60), ink(20, 16, 14);
  const QColor skin[3] = {QColor(236, 196, 164), QColor(214, 170, 134), QColor(206, 164, 138)};
  const QColor hair[3] = {QColor(150, 104, 56), QColor(46, 34, 26), QColor(206, 206, 204)};
  // Shoulders and jacket, the shirt and tie at the neck.
  p.setPen(QPen(QColor(8, 10, 24), 0.6));
  p.setBrush(navy);
  p.drawRoundedRect(QRectF(level == 2 ? 2 : 5, 64, level == 2 ? 72 : 66, 40), 16, 16);
  p.setBrush(QColor(244, 244, 240));
  p.drawPolygon(QPolygonF({{31, 64}, {45, 64}, {38, 80}}));
  p.setBrush(ink);
  p.drawPolygon(QPolygonF({{36.5, 66}, {39.5, 66}, {40, 78}, {38, 81}, {36, 78}}));
  // Lapels.
  p.setBrush(navy.darker(130));
  p.drawPolygon(QPolygonF({{29, 64}, {36, 82}, {30, 90}, {22, 70}}));
  p.drawPolygon(QPolygonF({{47, 64}, {40, 82}, {46, 90}, {54, 70}}));
  // Shoulder boards: plain for the cadet, four stripes for the captain, a broad stripe and
  // stars for the admiral.
  for (double sx : {8.0, 54.0}) {
    const QRectF board(sx, 66, 14, 5);
    p.setBrush(level == 0 ? navy.lighter(150) : level == 1 ? navy : gold);
    p.drawRect(board);
    if (level == 1)
      for (int s = 0; s < 4; ++s) p.fillRect(QRectF(sx + 1 + s * 3.2, 66.5, 1.6, 4), gold);
    if (level == 2) {
      p.setBrush(QColor(250, 236, 180));
      for (int s = 0; s < 2; ++s) p.drawEllipse(QPointF(sx + 4 + s * 6, 68.5), 1.4, 1.4);
    }
  }
  // The cadet's white collar patches; the captain's ribbons; the admiral's rows of ribbons
  // and the cross at his collar.
  if (level == 0) {
    p.setBrush(QColor(240, 240, 236));
    p.drawRect(QRectF(24, 70, 4, 3));
    p.drawRect(QRectF(48, 70, 4, 3));
  }
  const QColor ribbons[6] = {QColor(200, 40, 40), QColor(40, 90, 180), QColor(230, 200, 60),
                             QColor(30, 140, 70), QColor(240, 240, 240), QColor(130, 40, 140)};
  const int rows = level == 1 ? 1 : level == 2 ? 3 : 0;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < 3; ++c)
      p.fillRect(QRectF(12 + c * 4.2, 80 - r * 2.6, 4, 2.2), ribbons[(r * 3 + c + level) % 6]);
  if (level == 2) {
    p.setBrush(gold);
    p.setPen(QPen(QColor(90, 60, 10), 0.4));
    p.drawPolygon(QPolygonF({{38, 82}, {40, 85}, {38, 88}, {36, 85}}));
  }
  // Neck, ears and face: round and young, lean, heavy and old.
  p.setPen(QPen(QColor(110, 70, 50), 0.6));
  p.setBrush(skin[level]);
  p.drawRect(QRectF(32, 50, 12, 15));
  const QRectF face = level == 0 ? QRectF(24, 24, 28, 32) : level == 1 ? QRectF(25, 22, 26, 36) : QRectF(23, 23, 30, 35);
  p.drawEllipse(QRectF(face.left() - 3, 36, 5, 8));
  p.drawEllipse(QRectF(face.right() - 2, 36, 5, 8));
  p.drawEllipse(face);
  // Hair at the temples.
  p.setPen(Qt::NoPen);
  p.setBrush(hair[level]);
  p.drawEllipse(QRectF(face.left() - 0.5, 27, 5, 10));
  p.drawEllipse(QRectF(face.right() - 4.5, 27, 5, 10));
  // Brows, eyes and mouth.
  const double ex = face.center().x();
  p.setPen(QPen(level == 2 ? QColor(200, 200, 200) : hair[level].darker(120), level == 0 ? 0.9 : 1.5));
  p.drawLine(QPointF(ex - 9, 33.5 - (level == 0 ? 1 : 0)), QPointF(ex - 3, level == 2 ? 34.5 : 33.5));
  p.drawLine(QPointF(ex + 3, level == 2 ? 34.5 : 33.5), QPointF(ex + 9, 33.5 - (level == 0 ? 1 : 0)));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 250, 250));
  p.drawEllipse(QPointF(ex - 5.5, 37), 2.4, 1.5);
  p.drawEllipse(QPointF(ex + 5.5, 37), 2.4, 1.5);
  p.setBrush(level == 0 ? QColor(70, 110, 160) : QColor(50, 40, 30));
  p.drawEllipse(QPointF(ex - 5.5, 37), 1.2, 1.2);
  p.drawEllipse(QPointF(ex + 5.5, 37), 1.2, 1.2);
  p.setPen(QPen(QColor(150, 100, 80), 0.8));
  p.drawLine(QPointF(ex, 38), QPointF(ex - 1.2, 44));
  p.drawLine(QPointF(ex - 1.2, 44), QPointF(ex + 1, 44.5));
  if (level == 0) {
    // A young smile and rosy cheeks.
    p.setBrush(QColor(240, 150, 140, 90));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(ex - 8, 44), 3, 2);
    p.drawEllipse(QPointF(ex + 8, 44), 3, 2);
    p.setPen(QPen(QColor(150, 60, 60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(ex - 5, 45, 10, 4), 200 * 16, 140 * 16);
  } else if (level == 1) {
    // Lines of the years and a dark moustache over a firm mouth.
    p.setPen(QPen(QColor(160, 110, 90), 0.6));
    p.drawLine(QPointF(ex - 7, 42), QPointF(ex - 6, 49));
    p.drawLine(QPointF(ex + 7, 42), QPointF(ex + 6, 49));
    p.setPen(Qt::NoPen);
    p.setBrush(hair[1]);
    p.drawEllipse(QRectF(ex - 6, 45.5, 12, 3.5));
    p.setPen(QPen(QColor(120, 60, 50), 1));
    p.drawLine(QPointF(ex - 3, 50.5), QPointF(ex + 3, 50.5));
  } else {
    // A full grey beard and moustache, and a stern mouth in it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 214, 212));
    QPainterPath beard;
    beard.moveTo(face.left() + 1, 40);
    beard.cubicTo(face.left() + 2, 62, face.right() - 2, 62, face.right() - 1, 40);
    beard.lineTo(face.right() - 5, 44);
    beard.cubicTo(ex + 4, 47, ex - 4, 47, face.left() + 5, 44);
    beard.closeSubpath();
    p.drawPath(beard);
    p.setBrush(QColor(196, 196, 194));
    p.drawEllipse(QRectF(ex - 7, 44.5, 14, 4));
    p.setPen(QPen(QColor(110, 50, 50), 1));
    p.drawLine(QPointF(ex - 2.5, 50.5), QPointF(ex + 2.5, 50.5));
    p.setPen(QPen(QColor(150, 110, 90), 0.6));
    p.drawLine(QPointF(ex - 8, 29), QPointF(ex + 8, 29));
  }
  // The cap: white top for the cadet, navy with gold on the peak for the captain, navy with a
  // gold band and two rows of oak leaves for the admiral.
  p.setPen(QPen(QColor(10, 10, 20), 0.6));
  p.setBrush(level == 0 ? QColor(246, 246, 242) : navy);
  p.drawEllipse(QRectF(face.left() - 5, 12, face.width() + 10, 12));
  p.setBrush(level == 2 ? gold.darker(115) : QColor(20, 20, 24));
  p.drawRect(QRectF(face.left() - 1, 19, face.width() + 2, 6));
  p.setBrush(QColor(16, 16, 18));
  QPainterPath peak;
  peak.moveTo(face.left() - 1, 25);
  peak.cubicTo(face.left() + 4, 31, face.right() - 4, 31, face.right() + 1, 25);
  peak.closeSubpath();
  p.drawPath(peak);
  if (level >= 1) {
    p.setPen(QPen(gold, 1.1));
    for (int row = 0; row < level; ++row)
      for (double u = face.left() + 3; u < face.right() - 2; u += 3)
        p.drawLine(QPointF(u, 26.2 + row * 1.6), QPointF(u + 1.8, 27.2 + row * 1.6));
    p.setPen(QPen(gold, 0.7));
    p.drawLine(QPointF(face.left(), 25), QPointF(face.right(), 25));
  }
  // The badge: a small anchor in a wreath, larger with the rank.
  p.setPen(QPen(gold, 0.9));
  p.setBrush(Qt::NoBrush);
  const double bx = face.center().x(), br = 2.6 + level;
  p.drawEllipse(QPointF(bx, 19), br, br * 0.8);
  p.drawLine(QPointF(bx, 17), QPointF(bx, 21.5));
  p.drawArc(QRectF(bx - 1.8, 19.5, 3.6, 2.5), 180 * 16, 180 * 16);
  p.end();
  return big.scaled(76, 93, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

void MakeMenuPictures(const Shared& s) {
  const fs::path meni = s.game / kMeni;
  // The menu: a fleet under way by day, the right side open for the emblem and title.
  {
    Rng rng(5);
    SceneSetup scene;
    scene.seed = 5;
    scene.horizon = 0.5;
    scene.land = 1;
    scene.ships = Fleet(rng, 6, false, false, 0.06, 0.6, true, true);
    QImage img = PaintScene(800, 600, scene);
    Vignette(img);
    WriteBmp(img, meni / "uvod.bmp");
  }
  WriteBmp(SteelBoard(800, 600, 11), meni / "TIRP.BMP");
  WriteBmp(SteelBoard(798, 232, 12), meni / "KRATKITIRP.BMP");
  WriteBmp(Panel(205, 290, QColor(18, 30, 80), QColor(28, 44, 104), 13), meni / "maska.BMP");
  WriteBmp(Panel(205, 290, QColor(80, 22, 22), QColor(104, 32, 32), 14), meni / "maska2.BMP");
  {
    QImage strip = NewOpaque(200, 39, QColor(18, 30, 80));
    QPainter p(&strip);
    QLinearGradient g(0, 0, 0, 39);
    g.setColorAt(0, QColor(120, 150, 190));
    g.setColorAt(0.6, QColor(180, 200, 220));
    g.setColorAt(0.61, QColor(30, 70, 120));
    g.setColorAt(1, QColor(16, 40, 80));
    p.fillRect(strip.rect(), g);
    DrawSideUnit(p, QRectF(30, 8, 140, 17), TypeLook(56), PlayerPalette());
    p.end();
    WriteBmp(strip, meni / "MALIbrod.BMP");
  }
  WriteBmp(Headquarters(), meni / "HQ.BMP");
  FleetPages(s.game);
  // Carrier, battlecruiser and carrier task force of the tutorial pages and the campaign.
  {
    // The campaign selection writes its kind, the side and its buttons over the carriers.
    QImage nos = Scene800(501, Time::Day, Waters::Tropical, 1, true, false, 5, 0, true);
    DarkPlate(nos, QRect(18, 20, 296, 256));
    DarkPlate(nos, QRect(322, 554, 486, 54));
    WriteBmp(nos, meni / "GOTOVnos.BMP");
  }
  WriteBmp(Scene800(502, Time::Storm, Waters::Northern, 0, false, false, 3, 0, false), meni / "GOTOVHOOD.BMP");
  WriteBmp(Scene800(503, Time::Dawn, Waters::Tropical, 2, true, false, 4, 0, true), meni / "GOTOVSARA.BMP");
  const char* wins[4] = {"POBusa.BMP", "POBnem.BMP", "POBeng.BMP", "POBjap.BMP"};
  for (int side = 1; side <= 4; ++side) {
    QImage img = Scene800(600 + side, Time::Dawn, NationWaters(side), 1, side != 2, true, 5, 2, side != 2);
    EndPlaques(img, side == 2 || side == 3);
    WriteBmp(img, meni / wins[side - 1]);
  }
  {
    SceneSetup scene;
    scene.seed = 666;
    scene.time = Time::Night;
    Rng rng(666);
    scene.ships = Fleet(rng, 3, false, false, 0.2, 0.8, false, false);
    for (auto& sh : scene.ships) sh.burning = true;
    QImage img = PaintScene(800, 600, scene);
    EndPlaques(img, true);
    WriteBmp(img, meni / "PORAZ.BMP");
  }
  WriteJpeg(MessagePicture(0, 71), meni / "AVIO.JPG");
  WriteJpeg(MessagePicture(2, 72), meni / "LUKAPC.JPG");  // the player took the port
  WriteJpeg(MessagePicture(1, 73), meni / "LUKA.JPG");    // the computer took it
  WriteJpeg(MessagePicture(3, 74), meni / "PORUKA.JPG");
  const fs::path one = s.game / "BMP" / "1";
  WriteJpeg(Portrait(0), one / "CADET.JPG");
  WriteJpeg(Portrait(1), one / "CAPTAIN.JPG");
  WriteJpeg(Portrait(2), one / "ADMIRAL.JPG");
}

}  // namespace art
