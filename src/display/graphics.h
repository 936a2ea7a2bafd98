#pragma once
// The sprite sheets of BMP cut into image lists, one list per picture size and purpose, and
// the drawing surfaces of the map box. A picture is addressed only by its list and index.
#include <QImage>
#include <functional>

#include "core/types.h"
#include "platform/canvas.h"
#include "platform/imagelist.h"

extern ImageList MaskedBackgroundImages;  // 0..6, the source of BackgroundImages
extern ImageList BackgroundImages;        // sea grounds by view and search state
extern ImageList MapSymbolImages;         // ports 0..3, sector lines 4..6, marker classes 7..11
extern ImageList CornerOverlayImages;     // picture set x 4 + corner - 1
extern ImageList LandImages;
extern ImageList FlagImages;              // side - 1
extern ImageList SideMarkImages;          // UnitType.MarkIndex: player units that have not acted
extern ImageList ActedMarkImages;         // ... player units that have acted
extern ImageList ComputerMarkImages;      // ... computer units and last-known markers
extern ImageList PlayerUnitImages;        // picture row x 8 + heading
extern ImageList ComputerUnitImages;
extern ImageList LandSearchImages;        // 0 tactical, 1 strategic 24-cell map, 2 strategic
extern ImageList TypePictureImages;       // large type pictures
extern ImageList ExplosionImages;
extern ImageList SmallFlagImages;         // side - 1
extern ImageList AttackIconImages;        // 0 air, 1 gunfire, 2 torpedo, 3 port artillery
extern ImageList TileImages;              // the mission's texture row, 34 tiles

extern QImage PatternCellBitmap;  // one covered cell of the fire-pattern grids

// The back buffer of the map box (588 x 588) and the one-cell scratch bitmap (42 x 42) into
// which every cell is rendered, with their canvases.
extern QImage ViewBitmap;
extern QImage CellBitmap;
extern Canvas ViewCanvas;
extern Canvas CellCanvas;

// Cuts every sheet into its list, in the fixed order. `stepProgress` runs 17 times along
// the way (the start-up form's progress bar). A missing, unreadable or too small sheet
// stops with a DataFileError naming the file; the lists cut before it stay filled. Once
// the sheets are cut, the set-up and the loading of a game build their texture row through
// LoadTextureRow (the game state's texture-row hook).
void LoadGraphics(const std::function<void()>& stepProgress = {});

// Builds TileImages from texture row `row` (1..17) of MR_TEX.BMP.
void LoadTextureRow(u8 row);

// Makes BackgroundImages an unmasked copy of MaskedBackgroundImages (7 pictures).
void PrepareBackgroundImages();

// Creates ViewBitmap and CellBitmap anew; CellBitmap's brush starts red.
void CreateViewBitmaps();

// Draws picture `index` of `list` at (x, y); an index outside the list is refused and draws
// nothing, so a bad code never shows a neighbouring picture.
void DrawPicture(const ImageList& list, int index, Canvas& canvas, int x, int y);
// How many draws DrawPicture refused so far (a map code or unit field naming a picture the
// sheets do not have).
extern long RefusedPictureDraws;

// A custom-drawn text size: `points` scaled by FontScale and rounded to a whole size.
int FontSize(double points);
