/*
 * Gathers what the player types and ticks into one mail and hands it to the mail program. The
 * constructor builds the fields and buttons, activation fills in the web address, and painting
 * draws the fixed texts straight on the canvas. A send first makes sure that all three table files
 * exist, then has the request built from the widgets and passes it on. Building the request and
 * clearing the fields both reach the form through the global pointer, so it must be set before
 * either runs.
 */
#include "frontend/u_submit.h"

#include <filesystem>

#include "core/errors.h"
#include "core/files.h"
#include "core/paths.h"
#include "display/about.h"
#include "display/sound.h"
#include "frontend/medals.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "platform/picture.h"
#include "state/scores.h"

TFSUBMIT* FSUBMIT = nullptr;

namespace {

QLineEdit* MakeEdit(QWidget* parent, int x, int y, int width) {
  auto* edit = new QLineEdit(parent);
  edit->setGeometry(x, y, width, 24);
  edit->setFont(GameFont("ARIAL", 10, true));
  return edit;
}

// A new box starts ticked, the same state that ClearSubmitForm restores.
QCheckBox* MakeCheckBox(QWidget* parent, const char* caption, int x, int y, int height) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setGeometry(x, y, 225, height);
  box->setFont(GameFont("ARIAL", 10, true));
  box->setStyleSheet(QStringLiteral("QCheckBox { color: rgb(255, 255, 0); }"));
  box->setChecked(true);
  return box;
}

// UTF-8 keeps letters that Latin-1 lacks, which the player may type in a name or comment.
std::string Text(const QLineEdit* edit) { return edit->text().toUtf8().toStdString(); }

// The static texts of the form, each yellow over a blue copy one pixel right and below.
struct StaticText {
  int x, y;
  const char* text;
  int size;
};
// The last entry stands between two labels: "SCORE SUBMISSION" at y 30, "to the" at 70 and the web
// address at 92 read as one phrase.
const StaticText StaticTexts[] = {
    {8, 18, "Enter your nick-name", 11},
    {242, 44, "This name will appear on Korvan web score page", 9},
    {8, 75, "Enter your contact e-mail (optional)", 11},
    {242, 101, "If you want to contact with other players", 9},
    {8, 124, "Submit:", 11},
    {242, 186, "Choose the score table you want to send", 9},
    {8, 262, "Add comment:", 11},
    {242, 311, "Comment regarding the score or the game", 9},
    {242, 404, "Quillon team will check your score and", 9},
    {242, 420, "publish your results within 1-3 days", 9},
    {548, 70, "to the", 11},
};

}  // namespace

std::string ScoreMailAddress() {
  const std::string line = ReadFirstLine(GamePath("/BAZE/MAIL.TXT"));
  return IsMailAddress(line) ? line : "";
}

TFSUBMIT::TFSUBMIT() : Form("FSUBMIT") {
  SetColor(GameColour::Silver);
  setFont(GameFont("ARIAL", 10, true));
  edNAME = MakeEdit(this, 8, 40, 225);
  edMAIL = MakeEdit(this, 8, 97, 225);
  // The boxes don't follow the table numbers: CB1 is the mission table, number 2, and CB2 the
  // death match, number 1.
  CB1 = MakeCheckBox(this, "MISSION SCORE TABLE", 8, 144, 33);
  CB2 = MakeCheckBox(this, "DEATH-MATCH SCORE TABLE", 8, 177, 41);
  CB3 = MakeCheckBox(this, "CAMPAIGN SCORE TABLE", 8, 218, 33);
  ED1 = MakeEdit(this, 8, 284, 226);
  ED2 = MakeEdit(this, 8, 309, 226);
  ED3 = MakeEdit(this, 8, 333, 226);
  btSEND = MakeMenuButton(this, "SEND (VIA E-MAIL)", 8, 400, 225, 41, [this] { btSENDClick(); });
  btCANCEL = MakeMenuButton(this, "CLEAR", 608, 515, 73, 41, [this] { btCANCELClick(); });
  btBACK = MakeMenuButton(this, "BACK", 696, 515, 73, 41, [this] { btBACKClick(); });
  MakeLabel(this, 548, 30, "SCORE SUBMISSION", "ARIAL", 18, true, GameColour::Red);
  lbWEB = MakeLabel(this, 548, 92, "", "ARIAL", 12, true, GameColour::Navy);
  OnActivate = [this] { FormActivate(); };
  OnPaint = [this] { FormPaint(); };
}

