#include <gtest/gtest.h>

#include <QPainter>
#include <filesystem>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/paths.h"
#include "display/graphics.h"
#include "state/gamestate.h"
#include "state/scenario.h"
#include "testsheets.h"

namespace {

int TotalPictures() {
  const ImageList* lists[] = {&MaskedBackgroundImages, &BackgroundImages, &MapSymbolImages, &CornerOverlayImages,
                              &LandImages, &FlagImages, &SideMarkImages, &ActedMarkImages, &ComputerMarkImages,
                              &PlayerUnitImages, &ComputerUnitImages, &LandSearchImages, &TypePictureImages,
                              &ExplosionImages, &SmallFlagImages, &AttackIconImages};
  int n = 0;
  for (const ImageList* list : lists) n += list->Count();
  return n;
}

// A picture of a list laid on a known ground, as a cell renderer would draw it.
QRgb DrawnPixel(const ImageList& list, int index, QPoint at) {
  QImage ground(list.Width(), list.Height(), QImage::Format_RGB32);
  ground.fill(qRgb(7, 7, 7));
  QPainter p(&ground);
  p.drawImage(0, 0, list.Image(index));
  p.end();
  return ground.pixel(at);
}

bool BorderHasGap(const QImage& picture) {
  for (int x = 0; x < picture.width(); ++x)
    if ((picture.pixel(x, 0) | 0xFF000000u) == kGapColour || (picture.pixel(x, picture.height() - 1) | 0xFF000000u) == kGapColour)
      return true;
  for (int y = 0; y < picture.height(); ++y)
    if ((picture.pixel(0, y) | 0xFF000000u) == kGapColour || (picture.pixel(picture.width() - 1, y) | 0xFF000000u) == kGapColour)
      return true;
  return false;
}

class Graphics : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnsureGuiApplication();
    folder = MakeTestGameFolder("graphics");
  }
  void SetUp() override { GameFolder = folder; }
  static inline std::string folder;
};

}  // namespace

// Which sheet picture lands at which index: the layout rules of every list in one table,
// read back by the colour of each picture; and no picture is cut across a gap.
TEST_F(Graphics, IndexRulesOfEveryList) {
  std::vector<int> totals;
  LoadGraphics([&] { totals.push_back(TotalPictures()); });
  // The progress bar steps 17 times: after 0.BMP, after most sheets, and after loading
  // (before cutting) MR_OBJ2, MR_OBJ3 and MR_OBJ3pc.
  const std::vector<int> expectedTotals = {0, 7, 21, 37, 91, 136, 181, 226, 354, 490, 554, 682, 818, 885, 924, 936, 940};
  EXPECT_EQ(totals, expectedTotals);

  struct Case {
    const ImageList* list;
    int count;
    int index;
    int sheet;
    int picture;  // the picture's grid index in its sheet
  };
  const Case cases[] = {
      {&MaskedBackgroundImages, 7, 6, kPoz, 6},
      {&MapSymbolImages, 14, 13, kSim, 13},
      {&CornerOverlayImages, 16, 9, kCosak, 9},  // set 2, corner 2
      {&LandImages, 50, 49, kZem, 49},
      {&FlagImages, 4, 3, kZastave, 3},
      {&SideMarkImages, 45, 44, kOzn, 44},
      {&ActedMarkImages, 45, 5, kOzn2, 5},
      {&ComputerMarkImages, 45, 30, kOznPc, 30},
      {&PlayerUnitImages, 328, 127, kObj, 127},
      {&PlayerUnitImages, 328, 16 * 8, kObj2, 0},  // picture row 16: first of the second sheet
      {&PlayerUnitImages, 328, 33 * 8 + 5, kObj3, 5},  // picture row 33: first of the third
      {&PlayerUnitImages, 328, 327, kObj3, 63},
      {&ComputerUnitImages, 328, 8 * 3 + 2, kObjPc, 26},
      {&ComputerUnitImages, 328, 16 * 8 + 1, kObj2Pc, 1},
      {&ComputerUnitImages, 328, 40 * 8 + 7, kObj3Pc, 63},
      {&LandSearchImages, 3, 2, kSara, 2},
      {&TypePictureImages, 39, 0, kVelika, 0},
      {&TypePictureImages, 39, 3, kVelika, 1},    // column 1, row 0: column by column
      {&TypePictureImages, 39, 23, kVelika, 2 * 8 + 7},
      {&TypePictureImages, 39, 24, kVelika, 3 * 8},  // first picture of sheet row 3
      {&TypePictureImages, 39, 38, kVelika, 5 * 8 + 4},
      {&ExplosionImages, 12, 11, kBum, 11},
      {&SmallFlagImages, 4, 2, kMzas, 2},
      {&AttackIconImages, 4, 3, kSteta, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "index " << c.index << " of a list of " << c.count);
    ASSERT_EQ(c.list->Count(), c.count);
    const QImage& picture = c.list->Image(c.index);
    const QPoint at = SamplePoint(c.sheet, c.index / 8);
    EXPECT_EQ(DrawnPixel(*c.list, c.index, at), PictureColour(c.sheet, c.picture));
    EXPECT_FALSE(BorderHasGap(picture));
  }
  for (const ImageList* list : {&PlayerUnitImages, &ComputerUnitImages, &TypePictureImages, &SideMarkImages})
    for (int i = 0; i < list->Count(); ++i) ASSERT_FALSE(BorderHasGap(list->Image(i))) << i;
  EXPECT_EQ(BackgroundImages.Count(), 0);  // made by PrepareBackgroundImages
  EXPECT_FALSE(PatternCellBitmap.isNull());
}

