#pragma once
// The message form: the one small window of the game's news. A caller stores a number in
// MessageCode and shows the form modally; the form builds its lines, colours, picture and
// flag from that number when it is activated, and closes on any click or key. The turn
// banner also offers SAVE GAME.
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <string>

#include "core/types.h"
#include "platform/controls.h"
#include "platform/form.h"

// The texts of the five lines of a message.
struct MessageLines {
  std::string LB1, LB2, LB3, LB4, lb5;
};

// The lines of message `code` as the game state stands; `caption` is the form's caption,
// which code 55 shows on its last line. A code without texts gives five empty lines.
MessageLines BuildMessageLines(u8 code, const std::string& caption);

// How far turn `t` of a victory threshold lies from the turn in play (GVREME):
// "N TURNS" while it is ahead, "LAST TURN" on it, "-" once it has passed.
std::string CountdownText(long t);

// The background picture of message `code`, relative to the game folder.
const char* MessagePicturePath(u8 code);

class TF70_PORUKA : public Form {
 public:
  static constexpr int kClientWidth = 346;
  static constexpr int kClientHeight = 240;

  TF70_PORUKA();

  ClickLabel* LB1;
  ClickLabel* IMzastava;
  ClickLabel* LB2;
  ClickLabel* LB3;
  ClickLabel* LB4;
  ClickLabel* lb5;
  QPushButton* BTsave;

  // The form's caption: the next campaign mission's title for message 55.
  std::string Caption;

  void FormActivate();
  void FormPaint();
  void FormClick();
  void FormKeyDown(int& key, Qt::KeyboardModifiers shift);
  void LB1Click() { FormClick(); }
  void LB2Click();
  void LB3Click() { FormClick(); }
  void LB4Click() { FormClick(); }
  void IMzastavaClick() { FormClick(); }
  void BTsaveClick();

  // The save dialog, titled "Tessen  Save game", in the saved-game folder with `proposed`
  // as the file name; the chosen path, or "" when the player cancels.
  std::string DLsaveExecute(const std::string& proposed);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

extern TF70_PORUKA* F70_PORUKA;

// Saves the running game through the save dialog: the file named there is written whole
// or not at all. `turnStart` saves the turn before (the turn banner's SAVE GAME). A failed
// save says why in a message box and the game goes on with any older file intact.
enum class SaveOutcome { Saved, Cancelled, Failed };
SaveOutcome SaveGameThroughDialog(bool turnStart);

// Puts the name of record `number` of the scenario file into the message form's caption:
// the title of the next campaign mission. A number the file has no record for gives an
// empty caption; a missing or unreadable file is a DataFileError.
void SetMessageTitleFromScenario(u16 number);
