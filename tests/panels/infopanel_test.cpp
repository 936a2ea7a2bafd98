// The info panel, the group list, the combat bars and the status strip, checked by pixels
// against pictures the tests draw themselves from the layout rules: every rectangle, pip,
// icon and pattern cell at its place, and only the texts left out of the comparison (their
// places are checked for ink of the right colour).
#include <gtest/gtest.h>

#include <QPainter>
#include <QRegion>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../display/testsheets.h"
#include "../platform/app.h"
#include "core/paths.h"
#include "display/graphics.h"
#include "display/infopanel.h"
#include "display/mapsurfaces.h"
#include "state/gamestate.h"
#include "state/unittypes.h"

namespace {

const QColor kNavy{0, 0, 128}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0}, kYellow{255, 255, 0},
    kSilver{192, 192, 192}, kGrey{128, 128, 128}, kAqua{0, 255, 255};
const QColor kPatternCell{200, 60, 90};    // the test's BRUSH2.BMP
const QColor kGroupGround{30, 90, 40};     // the test's maska.BMP
const QColor kPlayerGround{20, 40, 100};   // the player's block ground
const QColor kEnemyGround{100, 30, 30};    // the computer's block ground

// The unit sheet and picture number within it of PlayerUnitImages picture row `row`.
int UnitSheet(int row) { return row < 16 ? kObj : row < 33 ? kObj2 : kObj3; }
int FirstRow(int sheet) { return sheet == kObj ? 0 : sheet == kObj2 ? 16 : 33; }

// The colour of large type picture `i`: the sheet is read column by column, eight columns
// of three rows above five columns of three rows.
QRgb TypePictureColour(int i) {
  const int column = i < 24 ? i / 3 : (i - 24) / 3;
  const int row = i < 24 ? i % 3 : 3 + (i - 24) % 3;
  return PictureColour(kVelika, row * 8 + column);
}

class InfoPanelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    TestApp();
    folder_ = MakeTestGameFolder("panels");
    QImage brush(7, 7, QImage::Format_RGB32);
    brush.fill(kPatternCell);
    brush.save(QString::fromStdString(folder_ + "/BMP/BRUSH2.BMP"), "BMP");
    std::filesystem::create_directories(folder_ + "/BMP/MENI");
    QImage group(205, 290, QImage::Format_RGB32);
    group.fill(kGroupGround);
    group.save(QString::fromStdString(folder_ + "/BMP/MENI/maska.BMP"), "BMP");
    GameFolder = folder_;
    LoadGraphics();
  }

  void SetUp() override {
    GameFolder = folder_;
    InitUnitTypes();
    BuildFirePatterns();
    ResetGameState();
    FontScale = 1.0;
    PlayerSide = 2;
    EnemySide = 3;
    panel_.fill(kNavy);
    buffer_.fill(Qt::magenta);
    playerGround_.fill(kPlayerGround);
    enemyGround_.fill(kEnemyGround);
  }
  void TearDown() override {
    Surfaces = MapSurfaces{};
    ResetGameState();
  }

  InfoPanelSurfaces Panel() { return {&panelCanvas_, &buffer_, &playerGround_, &enemyGround_}; }

  // A unit of `type` in play with the type's range, and the given fire, armour and speed.
  static UnitRecord& MakeUnit(u16 id, u8 type, u8 fire, u8 armour, u8 speed, const char* name = "Ajax") {
    UnitRecord& u = OBJ[id];
    u.TIP = type;
    u.IME = name;
    u.PALJBA = fire;
    u.oklop = armour;
    u.Speed = speed;
    u.Range = UnitTypes[type].Range;
    u.BMP = UnitTypes[type].PictureRow;
    u.Active = 1;
    u.X = 10;
    u.Y = 10;
    return u;
  }

  // ---- the reference, drawn from the layout rules ----

  struct Reference {
    QImage image;
    QRegion texts;  // left out of the comparison
  };

  static void Box(QImage& image, int x1, int y1, int x2, int y2, const QColor& colour) {
    QPainter p(&image);
    p.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), colour);
  }
  static void Outline(QImage& image, int x1, int y1, int x2, int y2, const QColor& colour) {
    Box(image, x1, y1, x2, y1 + 1, colour);
    Box(image, x1, y2 - 1, x2, y2, colour);
    Box(image, x1, y1, x1 + 1, y2, colour);
    Box(image, x2 - 1, y1, x2, y2, colour);
  }

  // The block of `unit` as the rules lay it out, its origin at (0, oy) of `r`.
  static void ReferenceBlock(Reference& r, u16 unit, int oy, int typePicture, std::vector<int> icons) {
    const UnitRecord& u = OBJ[unit];
    const bool player = unit <= 60200;
    const QColor side = player ? kNavy : kRed;
    QImage& im = r.image;
    auto box = [&](int x1, int y1, int x2, int y2, const QColor& c) { Box(im, x1, oy + y1, x2, oy + y2, c); };
    Box(im, 0, oy, 205, 290, player ? kPlayerGround : kEnemyGround);
    box(3, 34, 143, 67, kSilver);
    box(12, 34, 132, 67, TypePictureColour(typePicture));
    Outline(im, 3, oy + 34, 143, oy + 67, side);
    box(6, 37, 22, 49, kBlue);
    box(7, 38, 21, 48, PictureColour(player ? kOzn : kOznPc, UnitTypes[u.TIP].MarkIndex));
    box(148, 34, 200, 67, PictureColour(kZastave, (player ? PlayerSide : EnemySide) - 1));
    r.texts += QRect(0, oy, 144, 34);   // class, type name and unit name
    r.texts += QRect(0, oy + 68, 50, 62);  // FIRE, ARMOR, SPEED, SONAR
    const int values[3] = {u.PALJBA, u.oklop, u.Speed};
    const QColor colours[3] = {kRed, kBlack, kBlue};
    for (int row = 0; row < 3; ++row) {
      const int y = 75 + 15 * row;
      for (int k = 1; k <= 10; ++k) box(68 + 7 * k, y, 68 + 7 * k + 5, y + 6, kSilver);
      for (int k = 1; k <= values[row]; ++k) box(68 + 7 * k, y, 68 + 7 * k + 5, y + 6, colours[row]);
      if (values[row] > 0) {
        box(57, y - 4, 72, y + 8, kSilver);
        r.texts += QRect(58, oy + y - 6, 18, 15);  // the number
      }
    }
    r.texts += QRect(51, oy + 75 + 45 - 7, 30, 16);  // YES / NO
    for (std::size_t n = 0; n < icons.size(); ++n)
      box(145 + 20 * static_cast<int>(n), 2, 162 + 20 * static_cast<int>(n), 19, PictureColour(kSteta, icons[n]));
    const u8 t = u.TIP;
    const bool lit = !(t >= 1 && t <= 9) && !(t >= 90 && t <= 99);
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx) {
        const int x = 170 + 8 * dx, y = 96 + 8 * dy;
        QColor c = kBlue;
        if (lit && FirePatterns(u.Range, dx, dy) == 1) c = SonarTypes[t] ? kAqua : kPatternCell;
        if (dx == 0 && dy == 0) c = kNavy;
        box(x, y, x + 7, y + 7, c);
      }
  }

  // The pixels of `actual` that differ from the reference outside its texts.
  static std::string Differences(const QImage& actual, const Reference& r, QRect area = {}) {
    if (area.isNull()) area = r.image.rect();
    std::ostringstream out;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) {
        if (r.texts.contains(QPoint(x, y))) continue;
        const QRgb a = actual.pixel(x, y) & 0xFFFFFF, e = r.image.pixel(x, y) & 0xFFFFFF;
        if (a == e) continue;
        if (count++ < 8) out << " (" << x << "," << y << ") is " << std::hex << a << " not " << e << std::dec;
      }
    if (count) out << " - " << count << " pixels differ";
    return out.str();
  }

  // True when `area` of `image` holds a pixel of about `colour`: the ink of a text, whose
  // smoothed edges may leave a thin letter without a pixel of the pure colour.
  static bool HasInk(const QImage& image, QRect area, const QColor& colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) {
        const QColor c = QColor::fromRgb(image.pixel(x, y));
        if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                std::abs(c.blue() - colour.blue()) <= 96)
          return true;
      }
    return false;
  }
  // The rightmost column of `area` that holds a pixel other than `ground`.
  static int RightmostInk(const QImage& image, QRect area, const QColor& ground) {
    for (int x = area.right(); x >= area.left(); --x)
      for (int y = area.top(); y <= area.bottom(); ++y)
        if ((image.pixel(x, y) & 0xFFFFFF) != (ground.rgb() & 0xFFFFFF)) return x;
    return -1;
  }

  Reference Start(const QColor& ground) {
    Reference r{QImage(205, 290, QImage::Format_RGB32), {}};
    r.image.fill(ground);
    return r;
  }

  static inline std::string folder_;
  QImage panel_{205, 290, QImage::Format_RGB32};
  QImage buffer_{205, 290, QImage::Format_RGB32};
  QImage playerGround_{205, 290, QImage::Format_RGB32};
  QImage enemyGround_{205, 290, QImage::Format_RGB32};
  Canvas panelCanvas_{&panel_};
};

