#include "frontend/u04_side.h"

#include <QApplication>
#include <QHeaderView>
#include <QPixmap>
#include <QPainter>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <algorithm>

#include "core/errors.h"
#include "display/graphics.h"
#include "display/sound.h"
#include "frontend/menu_forms.h"
#include "frontend/u130_tekst.h"
#include "frontend/u80_uvod.h"
#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "platform/picture.h"
#include "state/forces.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/mapfile.h"
#include "state/objectivetexts.h"
#include "state/scenario.h"

RangeArray<SelectionRow, 1, SelectionRowsMax> SelectionRows{"SelectionRows"};
long SelectionRowCount = 0;
i32 PreviewCellSize = 0;
TF04_SIDE* F04_SIDE = nullptr;

// Both sizes keep the map inside the preview's 300 pixel square: 60 cells at 5 pixels take exactly
// 300, and 96 cells at 3 pixels take 288.
i32 PreviewCellSizeFor(i32 w, i32 previous) {
  if ((w >= 18 && w <= 36) || (w >= 42 && w <= 48) || (w >= 54 && w <= 60)) return 5;
  if (w >= 66 && w <= 96) return 3;
  return previous;
}

void LoadScenarioRows() {
  SelectionRowCount = 0;
  for (const ScenarioRecord& record : ReadScenarioFile(ScenarioFilePath())) {
    if (record.Kind != GameType) continue;
    // Tested before the increment below, so the index never passes the end of the table.
    if (SelectionRowCount == SelectionRowsMax) break;
    SelectionRow& row = SelectionRows[++SelectionRowCount];
    // The table is reused from list to list. Without this reset a campaign row would keep the map
    // number and points of a mission listed there earlier.
    row = SelectionRow{};
    row.Number = record.Number;
    row.Code = record.Code;
    row.Name = record.Name.view().substr(0, 19);
    row.PlayerSide = record.PlayerSide;
    row.EnemySide = record.EnemySide;
    if (GameType == 1 || GameType == 2) {
      row.MapNumber = record.MapNumber;
      row.ProductionPoints = record.ProductionPoints;
    } else {
      // Becomes ScenarioCode when the campaign row is taken over.
      row.FirstMissionCode = record.CampaignCodes[1];
    }
  }
}

namespace {

// Indexed by PlayerSide - 1, in step with kCampaignWindow below.
const char* const kCampaignPictures[4] = {"\\BMP\\MENI\\gotovusa.BMP", "\\BMP\\MENI\\gotovSCHAR.BMP",
                                          "\\BMP\\MENI\\gotovENG.BMP", "\\BMP\\MENI\\gotovJAPAN.BMP"};
// The top left corner of the 400 by 400 piece that is cut from each picture.
const QPoint kCampaignWindow[4] = {{0, 150}, {400, 0}, {200, 40}, {0, 0}};

QPushButton* MakeFormButton(QWidget* parent, int x, int y, const char* caption) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setGeometry(x, y, 217, 33);
  button->setFlat(true);
  button->setFont(GameFont("ARIAL", 12, true));
  button->setStyleSheet(
      QStringLiteral("QPushButton { color: rgb(255, 255, 0); border: none; }"
                     "QPushButton:disabled { color: rgb(128, 128, 128); }"));
  return button;
}

QLabel* MakeYellow(QWidget* parent, int x, int y, const char* caption, int size = 10) {
  return MakeLabel(parent, x, y, caption, "ARIAL", size, true, GameColour::Yellow);
}

// dg1DrawCell: each cell's text at (left + 5, top + 2) of its rectangle, no lines.
class SelectionCellPainter : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Draws the whole cell without calling the base class, so the style adds no focus frame or
  // highlight of its own. Background and text colour both follow the selected state.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool chosen = option.state & QStyle::State_Selected;
    painter->fillRect(option.rect, chosen ? GameColour::Navy : GameColour::Black);
    painter->setFont(option.font);
    painter->setPen(chosen ? GameColour::White : GameColour::Yellow);
    const QRect text = option.rect.adjusted(5, 2, 0, 0);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignTop, index.data().toString());
  }
};

