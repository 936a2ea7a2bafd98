#pragma once
// The purchase list: the units bought since the purchase screen was opened, as a count
// per grid row and a picture number per slot cell, and the fixed order of the types on sale.
#include "core/rangearray.h"
#include "core/types.h"

constexpr u16 EmptyPurchaseSlot = 200;

extern RangeArray<u8, 0, 41> PurchaseCounts;                 // row 0 is the grid header
extern RangeArray2D<u16, 0, 28, 0, 41> PurchaseSlots;       // (slot, row)

// The type shown in grid row 1..41; 0 for any other row.
u8 PurchaseRowToType(u8 row);
// The grid row of a type on sale; 0 for a type not on sale.
u8 TypeToPurchaseRow(u8 type);
