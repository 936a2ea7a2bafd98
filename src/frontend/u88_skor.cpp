#include "frontend/u88_skor.h"

#include <QShowEvent>

#include "core/errors.h"
#include "core/random.h"
#include "display/graphics.h"
#include "display/sound.h"
#include "frontend/medals.h"
#include "frontend/u_submit.h"
#include "platform/controls.h"
#include "platform/messagebox.h"
#include "platform/picture.h"
#include "state/gamestate.h"
#include "state/scores.h"

TF88_SKOR* F88_SKOR = nullptr;
ImageList HallMedalImages("HallMedalImages", 70, 100, false);

namespace {



int RowTop(int r) { return 63 + 34 * r; }

constexpr int kFlagLeft = 120;        // the flag column, right of the names
constexpr int kFirstMedalLeft = 284;  // the first medal, right of the missions

void Text(Canvas& c, int x, int y, const std::string& text, const char* font, int size, const QColor& colour,
          bool bold) {
  c.Font = CanvasFont{font, FontSize(size), colour, bold};
  c.TextOut(x, y, text);
}

u8 ShownTable() { return ShownScoreTable >= 1 && ShownScoreTable <= 3 ? ShownScoreTable : 1; }

// A damaged table file is replaced by a fresh one before it is shown, and the player told.
void CheckTableFile(u8 t) {
  try {
    const std::string replaced = ReplaceDamagedScoreFile(t);
    if (!replaced.empty()) ShowMessage(replaced);
  } catch (const DataFileError& e) {
    ShowMessage(e.what());  // not even a fresh one can be written: the table shows the fault
  }
}

void DrawMedals(Canvas& c, const ScoreRecord& row, int y) {
  const int group = row.Side == 2 || row.Side == 4 ? 3 : 0;
  int n = 0;
  const u8 counts[3] = {row.MajorVictories, row.Victories, row.MinorVictories};
  for (int kind = 0; kind < 3; ++kind)
    for (int k = 0; k < counts[kind]; ++k) {
      ++n;
      DrawMedal(c, HallMedalImages, group + kind, 260 + 24 * n, y - 2, 282 + 24 * n, y + 29);
    }
}

// The text cut at the right edge `right` of its column, so a wide name leaves its
// neighbours' columns alone.
void ColumnText(Canvas& c, int x, int right, int y, const std::string& text) {
  c.Font = CanvasFont{"ARIAL", FontSize(10), GameColour::Navy, false};
  c.TextOut(x, y, FitToColumn(c, text, right - x));
}

void DrawRow(Canvas& c, int r, const ScoreRecord& row) {
  const int y = RowTop(r);
  ColumnText(c, 17, kFlagLeft - 2, y + 5, row.PlayerName.str());
  ColumnText(c, 150, kFirstMedalLeft - 2, y + 5, row.ScenarioName.str());
  Text(c, 635, y + 5, std::to_string(row.Score), "ARIAL", 10, GameColour::Red, true);
  const std::string title = RankName(row.Side, row.Rank);
  Text(c, 680, y + 5, title, "ARIAL", RankTitleSize(title), GameColour::Black, true);
  if (FlagImages.Count() >= row.Side) c.StretchDraw(kFlagLeft, y + 2, 146, y + 19, FlagImages.Image(row.Side - 1));
  if (HallMedalImages.Count() == 6) DrawMedals(c, row, y);
}

}  // namespace

std::string FitToColumn(const Canvas& c, const std::string& text, int width) {
  std::string fit = text;
  while (!fit.empty() && c.TextWidth(fit) > width) fit.pop_back();
  return fit;
}

int RankTitleSize(const std::string& title) { return title.size() > 15 ? 9 : 10; }

const char* ScoreTableName(u8 t) {
  switch (t) {
    case 1:
      return "Death Match";
    case 2:
      return "Mission";
    default:
      return "Campaign";
  }
}

const char* ScoreTableTitle(u8 t) {
  switch (t) {
    case 1:
      return "DEATH MATCH";
    case 2:
      return "MISSION";
    case 3:
      return "CAMPAIGN";
    default:
      return "";
  }
}

