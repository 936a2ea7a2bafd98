#include "frontend/u130_tekst.h"

#include <sstream>

#include "core/errors.h"
#include "core/files.h"
#include "core/paths.h"
#include "core/rounding.h"
#include "display/graphics.h"
#include "display/sound.h"
#include "frontend/menu_forms.h"
#include "frontend/u04_side.h"
#include "frontend/u80_uvod.h"
#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "platform/picture.h"
#include "state/gamestate.h"
#include "state/levelsamples.h"
#include "state/unittypes.h"

TF130_TEKST* F130_TEKST = nullptr;

namespace {

// A sample box is five cells square, and the boxes start six cells apart, which leaves one empty
// cell between neighbours.
constexpr int W = CellSize;
constexpr int T = 88;  // the top of the sample boxes

const char* const kPortraits[3] = {"\\BMP\\1\\CADET.JPG", "\\BMP\\1\\CAPTAIN.JPG", "\\BMP\\1\\ADMIRAL.JPG"};
const int kPortraitLeft[3] = {23, 271, 521};
// A nation text is a page of the memo.
constexpr std::size_t kNationTextLimit = 256 * 1024;

// The form is parent of the button and context of the connection, so both end with it and the
// captured pointer cannot outlive the form.
QPushButton* MakeLevelButton(TF130_TEKST* form, int x, const char* caption, void (TF130_TEKST::*handler)()) {
  auto* button = new QPushButton(QString::fromLatin1(caption), form);
  button->setGeometry(x, 311, 217, 33);
  button->setFlat(true);
  QObject::connect(button, &QPushButton::clicked, form, [form, handler] { (form->*handler)(); });
  return button;
}

// Sets font and colour in both states, so a level that loses the choice goes back to small red
// letters.
void StyleLevelButton(QPushButton* button, bool chosen) {
  button->setFont(GameFont("ARIAL", chosen ? 14 : 10, true));
  button->setStyleSheet(chosen ? QStringLiteral("QPushButton { color: rgb(255, 255, 0); border: none; }")
                               : QStringLiteral("QPushButton { color: rgb(255, 0, 0); border: none; }"));
}

}  // namespace

