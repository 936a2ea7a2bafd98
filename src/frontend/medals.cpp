/*
 * Helpers for the menu screens: they cut and draw medals, draw the emblem, choose a side's picture
 * and build buttons. CutMedalImages must fill the list before DrawMedal can use an index from it.
 */
#include "frontend/medals.h"

#include "core/errors.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/picture.h"

void CutMedalImages(ImageList& list) {
  const char* relative = "\\BMP\\MR_MED.BMP";
  const QImage sheet = LoadPicture(relative);
  // Three medals across and two down, 70 x 100 each with a pixel between them.
  RequirePictureSize(relative, sheet, 3 * 71 - 1, 2 * 101 - 1);
  // Emptied first, so a repeated call does not append a second set.
  list.Clear();
  // Row by row, so the index is 3 * i + j: i = 1, j = 2 is medal 5, cut at (142, 101).
  for (int i = 0; i <= 1; ++i)
    for (int j = 0; j <= 2; ++j) list.AddFromSheet(sheet, 71 * j, 101 * i);
}

void DrawMedal(Canvas& canvas, const ImageList& list, int index, int x1, int y1, int x2, int y2) {
  QImage card(70, 100, QImage::Format_RGB32);
  // A new QImage has undefined pixels until it is filled.
  card.fill(Qt::white);
  Canvas cardCanvas(&card);
  list.Draw(cardCanvas, 0, 0, index);
  canvas.StretchDraw(x1, y1, x2, y2, card);
}

QPushButton* MakeMenuButton(QWidget* parent, const std::string& caption, int x, int y, int width, int height,
                            const std::function<void()>& click, const std::string& hint, int fontSize) {
  auto* button = new QPushButton(QString::fromLatin1(caption.c_str()), parent);
  button->setGeometry(x, y, width, height);
  button->setFont(GameFont("ARIAL", fontSize, true));
  if (!hint.empty()) button->setToolTip(QString::fromLatin1(hint.c_str()));
  // With parent as context, the connection ends when parent is destroyed. The lambda keeps its own
  // copy of click.
  QObject::connect(button, &QPushButton::clicked, parent, [click] { click(); });
  return button;
}

const char* SidePicture(int side) {
  static const char* const pictures[4] = {"\\BMP\\MENI\\GOTOVUSA.BMP", "\\BMP\\MENI\\GOTOVSCHAR.BMP",
                                          "\\BMP\\MENI\\GOTOVENG.BMP", "\\BMP\\MENI\\GOTOVJAPAN.BMP"};
  // Sides count from 1, the array from 0.
  if (side < 1 || side > 4) FailTableIndex("side pictures", side, 1, 4);
  return pictures[side - 1];
}

void DrawEmblem(Canvas& canvas, int x1, int y1, int x2, int y2) {
  const QImage emblem = LoadPicture("\\BMP\\MENI\\ZNAK.BMP");
  // The bottom left pixel supplies the transparent colour.
  canvas.StretchDraw(x1, y1, x2, y2, WithTransparentColour(emblem, emblem.pixel(0, emblem.height() - 1)));
}
