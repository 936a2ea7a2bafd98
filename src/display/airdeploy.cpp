#include "display/airdeploy.h"

// The list and its hint come with the air deployment's own screen.
void ShowDeploymentPanel() {}
void DrawDeploymentLine(u16, u8) {}
void EndAirDeployment() {}
void PBAVIONMouseDown(int, int) {}
void TMavionTimer() {}
