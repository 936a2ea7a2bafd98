#include "display/airdeploy.h"

#include <QTimer>
#include <algorithm>
#include <vector>

#include "core/pstring.h"
#include "display/graphics.h"
#include "display/listpictures.h"
#include "display/u1_glavni.h"
#include "rules/purchases.h"
#include "rules/screen.h"
#include "state/gamestate.h"
#include "state/unittypes.h"
#include "state/units.h"

int DeploymentPage = 0;

namespace {

constexpr int kLinePitch = CellSize / 2 + 2;  // 23
constexpr int kLinesOfBox = 10;               // the rows above the pick read-out
constexpr int kPickTop = 230;
constexpr u8 DeploymentComplete = 51;
constexpr u8 DeploymentHint = 52;


// The planes of the running deployment, placed ones included, in slot order: the n-th of
// them stands on the list's n-th line.
std::vector<u16> ListedPlanes() {
  std::vector<u16> planes;
  const u16 last = std::min<u16>(GNOBROD, SideSlots);
  for (u16 slot = 1; slot <= last; ++slot) {
    const UnitRecord& u = OBJ[PlayerUnitBase + slot];
    if (u.OverlaySet == 1 && IsAircraftType(u.TIP)) planes.push_back(static_cast<u16>(PlayerUnitBase + slot));
  }
  return planes;
}

// A list longer than the box pages: nine planes a page and NEXT PAGE on the tenth line.
int LinesPerPage(std::size_t listed) { return listed <= kLinesOfBox ? kLinesOfBox : kLinesOfBox - 1; }
int PageCount(std::size_t listed) {
  const int per = LinesPerPage(listed);
  return std::max<int>(1, (static_cast<int>(listed) + per - 1) / per);
}

// The line of listing number n (from 1) on the page shown; 0 when it is on another page.
int LineOnPage(int n, std::size_t listed) {
  const int per = LinesPerPage(listed);
  if (n < 1 || (n - 1) / per != DeploymentPage) return 0;
  return (n - 1) % per + 1;
}

Canvas& List() { return Form1->PBAVION->canvas(); }

std::string Abbrev(const UnitRecord& u) {
  return UnitTypes.InRange(u.TIP) ? UnitTypes[u.TIP].Abbrev.str() : std::string();
}

// A list line names the plane with its name trimmed; the pick read-out shows the name as held.
std::string PlaneText(const UnitRecord& u) { return Abbrev(u) + "    " + std::string(TrimBlanks(u.IME.str())); }
std::string PickText(const UnitRecord& u) { return "SELECTED: " + Abbrev(u) + "    " + u.IME.str(); }

void ListFont(Canvas& c) {
  c.Font = CanvasFont{"CURIER NEW", FontSize(8), GameColour::Yellow, false};
  c.Brush.Style = BrushStyle::Clear;
}

void ClearLine(int line) {
  const int t = kLinePitch * (line - 1);
  Canvas& c = List();
  c.Pen = CanvasPen{GameColour::Grey};
  c.Brush = CanvasBrush{GameColour::Grey};
  c.FillRect(2, t, 207, t + 21);
}

void ClearPick() {
  Canvas& c = List();
  c.Brush = CanvasBrush{GameColour::Grey};
  c.FillRect(1, kPickTop, 205, kPickTop + 20);
}

void DrawPageLine(std::size_t listed) {
  if (PageCount(listed) <= 1) return;
  const int t = kLinePitch * (kLinesOfBox - 1);
  Canvas& c = List();
  c.Brush = CanvasBrush{GameColour::Navy};
  c.FillRect(2, t, 207, t + 21);
  ListFont(c);
  c.ShadowText(47, t + 1,
               "NEXT PAGE (" + std::to_string(DeploymentPage + 1) + "/" + std::to_string(PageCount(listed)) + ")",
               GameColour::Black);
}

// Draws the page shown: waiting planes on their lines, placed ones as empty lines.
void DrawPage() {
  Canvas& c = List();
  c.Brush = CanvasBrush{GameColour::Navy};
  c.FillRect(0, 0, Form1->PBAVION->width(), kPickTop);
  c.Pen = CanvasPen{GameColour::Grey};
  c.Brush.Style = BrushStyle::Clear;
  c.Rectangle(0, 0, 200, 350);
  const std::vector<u16> planes = ListedPlanes();
  for (std::size_t i = 0; i < planes.size(); ++i) {
    const int line = LineOnPage(static_cast<int>(i) + 1, planes.size());
    if (line == 0) continue;
    if (OBJ[planes[i]].X == 0)
      DrawDeploymentLine(planes[i], 1);
    else
      ClearLine(line);
  }
  DrawPageLine(planes.size());
}

// The page of the first plane still waiting, when none waits on the page shown.
void TurnToAWaitingPlane() {
  const std::vector<u16> planes = ListedPlanes();
  const int per = LinesPerPage(planes.size());
  for (std::size_t i = 0; i < planes.size(); ++i)
    if (OBJ[planes[i]].X == 0 && static_cast<int>(i) / per == DeploymentPage) return;
  for (std::size_t i = 0; i < planes.size(); ++i)
    if (OBJ[planes[i]].X == 0) {
      DeploymentPage = static_cast<int>(i) / per;
      DrawPage();
      return;
    }
}

// The deployment ends rather than wait for a click that can never be accepted, once the
// planes still waiting went back for want of free land.
void EndIfNoLandLeft() {
  if (SendBackPlanesWithoutLand()) EndAirDeployment();
}

}  // namespace

