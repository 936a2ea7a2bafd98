#include "platform/paintbox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {
std::vector<PaintBox*> boxes;
}  // namespace

PaintBox::PaintBox(QWidget* parent, int x, int y, int width, int height)
    : QWidget(parent), image_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32), canvas_(&image_, [this](const QRect& area) { Changed(area); }) {
  image_.fill(colour_);
  setGeometry(x, y, width, height);
  setMouseTracking(true);
  boxes.push_back(this);
}

PaintBox::~PaintBox() { boxes.erase(std::remove(boxes.begin(), boxes.end(), this), boxes.end()); }

void PaintBox::SetColor(const QColor& colour) {
  colour_ = colour;
  image_.fill(colour);
  setAttribute(Qt::WA_OpaquePaintEvent);
  Changed(image_.rect());
}

void PaintBox::Place(int x, int y, int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width != image_.width() || height != image_.height()) {
    QImage resized(width, height, QImage::Format_RGB32);
    resized.fill(colour_);
    QPainter painter(&resized);
    painter.drawImage(0, 0, image_);
    painter.end();
    image_ = resized;  // the canvas keeps drawing on image_
  }
  setGeometry(x, y, width, height);
  Changed(image_.rect());
}

void PaintBox::Changed(const QRect& area) {
  painted_ = true;
  setAttribute(Qt::WA_OpaquePaintEvent);
  const QRect shown = area & rect();
  if (shown.isEmpty() || dirty_.contains(shown)) return;
  // One rectangle around the changes: a view redraw is hundreds of calls, and a region of
  // all their rectangles would cost more to keep than the copy it saves.
  dirty_ |= shown;
  update(dirty_);
}

void PaintBox::Flush() {
  if (dirty_.isEmpty()) return;
  const QRect dirty = dirty_;
  dirty_ = QRect();
  if (isVisible()) repaint(dirty);
}

void PaintBox::paintEvent(QPaintEvent* event) {
  // The paint takes every update asked for so far, also where the box lies under another
  // control and is not painted at all.
  dirty_ = QRect();
  if (!painted_) return;
  QPainter painter(this);
  DrawPictureOverRegion(painter, image_, event->region());
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
  event->accept();
  const QPoint at = event->position().toPoint();
  if (OnMouseDown) OnMouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  const QPoint at = event->position().toPoint();
  if (OnMouseUp) OnMouseUp(event->button(), at.x(), at.y());
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  const QPoint at = event->position().toPoint();
  if (OnMouseMove) OnMouseMove(at.x(), at.y());
}

void FlushPaintBoxes() {
  for (PaintBox* box : std::vector<PaintBox*>(boxes)) box->Flush();
}
