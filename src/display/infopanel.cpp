/*
 * Paints the unit blocks, the group list and the strip of acted units. The screen-level calls
 * collect Form1's surfaces through GameScreenPanel and hand them to the "On" variants, which do
 * the drawing. A full block is composed in the buffer with its origin at (0, 0) and then copied to
 * the panel at the block's top, while a single combat bar goes straight onto the panel. What is
 * shown is read afresh from OBJ, UnitTypes and GroupSelection at each call, so a change in a unit
 * appears only after a redraw.
 */
#include "display/infopanel.h"

#include <algorithm>
#include <string>

#include "display/graphics.h"
#include "display/mapsurfaces.h"
#include "display/typeicons.h"
#include "display/u1_glavni.h"
#include "platform/picture.h"
#include "state/gamestate.h"
#include "state/unittypes.h"

namespace {

const QColor Aqua{0, 255, 255};

// The top texts of a block end left of the attack icons, and the names of the group list
// left of the unit pictures: a long name is cut there instead of running under them.
constexpr int kBlockTextRight = 143;
constexpr int kGroupNameRight = 118;
constexpr int kGroupLines = 10;


// Guards the OBJ[unit] lookups: DrawBar and DrawBlock index without a check and rely on their
// callers having asked here.
bool IsUnitId(u16 unit) { return OBJ.InRange(unit); }

// Pen and brush of one colour: the solid rectangles of the panel.
void Solid(Canvas& c, const QColor& colour) {
  c.Pen = CanvasPen{colour};
  c.Brush = CanvasBrush{colour};
}

// The longest start of `text` that fits between x and `right` on the canvas's font; a
// shadowed text needs one pixel more.
std::string CutToWidth(const Canvas& c, std::string text, int x, int right) {
  while (!text.empty() && x + c.TextWidth(text) + 1 > right) text.pop_back();
  // The width is measured with the font currently on the canvas, so set that font first. With x =
  // 30 and right = 143 a text of up to 112 pixels stays whole; if not even one character fits, the
  // result is empty.
  return text;
}

// An id outside OBJ counts as the upper block, so clearing the lower block takes a computer unit's
// id.
int BlockTop(u16 unit) { return IsPlayerUnitId(unit) || !IsUnitId(unit) ? 0 : EnemyBlockTop; }

const QImage& Background(const InfoPanelSurfaces& s, u16 unit) {
  return BlockTop(unit) == 0 ? *s.PlayerBackground : *s.EnemyBackground;
}

// A TIP outside the table falls back to entry 0 instead of reading past the end.
const UnitType& TypeOf(const UnitRecord& u) { return UnitTypes[UnitTypes.InRange(u.TIP) ? u.TIP : 0]; }

// One bar at row top `y`: the empty scale, `v` filled boxes and the number on its silver
// plate; the SONAR row is a word instead, `sonarRise` pixels above the row top.
void DrawBar(Canvas& c, u16 unit, u8 row, int y, int pitch, int sonarRise) {
  const UnitRecord& u = OBJ[unit];
  const QColor side = SideColour(unit);
  if (row == 4) {
    c.Brush.Style = BrushStyle::Clear;
    c.Font = CanvasFont{"CURIER NEW", FontSize(9), side, false};
    c.TextOut(51, y - sonarRise, SonarTypes[u.TIP] ? "YES" : "NO  ");
    return;
  }
  const int v = row == 1 ? u.PALJBA : row == 2 ? u.oklop : u.Speed;
  const QColor colour = row == 1 ? GameColour::Red : row == 2 ? GameColour::Black : GameColour::Blue;
  Solid(c, GameColour::Silver);
  // The whole scale is repainted first, so that boxes lit by an earlier, higher value go dark when
  // the bar is redrawn on the panel.
  for (int k = 1; k <= 10; ++k) c.Rectangle(68 + pitch * k, y, 68 + pitch * k + 5, y + 6);
  // Zero leaves neither plate nor number; DrawCombatStatBarOn relies on this and wipes the old
  // number itself.
  if (v == 0) return;
  Solid(c, colour);
  for (int k = 1; k <= v; ++k) c.Rectangle(68 + pitch * k, y, 68 + pitch * k + 5, y + 6);
  Solid(c, GameColour::Silver);
  c.Rectangle(57, y - 4, 72, y + 8);
  c.Brush.Style = BrushStyle::Clear;
  c.Font = CanvasFont{"CURIER NEW", FontSize(9), side, true};
  c.TextOut(58, y - 6, std::to_string(v));
}

void DrawBlock(Canvas& c, u16 unit) {
  const UnitRecord& u = OBJ[unit];
  const UnitType& t = TypeOf(u);
  const bool player = IsPlayerUnitId(unit);
  const QColor side = SideColour(unit);

  Solid(c, GameColour::Silver);
  c.Rectangle(3, 34, 143, 67);
  DrawPicture(TypePictureImages, UnitTypeIconIndex(u.TIP), c, 12, 34);
  // The type picture covers rows 34 to 66, and with them parts of the frame's top and bottom
  // edges, so the frame is drawn again, unfilled, over it.
  c.Pen = CanvasPen{side};
  c.Brush.Style = BrushStyle::Clear;
  c.Rectangle(3, 34, 143, 67);

  Solid(c, GameColour::Blue);
  // A 16 x 12 plate under the 14 x 10 mark, which leaves a blue rim one pixel wide.
  c.Rectangle(6, 37, 22, 49);
  DrawPicture(player ? SideMarkImages : ComputerMarkImages, t.MarkIndex, c, 7, 38);
  DrawPicture(FlagImages, (player ? PlayerSide : EnemySide) - 1, c, 148, 34);

  c.Brush.Style = BrushStyle::Clear;
  c.Font = CanvasFont{"ARIAL", FontSize(9), GameColour::Black, true};
  c.ShadowText(2, 1, t.Abbrev.str(), GameColour::Yellow);
  c.ShadowText(30, 1, CutToWidth(c, t.Name.str(), 30, kBlockTextRight), GameColour::Yellow);
  c.Font = CanvasFont{"ARIAL", FontSize(10), side, true};
  c.ShadowText(2, 17, CutToWidth(c, u.IME.str(), 2, kBlockTextRight), GameColour::Yellow);

  c.Font = CanvasFont{"ARIAL", FontSize(9), side, false};
  const char* const labels[4] = {"FIRE", "ARMOR", "SPEED", "SONAR"};
  for (int k = 0; k < 4; ++k) c.ShadowText(2, 70 + 15 * k, labels[k], GameColour::Yellow);

  for (u8 row = 1; row <= 4; ++row) DrawStatBar(c, unit, row);
  if (player && u.Active == 1) DrawAttackIcons(c, unit);
  DrawFirePatternGrid(c, unit);
}

}  // namespace

