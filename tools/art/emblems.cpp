// The national marks of the four sides and the naval emblem of the game.
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "art.h"

namespace art {
namespace {

// Draws flags and the emblem with plain painter shapes whose places come from the box passed in,
// so one routine serves small and large pictures. DrawFlag picks one of the four flag helpers by
// side number, then frames the result. Stripes and Disc leave their pen and brush set, relying on
// DrawFlag's save and restore to protect the caller's painter. DrawEmblem works alone, from the
// wings at the back to the star in front.
const QColor kRed(200, 28, 36), kBlue(20, 40, 110), kWhite(255, 255, 255);

void Stripes(QPainter& p, const QRectF& b) {
  const int n = 7;
  // Each band is half a pixel taller than its share, so no antialiased seam shows; the next band
  // covers the overlap.
  for (int i = 0; i < n; ++i)
    p.fillRect(QRectF(b.left(), b.top() + b.height() * i / n, b.width(), b.height() / n + 0.5),
               i % 2 ? kWhite : kRed);
  // Four sevenths of the height ends the canton on a band edge: in a 70-pixel flag, 40 pixels, or
  // four bands.
  const QRectF canton(b.left(), b.top(), b.width() * 0.45, b.height() * 4 / n);
  p.fillRect(canton, kBlue);
  p.setPen(Qt::NoPen);
  p.setBrush(kWhite);
  const double r = std::max(0.5, b.height() * 0.025);
  // The middle row shifts by a quarter step; dividing by 4.3 instead of 4 keeps its last dot
  // inside, at 3.75 / 4.3 = 0.87 of the width.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x)
      p.drawEllipse(QPointF(canton.left() + canton.width() * (x + 0.5 + (y % 2) * 0.25) / 4.3,
                            canton.top() + canton.height() * (y + 0.5) / 3),
                    r, r);
}

void Cross(QPainter& p, const QRectF& b) {
  p.fillRect(b, QColor(128, 132, 120));
  const QPointF c = b.center();
  const double h = b.height() * 0.8, t = h * 0.2;
  // Both white bars come before the black ones, or the second would cut the black upright. They
  // stand out two pixels at any flag size.
  p.fillRect(QRectF(c.x() - t / 2 - 2, c.y() - h / 2 - 2, t + 4, h + 4), kWhite);
  p.fillRect(QRectF(c.x() - h / 2 - 2, c.y() - t / 2 - 2, h + 4, t + 4), kWhite);
  p.fillRect(QRectF(c.x() - t / 2, c.y() - h / 2, t, h), Qt::black);
  p.fillRect(QRectF(c.x() - h / 2, c.y() - t / 2, h, t), Qt::black);
}

void Union(QPainter& p, const QRectF& b) {
  p.fillRect(b, kBlue);
  p.save();
  // The thick diagonals end in the corners and would spill outside the box without this clip.
  p.setClipRect(b);
  // Widths count in 33rds of the height: at 66 pixels s is 2, so the white diagonals are 12 wide
  // and the red 4.
  const double s = b.height() / 33.0;
  p.setPen(QPen(kWhite, 6 * s));
  p.drawLine(b.topLeft(), b.bottomRight());
  p.drawLine(b.bottomLeft(), b.topRight());
  p.setPen(QPen(kRed, 2 * s));
  p.drawLine(b.topLeft(), b.bottomRight());
  p.drawLine(b.bottomLeft(), b.topRight());
  p.fillRect(QRectF(b.center().x() - 5 * s, b.top(), 10 * s, b.height()), kWhite);
  p.fillRect(QRectF(b.left(), b.center().y() - 5 * s, b.width(), 10 * s), kWhite);
  p.fillRect(QRectF(b.center().x() - 3 * s, b.top(), 6 * s, b.height()), kRed);
  p.fillRect(QRectF(b.left(), b.center().y() - 3 * s, b.width(), 6 * s), kRed);
  p.restore();
}

void Disc(QPainter& p, const QRectF& b) {
  p.fillRect(b, kWhite);
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  const double r = b.height() * 0.3;
  p.drawEllipse(b.center(), r, r);
}

}  // namespace

void DrawFlag(QPainter& p, const QRectF& box, int side) {
  p.save();
  Antialias(p);
  switch (side) {
    case 1: Stripes(p, box); break;
    case 2: Cross(p, box); break;
    case 3: Union(p, box); break;
    // Any number other than 1 to 3 lands here, not just side 4.
    default: Disc(p, box); break;
  }
  p.setPen(QPen(QColor(30, 30, 30), 1));
  p.setBrush(Qt::NoBrush);
  // The half-pixel inset centres the one-pixel pen inside the box edge.
  p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
  p.restore();
}

// A gold anchor on a navy medallion with wings and a star: the mark of the fleet.
void DrawEmblem(QPainter& p, const QRectF& box) {
  p.save();
  Antialias(p);
  const QColor gold(222, 178, 60), goldDark(140, 96, 20), navy(18, 30, 86);
  const QPointF c = box.center() + QPointF(0, box.height() * 0.06);
  // The tighter direction decides: a 130 x 90 box gives min(36.4, 37.8) = 36.4.
  const double r = std::min(box.width() * 0.28, box.height() * 0.42);
  // Wings of layered feathers either side.
  for (int side = -1; side <= 1; side += 2) {
    for (int k = 0; k < 5; ++k) {
      QPainterPath feather;
      const double y = c.y() - r * 0.5 + k * r * 0.22;
      // Lower feathers are shorter by a twentieth of the box width each; side mirrors the x
      // offsets.
      const double len = box.width() * 0.5 - r * 0.7 - k * box.width() * 0.05;
      feather.moveTo(c.x() + side * r * 0.8, y);
      feather.cubicTo(c.x() + side * (r + len * 0.5), y - r * 0.25, c.x() + side * (r + len), y - r * 0.1,
                      c.x() + side * (r * 0.6 + len), y + r * 0.18);
      feather.cubicTo(c.x() + side * (r + len * 0.5), y + r * 0.2, c.x() + side * r, y + r * 0.2,
                      c.x() + side * r * 0.8, y + r * 0.18);
      feather.closeSubpath();
      p.setPen(QPen(goldDark, 1.2));
      p.setBrush(Mix(gold, goldDark, k * 0.12));
      p.drawPath(feather);
    }
  }
  p.setPen(QPen(goldDark, 2));
  p.setBrush(gold);
  p.drawEllipse(c, r, r);
  p.setBrush(navy);
  p.drawEllipse(c, r * 0.82, r * 0.82);
  // The anchor.
  p.setPen(QPen(gold, r * 0.1, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(c.x(), c.y() - r * 0.5), QPointF(c.x(), c.y() + r * 0.58));
  p.drawLine(QPointF(c.x() - r * 0.3, c.y() - r * 0.3), QPointF(c.x() + r * 0.3, c.y() - r * 0.3));
  p.drawEllipse(QPointF(c.x(), c.y() - r * 0.6), r * 0.1, r * 0.1);
  // Qt counts sixteenths of a degree anticlockwise from three o'clock, so 200 to 340 degrees
  // sweeps through the bottom.
  p.drawArc(QRectF(c.x() - r * 0.5, c.y() - r * 0.1, r, r * 0.7), 200 * 16, 140 * 16);
  // A star above the medallion.
  QPolygonF star;
  const QPointF sc(c.x(), c.y() - r * 1.22);
  for (int i = 0; i < 10; ++i) {
    // Points alternate between the full radius and 0.4 of it, 36 degrees apart, starting straight
    // up because y grows downwards.
    const double a = -M_PI / 2 + i * M_PI / 5, rr = (i % 2 ? 0.4 : 1.0) * r * 0.28;
    star << QPointF(sc.x() + rr * std::cos(a), sc.y() + rr * std::sin(a));
  }
  p.setPen(QPen(goldDark, 1));
  p.setBrush(gold);
  p.drawPolygon(star);
  p.restore();
}

}  // namespace art
