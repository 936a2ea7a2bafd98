#pragma once
// Purchased aircraft wait off the map until the player places them: the deployment list
// PBAVION on the game screen names them, a click on a line picks a plane, and the hint
// timer TMavion tells the player how once the game screen is active. A deployment that no
// free land near an own port can take any more ends once the purchase rules sent the
// waiting planes back.
#include "core/types.h"

// Shows and fills the list (the game screen's paint calls it while AirDeploymentMode is set).
void ShowDeploymentPanel();
// One list line: mode 1 draws it, mode 0 removes the picked plane's line after it was placed
// and ends the deployment after the last plane.
void DrawDeploymentLine(u16 plane, u8 mode);
// Ends the deployment: the list gives way to the info panel again.
void EndAirDeployment();
// A click at pixel (x, y) of the list picks the plane of that line.
void PBAVIONMouseDown(int x, int y);
// The timer's step: the hint, once per deployment.
void TMavionTimer();
// The page of the list shown (from 0): a list of more planes than the box holds pages.
extern int DeploymentPage;
