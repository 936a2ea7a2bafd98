/*
 * Writes red bitmaps of chosen sizes as MR_MED.BMP into a temporary game folder and runs
 * CutMedalImages on each, expecting six pictures from the smallest sheet that fits and a
 * DataFileError from smaller ones.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "../platform/app.h"
#include "core/errors.h"
#include "core/paths.h"
#include "frontend/medals.h"
#include "platform/imagelist.h"

namespace fs = std::filesystem;

// The medal sheet holds three medals across and two down: a sheet too small for them is
// refused, naming the file, instead of being cut into black medals.
TEST(Medals, ASheetTooSmallForSixMedalsIsRefused) {
  TestApp();
  const fs::path folder = fs::temp_directory_path() / ("marevia-medals-" + std::to_string(getpid()));
  fs::create_directories(folder / "BMP");
  GameFolder = folder.string();
  const QString sheet = QString::fromStdString((folder / "BMP" / "MR_MED.BMP").string());
  ImageList list("medals", 70, 100, false);

  // The smallest size accepted: 212 is 3 x 70 plus 2, and 201 is 2 x 100 plus 1, for medals of 70
  // x 100.
  QImage fits(212, 201, QImage::Format_RGB32);
  fits.fill(Qt::red);
  ASSERT_TRUE(fits.save(sheet, "BMP"));
  CutMedalImages(list);
  EXPECT_EQ(list.Count(), 6);

  // One pixel too narrow, one pixel too low, and a sheet as big as a single medal; each overwrites
  // the sheet before it.
  for (QSize size : {QSize(211, 201), QSize(212, 200), QSize(70, 100)}) {
    QImage small(size, QImage::Format_RGB32);
    small.fill(Qt::red);
    ASSERT_TRUE(small.save(sheet, "BMP"));
    try {
      CutMedalImages(list);
      ADD_FAILURE() << size.width() << " x " << size.height() << " was cut";
    } catch (const DataFileError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("MR_MED.BMP: is " + std::to_string(size.width()) + " x " + std::to_string(size.height())),
                std::string::npos)
          << what;
      EXPECT_NE(what.find("need at least 212 x 201"), std::string::npos) << what;
    }
  }
  fs::remove_all(folder);
}
