#include "display/u1_glavni.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/clock.h"
#include "core/paths.h"
#include "display/airdeploy.h"
#include "display/cellrender.h"
#include "display/game_forms.h"
#include "display/gamehooks.h"
#include "display/graphics.h"
#include "display/infopanel.h"
#include "display/mapsurfaces.h"
#include "display/minimap.h"
#include "display/sound.h"
#include "display/views.h"
#include "opponent/sectors.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "platform/picture.h"
#include "rules/fire.h"
#include "rules/moves.h"
#include "rules/objectives.h"
#include "rules/overlays.h"
#include "rules/ports.h"
#include "rules/reach.h"
#include "rules/repair.h"
#include "rules/turns.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/setupnotes.h"
#include "state/units.h"
#include "state/unittypes.h"

// Null until it is set from outside this code, so the hooks that go through it,
// StartAirDeploymentHint and ShowSetUpNote, test it first.
TForm1* Form1 = nullptr;

namespace {

constexpr int kMapBoxSize = 588;
constexpr int kPanelStripHeight = 39;
constexpr int kStripWidth = 595;  // the ground of the ship status strip
constexpr int kGroupRouteWait = 800;
constexpr int kFrameCount = 4;
constexpr int kFramePause = 60;
// Slot 0 of GroupSelection holds the number of members and the ids stand in slots 1 to 49, so
// loops over a group start at 1 and cap the count with this figure.
constexpr size_t kGroupCapacity = 49;

constexpr u16 West = 1, East = 2, North = 3, South = 4;

// Map cells count from 1, and a unit whose X is 0 is off the map. Code that indexes GM with a cell
// taken from the mouse has to pass this test first.
bool IsMapCell(i32 x, i32 y) { return x >= 1 && x <= MapWidth && y >= 1 && y <= MapHeight; }

// The view can still move one cell that way.
bool CanScroll(u16 direction) {
  // The origin counts from 0 while cells count from 1: the first visible column is ViewOriginX + 1
  // and the last is ViewOriginX + ViewColumns. On a 40-cell map with a 14-cell view, origin 26
  // would show columns 27 to 40, so East stops there.
  switch (direction) {
    case West:
      return ViewOriginX > 0;
    case East:
      return ViewOriginX < MapWidth - ViewColumns;
    case North:
      return ViewOriginY > 0;
    case South:
      return ViewOriginY < MapHeight - ViewRows;
    default:
      return false;
  }
}

// The strategic view needs the whole of its window on the map; a map smaller than that
// each way (18 to 27 cells, but for the 24-cell maps with their smaller window) has none.
bool HasStrategicView() { return MapWidth >= StrategicViewCells() && MapHeight >= StrategicViewCells(); }

// Keeps a window of n cells within a map of the given size. With size 40 and n 14, -3 becomes 0
// and 35 becomes 26. When the map is smaller than the window, size - n is negative and the outer
// max still gives 0.
i32 ClampOrigin(i32 v, i32 size, i32 n) { return std::max(0, std::min(v, size - n)); }

// A player unit still in play and on the map.
bool IsOwnUnitOnMap(u16 id) {
  // The order of the tests matters: the id must be known to be in range before OBJ is indexed with
  // it. Handlers call this because GMARKobj can be 0 or name a unit that has since gone.
  return IsPlayerUnitId(id) && OBJ.InRange(id) && OBJ[id].Active != 0 && OBJ[id].X != 0;
}

// A computer unit (or stern) the player sees, by the map word of its cell.
bool IsVisibleComputerUnit(MapCell v) { return v > EnemyUnitBase && v <= LastUnitId && OBJ[v].VID == 1; }

// Some contact of the unit that waits for a fire target can still be shot at.
bool AnyContactToFireAt(u16 attacker) {
  if (!IsPlayerUnitId(attacker) || OBJ[attacker].PALJBA == 0) return false;
  // Slot 0 is the number of contacts and the ids follow from slot 1; the loop reads at most 20 of
  // them whatever the count says. A single contact that can be fired at settles the answer.
  for (long i = 1; i <= AODSTREL[0] && i <= 20; ++i) {
    const u16 contact = AODSTREL[i];
    if (OBJ.InRange(contact) && OBJ[contact].Active != 0 && OBJ[contact].X != 0 && CanFireAt(attacker, contact))
      return true;
  }
  return false;
}

// Mouse moves over any part of the screen but the edge strips stop the edge scrolling.
class StopScrollFilter : public QObject {
 public:
  explicit StopScrollFilter(TForm1* form) : QObject(form), form_(form) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseMove) form_->StopScrolling();
    // False lets the event go on to its widget; the filter just listens. True would swallow the
    // mouse moves of the whole panel.
    return false;
  }

 private:
  TForm1* form_;
};

QPushButton* MakeButton(QWidget* parent, const char* caption, int x, int y, int w, int h, const char* hint) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setGeometry(x, y, w, h);
  button->setFont(GameFont("ARIAL", 7, true));
  button->setToolTip(QString::fromLatin1(hint));
  // Without focus on the buttons, the keyboard stays with the form after a click, so its key
  // handler still gets Alt+F4.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

PaintBox* MakeStrip(TForm1* form, int x, int y, int w, int h, Qt::CursorShape cursor, u16 direction) {
  auto* strip = new PaintBox(form, x, y, w, h);
  strip->setCursor(cursor);
  // The strip does not scroll by itself: a move over it starts the timer through EdgeMouseMove,
  // and the timer goes on while the mouse rests there. The direction is captured by value because
  // the lambda outlives this call.
  strip->OnMouseMove = [form, direction](int, int) { form->EdgeMouseMove(direction); };
  return strip;
}

}  // namespace

