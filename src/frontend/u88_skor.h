#pragma once
// The hall of fame: one of the three score tables with names, missions, medals, scores and
// rank titles, switched by its buttons, and cleared on request.
#include <QLabel>
#include <QPushButton>
#include <string>

#include "core/types.h"
#include "frontend/screenfiles.h"
#include "platform/canvas.h"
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

  // The side whose picture stands at the top left: the player's, or before any game the
  // one chosen by chance when the form was shown.
  u8 PictureSide() const;

  // Its pictures: one that cannot be read closes the hall of fame after its message.
  ScreenFiles files{*this};

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowTable(u8 t);
  u8 chanceSide_ = 1;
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
// The longest start of `text` that is at most `width` pixels wide in the canvas's font.
std::string FitToColumn(const Canvas& c, const std::string& text, int width);
// "Death Match", "Mission" or "Campaign", as the player's messages name table t.
const char* ScoreTableName(u8 t);
// "DEATH MATCH", "MISSION" or "CAMPAIGN".
const char* ScoreTableTitle(u8 t);
