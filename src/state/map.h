#pragma once
// The map grid: one 16-bit code per cell, indexed (x, y) from 1, and the grid of
// corner overlays of diagonal two-cell ships.
#include "core/rangearray.h"
#include "core/types.h"

using MapCell = u16;

extern RangeArray2D<MapCell, 1, 100, 1, 100> GM;
extern RangeArray2D<u16, 1, 100, 1, 100> GpM;