TEST_F(InfoPanelTest, AnOwnDestroyerHitFromEverySideShowsThreeIconsAndAquaPattern) {
  UnitRecord& u = MakeUnit(60001, 43, 3, 5, 7, "Kidd");
  u.AttackKinds = 111;  // air, gunfire and torpedo
  u.PortArtilleryHit = 1;
  DrawUnitInfoOn(Panel(), 60001, 1);
  Reference r = Start(kNavy);
  // Port artillery takes the third place, over the torpedo.
  ReferenceBlock(r, 60001, 0, 10, {0, 1, 3});
  EXPECT_EQ(Differences(panel_, r), "");
  EXPECT_TRUE(HasInk(panel_, QRect(2, 17, 140, 16), kNavy)) << "the name in the side colour";
  EXPECT_TRUE(HasInk(panel_, QRect(2, 17, 140, 16), kYellow)) << "with its shadow";
  EXPECT_TRUE(HasInk(panel_, QRect(2, 1, 140, 15), kBlack)) << "class and type name";
  EXPECT_TRUE(HasInk(panel_, QRect(58, 69, 15, 14), kNavy)) << "the FIRE number";
  EXPECT_TRUE(HasInk(panel_, QRect(51, 113, 30, 15), kNavy)) << "YES";
  EXPECT_TRUE(HasInk(panel_, QRect(2, 70, 45, 60), kNavy)) << "the labels";
}

TEST_F(InfoPanelTest, AttackIconsTakeThePlacesInTheirOrder) {
  struct Case {
    u8 kinds;
    u8 portArtillery;
    std::vector<int> icons;
  };
  const Case cases[] = {
      {0, 0, {}}, {100, 0, {0}}, {10, 0, {1}}, {1, 0, {2}}, {11, 0, {1, 2}}, {101, 1, {0, 2, 3}},
      {0, 1, {3}}, {110, 1, {0, 1, 3}}, {111, 0, {0, 1, 2}}, {11, 1, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kinds) + " / " + std::to_string(c.portArtillery));
    UnitRecord& u = MakeUnit(60002, 80, 2, 5, 5);
    u.AttackKinds = c.kinds;
    u.PortArtilleryHit = c.portArtillery;
    DrawUnitInfoOn(Panel(), 60002, 1);
    Reference r = Start(kNavy);
    ReferenceBlock(r, 60002, 0, 12, c.icons);
    EXPECT_EQ(Differences(panel_, r), "");
  }
}

