/*
 * Turns the number in MessageCode into a message window and saves the game when the turn banner
 * asks for it. MessageCode must be set before the window is shown: activation reads it for texts,
 * colours and the SAVE GAME button, and painting reads it again for the picture and the flag. The
 * texts come from BuildMessageLines, which touches no widget and reads only the game state and the
 * caption. Clicks and keys end in FormClick, apart from the link line of message 53 and SAVE GAME,
 * which runs through SaveGameThroughDialog and back to this form for the file dialog.
 */
#include "display/u75_poruka.h"

#include <QFileDialog>
#include <QMouseEvent>
#include <QPixmap>

#include "core/errors.h"
#include "display/about.h"
#include "display/game_forms.h"
#include "display/graphics.h"
#include "display/sound.h"
#include "display/u1_glavni.h"
#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "platform/picture.h"
#include "state/gamestate.h"
#include "state/portnames.h"
#include "state/saves.h"
#include "state/scenario.h"

TF70_PORUKA* F70_PORUKA = nullptr;

namespace {

constexpr const char* kHint = "CLICK TO CONTINUE";
constexpr int kLineWidth = 330, kLineHeight = 17;
constexpr int kCaptionLimit = 40;

// The makers' notice under the About message's link line.
constexpr const char* kAboutNotice1 = "A naval war game for four navies";
constexpr const char* kAboutNotice2 = "by the Marevia developers";

// The two capture ranges lie side by side, 30 ports each: code 101 is port 1 taken by the player,
// code 131 the same port taken by the computer. Port 31 of the first range would already read as
// port 1 of the second.
bool IsPortTakenByPlayer(u8 code) { return code >= 101 && code <= 130; }
bool IsPortTakenByComputer(u8 code) { return code >= 131 && code <= 160; }

// The design size is kept as the property linePixelSize, so that ShowLine starts each fit from it
// and not from the size an earlier, longer text was reduced to.
ClickLabel* MakeLine(TF70_PORUKA* form, int left, int top, int pixelSize) {
  auto* label = new ClickLabel(form);
  label->setGeometry(left, top, kLineWidth, kLineHeight);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  QFont font = GameFont("CURIER NEW", 10, true);
  font.setPixelSize(pixelSize);
  label->setFont(font);
  label->setProperty("linePixelSize", pixelSize);
  label->setToolTip(QString::fromLatin1(kHint));
  return label;
}

void SetLineColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

// Works on a copy of the label's present font, so the pixel size stays as it was and only weight
// and underline are set.
void SetLineStyle(QLabel* label, bool underlined) {
  QFont font = label->font();
  font.setBold(true);
  font.setUnderline(underlined);
  label->setFont(font);
}

// Shows `text` on a line. A text wider than its line is set smaller until it fits, down
// to 9 pixels, and what is still too wide is cut at the line's end: the line never spills
// over its neighbours and the message still reads whole.
void ShowLine(QLabel* label, const std::string& text) {
  ShowFitted(label, text, kLineWidth, label->property("linePixelSize").toInt(), 9);
}

std::string Turn() { return std::to_string(GVREME); }

// Leaves `m` empty once the game is over. For kinds 1, 3 and 5 the thresholds are turns and are
// shown as countdowns; for kinds 2 and 4 they are amounts to reach, and the countdown comes from
// TurnLimit instead.
void BuildTurnBanner(MessageLines& m) {
  if (GameOver) return;
  m.LB1 = "TURN " + Turn();
  const MissionObjective& o = Objectives[1];
  switch (o.Kind) {
    case 1:
    case 3:
    case 5:
      m.LB3 = "MAJOR VICTORY: " + CountdownText(o.Thresholds[1]);
      m.LB4 = "VICTORY: " + CountdownText(o.Thresholds[2]);
      m.lb5 = "MINOR VICTORY: " + CountdownText(o.Thresholds[3]);
      break;
    case 2:
    case 4: {
      const std::string what = o.Kind == 2 ? " friendly Major Ports" : " escorted ships";
      m.LB2 = "Time left: " + CountdownText(o.TurnLimit);
      m.LB3 = "Major victory: " + std::to_string(o.Thresholds[1]) + what;
      m.LB4 = "Victory: " + std::to_string(o.Thresholds[2]) + what;
      m.lb5 = "Minor victory: " + std::to_string(o.Thresholds[3]) + what;
      break;
    }
    default:
      break;  // kinds 0 and 6: the title alone
  }
}

// The name of the port a capture message is about; a port number the table cannot hold
// names none.
std::string PortOfMessage(u8 code, u8 base) {
  // Code 107 with base 100 gives port 7, and code 131 with base 130 gives port 1. The base must
  // belong to the code's own range, or another port is named.
  const u8 p = static_cast<u8>(code - base);
  return p >= 1 && p <= Ports.kHi ? PortDisplayName(p) : std::string();
}

}  // namespace

