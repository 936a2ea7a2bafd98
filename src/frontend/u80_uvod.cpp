#include "frontend/u80_uvod.h"

#include <QFontInfo>
#include <QMouseEvent>

#include "core/errors.h"
#include "display/game_forms.h"
#include "display/gamehooks.h"
#include "display/graphics.h"
#include "display/sound.h"
#include "frontend/medals.h"
#include "frontend/u44_jpg.h"
#include "frontend/u_tutor.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/picture.h"
#include "state/forces.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/mapfile.h"
#include "state/objectivetexts.h"
#include "state/scenario.h"
#include "state/setup.h"

TF08_UVOD* F08_UVOD = nullptr;
ImageList MedalImages("MedalImages", 70, 100, false);

namespace {

QLabel* Yellow(QWidget* parent, int x, int y, const std::string& caption = {}) {
  return MakeLabel(parent, x, y, caption, "ARIAL", 10, true, GameColour::Yellow);
}

// Changes only the text role and keeps the rest of the label's palette.
void SetColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

constexpr int kNamePoints = 14;  // the size of the mission's name where it fits

int PixelsOf(const QFont& font) { return QFontInfo(font).pixelSize(); }

// The mission's name ends short of the victory labels beside it. A long name is set
// smaller, down to the size of the labels around it, and cut if it is wider still.
void ShowMissionName(TF08_UVOD& f, const std::string& name) {
  constexpr int kGap = 8;
  const int width = f.Label1->x() - kGap - f.LbIMEsc->x();
  ShowFitted(f.LbIMEsc, name, width, PixelsOf(GameFont("ARIAL", kNamePoints, true)), PixelsOf(f.Label1->font()));
  f.LbIMEsc->adjustSize();
}

// A level outside 1..3 leaves the label empty.
const char* LevelName(u8 difficulty) {
  switch (difficulty) {
    case 1:
      return "CADET";
    case 2:
      return "CAPTAIN";
    case 3:
      return "ADMIRAL";
    default:
      return "";
  }
}

}  // namespace

TF08_UVOD::TF08_UVOD() : Form("F08_UVOD") {
  SetColor(GameColour::Silver);
  LbIMEkamp = MakeLabel(this, 21, 13, "", "ARIAL", 12, true, GameColour::Yellow);
  IMzastava = new QLabel(this);
  IMzastava->setGeometry(21, 40, 52, 33);
  LBtxSCEN = Yellow(this, 275, 12, "MISSION:");
  LbIMEsc = MakeLabel(this, 275, 28, "", "ARIAL", kNamePoints, true, GameColour::Yellow);
  LBtextOBJ1 = Yellow(this, 276, 65);
  LBtextOBJ2 = Yellow(this, 317, 91);
  lbCILJ1 = Yellow(this, 275, 81);
  lbCILJ2 = Yellow(this, 316, 107);
  Label1 = Yellow(this, 525, 16, "MAJOR VICTORY");
  Label2 = Yellow(this, 525, 39, "VICTORY");
  Label3 = Yellow(this, 525, 61, "MINOR VICTORY");
  lbT1 = Yellow(this, 645, 16);
  lbT2 = Yellow(this, 645, 39);
  lbT3 = Yellow(this, 645, 61);
  lbTXrest = Yellow(this, 276, 123, "RESTRICTION:");
  // The two restriction lines stand 13 pixels apart.
  lbREST1 = MakeLabel(this, 277, 138, "", "ARIAL", 8, true, GameColour::Yellow);
  lbREST2 = MakeLabel(this, 277, 151, "", "ARIAL", 8, true, GameColour::Yellow);
  Label20 = Yellow(this, 276, 176, "PRODUCTION POINTS:");
  lbPP = Yellow(this, 424, 176);
  LBLEVtext = Yellow(this, 276, 235, "LEVEL:");
  lbLEV = Yellow(this, 331, 235);
  lbKSC = Yellow(this, 21, 124);
  LBvreme = Yellow(this, 21, 141);
  SBTproduct = MakeMenuButton(this, "PURCHASE", 680, 436, 110, 40, [this] { SBTproductClick(); });
  sbtTUTOR = MakeMenuButton(this, "TUTORIAL", 680, 492, 110, 40, [this] { sbtTUTORClick(); });
  SBTok = MakeMenuButton(this, "OK", 680, 546, 110, 40, [this] { SBTokClick(); });
  SBTback = MakeMenuButton(this, "BACK", 560, 546, 110, 40, [] {});
  SBTback->hide();
  BuildHelpPanel();
  OnActivate = [this] { FormActivate(); };
  OnPaint = [this] { FormPaint(); };
  files.OnLeave = [] {
    if (BriefingFromGame == 1) {
      BriefingFromGame = 0;  // the loaded game is given up: back to the menu
    } else if (GVREME == 0 && F08_UVOD->IsModal()) {
      // On the road into a mission (not back from the purchases or the HQ): the mission is
      // set up anew from the start next time; a campaign keeps the code of its mission.
      const u8 code = ScenarioCode;
      ResetGameState();
      if (GameType == 3) ScenarioCode = code;
    }
  };
  // From the purchases of turn 0 and from the HQ's OBJECTIVE: shown without a modal loop,
  // modal by itself so that it takes the input also over the HQ, whose loop runs on.
  InstallBriefingForm([] {
    if (!F08_UVOD) return;
    F08_UVOD->setWindowModality(Qt::ApplicationModal);
    F08_UVOD->Show();
  });
}

