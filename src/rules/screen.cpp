#include "rules/screen.h"

#include "state/gamestate.h"

namespace {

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
  // Nobody can click: the wait ends as if the player gave no target.
  void WaitForFireTarget() override { GameMode = 1; }
  void EndMission() override {}
  // Nothing else can be active: the rules run as if the game screen were.
  bool IsGameScreenActive() override { return true; }
  void ShowPhaseLabel(const std::string&, u32, u32) override {}
  void HidePhaseLabel() override {}
  void EnableRepairButton(bool) override {}
  void ShowScore(const std::string&, const std::string&) override {}
  void ShowMessageBox(const std::string&) override {}
};

QuietScreen quiet;
Screen* installed = nullptr;

}  // namespace

Screen& TheScreen() { return installed ? *installed : quiet; }

void InstallScreen(Screen* screen) { installed = screen; }
