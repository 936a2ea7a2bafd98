/*
 * Forwards the rules' screen calls one to one to the display's free functions and keeps no state
 * of its own. Where a method shares its name with the free function, the leading :: is essential:
 * without it the method would call itself without end.
 */
#include "display/mapscreen.h"

#include "core/clock.h"
#include "display/minimap.h"
#include "display/sound.h"
#include "display/views.h"
#include "platform/messagebox.h"

void MapScreen::RedrawCell(i32 x, i32 y) { ShowMapCell(x, y); }
void MapScreen::RedrawView() { RedrawCurrentView(); }
void MapScreen::UpdateMinimapCell(i32 x1, i32 y1, i32 x2, i32 y2) { ::UpdateMinimapCell(x1, y1, x2, y2); }
void MapScreen::RedrawMiniMap() { ::RedrawMiniMap(); }
void MapScreen::DrawMiniMapFrame(i32 originX, i32 originY) { ::DrawMiniMapFrame(originX, originY); }
void MapScreen::ToggleRangeCircle(u16 unit) { DrawRangeCircle(unit); }
void MapScreen::DrawExplosionFrame(i32 x, i32 y, u8 picture) { ShowMapCell(x, y, picture); }
void MapScreen::PlaySound(u8 code) { PlaySoundEffect(code); }
void MapScreen::Pause(i32 ms) { Delay(ms); }
void MapScreen::ShowMessageBox(const std::string& text) { ::ShowMessage(text); }
