/*
 * Runs the purchase screen: a table of the unit types on sale, an info panel for the selected one,
 * and buttons that buy, remove and finish. The table widget is given no cell contents; its
 * delegate and header paint through DG1DrawCell, which reads the unit table and the purchase slots
 * anew, so a change shows once the viewport is repainted. Opening the form empties the purchases
 * and creates the panel bitmap before selecting row 1, and closing drops that bitmap. Selecting a
 * row redraws the panel, while the buttons hand the selected row to the purchase rules and then
 * refresh points and grid.
 */
#include "display/u05_kupi.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyledItemDelegate>

#include "display/game_forms.h"
#include "display/gamehooks.h"
#include "display/graphics.h"
#include "display/infopanel.h"
#include "display/typeicons.h"
#include "platform/controls.h"
#include "platform/picture.h"
#include "rules/purchases.h"
#include "state/gamestate.h"
#include "state/objectivetexts.h"
#include "state/purchaselist.h"
#include "state/scenario.h"
#include "state/unittypes.h"

namespace {

constexpr int kHeaderHeight = 20;
// The eight fixed columns take 475 pixels together; FormShow gives the columns after them, which
// show the units bought, the width CellSize.
constexpr int kColumnWidths[8] = {120, 120, 35, 40, 40, 40, 40, 40};
const char* const kHeaders[8] = {"", "Type", "Fire", "Armor", "Speed", "Range", "Sonar", "Price"};

const QColor Aqua{0, 255, 255};
const QColor SelectedRowColour{96, 104, 150};
const QColor FormColour{70, 78, 92};


// Renders one grid cell through the form's DG1DrawCell, in cell coordinates.
QImage RenderCell(TF6_KUPI& form, int column, int row, const QSize& size, bool selected) {
  // The ground, and with it the selection colour, is laid here, because DG1DrawCell ignores its
  // last argument and paints only what lies on top.
  QImage cell(size, QImage::Format_RGB32);
  cell.fill(row == 0 ? GameColour::Silver : (selected ? SelectedRowColour : GameColour::Grey));
  Canvas canvas(&cell);
  form.DG1DrawCell(column, row, canvas, 0, 0, selected);
  return cell;
}

// The type rows of the grid; Qt's row r is the grid's row r + 1.
class PurchaseCellPainter : public QStyledItemDelegate {
 public:
  PurchaseCellPainter(TF6_KUPI& form, QObject* parent) : QStyledItemDelegate(parent), form_(form) {}
  // The base class's paint is not called, so Qt's own text, highlight and focus mark do not
  // appear.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    painter->drawImage(option.rect.topLeft(),
                       RenderCell(form_, index.column(), index.row() + 1, option.rect.size(), selected));
  }

 private:
  TF6_KUPI& form_;
};

// The grid's header row (row 0), which stays in place while the rows scroll.
class PurchaseHeader : public QHeaderView {
 public:
  PurchaseHeader(TF6_KUPI& form, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), form_(form) {}

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
    if (!rect.isValid()) return;
    painter->drawImage(rect.topLeft(), RenderCell(form_, logicalIndex, 0, rect.size(), false));
  }

 private:
  TF6_KUPI& form_;
};

QColor StatColour(int column) {
  switch (column) {
    case 2: return GameColour::Black;
    case 3: return GameColour::Red;
    case 4: return GameColour::Blue;
    default: return Aqua;
  }
}

// Called for columns 2 to 5 only, so the default stands for column 5, the range; StatColour relies
// on the same limit.
int StatValue(const UnitType& t, int column) {
  switch (column) {
    case 2: return t.Fire;
    case 3: return t.Armor;
    case 4: return t.Speed;
    default: return t.Range;
  }
}

// Type rows never use a type outside the table: PurchaseRowToType gives on-sale types only.
const UnitType& TypeOfRow(int row) { return UnitTypes[PurchaseRowToType(static_cast<u8>(row))]; }

}  // namespace

