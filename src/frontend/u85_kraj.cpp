#include "frontend/u85_kraj.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QThread>
#include <QTimer>

#include "core/errors.h"
#include "display/game_forms.h"
#include "display/gamehooks.h"
#include "display/graphics.h"
#include "display/sound.h"
#include "frontend/medals.h"
#include "frontend/u00_meni.h"
#include "frontend/u80_uvod.h"
#include "frontend/u88_skor.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "platform/picture.h"
#include "rules/campaign.h"
#include "rules/objectives.h"
#include "state/forces.h"
#include "state/gamestate.h"
#include "state/scenario.h"
#include "state/scores.h"
#include "state/unittypes.h"

TF85_KRAJ* F85_KRAJ = nullptr;
u8 EndFormFullPaint = 0;
ImageList EndMedalImages("EndMedalImages", 70, 100, false);

namespace {

constexpr int SummaryRows = 12;
constexpr int SummaryColumns = 4;
constexpr int SummaryTop = 310;
constexpr int RowPitch = 22;
constexpr int IconSize = 21;
constexpr int LabelsWidth = 100;
constexpr int LostBlockLeft = 1;
constexpr int DestroyedBlockLeft = 400;

// The class labels of the summary, row by row; "" is an empty place.
const char* const SummaryLabels[SummaryRows][SummaryColumns] = {
    {"AF", "AH", "AC", "AV"}, {"AL", "AA", "AE", ""},   {"BH", "BB", "BC", "BF"}, {"", "", "", ""},
    {"CH", "CR", "CL", "CF"}, {"CA", "CE", "CS", ""},   {"DH", "DE", "DL", "DF"}, {"FR", "CO", "PB", "TB"},
    {"SF", "SH", "SU", "SL"}, {"BS", "BO", "NV", "NL"}, {"NA", "FT", "FL", "BH"}, {"TH", "TR", "TL", ""},
};

constexpr u8 HeavyBomber = 87;  // the second BH, in row 11

bool pending = false;  // a LeaveEndForm waits for the old mission's handlers


const char* BackgroundPicture(u8 outcome, u8 side) {
  static const char* const won[4] = {"\\BMP\\MENI\\POBusa.BMP", "\\BMP\\MENI\\POBnem.BMP", "\\BMP\\MENI\\POBeng.BMP",
                                     "\\BMP\\MENI\\POBjap.BMP"};
  if (outcome == OutcomeDefeat) return "\\BMP\\MENI\\PORAZ.BMP";
  if (side < 1 || side > 4) FailTableIndex("player sides", side, 1, 4);
  if (outcome == OutcomeAborted) return SidePicture(side);
  return won[side - 1];
}

void SetColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

// A rank title for the labels; a rank file that cannot be read leaves it empty (the hall of
// fame names the file).
std::string Title(u8 rank) {
  try {
    return RankName(PlayerSide, rank);
  } catch (const DataFileError&) {
    return {};
  } catch (const TableIndexError&) {
    return {};
  }
}

bool IsWon(u8 outcome) { return outcome >= OutcomeMinorVictory && outcome <= OutcomeMajorVictory; }

// The player's name as the score file keeps it: one Latin-1 byte a character. A name with any
// other character is refused at Enter (FirstCharacterNotKept).
std::string NameBytes(const QString& text) {
  const QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The place (in UTF-16 units) of the first character of `text` that the score file has no
// byte for, -1 when it keeps every one: "Zoë" is kept, the "Š" of "Šćepanović" is not.
qsizetype FirstCharacterNotKept(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i)
    if (text[i].unicode() > 0xFF) return i;
  return -1;
}

// Characters, not bytes or UTF-16 units: "Müller" is 6, a name of symbols outside the
// Basic Multilingual Plane counts each of them once.
qsizetype CharacterCount(const QString& text) { return text.toUcs4().size(); }

void DrawIcon(Canvas& c, int picture, int x, int y) {
  if (picture < 0 || picture >= PlayerUnitImages.Count()) return;
  QImage square(42, 42, QImage::Format_RGB32);
  square.fill(GameColour::Blue);
  Canvas sq(&square);
  PlayerUnitImages.Draw(sq, 0, 0, picture);
  c.StretchDraw(x, y, x + IconSize, y + IconSize, square);
}

void DrawSummaryBlock(Canvas& c, u8 side, int left, const QColor& labelColour) {
  int counts[SummaryRows + 1][SummaryColumns + 1] = {};
  int placed[SummaryRows + 1] = {};
  const int entries = std::min<int>(LossLog[0].TypeId, static_cast<int>(LossLog.kHi));
  for (int i = 1; i <= entries; ++i) {
    if (LossLog[i].Side != side) continue;
    const u8 type = LossLog[i].TypeId;
    const LossCell cell = LossCellOf(type);
    if (cell.Row != 0) ++counts[cell.Row][cell.Column];
    const int r = LossIconRow(type);
    if (r == 0 || !UnitTypes.InRange(type)) continue;
    const int n = ++placed[r];
    const int x = left + LabelsWidth + IconSize * (n - 1);
    // A row holds as many pictures as its block is wide; its count still tells them all.
    if (x + IconSize > left + 399) continue;
    const int y = SummaryTop + RowPitch * (r - 1);
    const int row = UnitTypes[type].PictureRow;
    DrawIcon(c, 8 * row + 6, x, y);
    if (IsTwoCellType(type)) DrawIcon(c, 8 * (row + 1) + 6, x, y + IconSize);
  }
  c.Pen = CanvasPen{GameColour::Black};
  c.Brush = CanvasBrush{GameColour::Black, BrushStyle::Solid};
  c.Rectangle(left, SummaryTop, left + LabelsWidth, 571);
  c.Brush.Style = BrushStyle::Clear;
  for (int r = 1; r <= SummaryRows; ++r) {
    const int y = SummaryTop + RowPitch * (r - 1);
    if (r != 2 && r != 4 && r != 6) {
      c.Pen = CanvasPen{GameColour::Red};
      c.MoveTo(2, y - 1);
      c.LineTo(797, y - 1);
    }
    c.Font = CanvasFont{"ARIAL", FontSize(7), labelColour, true};
    for (int col = 1; col <= SummaryColumns; ++col) {
      const char* label = SummaryLabels[r - 1][col - 1];
      if (*label == '\0') continue;
      c.TextOut(left + 25 * (col - 1), y, std::string(label) + ":" + std::to_string(counts[r][col]));
    }
  }
  c.Pen = CanvasPen{GameColour::Red};
  c.MoveTo(2, 573);
  c.LineTo(797, 573);
}

// Runs ContinueAfterMission once the event loop is back at the level of the game screen:
// the end form was shown from inside the old mission's handlers (a move, the end of a turn,
// the HQ form), and those must all have returned before the next mission is set up.
void RunWhenHandlersReturned() {
  if (!pending) return;
  if (QThread::currentThread()->loopLevel() > 1) {
    QTimer::singleShot(10, qApp, RunWhenHandlersReturned);
    return;
  }
  pending = false;
  if (!ApplicationTerminating()) ContinueAfterMission();
}

}  // namespace

