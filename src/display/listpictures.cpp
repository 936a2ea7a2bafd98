#include "display/listpictures.h"

#include "display/graphics.h"
#include "state/gamestate.h"

void DrawShrunkUnitPicture(Canvas& canvas, int picture, int x1, int y1, int x2, int y2) {
  // A scratch cell of its own: the map's CellBitmap keeps its brush and picture.
  QImage cell(CellSize, CellSize, QImage::Format_RGB32);
  cell.fill(GameColour::Blue);
  Canvas cellCanvas(&cell);
  DrawPicture(PlayerUnitImages, picture, cellCanvas, 0, 0);
  canvas.StretchDraw(x1, y1, x2, y2, cell);
}
