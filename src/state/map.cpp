#include "state/map.h"

RangeArray2D<MapCell, 1, 100, 1, 100> GM("GM");
RangeArray2D<u16, 1, 100, 1, 100> GpM("GpM");