void ShowDeploymentPanel() {
  if (!Form1) return;
  Form1->btHQ->setEnabled(false);
  Form1->PBAVION->show();
  Form1->PBAVION->raise();
  Form1->ISPIS->hide();
  PlanesToDeploy = static_cast<u8>(WaitingPlaneCount());
  bool numbered = false;
  for (u16 slot = 1; slot <= SideSlots; ++slot) {
    const UnitRecord& u = OBJ[PlayerUnitBase + slot];
    if (IsWaitingPlane(u) && u.Y2 > 0) numbered = true;
  }
  u8 line = 0;
  for (u16 slot = 1; slot <= SideSlots; ++slot) {
    UnitRecord& u = OBJ[PlayerUnitBase + slot];
    if (!IsWaitingPlane(u)) continue;
    if (!numbered) u.Y2 = ++line;
    u.OverlaySet = 1;
  }
  if (!numbered) DeploymentPage = 0;
  DrawPage();
  if (PlaneBeingPlaced == 0) ClearPick();
  // Bought planes that were never created leave nothing to place: the deployment ends, after
  // the paint that found it.
  if (PlanesToDeploy == 0)
    QTimer::singleShot(0, Form1, [] {
      if (AirDeploymentMode != 0 && WaitingPlaneCount() == 0) EndAirDeployment();
    });
}

void DrawDeploymentLine(u16 plane, u8 mode) {
  if (!Form1 || !OBJ.InRange(plane)) return;
  const UnitRecord& u = OBJ[plane];
  const std::size_t listed = ListedPlanes().size();
  const int line = LineOnPage(u.Y2, listed);
  const int t = kLinePitch * (line - 1);
  if (mode == 1) {
    if (line == 0) return;
    Canvas& c = List();
    c.Brush = CanvasBrush{GameColour::Silver};
    c.FillRect(2, t, 217, t + 21);
    ListFont(c);
    c.ShadowText(47, t + 1, PlaneText(u), GameColour::Black);
    if (UnitTypes.InRange(u.TIP)) DrawShrunkUnitPicture(c, UnitTypes[u.TIP].PictureRow * 8 + 6, 2, t, 23, t + 21);
    return;
  }
  if (line != 0) ClearLine(line);
  ClearPick();
  if (OBJ.InRange(PlaneBeingPlaced)) OBJ[PlaneBeingPlaced].Y2 = 0;
  PlaneBeingPlaced = 0;
  if (PlanesToDeploy > 0) --PlanesToDeploy;
  if (PlanesToDeploy == 0) return EndAirDeployment();
  TurnToAWaitingPlane();
  EndIfNoLandLeft();
}

void EndAirDeployment() {
  AirDeploymentMode = 0;
  DeploymentPage = 0;
  if (Form1) {
    Form1->btHQ->setEnabled(true);
    Form1->PBAVION->hide();
    Form1->ISPIS->show();
  }
  MessageCode = DeploymentComplete;
  TheScreen().ShowMessage(DeploymentComplete);
  const u16 last = std::min<u16>(GNOBROD, SideSlots);
  for (u16 slot = 1; slot <= last; ++slot) {
    UnitRecord& u = OBJ[PlayerUnitBase + slot];
    if (!IsAircraftType(u.TIP)) continue;
    u.Y2 = 0;
    u.OverlaySet = 0;
  }
}

void PBAVIONMouseDown(int x, int y) {
  (void)x;
  if (!Form1 || AirDeploymentMode == 0 || y < 0) return;
  const std::vector<u16> planes = ListedPlanes();
  const int line = y / kLinePitch + 1;
  if (PageCount(planes.size()) > 1 && line == kLinesOfBox) {
    DeploymentPage = (DeploymentPage + 1) % PageCount(planes.size());
    DrawPage();
    return;
  }
  if (line < 1 || line > LinesPerPage(planes.size())) return;
  const std::size_t n = static_cast<std::size_t>(DeploymentPage * LinesPerPage(planes.size()) + line);
  if (n > planes.size()) return;
  const u16 plane = planes[n - 1];
  const UnitRecord& u = OBJ[plane];
  if (u.X != 0) return;
  PlaneBeingPlaced = plane;
  ClearPick();
  Canvas& c = List();
  ListFont(c);
  c.ShadowText(2, kPickTop, PickText(u), GameColour::Black);
}

void TMavionTimer() {
  if (!Form1 || AirDeploymentMode == 0 || Form::Active() != Form1) return;
  Form1->TMavion->stop();
  MessageCode = DeploymentHint;
  TheScreen().ShowMessage(DeploymentHint);
  if (AirDeploymentMode != 0) EndIfNoLandLeft();
}