TEST_F(Graphics, MaskedListsTreatWhiteAsTransparent) {
  LoadGraphics();
  // The bottom-left pixel of an explosion frame is white on the sheet: the ground shows.
  EXPECT_EQ(DrawnPixel(ExplosionImages, 0, {0, 41}), qRgb(7, 7, 7));
  // An unmasked list draws it as it is.
  EXPECT_EQ(DrawnPixel(FlagImages, 0, {0, 32}), PictureColour(kZastave, 0));
}

TEST_F(Graphics, TextureRowsAndTilePairs) {
  LoadTextureRow(1);
  ASSERT_EQ(TileImages.Count(), 34);
  for (int t : {0, 1, 2, 33}) EXPECT_EQ(TileImages.Image(t).pixel(kTileSample), PictureColour(kTex, t)) << t;
  LoadTextureRow(17);  // starts at y = 688; the previous row's tiles are gone
  ASSERT_EQ(TileImages.Count(), 34);
  EXPECT_EQ(TileImages.Image(1).pixel(kTileSample), PictureColour(kTex, 16 * 34 + 1));
  for (int t = 0; t < 34; ++t) EXPECT_FALSE(BorderHasGap(TileImages.Image(t))) << t;
  EXPECT_THROW(LoadTextureRow(18), DataFileError);
  // A campaign's own record carries row 0: the message names the scenario, not the sheet.
  ScenarioNumber = 48;
  CurrentScenario.Name = "JAPAN CAMPAIGN";
  try {
    LoadTextureRow(0);
    ADD_FAILURE() << "row 0";
  } catch (const DataFileError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("SCENARIO.FLS"), std::string::npos) << what;
    EXPECT_NE(what.find("scenario 48 (JAPAN CAMPAIGN) has texture row 0"), std::string::npos) << what;
    EXPECT_EQ(what.find("MR_TEX"), std::string::npos) << what;
  }
  CurrentScenario = ScenarioRecord{};
  ScenarioNumber = 0;
}

TEST_F(Graphics, BackgroundImagesAreAnUnmaskedCopy) {
  LoadGraphics();
  PrepareBackgroundImages();
  PrepareBackgroundImages();
  ASSERT_EQ(BackgroundImages.Count(), 7);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(DrawnPixel(BackgroundImages, i, {5, 5}), PictureColour(kPoz, i));
    // White of the sheet stays white in the copy instead of turning transparent.
    EXPECT_EQ(DrawnPixel(BackgroundImages, i, {0, 41}), qRgb(255, 255, 255));
  }
}

TEST_F(Graphics, ViewBitmapsAreMadeAnew) {
  CreateViewBitmaps();
  EXPECT_EQ(ViewBitmap.size(), QSize(588, 588));
  EXPECT_EQ(CellBitmap.size(), QSize(42, 42));
  EXPECT_EQ(CellCanvas.Brush.Color, GameColour::Red);
  CellCanvas.Brush.Color = GameColour::Navy;
  CreateViewBitmaps();
  EXPECT_EQ(CellCanvas.Brush.Color, GameColour::Red);
}

// A bad sheet is named in the message; the lists cut before it stay filled.
TEST(GraphicsFailures, MissingOrTooSmallSheetsNameTheFile) {
  EnsureGuiApplication();
  namespace fs = std::filesystem;
  GameFolder = MakeTestGameFolder("graphics-bad");
  fs::remove(fs::path(GameFolder) / "BMP" / "MR_OBJ2.BMP");
  try {
    LoadGraphics();
    FAIL() << "a missing sheet must stop the loading";
  } catch (const DataFileError& e) {
    EXPECT_NE(std::string(e.what()).find("MR_OBJ2.BMP"), std::string::npos) << e.what();
  }
  EXPECT_EQ(PlayerUnitImages.Count(), 128);
  EXPECT_EQ(ComputerUnitImages.Count(), 0);

  QImage small(100, 42, QImage::Format_RGB32);
  small.fill(Qt::blue);
  small.save(QString::fromStdString(GameFolder + "/BMP/MR_OBJ2.BMP"), "BMP");
  try {
    LoadGraphics();
    FAIL() << "a sheet too small for its pictures must stop the loading";
  } catch (const DataFileError& e) {
    EXPECT_NE(std::string(e.what()).find("MR_OBJ2.BMP"), std::string::npos) << e.what();
  }

  WriteTestSheets(GameFolder);
  small.save(QString::fromStdString(GameFolder + "/BMP/0.BMP"), "BMP");
  EXPECT_THROW(LoadGraphics(), DataFileError);
  fs::remove_all(GameFolder);
}
