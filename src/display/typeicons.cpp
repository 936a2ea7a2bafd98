/*
 * Looks up a unit type's picture number in a 256-entry table that is built at compile time from a
 * short list of pairs.
 */
#include "display/typeicons.h"

#include <array>

namespace {

struct TypePicture {
  u8 type, picture;
};

// Similar classes share a picture (the light and the fast carrier, the two naval planes...).
constexpr TypePicture kPictures[] = {
    {76, 0},  {73, 1},  {70, 2},  {74, 2},  {16, 3},  {13, 4},  {10, 5},  {56, 6},  {53, 7},  {50, 8},
    {54, 8},  {46, 9},  {43, 10}, {40, 11}, {80, 12}, {82, 13}, {83, 13}, {86, 14}, {30, 15}, {20, 16},
    {23, 17}, {26, 17}, {66, 18}, {63, 19}, {60, 20}, {6, 21},  {96, 21}, {3, 22},  {93, 22}, {2, 23},
    {90, 23}, {106, 24}, {103, 25}, {100, 26}, {71, 27}, {72, 27}, {51, 28}, {52, 28}, {87, 29}, {48, 30},
    {84, 31}, {88, 32}, {78, 33}, {18, 34}, {58, 35}, {81, 36}, {68, 37},
};

constexpr std::array<u8, 256> BuildTable() {
  std::array<u8, 256> table{};
  // A zeroed entry would mean picture 0, the one of type 76, so types outside the list must be set
  // to NoTypePicture first.
  for (u8& entry : table) entry = NoTypePicture;
  for (const TypePicture& p : kPictures) table[p.type] = p.picture;
  return table;
}

constexpr std::array<u8, 256> kTable = BuildTable();

}  // namespace

// A u8 cannot exceed 255, so the index needs no bounds check.
u8 UnitTypeIconIndex(u8 type) { return kTable[type]; }