// Empties rows 0 to 41 with their slots 0 to 28. DG1DrawCell tests for EmptyPurchaseSlot before it
// draws a picture, so a cleared slot shows just the ground.
void InitPurchaseTables() {
  for (long r = 0; r <= 41; ++r) {
    PurchaseCounts[r] = 0;
    for (long k = 0; k <= 28; ++k) PurchaseSlots(k, r) = EmptyPurchaseSlot;
  }
}

// The number stands above a row of bars, one per point, 3 pixels wide and 4 apart: a value of 5 at
// left 0 starts bars at x = 2, 6, 10, 14 and 18. Zero draws the number alone. The bars are not
// limited here; the edge of the cell's image cuts off those that do not fit.
void DrawGridStatCell(Canvas& canvas, int left, int top, int value, const QColor& colour) {
  canvas.Brush.Style = BrushStyle::Clear;
  canvas.Font = CanvasFont{"ARIAL", 9, GameColour::Yellow, true};
  canvas.ShadowText(left + 2, top + 4, std::to_string(value), GameColour::Black);
  canvas.Brush.Style = BrushStyle::Solid;
  canvas.Brush.Color = colour;
  for (int i = 0; i < value; ++i) canvas.FillRect(left + 2 + 4 * i, top + 21, left + 2 + 4 * i + 3, top + 27);
}

TF6_KUPI::TF6_KUPI() : Form("F6_KUPI") {
  SetColor(FormColour);
  // Shown without a modal loop, also over the HQ while the HQ's own loop runs: the screen
  // is modal by itself, so it takes the input and the forms below it do not.
  setWindowModality(Qt::ApplicationModal);
  Label1 = MakeLabel(this, 70, 10, "Marevia Purchase", "ARIAL", 16, true, GameColour::Yellow);
  IMzastava = new QLabel(this);
  IMzastava->setGeometry(7, 6, 52, 33);

  // The header is no table row, so the row count is exactly the number of types on sale.
  DG1 = new QTableWidget(PurchasableTypeCount, kColumns, this);
  DG1->setGeometry(4, 46, 792, 318);
  DG1->setToolTip(QStringLiteral("CLICK ANY ROW TO SELECT UNIT FOR PURCHASING"));
  DG1->setSelectionBehavior(QAbstractItemView::SelectRows);
  DG1->setSelectionMode(QAbstractItemView::SingleSelection);
  DG1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DG1->setShowGrid(false);
  DG1->setFrameStyle(QFrame::NoFrame);
  DG1->verticalHeader()->hide();
  DG1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  DG1->verticalHeader()->setDefaultSectionSize(CellSize);
  // The header must be replaced before its height and resize mode are set, since those calls act
  // on whichever header the table then has. The table owns it from here on.
  DG1->setHorizontalHeader(new PurchaseHeader(*this, DG1));
  DG1->horizontalHeader()->setFixedHeight(kHeaderHeight);
  DG1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // The table does not take ownership of a delegate; the parent DG1 passed here is what frees it.
  DG1->setItemDelegate(new PurchaseCellPainter(*this, DG1));
  DG1->setStyleSheet(QStringLiteral("QTableWidget { background: rgb(128, 128, 128); }"));
  // The signal also comes when only the column changes, and with row -1 when no cell is current;
  // neither redraws the panel. For the same reason FormShow draws the panel itself when row 1 is
  // already selected.
  QObject::connect(DG1, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
    if (row >= 0 && row != previous) DG1SelectCell(row + 1);
  });

  pbISPIS = new QLabel(this);
  pbISPIS->setGeometry(8, 408, 205, 132);
  Label2 = MakeLabel(this, 236, 404, "PRODUCTION POINTS:", "ARIAL", 11, true, GameColour::Yellow);
  LbLOVA = MakeLabel(this, 420, 404, "", "ARIAL", 11, true, GameColour::Red);
  btKUPI = MakeFlatButton(this, "PURCHASE", 236, 436, 150, 33, "CURIER NEW", 16, GameColour::Navy,
                          [this] { btKUPIClick(); });
  btVRATI = MakeFlatButton(this, "REMOVE", 396, 436, 150, 33, "CURIER NEW", 16, GameColour::Black,
                           [this] { btVRATIClick(); });
  Label3 = MakeLabel(this, 236, 490, "RESTRICTION:", "ARIAL", 11, true, GameColour::Yellow);
  lbREST1 = MakeLabel(this, 236, 510, "", "ARIAL", 9, true, GameColour::Red);
  lbREST2 = MakeLabel(this, 236, 526, "", "ARIAL", 9, true, GameColour::Red);
  BTfinish = MakeFlatButton(this, "FINISH", 632, 563, 160, 33, "CURIER NEW", 16, GameColour::Red,
                            [this] { BTfinishClick(); });
  OnPaint = [this] { FormPaint(); };
  OnClose = [this] { FormClose(); };
}

