#pragma once
// Map files F<n>_OST.TXT of BAZE/ZEM: the size line, object lines (ports, sector lines, land,
// straight land runs, sea texture tiles) ended by K = 0, three skipped lines, then the zone
// lines of the computer opponent ended by zone number 0.
#include <string>

#include "core/types.h"

// What the player is told when a map cannot be loaded.
inline constexpr const char* MapLoadFailedMessage = "FATAL ERROR LOADING FILE";

struct MapLoadResult {
  bool Ok = true;
  std::string File;    // the map file
  std::string Reason;  // what failed and where ("line 7: ...")

  // The message for the player: the fixed text, then the file and the reason.
  std::string Text() const;
};

// The path of map n in the game folder.
std::string MapFilePath(u16 n);

// Reads map n into GM, Ports, AiZones, MapWidth/MapHeight, TextureTileCount and ZoneCount.
// Map 0 does nothing. The caller has cleared the map (ClearMap) and loaded the objectives,
// which decide whether major ports stay major. On a failure what was read before the bad
// line stays as read, and the result says what failed: the caller must not go on as if the
// map were there.
[[nodiscard]] MapLoadResult LoadMapFile(u16 n);
