/*
 * Paints the fleet form's two pages from the game state. FormPaint loads a background picture,
 * lets DrawOrderOfBattle or DrawLosses draw on it off screen, and copies the result to the form.
 * FleetCategory links both pages: it picks the panel for a living unit and the rows for a lost
 * one. FleetPanels' counters and LossClassTable are shared working storage that the drawing code
 * resets before it counts, so their contents belong to the latest drawing.
 */
#include "display/u90_flota.h"

#include "display/graphics.h"
#include "display/listpictures.h"
#include "display/sound.h"
#include "platform/controls.h"
#include "platform/picture.h"
#include "state/gamestate.h"
#include "state/unittypes.h"

// The index is the category, so entry 0 is only a filler. Positions and heights depend on each
// other: 15 carriers at 5 per row make three rows of 84, from y 70 to 322, which ends above the
// next captions at 346.
std::array<FleetPanel, 9> FleetPanels = {{
    {"", 0, 0, 0, 0, 0, 0, 0, 0},
    {"CARRIERS", 119, 40, 41, 70, 5, 15, 84, 0},
    {"BATTLESHIPS", 358, 40, 294, 70, 5, 15, 84, 0},
    {"CRUISERS", 627, 40, 547, 70, 5, 15, 84, 0},
    {"DESTROYERS", 109, 346, 41, 376, 5, 15, 42, 0},
    {"FREGATES/CORVETES/BOATS", 308, 346, 294, 376, 5, 15, 42, 0},
    {"SUBMARINES", 614, 346, 547, 376, 5, 15, 42, 0},
    {"AIR FORCE", 174, 517, 41, 547, 8, 8, 42, 0},
    {"TRANSPORTERS", 532, 517, 420, 547, 8, 0, 42, 0},
}};

// Row 0 and cell 0 are unused. The one table serves both sides in turn, so after a paint of the
// losses it holds the counts of the side drawn last.
std::array<std::array<LossClassCell, 5>, 13> LossClassTable;

namespace {

// How many empty boxes a panel without a limit shows. Units beyond the eighth are still drawn, in
// further rows without a box behind them.
constexpr int kBoxesOfUnlimitedPanel = 8;

// The class codes of the losses page, row by row ("" = no cell; row 4 has no labels).
const char* const kLossCodes[13][4] = {
    {"", "", "", ""},
    {"AF", "AH", "AC", "AV"}, {"AL", "AA", "AE", ""},  {"BH", "BB", "BC", "BF"}, {"", "", "", ""},
    {"CH", "CR", "CL", "CF"}, {"CA", "CE", "CS", ""},  {"DH", "DE", "DL", "DF"}, {"FR", "CO", "PB", "TB"},
    {"SF", "SH", "SU", "SL"}, {"BS", "BO", "NV", "NL"}, {"NA", "FT", "FL", "BH"}, {"TH", "TR", "TL", ""},
};

// The rows of the losses page that belong to a category: its pictures go in the first.
struct CategoryRows {
  int first, last;
};
// The entry {0, -1} makes category 0 harmless: the search loop over its rows runs zero times, and
// its first row 0 means "no picture row".
constexpr CategoryRows kCategoryRows[9] = {{0, -1}, {1, 2}, {3, 4}, {5, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 11}, {12, 12}};


const char* FleetPictureOfSide(u8 side) {
  static const char* const pictures[4] = {"\\BMP\\MENI\\GOTOVUSA.BMP", "\\BMP\\MENI\\GOTOVSCHAR.BMP",
                                          "\\BMP\\MENI\\GOTOVENG.BMP", "\\BMP\\MENI\\GOTOVJAPAN.BMP"};
  return side >= 1 && side <= 4 ? pictures[side - 1] : pictures[0];
}

// The class code under which a type counts: the auxiliaries count with the transporters
// of their size.
std::string LossCodeOf(u8 type) {
  switch (type) {
    case 90: return "TL";
    case 93: return "TR";
    case 96: return "TH";
    default: return UnitTypes.InRange(type) ? UnitTypes[type].Abbrev.str() : std::string();
  }
}

void ResetLossClassTable() {
  // The codes are stored from column 0 but the table counts cells from 1, hence c - 1.
  for (int r = 1; r <= 12; ++r)
    for (int c = 1; c <= 4; ++c) LossClassTable[r][c] = LossClassCell{kLossCodes[r][c - 1], 0};
}

void DrawFlag(Canvas& c, u8 side, int x, int y) {
  if (side >= 1) DrawPicture(FlagImages, side - 1, c, x, y);
}

}  // namespace

// Types 31 to 39 and those from 100 up belong to no category. Type 30 still counts as an escort,
// and the types below 10 share category 8 with 90 to 99.
int FleetCategory(u8 type) {
  if (type >= 70 && type <= 79) return 1;
  if (type >= 60 && type <= 69) return 2;
  if (type >= 50 && type <= 59) return 3;
  if (type >= 40 && type <= 49) return 4;
  if (type >= 20 && type <= 30) return 5;
  if (type >= 10 && type <= 19) return 6;
  if (type >= 80 && type <= 89) return 7;
  if (type < 10 || (type >= 90 && type <= 99)) return 8;
  return 0;
}

