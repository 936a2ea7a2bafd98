#pragma once
// The seam between the rules and the screen. The rules change the game's tables and then
// tell the screen what to show through this one interface; the game screen implements it,
// the tests use a recording implementation that never waits. Game state itself (the view
// origin included) stays in the global tables, not behind the seam.
#include <string>

#include "core/types.h"

class Screen {
 public:
  virtual ~Screen() = default;

  // Renders map cell (x, y) as the current view shows it (terrain, or the unit standing
  // there) at its place in the map box; a cell outside the view changes nothing visible.
  virtual void RedrawCell(i32 x, i32 y) = 0;
  // Redraws the whole of the view that is shown (after the view origin moved).
  virtual void RedrawView() = 0;
  // Repaints mini-map cell (x1, y1) as terrain when both are non-zero, then paints cell
  // (x2, y2) as the unit standing there when either is non-zero.
  virtual void UpdateMinimapCell(i32 x1, i32 y1, i32 x2, i32 y2) = 0;
  // Repaints the whole mini-map with its frame.
  virtual void RedrawMiniMap() = 0;
  // Draws the mini-map frame for a view origin; drawn again at the same origin it erases.
  virtual void DrawMiniMapFrame(i32 originX, i32 originY) = 0;
  // Draws, or drawn again erases, the weapon-range circle of a player unit.
  virtual void ToggleRangeCircle(u16 unit) = 0;
  // A report line at the top of the information list, newest first.
  virtual void InsertReportLine(const std::string& line) = 0;
  virtual void PlaySound(u8 code) = 0;
  // A busy wait that processes no input.
  virtual void Pause(i32 ms) = 0;
  // Shows the message form for MessageCode `code` modally; returns when it is closed. A
  // message form still showing is closed first.
  virtual void ShowMessage(u8 code) = 0;
  // Plays the explosion frames over map cell (x, y).
  virtual void AnimateExplosion(i32 x, i32 y) = 0;
  // Renders map cell (x, y) with ExplosionImages picture `picture` (0..3 hit, 4..7 destroyed)
  // over it and shows it at its place in the map box: one frame of a shot.
  virtual void DrawExplosionFrame(i32 x, i32 y, u8 picture) = 0;
  // Lets the player pick fire targets: input is processed (each valid right click fires
  // one shot through the rules and sets GameMode to 1; any other click changes nothing)
  // until GameMode is no longer 2 or the program is closing. The HQ button stays disabled
  // while it waits. A return without a shot ends the rules' fire wait.
  virtual void WaitForFireTarget() = 0;
  // The info panel: a unit's block in full (mode 1) or cleared (mode 0).
  virtual void DrawUnitInfo(u16 unit, u8 mode) = 0;
  // One bar of a unit's block on the info panel: row 1 FIRE, row 2 ARMOR.
  virtual void DrawCombatStatBar(u16 unit, u8 row) = 0;
  // The ship status strip under the map box.
  virtual void DrawShipStatusStrip() = 0;
  // The mission is over: the end form follows.
  virtual void EndMission() = 0;
  // True while the game screen is the active form (no HQ form or message over it).
  virtual bool IsGameScreenActive() = 0;
  // Shows the phase label with `caption` in the colours given as 0xRRGGBB and repaints it
  // at once (the pauses between the phase banners process no messages).
  virtual void ShowPhaseLabel(const std::string& caption, u32 background, u32 text) = 0;
  virtual void HidePhaseLabel() = 0;
  // Enables or disables the REPAIR button.
  virtual void EnableRepairButton(bool enabled) = 0;
  // Rewrites the production-point and score labels with these texts.
  virtual void ShowScore(const std::string& productionPoints, const std::string& score) = 0;
  // A message box with the text and an OK button; returns when it is closed.
  virtual void ShowMessageBox(const std::string& text) = 0;
};

// A screen that shows nothing and never waits: every fire wait ends at once as if the
// player gave no target, and the game screen is always the active form. The screen the
// rules talk to until another is installed; headless drivers build on it.
class QuietScreen : public Screen {
 public:
  void RedrawCell(i32, i32) override {}
  void RedrawView() override {}
  void UpdateMinimapCell(i32, i32, i32, i32) override {}
  void RedrawMiniMap() override {}
  void DrawMiniMapFrame(i32, i32) override {}
  void ToggleRangeCircle(u16) override {}
  void InsertReportLine(const std::string&) override {}
  void PlaySound(u8) override {}
  void Pause(i32) override {}
  void ShowMessage(u8) override {}
  void AnimateExplosion(i32, i32) override {}
  void DrawExplosionFrame(i32, i32, u8) override {}
  void DrawUnitInfo(u16, u8) override {}
  void DrawCombatStatBar(u16, u8) override {}
  void DrawShipStatusStrip() override {}
  void WaitForFireTarget() override;
  void EndMission() override {}
  bool IsGameScreenActive() override { return true; }
  void ShowPhaseLabel(const std::string&, u32, u32) override {}
  void HidePhaseLabel() override {}
  void EnableRepairButton(bool) override {}
  void ShowScore(const std::string&, const std::string&) override {}
  void ShowMessageBox(const std::string&) override {}
};

// The screen the rules talk to. Until one is installed it is a quiet one.
Screen& TheScreen();
// Installs `screen` (not owned); nullptr puts the quiet one back.
void InstallScreen(Screen* screen);
