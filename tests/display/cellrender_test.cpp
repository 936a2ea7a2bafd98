/*
 * Checks how one map cell is painted by reading pixels back from CellBitmap and comparing them
 * with the colour the test sheets give each picture. A test puts terrain codes or unit records
 * into the game state, calls the background, flag, unit or whole-cell renderer, and reads sample
 * points that tell which picture landed there. The bitmap, the map and the unit records are shared
 * by the cases inside a test, so order matters: some checks rely on what an earlier case left
 * behind, others on a refill just before the draw.
 */
#include <gtest/gtest.h>

#include <vector>

#include "display/cellrender.h"
#include "renderfixture.h"
#include "rules/markerkinds.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/unittypes.h"

namespace {

using CellRendering = RenderTest;

// Laid down before a draw: a pixel that still holds this colour afterwards was not painted.
constexpr QRgb kUntouched = 0xFF123456;

// One pixel to check. With a nonzero sheet the colour comes from that sheet's picture and `colour`
// is ignored; with sheet 0 only `colour` counts, which suits lines and fills that belong to no
// sheet.
struct Expect {
  QPoint at;
  int sheet;  // 0: the colour below
  int picture;
  QRgb colour = 0;
};

QRgb Wanted(const Expect& e) { return e.sheet ? PictureColour(e.sheet, e.picture) : e.colour; }

const QRgb kNavy = qRgb(0, 0, 128), kYellow = qRgb(255, 255, 0), kRed = qRgb(255, 0, 0);

}  // namespace

