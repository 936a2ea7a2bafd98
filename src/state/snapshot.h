#pragma once
// A copy of the whole state of a game, to put back when an operation that changes it
// part by part (loading a saved game) finds a fault half-way: the running game stays as
// it was.
#include <memory>

struct GameStateSnapshot;

struct GameStateSnapshotDeleter {
  void operator()(GameStateSnapshot* snapshot) const;
};
using GameStateSnapshotPtr = std::unique_ptr<GameStateSnapshot, GameStateSnapshotDeleter>;

// The tables (units, map, overlays, groups, zones, ports, lists, objectives, scenario,
// campaign) and every game variable that a reset, a scenario, a map or a load writes.
GameStateSnapshotPtr TakeGameStateSnapshot();
void RestoreGameStateSnapshot(const GameStateSnapshot& snapshot);
