/*
 * Collects a nickname, a contact address, comments and three table ticks in a form and turns them
 * into one mail with the score files attached. SEND first makes sure the three score files exist,
 * then SubmitMail reads the fields and the result goes to SendMail; a failure at either step ends
 * in an error message and the form stays open. Painting lays the picture and its boards first and
 * writes the texts from SubmitNotes over them. SubmitMail and ClearSubmitForm reach the fields
 * through the global FSUBMIT, so it must point to the form before either is called.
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

// The box starts ticked, the same state ClearSubmitForm restores. Its caption is yellow because it
// stands on the dark veil that PaintSubmitGround lays on the left.
QCheckBox* MakeCheckBox(QWidget* parent, const char* caption, int x, int y, int height) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setGeometry(x, y, 225, height);
  box->setFont(GameFont("ARIAL", 10, true));
  box->setStyleSheet(QStringLiteral("QCheckBox { color: rgb(255, 255, 0); }"));
  box->setChecked(true);
  return box;
}

// The field's text as UTF-8, so letters outside Latin-1 in a name or comment survive into the mail
// body.
std::string Text(const QLineEdit* edit) { return edit->text().toUtf8().toStdString(); }

}  // namespace

const std::vector<SubmitNote>& SubmitNotes() {
  // Built on the first call and kept for the program's life, so the returned reference stays valid
  // and a repaint does not build the list again. The positions belong to the boards in
  // PaintSubmitGround: the last note, at y 575, stands on the band from 572 to 592. Move one and
  // the other must follow.
  static const std::vector<SubmitNote> notes = {
      {8, 18, "Enter your nick-name", 11, GameColour::Yellow, true},
      {242, 44, "This name will appear on Korvan web score page", 9, GameColour::Yellow, true},
      {8, 75, "Enter your contact e-mail (optional)", 11, GameColour::Yellow, true},
      {242, 101, "If you want to contact with other players", 9, GameColour::Yellow, true},
      {8, 124, "Submit:", 11, GameColour::Yellow, true},
      {242, 186, "Choose the score table you want to send", 9, GameColour::Yellow, true},
      {8, 262, "Add comment:", 11, GameColour::Yellow, true},
      {242, 311, "Comment regarding the score or the game", 9, GameColour::Yellow, true},
      {242, 404, "Quillon team will check your score and", 9, GameColour::Yellow, true},
      {242, 420, "publish your results within 1-3 days", 9, GameColour::Yellow, true},
      {548, 70, "to the", 11, GameColour::Yellow, true},
      {4, 575,
       " Problems with sending mail? Check if your e-mail program client has turned on option (Tools/Options/) "
       "Make OE my default single mapi client ",
       8, GameColour::Navy, false},
  };
  return notes;
}

std::string ScoreMailAddress() {
  // Read anew for each mail, so a changed address file counts from the next SEND on.
  const std::string line = ReadFirstLine(GamePath("/BAZE/MAIL.TXT"));
  return IsMailAddress(line) ? line : "";
}

TFSUBMIT::TFSUBMIT() : Form("FSUBMIT") {
  SetColor(GameColour::Silver);
  setFont(GameFont("ARIAL", 10, true));
  edNAME = MakeEdit(this, 8, 40, 225);
  edMAIL = MakeEdit(this, 8, 97, 225);
  CB1 = MakeCheckBox(this, "MISSION SCORE TABLE", 8, 144, 33);
  CB2 = MakeCheckBox(this, "DEATH-MATCH SCORE TABLE", 8, 177, 41);
  CB3 = MakeCheckBox(this, "CAMPAIGN SCORE TABLE", 8, 218, 33);
  ED1 = MakeEdit(this, 8, 284, 226);
  ED2 = MakeEdit(this, 8, 309, 226);
  ED3 = MakeEdit(this, 8, 333, 226);
  btSEND = MakeMenuButton(this, "SEND (VIA E-MAIL)", 8, 400, 225, 41, [this] { btSENDClick(); });
  // Despite its name this button empties the fields and leaves the form open; BACK is the one that
  // closes it.
  btCANCEL = MakeMenuButton(this, "CLEAR", 608, 515, 73, 41, [this] { btCANCELClick(); });
  btBACK = MakeMenuButton(this, "BACK", 696, 515, 73, 41, [this] { btBACKClick(); });
  MakeLabel(this, 548, 30, "SCORE SUBMISSION", "ARIAL", 18, true, GameColour::Red);
  lbWEB = MakeLabel(this, 548, 92, "", "ARIAL", 12, true, GameColour::Navy);
  OnActivate = [this] { FormActivate(); };
  OnPaint = [this] { FormPaint(); };
}

void TFSUBMIT::FormActivate() {
  SetCaption(lbWEB, GameWebAddress());
  edNAME->setFocus();
}

void TFSUBMIT::FormPaint() {
  Canvas& c = canvas();
  // The ground goes first, since its filled boards would cover any text already written. It also
  // leaves a solid yellow brush behind, hence the clear style set before the texts.
  PaintSubmitGround(c);
  c.Brush.Style = BrushStyle::Clear;
  for (const SubmitNote& n : SubmitNotes()) {
    c.Font = CanvasFont{"ARIAL", n.size, n.colour, true};
    if (n.shadow)
      c.ShadowText(n.x, n.y, n.text, GameColour::Blue);
    else
      c.TextOut(n.x, n.y, n.text);
  }
}

void PaintSubmitGround(Canvas& c) {
  try {
    // A picture that cannot be read must not stop the painting: the boards below are still drawn,
    // so the texts keep their contrast.
    c.Draw(2, 2, LoadPicture("\\BMP\\MENI\\HQ.BMP"));
  } catch (const DataFileError&) {
    // the form works on its plain background
  }
  c.Pen.Style = PenStyle::Clear;
  // The picture is light in places and dark in others: the texts stand on boards. The yellow
  // prompts and hints on a dark veil through which the picture still shows, the red title on
  // a dark card, the navy web address on a light strip under it.
  const auto board = [&c](const QColor& colour, int x1, int y1, int x2, int y2) {
    c.Brush = CanvasBrush{colour, BrushStyle::Solid};
    c.FillRect(x1, y1, x2, y2);
  };
  // An alpha of 190 out of 255 lets about a quarter of the picture through.
  board(QColor(0, 0, 0, 190), 2, 8, 540, 448);
  board(QColor(0, 0, 24), 542, 22, 798, 90);
  // Starts at y 90, exactly where the dark card ends, and carries the web address label placed at
  // y 92.
  board(QColor(236, 236, 228), 542, 90, 798, 118);
  board(GameColour::Yellow, 0, 572, 800, 592);
  c.Pen.Style = PenStyle::Solid;
}

MailRequest SubmitMail() {
  const TFSUBMIT& f = *FSUBMIT;
  MailRequest mail;
  mail.To = ScoreMailAddress();
  mail.Subject = ScoreMailSubject;
  // With the nickname "Ann", no address or comments and just the first box ticked, the body reads
  // "NICK NAME:Ann EMAIL: Score included:MISSION  c1: c2: c3:". Each table word brings its own
  // trailing space, so two spaces stand before c1.
  std::string body = "NICK NAME:" + Text(f.edNAME) + " EMAIL:" + Text(f.edMAIL) + " Score included:";
  if (f.CB1->isChecked()) body += "MISSION ";
  if (f.CB2->isChecked()) body += "DEATH-M ";
  if (f.CB3->isChecked()) body += "CAMPAIGN ";
  body += " c1:" + Text(f.ED1) + " c2:" + Text(f.ED2) + " c3:" + Text(f.ED3);
  mail.Body = body;
  for (u8 t = 1; t <= 3; ++t) mail.Attachments.push_back(ScoreFilePath(t));
  return mail;
}

void TFSUBMIT::btSENDClick() {
  PlaySoundEffect(ClickSound);
  // A table the game has not made yet goes as an empty one: the mail program refuses a
  // file that does not exist.
  try {
    // Only a missing file is created here; a table that already holds scores is left alone. If a
    // file cannot be written, the handler stops before any mail is made.
    for (u8 t = 1; t <= 3; ++t)
      if (!std::filesystem::exists(ScoreFilePath(t))) ClearScoreFile(t);
  } catch (const DataFileError& e) {
    ShowErrorMessage("Error", std::string(MailErrorText) + "\r" + e.what());
    return;
  }
  const MailOutcome sent = SendMail(SubmitMail());
  if (sent.Result != MailResult::Handed) ShowErrorMessage("Error", std::string(MailErrorText) + "\r" + sent.Reason);
}

void ClearSubmitForm() {
  TFSUBMIT& f = *FSUBMIT;
  for (QLineEdit* e : {f.edNAME, f.edMAIL, f.ED1, f.ED2, f.ED3}) e->clear();
  for (QCheckBox* b : {f.CB1, f.CB2, f.CB3}) b->setChecked(true);
}

void TFSUBMIT::btCANCELClick() {
  PlaySoundEffect(ClickSound);
  ClearSubmitForm();
}

void TFSUBMIT::btBACKClick() {
  PlaySoundEffect(ClickSound);
  Close();
}
