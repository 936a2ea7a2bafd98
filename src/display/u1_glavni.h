#pragma once
// The game screen: the map box with its edge strips, the mini-map, the info panel, the
// control panel with the report list, and the orders given with the mouse on the map. It is
// the screen the rules talk to while a mission is played.
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <string>

#include "core/types.h"
#include "display/mapscreen.h"
#include "platform/form.h"
#include "platform/paintbox.h"

class TForm1 : public Form, public MapScreen {
 public:
  TForm1();
  ~TForm1() override;

  // ---- components, at the places of the layout ----
  PaintBox* EKR;                                // the map box (1, 1), 588 x 588
  PaintBox *Plevi, *Pgore, *Pdole, *Pdesni;     // the edge strips that scroll the view
  PaintBox* SMPBox;                             // the mini-map, placed by LayoutMiniMap
  PaintBox* StatusStrip;                        // the ship status strip (0, 592), 595 x 6
  PaintBox* ISPIS;                              // the info panel (590, 200), 205 x 290, navy
  PaintBox* PBAVION;                            // the air deployment list (590, 208), 195 x 255
  QFrame* Panel1;                               // the control panel (590, 466), 207 x 131
  QPushButton *btHQ, *sbtSTR;                   // in Panel1
  QListWidget* LBinfo;                          // report lines, the newest at the top
  QLabel *lbT, *LBpare, *lbX, *lbY;             // turn, production points, hovered cell
  QLabel* lbENDTURNPORUKA;                      // the phase banners
  QLabel* IMAGEpaneL;                           // the strip picture at the panel's foot
  QPushButton *btSTAND, *BtREPAIR;              // the two order buttons
  QPushButton *BtPARE, *BTinfo;                 // developer controls
  QLabel* LbSKOR;
  QTimer *T1SKROL, *Tblink, *TMavion;

  // The info panel's pictures: the buffer a block is drawn into before it is copied onto
  // ISPIS, and the grounds of the player's and of the computer's block.
  QImage InfoPanelBuffer;
  QImage PlayerInfoBackground;
  QImage EnemyInfoBackground;
  bool InfoBitmapsMade = false;

  // The rubber band on the map box, in map-box pixels.
  QPoint RubberBandStart, RubberBandEnd;
  u16 ScrollDirection = 0;  // 1 west, 2 east, 3 north, 4 south

  // A mission is on the screen: from the activation that opens it until the screen closes,
  // also while the screen is hidden behind the purchases.
  bool HoldsMission() const { return activated_; }

  // ---- handlers ----
  void FormActivate();
  void FormPaint();
  void ShowTurnAndPoints();
  void FormKeyDown(int& key, Qt::KeyboardModifiers shift);
  void FormClose();
  void EdgeMouseMove(u16 direction);
  void StopScrolling();
  void T1SKROLTimer();
  void ScrollByOneCell(i32 originX, i32 originY, i32 columnOffset, i32 rowOffset);
  void SMPBoxMouseDown(int x, int y);
  void sbtSTRClick();
  void EKRMouseDown(Qt::MouseButton button, int x, int y);
  void EKRMouseMove(int x, int y);
  void EKRMouseUp(int x, int y);
  void TblinkTimer();
  void btHQClick();
  void btSTANDClick();
  void BtREPAIRClick();
  void BtPAREClick();
  void BTinfoClick();
  void MoveGroup(u8 tx, u8 ty);
  void DrawGroupRoute(u16 unit);

  // The view's cell pitch in pixels: 42 tactical, 21 or 30 strategic.
  i32 CellPitch() const;
  // The map cell under map-box pixel (x, y) with the view's pitch.
  QPoint CellFromPixel(int x, int y) const;

  // ---- the rules' screen ----
  void InsertReportLine(const std::string& line) override;
  void ShowMessage(u8 code) override;
  void AnimateExplosion(i32 x, i32 y) override;
  void Pause(i32 ms) override;
  void WaitForFireTarget() override;
  void DrawUnitInfo(u16 unit, u8 mode) override;
  void DrawCombatStatBar(u16 unit, u8 row) override;
  void DrawShipStatusStrip() override;
  void EndMission() override;
  bool IsGameScreenActive() override;
  void ShowPhaseLabel(const std::string& caption, u32 background, u32 text) override;
  void HidePhaseLabel() override;
  void EnableRepairButton(bool enabled) override;
  void ShowScore(const std::string& productionPoints, const std::string& score) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void SetUpMission();
  void RedrawUnitCell(u16 id);
  void DissolveGroup();
  void DrawBand(QPoint to);

  bool settingUp_ = false;     // the turn-0 or load set-up is running
  bool loadSetUpDone_ = false; // the set-up of the load that JustLoaded tells of has run
  bool exiting_ = false;
  bool activated_ = false;     // since it was last shown, until it closes
  QImage stripScratch_;        // the ship status strip is drawn here first
  QPixmap panelStrip_;         // the picture at the panel's foot, read at the first paint
};

extern TForm1* Form1;
