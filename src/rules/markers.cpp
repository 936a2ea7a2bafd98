/*
 * Hides the computer's ships and swaps the terrain picture under each for a marker where one is
 * possible. LastKnownMarkers holds the count in the X of entry 0 and the replaced pictures from
 * entry 1 on. HideEnemyShips clears the old markers first, which restores their terrain and frees
 * the table for the new ones.
 */
#include "rules/markers.h"

#include "rules/markerkinds.h"
#include "rules/overlays.h"
#include "rules/screen.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/unittypes.h"

namespace {

constexpr u8 kMarkerCapacity = 29;
constexpr i32 kMarkerPictureBase = 36;

bool LeavesNoMarker(const UnitRecord& u) { return IsAircraftType(u.TIP) || IsPortArtilleryType(u.TIP); }

void HideCell(const UnitRecord& u) {
  TheScreen().RedrawCell(u.X, u.Y);
  TheScreen().UpdateMinimapCell(u.X, u.Y, 0, 0);
}

}  // namespace

void HideEnemyShips() {
  ClearLastKnownMarkers();
  // The second bound keeps the stern's record, SternOffset further on, within the unit ids.
  for (long i = 1; i <= EnemyShipCount && EnemyUnitBase + i <= LastUnitId - SternOffset; ++i) {
    const u16 id = static_cast<u16>(EnemyUnitBase + i);
    UnitRecord& u = OBJ[id];
    if (!u.Active || u.VID != 1 || LeavesNoMarker(u)) continue;
    u.VID = 0;
    // VID and POZADINA are set before HideCell, so the redraw works from the hidden state.
    u.POZADINA = PlaceLastKnownMarker(id);
    HideCell(u);
    if (!IsTwoCellType(u.TIP)) continue;
    UnitRecord& stern = OBJ[id + SternOffset];
    stern.VID = 0;
    HideCell(stern);
    // The corner parts now count as hidden: not drawn, but still in the way of moves.
    if (u.Heading % 2 == 1) UpdateDiagonalOverlay(id, AddOverlay);
  }
}

u16 PlaceLastKnownMarker(u16 id) {
  const UnitRecord& u = OBJ[id];
  // A ship standing over another unit keeps that unit underneath: no marker replaces it.
  if (u.POZADINA >= PlayerUnitBase) return u.POZADINA;
  const CellInfoRecord covered = DecodeTerrainCode(u.POZADINA);
  const u8 kind = MarkerKindForType(u.TIP);
  const u8 count = LastKnownMarkers[0].X;
  if (covered.PortKind != 0 || count >= kMarkerCapacity || kind == 0) return u.POZADINA;
  LastKnownMarkers[0].X = static_cast<u8>(count + 1);
  LastKnownMarkers[count + 1] = MarkerEntry{u.X, u.Y, static_cast<u16>(covered.Picture)};
  // Only the picture part changes: with picture 12 and code 1234, kind 17 gives (17 + 36) * 100 +
  // 34 = 5334. ClearLastKnownMarkers reverses this with the saved 12.
  return static_cast<u16>((kind + kMarkerPictureBase) * 100 + (u.POZADINA - covered.Picture * 100));
}

void ClearLastKnownMarkers() {
  // A count beyond the table (a damaged saved game) clears what the table holds.
  const u8 count = LastKnownMarkers[0].X > kMarkerCapacity ? kMarkerCapacity : LastKnownMarkers[0].X;
  for (long i = 1; i <= count; ++i) {
    const MarkerEntry& marker = LastKnownMarkers[i];
    // An entry outside the map has no cell to restore.
    if (marker.X < 1 || marker.X > MapWidth || marker.Y < 1 || marker.Y > MapHeight) continue;
    MapCell& code = TerrainCodeSlot(marker.X, marker.Y);
    const i32 picture = DecodeTerrainCode(code).Picture;
    code = static_cast<MapCell>(marker.SavedPicture * 100 + (code - picture * 100));
    TheScreen().RedrawCell(marker.X, marker.Y);
  }
  LastKnownMarkers.Fill(MarkerEntry{});
}
