#pragma once
// The fleet form that the HQ opens on one of two pages (FleetPage): 1 the order of battle,
// every living player unit in the panel of its category; 2 the losses, the player's lost
// units and the destroyed enemy units from the loss log with a count per class code. The
// page is drawn anew from the game state at every paint; OK closes the form.
#include <QImage>
#include <QPushButton>
#include <array>
#include <string>

#include "core/types.h"
#include "platform/canvas.h"
#include "platform/form.h"

struct FleetPanel {
  const char* Caption;
  int CaptionX, CaptionY;
  int X, Y;       // origin of the first slot
  int PerRow;
  int Capacity;   // 0: not limited
  int SlotHeight; // 84 for the two-cell ships, 42 otherwise
  u8 Counter;
};

// The eight panels of the order of battle, by category 1..8.
extern std::array<FleetPanel, 9> FleetPanels;
// The category of a unit type on the order of battle: 1 carriers, 2 battleships,
// 3 cruisers, 4 destroyers, 5 escorts, 6 submarines, 7 aircraft, 8 transporters and
// auxiliaries; 0 for a type that has none.
int FleetCategory(u8 type);

struct LossClassCell {
  std::string Code;  // empty: no cell
  u8 Count = 0;
};
// The losses page's 12 rows x 4 cells of class codes and counts (rows and cells from 1).
extern std::array<std::array<LossClassCell, 5>, 13> LossClassTable;
// The row and cell of a type's class code in LossClassTable; false for a type without one.
bool LossClassCellOf(u8 type, int& row, int& cell);
// The losses page's row in which a type's pictures are drawn; 0 for none.
int LossPictureRow(u8 type);

class TF90_FLOTA : public Form {
 public:
  TF90_FLOTA();

  QPushButton* btOK;
  // The page, loaded from its file and drawn on at every paint.
  QImage FleetPagePicture;

  void FormPaint();
  void btOKClick();

 private:
  void DrawOrderOfBattle(Canvas& c);
  void DrawLosses(Canvas& c);
  void DrawLossesOfSide(Canvas& c, u8 side, int x);
};

extern TF90_FLOTA* F90_FLOTA;
