#pragma once
// The corner overlays of diagonal two-cell ships: a ship lying across a corner of the two
// cells beside its hull marks that corner in GpM, and the cell's terrain code counts the
// parts it holds, so that the renderer draws them and diagonal steps see them.
#include "core/types.h"

constexpr u8 AddOverlay = 0;
constexpr u8 RemoveOverlay = 1;

// For the bow `id` of a two-cell ship with a diagonal Heading (1, 3, 5, 7): mode 0 adds its
// two corner overlays, mode 1 removes them; both cells are redrawn. Cells off the map and
// other headings are left alone.
void UpdateDiagonalOverlay(u16 id, u8 mode);