TEST_F(InfoPanelTest, AComputerCruiserWithoutShotsFillsTheLowerBlockOnly) {
  UnitRecord& u = MakeUnit(60201, 53, 0, 7, 3, "Kirov");
  u.AttackKinds = 111;  // a computer unit shows no attack icons
  // The upper block keeps the own unit drawn before.
  MakeUnit(60001, 43, 3, 5, 7);
  DrawUnitInfoOn(Panel(), 60001, 1);
  DrawUnitInfoOn(Panel(), 60201, 1);
  Reference r = Start(kNavy);
  ReferenceBlock(r, 60001, 0, 10, {});
  ReferenceBlock(r, 60201, 130, 7, {});
  EXPECT_EQ(Differences(panel_, r), "");
  EXPECT_TRUE(HasInk(panel_, QRect(2, 147, 140, 16), kRed)) << "the name in red";
  EXPECT_FALSE(HasInk(panel_, QRect(57, 199, 18, 16), kRed)) << "no FIRE number at 0";

  // Hovering away: the lower block is its ground again, the upper one untouched.
  DrawUnitInfoOn(Panel(), 60201, 0);
  Reference cleared = Start(kNavy);
  ReferenceBlock(cleared, 60001, 0, 10, {});
  Box(cleared.image, 0, 130, 205, 290, kEnemyGround);
  cleared.texts = QRegion(QRect(0, 0, 205, 130)) & r.texts;
  EXPECT_EQ(Differences(panel_, cleared), "");
}

TEST_F(InfoPanelTest, PortArtilleryAndShipsWithoutGunsShowTheirGrids) {
  struct Case {
    u16 id;
    u8 type;
    int picture;
  };
  // Computer port artillery with more armour than the scale holds; a transport and an
  // auxiliary of the player, whose grids show only the blue squares and the navy centre.
  const Case cases[] = {{60201, 100, 26}, {60001, 2, 23}, {60002, 90, 23}, {60003, 6, 21}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    panel_.fill(kNavy);
    MakeUnit(c.id, c.type, c.type == 100 ? 2 : 0, c.type == 100 ? 12 : 4, c.type == 100 ? 0 : 3);
    DrawUnitInfoOn(Panel(), c.id, 1);
    Reference r = Start(kNavy);
    ReferenceBlock(r, c.id, c.id > 60200 ? 130 : 0, c.picture, {});
    EXPECT_EQ(Differences(panel_, r), "");
  }
}

TEST_F(InfoPanelTest, NoSelectionAndGroupRedrawOnClear) {
  DrawUnitInfoOn(Panel(), 0, 1);
  Reference ground = Start(kPlayerGround);
  EXPECT_EQ(Differences(panel_, ground), "") << "unit 0 draws the ground only";
  // A word that names no unit record does the same, and its bars draw nothing.
  for (u16 bad : {u16{7}, u16{60000}, u16{60401}, u16{65535}}) {
    panel_.fill(kNavy);
    DrawUnitInfoOn(Panel(), bad, 1);
    EXPECT_EQ(Differences(panel_, ground), "") << bad;
    DrawCombatStatBarOn(Panel(), bad, 1);
    EXPECT_EQ(Differences(panel_, ground), "") << bad;
  }

  // With a group selected, clearing the computer block brings the group list back, except
  // while the rules wait for a fire target.
  MakeUnit(60001, 43, 1, 1, 1);
  MakeUnit(60201, 53, 1, 1, 1);
  GroupSelection[0] = 1;
  GroupSelection[1] = 60001;
  GroupMode = 1;
  GameMode = 2;
  DrawUnitInfoOn(Panel(), 60201, 0);
  EXPECT_EQ(panel_.pixel(100, 200) & 0xFFFFFF, kEnemyGround.rgb() & 0xFFFFFF);
  EXPECT_EQ(panel_.pixel(100, 100) & 0xFFFFFF, kPlayerGround.rgb() & 0xFFFFFF);
  GameMode = 1;
  DrawUnitInfoOn(Panel(), 60201, 0);
  EXPECT_EQ(panel_.pixel(100, 200) & 0xFFFFFF, kGroupGround.rgb() & 0xFFFFFF) << "the group list is back";
  // Clearing the own block never draws the list.
  panel_.fill(kNavy);
  DrawUnitInfoOn(Panel(), 60001, 0);
  EXPECT_EQ(panel_.pixel(100, 200) & 0xFFFFFF, kPlayerGround.rgb() & 0xFFFFFF);
}

