#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "display/cellrender.h"
#include "display/minimap.h"
#include "display/views.h"
#include "renderfixture.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/unittypes.h"

namespace {

using Views = RenderTest;
using MiniMap = RenderTest;

const QRgb kBlack = qRgb(0, 0, 0), kBlue = qRgb(0, 0, 255), kNavy = qRgb(0, 0, 128), kRed = qRgb(255, 0, 0),
           kGreen = qRgb(0, 128, 0), kYellow = qRgb(255, 255, 0), kSilver = qRgb(192, 192, 192);

// The pixel of the map box at `sample` inside the tactical cell of map cell (x, y).
QRgb TacticalPixel(const QImage& box, i32 x, i32 y, QPoint sample) {
  return box.pixel((x - ViewOriginX - 1) * CellSize + sample.x(), (y - ViewOriginY - 1) * CellSize + sample.y());
}

void AddPort(u8 x, u8 y, MapCell code) {
  const long n = ++Ports[0].X;
  Ports[n].X = x;
  Ports[n].Y = y;
  GM(x, y) = code;
}

}  // namespace

TEST_F(Views, TacticalViewDrawsEveryCellAtItsPlace) {
  ViewOriginX = 10;
  ViewOriginY = 20;
  GM(11, 21) = 500;     // the view's first cell
  GM(24, 34) = 59950;   // its last: land codes up to 59999 are drawn
  GM(15, 25) = 60000;   // no valid code: the box keeps what it showed
  PlaceUnit(60201, 43, 16, 25, 0, 3800);
  OBJ[60201].VID = 0;   // a computer ship the player does not see
  PlaceUnit(60001, 43, 17, 25, 0);
  OBJ[60001].BMP = 4;
  RedrawTacticalView();
  EXPECT_EQ(TacticalPixel(box_, 11, 21, kTileSample), Colour(kTex, 4));
  EXPECT_EQ(TacticalPixel(box_, 24, 34, kLandSample), Colour(kZem, 49));
  EXPECT_EQ(TacticalPixel(box_, 12, 21, kGroundSample), Colour(kPoz, 0));
  EXPECT_EQ(TacticalPixel(box_, 15, 25, kGroundSample), kBlack);
  EXPECT_EQ(TacticalPixel(box_, 16, 25, kSymbolSample), Colour(kSim, 1));
  EXPECT_EQ(TacticalPixel(box_, 16, 25, kEvenUnitSample), Colour(kPoz, 0));
  EXPECT_EQ(TacticalPixel(box_, 17, 25, kEvenUnitSample), Colour(kObj, 32));
}

// The range circle is drawn over the view in not-XOR: drawn again it leaves the view as
// it is without one.
TEST_F(Views, RangeCircleDrawnTwiceLeavesNoTrace) {
  PlaceUnit(60001, 63, 7, 7, 0);
  GMARKobj = 60001;
  RedrawTacticalView();
  const QImage plain = box_.copy();
  ShowRangeCircle = 1;
  RedrawTacticalView();
  EXPECT_NE(box_, plain);
  DrawRangeCircle(60001);
  EXPECT_EQ(box_, plain);
  // A computer unit and a unit without a range circle draw none.
  PlaceUnit(60201, 63, 8, 8, 0);
  DrawRangeCircle(60201);
  PlaceUnit(60002, 2, 9, 9, 0);
  DrawRangeCircle(60002);
  EXPECT_EQ(box_, plain);
}