QLabel* MakeFlagBox(QWidget* parent, int x, int y, const char* hint) {
  auto* flag = new QLabel(parent);
  flag->setGeometry(x, y, 52, 33);
  flag->setToolTip(QString::fromLatin1(hint));
  return flag;
}

}  // namespace

TF04_SIDE::TF04_SIDE() : Form("F04_SIDE") {
  SetColor(GameColour::Black);
  dg1 = new QTableWidget(0, 5, this);
  dg1->setGeometry(27, 46, 278, 153);
  dg1->setToolTip(QStringLiteral("SELECT GAME"));
  dg1->setFont(GameFont("CURIER NEW", 10, true));
  dg1->setSelectionBehavior(QAbstractItemView::SelectRows);
  dg1->setSelectionMode(QAbstractItemView::SingleSelection);
  dg1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dg1->setShowGrid(false);
  dg1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  dg1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  dg1->verticalHeader()->hide();
  dg1->horizontalHeader()->setFixedHeight(1);
  dg1->verticalHeader()->setDefaultSectionSize(18);
  dg1->setFrameStyle(QFrame::NoFrame);
  dg1->setStyleSheet(QStringLiteral("QTableWidget { background: black; }"));
  dg1->setItemDelegate(new SelectionCellPainter(dg1));
  // Moving the current cell can scroll the grid sideways even with the bar hidden, so any other
  // position is put back at once. The nested signal then carries 0 and ends there.
  QObject::connect(dg1->horizontalScrollBar(), &QScrollBar::valueChanged, dg1, [this](int value) {
    if (value != 0) dg1->horizontalScrollBar()->setValue(0);
  });
  // A press takes the row over even when it is already the current one, so clicking a row again
  // retries its files.
  QObject::connect(dg1, &QTableWidget::cellPressed, this, [this](int row, int) {
    currentRow_ = row + 1;
    dg1SelectCell(row + 1);
  });
  QObject::connect(dg1, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
    // A press takes its row over itself; this is the keyboard moving the current row.
    if (QApplication::mouseButtons() != Qt::NoButton || row < 0 || row == previous) return;
    currentRow_ = row + 1;
    dg1SelectCell(row + 1);
  });

  LBtipIGRE = MakeLabel(this, 27, 27, "", "CURIER NEW", 11, true, GameColour::Yellow);
  IM1zastava = MakeFlagBox(this, 58, 216, "PLAYER SIDE");
  IM2zastava = MakeFlagBox(this, 205, 216, "ENEMY SIDE");
  lbHUMAN = MakeYellow(this, 58, 253, "HUMAN");
  LbVS = MakeYellow(this, 146, 221, "VS", 14);
  lbPC = MakeYellow(this, 218, 253, "PC");
  lbOBJ1 = MakeYellow(this, 27, 290, "OBJECTIVE:");
  lbCILJ1 = MakeLabel(this, 27, 308, "", "ARIAL", 9, true, GameColour::White);
  lbOBJ2 = MakeYellow(this, 27, 336, "OBJECTIVE 2:");
  lbCILJ2 = MakeLabel(this, 27, 354, "", "ARIAL", 9, true, GameColour::White);
  lbTIME = MakeYellow(this, 27, 392, "TIME:");
  lbVREME = MakeLabel(this, 130, 392, "", "ARIAL", 10, true, GameColour::White);
  Label1 = MakeYellow(this, 27, 416, "RESOURCE:");
  lbPARE = MakeLabel(this, 130, 416, "", "ARIAL", 10, true, GameColour::White);

  SBtBACK = MakeFormButton(this, 330, 560, "BACK TO MENU");
  SBtNEXT = MakeFormButton(this, 572, 560, "START GAME");
  QObject::connect(SBtBACK, &QPushButton::clicked, this, [this] { SBtBACKClick(); });
  QObject::connect(SBtNEXT, &QPushButton::clicked, this, [this] { SBtNEXTClick(); });

  // The side, map and resource choosers: kept for the sides a player could pick himself,
  // hidden before every selection.
  const char* const sides[4] = {"UNITED STATES         ", "GERMANY", "GREAT BRITAIN", "JAPAN"};
  const char* const resources[3] = {"LOW RESOURCES", "MEDIUM RESOURCES", "HIGH RESOURCES"};
  GBox1 = new QGroupBox(this);
  GBox1->setGeometry(360, 330, 200, 110);
  GBOX2 = new QGroupBox(this);
  GBOX2->setGeometry(570, 330, 200, 110);
  GBox3 = new QGroupBox(this);
  GBox3->setGeometry(360, 450, 200, 90);
  // Buttons 1 to 4 choose the player's side, 5 to 8 the enemy's and 9 to 11 the resources. Button
  // 6 gives (6 - 1) % 4 = 1, hence GERMANY, at height 6 + 25 = 31 in the second box.
  for (int b = 1; b <= 11; ++b) {
    QGroupBox* box = b <= 4 ? GBox1 : b <= 8 ? GBOX2 : GBox3;
    const char* caption = b <= 8 ? sides[(b - 1) % 4] : resources[b - 9];
    RBt[b] = new QRadioButton(QString::fromLatin1(caption), box);
    RBt[b]->setGeometry(8, 6 + 25 * ((b - 1) % 4), 185, 22);
    if (b <= 8) QObject::connect(RBt[b], &QRadioButton::clicked, this, [this, b] { ApplySideButton(b); });
  }
  Lb11 = MakeYellow(this, 340, 312, "1.");
  Lb22 = MakeYellow(this, 340, 296, "2.");
  Lb33 = MakeYellow(this, 340, 444, "3.");
  Lb1SIDE = MakeYellow(this, 360, 312, "SELECT SIDE");
  Lb2MAP = MakeYellow(this, 360, 296, "SELECT MAP");
  Lb3RES = MakeYellow(this, 360, 430, "SELECT RESOURCES");

  OnActivate = [this] { FormActivate(); };
  OnPaint = [this] { FormPaint(); };
}

