#pragma once
// The tutorial: seven illustrated pages that set the game beside the classic pencil-and-
// paper battleship game, paged with NEXT and BACK. It changes nothing in the game.
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "core/rangearray.h"
#include "platform/form.h"

class TFTUTOR : public Form {
 public:
  TFTUTOR();

  static constexpr int kPages = 7;

  QLabel* Label1;
  QTabWidget* PC;
  RangeArray<QWidget*, 0, kPages - 1> papir{"papir"};
  RangeArray<QLabel*, 0, kPages - 1> Image{"Image"};  // Image0 .. Image6
  QPushButton* btBACK;
  QPushButton* btNEXT;
  QPushButton* btCLOSE;

  void FormActivate();
  void btNEXTClick();
  void btBACKClick();
  void btCLOSEClick();
  void ShowTutorPagePicture();

  int CurrentPage() const { return PC->currentIndex(); }

 private:
  void BuildPage(int page);
};

extern TFTUTOR* FTUTOR;

// The picture of tutorial page `page` (0..6).
const char* TutorPagePicture(int page);
