#include "rules/turns.h"

namespace {

EnemyPhaseHook enemyPhase = nullptr;

}  // namespace

void InstallEnemyPhase(EnemyPhaseHook hook) { enemyPhase = hook; }

void RunInstalledEnemyPhase() {
  if (enemyPhase) enemyPhase();
}

void StartPlayerTurn() {}
void SelectNextUnit() {}
void EndPlayerPhase() {}
void SelectUnit(u8, u8) {}
void DeselectUnit() {}
void EnsureUnitVisible(u16) {}