// The player's flag is not in the first list, as a campaign shows it too. Hiding LbVS also matters
// later: ShowSideFlags reads it as the sign that there is no opponent to show.
void TF04_SIDE::PrepareForKind(u8 kind) {
  const bool versus = kind == 1 || kind == 2;
  for (QWidget* w : std::initializer_list<QWidget*>{lbOBJ1, lbOBJ2, lbCILJ1, lbCILJ2, lbTIME, Label1, lbVREME, lbPARE,
                                                    LbVS, lbPC, IM2zastava, lbHUMAN})
    w->setVisible(versus);
  SBtNEXT->setEnabled(false);
  for (QWidget* w :
       std::initializer_list<QWidget*>{Lb11, Lb22, Lb33, Lb1SIDE, Lb2MAP, Lb3RES, GBox1, GBOX2, GBox3})
    w->hide();
}

long TF04_SIDE::CurrentRow() const { return currentRow_; }

void TF04_SIDE::ShowCurrentRow() {
  // Moving the grid's current cell would otherwise signal a keyboard move and take the row over a
  // second time.
  const QSignalBlocker quiet(dg1);
  if (currentRow_ >= 1 && currentRow_ <= dg1->rowCount())
    dg1->setCurrentCell(static_cast<int>(currentRow_ - 1), 0);
  else
    dg1->clearSelection();
}

void TF04_SIDE::SetCurrentRow(long r) {
  if (r < 1 || r > SelectionRowCount) return;  // an empty list has no row to take over
  // The row that is already current is not taken over again. Code that needs that, such as the
  // return from a briefing, calls dg1SelectCell directly.
  if (r == currentRow_) return;
  currentRow_ = r;
  ShowCurrentRow();
  dg1SelectCell(r);
}

