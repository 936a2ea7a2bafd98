/*
 * Checks how HideEnemyShips takes seen computer ships out of view and leaves last-known markers,
 * and how ClearLastKnownMarkers lifts them. Each test places seen units, hides them, then reads
 * the cell codes, the units' saved backgrounds and LastKnownMarkers, whose entry 0 holds the count
 * in X. Markers last until the next hiding, so the order of moves and hidings matters.
 */
#include <algorithm>

#include "combat_fixture.h"
#include "rules/markers.h"
#include "rules/overlays.h"

namespace {

class Markers : public CombatField {
 protected:
  // A computer unit seen by the player this phase.
  u16 PlaceSeen(u16 id, u8 type, u8 x, u8 y, u8 heading = 0) {
    Place(id, type, x, y, heading);
    OBJ[id].VID = 1;
    if (IsTwoCellType(type)) OBJ[id + SternOffset].VID = 1;
    // The count must reach the highest id offset in use, whatever the order of placing.
    EnemyShipCount = static_cast<u8>(std::max<int>(EnemyShipCount, id - EnemyUnitBase));
    return id;
  }
};

}  // namespace

TEST_F(Markers, AHiddenShipLeavesItsMarkerUntilTheNextHiding) {
  GM(10, 10) = 10;  // sea searched by a surface sweep
  PlaceSeen(60201, 53, 10, 10, 0);
  HideEnemyShips();
  EXPECT_EQ(OBJ[60201].VID, 0);
  EXPECT_EQ(OBJ[60301].VID, 0);
  // The ship still covers its cell, so the marker goes into its saved background: picture 56 in
  // the hundreds, search state 10 kept below.
  EXPECT_EQ(OBJ[60201].POZADINA, 56 * 100 + 10);
  EXPECT_EQ(OBJ[60301].POZADINA, 0);  // one marker, on the bow's cell
  EXPECT_EQ(LastKnownMarkers[0].X, 1);
  EXPECT_EQ(LastKnownMarkers[1].X, 10);
  EXPECT_EQ(LastKnownMarkers[1].SavedPicture, 0);
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::UpdateMinimapCell).size(), 2u);

  // The ship sails on; its marker stays in the map and the next hiding takes it away.
  PutUnitOnCell(60201, 20, 20, 0);
  EXPECT_EQ(GM(10, 10), 5610);
  GM(10, 10) = 5620;  // searched by sonar since
  HideEnemyShips();
  // Only the picture is put back: saved picture 0 with the newer search state 20 gives 20, not the
  // old 10.
  EXPECT_EQ(GM(10, 10), 20);
  EXPECT_EQ(LastKnownMarkers[0].X, 0);
}

TEST_F(Markers, PortsAuxiliariesAircraftAndPortArtilleryLeaveNoMarker) {
  GM(5, 5) = 3800;
  PlaceSeen(60201, 40, 5, 5);
  PlaceSeen(60202, 93, 7, 7);
  PlaceSeen(60203, 86, 9, 9);
  PlaceSeen(60204, 103, 11, 11);
  HideEnemyShips();
  EXPECT_EQ(LastKnownMarkers[0].X, 0);
  EXPECT_EQ(OBJ[60201].VID, 0);
  // The port picture under the ship is what prevents a marker; the same type on open sea leaves
  // one.
  EXPECT_EQ(OBJ[60201].POZADINA, 3800);
  EXPECT_EQ(OBJ[60202].VID, 0);
  EXPECT_EQ(OBJ[60202].POZADINA, 0);
  EXPECT_EQ(OBJ[60203].VID, 1);
  EXPECT_EQ(OBJ[60204].VID, 1);
}

TEST_F(Markers, TwentyNineMarkersAtMost) {
  for (u16 i = 1; i <= 30; ++i) PlaceSeen(static_cast<u16>(60200 + i), 40, static_cast<u8>(i), 3);
  HideEnemyShips();
  EXPECT_EQ(LastKnownMarkers[0].X, 29);
  EXPECT_EQ(OBJ[60229].POZADINA, (16 + 36) * 100);
  // The thirtieth ship is still hidden, but its background stays unmarked.
  EXPECT_EQ(OBJ[60230].VID, 0);
  EXPECT_EQ(OBJ[60230].POZADINA, 0);
}

TEST_F(Markers, AUnitOnAMarkerGetsTheTerrainBackUnderIt) {
  GM(6, 6) = 37000;
  PlaceSeen(60201, 40, 6, 6);
  HideEnemyShips();
  PutUnitOnCell(60201, 20, 20, 0);
  Place(60001, 40, 6, 6);
  // The marker now lies in the covering unit's background, so clearing must restore 37000 there
  // and leave the unit's id in the map.
  ASSERT_EQ(OBJ[60001].POZADINA, (16 + 36) * 100);
  ClearLastKnownMarkers();
  EXPECT_EQ(GM(6, 6), 60001);
  EXPECT_EQ(OBJ[60001].POZADINA, 37000);
}

TEST_F(Markers, ADamagedMarkerCountClearsWhatTheTableHolds) {
  LastKnownMarkers[0].X = 200;
  LastKnownMarkers[1] = MarkerEntry{0, 0, 5};  // off the map
  EXPECT_NO_THROW(ClearLastKnownMarkers());
  EXPECT_EQ(LastKnownMarkers[0].X, 0);
}

TEST_F(Markers, AHiddenDiagonalShipsCornerPartsStayButAreNoLongerShown) {
  PlaceSeen(60201, 63, 10, 10, 1);
  UpdateDiagonalOverlay(60201, AddOverlay);
  DecodeOverlay(9, 10);
  ASSERT_EQ(OverlayInfo[1].Hidden, 0);
  HideEnemyShips();
  DecodeOverlay(9, 10);
  EXPECT_NE(OverlayInfo[1].Code, 0);
  // The part's code stays in place; only its Hidden flag changes with the ship's visibility.
  EXPECT_EQ(OverlayInfo[1].Hidden, 1);
}
