#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/fonts.h"

namespace {

QPainter::CompositionMode CompositionFor(PenMode mode) {
  return mode == PenMode::NotXor ? QPainter::RasterOp_NotSourceXorDestination
                                 : QPainter::CompositionMode_SourceOver;
}

// A painter with the pen mode; figures are aliased, as the original's pixel rules are exact.
void Begin(QPainter& p, PenMode mode) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setCompositionMode(CompositionFor(mode));
}

QPen QtPen(const CanvasPen& pen) {
  if (pen.Style == PenStyle::Clear) return QPen(Qt::NoPen);
  QPen p(pen.Color);
  p.setWidth(pen.Width);
  p.setJoinStyle(Qt::MiterJoin);
  p.setCapStyle(Qt::SquareCap);
  return p;
}

// The pixels of a one-pixel line from (x1, y1) towards (x2, y2), the end point left out,
// in the direction it is drawn. The toolkit's own lines may leave out the start instead;
// then a polyline in not-XOR mode loses one corner and shows another twice.
QPolygon LinePixels(int x1, int y1, int x2, int y2) {
  QPolygon points;
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  while (x1 != x2 || y1 != y2) {
    points << QPoint(x1, y1);
    const int twice = 2 * err;
    if (twice >= dy) {
      err += dy;
      x1 += sx;
    }
    if (twice <= dx) {
      err += dx;
      y1 += sy;
    }
  }
  return points;
}

// Corners given in reverse (a band dragged up or to the left) name the same figure: the
// left and top edges are the smaller coordinates, as the form library takes them.
void Normalise(int& x1, int& y1, int& x2, int& y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
}

}  // namespace

Canvas::Canvas(QImage* target, std::function<void()> changed) : target_(target), changed_(std::move(changed)) {}

void Canvas::Changed() {
  if (changed_) changed_();
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  Normalise(x1, y1, x2, y2);
  if (x2 == x1 || y2 == y1) return;
  QPainter p(target_);
  Begin(p, Pen.Mode);
  const bool outline = Pen.Style != PenStyle::Clear;
  if (Brush.Style == BrushStyle::Solid) {
    // The inside alone, so that no pixel is drawn twice in not-XOR mode.
    int inset = outline ? Pen.Width : 0;
    if (x2 - x1 > 2 * inset && y2 - y1 > 2 * inset)
      p.fillRect(QRect(x1 + inset, y1 + inset, x2 - x1 - 2 * inset, y2 - y1 - 2 * inset), Brush.Color);
  }
  if (outline) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::NoBrush);
    const int w = std::min({Pen.Width, (x2 - x1 + 1) / 2, (y2 - y1 + 1) / 2});
    QRegion frame(QRect(x1, y1, x2 - x1, y2 - y1));
    frame -= QRegion(QRect(x1 + w, y1 + w, x2 - x1 - 2 * w, y2 - y1 - 2 * w));
    for (const QRect& r : frame) p.fillRect(r, Pen.Color);
  }
  p.end();
  Changed();
}

void Canvas::FillRect(int x1, int y1, int x2, int y2) {
  Normalise(x1, y1, x2, y2);
  if (x2 == x1 || y2 == y1) return;
  QPainter p(target_);
  p.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), Brush.Color);
  p.end();
  Changed();
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  Normalise(x1, y1, x2, y2);
  if (x2 == x1 || y2 == y1) return;
  QPainter p(target_);
  Begin(p, Pen.Mode);
  p.setPen(QtPen(Pen));
  p.setBrush(Brush.Style == BrushStyle::Solid ? QBrush(Brush.Color) : QBrush(Qt::NoBrush));
  p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
  p.end();
  Changed();
}

void Canvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void Canvas::LineTo(int x, int y) {
  if (Pen.Style != PenStyle::Clear && (x != penX_ || y != penY_)) {
    QPainter p(target_);
    Begin(p, Pen.Mode);
    QPen pen = QtPen(Pen);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    if (Pen.Width <= 1) {
      pen.setWidth(0);  // one pixel per point, whatever the transformation
      p.setPen(pen);
      p.drawPoints(LinePixels(penX_, penY_, x, y));
    } else {
      p.drawLine(penX_, penY_, x, y);
    }
    p.end();
  }
  penX_ = x;
  penY_ = y;
  Changed();
}

void Canvas::TextOut(int x, int y, const std::string& text) {
  QFont font = GameFont(Font.Name, Font.Size, Font.Bold);
  QFontMetrics metrics(font);
  QString s = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  QPainter p(target_);
  if (Brush.Style == BrushStyle::Solid)
    p.fillRect(QRect(x, y, metrics.horizontalAdvance(s), metrics.height()), Brush.Color);
  p.setFont(font);
  p.setPen(Font.Color);
  p.drawText(x, y + metrics.ascent(), s);
  p.end();
  Changed();
}

void Canvas::ShadowText(int x, int y, const std::string& text, const QColor& shadow) {
  const QColor colour = Font.Color;
  const BrushStyle brush = Brush.Style;
  Brush.Style = BrushStyle::Clear;
  Font.Color = shadow;
  TextOut(x + 1, y + 1, text);
  Font.Color = colour;
  TextOut(x, y, text);
  Brush.Style = brush;
}

int Canvas::TextWidth(const std::string& text) const {
  QFontMetrics metrics(GameFont(Font.Name, Font.Size, Font.Bold));
  return metrics.horizontalAdvance(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

void Canvas::Draw(int x, int y, const QImage& picture) {
  QPainter p(target_);
  p.drawImage(x, y, picture);
  p.end();
  Changed();
}

void Canvas::DrawTransparent(int x, int y, const QImage& picture) {
  if (picture.isNull()) return;
  Draw(x, y, WithTransparentColour(picture, picture.pixel(0, picture.height() - 1)));
}

void Canvas::StretchDraw(int x1, int y1, int x2, int y2, const QImage& picture) {
  QPainter p(target_);
  p.drawImage(QRect(x1, y1, x2 - x1, y2 - y1), picture);
  p.end();
  Changed();
}

QRgb Canvas::Pixel(int x, int y) const {
  if (!target_->rect().contains(x, y)) return 0;
  return target_->pixel(x, y);
}

QImage WithTransparentColour(const QImage& picture, QRgb key) {
  QImage out = picture.convertToFormat(QImage::Format_ARGB32);
  key |= 0xFF000000u;
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if ((line[x] | 0xFF000000u) == key) line[x] = 0;
  }
  return out;
}
