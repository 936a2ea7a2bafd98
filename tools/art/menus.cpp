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

QImage Portrait(int level) {
  // A head and shoulders in uniform; the sleeve rings and cap badge grow with the level.
  QImage img = NewOpaque(76, 93, QColor(120, 130, 150));
  QPainter p(&img);
  Antialias(p);
  QLinearGradient g(0, 0, 0, 93);
  g.setColorAt(0, QColor(150, 170, 196));
  g.setColorAt(1, QColor(70, 80, 100));
  p.fillRect(img.rect(), g);
  p.setPen(QPen(QColor(20, 24, 40), 1));
  p.setBrush(QColor(22, 30, 64));
  p.drawRoundedRect(QRectF(6, 62, 64, 40), 18, 18);
  p.setBrush(QColor(240, 240, 236));
  p.drawPolygon(QPolygonF({{30, 62}, {46, 62}, {38, 78}}));
  p.setBrush(QColor(222, 184, 150));
  p.drawRect(QRectF(32, 50, 12, 14));
  p.drawEllipse(QRectF(24, 22, 28, 34));
  p.setBrush(QColor(40, 30, 20));
  p.drawEllipse(QPointF(33, 37), 1.6, 1.6);
  p.drawEllipse(QPointF(43, 37), 1.6, 1.6);
  p.setPen(QPen(QColor(120, 70, 60), 1.2));
  p.drawLine(QPointF(34, 47), QPointF(42, 47));
  if (level == 2) {
    p.setPen(QPen(QColor(200, 200, 200), 2));
    p.drawLine(QPointF(28, 44), QPointF(30, 52));
    p.drawLine(QPointF(48, 44), QPointF(46, 52));
  }
  p.setPen(QPen(QColor(10, 10, 20), 1));
  p.setBrush(level == 0 ? QColor(240, 240, 236) : QColor(22, 30, 64));
  p.drawRoundedRect(QRectF(20, 16, 36, 10), 4, 4);
  p.setBrush(QColor(20, 20, 24));
  p.drawRect(QRectF(22, 24, 32, 4));
  p.setBrush(QColor(226, 184, 60));
  p.drawEllipse(QPointF(38, 21), 2.5 + level, 2.5 + level * 0.5);
  for (int k = 0; k <= level; ++k) p.fillRect(QRectF(10, 86 - k * 4, 16, 2), QColor(226, 184, 60));
  p.end();
  return img;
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
