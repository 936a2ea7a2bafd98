#pragma once
// The mission picture: the scenario's picture and title on black between the briefing
// and the first turn; a click closes it.
#include <QLabel>
#include <string>

#include "core/pstring.h"
#include "core/types.h"
#include "platform/form.h"

class TF_JPG : public Form {
 public:
  TF_JPG();

  QLabel* Label1;
  QLabel* Label2;

  void FormActivate();
  void FormPaint();
  void FormClick();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

extern TF_JPG* F_JPG;

// The picture of BMP/1 shown for scenario `code`.
PString<4> MissionPictureName(u8 code);
// Where a picture of `width` x `height` is drawn: centred above the "CLICK TO CONTINUE" line.
int MissionPictureLeft(int width);
int MissionPictureTop(int height);
