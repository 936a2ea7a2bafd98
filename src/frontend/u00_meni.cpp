#include "frontend/u00_meni.h"

#include <QFileDialog>

#include "core/errors.h"
#include "core/paths.h"
#include "display/game_forms.h"
#include "display/gamehooks.h"
#include "display/graphics.h"
#include "display/sound.h"
#include "display/u1_glavni.h"
#include "frontend/menu_forms.h"
#include "frontend/startup.h"
#include "frontend/u04_side.h"
#include "frontend/u130_tekst.h"
#include "frontend/u_fkara.h"
#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "platform/picture.h"
#include "platform/shell.h"
#include "state/gamestate.h"
#include "state/saves.h"
#include "state/unittypes.h"

TF2_MENI* F2_MENI = nullptr;

namespace {

QPushButton* MakeMenuButton(TF2_MENI* menu, int top, const char* caption, const QColor& colour,
                            void (TF2_MENI::*handler)()) {
  auto* button = new QPushButton(QString::fromLatin1(caption), menu);
  button->setObjectName(QString::fromLatin1(caption));
  button->setGeometry(8, top, 170, 33);
  button->setFlat(true);
  button->setFont(GameFont("ARIAL", 15, true));
  // A dark veil behind the caption keeps it readable over the bright parts of the picture.
  button->setStyleSheet(QStringLiteral("QPushButton { color: rgb(%1, %2, %3); border: none; text-align: left;"
                                       " padding-left: 6px; background: rgba(0, 0, 40, 110); }")
                            .arg(colour.red())
                            .arg(colour.green())
                            .arg(colour.blue()));
  QObject::connect(button, &QPushButton::clicked, menu, [menu, handler] { (menu->*handler)(); });
  return button;
}

// Every new or loaded game starts in the tactical view: the view switch offers the strategic.
void OfferStrategicView() {
  if (Form1) Form1->sbtSTR->setText(QStringLiteral("STR"));
}

}  // namespace

TF2_MENI::TF2_MENI() : Form("F2_MENI") {
  SetColor(GameColour::Silver);
  // The static parts: the square beside the version and the title words under the logo.
  MakeBox(this, 20, 11, 9, 9, GameColour::Yellow);
  lbVERZIJA = MakeLabel(this, 34, 7, "v X.XXa", "ARIAL", 15, true, GameColour::Red);
  AddTitleWords(this, 548, 440);

  BTsSCEN = MakeMenuButton(this, 49, "NEW MISSION", GameColour::Red, &TF2_MENI::BTsSCENClick);
  SBtCAMP = MakeMenuButton(this, 106, "NEW CAMPAIGN", GameColour::Yellow, &TF2_MENI::SBtCAMPClick);
  SBtDEATH = MakeMenuButton(this, 164, "DEATH MATCH", GameColour::Yellow, &TF2_MENI::SBtDEATHClick);
  SBtLOAD = MakeMenuButton(this, 221, "LOAD GAME", GameColour::Yellow, &TF2_MENI::SBtLOADClick);
  sbtTUTOR = MakeMenuButton(this, 276, "TUTORIAL", GameColour::Yellow, &TF2_MENI::sbtTUTORClick);
  SBtHELP = MakeMenuButton(this, 330, "HELP", GameColour::Yellow, &TF2_MENI::SBtHELPClick);
  sbSKOR = MakeMenuButton(this, 383, "HALL OF FAME", GameColour::Yellow, &TF2_MENI::sbSKORClick);
  SBtABOUT = MakeMenuButton(this, 435, "ABOUT", GameColour::Yellow, &TF2_MENI::SBtABOUTClick);
  SBtEXIT = MakeMenuButton(this, 541, "EXIT GAME", GameColour::Red, &TF2_MENI::SBtEXITClick);
  OnActivate = [this] { FormActivate(); };
  OnPaint = [this] { FormPaint(); };
  // The HQ's EXIT TO WINDOWS leaves the program as EXIT GAME does.
  InstallExitToDesktop([] {
    RestoreSavedDisplayMode();
    TerminateApplication();
  });
}