// Splits at line feeds and drops one carriage return before each, so "A\r\n\r\nB" gives "A", ""
// and "B". Empty lines are kept because they separate paragraphs on the page.
std::vector<std::string> ReadNationText(u8 side) {
  std::istringstream in(ReadTextFile(NationTextPath(side), kNationTextLimit));
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string NationTextPath(u8 side) {
  static const char* const files[4] = {"\\BAZE\\TXT\\USA.TXT", "\\BAZE\\TXT\\ger.TXT", "\\BAZE\\TXT\\GB.TXT",
                                       "\\BAZE\\TXT\\JAP.TXT"};
  // The check stands before the lookup: side 0 would index -1 and side 5 would index 4, one past
  // the end.
  if (side < 1 || side > 4) FailTableIndex("NationTexts", side, 1, 4);
  return GamePath(files[side - 1]);
}

TF130_TEKST::TF130_TEKST() : Form("F130_TEKST") {
  SetColor(GameColour::Silver);
  SBtCAD = MakeLevelButton(this, 37, "CADET", &TF130_TEKST::SBtCADClick);
  SBtCAP = MakeLevelButton(this, 291, "CAPTAIN", &TF130_TEKST::SBtCAPClick);
  SBtADM = MakeLevelButton(this, 545, "ADMIRAL", &TF130_TEKST::SBtADMClick);
  LbTEZINA = MakeLabel(this, 286, 450, "SELECT DIFFICULTY LEVEL", "ARIAL", 12, true, GameColour::Yellow);
  Memo = new QTextEdit(this);
  Memo->setGeometry(33, 38, 737, 505);
  Memo->setReadOnly(true);
  Memo->setFrameStyle(QFrame::NoFrame);
  Memo->setStyleSheet(QStringLiteral("QTextEdit { background: rgb(192, 192, 192); color: black; }"));
  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setGeometry(328, 546, 145, 33);
  Button1->setFont(GameFont("ARIAL", 10, true));
  QObject::connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  OnActivate = [this] { FormActivate(); };
  OnPaint = [this] { FormPaint(); };
  OnClose = [this] { FormClose(); };
}

// Restyles all three from Difficulty, so at most one is highlighted; a value outside 1..3 leaves
// all of them red.
void TF130_TEKST::ShowChosenLevel() {
  StyleLevelButton(SBtCAD, Difficulty == 1);
  StyleLevelButton(SBtCAP, Difficulty == 2);
  StyleLevelButton(SBtADM, Difficulty == 3);
}

void TF130_TEKST::FormActivate() {
  Memo->hide();
  LbTEZINA->hide();
  // The difficulty screen starts from CAPTAIN at each activation.
  if (Tag == 0) Difficulty = 2;
  // A repeat activation of the nation text leaves the chosen level as it is.
  if (Tag == 0) ShowChosenLevel();
  SBtCAD->hide();
  SBtCAP->hide();
  SBtADM->hide();
  if (Tag == 1) {
    // Side 2 gets a smaller base size than the others: with a FontScale of 1.5 it is 15 points
    // against 18.
    const double size = FontScale * (PlayerSide == 2 ? 10 : 12);
    Memo->setFont(GameFont("ARIAL", static_cast<int>(RoundReal(size)), true));
    Memo->clear();
    const u8 side = PlayerSide;
    files.Run([this, side] {
      for (const std::string& line : ReadNationText(side)) {
        Memo->append(QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
        // The alignment applies only to the paragraph at the cursor, so it is set again after each
        // line.
        Memo->setAlignment(Qt::AlignHCenter);
      }
    });
    // Back to the top, so that a long text opens at its first line.
    Memo->moveCursor(QTextCursor::Start);
    Memo->show();
  }
}

void TF130_TEKST::FormPaint() {
  if (Tag != 0) return;
  files.Run([this] { PaintDifficultyScreen(); });
}

void TF130_TEKST::PaintDifficultyScreen() {
  LoadRankBadges();
  Canvas& c = canvas();
  c.Draw(0, 0, LoadPicture("\\BMP\\MENI\\TIRP.BMP"));
  SBtCAD->show();
  SBtCAP->show();
  SBtADM->show();
  LbTEZINA->show();
  DrawLevelSamples();
  c.Pen.Color = GameColour::Grey;
  c.Pen.Width = 1;
  c.Pen.Style = PenStyle::Solid;
  c.Pen.Mode = PenMode::Copy;
  c.Brush.Color = GameColour::Grey;
  c.Brush.Style = BrushStyle::Solid;
  for (int i = 0; i < 3; ++i) c.Rectangle(kPortraitLeft[i] + 3, 75, kPortraitLeft[i] + 79, 168);
  for (int i = 0; i < 3; ++i) c.Draw(kPortraitLeft[i], 72, LoadPicture(kPortraits[i]));
}

void TF130_TEKST::LoadRankBadges() {
  RankBadges.Clear();
  const char* relative = "\\BMP\\MR_CIN.BMP";
  const QImage strip = LoadPicture(relative);
  // Eight badges of 15 rows at a pitch of 16: the last starts at row 112 and ends at 127, the
  // least height the cuts below need.
  RequirePictureSize(relative, strip, 51, 16 * 7 + 15);
  for (int i = 0; i < 8; ++i) RankBadges.AddFromSheet(strip, 0, 16 * i);
}

void TF130_TEKST::DrawLevelSamples() {
  Canvas& c = canvas();
  c.Pen.Color = GameColour::Blue;
  c.Pen.Width = 1;
  c.Pen.Style = PenStyle::Solid;
  c.Pen.Mode = PenMode::Copy;
  c.Brush.Color = GameColour::Blue;
  c.Brush.Style = BrushStyle::Solid;
  // Five cells plus a margin of 3 pixels on each side: box 2 runs from 7 * W - 3 to 12 * W + 3.
  for (int i = 1; i <= 3; ++i) c.Rectangle(W * (6 * i - 5) - 3, T - 3, 6 * i * W + 3, T + 5 * W + 3);
  for (const LevelSample& s : ReadLevelFile(GamePath("/BAZE/LEVEL.TXT"))) DrawLevelSample(s.A, s.B, s.C, s.D, s.Line);
}

void TF130_TEKST::DrawLevelSample(long a, long b, long c, long d, int line) {
  // Every number is checked before it is drawn: a line may come from anywhere.
  CheckLevelSample({a, b, c, d, line}, GamePath("/BAZE/LEVEL.TXT"));
  Canvas& canvas = this->canvas();
  if (a >= 1 && a <= 9) {
    const int x = W * (6 * static_cast<int>(a) + static_cast<int>(b) - 6);
    const int y = T + W * (static_cast<int>(c) - 1);
    const int row = UnitTypes[static_cast<long>(d)].PictureRow;
    DrawPicture(PlayerUnitImages, 8 * row + 6, canvas, x, y);
    if (d >= 50 && d <= 79) DrawPicture(PlayerUnitImages, 8 * row + 14, canvas, x, y + W);
    return;
  }
  const int k = static_cast<int>(a / 10);
  const int x = W * (6 * k - 5) + static_cast<int>(b);
  const int y = static_cast<int>(c) + 14;
  if (d == 10) {
    canvas.Pen.Color = GameColour::Grey;
    canvas.Pen.Width = 3;
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.Rectangle(x, y, x + 51, y + 15);
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Pen.Width = 1;
    return;
  }
  RankBadges.Draw(canvas, x, y, static_cast<int>(d));
}

void TF130_TEKST::ChooseLevel(u8 level) {
  PlaySoundEffect(ClickSound);
  Difficulty = level;
  ShowChosenLevel();
}

void TF130_TEKST::SBtCADClick() { ChooseLevel(1); }
void TF130_TEKST::SBtCAPClick() { ChooseLevel(2); }
void TF130_TEKST::SBtADMClick() { ChooseLevel(3); }

void TF130_TEKST::Button1Click() {
  PlaySoundEffect(ClickSound);
  Memo->clear();
  if (Tag == 0) RankBadges.Clear();
  Close();
  if (Tag == 1) {
    F08_UVOD->ShowModal();
    // A briefing that could not read its files comes back to the nation text.
    if (F08_UVOD->Refused()) Show();
    return;
  }
  try {
    F04_SIDE->ReloadScenarioList();
  } catch (const DataFileError& error) {
    ShowMessage(error.what());  // no list to choose from: back to the menu
    return;
  }
  F04_SIDE->ShowModal();
  // A briefing that could not read its files brings the selection back.
  while (F04_SIDE->TakeReturn()) F04_SIDE->ShowModal();
}
