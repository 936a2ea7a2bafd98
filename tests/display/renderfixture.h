#pragma once
// The renderers over the test sheets: lists loaded once, a fresh game state per test, the
// view switch caption in the test's hand, and the map box, mini-map and screen as plain
// pictures.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "display/graphics.h"
#include "display/mapsurfaces.h"
#include "platform/canvas.h"
#include "testsheets.h"

class RenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  void ShowStrategicView() { caption_ = "TAC"; }
  void ShowTacticalView() { caption_ = "STR"; }

  // A unit of `type` at (x, y), standing on the map over `covered`.
  void PlaceUnit(u16 id, u8 type, u8 x, u8 y, u8 heading, u16 covered = 0);

  QRgb CellPixel(QPoint at) const { return CellBitmap.pixel(at); }
  static QRgb Colour(int sheet, int picture) { return PictureColour(sheet, picture); }
  static QRgb Rgb(const QColor& c) { return c.rgb(); }

  QImage box_{588, 588, QImage::Format_RGB32};
  QImage mini_{200, 200, QImage::Format_RGB32};
  QImage screen_{800, 600, QImage::Format_RGB32};
  Canvas boxCanvas_{&box_};
  Canvas miniCanvas_{&mini_};
  Canvas screenCanvas_{&screen_};
  int miniLeft_ = 0, miniTop_ = 0, miniWidth_ = 0, miniHeight_ = 0;

 private:
  static inline std::string folder_;
  std::string caption_ = "STR";
};