const char* OutcomeText(u8 outcome) {
  switch (outcome) {
    case OutcomeDefeat:
      return "DEFEAT";
    case OutcomeMinorVictory:
      return "MINOR VICTORY";
    case OutcomeVictory:
      return "VICTORY";
    case OutcomeMajorVictory:
      return "MAJOR VICTORY";
    case OutcomeAborted:
      return "MISSION ABORTED";
    default:
      return "";
  }
}

LossCell LossCellOf(u8 type) {
  if (type == HeavyBomber) return {11, 4};
  std::string label;
  switch (type) {
    case 96: label = "TH"; break;  // the auxiliaries count with the transporters of their size
    case 93: label = "TR"; break;
    case 90: label = "TL"; break;
    default:
      if (!UnitTypes.InRange(type)) return {};
      label = UnitTypes[type].Abbrev.str();
  }
  for (int r = 1; r <= SummaryRows; ++r)
    for (int col = 1; col <= SummaryColumns; ++col)
      if (label == SummaryLabels[r - 1][col - 1]) return {r, col};
  return {};
}

int LossIconRow(u8 type) {
  if (type >= 70 && type <= 79) return 1;
  if (type >= 60 && type <= 69) return 3;
  if (type >= 50 && type <= 59) return 5;
  if (type >= 40 && type <= 49) return 7;
  if (type >= 20 && type <= 30) return 8;
  if (type >= 10 && type <= 19) return 9;
  if (type >= 80 && type <= 89) return 10;
  if ((type >= 2 && type <= 9) || (type >= 90 && type <= 99)) return 12;
  return 0;
}