TEST_F(Views, StrategicViewShrinksCellsIntoItsSquares) {
  ShowStrategicView();
  GM(1, 1) = 37000;
  GM(2, 1) = 60000;
  GM(28, 28) = 500;
  RedrawStrategicView();
  // 42 pixels to 21: a cell's picture in its 21-pixel square.
  EXPECT_EQ(box_.pixel(kLandSample.x() / 2, kLandSample.y() / 2), Colour(kZem, 0));
  EXPECT_EQ(box_.pixel(21 + 10, 10), kBlue);  // not drawn: the blue fill
  EXPECT_EQ(box_.pixel(27 * 21 + kTileSample.x() / 2, 27 * 21 + kTileSample.y() / 2), Colour(kTex, 4));
  EXPECT_EQ(box_.pixel(3 * 21 + 10, 19), Colour(kPoz, 5));  // open sea, strategic ground

  // On a 24-cell map: 20 x 20 cells of 30 pixels, the last cut at the box's edge.
  MapWidth = MapHeight = 24;
  GM(20, 20) = 37000;
  GM(20, 1) = 0;
  RedrawStrategicView();
  EXPECT_EQ(box_.pixel(19 * 30 + 11, 19 * 30 + 8), Colour(kZem, 0));
  EXPECT_EQ(box_.pixel(19 * 30 + 10, 20), Colour(kPoz, 5));

  // A single cell redrawn in the strategic view lands in its square, shrunk.
  MapWidth = MapHeight = 96;
  ViewOriginX = ViewOriginY = 0;
  RedrawStrategicView();
  GM(3, 3) = 37000;
  const QImage before = box_.copy();
  ShowMapCell(3, 3);
  EXPECT_EQ(box_.pixel(2 * 21 + 8, 2 * 21 + 6), Colour(kZem, 0));
  EXPECT_EQ(box_.pixel(3 * 21 + 1, 3 * 21 + 1), before.pixel(3 * 21 + 1, 3 * 21 + 1));
  // ... and in the tactical view at its full-size place.
  ShowTacticalView();
  ShowMapCell(3, 3);
  EXPECT_EQ(TacticalPixel(box_, 3, 3, kLandSample), Colour(kZem, 0));
}

// A cell redrawn on its own in the strategic view gives the pixels the full redraw gave it:
// redrawing unchanged cells changes nothing, on both cell sizes.
TEST_F(Views, AStrategicCellRedrawnAloneMatchesTheFullRedraw) {
  ShowStrategicView();
  for (i32 size : {96, 24}) {
    SCOPED_TRACE(size);
    MapWidth = MapHeight = size;
    ViewOriginX = ViewOriginY = 0;
    GM(4, 5) = 37000;
    GM(6, 6) = 500;
    GM(20, 20) = 37000;  // on the small map, the last square is cut at the box's edge
    PlaceUnit(60001, 53, 8, 7, 0, 500);
    PlaceUnit(60002, 86, 3, 9, 3);
    RedrawStrategicView();
    const QImage full = box_.copy();
    for (const QPoint cell : {QPoint(4, 5), QPoint(6, 6), QPoint(8, 7), QPoint(7, 7), QPoint(3, 9), QPoint(20, 20),
                              QPoint(1, 1)})
      ShowMapCell(cell.x(), cell.y());
    EXPECT_EQ(box_, full);
  }
}

TEST_F(MiniMap, LayoutByMapSize) {
  struct Case {
    i32 size;
    u8 scale;
    u8 offset;
  };
  const Case cases[] = {
      {96, 2, 4}, {72, 2, 28}, {66, 3, 1}, {54, 3, 19}, {48, 4, 4}, {42, 4, 16}, {36, 4, 28}, {24, 4, 52},
      {18, 4, 64},
      // Sizes between the ranges still get a scale at which the map fits.
      {40, 4, 20}, {50, 4, 0}, {52, 3, 22}, {70, 2, 30}, {100, 2, 0}, {10, 4, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    MapWidth = MapHeight = c.size;
    MiniMapScale = 0;
    LayoutMiniMap();
    EXPECT_EQ(MiniMapScale, c.scale);
    EXPECT_EQ(MiniMapOffsetX, c.offset);
    EXPECT_EQ(MiniMapOffsetY, c.offset);
    EXPECT_EQ(miniLeft_, 592 + c.offset);
    EXPECT_EQ(miniTop_, 3 + c.offset);
    EXPECT_EQ(miniWidth_, c.size * c.scale);
  }
  EXPECT_EQ(screen_.pixel(591, 3), kNavy);
  EXPECT_EQ(screen_.pixel(793, 202), kNavy);
  EXPECT_EQ(screen_.pixel(794, 202), kBlack);
}

namespace {

// The frame's outline: the red-ish pixels not-XOR leaves on the blue ground.
int FrameWidth(const QImage& mini, const QImage& ground, int y) {
  int w = 0;
  for (int x = 0; x < mini.width(); ++x)
    if (mini.pixel(x, y) != ground.pixel(x, y)) ++w;
  return w;
}

}  // namespace

TEST_F(MiniMap, FrameDrawnTwiceRestores) {
  struct Case {
    i32 size;
    bool strategic;
    int width;
  };
  const Case cases[] = {{96, false, 28}, {96, true, 56}, {24, true, 78}, {24, false, 56}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size << (c.strategic ? " strategic" : " tactical"));
    MapWidth = MapHeight = c.size;
    if (c.strategic) ShowStrategicView(); else ShowTacticalView();
    LayoutMiniMap();
    mini_.fill(kBlue);
    const QImage ground = mini_.copy();
    miniCanvas_.Pen.Color = kGreen;
    DrawMiniMapFrame(3, 2);
    EXPECT_EQ(FrameWidth(mini_, ground, 2 * MiniMapScale), c.width);
    EXPECT_EQ(miniCanvas_.Pen.Mode, PenMode::Copy);
    EXPECT_EQ(miniCanvas_.Pen.Color, QColor(kGreen));
    DrawMiniMapFrame(3, 2);
    EXPECT_EQ(mini_, ground);
  }
}