bool TF08_UVOD::Refused() const { return files.Failed(); }

void TF08_UVOD::BuildHelpPanel() {
  pnHELP = new QFrame(this);
  pnHELP->setGeometry(2, 407, 255, 189);
  pnHELP->setFrameShape(QFrame::Panel);
  pnHELP->setFrameShadow(QFrame::Raised);
  pnHELP->setAutoFillBackground(true);
  struct Line {
    int x, y;
    const char* text;
    bool heading;
  };
  static const Line lines[] = {
      {8, 6, " QUICK HELP ", true},
      {8, 30, " MOVE UNIT ", true},
      {16, 46, " LEFTCLICK ", false},
      {104, 46, "to select unit", false},
      {16, 62, " RIGHTCLICK ", false},
      {104, 62, "to select destination", false},
      {8, 82, " FIRE ", true},
      {16, 98, " RIGHTCLICK ", false},
      {104, 98, "to select target and fire", false},
      {8, 118, " GROUP MOVE ", true},
      {16, 134, " DRAG (LEFTCLICK)", false},
      {16, 150, "to select area (rectangle)", false},
      {8, 168, "( All units in area are ready for move )", false},
  };
  for (const Line& l : lines)
    MakeLabel(pnHELP, l.x, l.y, l.text, "ARIAL", l.heading ? 9 : 8, l.heading,
              l.heading ? GameColour::Navy : GameColour::Black);
  // Held as a ClickLabel here because Label19 is a plain QLabel pointer, through which OnClick
  // could not be set.
  auto* close = new ClickLabel(pnHELP);
  close->setFont(GameFont("ARIAL", 8, true));
  close->setText(QStringLiteral(" close help "));
  close->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0); text-decoration: underline;"));
  close->move(176, 6);
  // Comes after the font and the text, which determine the size.
  close->adjustSize();
  close->setCursor(Qt::PointingHandCursor);
  close->OnClick = [this] { Label19Click(); };
  Label19 = close;
}

void TF08_UVOD::FormActivate() {
  canvas().Brush.Style = BrushStyle::Clear;
  canvas().Font = CanvasFont{"ARIAL", FontSize(14), GameColour::Yellow, true};
  canvas().TextOut(350, 290, "L O A D I N G");
  files.Run([this] { PrepareBriefing(); });
  // The form was first painted before the set-up chose the side: paint it for this mission.
  RepaintNow();
}

// Three cases: a briefing called from a running or loaded game only shows and offers no purchases;
// one past turn 0 shows again; one at turn 0 sets the mission up, once. The help panel follows
// ShowHelpPanel except in the first case, which leaves it as it is.
void TF08_UVOD::PrepareBriefing() {
  GameOver = 0;
  if (Form1) Form1->btHQ->setEnabled(true);
  LbIMEkamp->setVisible(GameType != 2);
  if (GameType == 1) SetCaption(LbIMEkamp, "DEATH MATCH");
  if (GameType == 3) SetCaption(LbIMEkamp, CampaignState.Name.str());
  if (BriefingFromGame == 1) {
    SBTproduct->hide();
    ShowBriefing();
  } else {
    SBTproduct->show();
    if (GVREME > 0) {
      // MissionInitialised keeps a return from the purchases at turn 0 from setting the mission up
      // a second time.
      ShowBriefing();
    } else if (MissionInitialised == 0) {
      SetUpBriefedMission();
    }
    pnHELP->setVisible(ShowHelpPanel == 1);
  }
}

// The order matters: the scenario details supply the map number, sides and points that a campaign
// copies, the map is loaded from that number, and the units are set up last. An exception from a
// file read ends the set-up at that step.
void SetUpBriefedMission() {
  MissionInitialised = 1;
  // A campaign knows its mission by code and must find the number first; the other game types
  // arrive with ScenarioNumber already chosen.
  if (GameType == 3) ScenarioNumber = static_cast<u8>(ScenarioNumberForCode(ScenarioCode));
  LoadScenarioDetails(ScenarioNumber);
  if (GameType == 3) {
    MapNumber = CurrentScenario.MapNumber;
    PlayerSide = CurrentScenario.PlayerSide;
    EnemySide = CurrentScenario.EnemySide;
    // Points carried over from earlier missions are added: 300 from the scenario and 50 carried
    // give 350.
    PlayerProductionPoints = CurrentScenario.ProductionPoints + CampaignState.CarriedPoints;
    ClearMap();
    const MapLoadResult map = LoadMapFile(MapNumber);
    // LoadMapFile reports failure in its result; throwing turns it into the same error as any
    // other unreadable file, so that files.Run can handle it.
    if (!map.Ok) throw DataFileError(map.Text());
  }
  ShowBriefing();
  // Units are set up only while the first one has X 0; the port artillery is added in either case.
  if (OBJ[FirstUnitId].X == 0) SetUpMission();
  SpawnPortArtillery(CurrentScenario.EnemyPortBonus, CurrentScenario.EnemyPortBonusVariety);
}

