#pragma once
// Drawing on a picture with the original library's rules: the pen, brush and font persist
// between calls; a rectangle (x1, y1)-(x2, y2) covers the pixels x1..x2-1 and y1..y2-1;
// the not-XOR pen mode makes a figure drawn twice vanish again. Drawing is allowed at any
// time; a canvas that belongs to a form shows each change at once.
#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>
#include <string>

class QPainter;
class QRegion;

enum class PenMode { Copy, NotXor };
enum class PenStyle { Solid, Clear };
enum class BrushStyle { Solid, Clear };

struct CanvasPen {
  QColor Color = Qt::black;
  int Width = 1;
  PenStyle Style = PenStyle::Solid;
  PenMode Mode = PenMode::Copy;
};

struct CanvasBrush {
  QColor Color = Qt::white;
  BrushStyle Style = BrushStyle::Solid;
};

struct CanvasFont {
  std::string Name = "ARIAL";
  int Size = 8;  // points
  QColor Color = Qt::black;
  bool Bold = false;
};

// The game's colour names.
namespace GameColour {
inline const QColor Black{0, 0, 0}, Navy{0, 0, 128}, Blue{0, 0, 255}, Green{0, 128, 0}, Red{255, 0, 0},
    Yellow{255, 255, 0}, Silver{192, 192, 192}, Grey{128, 128, 128}, White{255, 255, 255};
}

class Canvas {
 public:
  // Draws on `target` (not owned); `changed` runs after every drawing call with the part of
  // the picture it may have touched (possibly reaching past the picture's edges).
  explicit Canvas(QImage* target, std::function<void(const QRect&)> changed = {});

  CanvasPen Pen;
  CanvasBrush Brush;
  CanvasFont Font;

  void Rectangle(int x1, int y1, int x2, int y2);
  void FillRect(int x1, int y1, int x2, int y2);  // the brush alone
  void Ellipse(int x1, int y1, int x2, int y2);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  // Text whose cell starts at (x, y); a solid brush fills the cell behind it.
  void TextOut(int x, int y, const std::string& text);
  // The shadow colour one pixel down and right, then the font's colour on top.
  void ShadowText(int x, int y, const std::string& text, const QColor& shadow);
  int TextWidth(const std::string& text) const;

  void Draw(int x, int y, const QImage& picture);
  // The picture without the pixels of its bottom-left pixel's colour.
  void DrawTransparent(int x, int y, const QImage& picture);
  void StretchDraw(int x1, int y1, int x2, int y2, const QImage& picture);

  QRgb Pixel(int x, int y) const;
  QImage& Image() { return *target_; }

 private:
  void Changed(const QRect& area);
  // A rectangle in copy mode of opaque colours, written straight into the pixels; false
  // when the painter must draw it.
  bool PlainRectangle(int x1, int y1, int x2, int y2);

  QImage* target_;
  std::function<void(const QRect&)> changed_;
  int penX_ = 0, penY_ = 0;
};

// Shows `picture` on a widget's painter over the paint region, one rectangle at a time. A
// region of several rectangles (a form around its controls) would otherwise make the
// toolkit blend the picture span by span, handed out to threads, at many times a copy.
void DrawPictureOverRegion(QPainter& painter, const QImage& picture, const QRegion& region);

// A copy of `picture` in which every pixel of colour `key` is transparent.
QImage WithTransparentColour(const QImage& picture, QRgb key);
