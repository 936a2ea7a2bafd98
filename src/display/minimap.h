#pragma once
// The mini-map SMPBox: the whole map at 2, 3 or 4 pixels per cell inside the 200 x 200
// area at (592, 3) of the game screen, land green, sea blue, ports in their owner's colour
// with a ring (or on the largest scale an outline) in the port's class colour, units navy
// (the player's) or red (the computer's the player sees), and a not-XOR frame around the
// part of the map that the map box shows.
#include "core/types.h"

// Chooses the scale and offsets for the map in use and places SMPBox.
void LayoutMiniMap();
// Repaints the whole mini-map, the frame last.
void RedrawMiniMap();
// The next full redraw works out every square again rather than showing those it drew last
// time the game stood as it does now.
void ForgetMiniMapDrawing();
// Repaints cell (x1, y1) as terrain when both are non-zero, then cell (x2, y2) as the unit
// standing there when either is non-zero. Cells off the map are left alone.
void UpdateMinimapCell(i32 x1, i32 y1, i32 x2, i32 y2);
// Draws, or drawn again at the same origin erases, the frame of the view at that origin.
void DrawMiniMapFrame(i32 originX, i32 originY);

// The scale for a map whose larger side is `cells`.
u8 MiniMapScaleFor(i32 cells, u8 current);
