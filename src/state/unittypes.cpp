/*
 * Fills the global tables that describe unit types, detection sets, the spiral of offsets and the
 * fire masks. InitUnitTypes copies the constant lists below, while BuildFirePatterns computes its
 * masks from InMask alone, so the two can run in either order. Until they have run the tables hold
 * only defaults, so code that creates units needs InitUnitTypes first.
 */
#include "state/unittypes.h"

#include <cstdlib>

RangeArray<UnitType, 0, 150> UnitTypes("UnitTypes");
TypeSet SonarTypes;
TypeSet AirDetectionTypes;
RangeArray<Offset, 1, 37> SpiralOffsets("SpiralOffsets");
FirePatternTable FirePatterns;

namespace {

// One row of constants. Its order differs from UnitType's, so InitUnitTypes copies field by field.
// The u8 columns hold at most 255; a larger constant in the braces does not compile.
struct TypeRow {
  int id;
  const char* name;
  const char* abbrev;
  u8 speed, range, armor, fire, price, overlay, picture, mark;
  float circle;
};

// Names stand as the game has always shown them, "Figher" included.
constexpr TypeRow kTypes[] = {
    {2, "Light Transporter", "TL", 3, 0, 3, 0, 25, 0, 29, 23, 0},
    {3, "Transporter", "TR", 3, 0, 4, 0, 25, 0, 29, 22, 0},
    {6, "Heavy Transporter", "TH", 2, 0, 5, 0, 25, 0, 29, 21, 0},
    {10, "Light Submarine", "SL", 3, 1, 3, 2, 50, 0, 28, 14, 1.0f},
    {13, "Submarine", "SU", 2, 1, 4, 3, 55, 0, 11, 13, 1.0f},
    {16, "Heavy Submarine", "SH", 2, 1, 5, 3, 60, 0, 11, 12, 1.0f},
    {18, "Fleet Submarine", "SF", 3, 1, 5, 3, 70, 0, 37, 17, 1.0f},
    {20, "Corvette", "CO", 2, 0, 3, 2, 30, 0, 10, 16, 0.6f},
    {23, "Patrol Boat", "PB", 2, 0, 3, 1, 20, 0, 30, 32, 0.6f},
    {26, "Torpedo Boat", "TB", 3, 0, 3, 2, 25, 0, 30, 29, 0.6f},
    {30, "Frigate", "FR", 2, 0, 4, 2, 35, 0, 10, 15, 0.6f},
    {40, "Light Destroyer", "DL", 4, 1, 4, 2, 45, 0, 4, 11, 1.0f},
    {43, "Destroyer", "DE", 3, 1, 5, 2, 50, 0, 4, 10, 1.0f},
    {46, "Heavy Destroyer", "DH", 3, 1, 6, 3, 55, 0, 4, 9, 1.0f},
    {48, "Fleet Destroyer", "DF", 4, 1, 5, 3, 62, 0, 34, 36, 1.0f},
    {50, "Light Cruiser", "CL", 4, 2, 6, 2, 75, 2, 16, 8, 1.6f},
    {51, "Escort Cruiser", "CE", 2, 2, 5, 2, 55, 2, 21, 27, 1.6f},
    {52, "AntiSub Cruiser", "CA", 3, 2, 6, 2, 65, 2, 21, 28, 1.6f},
    {53, "Cruiser", "CR", 3, 2, 7, 3, 80, 2, 14, 7, 1.6f},
    {54, "Hvy AntiSub Cruiser", "CS", 3, 2, 7, 3, 85, 2, 21, 42, 1.6f},
    {56, "Heavy Cruiser", "CH", 3, 2, 8, 4, 90, 2, 5, 6, 1.6f},
    {58, "Fleet Cruiser", "CF", 4, 2, 6, 5, 100, 2, 5, 37, 1.6f},
    {60, "BattleCruiser", "BC", 4, 3, 8, 3, 105, 1, 12, 5, 2.0f},
    {63, "Battleship", "BB", 3, 3, 10, 4, 105, 1, 2, 4, 2.0f},
    {66, "Heavy Battleship", "BH", 3, 3, 10, 5, 120, 1, 23, 3, 2.0f},
    {68, "Fleet Battleship", "BF", 4, 3, 9, 5, 135, 1, 38, 38, 2.0f},
    {70, "Light Air. Carrier", "AL", 4, 5, 6, 2, 125, 3, 26, 2, 3.0f},
    {71, "Escort Air.Carrier", "AE", 2, 5, 5, 2, 95, 3, 31, 25, 3.0f},
    {72, "AntiSub Air.Carrier", "AA", 3, 5, 6, 2, 118, 3, 31, 26, 3.0f},
    {73, "Air. Carrier", "AC", 3, 5, 8, 3, 140, 3, 18, 1, 3.0f},
    {74, "Fast Air. Carrier", "AV", 5, 5, 6, 2, 130, 3, 26, 43, 3.0f},
    {76, "Heavy Air.Carrier", "AH", 3, 5, 8, 4, 150, 0, 0, 0, 3.0f},
    {78, "Fleet Air.Carrier", "AF", 3, 5, 7, 5, 165, 0, 0, 24, 3.0f},
    {80, "Figher", "FT", 5, 1, 5, 2, 75, 0, 7, 20, 1.0f},
    {81, "Long Range Figher", "FL", 7, 1, 5, 2, 82, 0, 35, 40, 1.0f},
    {82, "AntiSub Naval", "NA", 5, 1, 5, 2, 80, 0, 9, 31, 1.0f},
    {83, "Naval", "NV", 6, 1, 6, 3, 85, 0, 9, 19, 1.0f},
    {84, "Long Range Naval", "NL", 7, 1, 6, 3, 90, 0, 36, 39, 1.0f},
    {86, "Bomber", "BO", 7, 2, 8, 3, 95, 0, 20, 18, 1.6f},
    {87, "Heavy Bomber", "BH", 7, 2, 7, 4, 105, 0, 40, 41, 1.6f},
    {88, "Strategic Bomber", "BS", 7, 3, 8, 4, 113, 0, 8, 30, 2.0f},
    {90, "Light Auxiliary", "XL", 4, 0, 4, 0, 70, 0, 33, 35, 0},
    {93, "Auxiliary ship", "XS", 3, 0, 6, 0, 90, 0, 33, 34, 0},
    {96, "Heavy Auxiliary", "XH", 3, 0, 8, 0, 110, 0, 33, 33, 0},
    {100, "Light Port Artillery", "PL", 0, 3, 3, 2, 25, 0, 25, 0, 2.0f},
    {103, "Port Artillery", "PA", 0, 4, 4, 3, 30, 0, 25, 0, 2.0f},
    {106, "Heavy Port Artillery", "PH", 0, 5, 5, 3, 35, 0, 25, 0, 2.0f},
};
// Changes with the table when a row is added or removed. It does not notice a repeated id, whose
// later row would overwrite the earlier one.
static_assert(sizeof(kTypes) / sizeof(kTypes[0]) == 47);

// Membership comes from these lists alone, not from the table above, so a new type must be entered
// here as well. The two lists share no id.
constexpr int kSonar[] = {20, 30, 40, 43, 46, 48, 52, 54, 72, 82};
constexpr int kAirDetection[] = {70, 71, 73, 74, 76, 78, 80, 81, 83, 86, 87, 88};

// Nearer groups come first: the centre, then 4, 4, 4, 8 and 4 cells, which complete the 5 by 5
// square at 25 entries, then 12 cells three columns or rows away.
constexpr Offset kSpiral[37] = {
    {0, 0},
    {0, -1}, {1, 0}, {0, 1}, {-1, 0},
    {-1, -1}, {1, -1}, {1, 1}, {-1, 1},
    {0, -2}, {2, 0}, {0, 2}, {-2, 0},
    {-1, -2}, {1, -2}, {2, -1}, {2, 1}, {1, 2}, {-1, 2}, {-2, 1}, {-2, -1},
    {-2, -2}, {2, -2}, {2, 2}, {-2, 2},
    {-1, -3}, {0, -3}, {1, -3}, {3, -1}, {3, 0}, {3, 1},
    {-1, 3}, {0, 3}, {1, 3}, {-3, -1}, {-3, 0}, {-3, 1},
};

// Works on absolute offsets, so each mask is symmetric. The masks grow with range: 5, 9, 13, 21,
// 25 and, within the table's -3..3, 37 cells. For range 3, (2,1) is in and the corner (2,2) is
// out.
bool InMask(int range, int dx, int dy) {
  const int ax = std::abs(dx), ay = std::abs(dy);
  switch (range) {
    case 0: return ax + ay <= 1;
    case 1: return ax <= 1 && ay <= 1;
    case 2: return ax + ay <= 2;
    case 3: return ax <= 2 && ay <= 2 && ax + ay <= 3;
    case 4: return ax <= 2 && ay <= 2;
    default: return ax + ay <= 4;
  }
}

}  // namespace

