/*
 * Paints the headquarters screen and carries out its buttons. FormPaint draws the background and
 * flag, then hands over to DrawHqStatus, which gets the objective text and the unit ids fresh from
 * the game state. Between paints the form remembers one thing of its own, UnitPage: a new showing
 * resets it, btPAGEClick raises it and DrawHqStatus brings it back into range. The other click
 * handlers open something else or close this form, and the two that abandon the mission ask first
 * and set GameOver before they close anything.
 */
#include "display/u95_hq.h"

#include <QShowEvent>
#include <algorithm>

#include "display/game_forms.h"
#include "display/gamehooks.h"
#include "display/graphics.h"
#include "display/listpictures.h"
#include "display/sound.h"
#include "platform/controls.h"
#include "platform/messagebox.h"
#include "platform/picture.h"
#include "platform/shell.h"
#include "rules/objectives.h"
#include "state/gamestate.h"
#include "state/unittypes.h"

namespace {

constexpr u8 SilentSound = 252;
// Written to MissionOutcome when the player quits to the menu; leaving for the desktop does not
// touch the outcome.
constexpr u8 MissionAborted = 100;


// The click lambda keeps the raw form pointer and calls the member through it, so a button must
// not outlive its form.
QPushButton* HqButton(TF95_HQ* form, const char* caption, int x, int y, const QColor& colour,
                      void (TF95_HQ::*click)(), const char* hint = "") {
  return MakeFlatButton(form, caption, x, y, 187, 33, "CURIER NEW", 16, colour, [form, click] { (form->*click)(); },
                        hint);
}

// A row of 3 x 3 squares, one per point, 5 pixels apart.
void DrawPoints(Canvas& c, int x, int y, int count, const QColor& colour) {
  // The brush keeps `colour` afterwards. A count of 3 at x = 182 fills squares starting at 182,
  // 187 and 192; a count of zero or less draws none.
  c.Brush = CanvasBrush{colour};
  for (int j = 1; j <= count; ++j) c.FillRect(x + 5 * (j - 1), y + 5, x + 5 * (j - 1) + 3, y + 8);
}

// Rows of the second column start at 310 instead of 10, so dx = 300 keeps the titles over their
// squares: "Fire" moves from 179 to 479, and the squares from 182 to 482.
void DrawColumnTitles(Canvas& c, int dx) {
  c.Font = CanvasFont{"ARIAL", FontSize(9), GameColour::Red, false};
  c.TextOut(179 + dx, 56, "Fire");
  c.Font.Color = GameColour::Black;
  c.TextOut(214 + dx, 56, "Armor");
  c.Font.Color = GameColour::Navy;
  c.TextOut(265 + dx, 56, "Speed");
}

void DrawUnitRow(Canvas& c, u16 id, int x, int y) {
  const UnitRecord& u = OBJ[id];
  // A type outside the table leaves its row blank, because the caller has already fixed the places
  // of the other rows. The check must stay ahead of the table lookup.
  if (!UnitTypes.InRange(u.TIP)) return;
  const UnitType& t = UnitTypes[u.TIP];
  c.Font = CanvasFont{"ARIAL", FontSize(9), GameColour::Black, false};
  c.Brush = CanvasBrush{GameColour::Yellow};
  c.TextOut(x, y, t.Abbrev.str());
  c.Brush.Style = BrushStyle::Clear;
  c.Font.Color = GameColour::Yellow;
  c.ShadowText(x + 20, y, u.IME.str(), GameColour::Navy);
  DrawShrunkUnitPicture(c, t.PictureRow * 8, x + 141, y, x + 162, y + 21);
  // A two-cell type also takes the picture row after its own, drawn 21 pixels further left so that
  // the two halves meet at x + 141.
  if (IsTwoCellType(u.TIP)) DrawShrunkUnitPicture(c, (t.PictureRow + 1) * 8, x + 120, y, x + 141, y + 21);
  DrawPoints(c, x + 172, y, u.PALJBA, GameColour::Red);
  DrawPoints(c, x + 205, y, u.oklop, GameColour::Black);
  DrawPoints(c, x + 258, y, u.Speed, GameColour::Navy);
}

int ActiveEnemyUnits() {
  int count = 0;
  for (int i = 1; i <= EnemyShipCount; ++i)
    if (OBJ[EnemyUnitBase + i].Active != 0) ++count;
  return count;
}

void DrawObjectiveLine(Canvas& c) {
  const std::string text = HqObjectiveLine();
  if (text.empty()) return;
  if (Objectives[1].Kind == KindEscort)
    c.Font = CanvasFont{"ARIAL", FontSize(10), GameColour::Yellow, false};
  else
    c.Font = CanvasFont{"ARIAL", FontSize(11), GameColour::Yellow, true};
  // The yellow copy goes first, one pixel right and down, so it stays visible as an edge behind
  // the black one.
  c.TextOut(180, 26, text);
  c.Font.Color = GameColour::Black;
  c.TextOut(179, 25, text);
}

}  // namespace