TForm1::TForm1() : Form("Form1") {
  SetColor(GameColour::Grey);
  setFont(GameFont("CURIER NEW", 8, false));
  setMouseTracking(true);

  EKR = new PaintBox(this, 1, 1, kMapBoxSize, kMapBoxSize);
  EKR->SetColor(GameColour::Black);
  EKR->setCursor(Qt::CrossCursor);
  EKR->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) { EKRMouseDown(button, x, y); };
  EKR->OnMouseMove = [this](int x, int y) { EKRMouseMove(x, y); };
  EKR->OnMouseUp = [this](Qt::MouseButton button, int x, int y) {
    if (button == Qt::LeftButton) EKRMouseUp(x, y);
  };
  Plevi = MakeStrip(this, 0, 0, 4, 590, Qt::SizeHorCursor, West);
  Pgore = MakeStrip(this, 4, 0, 792, 4, Qt::SizeVerCursor, North);
  Pdole = MakeStrip(this, 4, 596, 792, 4, Qt::SizeVerCursor, South);
  Pdesni = MakeStrip(this, 796, 0, 4, 600, Qt::SizeHorCursor, East);

  StatusStrip = new PaintBox(this, 0, StatusStripTop, kStripWidth, StatusStripBottom - StatusStripTop);
  StatusStrip->SetColor(GameColour::Grey);
  // The strip is only a picture: its lower rows lie over the bottom edge strip, which must
  // see the mouse there, and above it the form does.
  StatusStrip->setAttribute(Qt::WA_TransparentForMouseEvents);
  SMPBox = new PaintBox(this, 592, 3, 200, 200);
  SMPBox->SetColor(GameColour::Navy);
  SMPBox->setCursor(Qt::CrossCursor);
  SMPBox->OnMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { SMPBoxMouseDown(x, y); };

  ISPIS = new PaintBox(this, 590, 200, 205, 290);
  ISPIS->SetColor(GameColour::Navy);
  PBAVION = new PaintBox(this, 590, 208, 195, 255);
  PBAVION->SetColor(GameColour::Navy);
  PBAVION->canvas().Font = CanvasFont{"CURIER NEW", 8, GameColour::Yellow, true};
  PBAVION->OnMouseDown = [](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { PBAVIONMouseDown(x, y); };
  PBAVION->hide();

  Panel1 = new QFrame(this);
  Panel1->setGeometry(590, 466, 207, 131);
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Raised);
  Panel1->setAutoFillBackground(true);
  QPalette silver = Panel1->palette();
  silver.setColor(QPalette::Window, GameColour::Silver);
  Panel1->setPalette(silver);
  Panel1->setFont(GameFont("ARIAL", 8, true));
  Panel1->setMouseTracking(true);
  IMAGEpaneL = new QLabel(Panel1);
  IMAGEpaneL->setGeometry(0, 131 - kPanelStripHeight, 200, kPanelStripHeight);
  btHQ = MakeButton(Panel1, "HQ", 158, 4, 44, 17, "HQ Window");
  sbtSTR = MakeButton(Panel1, "STR", 116, 4, 39, 17, "Switch to Strategic/Tactical view");
  LBinfo = new QListWidget(Panel1);
  LBinfo->setGeometry(1, 23, 200, 74);
  LBinfo->setFont(GameFont("ARIAL", 6, true));
  LBinfo->setFocusPolicy(Qt::NoFocus);
  LBinfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  LBinfo->setStyleSheet(QStringLiteral("QListWidget { background: rgb(128, 128, 128); color: rgb(255, 255, 0); "
                                       "border: 1px solid black; } QListWidget::item { height: 11px; padding: 0px; }"));
  lbT = MakeLabel(Panel1, 2, 96, "1.turn", "ARIAL", 8, true, GameColour::Black);
  LBpare = MakeLabel(Panel1, 51, 96, "PP:0", "ARIAL", 8, true, GameColour::Black);
  LBpare->setToolTip(QStringLiteral("Production Points"));
  lbX = MakeLabel(Panel1, 149, 96, "lbX", "ARIAL", 8, true, GameColour::Black);
  lbX->setToolTip(QStringLiteral("Current cursor X coordinate"));
  lbY = MakeLabel(Panel1, 178, 96, "lbY", "ARIAL", 8, true, GameColour::Black);
  lbY->setToolTip(QStringLiteral("Current cursor Y coordinate"));
  lbENDTURNPORUKA = new QLabel(QStringLiteral(" END OF PLAYER PHASE "), Panel1);
  lbENDTURNPORUKA->setGeometry(0, 112, 202, 17);
  lbENDTURNPORUKA->setAlignment(Qt::AlignCenter);
  lbENDTURNPORUKA->setFont(GameFont("ARIAL", 8, true));
  lbENDTURNPORUKA->setAutoFillBackground(true);
  lbENDTURNPORUKA->hide();
  BtPARE = MakeButton(Panel1, "PARE", 2, 76, 36, 16, "");
  LbSKOR = MakeLabel(Panel1, 42, 78, "Bd:0", "ARIAL", 8, true, GameColour::Black);
  BTinfo = MakeButton(Panel1, "INFO", 160, 76, 40, 16, "");

  btSTAND = MakeButton(this, "STAND", 592, 470, 44, 17, "Unit stands and turns on radar");
  BtREPAIR = MakeButton(this, "REPAIR", 639, 470, 50, 17, "Repair unit");
  BtREPAIR->setEnabled(false);

  connect(btHQ, &QPushButton::clicked, this, [this] { btHQClick(); });
  connect(sbtSTR, &QPushButton::clicked, this, [this] { sbtSTRClick(); });
  connect(btSTAND, &QPushButton::clicked, this, [this] { btSTANDClick(); });
  connect(BtREPAIR, &QPushButton::clicked, this, [this] { BtREPAIRClick(); });
  connect(BtPARE, &QPushButton::clicked, this, [this] { BtPAREClick(); });
  connect(BTinfo, &QPushButton::clicked, this, [this] { BTinfoClick(); });

  auto* stop = new StopScrollFilter(this);
  for (QWidget* w : std::initializer_list<QWidget*>{this, SMPBox, ISPIS, PBAVION, Panel1, LBinfo->viewport(), btHQ,
                                                     sbtSTR, BTinfo, btSTAND, BtREPAIR}) {
    w->setMouseTracking(true);
    w->installEventFilter(stop);
  }

  T1SKROL = new QTimer(this);
  T1SKROL->setInterval(30);
  connect(T1SKROL, &QTimer::timeout, this, [this] { T1SKROLTimer(); });
  Tblink = new QTimer(this);
  Tblink->setInterval(300);
  connect(Tblink, &QTimer::timeout, this, [this] { TblinkTimer(); });
  Tblink->start();
  TMavion = new QTimer(this);
  TMavion->setInterval(10);
  connect(TMavion, &QTimer::timeout, this, [] { TMavionTimer(); });
  TMavion->start();

  OnActivate = [this] { FormActivate(); };
  OnPaint = [this] { FormPaint(); };
  OnClose = [this] { FormClose(); };
  OnKeyDown = [this](int& key, Qt::KeyboardModifiers shift) { FormKeyDown(key, shift); };

  Surfaces.EKR = &EKR->canvas();
  Surfaces.SMPBox = &SMPBox->canvas();
  Surfaces.Screen = &canvas();
  Surfaces.ViewSwitchCaption = [this] { return sbtSTR->text().toStdString(); };
  Surfaces.MiniMapChanged = [this] { SMPBox->update(); };
  Surfaces.PlaceMiniMap = [this](int left, int top, int width, int height) { SMPBox->Place(left, top, width, height); };
  InstallScreen(this);
  ShowMoveRangeHighlight = [](bool shown) {
    if (!IsOwnUnitOnMap(GMARKobj)) return;
    if (!shown || OBJ[GMARKobj].Acted == 0) ShowMoveRange(GMARKobj, shown);
  };
  StartAirDeploymentHint = [] {
    if (Form1) Form1->TMavion->start();
  };
  // What the set-up could not do as the data asked goes into the report list: those of the
  // mission's set-up when the game screen opens on it, later ones (a purchase) at once.
  ShowSetUpNote = [](const std::string& text) {
    if (Form1 && Form1->isVisible()) Form1->InsertReportLine(text);
  };
}

