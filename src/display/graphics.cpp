#include "display/graphics.h"

#include <QPainter>
#include <string>

#include "core/errors.h"
#include "core/paths.h"
#include "core/rounding.h"
#include "platform/picture.h"
#include "state/gamestate.h"
#include "state/scenario.h"
#include "state/setupnotes.h"

ImageList MaskedBackgroundImages("MaskedBackgroundImages", 42, 42, true);
ImageList BackgroundImages("BackgroundImages", 42, 42, true);
ImageList MapSymbolImages("MapSymbolImages", 42, 42, true);
ImageList CornerOverlayImages("CornerOverlayImages", 42, 42, true);
ImageList LandImages("LandImages", 42, 42, true);
ImageList FlagImages("FlagImages", 52, 33, false);
ImageList SideMarkImages("SideMarkImages", 14, 10, false);
ImageList ActedMarkImages("ActedMarkImages", 14, 10, false);
ImageList ComputerMarkImages("ComputerMarkImages", 14, 10, false);
ImageList PlayerUnitImages("PlayerUnitImages", 42, 42, true);
ImageList ComputerUnitImages("ComputerUnitImages", 42, 42, true);
ImageList LandSearchImages("LandSearchImages", 42, 42, true);
ImageList TypePictureImages("TypePictureImages", 120, 33, false);
ImageList ExplosionImages("ExplosionImages", 42, 42, true);
ImageList SmallFlagImages("SmallFlagImages", 17, 12, false);
ImageList AttackIconImages("AttackIconImages", 17, 17, false);
ImageList TileImages("TileImages", 42, 42, true);

QImage PatternCellBitmap;
QImage ViewBitmap;
QImage CellBitmap;
Canvas ViewCanvas(&ViewBitmap);
Canvas CellCanvas(&CellBitmap);

namespace {

// When the start-up form's progress bar steps around a sheet.
enum Step : u8 { NoStep = 0, StepAfterLoad = 1, StepAfterCut = 2 };

// A sheet of equal pictures in a grid with one-pixel gaps, appended row by row.
struct SheetCut {
  const char* File;
  ImageList* List;
  int Columns;
  int Rows;
  u8 Steps;
};

// The order of this table is the order of the lists' contents and of the progress steps.
const SheetCut kSheets[] = {
    {"\\BMP\\MR_POZ.BMP", &MaskedBackgroundImages, 7, 1, StepAfterCut},
    {"\\BMP\\MR_SIM.BMP", &MapSymbolImages, 14, 1, StepAfterCut},
    {"\\BMP\\MR_COSAK.BMP", &CornerOverlayImages, 4, 4, StepAfterCut},
    {"\\BMP\\MR_ZEM.BMP", &LandImages, 5, 10, NoStep},
    {"\\BMP\\ZASTAVE.BMP", &FlagImages, 4, 1, StepAfterCut},
    {"\\BMP\\MR_OZN.BMP", &SideMarkImages, 3, 15, StepAfterCut},
    {"\\BMP\\MR_OZN2.BMP", &ActedMarkImages, 3, 15, StepAfterCut},
    {"\\BMP\\MR_OZNpc.BMP", &ComputerMarkImages, 3, 15, StepAfterCut},
    {"\\BMP\\MR_OBJ.BMP", &PlayerUnitImages, 8, 16, NoStep},
    {"\\BMP\\MR_OBJ2.BMP", &PlayerUnitImages, 8, 17, StepAfterLoad},
    {"\\BMP\\MR_OBJ3.BMP", &PlayerUnitImages, 8, 8, StepAfterLoad | StepAfterCut},
    {"\\BMP\\MR_OBJpc.BMP", &ComputerUnitImages, 8, 16, StepAfterCut},
    {"\\BMP\\MR_OBJ2pc.BMP", &ComputerUnitImages, 8, 17, NoStep},
    {"\\BMP\\MR_OBJ3pc.BMP", &ComputerUnitImages, 8, 8, StepAfterLoad},
    {"\\BMP\\MR_SARA.BMP", &LandSearchImages, 3, 1, StepAfterCut},
    {"\\BMP\\VELIKA.BMP", &TypePictureImages, 0, 0, StepAfterCut},  // special layout
    {"\\BMP\\MR_BUM.BMP", &ExplosionImages, 4, 3, StepAfterCut},
    {"\\BMP\\MR_MZAS.BMP", &SmallFlagImages, 4, 1, StepAfterCut},
    {"\\BMP\\MR_STETA.BMP", &AttackIconImages, 4, 1, NoStep},
};

ImageList* const kAllLists[] = {
    &MaskedBackgroundImages, &BackgroundImages,  &MapSymbolImages,   &CornerOverlayImages, &LandImages,
    &FlagImages,             &SideMarkImages,    &ActedMarkImages,   &ComputerMarkImages,  &PlayerUnitImages,
    &ComputerUnitImages,     &LandSearchImages,  &TypePictureImages, &ExplosionImages,     &SmallFlagImages,
    &AttackIconImages,
};

// The large type pictures: two blocks of three sheet rows, 8 and 5 columns wide.
constexpr int kTypeUpperColumns = 8;
constexpr int kTypeLowerColumns = 5;
constexpr int kTypeBlockRows = 3;

// The texture sheet: 17 rows of 17 pairs of tiles, 85 pixels of pitch across per pair.
constexpr int kTextureRows = 17;
constexpr int kTexturePairs = 17;
constexpr int kTexturePairPitch = 85;

QImage LoadSheet(const char* relative) { return LoadPicture(relative); }

void CutGrid(const SheetCut& cut, const QImage& sheet) {
  ImageList& list = *cut.List;
  const int pitchX = list.Width() + 1, pitchY = list.Height() + 1;
  RequirePictureSize(cut.File, sheet, cut.Columns * pitchX - 1, cut.Rows * pitchY - 1);
  for (int r = 0; r < cut.Rows; ++r)
    for (int c = 0; c < cut.Columns; ++c) list.AddFromSheet(sheet, c * pitchX, r * pitchY);
}

// Column by column, top to bottom within a column: the upper block, then the lower one.
void CutTypePictures(const SheetCut& cut, const QImage& sheet) {
  ImageList& list = *cut.List;
  const int pitchX = list.Width() + 1, pitchY = list.Height() + 1;
  RequirePictureSize(cut.File, sheet, kTypeUpperColumns * pitchX - 1, 2 * kTypeBlockRows * pitchY - 1);
  for (int c = 0; c < kTypeUpperColumns; ++c)
    for (int r = 0; r < kTypeBlockRows; ++r) list.AddFromSheet(sheet, c * pitchX, r * pitchY);
  for (int c = 0; c < kTypeLowerColumns; ++c)
    for (int r = kTypeBlockRows; r < 2 * kTypeBlockRows; ++r) list.AddFromSheet(sheet, c * pitchX, r * pitchY);
}

// Every cell picture passes through a scratch picture made from 0.BMP, so that file must
// be a cell-sized picture.
void CheckCellScratchPicture() {
  const char* relative = "\\BMP\\0.BMP";
  const QImage scratch = LoadPicture(relative);
  if (scratch.width() != CellSize || scratch.height() != CellSize)
    FailDataFile(GamePath(relative), "is " + std::to_string(scratch.width()) + " x " +
                                         std::to_string(scratch.height()) + " pixels, not a 42 x 42 cell picture");
}

}  // namespace

