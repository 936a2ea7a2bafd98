#pragma once
// One form for two steps on the way to a mission, chosen by its Tag: 0 the difficulty
// screen (three levels with portrait, sample fleet and rank badges), 1 the player side's
// nation text before a campaign's briefing.
#include <QPushButton>
#include <QTextEdit>
#include <string>
#include <vector>

#include "core/types.h"
#include "frontend/screenfiles.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/imagelist.h"

class TF130_TEKST : public Form {
 public:
  TF130_TEKST();

  int Tag = 0;
  QPushButton* SBtCAD;
  QPushButton* SBtCAP;
  QPushButton* SBtADM;
  QLabel* LbTEZINA;
  QTextEdit* Memo;
  QPushButton* Button1;
  // The eight rank badges of the difficulty screen, built at each paint.
  ImageList RankBadges{"RankBadges", 51, 15, false};

  void FormActivate();
  void FormPaint();
  void SBtCADClick();
  void SBtCAPClick();
  void SBtADMClick();
  void Button1Click();
  void FormClose() {}

  void DrawLevelSamples();
  // One line of LEVEL.TXT; `line` names it in an error.
  void DrawLevelSample(long a, long b, long c, long d, int line);
  void LoadRankBadges();

  // Its pictures, LEVEL.TXT and the nation texts: one that cannot be read sends the player
  // back to the screen before.
  ScreenFiles files{*this};

 private:
  void PaintDifficultyScreen();
  void ShowChosenLevel();
  void ChooseLevel(u8 level);
};

extern TF130_TEKST* F130_TEKST;

// The nation text of a side (1..4) in the game folder.
std::string NationTextPath(u8 side);
// Its lines; a missing file is a DataFileError naming it.
std::vector<std::string> ReadNationText(u8 side);