TForm1::~TForm1() {
  // The screen and the surfaces are withdrawn just if they still belong to this form; if another
  // form has installed its own meanwhile, those stay in place.
  if (&TheScreen() == this) InstallScreen(nullptr);
  if (Surfaces.EKR == &EKR->canvas()) Surfaces = MapSurfaces{};
  ShowMoveRangeHighlight = nullptr;
  StartAirDeploymentHint = nullptr;
  ShowSetUpNote = nullptr;
}

// ---- activation and paint ----

void TForm1::FormActivate() {
  activated_ = true;
  lbENDTURNPORUKA->hide();
  const bool developer = GFINALE != 1;
  BtPARE->setVisible(developer);
  LbSKOR->setVisible(developer);
  BTinfo->setVisible(developer);
  if (!InfoBitmapsMade) {
    InfoPanelBuffer = QImage(205, 290, QImage::Format_RGB32);
    InfoPanelBuffer.fill(GameColour::Navy);
    PlayerInfoBackground = LoadPicture("\\BMP\\MENI\\maska.BMP");
    EnemyInfoBackground = LoadPicture("\\BMP\\MENI\\maska2.BMP");
    InfoBitmapsMade = true;
  }
  // The turn banner of the set-up is a modal form: its closing activates this form again,
  // inside the set-up, and that activation must not set the mission up a second time.
  ShowTurnAndPoints();
  if (settingUp_) return;
  // Turn 0 means a new mission. For a loaded game JustLoaded stays set until FormPaint has put
  // back the overlays, so loadSetUpDone_ is what stops an activation in between from setting the
  // game up twice.
  if (GVREME == 0 || (JustLoaded != 0 && !loadSetUpDone_)) SetUpMission();
}

void TForm1::SetUpMission() {
  // Lowers settingUp_ on every way out, an exception included. Left raised, it would make
  // FormActivate skip the set-up of all later missions.
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{settingUp_};
  settingUp_ = true;
  // Selection, group, band and hover state are global and outlive a mission, so they are cleared
  // before anything is drawn or a turn starts; old ids could otherwise point at units of the new
  // mission.
  GroupSelection.Fill(0);
  PrepareAiZones();
  EnemyPhaseRunning = 0;
  GMARKobj = 0;
  GameMode = 1;
  btHQ->setEnabled(true);
  GroupMode = 0;
  SelectionBlinkOn = 1;
  RubberBandActive = 0;
  HoveredEnemy = 0;
  CreateViewBitmaps();
  BuildFirePatterns();
  PrepareBackgroundImages();
  // The view is the tactical one before anything is drawn for the new mission: a game that
  // ended in the strategic view leaves its caption behind.
  sbtSTR->setText(QStringLiteral("STR"));
  sbtSTR->setEnabled(HasStrategicView());
  btSTAND->setEnabled(true);
  LBinfo->clear();
  // Set-up notes belong to a new mission and are not repeated for a loaded one. As lines go in at
  // the top of the list, the last note ends up first.
  if (GVREME == 0)
    for (const std::string& note : SetUpNotes) InsertReportLine(note);
  LayoutMiniMap();
  // Must come before the repaint, whose FormPaint clears both JustLoaded and this flag. Set
  // afterwards, it would stay true and the next loaded game would get no set-up.
  if (JustLoaded != 0) loadSetUpDone_ = true;
  RepaintNow();  // the new mission under the turn banner
  StartPlayerTurn();
}