TF85_KRAJ::TF85_KRAJ() : Form("F85_KRAJ") {
  SetColor(GameColour::Silver);
  lbTEXT = MakeLabel(this, 230, 57, "", "ARIAL", 20, true, GameColour::Red);
  lbRANK = MakeLabel(this, 218, 96, "", "ARIAL", 14, true, GameColour::Navy);
  lbmisSCORE = MakeLabel(this, 237, 126, "", "ARIAL", 14, true, GameColour::Navy);
  LBcamSCORE = MakeLabel(this, 219, 151, "", "ARIAL", 14, true, GameColour::Navy);
  SBtOK = MakeMenuButton(this, "OK", 733, -2, 66, 28, [this] { SBtOKClick(); });
  SBttOK2 = MakeMenuButton(this, "OK", 734, 0, 66, 28, [this] { SBttOK2Click(); });
  for (QPushButton* b : {SBtOK, SBttOK2}) b->setStyleSheet(QStringLiteral("QPushButton { color: rgb(255, 0, 0); }"));
  SBttOK2->hide();
  SHenter = MakeBox(this, 312, 314, 166, 25, GameColour::Navy);
  LBenter = MakeLabel(this, 336, 318, "Enter your name:", "ARIAL", 11, true, GameColour::Yellow);
  edIME = new QLineEdit(this);
  edIME->setGeometry(312, 343, 169, 26);
  edIME->setFont(GameFont("ARIAL", 11, true));
  edIME->setStyleSheet(QStringLiteral("QLineEdit { color: rgb(255, 255, 0); background: rgb(0, 0, 128); }"));
  QObject::connect(edIME, &QLineEdit::returnPressed, this, [this] { edIMEKeyPress(Qt::Key_Return); });
  ShowNamePrompt(false);
  OnActivate = [this] { FormActivate(); };
  OnPaint = [this] { FormPaint(); };
  InstallEndOfMissionForm([this] { ShowModal(); });
}

TF85_KRAJ::~TF85_KRAJ() { InstallEndOfMissionForm(nullptr); }

void TF85_KRAJ::ShowNamePrompt(bool shown) {
  SHenter->setVisible(shown);
  LBenter->setVisible(shown);
  edIME->setVisible(shown);
  if (shown) LBenter->raise();
}

void LoadEndMedalImages() { CutMedalImages(EndMedalImages); }

void TF85_KRAJ::FormActivate() {
  // Active again once it has been left, under the next mission's announcement: it only
  // waits to close.
  if (!IsModal()) return;
  // Shown again over the hall of fame's return: the name is in, only the picture stays.
  if (SBttOK2->isVisible()) return;
  EndFormFullPaint = 1;
  for (QLabel* l : {lbRANK, lbmisSCORE, LBcamSCORE}) l->hide();
  if (IsWon(MissionOutcome) && EndMedalImages.Count() == 0) LoadEndMedalImages();
  if (MissionOutcome != OutcomeAborted) {
    lbTEXT->show();
    lbRANK->show();
    const bool light = (PlayerSide == 1 || PlayerSide == 4) && MissionOutcome != OutcomeDefeat;
    for (QLabel* l : {lbRANK, lbmisSCORE, LBcamSCORE}) SetColour(l, light ? GameColour::Yellow : GameColour::Navy);
    if (GameType == 3) {
      SetCaption(lbRANK, CampaignState.Finished == 1 ? "FINAL RANK: " + Title(CampaignRank()) : "");
      SetCaption(lbmisSCORE, "MISSION SCORE: " + std::to_string(MissionScore));
      SetCaption(LBcamSCORE, "CURRENT CAMPAIGN SCORE: " + std::to_string(CampaignState.Score));
      lbmisSCORE->show();
      LBcamSCORE->show();
    } else {
      SetCaption(lbRANK, "RANK: " + Title(MissionRank(MaxMissionScore())));
      SetCaption(lbmisSCORE, "SCORE: " + std::to_string(MissionScore));
      lbmisSCORE->show();
    }
  }
  RepaintNow();  // the first paint came before the labels and the medals
}

void TF85_KRAJ::FormPaint() {
  Canvas& c = canvas();
  if (PlayerSide < 1 || PlayerSide > 4) return;  // no mission has ended
  try {
    c.Draw(3, 3, LoadPicture(BackgroundPicture(MissionOutcome, PlayerSide)));
  } catch (const DataFileError&) {
    // Without its picture the form still shows the result on its plain background.
  }
  if (EndFormFullPaint != 1) return;
  if (FlagImages.Count() >= PlayerSide) c.Draw(370, 5, FlagImages.Image(PlayerSide - 1));
  if (MissionOutcome != OutcomeAborted) DrawLossesSummary();
  SetCaption(lbTEXT, OutcomeText(MissionOutcome));
  if (IsWon(MissionOutcome) && EndMedalImages.Count() == 6) {
    const int medal = (3 - MissionOutcome) + (PlayerSide == 2 || PlayerSide == 4 ? 3 : 0);
    DrawMedal(c, EndMedalImages, medal, 362, 190, 362 + 70, 190 + 100);
  }
}