bool LossClassCellOf(u8 type, int& row, int& cell) {
  const int category = FleetCategory(type);
  const std::string code = LossCodeOf(type);
  // An empty code must stop here, or it would match the first blank cell of the category's rows.
  // On false, `row` and `cell` keep the caller's values.
  if (category == 0 || code.empty()) return false;
  // "BH" stands twice: the category's rows tell the Heavy Battleship from the Heavy Bomber.
  for (int r = kCategoryRows[category].first; r <= kCategoryRows[category].last; ++r)
    for (int c = 1; c <= 4; ++c)
      if (kLossCodes[r][c - 1] == code) {
        // A type in 60 to 69 with code "BH" ends at row 3, cell 1; one in 80 to 89 with the same
        // code ends at row 11, cell 4.
        row = r;
        cell = c;
        return true;
      }
  return false;
}

int LossPictureRow(u8 type) { return kCategoryRows[FleetCategory(type)].first; }

TF90_FLOTA::TF90_FLOTA() : Form("F90_FLOTA") {
  SetColor(GameColour::Black);
  // Shown without a modal loop over the HQ, whose loop runs on: modal by itself, so it
  // takes the input until OK.
  setWindowModality(Qt::ApplicationModal);
  btOK = MakeFlatButton(this, "OK", 618, 3, 175, 33, "CURIER NEW", 21, GameColour::Red, [this] { btOKClick(); });
  ResetLossClassTable();
  OnPaint = [this] { FormPaint(); };
}

void TF90_FLOTA::btOKClick() {
  PlaySoundEffect(ClickSound);
  Close();
}

// Any FleetPage other than 2 gives the order of battle. The emblem is drawn on the form after the
// page has been copied, so it lies on top; the colour of its bottom left pixel is treated as
// transparent.
void TF90_FLOTA::FormPaint() {
  FleetPagePicture = LoadPicture(FleetPage == 2 ? "\\BMP\\MENI\\LEX.BMP" : FleetPictureOfSide(PlayerSide));
  Canvas page(&FleetPagePicture);
  if (FleetPage == 2)
    DrawLosses(page);
  else
    DrawOrderOfBattle(page);
  canvas().Draw(2, 4, FleetPagePicture);
  if (FleetPage == 2) {
    const QImage emblem = LoadPicture("\\BMP\\MENI\\ZNAK.BMP");
    canvas().StretchDraw(57, 70, 119, 115, WithTransparentColour(emblem, emblem.pixel(0, emblem.height() - 1)));
  }
  // Frees the page's pixels until the next paint loads them again.
  FleetPagePicture = QImage();
}

void TF90_FLOTA::DrawOrderOfBattle(Canvas& c) {
  c.Pen = CanvasPen{};
  const int lines[][4] = {{399, 25, 399, 530}, {146, 55, 652, 55},   {146, 55, 146, 69},   {652, 55, 652, 69},
                          {146, 361, 652, 361}, {146, 361, 146, 376}, {652, 361, 652, 376}, {146, 532, 652, 532}};
  for (const auto& l : lines) {
    c.MoveTo(l[0], l[1]);
    c.LineTo(l[2], l[3]);
  }
  c.Font = CanvasFont{"ARIAL", FontSize(9), GameColour::Yellow, true};
  c.Brush = CanvasBrush{GameColour::Navy};
  for (int k = 1; k <= 8; ++k) c.TextOut(FleetPanels[k].CaptionX, FleetPanels[k].CaptionY, FleetPanels[k].Caption);
  c.Brush = CanvasBrush{GameColour::Blue};
  for (int k = 1; k <= 8; ++k) {
    FleetPanel& p = FleetPanels[k];
    p.Counter = 0;
    const int boxes = p.Capacity == 0 ? kBoxesOfUnlimitedPanel : p.Capacity;
    for (int n = 0; n < boxes; ++n) {
      // Slots fill from left to right, then downwards. For the carriers n = 7 is column 2 of row
      // 1: x = 41 + 84 = 125, y = 70 + 84 = 154.
      const int x = p.X + (n % p.PerRow) * 42, y = p.Y + (n / p.PerRow) * p.SlotHeight;
      c.FillRect(x + 5, y + 3, x + 37, y + p.SlotHeight - 3);
    }
  }
  DrawFlag(c, PlayerSide, 372, 5);
  for (FleetPanel& p : FleetPanels) p.Counter = 0;
  // The second bound keeps the index within the player's own slots even if GNOBROD is larger.
  for (u16 slot = 1; slot <= GNOBROD && slot <= SideSlots; ++slot) {
    const UnitRecord& u = OBJ[PlayerUnitBase + slot];
    if (u.Active == 0) continue;
    const int category = FleetCategory(u.TIP);
    if (category == 0) continue;
    FleetPanel& p = FleetPanels[category];
    // A full panel takes no more units: the 16th carrier is passed over, while capacity 0 lets the
    // transporters go on.
    if (p.Capacity != 0 && p.Counter >= p.Capacity) continue;
    const int n = p.Counter++;
    const int x = p.X + (n % p.PerRow) * 42, y = p.Y + (n / p.PerRow) * p.SlotHeight;
    // Pictures lie in groups of eight, and BMP picks the group: BMP 3 gives picture 30. The second
    // half of a two-cell ship is the same place in the next group, 38, drawn 42 pixels lower,
    // which is why those panels need slots of 84.
    DrawPicture(PlayerUnitImages, u.BMP * 8 + 6, c, x, y);
    if (UnitTypes.InRange(u.TIP)) DrawPicture(ActedMarkImages, UnitTypes[u.TIP].MarkIndex, c, x + 27, y + 3);
    if (IsTwoCellType(u.TIP)) DrawPicture(PlayerUnitImages, (u.BMP + 1) * 8 + 6, c, x, y + 42);
  }
}

