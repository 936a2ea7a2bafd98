#pragma once
// The few controls the forms place by hand: labels and a progress bar that, like the
// original's, shows each step at once even while the game busy-waits.
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <functional>
#include <string>

#include "platform/canvas.h"

// A transparent label at (x, y) in the given font and colour, sized to its caption.
QLabel* MakeLabel(QWidget* parent, int x, int y, const std::string& caption, const std::string& font, int size,
                  bool bold, const QColor& colour);
// A plain box of one colour: the lines and squares of the title pictures.
QFrame* MakeBox(QWidget* parent, int x, int y, int width, int height, const QColor& colour);
// A label that reports its clicks (a press of any button); without a handler a click goes
// on to the label's parent.
class ClickLabel : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> OnClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

// Sets a label's caption and sizes the label to it.
void SetCaption(QLabel* label, const std::string& caption);
// Shows `text` in `label` within `width` pixels. A text wider than that at `pixels` pixels
// is set smaller, a pixel at a time down to `smallest`, and what is still too wide is cut at
// its end: the text never spills over its neighbours. The label keeps its size.
void ShowFitted(QLabel* label, const std::string& text, int width, int pixels, int smallest);
// Shows a picture in a label unless it shows that picture already. A paint handler may call
// it every time: a new picture repaints the label, and the form under it, which would paint
// again without end.
void ShowPicture(QLabel* label, const QImage& picture);

class ProgressBar : public QProgressBar {
 public:
  ProgressBar(QWidget* parent, int x, int y, int width, int height);
  int Min = 0, Max = 100, Step = 10;
  int Position() const { return value(); }
  // Applies Min and Max (the position is kept inside them).
  void SetRange();
  // Advances by Step, at most to Max, and repaints at once.
  void StepIt();
};

// A flat button at (x, y) of the in-game dialogs: a silver plate without a raised edge, a
// bold caption of `pixels` pixels in the given face and colour; `click` runs on a click.
QPushButton* MakeFlatButton(QWidget* parent, const std::string& caption, int x, int y, int width, int height,
                            const std::string& font, int pixels, const QColor& colour,
                            const std::function<void()>& click, const std::string& hint = {});