// The turn in play is counted too: with GVREME at 10, t = 12 gives "3 TURNS" and t = 11 gives "2
// TURNS". "1 TURNS" cannot appear, because t = 10 is already "LAST TURN".
std::string CountdownText(long t) {
  const long turn = GVREME;
  if (t > turn) return std::to_string(t + 1 - turn) + " TURNS";
  if (t == turn) return "LAST TURN";
  return "-";
}

MessageLines BuildMessageLines(u8 code, const std::string& caption) {
  MessageLines m;
  switch (code) {
    case 1:
      BuildTurnBanner(m);
      break;
    case 51:
      m = {"INFORMATION", "Air Force deployment is complete.", "Continue the mission", "", ""};
      break;
    case 52:
      m = {"INFORMATION", "Deploy Air Force units:", "1. Left click to select plane", "2. Left click to deploy on map",
           ""};
      break;
    case 53:
      m = {AboutTitle(), GameWebAddress(), "", kAboutNotice1, kAboutNotice2};
      break;
    case 54:
      m = {"INFORMATION", "Air unit must be placed on", "clear land in radius of 3 squares",
           "around friendly controlled port", ""};
      break;
    case 55:
      // The title is cut to 40 characters. An empty caption is fine here: substr from position 0
      // then gives an empty line.
      m = {"INFORMATION", "", "YOUR NEXT MISSION:", "", caption.substr(0, kCaptionLimit)};
      break;
    case 57:
      m = {"INFORMATION", "", "OUT OF RESOURCES", "", ""};
      break;
    case 250:
      m = {"WARNING", "There is not any free land area", "near your ports to deploy planes.",
           "Planes can be placed 3 fields around port", ""};
      break;
    case 251:
      m = {"WARNING", "Factories under heavy attack", "You cant purchase any ship/plane in this mission.", "", ""};
      break;
    case 252:
      m = {"WARNING", "Storm ocean", "You cant have subs in this mission.", "", ""};
      break;
    case 253:
      m = {"WARNING", "Bad airfields on islands.", "You cant have planes in this mission.", "", ""};
      break;
    case 254:
      m = {"WARNING", "Bad weather.", "You cant have planes or carriers", "in this mission", ""};
      break;
    case 255:
      m = {"WARNING", "You dont control any port", "to deploy planes around", "", ""};
      break;
    default:
      if (IsPortTakenByPlayer(code)) m = {Turn() + ". TURN", "You have liberated", PortOfMessage(code, 100), "", ""};
      if (IsPortTakenByComputer(code)) m = {Turn() + ". TURN", "Enemy has conquered", PortOfMessage(code, 130), "", ""};
      break;  // any other code has no text
  }
  return m;
}

// Every code gets a path: those without a picture of their own, the turn banner among them, share
// PORUKA.JPG.
const char* MessagePicturePath(u8 code) {
  if (code == 51 || code == 52 || code == 54) return "\\BMP\\MENI\\AVIO.JPG";
  if (IsPortTakenByPlayer(code)) return "\\BMP\\MENI\\LUKAPC.JPG";
  if (IsPortTakenByComputer(code)) return "\\BMP\\MENI\\LUKA.JPG";
  return "\\BMP\\MENI\\PORUKA.JPG";
}