void TF90_FLOTA::DrawLosses(Canvas& c) {
  DrawFlag(c, PlayerSide, 102, 260);
  DrawFlag(c, EnemySide, 500, 260);
  c.Font = CanvasFont{"ARIAL", FontSize(9), GameColour::Yellow, true};
  c.Brush.Style = BrushStyle::Clear;
  c.TextOut(102, 575, "LOST UNITS");
  c.TextOut(500, 575, "DESTROYED ENEMY UNITS");
  // The 1 and 2 are the side marks of the loss log, not the nations held in PlayerSide and
  // EnemySide.
  DrawLossesOfSide(c, 1, 2);
  DrawLossesOfSide(c, 2, 400);
}

void TF90_FLOTA::DrawLossesOfSide(Canvas& c, u8 side, int x) {
  // Without this reset the second side's labels would include the first side's counts.
  ResetLossClassTable();
  std::array<int, 13> pictures{};
  // Entry 0 of the log holds the number of entries in its TypeId; the losses themselves start at
  // 1. The minimum keeps the loop inside the log.
  const long count = std::min<long>(LossLog[0].TypeId, LossLog.kHi);
  for (long i = 1; i <= count; ++i) {
    const LossEntry& e = LossLog[i];
    if (e.Side != side) continue;
    const u8 t = e.TypeId;
    int row = 0, cell = 0;
    // Counting does not depend on drawing: a type with a class code is counted even if no picture
    // follows.
    if (LossClassCellOf(t, row, cell)) ++LossClassTable[row][cell].Count;
    const int r = LossPictureRow(t);
    if (r == 0 || !UnitTypes.InRange(t)) continue;
    // All pictures of a category share its first row and run to the right. The player's second
    // destroyer has r = 7 and k = 2, so it goes to x = 2 + 100 + 21 = 123, y = 310 + 132 = 442.
    const int k = ++pictures[r];
    const int px = x + 100 + 21 * (k - 1), py = 310 + 22 * (r - 1);
    const int picture = UnitTypes[t].PictureRow * 8 + 6;
    DrawShrunkUnitPicture(c, picture, px, py, px + 21, py + 21);
    if (IsTwoCellType(t)) DrawShrunkUnitPicture(c, picture + 8, px, py + 21, px + 21, py + 42);
  }
  // The label column is 100 pixels wide and ends where the pictures begin, so this fill leaves
  // this side's pictures whole.
  c.Brush = CanvasBrush{GameColour::Black};
  c.FillRect(x, 310, x + 100, 571);
  c.Pen = CanvasPen{GameColour::Red};
  for (int r = 1; r <= 12; ++r) {
    // The rows left out are the second rows of a category, so the red lines separate categories
    // and not single rows.
    if (r == 2 || r == 4 || r == 6 || r == 11) continue;
    c.MoveTo(2, 309 + 22 * (r - 1));
    c.LineTo(797, 309 + 22 * (r - 1));
  }
  c.Font = CanvasFont{"ARIAL", FontSize(7), side == 1 ? QColor(0, 255, 255) : GameColour::Red, false};
  c.Brush.Style = BrushStyle::Clear;
  for (int r = 1; r <= 12; ++r) {
    if (r == 4) continue;
    for (int cell = 1; cell <= 4; ++cell) {
      const LossClassCell& l = LossClassTable[r][cell];
      if (!l.Code.empty())
        c.TextOut(x + 25 * (cell - 1), 310 + 22 * (r - 1), l.Code + ":" + std::to_string(l.Count));
    }
  }
  // Closes the table one row pitch below the last row's line: 309 + 22 * 12 = 573.
  c.MoveTo(2, 573);
  c.LineTo(797, 573);
}
