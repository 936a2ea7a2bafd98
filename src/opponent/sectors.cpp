#include "opponent/sectors.h"

#include <algorithm>

#include "opponent/zonechanges.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/zones.h"

namespace {

constexpr long FirstPlayableZone = 5;
constexpr int StripWidth = 6;
constexpr int LaneOffsets[3] = {0, 3, 5};  // the lanes of a strip: its first, fourth and last row
constexpr int DiagonalSectorCount = 6;
constexpr int MaxPullSteps = 5;

struct Cell {
  i32 x = 0, y = 0;
};

bool OnMap(Cell c) { return c.x >= 1 && c.x <= MapWidth && c.y >= 1 && c.y <= MapHeight; }

// Ports, sector lines and cells under units count as water.
bool IsLandCell(Cell c) {
  DecodeCell(c.x, c.y);
  return CellInfo.IsLand == 1;
}

int StripCount(const ZoneRecord& zone) { return zone.Size / StripWidth; }

// ---- strips ----

void MakeStrip(SectorRecord& sector, char kind, int firstLine) {
  sector.Kind = kind;
  sector.Group = 0;
  for (long l = 1; l <= 3; ++l) {
    sector.Lanes[l] = LaneRecord{};
    sector.Lanes[l].FU = static_cast<u8>(firstLine + LaneOffsets[l - 1]);
  }
}

void MakeStrips(ZoneRecord& zone) {
  const int n = StripCount(zone);
  zone.SectorCount = static_cast<u8>(2 * n);
  for (int i = 1; i <= n; ++i) {
    MakeStrip(zone.Sectors[i], 'H', zone.Y0 + StripWidth * (i - 1));
    MakeStrip(zone.Sectors[n + i], 'V', zone.X0 + StripWidth * (i - 1));
  }
}

// ---- lane ends of the strips ----

// Cell k (1..Size) of a strip lane: along the row of an 'H' lane, down the column of a 'V' lane.
Cell LaneCell(const ZoneRecord& zone, char kind, const LaneRecord& lane, int k) {
  if (kind == 'H') return {zone.X0 - 1 + k, lane.FU};
  return {lane.FU, zone.Y0 - 1 + k};
}

u8 ClassOfSpan(int size, int span) {
  u8 laneClass = 2;
  if (size * 75 / 100 <= span) laneClass = 3;
  if (size * 45 / 100 > span) laneClass = 1;
  return laneClass;
}

void FindLaneEnds(const ZoneRecord& zone, char kind, LaneRecord& lane) {
  lane.EKS0X = lane.EKS0Y = lane.EKS1X = lane.EKS1Y = 0;
  for (int k = 1; k <= zone.Size; ++k) {
    const Cell c = LaneCell(zone, kind, lane, k);
    if (!IsLandCell(c)) {
      lane.EKS0X = c.x;
      lane.EKS0Y = c.y;
      break;
    }
  }
  for (int k = zone.Size; k >= 1; --k) {
    const Cell c = LaneCell(zone, kind, lane, k);
    if (!IsLandCell(c)) {
      lane.EKS1X = c.x;
      lane.EKS1Y = c.y;
      break;
    }
  }
  const int span = kind == 'H' ? (lane.EKS1X + 1 - lane.EKS0X) & 0xFF : (lane.EKS1Y + 1 - lane.EKS0Y) & 0xFF;
  lane.LaneClass = ClassOfSpan(zone.Size, span);
}

void FindStripLaneEnds(ZoneRecord& zone) {
  for (long s = 1; s <= zone.SectorCount; ++s) {
    SectorRecord& sector = zone.Sectors[s];
    int shortLanes = 0;
    for (long l = 1; l <= 3; ++l) {
      FindLaneEnds(zone, sector.Kind, sector.Lanes[l]);
      if (sector.Lanes[l].LaneClass == 1) ++shortLanes;
    }
    sector.VELICINA = static_cast<u8>(3 - shortLanes);
  }
}

// ---- diagonal sectors ----

struct Diagonal {
  Cell first, second;
  int lanes;  // 3 identical lanes, or lane 1 alone
};

// The two corner-to-corner diagonals with three lanes, and beside each of them two
// one-lane diagonals shifted 4 cells off it.
void DiagonalsOf(const ZoneRecord& zone, Diagonal (&out)[DiagonalSectorCount]) {
  const i32 x0 = zone.X0, y0 = zone.Y0;
  const i32 x1 = zone.X0 + zone.Size - 1, y1 = zone.Y0 + zone.Size - 1;
  out[0] = {{x0, y0}, {x1, y1}, 3};
  out[1] = {{x0, y0 + 4}, {x1 - 4, y1}, 1};
  out[2] = {{x0 + 4, y0}, {x1, y1 - 4}, 1};
  out[3] = {{x0, y1}, {x1, y0}, 3};
  out[4] = {{x0 + 4, y1}, {x1, y0 + 4}, 1};
  out[5] = {{x0, y1 - 4}, {x1 - 4, y0}, 1};
}

i32 StepToward(i32 from, i32 to) { return from > to ? from - 1 : from + 1; }

// Moves an end that lies on land diagonally toward the lane's other end, at most five
// steps, and never off the map: a lane across a wide island keeps its end on land.
void PullOffLand(i32& x, i32& y, i32 otherX, i32 otherY) {
  for (int steps = 0; steps < MaxPullSteps && IsLandCell({x, y}); ++steps) {
    const Cell next{StepToward(x, otherX), StepToward(y, otherY)};
    if (!OnMap(next)) break;
    x = next.x;
    y = next.y;
  }
}

void AddDiagonalSectors(ZoneRecord& zone) {
  Diagonal diagonals[DiagonalSectorCount];
  DiagonalsOf(zone, diagonals);
  const long base = zone.SectorCount;
  for (int d = 0; d < DiagonalSectorCount; ++d) {
    SectorRecord& sector = zone.Sectors[base + 1 + d];
    sector = SectorRecord{};
    sector.Kind = 'K';
    sector.VELICINA = static_cast<u8>(diagonals[d].lanes);
    for (long l = 1; l <= diagonals[d].lanes; ++l) {
      LaneRecord& lane = sector.Lanes[l];
      lane.EKS0X = diagonals[d].first.x;
      lane.EKS0Y = diagonals[d].first.y;
      lane.EKS1X = diagonals[d].second.x;
      lane.EKS1Y = diagonals[d].second.y;
      lane.LaneClass = 3;
    }
  }
  for (int d = 0; d < DiagonalSectorCount; ++d)
    for (long l = 1; l <= diagonals[d].lanes; ++l) {
      LaneRecord& lane = zone.Sectors[base + 1 + d].Lanes[l];
      PullOffLand(lane.EKS0X, lane.EKS0Y, lane.EKS1X, lane.EKS1Y);
    }
  for (int d = 0; d < DiagonalSectorCount; ++d)
    for (long l = 1; l <= diagonals[d].lanes; ++l) {
      LaneRecord& lane = zone.Sectors[base + 1 + d].Lanes[l];
      PullOffLand(lane.EKS1X, lane.EKS1Y, lane.EKS0X, lane.EKS0Y);
    }
  zone.SectorCount = static_cast<u8>(zone.SectorCount + DiagonalSectorCount);
}

// ---- checks ----

// Why zone z cannot be cut, or empty when it can.
std::string ZoneFault(long z, const ZoneRecord& zone) {
  const std::string name = "zone " + std::to_string(z);
  if (zone.Size < StripWidth) return name + " has fewer than 6 cells a side";
  if (!OnMap({zone.X0, zone.Y0}) || !OnMap({zone.X0 + zone.Size - 1, zone.Y0 + zone.Size - 1}))
    return name + " does not lie on the " + std::to_string(MapWidth) + " x " + std::to_string(MapHeight) + " map";
  const int sectors = 2 * StripCount(zone) + (zone.Port == 0 ? DiagonalSectorCount : 0);
  if (sectors > static_cast<int>(zone.Sectors.kSize))
    return name + " would need " + std::to_string(sectors) + " sectors, more than a zone holds";
  return {};
}

}  // namespace

std::string PrepareAiZones() {
  ForgetZoneVoyages();
  std::string firstFault;
  const long last = std::min<long>(FirstPlayableZone - 1 + ZoneCount, AiZones.kHi);
  for (long z = FirstPlayableZone; z <= last; ++z) {
    ZoneRecord& zone = AiZones[z];
    zone.Sectors.Fill(SectorRecord{});
    zone.SectorCount = 0;
    const std::string fault = ZoneFault(z, zone);
    if (!fault.empty()) {
      if (firstFault.empty())
        firstFault.append("F").append(std::to_string(MapNumber)).append("_OST.TXT: ").append(fault).append("; its ships find no sector");
      continue;
    }
    MakeStrips(zone);
    FindStripLaneEnds(zone);
    if (zone.Port == 0) AddDiagonalSectors(zone);
  }
  return firstFault;
}
