#pragma once
// The score mail: from the hall of fame the player mails the three score tables to the
// game's score collection, with a nickname, a contact address, three comment lines and
// which tables the player means to submit. The desktop's mail program shows the mail.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/mail.h"

class TFSUBMIT : public Form {
 public:
  TFSUBMIT();

  QLineEdit* edNAME;
  QLineEdit* edMAIL;
  QCheckBox* CB1;
  QCheckBox* CB2;
  QCheckBox* CB3;
  QLineEdit* ED1;
  QLineEdit* ED2;
  QLineEdit* ED3;
  QPushButton* btSEND;
  QPushButton* btCANCEL;
  QPushButton* btBACK;
  QLabel* lbWEB;

  void FormActivate();
  void FormPaint();
  void btSENDClick();
  void btCANCELClick();
  void btBACKClick();
};

extern TFSUBMIT* FSUBMIT;

// A text the form writes on its ground: the prompts and hints in yellow over a blue copy one
// pixel right and below, and the line on the band along the bottom.
struct SubmitNote {
  int x, y;
  const char* text;
  int size;
  QColor colour;
  bool shadow;
};
const std::vector<SubmitNote>& SubmitNotes();
// What the form's texts and controls stand on: its background picture, the boards under the
// texts and the band.
void PaintSubmitGround(Canvas& c);

// Empties the name, address and comment fields and ticks the three tables.
void ClearSubmitForm();

inline constexpr const char* ScoreMailSubject = "MV:KV Score Submission";
inline constexpr const char* MailErrorText = "Error while trying to send email";

// The score collection's address: the first line of BAZE/MAIL.TXT, which the game ships with
// its default; "" when the file is missing or does not hold an address.
std::string ScoreMailAddress();
// The mail the form describes: the body in one line, the three score files attached whatever
// the boxes show.
MailRequest SubmitMail();

