#pragma once
// The fixed characteristics of every kind of ship, aircraft and port artillery, the
// detection sets, the fire patterns and the spiral search order.
#include <bitset>

#include "core/pstring.h"
#include "core/rangearray.h"
#include "core/types.h"

struct UnitType {
  PString<20> Name;
  u8 Speed = 0;
  u8 Range = 0;
  u8 Armor = 0;
  u8 Fire = 0;
  u8 Price = 0;
  u8 OverlaySet = 0;
  PString<3> Abbrev;
  u8 PictureRow = 0;
  u8 MarkIndex = 0;
  float RangeCircle = 0;
};

extern RangeArray<UnitType, 0, 150> UnitTypes;

// Sets of type ids (membership by byte value).
using TypeSet = std::bitset<256>;
extern TypeSet SonarTypes;
extern TypeSet AirDetectionTypes;

struct Offset {
  i8 dx = 0, dy = 0;
};
extern RangeArray<Offset, 1, 37> SpiralOffsets;

// FirePatterns(range, dx, dy) with range 0..5 and dx, dy -3..3; 1 = in the mask.
class FirePatternTable {
 public:
  // Every mask carries the table's name, so an offset outside -3..3 is reported as such.
  FirePatternTable() {
    for (auto& mask : cells_) mask = Mask("FirePatterns");
  }
  u8& operator()(long range, long dx, long dy) { return cells_[range](dx, dy); }
  u8 operator()(long range, long dx, long dy) const { return cells_[range](dx, dy); }
  void Clear();

 private:
  using Mask = RangeArray2D<u8, -3, 3, -3, 3>;
  RangeArray<Mask, 0, 5> cells_{"FirePatterns"};
};
extern FirePatternTable FirePatterns;

void InitUnitTypes();
void BuildFirePatterns();

// Type classes by id range.
inline bool IsTransporterType(int t) { return t >= 1 && t <= 9; }
inline bool IsSubmarineType(int t) { return t >= 10 && t <= 19; }
inline bool IsTwoCellType(int t) { return t >= 50 && t <= 79; }
inline bool IsCarrierType(int t) { return t >= 70 && t <= 79; }
inline bool IsAircraftType(int t) { return t >= 80 && t <= 89; }
inline bool IsAuxiliaryType(int t) { return t >= 90 && t <= 99; }
inline bool IsPortArtilleryType(int t) { return t >= 100 && t <= 109; }
// A type the table defines (it has a name); the rest of 0..150 stays empty.
inline bool IsDefinedType(int t) { return UnitTypes.InRange(t) && !UnitTypes[t].Name.empty(); }
