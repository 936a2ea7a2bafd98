#pragma once
// The headquarters, opened modally from the game screen's HQ button: the progress of an
// escort or destroy-all objective, the player's living units with the fire, armour and
// speed they have left, and the commands that are not map orders (objective, order of
// battle, losses, purchase, tutorial, help, leaving the mission or the program).
#include <QLabel>
#include <QPushButton>
#include <string>
#include <vector>

#include "core/types.h"
#include "platform/form.h"

class TF95_HQ : public Form {
 public:
  TF95_HQ();

  // Two columns of this many units are listed on a page.
  static constexpr int kRowsPerColumn = 21;
  static constexpr int kUnitsPerPage = 2 * kRowsPerColumn;

  QLabel* Label1;  // "HQ", yellow
  QLabel* Label2;  // "HQ", black, over it
  QLabel* IMzastava;
  QPushButton* BTobj;
  QPushButton* btORDER;
  QPushButton* btLOSSES;
  QPushButton* btBUY;
  QPushButton* sbtTUTOR;
  QPushButton* btHELP;
  QPushButton* btEND;
  QPushButton* btWIN;
  QPushButton* btRETURN;
  // Shown when more units live than one page lists: the next page of them.
  QPushButton* btPAGE;

  // The page of the unit list shown, from 0; every opening starts at the first.
  int UnitPage = 0;

  void FormActivate();
  void FormPaint();
  void DrawHqStatus();
  void BTobjClick();
  void btORDERClick();
  void btLOSSESClick();
  void btBUYClick();
  void sbtTUTORClick();
  void btHELPClick();
  void btENDClick();
  void btWINClick();
  void btRETURNClick();
  void btPAGEClick();

 protected:
  void showEvent(QShowEvent* event) override;
};

extern TF95_HQ* F95_HQ;

// The objective line of an escort or destroy-all mission; empty for other missions.
std::string HqObjectiveLine();
// The ids of the player's units in play (slots 1..GNOBROD), in slot order.
std::vector<u16> LivingPlayerUnits();