namespace {

// A map with land, ports of both sides and classes, sector lines and units of both sides,
// seen and unseen.
void BuildMiniMapScene(i32 size) {
  MapWidth = MapHeight = size;
  ClearMap();
  for (u8 x = 20; x <= 30; ++x)
    for (u8 y = 5; y <= 12; ++y) GM(x, y) = 37000;
  AddPort(1, 10, 3700);     // player major port on the first column
  AddPort(size, 20, 3900);  // player minor port on the last column
  AddPort(15, 15, 3800);    // computer major
  AddPort(30, 30, 4000);    // computer minor
}

}  // namespace

TEST_F(MiniMap, ColoursOfTerrainPortsAndUnits) {
  BuildMiniMapScene(48);  // scale 4: ports have an outline, no ring
  LayoutMiniMap();
  PlaceUnit(60001, 43, 40, 40, 0);
  PlaceUnit(60201, 43, 41, 40, 0);
  PlaceUnit(60202, 43, 42, 40, 0, 37000);
  OBJ[60202].VID = 0;
  ViewOriginX = ViewOriginY = 2;  // the frame clear of the cells looked at
  mini_.fill(kBlack);
  RedrawMiniMap();
  auto at = [&](i32 x, i32 y, int dx = 1, int dy = 1) { return mini_.pixel((x - 1) * 4 + dx, (y - 1) * 4 + dy); };
  EXPECT_EQ(at(2, 2), kBlue);
  EXPECT_EQ(at(25, 8), kGreen);
  EXPECT_EQ(at(1, 10), kNavy);
  EXPECT_EQ(at(1, 10, 0, 0), kYellow);  // major port: yellow outline
  EXPECT_EQ(at(30, 30), kRed);
  EXPECT_EQ(at(30, 30, 3, 3), kSilver);  // minor port: silver outline
  EXPECT_EQ(at(16, 15), kBlue);          // no ring on this scale
  EXPECT_EQ(at(40, 40), kNavy);
  EXPECT_EQ(at(41, 40), kRed);
  EXPECT_EQ(at(42, 40), kGreen);  // a hidden computer unit shows the terrain it covers
  // The single-cell update agrees, also when asked to show the hidden unit.
  mini_.fill(kBlack);
  UpdateMinimapCell(0, 0, 41, 40);
  UpdateMinimapCell(0, 0, 42, 40);
  EXPECT_EQ(at(41, 40), kRed);
  EXPECT_EQ(at(42, 40), kGreen);
  // A cell off the map is never painted.
  UpdateMinimapCell(49, 3, 0, 0);
  UpdateMinimapCell(0, 0, 0, 49);
  EXPECT_EQ(mini_.pixel(48 * 4 + 1, 9), kBlack);
}