// Only columns 0 and 3 get items, since SetUpSelectionGrid hides the others. The grid owns the
// items and deletes the old ones when they are replaced.
void TF04_SIDE::FillGrid() {
  const QSignalBlocker quiet(dg1);
  dg1->setRowCount(static_cast<int>(SelectionRowCount));
  for (long r = 1; r <= SelectionRowCount; ++r) {
    const int row = static_cast<int>(r - 1);
    dg1->setItem(row, 0, new QTableWidgetItem(QString::number(r)));
    const std::string name = SelectionRows[r].Name.str();
    dg1->setItem(row, 3, new QTableWidgetItem(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))));
  }
  // The current row stays where it was; a shorter list puts it on its last row.
  if (SelectionRowCount > 0 && currentRow_ > SelectionRowCount) currentRow_ = SelectionRowCount;
  ShowCurrentRow();
}

void TF04_SIDE::ReloadScenarioList() {
  SelectionRowCount = 0;
  // Emptying the grid can signal row -1 as the current one. The handler ignores negative rows, so
  // currentRow_ survives for FillGrid to use.
  dg1->setRowCount(0);
  dg1->repaint();
  LoadScenarioRows();
  FillGrid();
  dg1->setHorizontalHeaderLabels({QString(), QString(), QString(), QStringLiteral("Name"), QStringLiteral("Res.")});
}

void TF04_SIDE::showEvent(QShowEvent* event) {
  Form::showEvent(event);
  // Spontaneous events come from the window system, for instance when a minimised window returns.
  // They must not reset the sides of a row already taken over.
  if (!event->spontaneous()) FormShow();
}

// Sides 1 and 2 are placeholders that differ from each other until a row brings its own.
void TF04_SIDE::FormShow() {
  SBtNEXT->setEnabled(false);
  PlayerSide = 1;
  EnemySide = 2;
}

void TF04_SIDE::FormActivate() {
  if (reporting_) return;  // a message about the chosen row closed: the row stays chosen
  SBtNEXT->setEnabled(false);
  // Set by TakeReturn, which therefore has to be called before the form is shown again.
  if (returning_) {
    // Back from a briefing that could not start: the same row again, taken over anew.
    returning_ = false;
    dg1SelectCell(currentRow_);
    return;
  }
  SetCurrentRow(1);
}

// Moves the pending mark over to FormActivate and clears it, so a second call without another
// refused briefing answers false.
bool TF04_SIDE::TakeReturn() {
  returning_ = returnPending_;
  returnPending_ = false;
  return returning_;
}

void TF04_SIDE::Report(const std::string& problem) {
  // Closing the message activates the form again. Without the flag FormActivate would turn START
  // GAME off and go back to row 1.
  reporting_ = true;
  ShowMessage(problem);
  reporting_ = false;
}

void TF04_SIDE::SetUpSelectionGrid() {
  // A width of 0 marks a hidden column. The two visible ones take 25 + 250 = 275 of the grid's 278
  // pixels, part of which lies under the scroll bar.
  const int widths[5] = {25, 0, 0, 250, 0};
  for (int col = 0; col < 5; ++col) {
    dg1->setColumnWidth(col, widths[col]);
    dg1->setColumnHidden(col, widths[col] == 0);
  }
  // The name column runs under the scroll bar: the grid never scrolls sideways.
  dg1->horizontalScrollBar()->setValue(0);
}

void TF04_SIDE::FormPaint() {
  static const char* const kinds[4] = {"", "DEATH MATCH:", "MISSION:", "CAMPAIGN:"};
  // The range test guards the table, which has entries for kinds 0 to 3 only.
  SetCaption(LBtipIGRE, GameType <= 3 ? kinds[GameType] : "");
  SetUpSelectionGrid();
  // The background and the preview both load pictures, so both run inside the guard that handles
  // an unreadable one. The background goes first because the preview lies on top of it.
  files.Run([this] {
    canvas().Draw(0, 0, LoadPicture(GameType == 3 ? "\\BMP\\MENI\\GOTOVnos.BMP" : "\\BMP\\MENI\\TIRP.BMP"));
    DrawSelectionPreview();
  });
}

