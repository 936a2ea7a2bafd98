#pragma once
// A screen for tests: it records every call in order, never waits, and plays back scripted
// fire clicks while the rules wait for a target.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "rules/screen.h"

enum class ScreenCallKind {
  RedrawCell, RedrawView, UpdateMinimapCell, RedrawMiniMap, DrawMiniMapFrame, ToggleRangeCircle,
  InsertReportLine, PlaySound, Pause, ShowMessage, AnimateExplosion, WaitForFireTarget, EndMission,
  DrawExplosionFrame, DrawUnitInfo, DrawCombatStatBar, DrawShipStatusStrip, ShowPhaseLabel, HidePhaseLabel,
  EnableRepairButton, ShowScore, ShowMessageBox,
};

struct ScreenCall {
  ScreenCallKind Kind{};
  i32 A = 0, B = 0, C = 0, D = 0;  // the call's numbers, in order
  std::string Text;                // a report line, a phase label's caption, a message box's
                                   // text, or the two score labels joined by a blank

  bool operator==(const ScreenCall&) const = default;
};

struct FireClick {
  i32 X = 0, Y = 0;
};

class RecordingScreen : public Screen {
 public:
  std::vector<ScreenCall> Calls;
  // Played one by one through FireOrder while GameMode is 2; when they run out the wait
  // ends as if the player had stopped giving targets (GameMode := 1).
  std::deque<FireClick> ScriptedFireClicks;
  std::function<void(i32 x, i32 y)> FireOrder;
  // What IsGameScreenActive answers.
  bool GameScreenActive = true;
  // Called after a ShowMessage is recorded, as if the form ran while the player read it.
  std::function<void(u8 code)> OnMessage;

  void RedrawCell(i32 x, i32 y) override;
  void RedrawView() override;
  void UpdateMinimapCell(i32 x1, i32 y1, i32 x2, i32 y2) override;
  void RedrawMiniMap() override;
  void DrawMiniMapFrame(i32 originX, i32 originY) override;
  void ToggleRangeCircle(u16 unit) override;
  void InsertReportLine(const std::string& line) override;
  void PlaySound(u8 code) override;
  void Pause(i32 ms) override;
  void ShowMessage(u8 code) override;
  void AnimateExplosion(i32 x, i32 y) override;
  void WaitForFireTarget() override;
  void EndMission() override;
  void DrawExplosionFrame(i32 x, i32 y, u8 picture) override;
  void DrawUnitInfo(u16 unit, u8 mode) override;
  void DrawCombatStatBar(u16 unit, u8 row) override;
  void DrawShipStatusStrip() override;
  bool IsGameScreenActive() override;
  void ShowPhaseLabel(const std::string& caption, u32 background, u32 text) override;
  void HidePhaseLabel() override;
  void EnableRepairButton(bool enabled) override;        // A 1 or 0
  void ShowScore(const std::string& productionPoints, const std::string& score) override;
  void ShowMessageBox(const std::string& text) override;

  // The calls of one kind, in order.
  std::vector<ScreenCall> CallsOf(ScreenCallKind kind) const;
  // The report lines, oldest first.
  std::vector<std::string> ReportLines() const;
};
