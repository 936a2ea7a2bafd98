#pragma once
// The start of every test of the game's forms: the application, a fake clock, the built game
// folder, the unit types, the sprite sheets (cut once a program), a clean game and campaign,
// and the sixteen forms.
#include "../platform/app.h"
#include "core/clock.h"
#include "core/paths.h"
#include "display/graphics.h"
#include "frontend/forms.h"
#include "state/gamestate.h"
#include "state/scenario.h"
#include "state/unittypes.h"

inline void StartGameForms(FakeClock& clock) {
  TestApp();
  InstallClock(&clock);
  GameFolder = MAREVIA_GAME_DIR;
  InitUnitTypes();
  static bool graphics = false;
  if (!graphics) {
    LoadGraphics();
    graphics = true;
  }
  ResetGameState();
  ResetCampaignState();
  CurrentScenario = ScenarioRecord{};
  CreateForms();
}
