#pragma once
// A paint box: a rectangle of a form that shows a picture of its own and reports the mouse.
// Drawing on its canvas is allowed at any time; the change is shown at the next turn of the
// message loop, or at once by FlushPaintBoxes (before a busy wait, so that the steps of an
// animation are seen). A box without a colour is transparent until something is drawn.
#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>

#include "platform/canvas.h"

class PaintBox : public QWidget {
 public:
  PaintBox(QWidget* parent, int x, int y, int width, int height);
  ~PaintBox() override;

  Canvas& canvas() { return canvas_; }
  QImage& Image() { return image_; }
  // Fills the picture with `colour` and paints it from now on.
  void SetColor(const QColor& colour);
  // Moves and sizes the box; the picture keeps its top-left part, the rest is the colour.
  void Place(int x, int y, int width, int height);
  // Shows undrawn changes now.
  void Flush();

  std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)> OnMouseDown;
  std::function<void(Qt::MouseButton button, int x, int y)> OnMouseUp;
  std::function<void(int x, int y)> OnMouseMove;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void Changed(const QRect& area);

  QImage image_;
  Canvas canvas_;
  QColor colour_ = Qt::black;
  bool painted_ = false;  // drawn on, or given a colour: not transparent
  QRect dirty_;  // around what changed and is not shown yet
};

// Shows the undrawn changes of every paint box now.
void FlushPaintBoxes();
