/*
 * Builds child widgets at fixed positions and updates the text, picture or progress they show. The
 * new widgets belong to the Qt parent passed in, so callers keep plain pointers and don't delete
 * them. Strings are read as Latin-1, one byte per character. Colours go through each widget's own
 * palette copy.
 */
#include "platform/controls.h"

#include <QFontMetrics>
#include <QMouseEvent>

#include "platform/fonts.h"

QLabel* MakeLabel(QWidget* parent, int x, int y, const std::string& caption, const std::string& font, int size,
                  bool bold, const QColor& colour) {
  auto* label = new QLabel(parent);
  label->setFont(GameFont(font, size, bold));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->move(x, y);
  SetCaption(label, caption);
  return label;
}

QFrame* MakeBox(QWidget* parent, int x, int y, int width, int height, const QColor& colour) {
  auto* box = new QFrame(parent);
  box->setGeometry(x, y, width, height);
  // Without this the box would not paint its Window colour and the parent would show through.
  box->setAutoFillBackground(true);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Window, colour);
  box->setPalette(palette);
  return box;
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
  if (!OnClick) {
    QLabel::mousePressEvent(event);
    return;
  }
  event->accept();
  OnClick();
}

void SetCaption(QLabel* label, const std::string& caption) {
  label->setText(QString::fromLatin1(caption.data(), static_cast<qsizetype>(caption.size())));
  label->adjustSize();
}

// Each call starts again from `pixels`, so an earlier reduction doesn't carry over. Shrinking
// comes first, and characters are dropped only once `smallest` is reached.
void ShowFitted(QLabel* label, const std::string& text, int width, int pixels, int smallest) {
  QFont font = label->font();
  QString shown = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  font.setPixelSize(pixels);
  while (pixels > smallest && QFontMetrics(font).horizontalAdvance(shown) > width) font.setPixelSize(--pixels);
  while (!shown.isEmpty() && QFontMetrics(font).horizontalAdvance(shown) > width) shown.chop(1);
  label->setFont(font);
  label->setText(shown);
}

ProgressBar::ProgressBar(QWidget* parent, int x, int y, int width, int height) : QProgressBar(parent) {
  setGeometry(x, y, width, height);
  setTextVisible(false);
  SetRange();
}

// When the old value lies outside the new range, Qt resets it to below the minimum. With Max
// lowered to 50 at position 80, the bar therefore restarts at Min.
void ProgressBar::SetRange() {
  setRange(Min, Max);
  if (value() < Min) setValue(Min);
}

void ProgressBar::StepIt() {
  // Qt ignores a value beyond the range: at 95 with Step 10, an uncapped 105 would leave the bar
  // at 95.
  setValue(std::min(Max, value() + Step));
  repaint();
}

QPushButton* MakeFlatButton(QWidget* parent, const std::string& caption, int x, int y, int width, int height,
                            const std::string& font, int pixels, const QColor& colour,
                            const std::function<void()>& click, const std::string& hint) {
  auto* button = new QPushButton(QString::fromLatin1(caption.c_str()), parent);
  button->setGeometry(x, y, width, height);
  // The 8 is only a placeholder, as the pixel size replaces it.
  QFont face = GameFont(font, 8, true);
  face.setPixelSize(pixels);
  button->setFont(face);
  QPalette palette = button->palette();
  palette.setColor(QPalette::ButtonText, colour);
  palette.setColor(QPalette::Button, QColor(192, 192, 192));
  button->setPalette(palette);
  // Flat: no raised edge, only the press shows. The plate keeps its fill, so the caption
  // reads over whatever picture lies behind the button.
  button->setFlat(true);
  button->setAutoFillBackground(true);
  if (!hint.empty()) button->setToolTip(QString::fromLatin1(hint.c_str()));
  // The lambda holds its own copy of `click`, and the connection ends with `parent`, its context
  // object.
  QObject::connect(button, &QPushButton::clicked, parent, [click] { click(); });
  return button;
}

void ShowPicture(QLabel* label, const QImage& picture) {
  // Images of different formats compare unequal, so both sides are converted first.
  const QImage shown = label->pixmap().toImage();
  if (!shown.isNull() && shown.size() == picture.size() &&
      shown.convertToFormat(QImage::Format_ARGB32) == picture.convertToFormat(QImage::Format_ARGB32))
    return;
  label->setPixmap(QPixmap::fromImage(picture));
}