TEST_F(InfoPanelTest, LongNamesAreCutBeforeTheIconsAndThePictures) {
  UnitRecord& u = MakeUnit(60001, 72, 2, 6, 3, "WWWWWWWWWWWWWWW");
  u.AttackKinds = 100;
  DrawUnitInfoOn(Panel(), 60001, 1);
  // "AntiSub Air.Carrier" and a name of fifteen wide letters both end left of the icons.
  EXPECT_LE(RightmostInk(panel_, QRect(0, 0, 145, 34), kPlayerGround), 143);
  Reference r = Start(kNavy);
  ReferenceBlock(r, 60001, 0, 27, {0});
  EXPECT_EQ(Differences(panel_, r), "");

  GroupSelection[0] = 1;
  GroupSelection[1] = 60001;
  DrawGroupPanelOn(panelCanvas_);
  EXPECT_LE(RightmostInk(panel_, QRect(22, 6, 98, 14), kGroupGround), 119);
}

TEST_F(InfoPanelTest, AGroupOfFifteenListsTenLines) {
  const u8 types[15] = {90, 53, 43, 20, 63, 10, 80, 46, 50, 73, 43, 43, 43, 43, 43};
  GroupSelection[0] = 15;
  for (int i = 0; i < 15; ++i) {
    const u16 id = static_cast<u16>(60001 + i);
    MakeUnit(id, types[i], static_cast<u8>(1 + i % 4), static_cast<u8>(2 + i % 5), static_cast<u8>(1 + i % 7));
    GroupSelection[i + 1] = id;
  }
  panel_.fill(kNavy);
  DrawGroupPanelOn(panelCanvas_);
  Reference r = Start(kGroupGround);
  for (int line = 1; line <= 10; ++line) {
    const UnitRecord& u = OBJ[GroupSelection[line]];
    const int y = 25 * (line - 1) + 6;
    r.texts += QRect(0, y, 120, 15);
    // The unit facing west, and a two-cell ship's stern beside it; only the opaque part of
    // each test picture shows.
    const auto picture = [&](int row, int x) {
      const int sheet = UnitSheet(row);
      const QPoint at = SamplePoint(sheet, row) + QPoint(x, y - 15);
      const QRect opaque = row % 2 == 0 ? QRect(14, 14, 7, 10) : QRect(21, 14, 7, 10);
      Box(r.image, at.x(), at.y(), at.x() + opaque.width(), at.y() + opaque.height(),
          PictureColour(sheet, (row - FirstRow(sheet)) * 8 + 4));
    };
    picture(u.BMP, 120);
    if (u.TIP >= 50 && u.TIP <= 79) picture(u.BMP + 1, 162);
    const auto pips = [&](int n, int x0, const QColor& c) {
      for (int k = 1; k <= n; ++k) Box(r.image, x0 + 5 * (k - 1), y + 16, x0 + 5 * (k - 1) + 3, y + 19, c);
    };
    pips(u.PALJBA, 2, kRed);
    pips(u.oklop, 35, kBlack);
    pips(u.Speed, 80, kBlue);
    EXPECT_TRUE(HasInk(panel_, QRect(2, y, 18, 14), kYellow)) << "the class on yellow, line " << line;
    EXPECT_TRUE(HasInk(panel_, QRect(2, y, 18, 14), kBlack)) << "line " << line;
    EXPECT_TRUE(HasInk(panel_, QRect(22, y, 90, 14), kYellow)) << "the name, line " << line;
  }
  EXPECT_EQ(Differences(panel_, r), "");
  EXPECT_EQ(panel_.pixel(60, 260) & 0xFFFFFF, kGroupGround.rgb() & 0xFFFFFF) << "no eleventh line";
}