void TForm1::FormPaint() {
  // The window is painted once as it is shown, before its activation: the mission is not
  // set up yet (and a paint then would take JustLoaded away from the activation of a load).
  // The set-up paints it.
  if (!activated_ || CellBitmap.isNull()) return;
  ::RedrawMiniMap();
  DrawShipStatusStrip();
  if (AirDeploymentMode == 0) {
    ::DrawUnitInfo(GMARKobj, 1);
    RubberBandActive = 0;
  } else {
    ShowDeploymentPanel();
  }
  IMAGEpaneL->setGeometry(0, Panel1->height() - kPanelStripHeight, 200, kPanelStripHeight);
  // Read once a showing: read again at every paint it would cost more than the rest of
  // the panel. A missing file still stops the first paint.
  if (panelStrip_.isNull()) panelStrip_ = QPixmap::fromImage(LoadPicture("\\BMP\\MENI\\MALIbrod.BMP"));
  if (IMAGEpaneL->pixmap().cacheKey() != panelStrip_.cacheKey()) IMAGEpaneL->setPixmap(panelStrip_);
  RedrawCurrentView();
  if (JustLoaded != 0) {
    // Corner overlays are not kept in saved games.
    const auto restore = [](u16 id) {
      const UnitRecord& u = OBJ[id];
      if (u.Active != 0 && IsTwoCellType(u.TIP) && u.Heading % 2 == 1) UpdateDiagonalOverlay(id, AddOverlay);
    };
    for (i32 i = 1; i <= GNOBROD && i <= SideSlots; ++i) restore(static_cast<u16>(PlayerUnitBase + i));
    for (i32 i = 1; i <= EnemyShipCount && i <= SideSlots; ++i) restore(static_cast<u16>(EnemyUnitBase + i));
    JustLoaded = 0;
    loadSetUpDone_ = false;
  }
  ShowTurnAndPoints();
}

// The turn and the production points as they stand: at every paint and activation and at
// every message (the turn banner opens a turn), not only when the mouse moves over the map,
// so a new turn, a second game or a purchase through the HQ never leaves an old figure.
void TForm1::ShowTurnAndPoints() {
  SetCaption(lbT, std::to_string(GVREME) + ". turn");
  SetCaption(LBpare, "PP: " + std::to_string(PlayerProductionPoints));
}

void TForm1::FormClose() {
  // Makes FormPaint return early until the next activation, so that a new showing is not painted
  // with the old mission's state. The pictures dropped below are read again when needed.
  activated_ = false;
  T1SKROL->stop();
  panelStrip_ = QPixmap();
  if (!InfoBitmapsMade) return;
  InfoPanelBuffer = QImage();
  PlayerInfoBackground = QImage();
  EnemyInfoBackground = QImage();
  InfoBitmapsMade = false;
}

void TForm1::FormKeyDown(int& key, Qt::KeyboardModifiers shift) {
  // The keypad modifier is masked out before the comparison, and Alt must then stand alone:
  // Alt+Shift+F4 does not count. Setting key to 0 marks the stroke as used up.
  if (key != Qt::Key_F4 || (shift & ~Qt::KeypadModifier) != Qt::AltModifier) return;
  key = 0;
  ::ShowMessage("GAME OVER. NEXT TIME USE EXIT BUTTON");
  // Raised before Close so that a close event arriving meanwhile is ignored by closeEvent instead
  // of bringing the message up again. It also makes IsGameScreenActive answer false, which keeps
  // the rules from starting a turn on the way out.
  exiting_ = true;
  GameOver = 1;
  Close();
  ExitToDesktop();  // the player's display mode back, and the main menu closes
  exiting_ = false;
}

void TForm1::closeEvent(QCloseEvent* event) {
  // The window system's close (its own Alt+F4, a close button) is the player's Alt+F4:
  // a game screen closed any other way would leave nothing on the screen to go on with.
  event->ignore();
  if (!isVisible() || exiting_) return;
  int key = Qt::Key_F4;
  FormKeyDown(key, Qt::AltModifier);
}

// ---- edge scrolling, mini-map, view switch ----

void TForm1::StopScrolling() { T1SKROL->stop(); }

void TForm1::EdgeMouseMove(u16 direction) {
  // The timer is stopped before the test, so at the edge of the map it stays stopped. Otherwise it
  // starts afresh and the first scroll comes one full interval after the last mouse move.
  T1SKROL->stop();
  if (!CanScroll(direction)) return;
  ScrollDirection = direction;
  T1SKROL->start();
}

void TForm1::T1SKROLTimer() {
  if (!TacticalViewShown()) return;
  ::DrawMiniMapFrame(ViewOriginX, ViewOriginY);
  // The mini-map frame is drawn at the old origin before this step and at the new one after it.
  // Keep such a pair around any change of the origin, as the mini-map click and the view switch
  // do. ScrollByOneCell takes the old origin, so the origin changes after the call.
  if (CanScroll(ScrollDirection)) {
    switch (ScrollDirection) {
      case West:
        ScrollByOneCell(ViewOriginX, ViewOriginY, -1, 0);
        --ViewOriginX;
        break;
      case East:
        ScrollByOneCell(ViewOriginX, ViewOriginY, ViewColumns, 0);
        ++ViewOriginX;
        break;
      case North:
        ScrollByOneCell(ViewOriginX, ViewOriginY, 0, -1);
        --ViewOriginY;
        break;
      case South:
        ScrollByOneCell(ViewOriginX, ViewOriginY, 0, ViewRows);
        ++ViewOriginY;
        break;
    }
  }
  ::DrawMiniMapFrame(ViewOriginX, ViewOriginY);
}

// Scrolls by reusing the picture on the screen and rendering just the row or column that comes
// into view. One of c and r is 0; the other is -1 for the line before the view, or the view's size
// for the line after it. ViewColumns serves as the length of both sides, so the view has to be
// square.
void TForm1::ScrollByOneCell(i32 ox, i32 oy, i32 c, i32 r) {
  const i32 h = c != 0 ? 1 : 0, v = r != 0 ? 1 : 0;
  const i32 sx = (c > 0) - (c < 0), sy = (r > 0) - (r < 0);
  const i32 cell = CellSize, last = (ViewColumns - 1) * CellSize;
  // The box's picture, shifted one cell against the scroll.
  const QImage& box = EKR->Image();
  // The part that stays visible. Scrolling east drops the leftmost cell and draws the rest at 0;
  // scrolling west keeps everything but the rightmost cell and draws it one cell further right.
  const QRect kept(sx > 0 ? cell : 0, sy > 0 ? cell : 0, kMapBoxSize - h * cell, kMapBoxSize - v * cell);
  ViewCanvas.Pen.Mode = PenMode::Copy;
  ViewCanvas.Draw(sx < 0 ? cell : 0, sy < 0 ? cell : 0, box.copy(kept));
  const bool circle = ShowRangeCircle != 0 && GMARKobj != 0;
  // Both circle calls use the new origin, ox + sx and oy + sy, because the picture has already
  // been shifted to it while the globals still hold the old one.
  if (circle) DrawRangeCircleOn(ViewCanvas, GMARKobj, ox + sx, oy + sy);
  for (i32 k = 0; k < ViewColumns; ++k) {
    // With origin 5 and c = -1, x is 5 - 1 + 1 = 5, the first column once the origin has become 4.
    // The factors v and h let k run along the new line just across the scroll direction.
    const i32 x = ox + c + 1 + k * v, y = oy + r + 1 + k * h;
    if (!RenderMapCell(x, y)) continue;
    const i32 px = h ? (sx > 0 ? last : 0) : k * cell;
    const i32 py = v ? (sy > 0 ? last : 0) : k * cell;
    ViewCanvas.Draw(px, py, CellBitmap);
  }
  if (circle) DrawRangeCircleOn(ViewCanvas, GMARKobj, ox + sx, oy + sy);
  EKR->canvas().Draw(0, 0, ViewBitmap);
}

