#pragma once
// The map grid: one 16-bit code per cell, indexed (x, y) from 1, and the grid of
// corner overlays of diagonal two-cell ships.
//
// A terrain code is K x 100 + T x 10 + C: K the picture code, T = 5 x highlight + search
// state, C the number of corner-overlay parts drawn in the cell. A cell holding a unit id
// (60001..60400) keeps its terrain in that unit's POZADINA.
#include "core/rangearray.h"
#include "core/types.h"

using MapCell = u16;

extern RangeArray2D<MapCell, 1, 100, 1, 100> GM;
extern RangeArray2D<u16, 1, 100, 1, 100> GpM;

// Picture codes K of the objects and the first land code.
constexpr i32 PlayerMajorPortPicture = 37;
constexpr i32 ComputerMajorPortPicture = 38;
constexpr i32 PlayerMinorPortPicture = 39;
constexpr i32 ComputerMinorPortPicture = 40;
constexpr MapCell VerticalSectorLine = 4100;
constexpr MapCell HorizontalSectorLine = 4200;
constexpr MapCell SectorLineCrossing = 4300;
constexpr MapCell PlainLand = 37000;

struct CellInfoRecord {
  i32 Picture = 0;
  u8 SearchState = 0;
  u8 LandBase = 0;
  u8 Tile = 0;
  u8 ObjectCode = 0;
  u8 PortKind = 0;
  u8 Highlight = 0;
  u8 OverlayCount = 0;
  i32 Category = 0;
  u8 IsLand = 0;
};
// The result of the last DecodeCell.
extern CellInfoRecord CellInfo;

struct OverlayPart {
  u8 Code = 0;
  u8 PictureSet = 0;
  u8 Corner = 0;  // 1 top-left, 2 top-right, 3 bottom-right, 4 bottom-left
  u8 IsComputer = 0;
  u8 Hidden = 0;
};
// The result of the last DecodeOverlay: the two parts of the cell.
extern RangeArray<OverlayPart, 1, 2> OverlayInfo;

// The terrain code of a cell: the map word, or, under a unit, what the unit covers. A unit
// may stand on another unit (a plane over a ship), so the covered code is followed from unit
// to unit; a chain longer than the unit table is broken state and stops with an error.
MapCell TerrainCodeAt(i32 x, i32 y);
// Where that terrain code is kept: the map word, or the POZADINA of the lowest unit of the
// cell, for the writers that change a cell's terrain under whatever stands on it.
MapCell& TerrainCodeSlot(i32 x, i32 y);
// Unit `id` leaves cell (x, y): the cell gets back what the unit covered. A unit standing on
// it (a plane over a ship) keeps its place and now covers that code instead.
void GiveBackCell(u16 id, i32 x, i32 y);

// Splits a terrain code into its parts (the work of DecodeCell without the grid).
CellInfoRecord DecodeTerrainCode(MapCell code);

// Empties the map in use, lays the sector-border grid and puts the view back at the corner.
void ClearMap();
// Fills CellInfo from the terrain of cell (x, y).
void DecodeCell(i32 x, i32 y);
// Fills OverlayInfo from GpM(x, y).
void DecodeOverlay(i32 x, i32 y);