TF88_SKOR::TF88_SKOR() : Form("F88_SKOR") {
  SetColor(GameColour::Silver);
  // The side pictures are dark at the top, where the briefing writes yellow: the navy title
  // stands on a silver band of its own, like the table's rows.
  MakeBox(this, 288, 4, 182, 48, GameColour::Silver);
  Label1 = MakeLabel(this, 293, 6, "HALL OF FAME", "ARIAL", 14, true, GameColour::Navy);
  lbIME = MakeLabel(this, 293, 31, "", "ARIAL", 14, true, GameColour::Navy);
  btCLEAN = MakeMenuButton(this, "CLEAR TABLE", 152, 8, 120, 24, [this] { btCLEANClick(); }, {}, 8);
  btSUBMIT = MakeMenuButton(this, "SUBMIT YOUR SCORE TO THE WEB", 477, 6, 214, 24, [this] { btSUBMITClick(); }, {}, 8);
  btOK = MakeMenuButton(this, "OK", 696, 7, 94, 24, [this] { btOKClick(); }, {}, 8);
  btDM = MakeMenuButton(this, "DEATH MATCH", 478, 32, 107, 24, [this] { btDMClick(); }, "DEATH-MATCH SCORE TABLE", 8);
  ctMIS = MakeMenuButton(this, "MISSION", 589, 32, 104, 24, [this] { ctMISClick(); }, "MISSION SCORE TABLE", 8);
  btCAM = MakeMenuButton(this, "CAMPAIGN", 697, 32, 93, 24, [this] { btCAMClick(); }, "CAMPAIGN SCORE TABLE", 8);
  OnActivate = [this] { FormActivate(); };
  OnPaint = [this] { FormPaint(); };
  OnClose = [this] { tableChecked_ = false; };
}

void LoadHallMedalImages() { CutMedalImages(HallMedalImages); }

void TF88_SKOR::FormActivate() {
  // Once per opening: the message box's closing activates the form again.
  if (!tableChecked_) {
    tableChecked_ = true;
    CheckTableFile(ShownTable());
  }
  files.Run([] { LoadHallMedalImages(); });
  btCLEAN->show();
  RepaintNow();  // the first paint came before the medals were cut
}

void TF88_SKOR::showEvent(QShowEvent* event) {
  Form::showEvent(event);
  // Before any game the side picture is one of the four by chance, drawn once for this
  // showing: a repaint of part of the form must match the rest.
  if (!event->spontaneous()) chanceSide_ = static_cast<u8>(1 + Random(4));
}

u8 TF88_SKOR::PictureSide() const { return PlayerSide >= 1 && PlayerSide <= 4 ? PlayerSide : chanceSide_; }

void TF88_SKOR::FormPaint() {
  SetCaption(lbIME, ScoreTableTitle(ShownTable()));
  files.Run([this] {
    canvas().Draw(2, 4, LoadPicture(SidePicture(PictureSide())));
    DrawEmblem(canvas(), 10, 5, 78, 54);
    DrawScoreTable(ShownTable());
  });
}

void DrawScoreTable(u8 t) {
  Canvas& c = F88_SKOR->canvas();
  c.Pen.Style = PenStyle::Clear;
  c.Brush = CanvasBrush{GameColour::Silver, BrushStyle::Solid};
  for (int g = 0; g <= 15; ++g) c.FillRect(2, RowTop(g) + 3, 798, RowTop(g) + 20);
  c.Pen.Style = PenStyle::Solid;
  c.Brush.Style = BrushStyle::Clear;
  const struct {
    int x;
    const char* text;
  } headings[] = {{22, "NAME"}, {150, "MISSION"}, {283, "MEDAILS"}, {625, "SCORE"}, {683, "RANK"}};
  for (const auto& h : headings) Text(c, h.x, 66, h.text, "ARIAL", 9, GameColour::Red, true);
  for (int r = 1; r <= 15; ++r)
    Text(c, 3, RowTop(r) + 5, std::to_string(r), "TIMES NEW ROMAN", 10, GameColour::Red, false);
  try {
    LoadScoreTable(t);
    for (int r = 1; r <= 15; ++r)
      if (ScoreTable[r].GameType != 0) DrawRow(c, r, ScoreTable[r]);
  } catch (const DataFileError& e) {
    // A damaged table is shown as such; the other tables and the game go on.
    Text(c, 17, RowTop(1) + 5, e.what(), "ARIAL", 9, GameColour::Red, true);
  }
}

void ClearScoreTable() {
  ClearScoreFile(ShownTable());
  F88_SKOR->RepaintNow();
}

void TF88_SKOR::ShowTable(u8 t) {
  PlaySoundEffect(ClickSound);
  CheckTableFile(t);
  SetCaption(lbIME, ScoreTableTitle(t));
  ShownScoreTable = t;
  RepaintNow();
}

void TF88_SKOR::btDMClick() { ShowTable(1); }
void TF88_SKOR::ctMISClick() { ShowTable(2); }
void TF88_SKOR::btCAMClick() { ShowTable(3); }

void TF88_SKOR::btCLEANClick() {
  PlaySoundEffect(ClickSound);
  const std::string question =
      std::string(" Are you sure you want to delete ") + ScoreTableName(ShownTable()) + "\r Score Table?";
  if (!AskYesNo(question)) return;
  try {
    ClearScoreTable();
  } catch (const DataFileError& e) {
    // A read-only folder or a full disk: the file stays as it was.
    ShowMessage(std::string("The ") + ScoreTableName(ShownTable()) + " Score Table could not be cleared; it was not changed.\r" +
                e.what());
  }
}

void TF88_SKOR::btSUBMITClick() {
  PlaySoundEffect(ClickSound);
  FSUBMIT->ShowModal();
}

void TF88_SKOR::btOKClick() {
  PlaySoundEffect(ClickSound);
  Close();
}
