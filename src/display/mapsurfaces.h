#pragma once
// Where the map is shown: the game screen binds its map box EKR, its mini-map SMPBox, its
// own canvas and its view switch here; a test or a tool binds plain pictures instead.
#include <functional>
#include <string>

#include "platform/canvas.h"

struct MapSurfaces {
  Canvas* EKR = nullptr;     // the map box, 588 x 588
  Canvas* SMPBox = nullptr;  // the mini-map, placed inside the 200 x 200 area at (592, 3)
  Canvas* Screen = nullptr;  // the game screen's own canvas (the dark ground of the mini-map)
  // The caption of the view switch sbtSTR: "STR" while the tactical view is shown.
  std::function<std::string()> ViewSwitchCaption;
  // SMPBox's picture was written to directly: show it.
  std::function<void()> MiniMapChanged;
  // Places and sizes SMPBox in screen coordinates.
  std::function<void(int left, int top, int width, int height)> PlaceMiniMap;
};

extern MapSurfaces Surfaces;

// True while the tactical view is shown (the view switch offers "STR").
bool TacticalViewShown();

// Runs `draw` on `canvas` with a not-XOR pen of `colour` and a clear brush, then puts the
// pen mode, pen colour and brush style back: an outline drawn so twice leaves no trace.
template <typename Draw>
void DrawNotXorOutline(Canvas& canvas, const QColor& colour, Draw draw) {
  const PenMode mode = canvas.Pen.Mode;
  const QColor previous = canvas.Pen.Color;
  const BrushStyle brush = canvas.Brush.Style;
  canvas.Pen.Mode = PenMode::NotXor;
  canvas.Pen.Color = colour;
  canvas.Brush.Style = BrushStyle::Clear;
  draw();
  canvas.Pen.Mode = mode;
  canvas.Pen.Color = previous;
  canvas.Brush.Style = brush;
}
