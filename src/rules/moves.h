#pragma once
// One move order of one unit, for the player and the computer alike: the caller writes
// the target into X2/Y2 and calls MoveUnit, which brings the target inside the unit's
// reach, finds a path of at most ten steps, walks the unit along it cell by cell, lets it
// sweep its surroundings and runs the port and objective rules. A two-cell ship moves as
// bow and stern: the stern always steps into the cell the bow has just left.
#include "core/rangearray.h"
#include "core/types.h"
#include "rules/reach.h"

// One entry of a path: the cell and the heading of the step that enters it (0 east,
// clockwise by 45 degrees: 2 south, 4 west, 6 north).
struct PathStep {
  u8 x = 0, y = 0;
  u8 heading = 0;
};
constexpr i32 MaxPathSteps = 10;
// Entry 0 is the start (with the heading of entry 1), entries 1..n the cells entered by
// the steps; the entries after n are zero.
using MovePath = RangeArray<PathStep, 0, MaxPathSteps>;

// The number of steps of a path: the highest index whose x is non-zero.
i32 PathLength(const MovePath& path);

// Working data of BuildPath: node 0 is the start.
struct PathNode {
  u8 x = 0, y = 0;
  i32 parent = 0;
  u8 heading = 0;
};
// Every cell of the search window besides the start, and the start.
using PathNodeList = RangeArray<PathNode, 0, (2 * MaxReach + 1) * (2 * MaxReach + 1) - 1>;

struct NearestCell {
  u8 x = 0, y = 0;
  i32 ring = 0;
};

constexpr bool OrthogonalSteps = false;
constexpr bool DiagonalSteps = true;
constexpr bool BowStep = false;
constexpr bool SternStep = true;

// Executes the order in X2/Y2 of unit `id` (0 does nothing).
void MoveUnit(u16 id);
// Fills ReachGrid for the unit and rewrites X2/Y2 to a reachable free cell, or to (0, 0)
// when there is none.
void ClampMoveTarget(u16 id);
// The first reachable cell near (x, y) that passes the spacing rule; (0, 0, 0) when none.
NearestCell FindNearestFreeReachable(u16 id, i32 x, i32 y);
// False when the mover is a computer ship that would end its move beside another
// computer unit.
bool PassesSpacingRule(u16 id, i32 x, i32 y);
// A path of at most `speed` steps from (x, y) to (x2, y2) over the cells of ReachGrid;
// empty (entry 0 = the start, heading 0) when the target is not found.
void BuildPath(i32 x, i32 y, i32 x2, i32 y2, u8 speed, MovePath& path);
// The search state of BuildPath, shared with ExpandPathNode.
struct PathSearch {
  i32 startX = 0, startY = 0;
  PathNodeList nodes{"PathNodes"};
  i32 count = 0;  // nodes in use
  RangeArray2D<u8, -MaxReach, MaxReach, -MaxReach, MaxReach> visited{"PathVisited"};
};
// Appends the passable, unvisited neighbours of node `node` of one kind of step.
void ExpandPathNode(PathSearch& search, i32 node, bool diagonal);
// Moves unit or stern `id` one cell on the map and on screen; newX or newY 0 does nothing.
void MoveOneStep(u16 id, i32 oldX, i32 oldY, i32 newX, i32 newY, u8 heading, bool stern);
// True when the cell lies in the tactical view.
bool IsCellInView(i32 x, i32 y);
// 1 for v <= 0, MapWidth for v > MapWidth, else v.
i32 ClampMapX(i32 v);
// The same with MapHeight.
i32 ClampMapY(i32 v);