void TForm1::SMPBoxMouseDown(int x, int y) {
  // A scale of 0 means the mini-map has not been laid out; going on would divide by zero.
  if (MiniMapScale == 0) return;
  const i32 n = TacticalViewShown() ? ViewColumns : StrategicViewCells();
  const i32 half = n / 2;
  const i32 cx = x / MiniMapScale, cy = y / MiniMapScale;
  ::DrawMiniMapFrame(ViewOriginX, ViewOriginY);
  // Centres the view on the clicked cell. At 4 pixels a cell, a click at x = 80 is cell 20, and a
  // 14-cell view gets origin 20 - 7 = 13, then held within the map.
  ViewOriginX = ClampOrigin(cx - half, MapWidth, n);
  ViewOriginY = ClampOrigin(cy - half, MapHeight, n);
  RedrawCurrentView();
  ::DrawMiniMapFrame(ViewOriginX, ViewOriginY);
}

void TForm1::sbtSTRClick() {
  PlaySoundEffect(ClickSound);
  if (sbtSTR->text() == QLatin1String("STR") && !HasStrategicView()) return;
  ::DrawMiniMapFrame(ViewOriginX, ViewOriginY);
  const i32 n = StrategicViewCells(), d = (n - ViewColumns) / 2;
  if (sbtSTR->text() == QLatin1String("STR")) {
    ViewOriginX = ClampOrigin(ViewOriginX - d, MapWidth, n);
    ViewOriginY = ClampOrigin(ViewOriginY - d, MapHeight, n);
    btSTAND->setEnabled(false);
    sbtSTR->setText(QStringLiteral("TAC"));
    RedrawStrategicView();
  } else {
    sbtSTR->setText(QStringLiteral("STR"));
    btSTAND->setEnabled(true);
    ViewOriginX = ClampOrigin(ViewOriginX + d, MapWidth, ViewColumns);
    ViewOriginY = ClampOrigin(ViewOriginY + d, MapHeight, ViewRows);
    RedrawTacticalView();
  }
  ::DrawMiniMapFrame(ViewOriginX, ViewOriginY);
}

i32 TForm1::CellPitch() const { return TacticalViewShown() ? CellSize : StrategicCellSize(); }

// Rounds up, so that pixels 1 to p belong to cell 1 of the view. At a pitch of 40, pixel 40 gives
// 1 + trunc(0.9999) = 1 and pixel 41 gives 1 + trunc(1.0249) = 2. Pixel 0 gives index 0, one cell
// before the view, which is why the drag and move handlers raise coordinates to at least 1.
QPoint TForm1::CellFromPixel(int x, int y) const {
  const double p = CellPitch();
  const auto index = [p](int pixel) {
    const double q = pixel / p;
    const double whole = std::trunc(q);
    return static_cast<int>(whole + std::trunc(q - whole + 0.9999));
  };
  return QPoint(index(x) + ViewOriginX, index(y) + ViewOriginY);
}

// ---- the mouse on the map box ----

void TForm1::RedrawUnitCell(u16 id) {
  if (OBJ.InRange(id) && OBJ[id].X != 0) ShowMapCell(OBJ[id].X, OBJ[id].Y);
}

void TForm1::DissolveGroup() {
  const long n = std::min<long>(GroupSelection[0], kGroupCapacity);
  for (long i = 1; i <= n; ++i) {
    const u16 member = GroupSelection[i];
    if (!OBJ.InRange(member)) continue;
    // The mark is cleared before the redraw, as the cell is drawn from the unit's current state.
    // Ids left in the slots do no harm once the count in slot 0 is 0.
    OBJ[member].Marked = 0;
    RedrawUnitCell(member);
  }
  GroupSelection[0] = 0;
  GroupMode = 0;
}

// Inverts the outline from RubberBandStart to the given point, so a second call with the same
// point erases it. Callers must therefore keep the last point drawn in RubberBandEnd. The min and
// max allow a drag in whichever direction.
void TForm1::DrawBand(QPoint to) {
  Canvas& box = EKR->canvas();
  const QPoint from = RubberBandStart;
  // Always in black, and the pen is put back: a group route before must not turn it red.
  DrawNotXorOutline(box, GameColour::Black, [&] {
    box.Rectangle(std::min(from.x(), to.x()), std::min(from.y(), to.y()), std::max(from.x(), to.x()),
                  std::max(from.y(), to.y()));
  });
}