// Zeroes the cells but keeps each mask's bounds and name.
void FirePatternTable::Clear() {
  for (auto& mask : cells_) mask.Fill(0);
}

void InitUnitTypes() {
  // Ids without a row are not touched; their empty name is what IsDefinedType tests.
  for (const TypeRow& row : kTypes) {
    UnitType& t = UnitTypes[row.id];
    t.Name = row.name;
    t.Abbrev = row.abbrev;
    t.Speed = row.speed;
    t.Range = row.range;
    t.Armor = row.armor;
    t.Fire = row.fire;
    t.Price = row.price;
    t.OverlaySet = row.overlay;
    t.PictureRow = row.picture;
    t.MarkIndex = row.mark;
    t.RangeCircle = row.circle;
  }
  SonarTypes.reset();
  for (int id : kSonar) SonarTypes.set(static_cast<std::size_t>(id));
  AirDetectionTypes.reset();
  for (int id : kAirDetection) AirDetectionTypes.set(static_cast<std::size_t>(id));
  // The target counts from 1 and the source from 0, so SpiralOffsets[1] is the centre (0,0).
  for (long i = 1; i <= 37; ++i) SpiralOffsets[i] = kSpiral[i - 1];
}

void BuildFirePatterns() {
  FirePatterns.Clear();
  for (int range = 0; range <= 5; ++range) {
    // Half-width of the square that holds the mask; cells beyond it stay 0 from Clear. For range 5
    // InMask would also accept (4,0), but the table ends at 3.
    const int k = range <= 1 ? 1 : range <= 4 ? 2 : 3;
    for (int dx = -k; dx <= k; ++dx)
      for (int dy = -k; dy <= k; ++dy) FirePatterns(range, dx, dy) = InMask(range, dx, dy) ? 1 : 0;
  }
}
