#pragma once
// The main menu, the application's main form. Its first activation runs the start-up
// form; the new-game, load, help, hall-of-fame, tutorial and about buttons come with
// the menu itself.
#include <QPushButton>

#include "platform/controls.h"
#include "platform/form.h"

class TF2_MENI : public Form {
 public:
  TF2_MENI();

  QLabel* lbVERZIJA;
  QPushButton* SBtEXIT;

  void FormActivate();
  void FormPaint();
  void SBtEXITClick();
};

extern TF2_MENI* F2_MENI;
