/*
 * Bounds-checks numbers against the opponent's tables before giving out pointers, with SectorAt,
 * ZoneHasSectors and IsPortZone built on ZoneAt and GroupOfUnit on GroupAt, so callers test only
 * for nullptr or false.
 */
#include "opponent/aitables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "rules/ports.h"

ZoneRecord* ZoneAt(long z) { return AiZones.InRange(z) ? &AiZones[z] : nullptr; }

GroupRecord* GroupAt(long g) {
  return g >= 1 && g <= std::min<long>(AiGroupCount, AiGroups.kHi) ? &AiGroups[g] : nullptr;
}

SectorRecord* SectorAt(long z, long s) {
  ZoneRecord* zone = ZoneAt(z);
  if (zone == nullptr || s < 1 || s > std::min<long>(zone->SectorCount, zone->Sectors.kHi)) return nullptr;
  return &zone->Sectors[s];
}

PortRecord* PortAt(long p) { return p >= 1 && p <= PortCount() ? &Ports[p] : nullptr; }

GroupRecord* GroupOfUnit(u16 id) { return OBJ.InRange(id) ? GroupAt(OBJ[id].GRUPA) : nullptr; }

u8 LastPlayableZone() { return static_cast<u8>(std::min<long>(FirstPlayableZone - 1 + ZoneCount, AiZones.kHi)); }

bool ZoneHasSectors(long z) {
  const ZoneRecord* zone = ZoneAt(z);
  return zone != nullptr && zone->SectorCount > 0;
}

bool IsPortZone(long z) {
  const ZoneRecord* zone = ZoneAt(z);
  return zone != nullptr && zone->Size == 6;
}

i32 RoundedDistance(i32 x0, i32 y0, i32 x1, i32 y1) {
  const std::int64_t n = static_cast<std::int64_t>(x1 - x0) * (x1 - x0) + static_cast<std::int64_t>(y1 - y0) * (y1 - y0);
  // The floating-point root may land one off, so the two loops settle d as the whole root; for n =
  // 7, d is 2 and 28 > 25 raises it to 3.
  std::int64_t d = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
  while (d * d > n) --d;
  while ((d + 1) * (d + 1) <= n) ++d;
  // d <= root < d + 1: the root rounds up when it lies above d + 1/2, that is 4n > (2d + 1)^2.
  if (4 * n > (2 * d + 1) * (2 * d + 1)) ++d;
  return static_cast<i32>(d);
}

// A unit with X 0 counts as off the map even while Active is set.
bool IsOnMapInPlay(u16 id) { return OBJ.InRange(id) && OBJ[id].Active != 0 && OBJ[id].X != 0; }
