#pragma once
// Pictures the briefing and the hall of fame share. The medals: six 70x100 pictures cut from
// BMP/MR_MED.BMP (0 major victory, 1 victory, 2 minor victory; 3..5 the same for the
// second side group), each drawn small on a white card.
#include <QPushButton>
#include <functional>
#include <string>

#include "platform/imagelist.h"

class Canvas;

// Fills `list` (70x100, not masked) with the six medals.
void CutMedalImages(ImageList& list);
// Medal `index` of `list` on a white 70x100 card, stretched into (x1, y1)-(x2, y2).
void DrawMedal(Canvas& canvas, const ImageList& list, int index, int x1, int y1, int x2, int y2);

// The full-screen picture of side 1..4's fleet, drawn under the briefing and the hall of fame.
const char* SidePicture(int side);
// The game's emblem (its corner colour transparent) stretched into (x1, y1)-(x2, y2).
void DrawEmblem(Canvas& canvas, int x1, int y1, int x2, int y2);

// A flat button of the menus at (x, y) with a bold Arial caption; `click` runs on a click.
QPushButton* MakeMenuButton(QWidget* parent, const std::string& caption, int x, int y, int width, int height,
                            const std::function<void()>& click, const std::string& hint = {},
                            int fontSize = 11);
