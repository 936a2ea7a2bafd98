#include "frontend/u00_meni.h"

#include "display/game_forms.h"
#include "display/graphics.h"
#include "display/sound.h"
#include "frontend/startup.h"
#include "frontend/u_fkara.h"
#include "platform/fonts.h"
#include "state/gamestate.h"

TF2_MENI* F2_MENI = nullptr;

TF2_MENI::TF2_MENI() : Form("F2_MENI") {
  SetColor(GameColour::Silver);
  lbVERZIJA = MakeLabel(this, 34, 7, "v X.XXa", "ARIAL", 15, true, GameColour::Red);
  SBtEXIT = new QPushButton(QStringLiteral("EXIT GAME"), this);
  SBtEXIT->setGeometry(8, 541, 170, 33);
  SBtEXIT->setFlat(true);
  SBtEXIT->setFont(GameFont("ARIAL", 15, true));
  SBtEXIT->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
  QObject::connect(SBtEXIT, &QPushButton::clicked, this, [this] { SBtEXITClick(); });
  OnActivate = [this] { FormActivate(); };
  OnPaint = [this] { FormPaint(); };
}

void TF2_MENI::FormActivate() {
  if (StartupFormShown == 0) F0_KARA->ShowModal();
  if (ApplicationTerminating()) return;
  if (GraphicsLoaded == 0) {
    LoadGraphics();
    GraphicsLoaded = 1;
  }
}

void TF2_MENI::FormPaint() { SetCaption(lbVERZIJA, VersionText.str()); }

void TF2_MENI::SBtEXITClick() {
  PlaySoundEffect(253);
  RestoreSavedDisplayMode();
  if (Form1) Form1->Close();
  TerminateApplication();
}
