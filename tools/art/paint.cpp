// Painting helpers shared by every picture of the generator.
#include <QFont>
#include <map>

#include "art.h"

namespace art {

// A xorshift generator: each call scrambles the state and returns it. A state of 0 stays 0 for
// good, so it must start from something else. The sequence depends on the state alone, so an extra
// call shifts all later values.
uint32_t Rng::Next() {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}
// Keeps the upper 24 bits and divides by 2 to the 24th, so the result can be 0 but stays below 1.
double Rng::Unit() { return (Next() >> 8) / 16777216.0; }
double Rng::Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
// Both ends are included: Int(5, 16) takes the remainder by 12 and adds 5. hi must not be below
// lo; hi = lo - 1 would divide by zero.
int Rng::Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }

QImage NewLayer(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QImage NewOpaque(int w, int h, QColor fill) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(fill);
  return image;
}

// Turns soft transparency into a hard mask: alpha 127 becomes pure white, alpha 128 is kept as an
// opaque colour. White in the result therefore means background, which is why the picture's own
// pure white is moved to 250.
QImage Flatten(const QImage& layer) {
  // The colours are needed without premultiplication; otherwise a half-transparent red of 255
  // would be read as about 128 and come out dark.
  const QImage src = layer.convertToFormat(QImage::Format_ARGB32);
  QImage out(src.size(), QImage::Format_RGB32);
  for (int y = 0; y < src.height(); ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < src.width(); ++x) {
      if (qAlpha(in[x]) < 128) {
        o[x] = qRgb(255, 255, 255);
      } else {
        QRgb c = qRgb(qRed(in[x]), qGreen(in[x]), qBlue(in[x]));
        if (c == qRgb(255, 255, 255)) c = qRgb(250, 250, 250);
        o[x] = c;
      }
    }
  }
  return out;
}

// The counterpart of Flatten for pictures with no background to mark: pure white becomes 250
// everywhere, and near-white such as 254 stays. The mask leaves out the unused top byte of RGB32.
QImage NoPureWhite(const QImage& image) {
  QImage out = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if ((o[x] & 0xffffff) == 0xffffff) o[x] = qRgb(250, 250, 250);
  }
  return out;
}

// Moves each channel linearly from a at t = 0 to b at t = 1. Alpha is not carried over, so the
// result is opaque even when a or b is not; t is not clamped.
QColor Mix(QColor a, QColor b, double t) {
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Adds one random offset to all three channels of a pixel, so brightness varies and the hue hardly
// moves. The image must have 32-bit pixels, since its rows are read as QRgb.
void Grain(QImage& image, Rng& rng, int amount) {
  for (int y = 0; y < image.height(); ++y) {
    QRgb* o = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // Fully transparent pixels stay untouched and use up no random number, so the shape of a
      // layer affects what the generator gives afterwards.
      if (qAlpha(o[x]) == 0) continue;
      const int d = rng.Int(-amount, amount);
      auto clamp = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
      o[x] = qRgba(clamp(qRed(o[x]) + d), clamp(qGreen(o[x]) + d), clamp(qBlue(o[x]) + d),
                   qAlpha(o[x]));
    }
  }
}

void Antialias(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
}