void DrawLossesSummary() {
  Canvas& c = F85_KRAJ->canvas();
  c.Brush.Style = BrushStyle::Clear;
  c.Font = CanvasFont{"ARIAL", FontSize(9), GameColour::Yellow, true};
  c.TextOut(101, 575, "LOST UNITS");
  c.TextOut(500, 575, "DESTROYED ENEMY UNITS");
  DrawSummaryBlock(c, 1, LostBlockLeft, QColor(0, 255, 255));
  DrawSummaryBlock(c, 2, DestroyedBlockLeft, GameColour::Red);
}

void TF85_KRAJ::SBtOKClick() {
  PlaySoundEffect(ClickSound);
  if (MissionOutcome == OutcomeDefeat || MissionOutcome == OutcomeAborted) {
    LeaveEndForm();
    return;
  }
  bool qualifies = false;
  try {
    const std::string replaced = ReplaceDamagedScoreFile(GameType);
    if (!replaced.empty()) ShowMessage(replaced);
    if (GameType != 3)
      qualifies = ScoreTablePosition(MissionScore) > 0;
    else
      qualifies = CampaignState.Finished == 1 && ScoreTablePosition(CampaignState.Score) > 0;
  } catch (const DataFileError& e) {
    ShowMessage(e.what());  // the table cannot be read or made: the game goes on without it
  } catch (const TableIndexError&) {
    // not a kind of game with a table
  }
  if (!qualifies) {
    LeaveEndForm();
    return;
  }
  SBtOK->hide();
  edIME->clear();
  ShowNamePrompt(true);
  edIME->setFocus();
}

void TF85_KRAJ::edIMEKeyPress(int key) {
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
  if (CharacterCount(edIME->text()) > 15) {
    ShowMessage("Maximum 15 characters");
    edIME->setFocus();
    return;
  }
  // The name shown is the name kept: a letter the hall of fame cannot hold is refused here,
  // marked in the field, rather than changed in the table.
  if (const qsizetype at = FirstCharacterNotKept(edIME->text()); at >= 0) {
    ShowMessage(
        "The hall of fame cannot keep the marked letter.\r"
        "It keeps the letters of Western European languages (\xE9, \xDF, \xF1 ...):\r"
        "change the letter or leave it out.");
    edIME->setFocus();
    edIME->setSelection(at, edIME->text()[at].isHighSurrogate() ? 2 : 1);
    return;
  }
  ShowNamePrompt(false);
  for (QLabel* l : {lbTEXT, lbRANK, lbmisSCORE, LBcamSCORE}) l->hide();
  SBttOK2->show();
  EndFormFullPaint = 0;
  RepaintNow();
  try {
    InsertScore(GameType, NameBytes(edIME->text()), MaxMissionScore());
  } catch (const DataFileError& e) {
    // The table is written whole or not at all: the earlier scores stay as they were.
    ShowMessage(std::string("Your score could not be entered; the ") + ScoreTableName(GameType) +
                " Score Table was not changed.\r" + e.what());
  }
  ShownScoreTable = GameType;
  F88_SKOR->ShowModal();
}

void TF85_KRAJ::SBttOK2Click() {
  PlaySoundEffect(ClickSound);
  SBttOK2->hide();
  LeaveEndForm();
}

void LeaveEndForm() {
  // The form stays on the screen until the way on closes it: the next mission of a
  // campaign is announced over it.
  if (F85_KRAJ) F85_KRAJ->EndModal();
  if (pending) return;
  pending = true;
  QTimer::singleShot(0, qApp, RunWhenHandlersReturned);
}

bool ContinueAfterMissionPending() { return pending; }

void ContinueAfterMission() {
  EndMedalImages.Clear();
  const AfterMission next = AdvanceAfterMission();
  TF85_KRAJ& f = *F85_KRAJ;
  f.lbTEXT->show();
  f.SBtOK->show();
  f.SBttOK2->hide();
  std::string problem;
  if (next == AfterMission::Briefing) {
    try {
      const u16 number = ScenarioNumberForCode(ScenarioCode);
      if (number == 0) problem = "The scenario file holds no mission " + std::to_string(ScenarioCode) + " for the campaign.";
      SetMessageTitleFromScenario(number);
    } catch (const DataFileError& e) {
      problem = e.what();
    }
    // Announced over the end form, before it and the game screen close.
    if (problem.empty()) {
      MessageCode = 55;
      F70_PORUKA->ShowModal();
    }
  }
  if (Form1) Form1->Close();
  f.Close();
  if (next == AfterMission::Briefing) {
    if (problem.empty()) {
      F08_UVOD->ShowModal();
      return;
    }
    // The next mission cannot be read: the campaign cannot go on.
    ShowMessage(problem);
    GameType = 2;
    ResetGameState();
    ResetCampaignState();
  }
  if (F2_MENI) F2_MENI->Show();
}