TEST_F(InfoPanelTest, TheGroupListSetsItsOwnFont) {
  MakeUnit(60001, 43, 1, 1, 1, "Kidd");
  GroupSelection[0] = 1;
  GroupSelection[1] = 60001;
  DrawGroupPanelOn(panelCanvas_);
  const QImage first = panel_.copy();
  // Whatever the panel's canvas was last set to, the list looks the same.
  panelCanvas_.Font = CanvasFont{"TIMES NEW ROMAN", 20, kRed, true};
  panelCanvas_.Brush = CanvasBrush{kRed};
  DrawGroupPanelOn(panelCanvas_);
  EXPECT_EQ(panel_, first);
}

TEST_F(InfoPanelTest, CombatBarsRedrawnAfterAHitShowTheNewValues) {
  MakeUnit(60001, 43, 3, 5, 7, "Kidd");
  MakeUnit(60201, 53, 2, 1, 3, "Kirov");
  DrawUnitInfoOn(Panel(), 60001, 1);
  DrawUnitInfoOn(Panel(), 60201, 1);
  // The attacker spends a shot and the target loses its last armour point; then a second
  // shot leaves the attacker with one.
  OBJ[60001].PALJBA = 2;
  OBJ[60201].oklop = 0;
  DrawCombatStatBarOn(Panel(), 60001, 1);
  DrawCombatStatBarOn(Panel(), 60201, 2);
  Reference r = Start(kNavy);
  ReferenceBlock(r, 60001, 0, 10, {});
  ReferenceBlock(r, 60201, 130, 7, {});
  EXPECT_EQ(Differences(panel_, r), "");
  EXPECT_FALSE(HasInk(panel_, QRect(57, 130 + 84, 18, 16), kRed)) << "the old ARMOR number is gone";
  // The bars drawn in combat are the bars of a block drawn anew.
  const QImage combat = panel_.copy();
  DrawUnitInfoOn(Panel(), 60001, 1);
  DrawUnitInfoOn(Panel(), 60201, 1);
  EXPECT_EQ(combat, panel_);
  // SONAR in combat stands one pixel lower.
  QImage before = panel_.copy();
  DrawCombatStatBarOn(Panel(), 60001, 4);
  EXPECT_NE(before, panel_);
}

TEST_F(InfoPanelTest, TheStripCountsTheUnitsThatHaveActed) {
  QImage screen(800, 600, QImage::Format_RGB32);
  screen.fill(kBlack);
  Canvas canvas(&screen);
  // Fifteen slots: three destroyed, and five of the twelve in play have acted (not the
  // first five: the strip is a gauge).
  GNOBROD = 15;
  for (u16 s = 1; s <= 15; ++s) MakeUnit(static_cast<u16>(60000 + s), 43, 1, 1, 1);
  for (u16 s : {3, 8, 11}) OBJ[60000 + s].Active = 0;
  for (u16 s : {2, 5, 8, 9, 13, 14}) OBJ[60000 + s].Acted = 1;  // 8 is not in play
  OBJ[60004].X = 0;  // a plane waiting for deployment is in play
  DrawShipStatusStripOn(canvas);
  Reference r{QImage(800, 600, QImage::Format_RGB32), {}};
  r.image.fill(kBlack);
  Box(r.image, 0, 592, 595, 598, kGrey);
  for (int n = 1; n <= 12; ++n) {
    const int x = 9 + 12 * (n - 1);
    Box(r.image, x, 592, x + 9, 598, n <= 5 ? kSilver : kNavy);
    Outline(r.image, x, 592, x + 9, 598, n <= 5 ? kNavy : kYellow);
  }
  EXPECT_EQ(Differences(screen, r), "");
}

}  // namespace
