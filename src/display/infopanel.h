#pragma once
// The right-hand side of the game screen that tells about units: the info panel ISPIS with
// an own unit's block on top and a computer unit's below (or the list of a rubber-band
// group), the single bars a shot changes, and the strip under the map box that counts the
// own units that have acted this turn. They draw on Form1's ISPIS, InfoPanelBuffer,
// PlayerInfoBackground, EnemyInfoBackground and its own canvas.
#include "core/types.h"

// A unit's block in full (mode 1) or cleared to its background (mode 0); unit 0 draws the
// background only.
void DrawUnitInfo(u16 unit, u8 mode);
// One bar of a unit's block straight onto the panel: row 1 FIRE, 2 ARMOR, 3 SPEED, 4 SONAR.
void DrawCombatStatBar(u16 unit, u8 row);
// The members of the selected group, on the panel.
void DrawGroupPanel();
// The strip of small boxes under the map box.
void DrawShipStatusStrip();
