/*
 * Holds the purchase tables and converts between grid rows and unit types through one ordered
 * list, so both directions agree as long as no type is listed twice.
 */
#include "state/purchaselist.h"

#include "state/gamestate.h"

RangeArray<u8, 0, 41> PurchaseCounts("PurchaseCounts");
RangeArray2D<u16, 0, 28, 0, 41> PurchaseSlots("PurchaseSlots");

namespace {

// Escorts, destroyers, submarines, cruisers, auxiliaries, battleships, aircraft, carriers.
constexpr u8 kRowTypes[PurchasableTypeCount] = {
    23, 26, 20, 30,                  // 1..4
    40, 43, 46, 48,                  // 5..8
    10, 13, 16, 18,                  // 9..12
    51, 50, 52, 54, 53, 56, 58,      // 13..19
    90, 93, 96,                      // 20..22
    60, 63, 66, 68,                  // 23..26
    80, 81, 82, 83, 84, 86, 87, 88,  // 27..34
    71, 70, 72, 74, 73, 76, 78,      // 35..41
};

}  // namespace

u8 PurchaseRowToType(u8 row) {
  if (row < 1 || row > PurchasableTypeCount) return 0;
  return kRowTypes[row - 1];
}

// Searches that list from the type back to its row: type 30 sits at index 3 and gives row 4.
u8 TypeToPurchaseRow(u8 type) {
  for (u8 row = 1; row <= PurchasableTypeCount; ++row)
    if (kRowTypes[row - 1] == type && type != 0) return row;
  return 0;
}
