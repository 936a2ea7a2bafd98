#pragma once
// One map cell rendered into the 42 x 42 scratch bitmap CellBitmap: a terrain code, or a
// unit on top of the terrain it covers. The caller copies CellBitmap where the cell belongs.
#include "core/types.h"

// Renders terrain `code`; (x, y) is the cell's map position, read only for its overlays.
void DrawCellBackground(u16 code, u8 x, u8 y);
// Renders the cell of unit `id` (a bow, a stern or a one-cell unit).
void DrawUnitCell(u16 id);
// The unit's side mark (and sonar bar) in the slot of `heading`.
void DrawUnitFlag(u16 id, u8 heading);
// One pip per remaining armour point, in the unit's colour.
void DrawArmourPips(u16 id);

// True for the map values the views draw: terrain codes (up to 59999) and unit ids. Others
// (60000, above 60400) are skipped by every view and by the mini-map alike.
constexpr bool IsDrawnCellValue(u16 v) { return v <= 59999 || (v >= 60001 && v <= 60400); }
// Renders map cell (x, y) as the views show it: terrain (open sea included) through
// DrawCellBackground, a unit through DrawUnitCell. Returns false, leaving CellBitmap as it
// was, for a value that is neither (60000, above 60400) or a cell outside the map table.
bool RenderMapCell(i32 x, i32 y);