void TForm1::EKRMouseDown(Qt::MouseButton button, int x, int y) {
  if (!TacticalViewShown()) return;
  if (button == Qt::LeftButton) {
    // While a shot is awaited (GameMode 2) left clicks do nothing, so the selection cannot change
    // under the firing unit. Placing planes is exempt.
    if (GameMode != 1 && AirDeploymentMode == 0) return;
    const QPoint cell = CellFromPixel(x, y);
    const i32 col = cell.x(), row = cell.y();
    if (!IsMapCell(col, row)) return;
    if (AirDeploymentMode != 0) {
      const u16 plane = PlaneBeingPlaced;
      if (plane == 0 || !IsPlayerUnitId(plane)) return;
      if (CanPlaceAirUnit(static_cast<u8>(col), static_cast<u8>(row), 1)) {
        UnitRecord& u = OBJ[plane];
        u.X = static_cast<u8>(col);
        u.Y = static_cast<u8>(row);
        // What the cell held is saved in the unit before the plane's id overwrites it; the other
        // way round, the ground under the plane would be lost.
        u.POZADINA = GM(col, row);
        GM(col, row) = plane;
        ::UpdateMinimapCell(col, row, col, row);
        ShowMapCell(col, row);
        DrawDeploymentLine(plane, 0);
      } else {
        ShowMessage(54);
      }
      return;
    }
    const MapCell v = GM(col, row);
    if (v > PlayerUnitBase && v <= EnemyUnitBase) {
      // A two-cell ship has a word of its own for the stern, so a click on either cell has to be
      // brought back to the ship's id.
      const u16 unit = ShipOfUnitId(v);
      if (!IsOwnUnitOnMap(unit)) return;  // a stale word of a unit that is gone
      if (GroupSelection[0] > 0) DissolveGroup();
      else DeselectUnit();
      GMARKobj = unit;
      UpdateRepairButton(unit);
      SelectUnit(OBJ[unit].X, OBJ[unit].Y);
      return;
    }
    DeselectUnit();
    if (GroupSelection[0] > 0) DissolveGroup();
    // A press on a cell without an own unit begins a band, even if the mouse then does not move;
    // EKRMouseUp treats that as a band of one cell.
    RubberBandActive = 1;
    RubberBandStart = RubberBandEnd = QPoint(std::max(x, 1), std::max(y, 1));
    return;
  }
  if (button == Qt::RightButton) {
    if (AirDeploymentMode != 0) return;
    const QPoint cell = CellFromPixel(x, y);
    const i32 col = cell.x(), row = cell.y();
    if (!IsMapCell(col, row)) return;
    if (GroupMode == 1) {
      DeselectUnit();
      MoveGroup(static_cast<u8>(col), static_cast<u8>(row));
      return;
    }
    DecodeCell(col, row);
    // DecodeCell has just filled CellInfo for this cell, and Highlight tells whether it lies in
    // the shown move range. A cell with a visible enemy is left to the firing test below.
    if (CellInfo.Highlight == 1 && !IsVisibleComputerUnit(GM(col, row)) && IsOwnUnitOnMap(GMARKobj)) {
      OBJ[GMARKobj].X2 = static_cast<u8>(col);
      OBJ[GMARKobj].Y2 = static_cast<u8>(row);
      MoveUnit(GMARKobj);
    }
    const MapCell v = GM(col, row);
    if (IsVisibleComputerUnit(v) && GameMode == 2 && IsOwnUnitOnMap(GMARKobj) && CanFireAt(GMARKobj, v)) {
      FireAtTarget(GMARKobj, v);
      // Leaving mode 2 also ends the loop in WaitForFireTarget, which looks at GameMode every 10
      // ms.
      GameMode = 1;
      btHQ->setEnabled(true);
    }
  }
}

void TForm1::EKRMouseMove(int x, int y) {
  x = std::max(x, 1);
  y = std::max(y, 1);
  const QPoint cell = CellFromPixel(x, y);
  if (RubberBandActive != 0) {
    // Erases the old outline by drawing it again, then draws the new one. The end point is stored
    // last because the next move needs it for erasing.
    DrawBand(RubberBandEnd);
    DrawBand(QPoint(x, y));
    RubberBandEnd = QPoint(x, y);
  }
  const i32 cx = cell.x(), cy = cell.y();
  if (AirDeploymentMode == 0 && IsMapCell(cx, cy)) {
    const MapCell v = GM(cx, cy);
    // Bow and stern count as one ship, so the panel is redrawn just when the ship under the cursor
    // changes. Over a computer unit the player does not see, the panel stays as it is.
    if (IsVisibleComputerUnit(v)) {
      const u16 enemy = ShipOfUnitId(v);
      if (enemy != HoveredEnemy) {
        HoveredEnemy = enemy;
        ::DrawUnitInfo(HoveredEnemy, 1);
      }
    } else if (v <= EnemyUnitBase && HoveredEnemy != 0) {
      ::DrawUnitInfo(HoveredEnemy, 0);
      HoveredEnemy = 0;
    }
  }
  SetCaption(lbX, std::to_string(cx));
  SetCaption(lbY, std::to_string(cy));
  SetCaption(lbT, std::to_string(GVREME) + ". turn");
  T1SKROL->stop();
}

void TForm1::EKRMouseUp(int x, int y) {
  if (RubberBandActive == 0) return;
  x = std::max(x, 1);
  y = std::max(y, 1);
  RubberBandActive = 0;
  DrawBand(RubberBandEnd);
  const QPoint a = CellFromPixel(RubberBandStart.x(), RubberBandStart.y()), b = CellFromPixel(x, y);
  const i32 x1 = std::min(a.x(), b.x()), y1 = std::min(a.y(), b.y());
  const i32 x2 = std::min<i32>(std::max(a.x(), b.x()), ViewOriginX + ViewColumns);
  const i32 y2 = std::min<i32>(std::max(a.y(), b.y()), ViewOriginY + ViewRows);
  GroupSelection.Fill(0);
  size_t count = 0;
  for (i32 row = y1; row <= y2; ++row)
    for (i32 col = x1; col <= x2; ++col) {
      if (!IsMapCell(col, row) || count >= kGroupCapacity) continue;
      const MapCell v = GM(col, row);
      if (v <= PlayerUnitBase || v > PlayerUnitBase + SternOffset) continue;
      UnitRecord& u = OBJ[v];
      if (u.Active == 0 || u.Acted != 0 || IsAircraftType(u.TIP)) continue;
      GroupSelection[static_cast<long>(++count)] = v;
      u.Marked = 1;
      GroupMode = 1;
      RedrawUnitCell(v);
    }
  if (count > 0) {
    GroupSelection[0] = static_cast<u16>(count);
    DrawGroupPanel();
    return;
  }
  GroupMode = 0;
  for (i32 i = 1; i <= GNOBROD && i <= SideSlots; ++i) {
    const u16 id = static_cast<u16>(PlayerUnitBase + i);
    if (OBJ[id].Active == 0 || OBJ[id].Marked == 0) continue;
    OBJ[id].Marked = 0;
    RedrawUnitCell(id);
  }
  SelectNextUnit();
}

