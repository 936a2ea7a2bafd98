#pragma once
// The end of a mission: its outcome over a picture of the player's side, the score and rank
// title, the units lost and destroyed, the player's name for the hall of fame when the
// result earns a place, and then the way on: the campaign's next mission through its
// briefing, or the main menu.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "core/types.h"
#include "platform/form.h"
#include "platform/imagelist.h"

class TF85_KRAJ : public Form {
 public:
  TF85_KRAJ();
  ~TF85_KRAJ() override;

  QLabel* lbTEXT;
  QLabel* lbRANK;
  QLabel* lbmisSCORE;
  QLabel* LBcamSCORE;
  QPushButton* SBtOK;
  QPushButton* SBttOK2;
  QFrame* SHenter;
  QLabel* LBenter;
  QLineEdit* edIME;

  void FormActivate();
  void FormPaint();
  void SBtOKClick();
  // Enter in the name field.
  void edIMEKeyPress(int key);
  void SBttOK2Click();

 private:
  void ShowNamePrompt(bool shown);
};

extern TF85_KRAJ* F85_KRAJ;

// Set by the end form's activation, cleared once the name is entered: while it is 1 the
// form paints the flag, the losses, the outcome and the medal over its picture.
extern u8 EndFormFullPaint;
extern ImageList EndMedalImages;

void LoadEndMedalImages();
// The lost and destroyed units by class, with their pictures, at the foot of the end form.
void DrawLossesSummary();
// The row (1..12) and column (1..4) of the summary where a destroyed unit of `type` counts;
// {0, 0} for a type the summary does not show.
struct LossCell {
  int Row = 0, Column = 0;
};
LossCell LossCellOf(u8 type);
// The summary row whose pictures show a unit of `type`; 0 for none.
int LossIconRow(u8 type);

// "DEFEAT", "MINOR VICTORY", "VICTORY", "MAJOR VICTORY" or "MISSION ABORTED".
const char* OutcomeText(u8 outcome);

// Leaves the end form: the form closes at once, and the way on (ContinueAfterMission) runs
// once the handlers of the mission that ended, which showed the form, have all returned.
void LeaveEndForm();
// The way on from the end form: the mission's state cleared, then the campaign's next
// mission announced and briefed, or the main menu.
void ContinueAfterMission();
// True while a LeaveEndForm waits for the mission's handlers to return.
bool ContinueAfterMissionPending();