TF70_PORUKA::TF70_PORUKA() : Form("F70_PORUKA") {
  setFixedSize(kClientWidth, kClientHeight);
  setToolTip(QString::fromLatin1(kHint));
  LB1 = MakeLine(this, 8, 1, 15);
  IMzastava = new ClickLabel(this);
  IMzastava->setGeometry(145, 20, 52, 33);
  IMzastava->setToolTip(QString::fromLatin1(kHint));
  LB2 = MakeLine(this, 9, 60, 15);
  LB3 = MakeLine(this, 9, 83, 13);
  LB4 = MakeLine(this, 9, 107, 13);
  lb5 = MakeLine(this, 9, 131, 13);
  // The colour of lb5 is set once, here: FormActivate leaves this line out of its colour loops, so
  // it stays navy under every message.
  SetLineColour(lb5, GameColour::Navy);
  BTsave = new QPushButton(QStringLiteral("SAVE GAME"), this);
  BTsave->setGeometry(2, 220, 78, 19);
  BTsave->setFont(GameFont("ARIAL", 8, true));
  BTsave->setToolTip(QStringLiteral("SAVE THE CURRENT GAME"));
  BTsave->hide();
  QObject::connect(BTsave, &QPushButton::clicked, this, [this] { BTsaveClick(); });

  // Each label passes its own clicks on; mousePressEvent takes those that reach the form itself.
  // The last line shares LB4's handler.
  LB1->OnClick = [this] { LB1Click(); };
  LB2->OnClick = [this] { LB2Click(); };
  LB3->OnClick = [this] { LB3Click(); };
  LB4->OnClick = [this] { LB4Click(); };
  lb5->OnClick = [this] { LB4Click(); };
  IMzastava->OnClick = [this] { IMzastavaClick(); };
  OnActivate = [this] { FormActivate(); };
  OnPaint = [this] { FormPaint(); };
  OnKeyDown = [this](int& key, Qt::KeyboardModifiers shift) { FormKeyDown(key, shift); };
}

// One form object serves all messages, so the first lines put back the colours, cursor, underline
// and hidden button that the message before may have changed. A special look added for one code
// must be undone there as well. The style of LB2 is set before ShowLine, so the text is fitted in
// the font it will be shown in.
void TF70_PORUKA::FormActivate() {
  const u8 code = MessageCode;
  for (QLabel* line : {LB1, LB2, LB3, LB4}) SetLineColour(line, GameColour::Navy);
  LB2->setCursor(Qt::ArrowCursor);
  SetLineStyle(LB2, false);
  BTsave->hide();
  if (code == 53) {
    LB2->setCursor(Qt::PointingHandCursor);
    SetLineColour(LB2, GameColour::Red);
    SetLineStyle(LB2, true);
  }
  if (code == 51 || code == 52 || code == 54)
    for (QLabel* line : {LB1, LB2, LB3, LB4}) SetLineColour(line, GameColour::Yellow);
  // After a capture the title is black and the two news lines take the colour of the outcome, navy
  // for a port won and red for a port lost.
  if (IsPortTakenByPlayer(code) || IsPortTakenByComputer(code)) {
    const QColor& news = IsPortTakenByPlayer(code) ? GameColour::Navy : GameColour::Red;
    SetLineColour(LB1, GameColour::Black);
    SetLineColour(LB2, news);
    SetLineColour(LB3, news);
  }
  // Only the banner of a running game offers the save; after GameOver the same code shows neither
  // texts nor button.
  if (code == 1 && !GameOver) BTsave->show();
  const MessageLines m = BuildMessageLines(code, Caption);
  ShowLine(LB1, m.LB1);
  ShowLine(LB2, m.LB2);
  ShowLine(LB3, m.LB3);
  ShowLine(LB4, m.LB4);
  ShowLine(lb5, m.lb5);
}