// ---- the group move ----

void TForm1::DrawGroupRoute(u16 unit) {
  const UnitRecord& u = OBJ[unit];
  Canvas& box = EKR->canvas();
  const i32 half = CellSize / 2;
  DrawNotXorOutline(box, GameColour::Red, [&] {
    // (X - origin) * CellSize is the right edge of the unit's cell, and half a cell less is its
    // middle: cell 5 at origin 2 and size 40 gives 120 - 20 = 100. As the line is inverted,
    // MoveGroup erases it by drawing it again.
    box.MoveTo((u.X - ViewOriginX) * CellSize - half, (u.Y - ViewOriginY) * CellSize - half);
    box.LineTo((u.X2 - ViewOriginX) * CellSize, (u.Y2 - ViewOriginY) * CellSize);
  });
}

// Moves the group in formation: each member keeps its offset from the middle of the group's
// bounding box, the nearest to the target goes first, and the run stops when the game ends or a
// new contact is reported.
void TForm1::MoveGroup(u8 tx, u8 ty) {
  const long n = std::min<long>(GroupSelection[0], kGroupCapacity);
  i32 minX = 250, minY = 250, maxX = 0, maxY = 0;
  for (long i = 1; i <= n; ++i) {
    const UnitRecord& u = OBJ[GroupSelection[i]];
    minX = std::min<i32>(minX, u.X);
    maxX = std::max<i32>(maxX, u.X);
    minY = std::min<i32>(minY, u.Y);
    maxY = std::max<i32>(maxY, u.Y);
  }
  const i32 cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
  const auto distance = [tx, ty](u16 id) {
    const i32 dx = OBJ[id].X - tx, dy = OBJ[id].Y - ty;
    return dx * dx + dy * dy;
  };
  for (long i = 1; i < n; ++i)
    for (long j = i + 1; j <= n; ++j)
      if (distance(GroupSelection[i]) > distance(GroupSelection[j])) std::swap(GroupSelection[i], GroupSelection[j]);
  for (long i = 1; i <= n; ++i) {
    const u16 id = GroupSelection[i];
    UnitRecord& u = OBJ[id];
    // With members at columns 10 and 14 the middle is 12, so a target of 30 sends them to 28 and
    // 32. An offset that would leave the map is dropped on that axis alone: at width 40, target 39
    // and offset 3 give 39.
    i32 dx = u.X - cx, dy = u.Y - cy;
    if (tx + dx < 1 || tx + dx > MapWidth) dx = 0;
    if (ty + dy < 1 || ty + dy > MapHeight) dy = 0;
    u.X2 = static_cast<u8>(tx + dx);
    u.Y2 = static_cast<u8>(ty + dy);
    u.Marked = 0;
    RedrawUnitCell(id);
  }
  Canvas& box = EKR->canvas();
  const auto routes = [&] {
    DrawNotXorOutline(box, GameColour::Red, [&] {
      box.Rectangle((tx - 3 - ViewOriginX - 1) * CellSize, (ty - 3 - ViewOriginY - 1) * CellSize,
                    (tx + 3 - ViewOriginX) * CellSize, (ty + 3 - ViewOriginY) * CellSize);
    });
    for (long i = 1; i <= n; ++i) DrawGroupRoute(GroupSelection[i]);
  };
  routes();
  Pause(kGroupRouteWait);
  // The second call erases the routes by inversion. It works because neither the targets nor the
  // view change during the pause.
  routes();
  long moved = 0;
  for (long i = 1; i <= n; ++i) {
    const u16 id = GroupSelection[i];
    if (GameOver != 0) break;
    // Set before the test for lost members, so those count as dealt with, but after the GameOver
    // test, so a unit stopped by that counts as not moved and loses its target below.
    moved = i;
    if (OBJ[id].Active == 0) continue;
    // Mode 2 holds just while a member is moving, and 1 is restored before the next. Both differ
    // from 0, so the blink timer leaves the units alone throughout.
    GroupMode = 2;
    GMARKobj = id;
    MoveUnit(id);
    GroupMode = 1;
    if (NewContactReported != 0) break;
  }
  // The members that did not move keep no target: they are free for single orders.
  for (long i = moved + 1; i <= n; ++i) {
    OBJ[GroupSelection[i]].X2 = 0;
    OBJ[GroupSelection[i]].Y2 = 0;
  }
  GroupSelection.Fill(0);
  GroupMode = 0;
  if (GameOver == 0) SelectNextUnit();
}

// ---- the order buttons and the rest ----

void TForm1::btSTANDClick() {
  PlaySoundEffect(ClickSound);
  if (AirDeploymentMode != 0 || GameMode != 1 || GroupMode == 1 || !TacticalViewShown()) return;
  if (!IsOwnUnitOnMap(GMARKobj) || OBJ[GMARKobj].Acted != 0) return;
  UnitRecord& u = OBJ[GMARKobj];
  u.X2 = u.X;
  u.Y2 = u.Y;
  MoveUnit(GMARKobj);
}

void TForm1::BtREPAIRClick() {
  if (GroupMode == 1 || !IsOwnUnitOnMap(GMARKobj)) return;
  const u16 id = GMARKobj;
  UnitRecord& u = OBJ[id];
  // Limits the repair to the armour lost, so the sum cannot pass the type's full value: with 90 of
  // 100 left and 15 on offer, 10 are added. The max keeps a unit already above its type's figure
  // from losing armour.
  const i32 room = std::max(0, UnitTypes[u.TIP].Armor - u.oklop);
  const i32 amount = std::min<i32>(RepairAmount(id), room);
  u.oklop = static_cast<u8>(u.oklop + amount);
  InsertReportLine("           repaired for " + std::to_string(amount) + " armor");
  // Inserted second so that the unit's name stands above the amount, as new lines go to the top.
  InsertReportLine(ReportedName(id));
  ::DrawUnitInfo(id, 1);
  BtREPAIR->setEnabled(false);
  ShowMoveRange(id, false);
  // A repair uses up the unit's action for the turn, so the strip is redrawn after this and the
  // selection passes on, unless the outcome check finds the game over.
  u.Acted = 1;
  DrawShipStatusStrip();
  CheckMissionOutcome();
  if (GameOver != 0) ::EndMission();
  else if (GroupMode == 0) SelectNextUnit();
}

