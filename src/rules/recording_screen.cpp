/*
 * Turns screen calls into entries of one list, Calls, so that a test can check what the rules
 * asked for and in which order. Numbers go into A to D and strings into Text, and CallsOf and
 * ReportLines filter the list afterwards. Two calls can also run code supplied by the test:
 * ShowMessage through OnMessage and WaitForFireTarget through FireOrder. Both record themselves
 * first, so whatever those callbacks draw comes later in the list.
 */
#include "rules/recording_screen.h"

#include "state/gamestate.h"

namespace {

// Numbers a call does not have stay 0, so whole entries can be compared with ==: PlaySound(254) is
// recorded as A = 254, B = C = D = 0 and an empty Text.
ScreenCall Call(ScreenCallKind kind, i32 a = 0, i32 b = 0, i32 c = 0, i32 d = 0) {
  ScreenCall call;
  call.Kind = kind;
  call.A = a;
  call.B = b;
  call.C = c;
  call.D = d;
  return call;
}

}  // namespace

void RecordingScreen::RedrawCell(i32 x, i32 y) { Calls.push_back(Call(ScreenCallKind::RedrawCell, x, y)); }
void RecordingScreen::RedrawView() { Calls.push_back(Call(ScreenCallKind::RedrawView)); }
void RecordingScreen::UpdateMinimapCell(i32 x1, i32 y1, i32 x2, i32 y2) {
  Calls.push_back(Call(ScreenCallKind::UpdateMinimapCell, x1, y1, x2, y2));
}
void RecordingScreen::RedrawMiniMap() { Calls.push_back(Call(ScreenCallKind::RedrawMiniMap)); }
void RecordingScreen::DrawMiniMapFrame(i32 originX, i32 originY) {
  Calls.push_back(Call(ScreenCallKind::DrawMiniMapFrame, originX, originY));
}
void RecordingScreen::ToggleRangeCircle(u16 unit) { Calls.push_back(Call(ScreenCallKind::ToggleRangeCircle, unit)); }
void RecordingScreen::InsertReportLine(const std::string& line) {
  ScreenCall call = Call(ScreenCallKind::InsertReportLine);
  call.Text = line;
  Calls.push_back(call);
}
void RecordingScreen::PlaySound(u8 code) { Calls.push_back(Call(ScreenCallKind::PlaySound, code)); }
void RecordingScreen::Pause(i32 ms) { Calls.push_back(Call(ScreenCallKind::Pause, ms)); }
void RecordingScreen::ShowMessage(u8 code) {
  Calls.push_back(Call(ScreenCallKind::ShowMessage, code));
  // The callback is optional and runs before ShowMessage returns, so state it changes is already
  // changed when the rules go on.
  if (OnMessage) OnMessage(code);
}
void RecordingScreen::AnimateExplosion(i32 x, i32 y) { Calls.push_back(Call(ScreenCallKind::AnimateExplosion, x, y)); }
void RecordingScreen::EndMission() { Calls.push_back(Call(ScreenCallKind::EndMission)); }
void RecordingScreen::DrawExplosionFrame(i32 x, i32 y, u8 picture) {
  Calls.push_back(Call(ScreenCallKind::DrawExplosionFrame, x, y, picture));
}
void RecordingScreen::DrawUnitInfo(u16 unit, u8 mode) { Calls.push_back(Call(ScreenCallKind::DrawUnitInfo, unit, mode)); }
void RecordingScreen::DrawCombatStatBar(u16 unit, u8 row) {
  Calls.push_back(Call(ScreenCallKind::DrawCombatStatBar, unit, row));
}
void RecordingScreen::DrawShipStatusStrip() { Calls.push_back(Call(ScreenCallKind::DrawShipStatusStrip)); }
// A plain query: it answers from the field and leaves no entry in Calls.
bool RecordingScreen::IsGameScreenActive() { return GameScreenActive; }
void RecordingScreen::ShowPhaseLabel(const std::string& caption, u32 background, u32 text) {
  ScreenCall call = Call(ScreenCallKind::ShowPhaseLabel, static_cast<i32>(background), static_cast<i32>(text));
  call.Text = caption;
  Calls.push_back(call);
}
void RecordingScreen::HidePhaseLabel() { Calls.push_back(Call(ScreenCallKind::HidePhaseLabel)); }
void RecordingScreen::EnableRepairButton(bool enabled) {
  Calls.push_back(Call(ScreenCallKind::EnableRepairButton, enabled ? 1 : 0));
}
void RecordingScreen::ShowScore(const std::string& productionPoints, const std::string& score) {
  ScreenCall call = Call(ScreenCallKind::ShowScore);
  call.Text = productionPoints + " " + score;
  Calls.push_back(call);
}
void RecordingScreen::ShowMessageBox(const std::string& text) {
  ScreenCall call = Call(ScreenCallKind::ShowMessageBox);
  call.Text = text;
  Calls.push_back(call);
}

void RecordingScreen::WaitForFireTarget() {
  Calls.push_back(Call(ScreenCallKind::WaitForFireTarget));
  // GameMode is tested again before each click, so a shot that sets it to 1 ends the wait and the
  // clicks left over serve the next one. With three clicks queued and the first one valid, two
  // remain.
  while (GameMode == 2 && !ScriptedFireClicks.empty()) {
    const FireClick click = ScriptedFireClicks.front();
    // Removed before FireOrder runs, so a wait started from inside the order cannot play the same
    // click again.
    ScriptedFireClicks.pop_front();
    if (FireOrder) FireOrder(click.X, click.Y);
  }
  // Reached with GameMode still 2 only when the clicks ran out; without this the rules would still
  // be waiting for a target.
  if (GameMode == 2) GameMode = 1;
}

std::vector<ScreenCall> RecordingScreen::CallsOf(ScreenCallKind kind) const {
  std::vector<ScreenCall> out;
  for (const ScreenCall& call : Calls)
    if (call.Kind == kind) out.push_back(call);
  return out;
}

// Follows the order of the calls, the reverse of the on-screen list, where the newest line is on
// top.
std::vector<std::string> RecordingScreen::ReportLines() const {
  std::vector<std::string> out;
  for (const ScreenCall& call : CallsOf(ScreenCallKind::InsertReportLine)) out.push_back(call.Text);
  return out;
}