TEST_F(MiniMap, PortRingsOnTheSmallerScales) {
  BuildMiniMapScene(96);
  LayoutMiniMap();
  mini_.fill(kBlack);
  RedrawMiniMap();
  auto at = [&](i32 x, i32 y) { return mini_.pixel((x - 1) * 2, (y - 1) * 2); };
  EXPECT_EQ(at(15, 15), kRed);
  for (auto [dx, dy] : {std::pair{-1, -1}, {0, -1}, {1, 0}, {1, 1}}) EXPECT_EQ(at(15 + dx, 15 + dy), kYellow);
  EXPECT_EQ(at(31, 31), kSilver);
  EXPECT_EQ(at(2, 10), kYellow);
  EXPECT_EQ(at(95, 20), kSilver);
  EXPECT_EQ(at(17, 15), kBlue);
  // Nothing outside the map's area: the ring of the port on the last column stops there.
  for (int y = 0; y < 200; ++y)
    for (int x = 192; x < 200; ++x) ASSERT_EQ(mini_.pixel(x, y), kBlack) << x << ", " << y;
}

// Values the views skip (60000, above 60400) are skipped by the mini-map too: the full
// redraw leaves their squares as the blue ground, a single update leaves them as they were,
// and a port beside one still gets its ring elsewhere. None of it stops the game.
TEST_F(MiniMap, ValuesTheViewsSkipAreSkippedToo) {
  for (i32 size : {96, 48}) {
    SCOPED_TRACE(size);
    BuildMiniMapScene(size);
    LayoutMiniMap();
    const int s = MiniMapScale;
    auto at = [&](i32 x, i32 y) { return mini_.pixel((x - 1) * s + 1, (y - 1) * s + 1); };
    GM(14, 14) = 60000;  // beside the computer's major port at (15, 15)
    GM(40, 40) = 60401;
    GM(41, 40) = 65535;
    ViewOriginX = ViewOriginY = 50;  // the frame clear of the cells looked at
    mini_.fill(kBlack);
    ASSERT_NO_THROW(RedrawMiniMap());
    EXPECT_EQ(at(14, 14), kBlue);
    EXPECT_EQ(at(40, 40), kBlue);
    EXPECT_EQ(at(41, 40), kBlue);
    EXPECT_EQ(at(15, 15), kRed);
    if (s != 4) {
      EXPECT_EQ(at(16, 16), kYellow);
    }
    mini_.fill(kBlack);
    ASSERT_NO_THROW(UpdateMinimapCell(14, 14, 40, 40));
    ASSERT_NO_THROW(UpdateMinimapCell(41, 40, 0, 0));
    ASSERT_NO_THROW(UpdateMinimapCell(15, 16, 0, 0));  // a ring cell beside the skipped one
    EXPECT_EQ(at(14, 14), kBlack);
    EXPECT_EQ(at(40, 40), kBlack);
    EXPECT_EQ(at(41, 40), kBlack);
    EXPECT_EQ(at(15, 16), s != 4 ? kYellow : kBlue);
  }
}

// Moves, a destruction, a contact and a capture repainted cell by cell leave the same
// picture as a full redraw of the final state, on both kinds of scale.
TEST_F(MiniMap, IncrementalUpdatesEqualAFullRedraw) {
  for (i32 size : {96, 48}) {
    SCOPED_TRACE(size);
    ResetGameState();
    BuildMiniMapScene(size);
    LayoutMiniMap();
    PlaceUnit(60001, 43, 16, 16, 0);  // beside a computer port
    PlaceUnit(60201, 43, 40, 40, 0);
    PlaceUnit(60202, 43, 41, 41, 0, 37000);
    OBJ[60202].VID = 0;
    PlaceUnit(60203, 43, 35, 35, 0);
    ViewOriginX = ViewOriginY = 0;
    RedrawMiniMap();
    DrawMiniMapFrame(ViewOriginX, ViewOriginY);  // erased: cells under it change below

    auto move = [](u16 id, u8 x, u8 y) {
      UnitRecord& u = OBJ[id];
      GM(u.X, u.Y) = u.POZADINA;
      const u8 ox = u.X, oy = u.Y;
      u.POZADINA = GM(x, y);
      u.X = x;
      u.Y = y;
      GM(x, y) = id;
      UpdateMinimapCell(ox, oy, x, y);
    };
    move(60001, 20, 20);
    move(60001, 25, 6);  // onto land (a plane would)
    move(60201, 39, 39);
    // Destroyed: back to its terrain and off the map.
    GM(35, 35) = OBJ[60203].POZADINA;
    UpdateMinimapCell(35, 35, 0, 0);
    OBJ[60203].X = OBJ[60203].Y = 0;
    // A contact: seen now.
    OBJ[60202].VID = 1;
    UpdateMinimapCell(0, 0, 41, 41);
    // A capture turns the port's owner.
    GM(15, 15) = 3700;
    UpdateMinimapCell(15, 15, 0, 0);
    const QImage incremental = mini_.copy();

    RedrawMiniMap();
    DrawMiniMapFrame(ViewOriginX, ViewOriginY);
    EXPECT_EQ(mini_, incremental);
  }
}