void TForm1::TblinkTimer() {
  if (SelectionBlinkOn == 0 || !IsOwnUnitOnMap(GMARKobj) || GroupMode != 0 || Form::Active() != this ||
      EnemyPhaseRunning != 0 || !TacticalViewShown())
    return;
  BlinkPhase = BlinkPhase == 0 ? 1 : 0;
  UnitRecord& u = OBJ[GMARKobj];
  if (BlinkPhase == 1) {
    // The mark is lowered just for this one redraw and raised again at once. Between ticks the
    // unit therefore counts as marked in both phases, and other code does not see the blinking.
    u.Marked = 0;
    RedrawUnitCell(GMARKobj);
    u.Marked = 1;
  } else {
    RedrawUnitCell(GMARKobj);
  }
}

void TForm1::btHQClick() {
  PlaySoundEffect(ClickSound);
  if (F95_HQ) F95_HQ->ShowModal();
}

void TForm1::BtPAREClick() {
  if (GFINALE == 1) return;
  PlayerProductionPoints += 100;
  SetCaption(LBpare, "PP:" + std::to_string(PlayerProductionPoints));
}

void TForm1::BTinfoClick() {
  if (GFINALE != 1 && Fservis) Fservis->Show();
}

// ---- the rules' screen ----

void TForm1::InsertReportLine(const std::string& line) {
  LBinfo->insertItem(0, QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
}

void TForm1::ShowMessage(u8 code) {
  // The code is stored before the form is shown, as ShowModal is given no argument. A message
  // still on the screen is closed first, since the same form serves for the next one.
  MessageCode = code;
  ShowTurnAndPoints();
  if (!F70_PORUKA) return;
  if (F70_PORUKA->isVisible()) F70_PORUKA->Close();
  F70_PORUKA->ShowModal();
}

// Shows frames 0 to 3 for 60 ms each, about a quarter of a second, and then draws the cell without
// a frame to remove the last one.
void TForm1::AnimateExplosion(i32 x, i32 y) {
  for (i32 f = 0; f < kFrameCount; ++f) {
    ShowMapCell(x, y, f);
    Pause(kFramePause);
  }
  ShowMapCell(x, y);
}

void TForm1::Pause(i32 ms) {
  // A busy wait processes no messages: what was drawn before it is shown now.
  FlushPaintBoxes();
  Delay(ms);
}

void TForm1::WaitForFireTarget() {
  btHQ->setEnabled(false);
  // The attacker is remembered, so the wait still concerns the same unit if the selection changes
  // meanwhile.
  const u16 attacker = GMARKobj;
  const auto waiting = [this, attacker] {
    return GameMode == 2 && !ApplicationTerminating() && isVisible() && AnyContactToFireAt(attacker);
  };
  if (waiting()) {
    // A nested event loop lets clicks and repaints go on while the caller waits here. The poll
    // ends it when a shot has reset GameMode, no contact can be fired at, the form is hidden or
    // the program is ending. The test beforehand skips the loop when there is nothing to wait for.
    QEventLoop loop;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [&] {
      if (!waiting()) loop.quit();
    });
    poll.start(10);
    loop.exec();
  }
  // Still 2 means the wait ended without a shot; normal orders have to be restored, or left clicks
  // on the map would stay dead.
  if (GameMode == 2) GameMode = 1;
  btHQ->setEnabled(AirDeploymentMode == 0);
}

// The leading :: picks the free function; without it the method would call itself without end.
void TForm1::DrawUnitInfo(u16 unit, u8 mode) { ::DrawUnitInfo(unit, mode); }
void TForm1::DrawCombatStatBar(u16 unit, u8 row) { ::DrawCombatStatBar(unit, row); }
void TForm1::DrawShipStatusStrip() {
  // The strip is drawn in the form's coordinates on a picture of the form's size, and shown
  // in the strip's own box: a drawing call on the form's canvas would repaint the whole
  // window each time, and the strip is many boxes.
  if (stripScratch_.isNull()) stripScratch_ = QImage(kWidth, kHeight, QImage::Format_RGB32);
  Canvas scratch(&stripScratch_);
  DrawShipStatusStripOn(scratch);
  StatusStrip->canvas().Draw(0, 0, stripScratch_.copy(StatusStrip->geometry()));
}

void TForm1::EndMission() {
  LBinfo->clear();
  Close();
  ShowEndOfMissionForm();
}

// The rules start a turn, hand on the selection and move the view whenever the game screen
// is on the screen, whichever form is active over it: a turn that did not start because a
// message was still up would leave every own unit acted for good.
bool TForm1::IsGameScreenActive() { return isVisible() && !exiting_; }

void TForm1::ShowPhaseLabel(const std::string& caption, u32 background, u32 text) {
  lbENDTURNPORUKA->setText(QString::fromLatin1(caption.data(), static_cast<qsizetype>(caption.size())));
  QPalette palette = lbENDTURNPORUKA->palette();
  palette.setColor(QPalette::Window, QColor::fromRgb(background));
  palette.setColor(QPalette::WindowText, QColor::fromRgb(text));
  lbENDTURNPORUKA->setPalette(palette);
  lbENDTURNPORUKA->show();
  // Paints at once instead of waiting for the event loop, so the label is visible even if the
  // caller goes straight on with long work.
  lbENDTURNPORUKA->repaint();
}

void TForm1::HidePhaseLabel() { lbENDTURNPORUKA->hide(); }

void TForm1::EnableRepairButton(bool enabled) { BtREPAIR->setEnabled(enabled); }

void TForm1::ShowScore(const std::string& productionPoints, const std::string& score) {
  SetCaption(LBpare, productionPoints);
  SetCaption(LbSKOR, score);
}