void LoadGraphics(const std::function<void()>& stepProgress) {
  auto step = [&] {
    if (stepProgress) stepProgress();
  };
  PatternCellBitmap = LoadPicture("\\BMP\\BRUSH2.BMP");
  for (ImageList* list : kAllLists) list->Clear();
  BackgroundImages = ImageList("BackgroundImages", CellSize, CellSize, true);
  CheckCellScratchPicture();
  step();
  for (const SheetCut& cut : kSheets) {
    const QImage sheet = LoadSheet(cut.File);
    if (cut.Steps & StepAfterLoad) step();
    if (cut.List == &TypePictureImages)
      CutTypePictures(cut, sheet);
    else
      CutGrid(cut, sheet);
    if (cut.Steps & StepAfterCut) step();
  }
  // From now on every mission set up or loaded cuts its own texture row into TileImages.
  LoadTextureRowHook = LoadTextureRow;
}

void LoadTextureRow(u8 row) {
  const char* relative = "\\BMP\\MR_TEX.BMP";
  // The row comes with the mission's scenario record (a campaign's own record carries 0):
  // a row the sheet does not have is the record's fault.
  if (row < 1 || row > kTextureRows)
    FailDataFile(ScenarioFilePath(), "scenario " + std::to_string(ScenarioNumber) + " (" +
                                         CurrentScenario.Name.str() + ") has texture row " + std::to_string(row) +
                                         ", where a mission needs one of 1..17");
  TileImages = ImageList("TileImages", CellSize, CellSize, true);
  CheckCellScratchPicture();
  const QImage sheet = LoadSheet(relative);
  const int y = (CellSize + 1) * (row - 1);
  RequirePictureSize(relative, sheet, kTexturePairPitch * kTexturePairs - 1, y + CellSize);
  for (int i = 0; i < kTexturePairs; ++i) {
    TileImages.AddFromSheet(sheet, kTexturePairPitch * i, y);
    TileImages.AddFromSheet(sheet, kTexturePairPitch * i + CellSize, y);
  }
}

void PrepareBackgroundImages() {
  BackgroundImages = ImageList("BackgroundImages", CellSize, CellSize, false);
  for (int i = 0; i < MaskedBackgroundImages.Count(); ++i) {
    // The masked copy keeps white as transparency; laid on white it is the sheet's picture.
    QImage picture(CellSize, CellSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.drawImage(0, 0, MaskedBackgroundImages.Image(i));
    p.end();
    BackgroundImages.Add(picture);
  }
}

void CreateViewBitmaps() {
  ViewBitmap = QImage(CellSize * ViewColumns, CellSize * ViewRows, QImage::Format_RGB32);
  ViewBitmap.fill(Qt::white);
  CellBitmap = QImage(CellSize, CellSize, QImage::Format_RGB32);
  CellBitmap.fill(Qt::white);
  ViewCanvas = Canvas(&ViewBitmap);
  CellCanvas = Canvas(&CellBitmap);
  CellCanvas.Brush.Color = GameColour::Red;
}

long RefusedPictureDraws = 0;

void DrawPicture(const ImageList& list, int index, Canvas& canvas, int x, int y) {
  if (index < 0 || index >= list.Count()) {
    ++RefusedPictureDraws;
    return;
  }
  list.Draw(canvas, x, y, index);
}

int FontSize(double points) { return static_cast<int>(RoundReal(FontScale * points)); }
