#pragma once
// The start-up form: it scales the fonts, puts the screen at 800x600 (or ends the program
// when it cannot), shows the title pictures and loads the graphics with a progress bar.
#include <QTimer>

#include "core/types.h"
#include "platform/controls.h"
#include "platform/form.h"

class TF0_KARA : public Form {
 public:
  TF0_KARA();

  QLabel* LBverzija;
  QLabel* lBLOAD;
  ProgressBar* ProgressBar1;
  QTimer* Timer1;

  // 1 once the screen is at 800x600; the pictures are drawn only then.
  u8 ScreenModeReady = 0;

  void FormActivate();
  void FormPaint();
  void Timer1Timer();
  void EnsureScreenMode800x600();
};

extern TF0_KARA* F0_KARA;

// The game's title words with their lines, from (x, y): the start-up form and the menu.
void AddTitleWords(QWidget* parent, int x, int y);

// The text scale for a screen of `pixelsPerInch`: 96 / ppi from 97 to 120 dpi, else 1.0.
double FontScaleFor(int pixelsPerInch);
