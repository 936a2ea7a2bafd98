#pragma once
// The two views of the map box: the tactical view, 14 x 14 cells of 42 pixels drawn cell by
// cell onto EKR, and the strategic view, 28 x 28 cells (20 x 20 on 24-cell maps) shrunk
// into ViewBitmap and shown with one draw.
#include "core/types.h"

class Canvas;

void RedrawTacticalView();
void RedrawStrategicView();
// The view that is shown: tactical or strategic by the view switch.
void RedrawCurrentView();

// Renders map cell (x, y) and shows it at its place in the view that is shown; a cell
// outside the view lands outside the box and changes nothing visible. An `explosion` of 0..7
// draws that ExplosionImages picture over the cell (a frame of a shot).
void ShowMapCell(i32 x, i32 y, i32 explosion = -1);

// Draws, or drawn again erases, the weapon-range circle of a player unit (not-XOR).
void DrawRangeCircle(u16 unit);
// The same circle on `canvas`, placed as a tactical view from origin (originX, originY)
// shows it (a picture of the map box being scrolled).
void DrawRangeCircleOn(Canvas& canvas, u16 unit, i32 originX, i32 originY);

// The strategic view of the map in use: its cells each way and its cell pitch in pixels.
i32 StrategicViewCells();
i32 StrategicCellSize();
