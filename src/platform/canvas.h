#pragma once
// Drawing on a picture with the original library's rules: the pen, brush and font persist
// between calls; a rectangle (x1, y1)-(x2, y2) covers the pixels x1..x2-1 and y1..y2-1;
// the not-XOR pen mode makes a figure drawn twice vanish again. Drawing is allowed at any
// time; a canvas that belongs to a form shows each change at once.
#include <QColor>
#include <QImage>
#include <functional>
#include <string>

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
    Yellow{255, 255, 0}, Silver{192, 192, 192}, White{255, 255, 255};
}

class Canvas {
 public:
  // Draws on `target` (not owned); `changed` runs after every drawing call.
  explicit Canvas(QImage* target, std::function<void()> changed = {});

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
  void Changed();

  QImage* target_;
  std::function<void()> changed_;
  int penX_ = 0, penY_ = 0;
};

// A copy of `picture` in which every pixel of colour `key` is transparent.
QImage WithTransparentColour(const QImage& picture, QRgb key);
