#pragma once
// The right-hand side of the game screen that tells about units: the info panel ISPIS with
// an own unit's block on top and a computer unit's below (or the list of a rubber-band
// group), the single bars a shot changes, and the strip under the map box that counts the
// own units that have acted this turn. They draw on Form1's ISPIS, InfoPanelBuffer,
// PlayerInfoBackground, EnemyInfoBackground and its own canvas.
#include <QColor>
#include <QImage>

#include "core/types.h"
#include "platform/canvas.h"

constexpr int InfoPanelWidth = 205;
constexpr int InfoPanelHeight = 290;
// Where a computer unit's block starts on the panel; a player unit's starts at the top.
constexpr int EnemyBlockTop = 130;
// The top row of the strip under the map box, on the game screen's canvas.
constexpr int StatusStripTop = 592;
constexpr int StatusStripBottom = 598;

// ---- drawn on the game screen ----

// A unit's block in full (mode 1) or cleared to its background (mode 0); unit 0 draws the
// background only.
void DrawUnitInfo(u16 unit, u8 mode);
// One bar of a unit's block straight onto the panel: row 1 FIRE, 2 ARMOR, 3 SPEED, 4 SONAR.
void DrawCombatStatBar(u16 unit, u8 row);
// The members of the selected group, on the panel.
void DrawGroupPanel();

// ---- the same on given pictures ----

// What the info panel is drawn on: the panel itself, the buffer a block is drawn in first,
// and the grounds of the two blocks.
struct InfoPanelSurfaces {
  Canvas* Panel = nullptr;
  QImage* Buffer = nullptr;
  const QImage* PlayerBackground = nullptr;
  const QImage* EnemyBackground = nullptr;
};

void DrawUnitInfoOn(const InfoPanelSurfaces& s, u16 unit, u8 mode);
void DrawCombatStatBarOn(const InfoPanelSurfaces& s, u16 unit, u8 row);
void DrawGroupPanelOn(Canvas& panel);
// The strip of small boxes under the map box, on the form's picture.
void DrawShipStatusStripOn(Canvas& screen);

// The parts of a full block, drawn into `buffer` with the block's origin at (0, 0).
void DrawStatBar(Canvas& buffer, u16 unit, u8 row);
void DrawAttackIcons(Canvas& buffer, u16 unit);
void DrawFirePatternGrid(Canvas& buffer, u16 unit);

// The 7 x 7 fire pattern of a unit of `type` with range `range`, centred at (170, 96): the
// cells it sees lit (aqua for a sonar type, the pattern picture for any other) unless the
// type carries no guns (transports, auxiliaries), and its own cell navy.
void DrawFirePatternCells(Canvas& canvas, u8 type, u8 range);

// The side colour of a unit: navy for the player's, red for the computer's.
QColor SideColour(u16 unit);
