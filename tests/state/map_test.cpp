#include <gtest/gtest.h>

#include "state/gamestate.h"
#include "state/map.h"

namespace {

struct DecodeCase {
  MapCell code;
  i32 picture, category;
  u8 searchState, highlight, overlayCount, landBase, tile, objectCode, portKind, isLand;
};

void ExpectDecoded(const DecodeCase& c) {
  const CellInfoRecord& i = CellInfo;
  EXPECT_EQ(i.Picture, c.picture) << c.code;
  EXPECT_EQ(i.Category, c.category) << c.code;
  EXPECT_EQ(i.SearchState, c.searchState) << c.code;
  EXPECT_EQ(i.Highlight, c.highlight) << c.code;
  EXPECT_EQ(i.OverlayCount, c.overlayCount) << c.code;
  EXPECT_EQ(i.LandBase, c.landBase) << c.code;
  EXPECT_EQ(i.Tile, c.tile) << c.code;
  EXPECT_EQ(i.ObjectCode, c.objectCode) << c.code;
  EXPECT_EQ(i.PortKind, c.portKind) << c.code;
  EXPECT_EQ(i.IsLand, c.isLand) << c.code;
}

}  // namespace

TEST(DecodeCell, SplitsEveryKindOfCode) {
  const DecodeCase cases[] = {
      // code   K    G  B  H  C  base tile obj port land
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},          // open sea: all zeros
      {70, 0, 0, 2, 1, 0, 0, 0, 0, 0, 0},         // highlighted sea, sonar mark 2
      {1500, 15, 0, 0, 0, 0, 0, 15, 0, 0, 0},     // sea texture tile 15
      {3762, 37, 1, 1, 1, 2, 0, 0, 37, 1, 0},     // player major port, T 6, two overlay parts
      {4000, 40, 1, 0, 0, 0, 0, 0, 40, 4, 0},     // computer minor port
      {4300, 43, 1, 0, 0, 0, 0, 0, 43, 0, 0},     // sector crossing: an object, not a port
      {7600, 76, 2, 0, 0, 0, 0, 0, 76, 0, 0},     // last marker kind
      {37000, 370, 10, 0, 0, 0, 11, 0, 0, 0, 1},  // first land code
      {40700, 407, 11, 0, 0, 0, 12, 0, 0, 0, 1},
      {41500, 415, 11, 0, 0, 0, 12, 8, 0, 0, 1},  // land picture 12 with tile 8
      {57000, 570, 15, 0, 0, 0, 15, 0, 0, 0, 1},  // land without tile
      {59900, 599, 16, 0, 0, 0, 7, 0, 0, 0, 1},   // last land code
      {59999, 599, 16, 4, 1, 9, 7, 0, 0, 0, 1},
  };
  for (const DecodeCase& c : cases) {
    GM(5, 6) = c.code;
    DecodeCell(5, 6);
    ExpectDecoded(c);
  }
}

TEST(DecodeCell, FollowsTheCodeUnderUnits) {
  ResetGameState();
  GM(3, 3) = 60001;
  OBJ[60001].POZADINA = 3900;
  DecodeCell(3, 3);
  EXPECT_EQ(CellInfo.PortKind, 3);

  // A plane over a ship over a port: the terrain is found under both.
  GM(3, 3) = 60005;
  OBJ[60005].POZADINA = 60001;
  DecodeCell(3, 3);
  EXPECT_EQ(CellInfo.Picture, 39);
  EXPECT_EQ(TerrainCodeAt(3, 3), 3900);

  // Broken state stops with an error instead of reading outside the unit table or looping.
  OBJ[60001].POZADINA = 60005;
  EXPECT_THROW(DecodeCell(3, 3), TableIndexError);
  GM(3, 3) = 60000;
  EXPECT_THROW(DecodeCell(3, 3), TableIndexError);
  GM(3, 3) = 60401;
  EXPECT_THROW(DecodeCell(3, 3), TableIndexError);
  EXPECT_THROW(DecodeCell(0, 3), TableIndexError);
  EXPECT_THROW(DecodeCell(3, 101), TableIndexError);
  ResetGameState();
}

TEST(ClearMap, LaysTheSectorGridOnTheMapInUse) {
  ResetGameState();
  GM(50, 50) = 55500;
  GpM(50, 50) = 1276;
  GM(97, 97) = 37000;  // outside a 96 x 96 map: not touched
  ViewOriginX = 12;
  ViewOriginY = 7;
  ClearMap();
  EXPECT_EQ(GM(8, 8), SectorLineCrossing);
  EXPECT_EQ(GM(96, 96), SectorLineCrossing);
  EXPECT_EQ(GM(8, 1), VerticalSectorLine);
  EXPECT_EQ(GM(1, 8), HorizontalSectorLine);
  EXPECT_EQ(GM(50, 50), 0);
  EXPECT_EQ(GpM(50, 50), 0);
  EXPECT_EQ(GM(97, 97), 37000);
  EXPECT_EQ(ViewOriginX, 0);
  EXPECT_EQ(ViewOriginY, 0);

  MapWidth = 20;
  MapHeight = 12;
  GM(24, 8) = 5;
  ClearMap();
  EXPECT_EQ(GM(16, 8), SectorLineCrossing);
  EXPECT_EQ(GM(16, 12), VerticalSectorLine);
  EXPECT_EQ(GM(20, 8), HorizontalSectorLine);
  EXPECT_EQ(GM(24, 8), 5);  // beyond the new width
  ResetGameState();
}

TEST(DecodeOverlay, SplitsBothParts) {
  struct Case {
    u16 value;
    u8 code1, set1, corner1, computer1, hidden1;
    u8 code2, set2, corner2, computer2, hidden2;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},          // nothing: all zeros
      {7612, 76, 2, 2, 1, 0, 12, 1, 2, 0, 1},     // visible computer part, hidden player part
      {1200, 12, 1, 2, 0, 1, 0, 0, 0, 0, 1},      // an empty second part still decodes
      {58, 0, 0, 0, 0, 1, 58, 0, 4, 1, 0},
  };
  for (const Case& c : cases) {
    GpM(9, 9) = c.value;
    DecodeOverlay(9, 9);
    const OverlayPart& a = OverlayInfo[1];
    const OverlayPart& b = OverlayInfo[2];
    EXPECT_EQ(a.Code, c.code1) << c.value;
    EXPECT_EQ(a.PictureSet, c.set1) << c.value;
    EXPECT_EQ(a.Corner, c.corner1) << c.value;
    EXPECT_EQ(a.IsComputer, c.computer1) << c.value;
    EXPECT_EQ(a.Hidden, c.hidden1) << c.value;
    EXPECT_EQ(b.Code, c.code2) << c.value;
    EXPECT_EQ(b.PictureSet, c.set2) << c.value;
    EXPECT_EQ(b.Corner, c.corner2) << c.value;
    EXPECT_EQ(b.IsComputer, c.computer2) << c.value;
    EXPECT_EQ(b.Hidden, c.hidden2) << c.value;
  }
  GpM(9, 9) = 0;
}
