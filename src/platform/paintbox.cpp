#include "platform/paintbox.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {
std::vector<PaintBox*> boxes;
}  // namespace

PaintBox::PaintBox(QWidget* parent, int x, int y, int width, int height)
    : QWidget(parent), image_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32), canvas_(&image_, [this] { Changed(); }) {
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
  Changed();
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
  Changed();
}

void PaintBox::Changed() {
  painted_ = true;
  setAttribute(Qt::WA_OpaquePaintEvent);
  dirty_ = true;
  update();
}

void PaintBox::Flush() {
  if (!dirty_) return;
  dirty_ = false;
  if (isVisible()) repaint();
}

void PaintBox::paintEvent(QPaintEvent*) {
  dirty_ = false;
  if (!painted_) return;
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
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
