#include "display/infopanel.h"

// The panel's drawing comes with the info panel's own screen; until then the game screen
// shows the panel's navy ground.
void DrawUnitInfo(u16, u8) {}
void DrawCombatStatBar(u16, u8) {}
void DrawGroupPanel() {}
void DrawShipStatusStrip() {}