void TF70_PORUKA::FormPaint() {
  const u8 code = MessageCode;
  canvas().Draw(0, 0, LoadPicture(MessagePicturePath(code)));
  // This writes the shared game state, not a local copy. Without it side 0 would ask FlagImages
  // for picture -1 below.
  if (PlayerSide == 0) PlayerSide = 1;  // About from the menu, before any game
  QImage flag(IMzastava->width(), IMzastava->height(), QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so it is cleared before the flag is drawn; what the flag
  // does not cover stays see-through.
  flag.fill(Qt::transparent);
  Canvas c(&flag);
  DrawPicture(FlagImages, PlayerSide - 1, c, 0, 0);
  // Drawn second and at the same place, so the enemy's flag covers the player's when the computer
  // has taken the port.
  if (IsPortTakenByComputer(code)) DrawPicture(FlagImages, EnemySide - 1, c, 0, 0);
  ShowPicture(IMzastava, flag);
}

// The form closes first, then the map box is painted at once rather than at the next event. Form1
// can be null or hidden, as when About is opened from the menu.
void TF70_PORUKA::FormClick() {
  Close();
  // The map box under the message shows what happened while the message was up.
  if (Form1 && Form1->isVisible()) Form1->EKR->repaint();
}

void TF70_PORUKA::FormKeyDown(int& key, Qt::KeyboardModifiers) {
  key = 0;
  FormClick();
}

void TF70_PORUKA::mousePressEvent(QMouseEvent* event) {
  event->accept();
  FormClick();
}

void TF70_PORUKA::LB2Click() {
  if (MessageCode != 53) {
    FormClick();
    return;
  }
  // The link line: the message stays while the browser opens the page.
  OpenGameWebPage();
}

void TF70_PORUKA::BTsaveClick() {
  PlaySoundEffect(ClickSound);
  // After a failed save the banner stays with SAVE GAME, so the player can make room and
  // try again; a save or a cancelled dialog ends it.
  if (SaveGameThroughDialog(true) == SaveOutcome::Failed) return;
  BTsave->hide();
  Close();
}

// `chosen` is filled only when the dialog is accepted with a file selected, so an empty result is
// the sign of a cancel that SaveGameThroughDialog tests for.
std::string TF70_PORUKA::DLsaveExecute(const std::string& proposed) {
  std::string chosen;
  RunModalOverActiveForm([&] {
    QFileDialog dialog(this, QStringLiteral("Tessen  Save game"), QString::fromStdString(SaveFolder()));
    dialog.setObjectName(QStringLiteral("DLsave"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The dialog takes the name of an existing file without asking, so choosing one means
    // replacing it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Lets the player type the name of a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(QString::fromStdString(proposed));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
      chosen = dialog.selectedFiles().first().toStdString();
  });
  return chosen;
}

// F70_PORUKA must exist, whoever calls this, because the dialog belongs to it. The inner block
// ends before the dialog opens, so both the dialog and the save run with the true turn.
SaveOutcome SaveGameThroughDialog(bool turnStart) {
  std::string proposed;
  {
    // The name the dialog proposes tells the turn the file will hold: for the turn banner
    // the one before the banner's. The turn is lowered only to name the file: the banner
    // behind the dialog is built again when the dialog closes, and shows its own turn.
    struct TurnBack {
      // Takes the turn before it is lowered, so `back` must be declared above the decrement. With
      // GVREME at 6 the name is made with 5, and the closing brace restores 6, also when
      // ProposedSaveName throws.
      u16 turn = GVREME;
      ~TurnBack() { GVREME = turn; }
    } back;
    // GVREME is unsigned: lowering it from 0 would wrap round to 65535.
    if (turnStart && GVREME > 0) --GVREME;
    proposed = ProposedSaveName();
  }
  const std::string chosen = F70_PORUKA->DLsaveExecute(proposed);
  if (chosen.empty()) return SaveOutcome::Cancelled;
  try {
    if (turnStart)
      SaveGameAtTurnStart(chosen);
    else
      SaveGame(chosen);
  } catch (const DataFileError& error) {
    ShowMessage(std::string("The game was not saved: ") + error.what());
    return SaveOutcome::Failed;
  }
  return SaveOutcome::Saved;
}

// Records count from 1, so number 3 reads rows[2]. The caption is assigned last: if reading the
// file throws, the old one stays. For message 55 this must run before the form is activated, since
// the lines are built then.
void SetMessageTitleFromScenario(u16 number) {
  std::string title;
  const std::vector<ScenarioRecord> rows = ReadScenarioFile(ScenarioFilePath());
  if (number >= 1 && number <= rows.size()) title = rows[number - 1].Name.str();
  if (F70_PORUKA) F70_PORUKA->Caption = title;
}
