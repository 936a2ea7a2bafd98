/*
 * Draws figures, lines, pictures and texts on small images in memory and checks the resulting
 * pixels. Some tests know the wanted pixels from coordinates; others draw the same thing with
 * QPainter on a second image and compare the two whole. A canvas works on the image it was given
 * by pointer, and the tests read that image while the canvas still exists. The application object
 * is made first in each test because Qt's fonts need it.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "app.h"
#include "core/errors.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/imagelist.h"

namespace {

// A busy picture, so that an erased figure must restore every pixel exactly.
QImage Pattern(int w, int h) {
  // The masks keep each channel within 0 to 255. Pixel (2, 3), for example, gets red 2 * 37 + 3 *
  // 11 = 107, green 6 and blue (2 ^ 3) * 5 = 5, so neighbours differ and a figure shifted by a
  // pixel shows up.
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb((x * 37 + y * 11) & 255, (x * y) & 255, (x ^ y) * 5 & 255));
  return image;
}

}  // namespace

// Not-XOR undoes itself when applied twice. With a pen channel of 200 on a picture channel of 100,
// the first drawing gives 83 and the second gives 100 again, so a figure can be erased without
// keeping a copy of what lay under it.
TEST(Canvas, NotXorFigureDrawnTwiceRestoresThePicture) {
  TestApp();
  struct Case {
    const char* name;
    int width;
    BrushStyle brush;
    std::function<void(Canvas&)> draw;
  };
  const Case cases[] = {
      {"rectangle outline", 1, BrushStyle::Clear, [](Canvas& c) { c.Rectangle(5, 6, 40, 30); }},
      {"filled rectangle", 1, BrushStyle::Solid, [](Canvas& c) { c.Rectangle(5, 6, 40, 30); }},
      {"wide rectangle", 3, BrushStyle::Clear, [](Canvas& c) { c.Rectangle(2, 2, 60, 45); }},
      {"ellipse", 1, BrushStyle::Clear, [](Canvas& c) { c.Ellipse(10, 8, 55, 44); }},
      {"filled ellipse", 2, BrushStyle::Solid, [](Canvas& c) { c.Ellipse(3, 4, 30, 50); }},
      {"lines", 1, BrushStyle::Clear, [](Canvas& c) { c.MoveTo(1, 1); c.LineTo(60, 40); c.LineTo(5, 45); }},
      {"wide line", 3, BrushStyle::Clear, [](Canvas& c) { c.MoveTo(50, 2); c.LineTo(8, 30); }},
  };
  for (const Case& k : cases) {
    const QImage original = Pattern(64, 48);
    QImage image = original;
    Canvas canvas(&image);
    canvas.Pen.Mode = PenMode::NotXor;
    canvas.Pen.Width = k.width;
    canvas.Pen.Color = QColor(200, 30, 90);
    canvas.Brush.Style = k.brush;
    canvas.Brush.Color = QColor(10, 250, 60);
    k.draw(canvas);
    // Without this check a figure that drew nothing at all would pass the comparison after the
    // second drawing.
    EXPECT_NE(image, original) << k.name << " drew nothing";
    k.draw(canvas);
    EXPECT_EQ(image, original) << k.name << " did not restore the picture";
  }
}

// The right and bottom coordinates are exclusive: Rectangle(2, 3, 7, 9) covers columns 2 to 6 and
// rows 3 to 8, with a frame one pixel wide inside that area.
TEST(Canvas, RectangleCoversX1ToX2MinusOne) {
  TestApp();
  QImage image(12, 12, QImage::Format_RGB32);
  image.fill(Qt::white);
  Canvas canvas(&image);
  canvas.Pen.Color = Qt::black;
  canvas.Brush.Color = Qt::red;
  canvas.Rectangle(2, 3, 7, 9);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 12; ++x) {
      QRgb want = qRgb(255, 255, 255);
      if (x >= 2 && x <= 6 && y >= 3 && y <= 8)
        want = (x == 2 || x == 6 || y == 3 || y == 8) ? qRgb(0, 0, 0) : qRgb(255, 0, 0);
      // ASSERT stops at the first wrong pixel instead of reporting up to 144 of them.
      ASSERT_EQ(image.pixel(x, y), want) << x << "," << y;
    }
  }
  // Without a pen the brush alone covers the same pixels.
  image.fill(Qt::white);
  canvas.Pen.Style = PenStyle::Clear;
  canvas.Rectangle(2, 3, 7, 9);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x)
      ASSERT_EQ(image.pixel(x, y), (x >= 2 && x <= 6 && y >= 3 && y <= 8) ? qRgb(255, 0, 0) : qRgb(255, 255, 255))
          << x << "," << y;
  // An empty rectangle draws nothing.
  image.fill(Qt::white);
  // The left and right edges are both 5, so the width is zero. Pixel (5, 6) is where a column
  // would appear if the right edge were taken as inclusive.
  canvas.Rectangle(5, 5, 5, 9);
  EXPECT_EQ(image.pixel(5, 6), qRgb(255, 255, 255));
}

// Corners given in reverse (a band dragged up or to the left) draw the same figure as the
// corners in order, for each of the three figures and each way of reversing.
TEST(Canvas, FiguresWithCornersInReverseDrawAsInOrder) {
  TestApp();
  struct Figure {
    const char* name;
    // A pointer to member lets the three figures share one drawing routine, as they take the same
    // four coordinates.
    void (Canvas::*draw)(int, int, int, int);
  };
  const Figure figures[] = {{"rectangle", &Canvas::Rectangle}, {"filled rectangle", &Canvas::FillRect},
                            {"ellipse", &Canvas::Ellipse}};
  struct Corners {
    int x1, y1, x2, y2;
  };
  // In order: the x values swapped, the y values swapped, and both swapped.
  const Corners reversed[] = {{40, 6, 5, 30}, {5, 30, 40, 6}, {40, 30, 5, 6}};
  // Each call draws on a new white image with the same pen and brush, so the corners are the sole
  // difference between two results.
  auto drawn = [](const Figure& f, const Corners& c) {
    QImage image(48, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    Canvas canvas(&image);
    canvas.Pen.Color = Qt::black;
    canvas.Brush.Color = Qt::red;
    (canvas.*f.draw)(c.x1, c.y1, c.x2, c.y2);
    return image;
  };
  for (const Figure& f : figures) {
    // The reference comes from the canvas itself, so this test shows agreement between corner
    // orders; the exact area of a rectangle is checked in the test above.
    const QImage want = drawn(f, {5, 6, 40, 30});
    for (const Corners& c : reversed)
      EXPECT_EQ(drawn(f, c), want) << f.name << " from (" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2 << ")";
  }
}

TEST(Canvas, ShadowTextLiesOnePixelDownAndRight) {
  TestApp();
  QImage image(120, 30, QImage::Format_RGB32);
  image.fill(Qt::black);
  Canvas canvas(&image);
  canvas.Font.Name = "ARIAL";
  canvas.Font.Size = 14;
  canvas.Font.Bold = true;
  canvas.Font.Color = Qt::white;
  canvas.Brush.Color = Qt::blue;  // kept: the shadowed text never fills its cell
  canvas.ShadowText(4, 4, "IIII", Qt::red);
  // The bottom row and the right column of what was drawn belong to the red shadow
  // alone, the top row and the left column to the white text alone.
  int top = 30, bottom = -1, left = 120, right = -1;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 120; ++x)
      if (image.pixel(x, y) != qRgb(0, 0, 0)) {
        // The bounds start outside the picture, so the first coloured pixel sets all four, and a
        // bottom still at -1 means that nothing was drawn.
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        left = std::min(left, x);
        right = std::max(right, x);
      }
  ASSERT_GE(bottom, 0) << "nothing drawn";
  // Smoothed glyph edges have in-between colours, so the tests use a margin of 64 instead of exact
  // values. Pure red differs by 255 and white by 0; very dark edge pixels count as neither.
  auto reddish = [](QRgb p) { return qRed(p) - qGreen(p) > 64; };
  auto whitish = [](QRgb p) { return qGreen(p) > 64; };
  struct Line {
    const char* name;
    // Tells whether at is a y to walk along a row or an x to walk down a column.
    bool row;
    int at;
    bool shadow;
  };
  for (const Line& line : {Line{"bottom row", true, bottom, true}, Line{"right column", false, right, true},
                           Line{"top row", true, top, false}, Line{"left column", false, left, false}}) {
    // Own pixels must occur and the other colour must be absent; a text and shadow lying on the
    // same spot, or shifted the wrong way, would break one of the two.
    int own = 0, other = 0;
    for (int i = 0; i < (line.row ? 120 : 30); ++i) {
      const QRgb p = line.row ? image.pixel(i, line.at) : image.pixel(line.at, i);
      if (line.shadow ? reddish(p) : whitish(p)) ++own;
      if (line.shadow ? whitish(p) : reddish(p)) ++other;
    }
    EXPECT_GT(own, 0) << line.name;
    EXPECT_EQ(other, 0) << line.name;
  }
  // ShadowText needs a second colour and no fill for its work, but the caller's brush and font
  // colour must be unchanged afterwards.
  EXPECT_EQ(canvas.Brush.Style, BrushStyle::Solid);
  EXPECT_EQ(canvas.Font.Color, QColor(Qt::white));
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 120; ++x) ASSERT_NE(image.pixel(x, y), qRgb(0, 0, 255));
}

TEST(ImageList, MaskedListsDrawPureWhiteAsTransparent) {
  TestApp();
  // Two cells of 4 by 4 with column 4 as the gap between them, hence a width of 9.
  QImage sheet(9, 4, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  sheet.setPixel(1, 1, qRgb(254, 255, 255));  // near white stays
  // In the second cell, which starts at x 5, this is column 1; drawn at x 4 it must arrive at (5,
  // 2).
  sheet.setPixel(6, 2, qRgb(0, 0, 128));
  ImageList masked("TestImages", 4, 4, true), opaque("OpaqueImages", 4, 4, false);
  for (ImageList* list : {&masked, &opaque}) {
    // The returned value is the new image's index, counted from 0 in the order of adding.
    EXPECT_EQ(list->AddFromSheet(sheet, 0, 0), 0);
    EXPECT_EQ(list->AddFromSheet(sheet, 5, 0), 1);  // a one-pixel gap between the cells
  }
  QImage target(8, 4, QImage::Format_RGB32);
  target.fill(Qt::green);
  Canvas canvas(&target);
  masked.Draw(canvas, 0, 0, 0);
  masked.Draw(canvas, 4, 0, 1);
  EXPECT_EQ(target.pixel(0, 0), qRgb(0, 255, 0));
  EXPECT_EQ(target.pixel(1, 1), qRgb(254, 255, 255));
  EXPECT_EQ(target.pixel(5, 2), qRgb(0, 0, 128));
  // The same cell from the unmasked list now covers the green that showed through before.
  opaque.Draw(canvas, 0, 0, 0);
  EXPECT_EQ(target.pixel(0, 0), qRgb(255, 255, 255));
  try {
    // Valid indexes here are 0 and 1. The draw must throw, and the error has to carry the list's
    // name so that a failing table can be found.
    masked.Draw(canvas, 0, 0, 2);
    FAIL() << "index 2 of a list of 2 was drawn";
  } catch (const TableIndexError& e) {
    EXPECT_NE(std::string(e.what()).find("TestImages"), std::string::npos) << e.what();
  }
}

TEST(Canvas, TransparentBitmapsLeaveOutTheirBottomLeftColour) {
  TestApp();
  QImage picture(3, 3, QImage::Format_RGB32);
  // The colour at the bottom left, pixel (0, 2), is the one left out. The corner at (0, 0) has the
  // same colour and so stays black, while white is drawn here, unlike in a masked image list.
  picture.fill(qRgb(255, 0, 255));
  picture.setPixel(1, 1, qRgb(255, 255, 255));
  QImage target(3, 3, QImage::Format_RGB32);
  target.fill(Qt::black);
  Canvas canvas(&target);
  canvas.DrawTransparent(0, 0, picture);
  EXPECT_EQ(target.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(target.pixel(1, 1), qRgb(255, 255, 255));
}

TEST(Canvas, LinesLeaveOutTheirEndPointSoEveryCornerOfAPolylineShows) {
  TestApp();
  QImage image(16, 16, QImage::Format_RGB32);
  const QRgb white = qRgb(255, 255, 255);
  Canvas canvas(&image);
  canvas.Pen.Color = Qt::black;
  struct Line {
    QPoint from, to;
  };
  // Each way a line can run: the start is drawn, the end is not.
  for (const Line& l : {Line{{2, 2}, {10, 2}}, Line{{10, 2}, {2, 2}}, Line{{3, 12}, {3, 4}}, Line{{12, 12}, {4, 4}},
                        Line{{4, 4}, {12, 12}}, Line{{12, 3}, {5, 10}}}) {
    image.fill(white);
    canvas.MoveTo(l.from.x(), l.from.y());
    canvas.LineTo(l.to.x(), l.to.y());
    // The start is checked for any change from white, the end below for none, so together they
    // catch a line that is drawn from the wrong end.
    EXPECT_NE(image.pixel(l.from), white) << l.from.x() << "," << l.from.y() << " to " << l.to.x() << "," << l.to.y();
    EXPECT_EQ(image.pixel(l.to), white) << l.from.x() << "," << l.from.y() << " to " << l.to.x() << "," << l.to.y();
  }
  // A closed route in not-XOR mode: every corner is drawn once, so every corner shows.
  image.fill(white);
  // A black pen in this mode turns white to black, and a second pass turns it back to white. If
  // lines included their end points, each corner would be hit by two segments and vanish.
  canvas.Pen.Mode = PenMode::NotXor;
  canvas.MoveTo(2, 2);
  canvas.LineTo(12, 2);
  canvas.LineTo(12, 12);
  // Returns to the start without drawing it again; that pixel was already set by the first
  // segment.
  canvas.LineTo(2, 2);
  for (QPoint corner : {QPoint(2, 2), QPoint(12, 2), QPoint(12, 12)})
    EXPECT_EQ(image.pixel(corner), qRgb(0, 0, 0)) << corner.x() << "," << corner.y();
}

namespace {

// A picture whose pixels are opaque, transparent, or (where `blend` is set) half covered.
QImage Sprite(int w, int h, QImage::Format format, bool blend) {
  // Every third diagonal is fully transparent, so opaque runs are short and broken. The products
  // may exceed 255, and qRgba keeps their low eight bits: x = 13 gives red 260, stored as 4.
  QImage image(w, h, QImage::Format_ARGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, (x + y) % 3 == 0 ? 0u : qRgba(x * 20, 200, y * 30, 255));
  // The half-covered pixel is the very last one, so a check for pixels that need blending must
  // read the whole picture to find it.
  if (blend) image.setPixel(w - 1, h - 1, qRgba(255, 0, 0, 128));  // found on the last row
  // Converting to a format without alpha makes the transparent pixels opaque black, which is how
  // the opaque picture comes about.
  return image.convertToFormat(format);
}

}  // namespace

// The plain cases the canvas writes straight into the pixels land exactly where, and as,
// the painter would draw them: on each 32-bit target, inside it and cut at every edge.
TEST(Canvas, PlainFiguresAndPicturesMatchThePainter) {
  TestApp();
  const QColor pen(200, 30, 90), brush(10, 250, 60);
  struct Case {
    const char* name;
    std::function<void(Canvas&)> draw;
    std::function<void(QPainter&)> painter;
  };
  // The painter's way of the canvas's rectangle: the inside, then the frame around it.
  auto rectangle = [&](int width, bool outline, bool fill, QRect r) {
    // Captured by value because the function is stored in the case list and runs after the loop
    // variables are gone.
    return [=](QPainter& p) {
      const int inset = outline ? width : 0;
      // The inside is filled only if something is left within the frame. A rectangle one pixel
      // wide with a pen of 1 has no inside, as 1 is not greater than 2.
      if (fill && r.width() > 2 * inset && r.height() > 2 * inset) p.fillRect(r.adjusted(inset, inset, -inset, -inset), brush);
      if (!outline) return;
      // The frame cannot be thicker than half the rectangle, rounded up. For 12 by 2 pixels and a
      // pen of 3 this gives min(3, 6, 1) = 1, and that already covers everything.
      const int w = std::min({width, (r.width() + 1) / 2, (r.height() + 1) / 2});
      const QRegion frame = QRegion(r) - QRegion(r.adjusted(w, w, -w, -w));
      for (const QRect& part : frame) p.fillRect(part, pen);
    };
  };
  auto canvasRectangle = [&](int width, bool outline, bool fill, QRect r) {
    return [=](Canvas& c) {
      c.Pen = CanvasPen{pen, width, outline ? PenStyle::Solid : PenStyle::Clear};
      c.Brush = CanvasBrush{brush, fill ? BrushStyle::Solid : BrushStyle::Clear};
      // QRect's right and bottom are the last pixels inside, while the canvas wants the first ones
      // outside, hence the + 1: left 5 and width 30 give right 34, passed as 35.
      c.Rectangle(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
    };
  };
  std::vector<Case> cases;
  for (const auto& [name, r] : {std::pair{"inside", QRect(5, 6, 30, 20)}, {"over the top left", QRect(-4, -3, 12, 10)},
                                {"over the bottom right", QRect(55, 40, 20, 20)}, {"one pixel wide", QRect(9, 9, 1, 12)},
                                {"two pixels high", QRect(9, 9, 12, 2)}, {"off the picture", QRect(70, 10, 5, 5)}})
    for (const auto& [width, outline, fill] : {std::tuple{1, true, true}, {3, true, true}, {1, false, true}, {2, true, false}})
      cases.push_back({name, canvasRectangle(width, outline, fill, r), rectangle(width, outline, fill, r)});
  // With one colour for both, frame and inside merge into a single filled area, whatever the pen
  // width; even the 2 by 2 rectangle comes out whole.
  for (const QRect r : {QRect(4, 4, 6, 3), QRect(-2, 30, 9, 9), QRect(20, 20, 2, 2)})
    cases.push_back({"one colour for pen and brush",
                     [=](Canvas& c) {
                       c.Pen = CanvasPen{brush, 2};
                       c.Brush = CanvasBrush{brush};
                       c.Rectangle(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
                     },
                     [=](QPainter& p) { p.fillRect(r, brush); }});
  // Corners (-5, 40) and (80, 60) make an area 85 wide and 20 high, which runs over the left,
  // right and bottom edges of the 64 by 48 picture.
  cases.push_back({"fill over the edges", [&](Canvas& c) { c.Brush.Color = brush; c.FillRect(-5, 40, 80, 60); },
                   [&](QPainter& p) { p.fillRect(QRect(-5, 40, 85, 20), brush); }});
  for (const auto& [name, format, blend] :
       {std::tuple{"opaque picture", QImage::Format_RGB32, false}, {"masked picture", QImage::Format_ARGB32, false},
        {"masked premultiplied picture", QImage::Format_ARGB32_Premultiplied, false},
        {"picture with a pixel to blend", QImage::Format_ARGB32, true}})
    for (const QPoint at : {QPoint(7, 5), QPoint(-6, 30), QPoint(50, -4)}) {
      // At 20 by 24 the first position lies fully inside; the second is cut at the left and
      // bottom, the third at the right and top, so all four edges are met.
      const QImage sprite = Sprite(20, 24, format, blend);
      cases.push_back({name, [=](Canvas& c) { c.Draw(at.x(), at.y(), sprite); },
                       [=](QPainter& p) { p.drawImage(at, sprite); }});
    }
  const QImage keyed = Pattern(20, 24);
  // The painter has no colour key, so its picture gets the bottom left colour, pixel (0, 23),
  // turned transparent beforehand.
  cases.push_back({"transparent bitmap", [=](Canvas& c) { c.DrawTransparent(-3, 30, keyed); },
                   [=](QPainter& p) { p.drawImage(-3, 30, WithTransparentColour(keyed, keyed.pixel(0, 23))); }});
  for (const QImage::Format target : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
    for (const Case& k : cases) {
      // Both images start from the same pattern, so pixels a case must leave alone are compared as
      // well.
      QImage drawn = Pattern(64, 48).convertToFormat(target), want = drawn;
      Canvas canvas(&drawn);
      k.draw(canvas);
      QPainter p(&want);
      k.painter(p);
      // Ends the painting before the image is read for the comparison.
      p.end();
      ASSERT_EQ(drawn, want) << k.name << " on format " << target;
    }
}

// Texts are shaped once and kept; what they draw and measure is what the painter's own text
// drawing gives, with or without the cell filled behind them.
TEST(Canvas, TextsDrawAndMeasureAsThePaintersText) {
  TestApp();
  struct Case {
    const char* font;
    int size;
    bool bold, fill;
    const char* text;
  };
  // The trailing spaces must count in the width and the filled cell, and the empty text must have
  // no width and draw nothing.
  for (const Case& k : {Case{"ARIAL", 9, true, false, "ARMOR"}, Case{"ARIAL", 10, true, false, "USS Johnston"},
                        Case{"CURIER NEW", 9, false, true, "NO  "}, Case{"CURIER NEW", 8, true, false, "10"},
                        Case{"TIMES NEW ROMAN", 14, false, true, "Wg"}, Case{"ARIAL", 8, false, true, ""}}) {
    for (int round = 0; round < 2; ++round) {  // the second time from what was kept
      QImage drawn = Pattern(120, 30), want = drawn;
      Canvas canvas(&drawn);
      canvas.Font = CanvasFont{k.font, k.size, GameColour::Yellow, k.bold};
      canvas.Brush = CanvasBrush{GameColour::Navy, k.fill ? BrushStyle::Solid : BrushStyle::Clear};
      canvas.TextOut(6, 4, k.text);
      const QFont font = GameFont(k.font, k.size, k.bold);
      const QFontMetrics metrics(font);
      const QString text = QString::fromLatin1(k.text);
      QPainter p(&want);
      // The filled cell is as wide as the text's advance and as high as the font, not just as
      // large as the visible ink.
      if (k.fill) p.fillRect(QRect(6, 4, metrics.horizontalAdvance(text), metrics.height()), GameColour::Navy);
      p.setFont(font);
      p.setPen(GameColour::Yellow);
      // The canvas places a text by its top left corner, QPainter by its baseline, so the ascent
      // is added to y.
      p.drawText(6, 4 + metrics.ascent(), text);
      p.end();
      ASSERT_EQ(drawn, want) << k.font << " " << k.size << " \"" << k.text << "\"";
      EXPECT_EQ(canvas.TextWidth(k.text), metrics.horizontalAdvance(text)) << k.text;
      // A shadowed text: the shadow one pixel down and right, the text over it, no fill.
      canvas.ShadowText(30, 12, k.text, GameColour::Red);
      // Continues on the image that already holds the first text, just as the canvas does. No cell
      // is filled this time, even where the brush is still solid.
      p.begin(&want);
      p.setFont(font);
      p.setPen(GameColour::Red);
      // The shadow is drawn first at (30 + 1, 12 + 1), so that the yellow text covers it where the
      // two overlap.
      p.drawText(31, 13 + metrics.ascent(), text);
      p.setPen(GameColour::Yellow);
      p.drawText(30, 12 + metrics.ascent(), text);
      p.end();
      ASSERT_EQ(drawn, want) << "shadowed " << k.font << " " << k.size << " \"" << k.text << "\"";
    }
  }
}
