#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QStaticText>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <unordered_map>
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

bool Is32BitTarget(const QImage& image) {
  const QImage::Format f = image.format();
  return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

// The views and the panels draw hundreds of cells, marks and bars a repaint, too many to
// set a painter up for each: the plain cases are written straight into the pixels, with the
// painter's result. An opaque pixel reads the same in each of the 32-bit formats.

// A solid fill in copy mode of an opaque colour, cut at the picture's edges.
bool FillOpaque(QImage& target, const QRect& rect, const QColor& colour) {
  if (colour.alpha() != 255 || !Is32BitTarget(target)) return false;
  const QRect area = rect & target.rect();
  if (area.isEmpty()) return true;
  const QRgb pixel = colour.rgba();
  uchar* bits = target.bits();
  const qsizetype pitch = target.bytesPerLine();
  for (int row = area.top(); row <= area.bottom(); ++row) {
    auto* line = reinterpret_cast<QRgb*>(bits + row * pitch) + area.left();
    std::fill(line, line + area.width(), pixel);
  }
  return true;
}

// A picture whose pixels are all opaque or fully transparent (the masked sprites), drawn
// over a 32-bit one: the opaque pixels are copied, the others leave the target as it was.
// False, and the target left as the painter would leave it after its own pass over the same
// pixels, at the first pixel that is neither.
__attribute__((target_clones("avx2", "default"))) bool CopyMasked(QImage& target, int x, int y, const QImage& picture) {
  const QImage::Format f = picture.format();
  const bool opaque = f == QImage::Format_RGB32;
  if (!opaque && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied) return false;
  if (!Is32BitTarget(target)) return false;
  const QRect area = QRect(x, y, picture.width(), picture.height()) & target.rect();
  if (area.isEmpty()) return true;
  uchar* bits = target.bits();
  const qsizetype pitch = target.bytesPerLine();
  const uchar* source = picture.constBits();
  const qsizetype sourcePitch = picture.bytesPerLine();
  const int width = area.width();
  for (int row = area.top(); row <= area.bottom(); ++row) {
    const auto* from = reinterpret_cast<const QRgb*>(source + (row - y) * sourcePitch) + (area.left() - x);
    auto* to = reinterpret_cast<QRgb*>(bits + row * pitch) + area.left();
    if (opaque) {
      std::copy(from, from + width, to);
      continue;
    }
    uint blended = 0;  // kept free of branches, so that the loop runs on vectors
    for (int i = 0; i < width; ++i) {
      const QRgb pixel = from[i];
      const uint alpha = pixel >> 24;
      blended |= static_cast<uint>(alpha - 1u < 254u);
      const uint keep = alpha == 255 ? ~0u : 0u;
      to[i] = (pixel & keep) | (to[i] & ~keep);
    }
    if (blended != 0) return false;  // a pixel to blend: the painter draws the whole picture
  }
  return true;
}

// The panels write the same few texts at every repaint: their fonts and the shaping of each
// text are kept, as shaping costs more than drawing the glyphs.
struct LaidOutText {
  QFont Font;
  QStaticText Text;
  int Advance = 0, Height = 0;
};

const LaidOutText& LayOut(const CanvasFont& font, const std::string& text) {
  struct Key {
    std::string Name;
    int Size;
    bool Bold;
    std::string Text;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<std::string>()(k.Text) ^ (std::hash<std::string>()(k.Name) * 31) ^
             (static_cast<size_t>(k.Size) << 1) ^ static_cast<size_t>(k.Bold);
    }
  };
  static std::unordered_map<Key, LaidOutText, KeyHash> laidOut;
  Key key{font.Name, font.Size, font.Bold, text};
  if (auto found = laidOut.find(key); found != laidOut.end()) return found->second;
  if (laidOut.size() >= 4096) laidOut.clear();  // names and figures of a long game: keep it bounded
  LaidOutText entry;
  entry.Font = GameFont(font.Name, font.Size, font.Bold);
  const QFontMetrics metrics(entry.Font);
  const QString s = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  entry.Advance = metrics.horizontalAdvance(s);
  entry.Height = metrics.height();
  entry.Text = QStaticText(s);
  entry.Text.setTextFormat(Qt::PlainText);
  entry.Text.prepare(QTransform(), entry.Font);
  return laidOut.emplace(std::move(key), std::move(entry)).first->second;
}

}  // namespace

Canvas::Canvas(QImage* target, std::function<void(const QRect&)> changed) : target_(target), changed_(std::move(changed)) {}

void Canvas::Changed(const QRect& area) {
  if (changed_) changed_(area);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  Normalise(x1, y1, x2, y2);
  if (x2 == x1 || y2 == y1) return;
  const QRect area(x1, y1, x2 - x1, y2 - y1);
  if (Pen.Mode == PenMode::Copy && PlainRectangle(x1, y1, x2, y2)) {
    Changed(area);
    return;
  }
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
  Changed(area);
}

void Canvas::FillRect(int x1, int y1, int x2, int y2) {
  Normalise(x1, y1, x2, y2);
  if (x2 == x1 || y2 == y1) return;
  const QRect rect(x1, y1, x2 - x1, y2 - y1);
  if (!FillOpaque(*target_, rect, Brush.Color)) {
    QPainter p(target_);
    p.fillRect(rect, Brush.Color);
    p.end();
  }
  Changed(rect);
}

