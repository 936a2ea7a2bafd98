#pragma once
// The main menu, the application's main form and the hub between games. Its first
// activation runs the start-up form; each new-game button sets the kind of game, prepares
// the selection form for it and opens the difficulty screen.
#include <QPushButton>
#include <functional>
#include <string>

#include "core/types.h"
#include "platform/controls.h"
#include "platform/form.h"

class TF2_MENI : public Form {
 public:
  TF2_MENI();

  QLabel* lbVERZIJA;
  QPushButton* BTsSCEN;
  QPushButton* SBtCAMP;
  QPushButton* SBtDEATH;
  QPushButton* SBtLOAD;
  QPushButton* sbtTUTOR;
  QPushButton* SBtHELP;
  QPushButton* sbSKOR;
  QPushButton* SBtABOUT;
  QPushButton* SBtEXIT;

  // While a mission is under way the menu behind it takes no click or key, even where a
  // window over it leaves it uncovered.
  bool TakesInput() const override;

  void FormActivate();
  void FormPaint();
  void SBtDEATHClick();
  void BTsSCENClick();
  void SBtCAMPClick();
  void SBtLOADClick();
  void sbtTUTORClick();
  void SBtHELPClick();
  void sbSKORClick();
  void SBtABOUTClick();
  void SBtEXITClick();

  // The three new-game buttons: kind 1 death match, 2 mission, 3 campaign.
  void StartNewGame(u8 kind);

  // The open dialog of LOAD GAME, titled "Tessen  load game", on the SAVE folder: an
  // existing file only, opened read-only. Returns the chosen path, "" when cancelled.
  std::string DLloadExecute();
  // Tests choose the file themselves: while set, it answers in place of the dialog.
  std::function<std::string()> ChooseSavedGame;
};

extern TF2_MENI* F2_MENI;