void TF6_KUPI::showEvent(QShowEvent* event) {
  Form::showEvent(event);
  // Spontaneous show events come from the window system, such as a restore after minimizing.
  // Treating them as an opening would clear the purchases made so far.
  if (!event->spontaneous()) FormShow();
}

// The opening, from the briefing or the HQ. A message shown over the screen (the purchase
// warnings) gives the focus back without an opening, so the list stays as it was.
void TF6_KUPI::FormShow() {
  // Must exist before a row is selected below, because DrawInfoPanel does nothing while the bitmap
  // is null.
  InfoBitmap = QImage(205, 145, QImage::Format_RGB32);
  InfoBitmap.fill(GameColour::Grey);
  InitPurchaseTables();
  for (int c = 0; c < kColumns; ++c) DG1->setColumnWidth(c, c < 8 ? kColumnWidths[c] : CellSize);
  const RestrictionLines rest = RestrictionText(CurrentScenario.Restriction);
  SetCaption(lbREST1, rest.Line1);
  SetCaption(lbREST2, rest.Line2);
  ShowPoints();
  BuildFirePatterns();
  DG1->horizontalScrollBar()->setValue(0);
  DG1->verticalScrollBar()->setValue(0);
  // Back to row 1: the panel is drawn by the selection, also when row 1 was selected before.
  if (SelectedRow() == 1) DG1SelectCell(1);
  SelectRow(1);
  DG1->viewport()->update();
}

// The null bitmap marks the screen as closed: a later selection change then draws no panel.
void TF6_KUPI::FormClose() { InfoBitmap = QImage(); }

void TF6_KUPI::FormPaint() {
  // BTfinishClick may have put another caption on the button; a repaint of the form brings the
  // usual one back.
  BTfinish->setText(QStringLiteral("FINISH"));
  canvas().Draw(1, 368, LoadPicture("\\BMP\\MENI\\KRATKITIRP.BMP"));
  // Sides count from 1 and the flag pictures from 0; a side outside the list leaves the flag as it
  // was.
  if (PlayerSide >= 1 && PlayerSide <= FlagImages.Count())
    ShowPicture(IMzastava, FlagImages.Image(PlayerSide - 1));
}

// Gives the grid's row, counted from 1. Qt reports -1 when no cell is current, which becomes 0
// here.
int TF6_KUPI::SelectedRow() const { return DG1->currentRow() + 1; }

void TF6_KUPI::SelectRow(int row) {
  if (row < 1 || row > PurchasableTypeCount) return;
  DG1->setCurrentCell(row - 1, 0);
}