// Every class of terrain code by the pictures it leaves in the cell.
TEST_F(CellRendering, BackgroundByCodeClass) {
  struct Case {
    const char* what;
    // The low digits carry separate facts, as the rows below show: the last is a count, the tens
    // digit a search state with 5 added for a highlight. So 70 is state 2 plus highlight and
    // expects the sonar picture, and 51 is state 0, highlighted, with a count of 1.
    u16 code;
    bool strategic;
    // Used for width and height. In the strategic view it selects the search picture: code 10
    // expects picture 4 on a 96-cell map but 6 on a 24-cell one.
    i32 mapSize;
    u16 overlays;  // GpM of the cell
    std::vector<Expect> expect;
  };
  // Object codes 4400 and 7600 hold marker kinds 44 and 76, which stand for types 2 and 74. The
  // type table must already be filled, which SetUp does.
  const int markType44 = UnitTypes[2].MarkIndex, markType74 = UnitTypes[74].MarkIndex;
  // The land rows from 55500 fit one picture per hundred codes, starting at 5: 59999 gives (59999
  // - 55500) / 100 = 44, and 5 + 44 = 49. Refused rows still expect the sea picture, so an index
  // outside its sheet must leave the base of the cell drawn.
  const std::vector<Case> cases = {
      {"open sea", 0, false, 96, 0, {{kGroundSample, kPoz, 0}}},
      {"open sea, strategic", 0, true, 96, 0, {{kGroundSample, kPoz, 5}}},
      {"searched sea", 10, false, 96, 0, {{kGroundSample, kPoz, 1}}},
      {"sonar-searched sea", 20, false, 96, 0, {{kGroundSample, kPoz, 2}}},
      {"search state 3", 30, false, 96, 0, {{kGroundSample, kPoz, 1}}},
      {"search state 4", 40, false, 96, 0, {{kGroundSample, kPoz, 2}}},
      {"searched sea, strategic", 10, true, 96, 0, {{kGroundSample, kPoz, 4}}},
      {"searched sea, strategic 24-cell map", 10, true, 24, 0, {{kGroundSample, kPoz, 6}}},
      {"sonar sea, strategic", 40, true, 96, 0, {{kGroundSample, kPoz, 3}}},
      {"plain sea with a count, strategic", 1, true, 96, 0, {{kGroundSample, kPoz, 5}}},
      {"texture tile 5", 500, false, 96, 0, {{kGroundSample, kPoz, 0}, {kTileSample, kTex, 4}}},
      {"tile 35 is outside the row of 34: refused", 3500, false, 96, 0, {{kTileSample, kPoz, 0}}},
      {"player major port", 3700, false, 96, 0, {{kSymbolSample, kSim, 0}, {{2, 2}, kMzas, 1}}},
      {"computer major port", 3800, false, 96, 0, {{kSymbolSample, kSim, 1}, {{2, 2}, kMzas, 2}}},
      {"player minor port", 3900, false, 96, 0, {{kSymbolSample, kSim, 2}, {{2, 2}, kMzas, 1}}},
      {"computer minor port", 4000, false, 96, 0, {{kSymbolSample, kSim, 3}, {{2, 2}, kMzas, 2}}},
      {"vertical sector line, no flag", 4100, false, 96, 0, {{kSymbolSample, kSim, 4}, {{2, 2}, kSim, 4}}},
      {"horizontal sector line", 4200, false, 96, 0, {{kSymbolSample, kSim, 5}}},
      {"crossing", 4300, false, 96, 0, {{kSymbolSample, kSim, 6}}},
      {"marker of a light transporter", 4400, false, 96, 0,
       {{kSymbolSample, kSim, 7}, {{16, 27}, kOznPc, markType44}, {kGroundSample, kPoz, 0}}},
      {"marker of a fast carrier", 7600, false, 96, 0, {{kSymbolSample, kSim, 11}, {{16, 27}, kOznPc, markType74}}},
      {"unused object code", 10000, false, 96, 0, {{kSymbolSample, kPoz, 0}, {{16, 27}, kPoz, 0}}},
      {"plain land", 37000, false, 96, 0, {{kLandSample, kZem, 0}, {kLandSearchSample, kPoz, 0}}},
      {"land with tile 1", 37100, false, 96, 0, {{kLandSample, kZem, 2}, {kTileSample, kTex, 0}}},
      {"plain land of category 11", 40700, false, 96, 0, {{kLandSample, kZem, 1}}},
      {"land picture 5", 55500, false, 96, 0, {{kLandSample, kZem, 5}}},
      {"land seen from the air", 37030, false, 96, 0, {{kLandSample, kZem, 0}, {kLandSearchSample, kSara, 0}}},
      {"land seen from the air, strategic", 37040, true, 96, 0, {{kLandSearchSample, kSara, 2}}},
      {"land seen from the air, strategic 24", 55530, true, 24, 0, {{kLandSearchSample, kSara, 1}}},
      {"land with a tile shows no air search", 37130, false, 96, 0, {{kLandSearchSample, kPoz, 1}}},
      {"the last land code", 59999, false, 96, 0,
       {{kLandSample, kZem, 49}, {kLandSearchSample, kSara, 0}, {{20, 20}, 0, 0, kNavy}}},
      {"highlight", 50, false, 96, 0,
       {{{19, 19}, 0, 0, kYellow}, {{21, 21}, 0, 0, kYellow}, {{20, 20}, 0, 0, kNavy}, {{22, 22}, kPoz, 0}}},
      {"highlighted sonar sea", 70, false, 96, 0, {{kGroundSample, kPoz, 2}, {{20, 20}, 0, 0, kNavy}}},
      {"visible overlay, set 1 corner 2", 1, false, 96, 1600, {{kOverlaySample, kCosak, 5}}},
      {"visible computer overlay, set 0 corner 3", 1, false, 96, 57, {{kOverlaySample, kCosak, 2}}},
      {"hidden overlay", 1, false, 96, 1200, {{kOverlaySample, kPoz, 0}}},
      {"count but no parts", 2, false, 96, 0, {{kOverlaySample, kPoz, 0}}},
      {"overlay set 4 of a computer ship is outside the sheet: refused", 1, false, 96, 9800,
       {{kOverlaySample, kPoz, 0}}},
      {"a count of 5 or more still draws the cell", 3707, false, 96, 1600,
       {{kSymbolSample, kSim, 0}, {kOverlaySample, kCosak, 5}}},
      {"overlay under the highlight mark", 51, false, 96, 1600,
       {{kOverlaySample, kCosak, 5}, {{20, 20}, 0, 0, kNavy}, {{19, 19}, 0, 0, kYellow}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // These only set the switch caption, which stays until it is changed, so each case has to
    // choose its view.
    if (c.strategic) ShowStrategicView(); else ShowTacticalView();
    MapWidth = MapHeight = c.mapSize;
    GpM(10, 10) = c.overlays;
    // Without the refill, a pixel painted by the previous case could satisfy this one.
    CellBitmap.fill(kUntouched);
    // The canvas outlives the call, so any pen colour set while drawing has to be put back before
    // it returns.
    const QColor pen = CellCanvas.Pen.Color;
    DrawCellBackground(c.code, 10, 10);
    for (const Expect& e : c.expect) EXPECT_EQ(CellPixel(e.at), Wanted(e)) << "at " << e.at.x() << ", " << e.at.y();
    EXPECT_EQ(CellCanvas.Pen.Color, pen);
  }
}

// Kinds 44 to 76 are the valid range, and 43 and 77 probe just outside it. Going to a type and
// back must give the same kind, so no two kinds can share a type: one reverse result could not
// match both.
TEST_F(CellRendering, MarkerKindsRoundTrip) {
  for (i32 k = 44; k <= 76; ++k) {
    const MarkerClassAndType m = MarkerKindToType(k);
    ASSERT_GE(m.ClassSymbol, 8) << k;
    // The reverse lookup counts from 8 where the kinds start at 44, hence the 36. Kind 73 is type
    // 58, which has to give 37.
    EXPECT_EQ(MarkerKindForType(m.Type) + 36, k);
  }
  EXPECT_EQ(MarkerKindToType(43).Type, 0);
  EXPECT_EQ(MarkerKindToType(77).ClassSymbol, 0);
  EXPECT_EQ(MarkerKindForType(90), 0);  // a hidden auxiliary leaves no marker
  EXPECT_EQ(MarkerKindToType(73).Type, 58);
  EXPECT_EQ(MarkerKindToType(47).ClassSymbol, 9);
}

namespace {

// The left edges of the pips found on row y of the cell.
std::vector<int> PipsOnRow(const QImage& cell, int y, QRgb colour, std::vector<int>* widths) {
  std::vector<int> lefts;
  for (int x = 0; x < cell.width(); ++x) {
    // Goes on only where a run begins: the pixel matches and its left neighbour does not. Testing
    // x > 0 first keeps column -1 from being read. Pips that touch come out as one wide run.
    if (cell.pixel(x, y) != colour || (x > 0 && cell.pixel(x - 1, y) == colour)) continue;
    int w = 0;
    while (x + w < cell.width() && cell.pixel(x + w, y) == colour) ++w;
    lefts.push_back(x);
    // Appends without clearing, so the caller passes an empty vector for each row.
    if (widths) widths->push_back(w);
  }
  return lefts;
}

}  // namespace

// The row of pips starts at the same column however much armour is left: type 63 starts at column
// 1 with 10 pips and with 4. Ten pips at a step of 4 take 40 of the 42 columns, and (42 - 40) / 2
// = 1.
TEST_F(CellRendering, ArmourPips) {
  struct Case {
    const char* what;
    u16 id;
    u8 type;
    u8 heading;
    u8 armour;
    int row;  // -1: no pips
    std::vector<int> lefts;
    int width;
  };
  // Order matters: the ship after the fighter shows that the narrower pips of a plane do not carry
  // over to the next unit.
  const std::vector<Case> cases = {
      {"battleship, full armour", 60001, 63, 0, 10, 0, {1, 5, 9, 13, 17, 21, 25, 29, 33, 37}, 3},
      {"fighter with 3 of 5", 60002, 80, 0, 3, 0, {13, 16, 19}, 2},
      {"a ship after the fighter is back to 3 and 4", 60003, 43, 4, 2, 0, {11, 15}, 3},
      {"computer destroyer", 60201, 43, 0, 5, 0, {11, 15, 19, 23, 27}, 3},
      {"two-cell bow facing south: pips on the stern", 60004, 63, 2, 10, -1, {}, 0},
      {"two-cell bow facing north-west", 60005, 63, 5, 4, 3, {1, 5, 9, 13}, 3},
      {"two-cell bow facing north", 60006, 63, 6, 2, 0, {1, 5}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlaceUnit(c.id, c.type, 10, 10, c.heading);
    // Has to follow PlaceUnit, which resets the armour to the full value of the type.
    OBJ[c.id].oklop = c.armour;
    // The bitmap is not refilled here, so the draw itself must cover the pips of the case before;
    // leftovers would fail the empty-row checks.
    DrawUnitCell(c.id);
    const QRgb colour = IsPlayerUnitId(c.id) ? kNavy : kRed;
    for (int y = 0; y <= 6; ++y) {
      std::vector<int> widths;
      const std::vector<int> lefts = PipsOnRow(CellBitmap, y, colour, &widths);
      // Pips are two pixels high. For row -1 the second comparison matches y = 0, where the empty
      // `lefts` still demands that no pip is found.
      const bool pipRow = y == c.row || y == c.row + 1;
      if (pipRow) {
        EXPECT_EQ(lefts, c.lefts) << "row " << y;
        for (int w : widths) EXPECT_EQ(w, c.width);
      } else {
        EXPECT_TRUE(lefts.empty()) << "row " << y;
      }
    }
    GM(10, 10) = 0;
  }
  // The stern of a south-facing ship carries the bow's armour at row 1; facing north-east
  // (heading 3) at row 5; facing east the stern shows none.
  PlaceUnit(60010, 63, 20, 20, 2);
  // The stern's record is 100 ids above the bow's, so 60110 belongs to 60010. The stern gets no
  // armour of its own below, and seven pips can then come only from the bow.
  OBJ[60010].oklop = 7;
  for (auto [heading, row] : {std::pair<u8, int>{2, 1}, {3, 5}, {1, 5}, {0, -1}}) {
    // The bow keeps heading 2 throughout; only the stern's heading changes from case to case.
    PlaceUnit(60110, 63, 20, 19, heading);
    OBJ[60110].oklop = 0;
    DrawUnitCell(60110);
    // Row -1 is replaced by 1 to keep the read inside the image. That result goes unused, and rows
    // 1 and 5 are scanned instead.
    const std::vector<int> lefts = PipsOnRow(CellBitmap, row < 0 ? 1 : row, kNavy, nullptr);
    if (row < 0) {
      EXPECT_TRUE(PipsOnRow(CellBitmap, 1, kNavy, nullptr).empty());
      EXPECT_TRUE(PipsOnRow(CellBitmap, 5, kNavy, nullptr).empty());
    } else {
      EXPECT_EQ(lefts.size(), 7u) << "stern heading " << int(heading);
    }
  }
}

// A slot is the top-left corner of the mark, sampled at (1, 1) and (13, 9) from there. For slot
// (28, 30) the far point is (41, 39), in the last column of the cell.
TEST_F(CellRendering, FlagSlotsByHeading) {
  struct Case {
    u8 type;
    u8 heading;
    QPoint slot;
  };
  const std::vector<Case> cases = {
      {80, 0, {0, 29}}, {80, 2, {0, 29}}, {80, 6, {0, 29}}, {80, 1, {0, 0}},  {80, 3, {0, 0}},
      {80, 4, {0, 0}},  {80, 5, {14, 29}}, {80, 7, {14, 29}}, {43, 0, {13, 3}}, {43, 4, {13, 3}},
      {43, 1, {28, 8}}, {43, 5, {28, 8}}, {43, 2, {28, 30}}, {43, 3, {28, 26}}, {43, 7, {28, 26}},
      {43, 6, {28, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " heading " << int(c.heading));
    PlaceUnit(60001, c.type, 10, 10, c.heading);
    OBJ[60001].oklop = 0;
    DrawUnitFlag(60001, c.heading);
    const int mark = UnitTypes[c.type].MarkIndex;
    EXPECT_EQ(CellPixel(c.slot + QPoint(1, 1)), Colour(kOzn, mark));
    EXPECT_EQ(CellPixel(c.slot + QPoint(13, 9)), Colour(kOzn, mark));
  }
  // A type with sonar gets a yellow bar under its mark.
  CellBitmap.fill(kUntouched);
  // Relies on the last table row having left 60001 as type 43. The bar should fill columns 29 to
  // 34 of rows 14 and 15; the checks take two opposite corners, then the first pixel to the right
  // and the first below.
  DrawUnitFlag(60001, 6);  // type 43 has sonar; slot 0 at (28, 4)
  EXPECT_EQ(CellPixel({29, 14}), kYellow);
  EXPECT_EQ(CellPixel({34, 15}), kYellow);
  EXPECT_EQ(CellPixel({35, 14}), kUntouched);
  EXPECT_EQ(CellPixel({29, 16}), kUntouched);
  PlaceUnit(60001, 53, 10, 10, 6);  // a cruiser without sonar
  // Removes the yellow bar of the previous draw, which would otherwise still be there.
  CellBitmap.fill(kUntouched);
  DrawUnitFlag(60001, 6);
  EXPECT_EQ(CellPixel({29, 14}), kUntouched);
}

TEST_F(CellRendering, UnitCells) {
  // The mark follows Acted: a player's unit that has acted shows the second mark list.
  PlaceUnit(60001, 43, 10, 10, 0);
  // The picture index is BMP * 8 + heading: row 4 gives 32 at heading 0, and 36 at heading 4
  // further down.
  OBJ[60001].BMP = 4;
  DrawUnitCell(60001);
  const int mark = UnitTypes[43].MarkIndex;
  EXPECT_EQ(CellPixel({14, 4}), Colour(kOzn, mark));
  EXPECT_EQ(CellPixel(kEvenUnitSample), Colour(kObj, 4 * 8 + 0));
  OBJ[60001].Acted = 1;
  // Headings 0 and 4 share the slot at (13, 3), so the mark is read at the same point as before.
  OBJ[60001].Heading = 4;
  DrawUnitCell(60001);
  EXPECT_EQ(CellPixel({14, 4}), Colour(kOzn2, mark));
  EXPECT_EQ(CellPixel(kEvenUnitSample), Colour(kObj, 4 * 8 + 4));

  // Selected: a navy square with a yellow outline in the top-left corner.
  OBJ[60001].Marked = 1;
  DrawUnitCell(60001);
  EXPECT_EQ(CellPixel({0, 0}), kYellow);
  EXPECT_EQ(CellPixel({5, 5}), kYellow);
  EXPECT_EQ(CellPixel({2, 2}), kNavy);
  EXPECT_NE(CellPixel({6, 6}), kYellow);

  // A computer unit: its own list and marks; hidden, only the terrain it covers.
  PlaceUnit(60201, 43, 11, 10, 2, 3700);
  OBJ[60201].BMP = 4;
  DrawUnitCell(60201);
  EXPECT_EQ(CellPixel(kEvenUnitSample), Colour(kObjPc, 4 * 8 + 2));
  EXPECT_EQ(CellPixel({29, 31}), Colour(kOznPc, mark));
  OBJ[60201].VID = 0;
  GpM(11, 10) = 1600;
  // The major port 3700 with a count of 1. The hidden unit's cell is drawn from this covered code,
  // so symbol and overlay must both appear.
  OBJ[60201].POZADINA = 3701;
  DrawUnitCell(60201);
  EXPECT_EQ(CellPixel(kEvenUnitSample), Colour(kPoz, 0));
  EXPECT_EQ(CellPixel(kSymbolSample), Colour(kSim, 0));
  EXPECT_EQ(CellPixel(kOverlaySample), Colour(kCosak, 5));

  // Port artillery: no mark and no heading; type 103 always uses column 1 of its row.
  PlaceUnit(60202, 103, 12, 10, 5);
  OBJ[60202].BMP = 6;
  CellBitmap.fill(kUntouched);
  DrawUnitCell(60202);
  EXPECT_EQ(CellPixel(kEvenUnitSample), Colour(kObjPc, 6 * 8 + 1));
  EXPECT_EQ(CellPixel({29, 9}), Colour(kPoz, 0));  // where slot 2's mark would be
  PlaceUnit(60203, 101, 13, 10, 0);
  DrawUnitCell(60203);
  EXPECT_EQ(CellPixel(kEvenUnitSample), Colour(kPoz, 0));  // type 101 has no picture

  // A player plane over a visible carrier shows the carrier beneath it; the plane's row
  // is odd, the carrier's even, so both halves show.
  PlaceUnit(60050, 73, 14, 10, 0);
  // The first unit sheet holds rows 0 to 15, so row 18 is row 2 of the second sheet, and its
  // heading 0 picture is 2 * 8 = 16.
  OBJ[60050].BMP = 18;
  PlaceUnit(60051, 80, 14, 10, 0, 60050);
  OBJ[60051].BMP = 7;
  // Names the unit beneath. The plane's covered value is the same carrier id instead of a terrain
  // code.
  OBJ[60051].ISPOD = 60050;
  DrawUnitCell(60051);
  EXPECT_EQ(CellPixel(kEvenUnitSample), Colour(kObj2, (18 - 16) * 8));
  EXPECT_EQ(CellPixel(kOddUnitSample), Colour(kObj, 7 * 8));
  EXPECT_EQ(CellPixel(kGroundSample), Colour(kPoz, 0));  // the terrain under both
  // With the carrier hidden, the even sample point must fall back to the sea.
  OBJ[60050].VID = 0;
  DrawUnitCell(60051);
  EXPECT_EQ(CellPixel(kEvenUnitSample), Colour(kPoz, 0));
}

TEST_F(CellRendering, MapCellsAsTheViewsRenderThem) {
  GM(5, 5) = 59950;  // valid land, drawn
  CellBitmap.fill(kUntouched);
  EXPECT_TRUE(RenderMapCell(5, 5));
  EXPECT_EQ(CellPixel(kLandSample), Colour(kZem, 49));
  // 60000 lies just above the last land code, 59999, and just below 60001, the lowest unit id used
  // here. A refused value must return false and leave the bitmap alone.
  for (MapCell bad : {MapCell(60000), MapCell(60401), MapCell(65535)}) {
    GM(5, 5) = bad;
    CellBitmap.fill(kUntouched);
    EXPECT_FALSE(RenderMapCell(5, 5)) << bad;
    EXPECT_EQ(CellPixel({0, 0}), kUntouched);
  }
  EXPECT_FALSE(RenderMapCell(0, 5));
  EXPECT_FALSE(RenderMapCell(101, 5));
}