std::string HqObjectiveLine() {
  // Objective 1 alone decides the line. An empty string makes DrawObjectiveLine draw nothing.
  switch (Objectives[1].Kind) {
    case KindEscort: return "MISSION OBJECTIVE: Safely escorted ships: " + std::to_string(Objectives[1].Progress);
    case KindDestroyAll: return "TOTAL ACTIVE ENEMY UNITS: " + std::to_string(ActiveEnemyUnits());
    default: return {};
  }
}

std::vector<u16> LivingPlayerUnits() {
  std::vector<u16> ids;
  // Slots count from 1. The cap keeps the loop inside the side's slots if GNOBROD is larger.
  const u16 last = std::min<u16>(GNOBROD, SideSlots);
  for (u16 slot = 1; slot <= last; ++slot)
    if (OBJ[PlayerUnitBase + slot].Active != 0) ids.push_back(static_cast<u16>(PlayerUnitBase + slot));
  return ids;
}

TF95_HQ::TF95_HQ() : Form("F95_HQ") {
  SetColor(QColor(96, 104, 112));
  // 40-pixel letters: 30 points at 96 pixels per inch.
  Label1 = MakeLabel(this, 75, 8, "HQ", "CURIER NEW", 30, true, GameColour::Yellow);
  Label2 = MakeLabel(this, 72, 6, "HQ", "CURIER NEW", 30, true, GameColour::Black);
  IMzastava = new QLabel(this);
  IMzastava->setGeometry(13, 13, 52, 33);
  MakeBox(this, 0, 49, 568, 1, GameColour::Black);
  MakeBox(this, 0, 50, 553, 1, GameColour::Yellow);
  BTobj = HqButton(this, "OBJECTIVE", 573, 21, GameColour::Black, &TF95_HQ::BTobjClick,
                   "Mission objective, victory conditions, quick help");
  btORDER = HqButton(this, "ORDER OF BATTLE", 574, 69, GameColour::Black, &TF95_HQ::btORDERClick);
  btLOSSES = HqButton(this, "DESTROYED UNITS", 574, 115, GameColour::Black, &TF95_HQ::btLOSSESClick,
                      "List of friendly/enemy destroyed units");
  btBUY = HqButton(this, "PURCHASE NEW UNITS", 575, 161, GameColour::Black, &TF95_HQ::btBUYClick, "Purchase new units");
  sbtTUTOR = HqButton(this, "TUTORIAL", 575, 208, GameColour::Black, &TF95_HQ::sbtTUTORClick);
  btHELP = HqButton(this, "HELP", 575, 254, GameColour::Black, &TF95_HQ::btHELPClick);
  btEND = HqButton(this, "EXIT TO MENU", 575, 341, GameColour::Black, &TF95_HQ::btENDClick,
                   "QUIT THE GAME AND BACK TO MENU");
  btWIN = HqButton(this, "EXIT TO WINDOWS", 574, 388, GameColour::Red, &TF95_HQ::btWINClick);
  btRETURN = HqButton(this, "RETURN TO GAME", 573, 436, GameColour::Navy, &TF95_HQ::btRETURNClick);
  btPAGE = HqButton(this, "MORE UNITS", 573, 520, GameColour::Navy, &TF95_HQ::btPAGEClick);
  btPAGE->hide();
  OnActivate = [this] { FormActivate(); };
  OnPaint = [this] { FormPaint(); };
}

void TF95_HQ::showEvent(QShowEvent* event) {
  Form::showEvent(event);
  // A spontaneous show comes from the window system, such as restoring a minimised window, and
  // keeps the page being read.
  if (!event->spontaneous()) UnitPage = 0;
}

// Back from the fleet pages, the briefing, the purchases or a message: the list shows the
// state of now.
void TF95_HQ::FormActivate() { RepaintNow(); }

