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
  // Nobody can click: the wait ends as if the player gave no target.
  void WaitForFireTarget() override { GameMode = 1; }
  void EndMission() override {}
  void ShowUnitInfo(u16, bool) override {}
  void ShowScore(const std::string&, const std::string&) override {}
  void EnableRepairButton(bool) override {}
  void ShowMessageBox(const std::string&) override {}
};

QuietScreen quiet;
Screen* installed = nullptr;

}  // namespace

Screen& TheScreen() { return installed ? *installed : quiet; }

void InstallScreen(Screen* screen) { installed = screen; }
