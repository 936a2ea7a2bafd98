#pragma once
// The briefing between the choice of a scenario and the game screen. Its first activation
// for a new mission sets the mission up at turn 0; every activation shows the mission's
// name, objectives, victory limits, restriction, level, production points and turn, and in
// a campaign its score and medals. Shown from the game or after a load it only shows.
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "frontend/screenfiles.h"
#include "platform/form.h"
#include "platform/imagelist.h"

class TF08_UVOD : public Form {
 public:
  TF08_UVOD();

  QLabel* LbIMEkamp;
  QLabel* IMzastava;
  QLabel* LBtxSCEN;
  QLabel* LbIMEsc;
  QLabel* LBtextOBJ1;
  QLabel* LBtextOBJ2;
  QLabel* lbCILJ1;
  QLabel* lbCILJ2;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* lbT1;
  QLabel* lbT2;
  QLabel* lbT3;
  QLabel* lbTXrest;
  QLabel* lbREST1;
  QLabel* lbREST2;
  QLabel* Label20;
  QLabel* lbPP;
  QLabel* LBLEVtext;
  QLabel* lbLEV;
  QLabel* lbKSC;
  QLabel* LBvreme;
  QPushButton* SBTproduct;
  QPushButton* sbtTUTOR;
  QPushButton* SBTok;
  QPushButton* SBTback;
  QFrame* pnHELP;
  QLabel* Label19;

  void FormActivate();
  void FormPaint();
  void SBTproductClick();
  void SBTokClick();
  void Label19Click();
  void sbtTUTORClick();

  // Its set-up files and pictures: one that cannot be read closes the briefing, after its
  // message, and Refused tells the screen before to come back.
  ScreenFiles files{*this};
  bool Refused() const;

 private:
  void BuildHelpPanel();
  void PrepareBriefing();
  void PaintBriefing();
  int flagSide_ = 0;  // the side whose flag IMzastava shows
};

extern TF08_UVOD* F08_UVOD;

// Fills the briefing's labels from the mission in play.
void ShowBriefing();
// The six medal pictures, and the medals won so far in the campaign.
void LoadMedalImages();
void DrawCampaignMedals();
extern ImageList MedalImages;

// The mission set-up of the briefing's first activation at turn 0; a map, scenario or
// forces file that cannot be read is a DataFileError.
void SetUpBriefedMission();