void ShowBriefing() {
  TF08_UVOD& f = *F08_UVOD;
  ShowMissionName(f, CurrentScenario.Name.str());
  const bool two = !ObjectiveText(2).empty();
  SetCaption(f.LBtextOBJ1, two ? "OBJECTIVE 1: " : "OBJECTIVE: ");
  SetCaption(f.LBtextOBJ2, two ? "OBJECTIVE 2: " : "");
  SetCaption(f.lbCILJ1, ObjectiveText(1));
  SetCaption(f.lbCILJ2, ObjectiveText(2));
  const std::string unit = ObjectiveLimitUnit(Objectives[1].Kind);
  QLabel* limits[3] = {f.lbT1, f.lbT2, f.lbT3};
  for (int i = 0; i < 3; ++i) {
    SetColour(limits[i], PlayerSide == 4 ? GameColour::Yellow : GameColour::Red);
    SetCaption(limits[i], std::to_string(Objectives[1].Thresholds[i + 1]) + unit);
  }
  SetCaption(f.LBvreme, std::to_string(GVREME == 0 ? 1 : GVREME) + ". TURN");
  const RestrictionLines rest = RestrictionText(CurrentScenario.Restriction);
  SetCaption(f.lbREST1, rest.Line1);
  SetCaption(f.lbREST2, rest.Line2);
  SetCaption(f.lbPP, std::to_string(PlayerProductionPoints) + " PP");
  SetCaption(f.lbLEV, LevelName(Difficulty));
  f.lbKSC->setVisible(GameType == 3);
  if (GameType == 3) SetCaption(f.lbKSC, "Current Campaign Score: " + std::to_string(CampaignState.Score));
}

void TF08_UVOD::FormPaint() {
  files.Run([this] { PaintBriefing(); });
}

void TF08_UVOD::PaintBriefing() {
  // The first paint can come before a side is chosen; without this check SidePicture would be
  // asked for a side outside 1..4.
  if (PlayerSide >= 1 && PlayerSide <= 4) {
    canvas().Draw(2, 4, LoadPicture(SidePicture(PlayerSide)));
    // Only a new side changes the flag: a new picture repaints the label, and the form
    // under it with it, which would paint again without end.
    if (FlagImages.Count() == 4 && flagSide_ != PlayerSide) {
      IMzastava->setPixmap(QPixmap::fromImage(FlagImages.Image(PlayerSide - 1)));
      flagSide_ = PlayerSide;
    }
  }
  DrawEmblem(canvas(), 16, 80, 78, 125);
  if (GameType == 3) DrawCampaignMedals();
}

void LoadMedalImages() { CutMedalImages(MedalImages); }

// Lays the missions out as three rows of five. Row 2, column 3 is mission 5 * 1 + 3 = 8, drawn at
// x = 85, y = 193.
void DrawCampaignMedals() {
  LoadMedalImages();
  Canvas& canvas = F08_UVOD->canvas();
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 5; ++c) {
      const u8 outcome = CampaignState.Missions[5 * (r - 1) + c].Outcome;
      // A mission without a victory leaves its place empty, so the others keep their positions.
      if (outcome < 1 || outcome > 3) continue;
      const int x = 37 + 24 * (c - 1), y = 160 + 33 * (r - 1);
      // The pictures run from best to least: outcome 3 uses picture 0 and outcome 1 uses picture
      // 2, each drawn in a box of 22 by 31.
      DrawMedal(canvas, MedalImages, 3 - outcome, x, y, x + 22, y + 31);
    }
}

void TF08_UVOD::SBTproductClick() {
  PlaySoundEffect(ClickSound);
  Close();
  F6_KUPI->Show();  // the purchase screen brings the briefing back with its FINISH
}

void TF08_UVOD::SBTokClick() {
  PlaySoundEffect(ClickSound);
  if (F70_PORUKA && F70_PORUKA->isVisible()) F70_PORUKA->Close();
  // A game loaded at turn 0 (saved at the first turn's banner) goes back without the picture.
  const bool firstTurn = GVREME == 0 && BriefingFromGame == 0;
  if (firstTurn) {
    F_JPG->ShowModal();
    Form1->Show();
  }
  Close();
  if (firstTurn) Form1->Show();
  if (BriefingFromGame == 1) {
    BriefingFromGame = 0;
    Form1->Show();
  }
}

void TF08_UVOD::Label19Click() {
  PlaySoundEffect(ClickSound);
  pnHELP->hide();
  ShowHelpPanel = 0;
}

void TF08_UVOD::sbtTUTORClick() {
  PlaySoundEffect(ClickSound);
  FTUTOR->ShowModal();
}