QColor SideColour(u16 unit) { return IsPlayerUnitId(unit) ? GameColour::Navy : GameColour::Red; }

void DrawStatBar(Canvas& buffer, u16 unit, u8 row) {
  if (!IsUnitId(unit) || row < 1 || row > 4) return;
  DrawBar(buffer, unit, row, 75 + 15 * (row - 1), StatBarPitch, 7);
}

void DrawAttackIcons(Canvas& buffer, u16 unit) {
  if (!IsUnitId(unit)) return;
  const UnitRecord& u = OBJ[unit];
  // One decimal digit per kind: hundreds air, tens gunfire, units torpedo. Icons close up to the
  // left: 101 puts air at x = 145 and torpedo at 165, and port artillery would follow at 185. With
  // 111 the port artillery icon lands on 185 too, over the torpedo.
  const int a = u.AttackKinds;
  int n = 0;
  for (const auto& [hit, picture] : {std::pair{a / 100, 0}, {(a % 100) / 10, 1}, {a % 10, 2}})
    if (hit != 0) DrawPicture(AttackIconImages, picture, buffer, 145 + 20 * n++, 2);
  // Port artillery takes the next place, at most the third.
  if (u.PortArtilleryHit != 0) DrawPicture(AttackIconImages, 3, buffer, 145 + 20 * std::min(n, 2), 2);
}