QFont ArtFont(double pixels, bool bold, const char* family) {
  QFont f(family);
  // The fraction is cut off, so 12.9 gives 12. The size must be at least 1, as Qt refuses a pixel
  // size of 0.
  f.setPixelSize(static_cast<int>(pixels));
  f.setBold(bold);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

void ShadowText(QPainter& p, const QRectF& box, int flags, const QString& text, QColor ink,
                QColor shadow) {
  // The shadow goes first, one pixel right and down, so that the ink covers it where they overlap.
  // The painter keeps the ink as its pen.
  p.setPen(shadow);
  p.drawText(box.translated(1, 1), flags, text);
  p.setPen(ink);
  p.drawText(box, flags, text);
}

namespace {
// 5 x 7 glyphs, one string of 7 rows of 5 columns each.
const std::map<char, const char*>& Glyphs() {
  // Built once, on first use. Each string must have 35 characters, because PixelText indexes it
  // without a length check. There are capitals except J, Q and Z, digits and the space, but no
  // lower case.
  static const std::map<char, const char*> g = {
      {'A', ".###.#...##...#######...##...##...#"}, {'B', "####.#...#####.#...##...##...#####."},
      {'C', ".#####....#....#....#....#.....####"}, {'D', "####.#...##...##...##...##...#####."},
      {'E', "######....####.#....#....#....#####"}, {'F', "######....####.#....#....#....#...."},
      {'G', ".#####....#....#..###...##...#.###."}, {'H', "#...##...#######...##...##...##...#"},
      {'I', ".###...#....#....#....#....#...###."}, {'K', "#...##..#.###..#.#..#..#.#...##...#"},
      {'L', "#....#....#....#....#....#....#####"}, {'M', "#...###.###.#.##...##...##...##...#"},
      {'N', "#...###..##.#.##..###...##...##...#"}, {'O', ".###.#...##...##...##...##...#.###."},
      {'P', "####.#...##...#####.#....#....#...."}, {'R', "####.#...##...#####.#.#..#..#.#...#"},
      {'S', ".#####.....###.....#....##...#.###."}, {'T', "#####..#....#....#....#....#....#.."},
      {'U', "#...##...##...##...##...##...#.###."}, {'V', "#...##...##...##...#.#.#..#.#...#.."},
      {'W', "#...##...##...##.#.##.#.###.###...#"}, {'X', "#...##...#.#.#...#...#.#.#...##...#"},
      {'Y', "#...##...#.#.#...#....#....#....#.."}, {'0', ".###.#...##..###.#.###..##...#.###."},
      {'1', "..#...##....#....#....#....#...###."}, {'2', ".###.#...#....#...#...#...#...#####"},
      {'3', ".###.#...#....#..##.....##...#.###."}, {'4', "...#...##..#.#.#..#.#####...#....#."},
      {'5', "######....####.....#....##...#.###."}, {'6', ".###.#....#....####.#...##...#.###."},
      {'7', "#####....#...#...#...#....#....#..."}, {'8', ".###.#...##...#.###.#...##...#.###."},
      {'9', ".###.#...##...#.####....#....#.###."}, {' ', "..................................."},
  };
  return g;
}
}  // namespace

int PixelTextWidth(const std::string& text, int scale) {
  // A character takes 5 columns and a gap of 1, and the last gap is left off: 3 characters at
  // scale 2 give (18 - 1) * 2 = 34 pixels.
  return text.empty() ? 0 : (static_cast<int>(text.size()) * 6 - 1) * scale;
}

void PixelText(QImage& image, int x, int y, const std::string& text, QColor ink, int scale) {
  for (size_t i = 0; i < text.size(); ++i) {
    auto it = Glyphs().find(text[i]);
    // A character without a glyph still keeps its place, since positions come from the index i;
    // the width from PixelTextWidth stays right.
    if (it == Glyphs().end()) continue;
    for (int r = 0; r < 7; ++r)
      for (int c = 0; c < 5; ++c)
        if (it->second[r * 5 + c] == '#')
          for (int sy = 0; sy < scale; ++sy)
            for (int sx = 0; sx < scale; ++sx) {
              // Each glyph dot becomes a square of scale by scale pixels. With x = 10 and scale 2,
              // the second character starts at 10 + 6 * 2 = 22.
              const int px = x + (static_cast<int>(i) * 6 + c) * scale + sx, py = y + r * scale + sy;
              if (image.rect().contains(px, py)) image.setPixelColor(px, py, ink);
            }
  }
}

// Cells are parted by one-pixel white lines, with none after the last cell: 3 columns of 20 make 3
// * 21 - 1 = 62 pixels. Put relies on the same step of w + 1 and h + 1.
Sheet::Sheet(int columns, int rows, int cellW, int cellH)
    : image(NewOpaque(columns * (cellW + 1) - 1, rows * (cellH + 1) - 1, Qt::white)),
      w(cellW),
      h(cellH) {}

// Column and row count from 0; with cells 20 wide, column 2 starts at x = 42. Only the top left w
// by h pixels of the picture are drawn, so a larger one is cropped and does not run over the
// dividing lines.
void Sheet::Put(int column, int row, const QImage& picture) {
  QPainter p(&image);
  // Source mode replaces the cell's pixels rather than blending the picture with the white below.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(column * (w + 1), row * (h + 1), picture, 0, 0, w, h);
}

// The colours are matched to the members of Palette by position, so all three palettes must keep
// the same order. The static object lives on, and callers may hold the reference.
const Palette& PlayerPalette() {
  static const Palette p{QColor(178, 186, 196), QColor(132, 146, 166), QColor(98, 110, 130),
                         QColor(206, 212, 220), QColor(112, 122, 138), QColor(34, 40, 52),
                         QColor(28, 62, 170),   QColor(176, 150, 104), QColor(170, 182, 200),
                         QColor(60, 78, 120)};
  return p;
}
const Palette& ComputerPalette() {
  static const Palette p{QColor(96, 92, 88),   QColor(128, 104, 84), QColor(92, 74, 62),
                         QColor(150, 142, 132), QColor(74, 70, 66),  QColor(24, 20, 18),
                         QColor(196, 34, 28),   QColor(150, 118, 80), QColor(120, 116, 96),
                         QColor(70, 62, 46)};
  return p;
}
const Palette& NeutralPalette() {
  static const Palette p{QColor(137, 139, 142), QColor(130, 125, 125), QColor(95, 92, 96),
                         QColor(178, 177, 176), QColor(93, 96, 102),  QColor(29, 30, 35),
                         QColor(112, 48, 99),   QColor(163, 134, 92), QColor(145, 149, 148),
                         QColor(65, 70, 83)};
  return p;
}

}  // namespace art
