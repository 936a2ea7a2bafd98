// Links the game logic without any screen, sound or X library; the build fails if it pulls one in.
#include "state/gamestate.h"

int main() {
  ResetGameState();
  ResetCampaignState();
  return IsPlayerUnitId(60001) ? 0 : 1;
}
