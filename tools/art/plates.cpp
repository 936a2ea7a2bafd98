// The calm grounds under the texts of the forms: near-black boards where the yellow, white
// and red texts stand, pale paper where the navy and black ones stand. Inside a plate the
// ground is even, so that no text meets a bright cloud or a dark hull; the edges and rivets
// lie outside the rectangle the texts use.
#include <QLinearGradient>

#include "art.h"

namespace art {

namespace {

// Darkest red text still reads on this (contrast about 5 : 1), yellow and white at 17 : 1.
const QColor kBoard(6, 8, 13);
const QColor kPaper(226, 216, 190);

void Edge(QPainter& p, const QRect& r, QColor line, QColor shade) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(shade, 3));
  p.drawRect(r.adjusted(-4, -4, 4, 4));
  p.setPen(QPen(line, 1));
  p.drawRect(r.adjusted(-2, -2, 2, 2));
}

}  // namespace

void DarkPlate(QImage& img, const QRect& r) {
  QPainter p(&img);
  Edge(p, r, QColor(96, 104, 118), QColor(0, 0, 0, 140));
  p.setPen(Qt::NoPen);
  // A faint sheen from the top, too faint to lift the ground under any text.
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, kBoard.lighter(115));
  g.setColorAt(1, kBoard);
  p.fillRect(r, g);
  p.setBrush(QColor(70, 76, 88));
  for (const QPoint c : {r.topLeft() + QPoint(-3, -3), r.topRight() + QPoint(3, -3), r.bottomLeft() + QPoint(-3, 3),
                         r.bottomRight() + QPoint(3, 3)})
    p.drawEllipse(c, 2, 2);
}

void LightPlate(QImage& img, const QRect& r) {
  QPainter p(&img);
  Edge(p, r, QColor(120, 100, 70), QColor(0, 0, 0, 110));
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, kPaper.lighter(104));
  g.setColorAt(1, kPaper.darker(106));
  p.fillRect(r, g);
}

// A near-black steel board with panels and rivets barely lighter than itself: the ground of
// the difficulty, selection and purchase screens, whose texts stand all over it.
QImage SteelBoard(int w, int h, int seed) {
  Rng rng(seed);
  QImage img = NewOpaque(w, h, QColor(4, 5, 8));
  QPainter p(&img);
  Antialias(p);
  for (int y = 0; y < h; y += 120)
    for (int x = 0; x < w; x += 200) {
      const QRect r(x + 2, y + 2, 196, 116);
      QLinearGradient g(r.topLeft(), r.bottomRight());
      g.setColorAt(0, kBoard.lighter(125));
      g.setColorAt(1, kBoard.darker(115));
      p.fillRect(r, g);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(16, 18, 24));
      for (int k = 0; k < 6; ++k) {
        p.drawEllipse(QPointF(r.left() + 8 + k * 36, r.top() + 5), 1.5, 1.5);
        p.drawEllipse(QPointF(r.left() + 8 + k * 36, r.bottom() - 5), 1.5, 1.5);
      }
    }
  p.end();
  Grain(img, rng, 1);
  return img;
}

}  // namespace art