void TF6_KUPI::DG1DrawCell(int column, int row, Canvas& canvas, int left, int top, bool) {
  const int L = left, T = top;
  canvas.Font = CanvasFont{"ARIAL", 9, GameColour::Yellow, false};
  canvas.Brush.Style = BrushStyle::Clear;
  if (row == 0) {
    if (column >= 0 && column < 8) canvas.ShadowText(L + 1, T, kHeaders[column], GameColour::Black);
    return;
  }
  // The line is 120 long in every column; in a narrower cell the edge of the image cuts it.
  canvas.Pen = CanvasPen{GameColour::Navy};
  canvas.MoveTo(L, T + 32);
  canvas.LineTo(L + 120, T + 32);
  const u8 type = PurchaseRowToType(static_cast<u8>(row));
  // Type 0 means the row has no type, so the cell ends here, before the unit table is read.
  if (type == 0) return;
  const UnitType& t = TypeOfRow(row);
  switch (column) {
    case 0:
      DrawPicture(TypePictureImages, UnitTypeIconIndex(type), canvas, L, T);
      DrawPicture(SideMarkImages, t.MarkIndex, canvas, L + 2, T + 2);
      break;
    case 1:
      canvas.ShadowText(L + 1, T + 3, t.Name.str(), GameColour::Black);
      break;
    case 2:
    case 3:
    case 4:
    case 5:
      DrawGridStatCell(canvas, L, T, StatValue(t, column), StatColour(column));
      break;
    case 6:
      if (SonarTypes[type]) canvas.ShadowText(L + 1, T + 4, "YES", GameColour::Black);
      break;
    case 7:
      canvas.ShadowText(L + 10, T + 4, std::to_string(t.Price), GameColour::Black);
      break;
    default:
      if (column >= kFirstSlotColumn && column < kColumns) {
        // Slot k of a row is shown in column k + 7, so slot 3 lies in column 10.
        const u16 picture = PurchaseSlots(column - 7, row);
        if (picture != EmptyPurchaseSlot) DrawPicture(PlayerUnitImages, picture, canvas, L, T);
      }
      break;
  }
}

// The first call leaves the empty framed panel, which a row without a type keeps; the second fills
// it for the type.
void TF6_KUPI::DG1SelectCell(int row) {
  const u8 type = PurchaseRowToType(static_cast<u8>(row));
  DrawInfoPanel(type, false);
  if (type != 0) DrawInfoPanel(type, true);
}

void TF6_KUPI::ShowInfoBitmap() {
  pbISPIS->resize(205, 132);
  pbISPIS->setPixmap(QPixmap::fromImage(InfoBitmap.copy(0, 0, 205, 132)));
}

// Draws everything into InfoBitmap. The label holds a copy, so nothing is seen until
// ShowInfoBitmap runs, which therefore comes last on both ways out.
void TF6_KUPI::DrawInfoPanel(u16 type, bool show) {
  if (InfoBitmap.isNull()) return;  // the screen is not open
  Canvas c = InfoCanvas();
  c.Pen = CanvasPen{};
  c.Brush = CanvasBrush{GameColour::Grey};
  c.FillRect(0, 0, 205, 132);
  c.Pen = CanvasPen{GameColour::Black, 3};
  c.MoveTo(0, 130);
  c.LineTo(203, 130);
  c.LineTo(203, 0);
  if (!show || !UnitTypes.InRange(type)) return ShowInfoBitmap();
  const UnitType& t = UnitTypes[type];
  c.Pen = CanvasPen{GameColour::Navy};
  c.Brush = CanvasBrush{GameColour::Silver};
  c.FillRect(3, 34, 143, 67);
  DrawPicture(TypePictureImages, UnitTypeIconIndex(static_cast<u8>(type)), c, 12, 34);
  // The clear brush makes this an outline only, drawn after the picture so that it stays on top
  // without covering it.
  c.Brush.Style = BrushStyle::Clear;
  c.Rectangle(3, 34, 143, 67);
  c.Brush = CanvasBrush{GameColour::Blue};
  c.FillRect(6, 37, 22, 49);
  DrawPicture(SideMarkImages, t.MarkIndex, c, 7, 38);
  if (PlayerSide >= 1) DrawPicture(FlagImages, PlayerSide - 1, c, 148, 34);
  c.Brush.Style = BrushStyle::Clear;
  c.Font = CanvasFont{"ARIAL", FontSize(9), GameColour::Yellow, true};
  c.ShadowText(2, 1, t.Abbrev.str(), GameColour::Black);
  c.ShadowText(30, 1, t.Name.str(), GameColour::Black);
  c.Font.Bold = false;
  const char* const names[4] = {"FIRE", "ARMOR", "SPEED", "SONAR"};
  for (int k = 0; k < 4; ++k) c.ShadowText(2, 70 + 15 * k, names[k], GameColour::Navy);
  for (int k = 1; k <= 4; ++k) DrawInfoStat(type, k);
  DrawFirePattern(type);
  ShowInfoBitmap();
}

