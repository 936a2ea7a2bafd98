#pragma once
// Unit pictures shown small in the lists of the HQ, the losses page and the air deployment:
// the picture is drawn on a blue ground in the one-cell scratch bitmap and shrunk.
#include "platform/canvas.h"

// PlayerUnitImages picture `picture` on blue, shrunk into (x1, y1)-(x2, y2) of `canvas`.
void DrawShrunkUnitPicture(Canvas& canvas, int picture, int x1, int y1, int x2, int y2);
