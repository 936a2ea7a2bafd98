#pragma once
// The purchase screen: one grid row per type on sale with its picture, name, statistics,
// price and the units of it put on the purchase list; an info panel with the selected
// type's statistics and fire pattern; PURCHASE, REMOVE and FINISH over the purchase rules.
// Opened from the briefing before a mission and from the HQ during it, left only through
// FINISH. Every opening starts a new, empty purchase list.
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "core/types.h"
#include "platform/canvas.h"
#include "platform/form.h"

class TF6_KUPI : public Form {
 public:
  TF6_KUPI();

  static constexpr int kColumns = 28;
  static constexpr int kFirstSlotColumn = 8;  // slot k of a row is column 7 + k

  QLabel* Label1;  // the title
  QLabel* IMzastava;
  QTableWidget* DG1;
  QLabel* pbISPIS;
  QLabel* Label2;  // "PRODUCTION POINTS:"
  QLabel* LbLOVA;
  QPushButton* btKUPI;
  QPushButton* btVRATI;
  QLabel* Label3;  // "RESTRICTION:"
  QLabel* lbREST1;
  QLabel* lbREST2;
  QPushButton* BTfinish;

  // The panel picture, 205 x 145, alive from the opening to the close.
  QImage InfoBitmap;

  void FormShow();
  void FormPaint();
  void FormClose();
  // Draws cell (column, row) whose rectangle starts at (left, top) of `canvas`.
  void DG1DrawCell(int column, int row, Canvas& canvas, int left, int top, bool selected);
  void DG1SelectCell(int row);
  void btKUPIClick();
  void btVRATIClick();
  void BTfinishClick();

  void DrawInfoPanel(u16 type, bool show);
  void DrawInfoStat(u16 type, int kind);
  void EraseInfoBars(int kind);
  void DrawFirePattern(u16 type);

  // The grid's selected row, 1..41.
  int SelectedRow() const;
  // Selects grid row `row` as a click on it would.
  void SelectRow(int row);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Canvas InfoCanvas() { return Canvas(&InfoBitmap); }
  void ShowPoints();
  void ShowInfoBitmap();
};

extern TF6_KUPI* F6_KUPI;

// Empties the purchase list: every count 0, every slot empty.
void InitPurchaseTables();

// A statistic of a grid row: the value in bold and, above 0, one bar of 3 x 6 pixels per
// point in `colour`, in the cell at (left, top).
void DrawGridStatCell(Canvas& canvas, int left, int top, int value, const QColor& colour);
