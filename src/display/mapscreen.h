#pragma once
// The display's part of the screen seam: the cell, view, mini-map, range-circle, sound and
// pause calls of the rules, drawn on the surfaces bound in Surfaces. The game screen
// derives from it and adds the report list, the message form, the explosion, the fire wait,
// the end of the mission, the info panel, the ship status strip and the REPAIR button.
#include "rules/screen.h"

class MapScreen : public Screen {
 public:
  void RedrawCell(i32 x, i32 y) override;
  void RedrawView() override;
  void UpdateMinimapCell(i32 x1, i32 y1, i32 x2, i32 y2) override;
  void RedrawMiniMap() override;
  void DrawMiniMapFrame(i32 originX, i32 originY) override;
  void ToggleRangeCircle(u16 unit) override;
  void DrawExplosionFrame(i32 x, i32 y, u8 picture) override;
  void PlaySound(u8 code) override;
  void Pause(i32 ms) override;
  // The rules' message boxes are the platform's standard ones.
  void ShowMessageBox(const std::string& text) override;
};