// Activation can come again, as when a message box closes; typed text stays, but the focus returns
// to the nickname.
void TFSUBMIT::FormActivate() {
  SetCaption(lbWEB, GameWebAddress());
  edNAME->setFocus();
}

void TFSUBMIT::FormPaint() {
  Canvas& c = canvas();
  try {
    c.Draw(2, 2, LoadPicture("\\BMP\\MENI\\HQ.BMP"));
  } catch (const DataFileError&) {
    // the form works on its plain background
  }
  c.Brush.Style = BrushStyle::Clear;
  for (const StaticText& t : StaticTexts) {
    c.Font = CanvasFont{"ARIAL", t.size, GameColour::Yellow, true};
    c.ShadowText(t.x, t.y, t.text, GameColour::Blue);
  }
  c.Pen.Style = PenStyle::Clear;
  c.Brush = CanvasBrush{GameColour::Yellow, BrushStyle::Solid};
  c.FillRect(0, 572, 800, 592);
  c.Brush.Style = BrushStyle::Clear;
  c.Pen.Style = PenStyle::Solid;
  c.Font = CanvasFont{"ARIAL", 8, GameColour::Navy, true};
  c.TextOut(4, 575,
            " Problems with sending mail? Check if your e-mail program client has turned on option (Tools/Options/) "
            "Make OE my default single mapi client ");
}

MailRequest SubmitMail() {
  const TFSUBMIT& f = *FSUBMIT;
  MailRequest mail;
  mail.To = ScoreMailAddress();
  mail.Subject = ScoreMailSubject;
  // With nickname "Rex", no address, only CB1 ticked and "hi" as first comment, the body is "NICK
  // NAME:Rex EMAIL: Score included:MISSION  c1:hi c2: c3:".
  std::string body = "NICK NAME:" + Text(f.edNAME) + " EMAIL:" + Text(f.edMAIL) + " Score included:";
  if (f.CB1->isChecked()) body += "MISSION ";
  if (f.CB2->isChecked()) body += "DEATH-M ";
  if (f.CB3->isChecked()) body += "CAMPAIGN ";
  body += " c1:" + Text(f.ED1) + " c2:" + Text(f.ED2) + " c3:" + Text(f.ED3);
  mail.Body = body;
  // Paths are added without a check that the files exist; btSENDClick sees to that beforehand.
  for (u8 t = 1; t <= 3; ++t) mail.Attachments.push_back(ScoreFilePath(t));
  return mail;
}

void TFSUBMIT::btSENDClick() {
  PlaySoundEffect(253);
  // A table the game has not made yet goes as an empty one: the mail program refuses a
  // file that does not exist.
  try {
    // Only a missing file is written, so recorded scores are left alone.
    for (u8 t = 1; t <= 3; ++t)
      if (!std::filesystem::exists(ScoreFilePath(t))) ClearScoreFile(t);
  } catch (const DataFileError& e) {
    ShowErrorMessage("Error", std::string(MailErrorText) + "\r" + e.what());
    // One table that can't be made stops the whole send; those made before it stay.
    return;
  }
  const MailOutcome sent = SendMail(SubmitMail());
  // Success shows no message here, and the form stays open with its fields filled.
  if (sent.Result != MailResult::Handed) ShowErrorMessage("Error", std::string(MailErrorText) + "\r" + sent.Reason);
}

void ClearSubmitForm() {
  TFSUBMIT& f = *FSUBMIT;
  for (QLineEdit* e : {f.edNAME, f.edMAIL, f.ED1, f.ED2, f.ED3}) e->clear();
  for (QCheckBox* b : {f.CB1, f.CB2, f.CB3}) b->setChecked(true);
}

// Despite its name this button, captioned CLEAR, leaves the form open; BACK closes it.
void TFSUBMIT::btCANCELClick() {
  PlaySoundEffect(253);
  ClearSubmitForm();
}

void TFSUBMIT::btBACKClick() {
  PlaySoundEffect(253);
  Close();
}