void TF04_SIDE::ShowFlag(QLabel* flag, u8 side) {
  // Sides count from 1 and images from 0. A side without an image empties the box, so no flag of
  // an earlier row stays behind.
  if (side < 1 || side > 4 || FlagImages.Count() < side) {
    flag->clear();
    return;
  }
  flag->setPixmap(QPixmap::fromImage(FlagImages.Image(side - 1)));
  flag->repaint();
}

void TF04_SIDE::ShowSideFlags(u8 playerSide, u8 enemySide) {
  // isHidden tells whether the label itself was hidden, not whether the form is on screen, so the
  // test also works before the form is shown.
  if (CurrentRow() == 0 || LbVS->isHidden()) return;
  ShowFlag(IM1zastava, playerSide);
  ShowFlag(IM2zastava, enemySide);
}

// Unreadable files arrive in two ways, as a returned text or as a DataFileError. Both end as one
// problem text, so the button and the message are handled in one place.
void TF04_SIDE::dg1SelectCell(long r) {
  if (r < 1 || r > SelectionRowCount) return;
  std::string problem;
  try {
    problem = TakeRowOver(SelectionRows[r]);
  } catch (const DataFileError& error) {
    problem = error.what();
  }
  if (problem.empty()) {
    SBtNEXT->setEnabled(true);
    return;
  }
  // A game whose files cannot be read cannot start: the row stays chosen, START GAME off.
  SBtNEXT->setEnabled(false);
  Report(problem);
}

// A death match or mission row sets the keys and loads details and map; a campaign row only names
// its first mission and loads no map here. Values already set stay in the game state when a later
// step fails, which is why the caller must keep START GAME off on a problem.
std::string TF04_SIDE::TakeRowOver(const SelectionRow& row) {
  if (GameType == 1 || GameType == 2) {
    ScenarioCode = row.Code;
    ScenarioNumber = static_cast<u8>(row.Number);
    MapNumber = row.MapNumber;
    PlayerSide = row.PlayerSide;
    EnemySide = row.EnemySide;
    // Has to be set before ShowScenarioDetails, which prints it as the resource caption.
    PlayerProductionPoints = row.ProductionPoints;
    ShowSideFlags(row.PlayerSide, row.EnemySide);
    // The objectives decide which ports of the map stay major: read them before the map.
    ShowScenarioDetails(ScenarioNumberForCode(row.Code));
    ClearMap();
    const MapLoadResult map = LoadMapFile(row.MapNumber);
    // Drawn before the result is tested, so the picture of the previous row does not stay up when
    // the map cannot be loaded.
    DrawSelectionPreview();
    if (!map.Ok) return map.Text();
  } else {
    ScenarioCode = row.FirstMissionCode;
    PlayerSide = row.PlayerSide;
    ShowFlag(IM1zastava, row.PlayerSide);
    // Cut to 15 characters, shorter than the 19 that the list keeps.
    CampaignState.Name = row.Name.view().substr(0, 15);
    CampaignState.MissionIndex = 1;
    CampaignState.Number = static_cast<u8>(row.Number);
    CampaignState.Code = row.Code;
    DrawSelectionPreview();
  }
  return {};
}

void TF04_SIDE::ShowScenarioDetails(u16 n) {
  // Fills the objectives that the captions below read, so it comes first.
  LoadScenarioDetails(static_cast<u8>(n));
  SetCaption(lbPARE, std::to_string(PlayerProductionPoints) + " PP");
  SetCaption(lbOBJ2, "");
  LbVS->show();
  lbTIME->show();
  SetCaption(lbCILJ1, ObjectiveText(1));
  SetCaption(lbCILJ2, ObjectiveText(2));
  const MissionObjective& first = Objectives[1];
  // For kinds 2, 4 and 6 the time shown is the objective's turn limit: kind 4 with a limit of 30
  // reads "30 TURNS". Other kinds take it from Thresholds[2].
  const bool byTurnLimit = first.Kind == 2 || first.Kind == 4 || first.Kind == 6;
  SetCaption(lbVREME, std::to_string(byTurnLimit ? first.TurnLimit : first.Thresholds[2]) + " TURNS");
  for (QLabel* label : {lbPARE, lbOBJ2, lbCILJ1, lbCILJ2, lbVREME}) label->repaint();
}

