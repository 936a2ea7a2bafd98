#pragma once
// The hall of fame: one of the three score tables with names, missions, medals, scores and
// rank titles, switched by its buttons, and cleared on request.
#include <QLabel>
#include <QPushButton>
#include <string>

#include "core/types.h"
#include "platform/form.h"
#include "platform/imagelist.h"

class TF88_SKOR : public Form {
 public:
  TF88_SKOR();

  QLabel* Label1;
  QLabel* lbIME;
  QPushButton* btCLEAN;
  QPushButton* btSUBMIT;
  QPushButton* btOK;
  QPushButton* btDM;
  QPushButton* ctMIS;
  QPushButton* btCAM;

  void FormActivate();
  void FormPaint();
  void btOKClick();
  void btCLEANClick();
  void btDMClick();
  void ctMISClick();
  void btCAMClick();
  void btSUBMITClick();

 private:
  void ShowTable(u8 t);
  bool tableChecked_ = false;  // since the form was opened
};

extern TF88_SKOR* F88_SKOR;
extern ImageList HallMedalImages;

void LoadHallMedalImages();
// Loads table t and draws it on the hall of fame.
void DrawScoreTable(u8 t);
// Empties the shown table's file and repaints the hall of fame.
void ClearScoreTable();
// The size N of a rank title (drawn at FontScale x N): long titles a size smaller.
int RankTitleSize(const std::string& title);
// "DEATH MATCH", "MISSION" or "CAMPAIGN".
const char* ScoreTableTitle(u8 t);
