#pragma once
// Last-known-position markers by ship type: a hidden computer ship leaves the marker of
// its kind (picture code K = kind + 36), and the renderer reads back from K the class
// symbol and the type to draw.
#include "core/types.h"

struct MarkerClassAndType {
  u8 ClassSymbol = 0;  // 8 transporters, 9 submarines, 10 escorts and destroyers,
                       // 11 cruisers and battleships, 12 carriers
  u8 Type = 0;
};

// The class symbol and type of the marker with picture code `k`; (0, 0) for any other code.
MarkerClassAndType MarkerKindToType(i32 k);
// The marker kind that a hidden ship of `type` leaves; 0 for a type without one.
u8 MarkerKindForType(i32 type);