bool TF2_MENI::TakesInput() const { return Form::TakesInput() && !(Form1 && Form1->HoldsMission()); }

void TF2_MENI::FormActivate() {
  const bool firstActivation = StartupFormShown == 0;
  if (firstActivation) F0_KARA->ShowModal();
  if (ApplicationTerminating()) return;
  if (GraphicsLoaded == 0) {
    LoadGraphics();
    GraphicsLoaded = 1;
  }
  SBtCAMP->setEnabled(true);
  if (firstActivation) RepaintNow();  // the menu's pictures wait for the start-up
}

void TF2_MENI::FormPaint() {
  SetCaption(lbVERZIJA, VersionText.str());
  // Not before the start-up form has set the screen up, and not after a fatal error (one
  // message, not one per paint).
  if (ApplicationTerminating() || StartupFormShown == 0 || F0_KARA->isVisible()) return;
  Canvas& c = canvas();
  c.Draw(0, 0, LoadPicture("\\BMP\\MENI\\uvod.bmp"));
  c.DrawTransparent(600, 99, LoadPicture("\\BMP\\MENI\\ZNAK.BMP"));
  c.DrawTransparent(630, 227, LoadPicture("\\BMP\\MENI\\LOGO.BMP"));
}

void TF2_MENI::StartNewGame(u8 kind) {
  PlaySoundEffect(ClickSound);
  // A new game starts clean: the mission, forces and campaign of the last game in this run
  // are gone, so its briefing sets up and shows its own mission.
  ResetGameState();
  ResetCampaignState();
  BriefingFromGame = 0;
  OfferStrategicView();
  F04_SIDE->PrepareForKind(kind);
  GameOver = 0;
  GameType = kind;
  if (kind != 3) ScenarioNumber = 1;
  F130_TEKST->Tag = 0;
  if (kind == 3)
    F130_TEKST->Show();
  else
    F130_TEKST->ShowModal();
}

void TF2_MENI::SBtDEATHClick() { StartNewGame(1); }
void TF2_MENI::BTsSCENClick() { StartNewGame(2); }
void TF2_MENI::SBtCAMPClick() { StartNewGame(3); }

std::string TF2_MENI::DLloadExecute() {
  if (ChooseSavedGame) return ChooseSavedGame();
  std::string chosen;
  RunModalOverActiveForm([&] {
    // Every file of the folder is listed: a saved game may have any name.
    QFileDialog dialog(this, QStringLiteral("Tessen  load game"), QString::fromStdString(GamePath("/SAVE")));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ReadOnly);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
      chosen = dialog.selectedFiles().first().toStdString();
  });
  return chosen;
}

void TF2_MENI::SBtLOADClick() {
  OfferStrategicView();
  PlaySoundEffect(ClickSound);
  InitUnitTypes();
  const std::string path = DLloadExecute();
  if (path.empty()) return;  // cancelled: the menu stays
  try {
    LoadGameForPlay(path);
  } catch (const DataFileError& error) {
    // A bad saved game leaves the running state as it was: say so and stay in the menu.
    ShowMessage(error.what());
    return;
  }
  F08_UVOD->ShowModal();
}

void TF2_MENI::sbtTUTORClick() {
  PlaySoundEffect(ClickSound);
  FTUTOR->ShowModal();
}

void TF2_MENI::SBtHELPClick() {
  PlaySoundEffect(ClickSound);
  OpenHelpPage();
}

void TF2_MENI::sbSKORClick() {
  PlaySoundEffect(ClickSound);
  ShownScoreTable = 1;
  F88_SKOR->ShowModal();
}

void TF2_MENI::SBtABOUTClick() {
  PlaySoundEffect(ClickSound);
  MessageCode = 53;
  F70_PORUKA->ShowModal();
}

void TF2_MENI::SBtEXITClick() {
  PlaySoundEffect(ClickSound);
  RestoreSavedDisplayMode();
  if (Form1) Form1->Close();
  TerminateApplication();
}