// The background must come first, since the status text goes onto the same canvas. Sides count
// from 1 and flag images from 0, so side 1 shows image 0.
void TF95_HQ::FormPaint() {
  if (GameType >= 1 && GameType <= 3) canvas().Draw(0, 0, LoadPicture("\\BMP\\MENI\\HQ.BMP"));
  if (PlayerSide >= 1 && PlayerSide <= FlagImages.Count())
    ShowPicture(IMzastava, FlagImages.Image(PlayerSide - 1));
  DrawHqStatus();
}

void TF95_HQ::DrawHqStatus() {
  Canvas& c = canvas();
  c.Brush.Style = BrushStyle::Clear;
  DrawObjectiveLine(c);
  c.Brush.Style = BrushStyle::Clear;
  DrawColumnTitles(c, 0);
  // Every living unit is listed: 21 to a column, two columns to a page, and MORE UNITS
  // pages on when the fleet is larger than a page.
  const std::vector<u16> units = LivingPlayerUnits();
  // Rounds up: 42 units give 83 / 42 = 1 page, 43 give 84 / 42 = 2. An empty fleet gives 0, which
  // is raised to 1 so that page 0 stays valid.
  const int pages = std::max<int>(1, (static_cast<int>(units.size()) + kUnitsPerPage - 1) / kUnitsPerPage);
  // Covers a step past the last page as well as a fleet that shrank since the last paint. Without
  // it `first` could lie beyond the list and `shown` become negative.
  if (UnitPage >= pages) UnitPage = 0;
  btPAGE->setVisible(pages > 1);
  const int first = UnitPage * kUnitsPerPage;
  // With 50 units, page 1 has first = 42 and shown = 8, so the second column's titles and dividing
  // line are left out.
  const int shown = std::min<int>(kUnitsPerPage, static_cast<int>(units.size()) - first);
  if (shown > kRowsPerColumn) {
    c.Brush.Style = BrushStyle::Clear;
    DrawColumnTitles(c, 300);
    c.Pen = CanvasPen{GameColour::Black};
    c.MoveTo(305, 49);
    c.LineTo(305, 595);
  }
  for (int n = 0; n < shown; ++n) {
    const int column = n / kRowsPerColumn;
    // For example n = 24 is column 1, row 3: x = 310 and y = 72 + 25 * 3 = 147.
    DrawUnitRow(c, units[static_cast<std::size_t>(first + n)], column == 0 ? 10 : 310, 72 + 25 * (n % kRowsPerColumn));
  }
}

void TF95_HQ::btPAGEClick() {
  PlaySoundEffect(ClickSound);
  // There is no upper check here: the repaint wraps a page past the end to 0, so the button
  // cycles.
  ++UnitPage;
  RepaintNow();
}

void TF95_HQ::BTobjClick() {
  PlaySoundEffect(ClickSound);
  ShowBriefingForm();
}

void TF95_HQ::btORDERClick() {
  PlaySoundEffect(ClickSound);
  // ORDER OF BATTLE and DESTROYED UNITS open the same form; FleetPage tells them apart and is set
  // before the form shows.
  FleetPage = 1;
  if (F90_FLOTA) F90_FLOTA->Show();
}

void TF95_HQ::btLOSSESClick() {
  PlaySoundEffect(ClickSound);
  FleetPage = 2;
  if (F90_FLOTA) F90_FLOTA->Show();
}

void TF95_HQ::btBUYClick() {
  PlaySoundEffect(ClickSound);
  if (Form1) Form1->hide();
  if (F6_KUPI) F6_KUPI->Show();  // its FINISH brings the HQ back
}

void TF95_HQ::sbtTUTORClick() {
  PlaySoundEffect(ClickSound);
  ShowTutorialForm();
}

void TF95_HQ::btHELPClick() {
  PlaySoundEffect(ClickSound);
  OpenHelpPage();
}

void TF95_HQ::btENDClick() {
  PlaySoundEffect(ClickSound);
  // A no returns before any state has changed. After a yes, the outcome is in place before the
  // forms close and EndMission runs.
  if (!AskYesNo("Are you sure you want to quit the mission?")) return;
  GameOver = 1;
  MissionOutcome = MissionAborted;
  Close();
  if (Form1) Form1->Close();
  EndMission();
}

void TF95_HQ::btWINClick() {
  PlaySoundEffect(ClickSound);
  if (!AskYesNo("Are you sure you want to quit the game?")) return;
  GameOver = 1;
  if (Form1) Form1->hide();
  Close();
  if (Form1) Form1->Close();
  ExitToDesktop();
}

void TF95_HQ::btRETURNClick() {
  PlaySoundEffect(ClickSound);
  PlaySoundEffect(SilentSound);
  Close();
  if (Form1) Form1->Show();
}
