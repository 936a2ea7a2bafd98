#pragma once
// The computer's coarse plan of the map: zones read from the map file, the sectors and
// lanes cut from them at mission start, and the groups of computer ships.
#include "core/rangearray.h"
#include "core/types.h"

struct LaneRecord {
  u8 FU = 0;  // row of an 'H' lane, column of a 'V' lane, 0 for 'K'
  i32 EKS0X = 0, EKS0Y = 0;
  i32 EKS1X = 0, EKS1Y = 0;
  u8 LaneClass = 0;  // 1 short, 2 normal, 3 long
};

struct SectorRecord {
  char Kind = ' ';  // 'H', 'V' or 'K'
  RangeArray<LaneRecord, 1, 3> Lanes{"Lanes"};
  u8 Group = 0;
  u8 VELICINA = 0;
};

struct ZoneRecord {
  u8 Size = 0;
  u8 X0 = 0, Y0 = 0;
  RangeArray<u8, 1, 5> Links{"Links"};
  u8 Side = 0;
  RangeArray<SectorRecord, 1, 30> Sectors{"Sectors"};
  u8 SectorCount = 0;
  u8 Port = 0;
};

struct GroupRecord {
  u8 Number = 0;
  u8 Sector = 0;
  u8 Zone = 0;
  char SectorKind = ' ';
  u8 ShipCount = 0;
  RangeArray<u16, 1, 4> Ships{"Ships"};
  i32 Age = 0;
  u8 TurnsInZone = 0;
};

extern RangeArray<ZoneRecord, 1, 26> AiZones;
extern RangeArray<GroupRecord, 1, 20> AiGroups;