void DrawFirePatternCells(Canvas& c, u8 type, u8 range) {
  auto square = [&c](int dx, int dy, const QColor& colour) {
    c.Brush = CanvasBrush{colour};
    c.FillRect(170 + 8 * dx, 96 + 8 * dy, 170 + 8 * dx + 7, 96 + 8 * dy + 7);
  };
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx) square(dx, dy, GameColour::Blue);
  // A range the table has no mask for lights nothing.
  if (!IsTransporterType(type) && !IsAuxiliaryType(type) && range <= 5)
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx) {
        if (FirePatterns(range, dx, dy) != 1) continue;
        if (SonarTypes[type])
          square(dx, dy, Aqua);
        else
          c.Draw(170 + 8 * dx, 96 + 8 * dy, PatternCellBitmap);
      }
  // Drawn last, so that the pattern cannot cover the unit's own cell.
  square(0, 0, GameColour::Navy);
}

void DrawFirePatternGrid(Canvas& buffer, u16 unit) {
  if (!IsUnitId(unit)) return;
  DrawFirePatternCells(buffer, OBJ[unit].TIP, OBJ[unit].Range);
}

void DrawUnitInfoOn(const InfoPanelSurfaces& s, u16 unit, u8 mode) {
  if (!s.Panel || !s.Buffer || !s.PlayerBackground || !s.EnemyBackground) return;
  const int top = BlockTop(unit);
  const QImage& ground = Background(s, unit);
  Canvas buffer(s.Buffer);
  // The ground goes in first because the buffer still holds the block drawn before.
  buffer.Draw(0, 0, ground);
  if (mode == 0) {
    s.Panel->Draw(0, top, ground);
    // The group list runs down both blocks (its sixth line starts at y = 131), so clearing the
    // lower block erases part of it and the list is painted again.
    if (GroupMode != 0 && top != 0 && GameMode != 2) DrawGroupPanelOn(*s.Panel);
    return;
  }
  if (IsUnitId(unit)) DrawBlock(buffer, unit);
  s.Panel->Draw(0, top, *s.Buffer);
}

void DrawCombatStatBarOn(const InfoPanelSurfaces& s, u16 unit, u8 row) {
  if (!s.Panel || !s.PlayerBackground || !s.EnemyBackground || !IsUnitId(unit) || row < 1 || row > 4) return;
  const int top = BlockTop(unit);
  // Panel coordinates, whereas the ground picture starts at the block's top. For a computer unit's
  // ARMOR row y is 130 + 75 + 15 = 220: the wipe lands at 214 and takes its piece from row 84 of
  // the ground.
  const int y = top + 75 + 15 * (row - 1);
  // A bar that falls to 0 shows no number: the old one is wiped with the block's ground.
  if (row <= 3) s.Panel->Draw(57, y - 6, Background(s, unit).copy(57, y - top - 6, 16, 15));
  DrawBar(*s.Panel, unit, row, y, CombatStatBarPitch, 6);
}

