#pragma once
// The developer's service window: the whole game state as text in four lists (the game
// variables and the computer's groups; the player's units and the contact lists; the
// computer's units; the computer's zones with their sectors and lanes). It is refilled on
// every paint, so it always shows the state of that moment, and it changes nothing.
#include <QListWidget>
#include <string>
#include <vector>

#include "platform/form.h"

// The lines of the four lists, as the state stands now.
struct ServiceDump {
  std::vector<std::string> LB, LB2, LB3, LB4;
};
ServiceDump BuildServiceDump();

class TFservis : public Form {
 public:
  TFservis();

  QListWidget* LB;
  QListWidget* LB2;
  QListWidget* LB3;
  QListWidget* LB4;

  void FormPaint();
};

extern TFservis* Fservis;

// Shows the service window without a modal loop; the development build's INFO on the game
// screen does this. Nothing happens in a release build (GFINALE 1).
void ShowServiceDump();