bool Canvas::PlainRectangle(int x1, int y1, int x2, int y2) {
  const bool outline = Pen.Style != PenStyle::Clear;
  const bool fill = Brush.Style == BrushStyle::Solid;
  if (!Is32BitTarget(*target_) || (outline && Pen.Color.alpha() != 255) || (fill && Brush.Color.alpha() != 255))
    return false;
  // The same pixels as the painter's path below: the inside, then the frame around it; both
  // at once when they are of one colour (the pips and bars of the panels).
  if (fill && outline && Pen.Color == Brush.Color) {
    FillOpaque(*target_, QRect(x1, y1, x2 - x1, y2 - y1), Pen.Color);
    return true;
  }
  if (fill) {
    const int inset = outline ? Pen.Width : 0;
    if (x2 - x1 > 2 * inset && y2 - y1 > 2 * inset)
      FillOpaque(*target_, QRect(x1 + inset, y1 + inset, x2 - x1 - 2 * inset, y2 - y1 - 2 * inset), Brush.Color);
  }
  if (outline) {
    const int w = std::min({Pen.Width, (x2 - x1 + 1) / 2, (y2 - y1 + 1) / 2});
    if (w <= 0) return true;
    FillOpaque(*target_, QRect(x1, y1, x2 - x1, w), Pen.Color);
    FillOpaque(*target_, QRect(x1, y2 - w, x2 - x1, w), Pen.Color);
    FillOpaque(*target_, QRect(x1, y1 + w, w, y2 - y1 - 2 * w), Pen.Color);
    FillOpaque(*target_, QRect(x2 - w, y1 + w, w, y2 - y1 - 2 * w), Pen.Color);
  }
  return true;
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
  const int w = Pen.Width + 1;
  Changed(QRect(x1, y1, x2 - x1, y2 - y1).adjusted(-w, -w, w, w));
}

void Canvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void Canvas::LineTo(int x, int y) {
  const int w = Pen.Width + 1;
  const QRect area = QRect(QPoint(std::min(x, penX_), std::min(y, penY_)), QPoint(std::max(x, penX_), std::max(y, penY_)))
                         .adjusted(-w, -w, w, w);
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
  Changed(area);
}

void Canvas::TextOut(int x, int y, const std::string& text) {
  const LaidOutText& laid = LayOut(Font, text);
  const QRect cell(x, y, laid.Advance, laid.Height);
  if (Brush.Style == BrushStyle::Solid && !FillOpaque(*target_, cell, Brush.Color)) {
    QPainter fill(target_);
    fill.fillRect(cell, Brush.Color);
  }
  if (!text.empty()) {
    QPainter p(target_);
    p.setFont(laid.Font);
    p.setPen(Font.Color);
    p.drawStaticText(x, y, laid.Text);  // at the cell's top left: the same pixels as a text at its baseline
  }
  // The glyphs may reach past their cell (a bold face's overhang): a margin around it.
  Changed(cell.adjusted(-laid.Height / 2 - 2, -2, laid.Height / 2 + 2, 2));
}

void Canvas::ShadowText(int x, int y, const std::string& text, const QColor& shadow) {
  // The shadow one pixel down and right, then the text: one painter for both.
  const LaidOutText& laid = LayOut(Font, text);
  if (!text.empty()) {
    QPainter p(target_);
    p.setFont(laid.Font);
    p.setPen(shadow);
    p.drawStaticText(x + 1, y + 1, laid.Text);
    p.setPen(Font.Color);
    p.drawStaticText(x, y, laid.Text);
  }
  Changed(QRect(x, y, laid.Advance + 1, laid.Height + 1).adjusted(-laid.Height / 2 - 2, -2, laid.Height / 2 + 2, 2));
}

int Canvas::TextWidth(const std::string& text) const { return LayOut(Font, text).Advance; }

void Canvas::Draw(int x, int y, const QImage& picture) {
  if (!picture.isNull() && !CopyMasked(*target_, x, y, picture)) {
    QPainter p(target_);
    p.drawImage(x, y, picture);
    p.end();
  }
  Changed(QRect(x, y, picture.width(), picture.height()));
}

void Canvas::DrawTransparent(int x, int y, const QImage& picture) {
  if (picture.isNull()) return;
  const QRgb key = picture.pixel(0, picture.height() - 1) | 0xFF000000u;
  if (picture.format() == QImage::Format_RGB32 && Is32BitTarget(*target_)) {
    // Opaque but for the key colour: the other pixels are copied.
    const QRect area = QRect(x, y, picture.width(), picture.height()) & target_->rect();
    for (int row = area.top(); row <= area.bottom(); ++row) {
      const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(row - y)) + (area.left() - x);
      auto* to = reinterpret_cast<QRgb*>(target_->scanLine(row)) + area.left();
      for (int i = 0; i < area.width(); ++i)
        if ((from[i] | 0xFF000000u) != key) to[i] = from[i] | 0xFF000000u;
    }
    Changed(QRect(x, y, picture.width(), picture.height()));
    return;
  }
  Draw(x, y, WithTransparentColour(picture, key));
}

void Canvas::StretchDraw(int x1, int y1, int x2, int y2, const QImage& picture) {
  QPainter p(target_);
  p.drawImage(QRect(x1, y1, x2 - x1, y2 - y1), picture);
  p.end();
  Changed(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))));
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

void DrawPictureOverRegion(QPainter& painter, const QImage& picture, const QRegion& region) {
  for (const QRect& r : region) {
    painter.setClipRect(r);
    painter.drawImage(r.topLeft(), picture, r);
  }
}