void DrawGroupPanelOn(Canvas& panel) {
  panel.Draw(0, 0, LoadPicture("\\BMP\\MENI\\maska.BMP"));
  // Element 0 holds the member count and the members follow from 1; those after the tenth are not
  // listed.
  const int lines = std::min<int>(GroupSelection[0], kGroupLines);
  for (int line = 1; line <= lines; ++line) {
    const u16 unit = GroupSelection[line];
    // An invalid id leaves its line blank; later members do not move up.
    if (!IsUnitId(unit)) continue;
    const UnitRecord& u = OBJ[unit];
    const int y = 25 * (line - 1) + 6;
    panel.Font = CanvasFont{"CURIER NEW", FontSize(9), GameColour::Black, false};
    panel.Brush = CanvasBrush{GameColour::Yellow};
    panel.TextOut(2, y, TypeOf(u).Abbrev.str());
    panel.Brush.Style = BrushStyle::Clear;
    panel.Font.Color = GameColour::Yellow;
    // This text has no shadow, so the extra 1 gives back the pixel CutToWidth reserves for one.
    panel.TextOut(22, y, CutToWidth(panel, u.IME.str(), 22, kGroupNameRight + 1));
    // Eight headings per picture row, shown here at heading 4: BMP 3 gives picture 28, and a
    // two-cell unit's other half is picture 36 from the next row, set 42 pixels further right.
    DrawPicture(PlayerUnitImages, u.BMP * 8 + 4, panel, 120, y - 15);
    if (IsTwoCellType(u.TIP)) DrawPicture(PlayerUnitImages, (u.BMP + 1) * 8 + 4, panel, 162, y - 15);
    const auto pips = [&panel, y](int count, int x0, const QColor& colour) {
      Solid(panel, colour);
      for (int k = 1; k <= count; ++k) panel.Rectangle(x0 + 5 * (k - 1), y + 16, x0 + 5 * (k - 1) + 3, y + 19);
    };
    pips(u.PALJBA, 2, GameColour::Red);
    pips(u.oklop, 35, GameColour::Black);
    pips(u.Speed, 80, GameColour::Blue);
  }
}

void DrawShipStatusStripOn(Canvas& screen) {
  Solid(screen, GameColour::Grey);
  screen.Rectangle(0, StatusStripTop, 595, StatusStripBottom);
  const auto box = [&screen](int n) {
    const int x = StatusStripLeft + (StatusStripBoxWidth + StatusStripGap) * (n - 1);
    screen.Rectangle(x, StatusStripTop, x + StatusStripBoxWidth, StatusStripBottom);
  };
  // The cap keeps PlayerUnitBase + s, even with SternOffset added, from going beyond
  // EnemyUnitBase.
  const u16 last = std::min<u16>(GNOBROD, EnemyUnitBase - PlayerUnitBase - SternOffset);
  int n = 0;
  screen.Pen = CanvasPen{GameColour::Yellow};
  screen.Brush = CanvasBrush{GameColour::Navy};
  for (u16 s = 1; s <= last; ++s)
    if (OBJ[PlayerUnitBase + s].Active == 1) box(++n);
  // Counting restarts at the left, so silver boxes overlay the navy ones. Five active units of
  // which two have acted give two silver boxes, then three navy: the strip shows how many acted,
  // not which.
  n = 0;
  screen.Pen = CanvasPen{GameColour::Navy};
  screen.Brush = CanvasBrush{GameColour::Silver};
  for (u16 s = 1; s <= last; ++s)
    if (OBJ[PlayerUnitBase + s].Active == 1 && OBJ[PlayerUnitBase + s].Acted != 0) box(++n);
}

// ---- on the game screen ----

namespace {

// The game screen's panel, once the game screen has made its pictures; none before.
InfoPanelSurfaces GameScreenPanel() {
  // The empty result has null pointers, on which the drawing functions return without painting.
  if (!Form1 || !Form1->InfoBitmapsMade) return {};
  return {&Form1->ISPIS->canvas(), &Form1->InfoPanelBuffer, &Form1->PlayerInfoBackground,
          &Form1->EnemyInfoBackground};
}

}  // namespace

void DrawUnitInfo(u16 unit, u8 mode) {
  PaintBox* panel = Form1 ? Form1->ISPIS : nullptr;
  // Puts the panel back to its fixed size, keeping its position, before drawing at coordinates
  // that assume it.
  if (panel && (panel->width() != InfoPanelWidth || panel->height() != InfoPanelHeight))
    panel->Place(panel->x(), panel->y(), InfoPanelWidth, InfoPanelHeight);
  DrawUnitInfoOn(GameScreenPanel(), unit, mode);
}

void DrawCombatStatBar(u16 unit, u8 row) { DrawCombatStatBarOn(GameScreenPanel(), unit, row); }

void DrawGroupPanel() {
  const InfoPanelSurfaces s = GameScreenPanel();
  // DrawGroupPanelOn takes a reference, so the null check has to happen here.
  if (s.Panel) DrawGroupPanelOn(*s.Panel);
}
