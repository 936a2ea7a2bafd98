#pragma once
// The scenario selection: the scenarios of the current kind of game, one row each. Taking
// a row over puts its key values into the game state, loads its details and map and shows
// a preview: a small picture of the map for a death match or a mission, a window of the
// side's campaign picture for a campaign. START GAME goes on to the briefing (or to the
// nation text of a campaign), BACK TO MENU returns.
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <array>
#include <string>

#include "core/pstring.h"
#include "core/rangearray.h"
#include "core/types.h"
#include "frontend/screenfiles.h"
#include "platform/controls.h"
#include "platform/form.h"

struct SelectionRow {
  u16 Number = 0;
  u8 Code = 0;
  PString<19> Name;
  u8 PlayerSide = 0;
  u8 EnemySide = 0;
  u16 MapNumber = 0;
  u16 ProductionPoints = 0;
  u8 FirstMissionCode = 0;
};

constexpr long SelectionRowsMax = 56;

// The listed scenarios, rows 1..SelectionRowCount in file order; a kind with more rows than
// the table holds shows its first 56.
extern RangeArray<SelectionRow, 1, SelectionRowsMax> SelectionRows;
extern long SelectionRowCount;

// Pixels per map cell of the preview; it keeps its value for a map width it has no size for.
extern i32 PreviewCellSize;

// The preview's cell size for the longer side of a map: 5 for 18..36, 42..48 and 54..60, 3 for 66..96,
// and `previous` for any other width.
i32 PreviewCellSizeFor(i32 mapSide, i32 previous);

// Fills SelectionRows with the records of SCENARIO.FLS whose kind is GameType.
void LoadScenarioRows();

class TF04_SIDE : public Form {
 public:
  TF04_SIDE();

  QTableWidget* dg1;
  QLabel* LBtipIGRE;
  QLabel* IM1zastava;
  QLabel* IM2zastava;
  QLabel* lbHUMAN;
  QLabel* LbVS;
  QLabel* lbPC;
  QLabel* lbOBJ1;
  QLabel* lbCILJ1;
  QLabel* lbOBJ2;
  QLabel* lbCILJ2;
  QLabel* lbTIME;
  QLabel* lbVREME;
  QLabel* Label1;
  QLabel* lbPARE;
  QPushButton* SBtNEXT;
  QPushButton* SBtBACK;
  QGroupBox* GBox1;
  QGroupBox* GBOX2;
  QGroupBox* GBox3;
  std::array<QRadioButton*, 12> RBt{};  // RBt[1]..RBt[11]
  QLabel* Lb11;
  QLabel* Lb22;
  QLabel* Lb33;
  QLabel* Lb1SIDE;
  QLabel* Lb2MAP;
  QLabel* Lb3RES;

  // The menu's preparation for a new game of `kind`: the objective and versus components
  // shown for a death match or a mission and hidden for a campaign, START GAME off, the
  // side, map and resource choosers hidden.
  void PrepareForKind(u8 kind);

  void ReloadScenarioList();
  void FormShow();
  void FormActivate();
  void FormPaint();
  void SetUpSelectionGrid();
  // Takes row r (1..) over.
  void dg1SelectCell(long r);
  void ShowSideFlags(u8 playerSide, u8 enemySide);
  void DrawSelectionPreview();
  void ShowScenarioDetails(u16 n);
  void SBtNEXTClick();
  void SBtBACKClick();
  void ApplySideButton(int b);

  // True once when the briefing that START GAME opened could not start: the caller shows
  // the selection again, which takes the same row over anew.
  bool TakeReturn();

  // Its pictures: one that cannot be read sends the player back to the menu.
  ScreenFiles files{*this};

  // The grid's current row (1..), 0 for none.
  long CurrentRow() const;
  // Makes r the current row; a change takes the row over as a click would.
  void SetCurrentRow(long r);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillGrid();
  void ShowCurrentRow();
  void ShowFlag(QLabel* flag, u8 side);
  // Puts the row's values into the game state and loads its files; what keeps the game
  // from starting, or "".
  std::string TakeRowOver(const SelectionRow& row);
  // A message over the form whose closing leaves the chosen row as it is.
  void Report(const std::string& problem);
  bool reporting_ = false;
  bool returnPending_ = false;
  bool returning_ = false;

  // The grid's current row, kept as the list's own: it starts on row 1 and stays where it
  // is when the list is filled again.
  long currentRow_ = 1;
};

extern TF04_SIDE* F04_SIDE;