void TF04_SIDE::DrawSelectionPreview() {
  Canvas& form = canvas();
  if (GameType == 3) {
    if (PlayerSide < 1 || PlayerSide > 4) return;
    const QImage picture = LoadPicture(kCampaignPictures[PlayerSide - 1]);
    form.Draw(360, 50, picture.copy(QRect(kCampaignWindow[PlayerSide - 1], QSize(400, 400))));
    return;
  }
  if (GameType != 1 && GameType != 2) return;
  // Sized by the longer side, so that a map taller than it is wide fits the square too.
  const i32 s = PreviewCellSize = PreviewCellSizeFor(std::max(MapWidth, MapHeight), PreviewCellSize);
  QImage preview(300, 300, QImage::Format_RGB32);
  Canvas c(&preview);
  const i32 ox = (300 - MapWidth * s) / 2;
  const i32 oy = (300 - MapHeight * s) / 2;
  c.Pen.Color = c.Brush.Color = GameColour::Black;
  c.Rectangle(0, 0, 300, 300);
  c.Pen.Color = c.Brush.Color = GameColour::Blue;
  c.Rectangle(ox, oy, ox + MapWidth * s, oy + MapHeight * s);
  for (i32 x = 1; x <= MapWidth; ++x)
    for (i32 y = 1; y <= MapHeight; ++y) {
      if (GM(x + ViewOriginX, y + ViewOriginY) == 0) continue;
      DecodeCell(x + ViewOriginX, y + ViewOriginY);
      QColor fill;
      bool port = true;
      switch (CellInfo.PortKind) {
        case 1: case 3: fill = GameColour::Navy; break;
        case 2: case 4: fill = GameColour::Red; break;
        default:
          port = false;
          if (!CellInfo.IsLand) continue;
          fill = GameColour::Green;
      }
      c.Brush.Color = fill;
      c.Pen.Color = port ? GameColour::Yellow : fill;
      c.Rectangle(ox + (x - 1) * s, oy + (y - 1) * s, ox + x * s, oy + y * s);
    }
  c.Font.Name = "ARIAL";
  c.Font.Size = FontSize(11);
  c.Font.Color = GameColour::Yellow;
  c.Font.Bold = false;
  c.Brush.Color = GameColour::Black;
  c.Brush.Style = BrushStyle::Solid;
  c.TextOut(240, 280, std::to_string(MapWidth) + "x" + std::to_string(MapHeight));
  form.Draw(446, 19, preview);
}

void TF04_SIDE::SBtNEXTClick() {
  PlaySoundEffect(ClickSound);
  if (GameType == 3) {
    // The nation text comes next: one that cannot be read keeps the player here.
    try {
      ReadNationText(PlayerSide);
    } catch (const DataFileError& error) {
      Report(error.what());
      return;
    }
  }
  Close();
  if (GameType == 3) {
    F130_TEKST->Tag = 1;
    F130_TEKST->Show();
  } else {
    F08_UVOD->ShowModal();
    returnPending_ = F08_UVOD->Refused();
  }
}

void TF04_SIDE::SBtBACKClick() {
  PlaySoundEffect(ClickSound);
  SetCurrentRow(1);
  Close();
}

void TF04_SIDE::ApplySideButton(int b) {
  // Missions and campaigns take their sides from the row, so the buttons change nothing for them.
  if (GameType != 0 && GameType != 1) return;
  if (b >= 1 && b <= 4) {
    if (b == EnemySide) return;  // the two sides stay apart
    PlayerSide = static_cast<u8>(b);
    ShowFlag(IM1zastava, PlayerSide);
  } else if (b >= 5 && b <= 8) {
    // Button 6 stands for enemy side 6 - 4 = 2 and is ignored while the player has side 2, just as
    // the branch above refuses the enemy's side.
    if (b - 4 == PlayerSide) return;
    EnemySide = static_cast<u8>(b - 4);
    ShowFlag(IM2zastava, EnemySide);
  }
}