// A full redraw shows again what it drew last when the game stands as it did then; each
// thing it is drawn from that changes makes it draw as a first redraw would. A cell between
// ports of both classes takes the ring of the same one, however it is drawn.
TEST_F(MiniMap, ARedrawAfterAChangeDrawsAsAFirstRedraw) {
  struct Change {
    const char* name;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"nothing", [] {}},
      {"a unit moves", [] {
         UnitRecord& u = OBJ[60001];
         GM(u.X, u.Y) = u.POZADINA;
         u.X = 44;
         u.POZADINA = GM(44, 44);
         GM(44, 44) = 60001;
       }},
      {"a computer unit is seen", [] { OBJ[60202].VID = 1; }},
      {"the terrain under a unit", [] { OBJ[60201].POZADINA = 37000; }},
      {"a sea cell turns to land", [] { GM(3, 3) = 37000; }},
      {"a port joins the list beside open sea", [] { AddPort(40, 10, 3900); }},
      {"a minor port beside a major one", [] { AddPort(17, 15, 4000); }},
      {"the view moves", [] { ViewOriginX = 7; }},
  };
  for (i32 size : {96, 48}) {
    ResetGameState();
    BuildMiniMapScene(size);
    LayoutMiniMap();
    PlaceUnit(60001, 43, 44, 40, 0);
    PlaceUnit(60201, 43, 41, 40, 0);
    PlaceUnit(60202, 43, 42, 41, 0, 37000);
    OBJ[60202].VID = 0;
    ViewOriginX = ViewOriginY = 0;
    RedrawMiniMap();
    for (const Change& change : changes) {
      SCOPED_TRACE(std::string(change.name) + " on a map of " + std::to_string(size));
      change.make();
      RedrawMiniMap();
      const QImage kept = mini_.copy();
      ForgetMiniMapDrawing();
      RedrawMiniMap();
      ASSERT_EQ(kept, mini_);
    }
    // (16, 15) lies between the major port at (15, 15) and the minor one at (17, 15).
    const int s = MiniMapScale;
    const QRgb full = mini_.pixel(15 * s, 14 * s);
    mini_.fill(kBlack);
    UpdateMinimapCell(16, 15, 0, 0);
    EXPECT_EQ(mini_.pixel(15 * s, 14 * s), full);
    if (s != 4) {
      EXPECT_EQ(full, kSilver);  // the port found last around it, to its right
    }
  }
}

// A frame of a shot: the cell as the view shows it with the explosion picture over it, and
// the next plain redraw takes it away again.
TEST_F(Views, AnExplosionFrameCoversTheCellUntilItIsRedrawn) {
  PlaceUnit(60001, 43, 5, 5, 0);
  RedrawTacticalView();
  const QImage plain = box_.copy();
  for (int picture : {0, 5}) {
    ShowMapCell(5, 5, picture);
    EXPECT_EQ(TacticalPixel(box_, 5, 5, kEvenUnitSample), Colour(kBum, picture));
    EXPECT_NE(TacticalPixel(box_, 6, 5, kEvenUnitSample), Colour(kBum, picture));
  }
  ShowMapCell(5, 5);
  EXPECT_EQ(box_, plain);
}