// Paints all ten bar places of a row silver, which also serves as the empty scale behind the
// coloured bars. Kind 2 lies at y = 90, with bars starting at x = 75, 82 and so on to 138.
void TF6_KUPI::EraseInfoBars(int kind) {
  Canvas c = InfoCanvas();
  const int y = 75 + 15 * (kind - 1);
  c.Brush = CanvasBrush{GameColour::Silver};
  for (int j = 1; j <= 10; ++j) c.FillRect(68 + 7 * j, y, 68 + 7 * j + 5, y + 6);
}

// Kinds 1 to 4 are fire, armour, speed and sonar, in the order of the names DrawInfoPanel writes
// beside them. This changes the bitmap only; the caller has to show it.
void TF6_KUPI::DrawInfoStat(u16 type, int kind) {
  if (InfoBitmap.isNull() || !UnitTypes.InRange(type) || kind < 1 || kind > 4) return;
  const UnitType& t = UnitTypes[type];
  Canvas c = InfoCanvas();
  c.Font = CanvasFont{"CURIER NEW", FontSize(9), GameColour::Yellow, true};
  const int y = 75 + 15 * (kind - 1);
  if (kind == 4) {
    c.Brush.Style = BrushStyle::Clear;
    c.ShadowText(56, y - 7, SonarTypes[type] ? "YES" : "NO  ", GameColour::Black);
    return;
  }
  // The silver bars go first and the coloured ones over them: a value of 3 colours those at 75, 82
  // and 89 and leaves seven silver.
  EraseInfoBars(kind);
  const int v = kind == 1 ? t.Fire : kind == 2 ? t.Armor : t.Speed;
  const QColor colour = kind == 1 ? GameColour::Red : kind == 2 ? GameColour::Black : GameColour::Blue;
  c.Brush = CanvasBrush{colour};
  // The row holds ten bars; a larger value still shows its number.
  for (int j = 1; j <= std::min(v, 10); ++j) c.FillRect(68 + 7 * j, y, 68 + 7 * j + 5, y + 6);
  if (v <= 0) return;
  // The grey patch covers a number drawn before and ends at x = 72, short of the first bar at 75.
  c.Brush = CanvasBrush{GameColour::Grey};
  c.FillRect(57, y - 4, 72, y + 8);
  c.Brush.Style = BrushStyle::Clear;
  c.ShadowText(58, y - 6, std::to_string(v), GameColour::Black);
}

void TF6_KUPI::DrawFirePattern(u16 type) {
  if (InfoBitmap.isNull() || !UnitTypes.InRange(type)) return;
  Canvas c = InfoCanvas();
  DrawFirePatternCells(c, static_cast<u8>(type), UnitTypes[type].Range);
}

void TF6_KUPI::ShowPoints() { SetCaption(LbLOVA, std::to_string(PlayerProductionPoints)); }

// The points and the grid are read anew whatever the purchase call did, so a change to either
// shows at once.
void TF6_KUPI::btKUPIClick() {
  BuyUnitOfRow(static_cast<u8>(SelectedRow()));
  ShowPoints();
  DG1->viewport()->update();
}

void TF6_KUPI::btVRATIClick() {
  RemoveUnitOfRow(static_cast<u8>(SelectedRow()));
  ShowPoints();
  DG1->viewport()->update();
}

void TF6_KUPI::BTfinishClick() {
  const PurchaseExit exit = FinishPurchases([this](const std::string& caption) {
    BTfinish->setText(QString::fromLatin1(caption.c_str()));
    // Paints the button at once; a mere update would wait for the event loop, which does not run
    // until this handler returns or something inside it starts a loop.
    BTfinish->repaint();
  });
  // The form is not closed here, so the purchases, the selection and the panel stay for further
  // changes.
  if (exit == PurchaseExit::StayOpen) return;
  // The form is application modal, so it closes first; left open, it would keep input from the HQ
  // shown below.
  Close();
  if (exit == PurchaseExit::Briefing)
    ShowBriefingForm();
  else if (F95_HQ)
    F95_HQ->Show();
}
