/*
 * Maps ship types to marker kinds and picture codes back to types through one table, in which each
 * kind and type occurs once, so both searches are unambiguous.
 */
#include "rules/markerkinds.h"

namespace {

struct MarkerKindRow {
  u8 Kind, ClassSymbol, Type;
};

constexpr MarkerKindRow kMarkerKinds[] = {
    {8, 8, 2},    {9, 8, 3},    {10, 8, 6},   {11, 9, 10},  {12, 9, 13},  {13, 9, 16},  {14, 10, 20},
    {15, 10, 30}, {16, 10, 40}, {17, 10, 43}, {18, 10, 46}, {19, 11, 50}, {20, 11, 53}, {21, 11, 56},
    {22, 11, 60}, {23, 11, 63}, {24, 11, 66}, {25, 12, 70}, {26, 12, 73}, {27, 12, 76}, {28, 12, 71},
    {29, 12, 72}, {30, 12, 78}, {31, 11, 51}, {32, 11, 52}, {33, 10, 23}, {34, 10, 26}, {35, 9, 18},
    {36, 11, 68}, {37, 11, 58}, {38, 11, 54}, {39, 10, 48}, {40, 12, 74},
};

// Must equal kMarkerPictureBase in markers.cpp, which builds the codes read here: type 43 has kind
// 17, code 53, and 53 gives back (10, 43).
constexpr i32 kMarkerPictureOffset = 36;

}  // namespace

MarkerClassAndType MarkerKindToType(i32 k) {
  for (const MarkerKindRow& row : kMarkerKinds)
    if (row.Kind + kMarkerPictureOffset == k) return {row.ClassSymbol, row.Type};
  return {};
}

u8 MarkerKindForType(i32 type) {
  for (const MarkerKindRow& row : kMarkerKinds)
    if (row.Type == type) return row.Kind;
  return 0;
}
