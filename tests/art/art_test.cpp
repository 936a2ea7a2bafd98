// The generated pictures and sounds of the game folder: the geometry the loaders cut, the
// white-is-transparent rule of the masked sheets, the coast shapes, and sounds that decode.
#include <unistd.h>
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "state/unittypes.h"

namespace {

namespace fs = std::filesystem;
const fs::path kGame = MAREVIA_GAME_DIR;

// A missing or unreadable file is reported with EXPECT, so the calling test goes on with a null
// image. The result is RGB32 whatever the file's own colour depth.
QImage Load(const fs::path& rel) {
  QImage img(QString::fromStdString((kGame / rel).string()));
  EXPECT_FALSE(img.isNull()) << rel;
  return img.convertToFormat(QImage::Format_RGB32);
}

// An RGB32 pixel reads back with 0xff in its alpha byte, so that byte is masked off first. Only
// exact white counts: 0xfffffe is already a drawn pixel.
bool White(const QImage& img, int x, int y) { return (img.pixel(x, y) & 0xffffff) == 0xffffff; }

// QRect's right() and bottom() are the last pixels inside the rectangle, hence <= in both loops: a
// 42 wide cell at x = 0 ends at 41.
int CountWhite(const QImage& img, QRect r) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += White(img, x, y);
  return n;
}

// Cells stand one pixel apart, so the pitch is the cell size plus 1. Column 2 of a 42 wide sheet
// starts at 2 * 43 = 86 and ends at 127; x = 128 is the gap.
QRect Cell(int col, int row, int w, int h) { return QRect(col * (w + 1), row * (h + 1), w, h); }

// One sheet of equal pictures: w and h are the size of a single cell without the gap, cols and
// rows the number of cells.
struct SheetCase {
  const char* file;
  int w, h, cols, rows;
  bool masked;
};

const SheetCase kSheets[] = {
    {"BMP/MR_POZ.BMP", 42, 42, 7, 1, true},     {"BMP/MR_SIM.BMP", 42, 42, 14, 1, true},
    {"BMP/MR_COSAK.BMP", 42, 42, 4, 4, true},   {"BMP/MR_ZEM.BMP", 42, 42, 5, 10, true},
    {"BMP/ZASTAVE.BMP", 52, 33, 4, 1, false},   {"BMP/MR_OZN.BMP", 14, 10, 3, 15, false},
    {"BMP/MR_OZN2.BMP", 14, 10, 3, 15, false},  {"BMP/MR_OZNpc.BMP", 14, 10, 3, 15, false},
    {"BMP/MR_OBJ.BMP", 42, 42, 8, 16, true},    {"BMP/MR_OBJ2.BMP", 42, 42, 8, 17, true},
    {"BMP/MR_OBJ3.BMP", 42, 42, 8, 8, true},    {"BMP/MR_OBJpc.BMP", 42, 42, 8, 16, true},
    {"BMP/MR_OBJ2pc.BMP", 42, 42, 8, 17, true}, {"BMP/MR_OBJ3pc.BMP", 42, 42, 8, 8, true},
    {"BMP/MR_SARA.BMP", 42, 42, 3, 1, true},    {"BMP/VELIKA.BMP", 120, 33, 8, 6, false},
    {"BMP/MR_BUM.BMP", 42, 42, 4, 3, true},     {"BMP/MR_MZAS.BMP", 17, 12, 4, 1, false},
    {"BMP/MR_STETA.BMP", 17, 17, 4, 1, false},
};

TEST(ArtSheets, EverySheetHasTheSizeOfItsGrid) {
  for (const SheetCase& c : kSheets) {
    const QImage img = Load(c.file);
    // The last cell has no gap after it, hence the - 1: seven columns of 42 make 7 * 43 - 1 = 300
    // pixels.
    EXPECT_EQ(img.width(), c.cols * (c.w + 1) - 1) << c.file;
    EXPECT_EQ(img.height(), c.rows * (c.h + 1) - 1) << c.file;
  }
  // Texture rows: 17 rows 43 apart, 17 pairs of two tiles 85 apart.
  const QImage tex = Load("BMP/MR_TEX.BMP");
  // The seventeenth pair starts at 16 * 85 = 1360 and its two 42 pixel tiles take 84 more, so the
  // sheet needs at least 1444 pixels. It may be larger, unlike the sheets above.
  EXPECT_GE(tex.width(), 16 * 85 + 84);
  EXPECT_GE(tex.height(), 16 * 43 + 42);
  EXPECT_EQ(Load("BMP/0.BMP").size(), QSize(42, 42));
  EXPECT_EQ(Load("BMP/BRUSH2.BMP").size(), QSize(7, 7));
  EXPECT_EQ(Load("BMP/MR_CIN.BMP").size(), QSize(51, 130));
  EXPECT_EQ(Load("BMP/MR_MED.BMP").size(), QSize(220, 410));
}

// Pictures the renderer draws over a background: something drawn, transparent around it.
TEST(ArtSheets, UnitPicturesAreDrawnOnTransparentWhite) {
  // The loop below takes names and picture rows from UnitTypes, so the table is set up first.
  InitUnitTypes();
  const char* sheets[2][3] = {{"BMP/MR_OBJ.BMP", "BMP/MR_OBJ2.BMP", "BMP/MR_OBJ3.BMP"},
                              {"BMP/MR_OBJpc.BMP", "BMP/MR_OBJ2pc.BMP", "BMP/MR_OBJ3pc.BMP"}};
  for (auto& side : sheets) {
    std::vector<QImage> parts = {Load(side[0]), Load(side[1]), Load(side[2])};
    auto picture = [&](int row, int heading) {
      // Picture rows are numbered straight through the three sheets, which hold 16, 17 and 8 rows.
      // Row 20 is local row 4 of the second sheet, and row 33 is local row 0 of the third.
      const int part = row < 16 ? 0 : row < 33 ? 1 : 2, local = row - (part == 0 ? 0 : part == 1 ? 16 : 33);
      return parts[part].copy(Cell(heading, local, 42, 42));
    };
    for (int t = 1; t <= 150; ++t) {
      if (UnitTypes[t].Name.empty()) continue;
      const int row = UnitTypes[t].PictureRow;
      // The sheets have 16 + 17 + 8 = 41 rows together. A two-cell type also uses the row after
      // its own, so that one must exist too; the ASSERT stops before a cell outside the sheet is
      // cut.
      ASSERT_LT(row + (IsTwoCellType(t) ? 1 : 0), 41) << t;
      for (int h = 0; h < 8; ++h) {
        // A one-cell type lists its row twice, which merely repeats the same check.
        for (int r : {row, IsTwoCellType(t) ? row + 1 : row}) {
          const QImage pic = picture(r, h);
          const int white = CountWhite(pic, pic.rect());
          // The bounds catch both a filled-in background and an almost empty cell: of 1764 pixels
          // more than 588 must be white, and at least 41 must be drawn.
          EXPECT_GT(white, 42 * 42 / 3) << side[0] << " type " << t << " row " << r << " heading " << h;
          EXPECT_LT(white, 42 * 42 - 40) << side[0] << " type " << t << " row " << r << " heading " << h;
        }
      }
      // A two-cell ship's bow and stern meet along the edge they share: the hull crosses it
      // at the same pixels on both sides.
      if (IsTwoCellType(t)) {
        // The type's own row holds the bow and the next row the stern. At heading 0 the bow lies
        // to the right, so its column 0 meets the stern's column 41; at heading 2 it lies below,
        // so its row 0 meets the stern's row 41.
        const QImage bowE = picture(row, 0), sternE = picture(row + 1, 0);
        const QImage bowS = picture(row, 2), sternS = picture(row + 1, 2);
        int mismatch = 0, crossing = 0;
        for (int i = 0; i < 42; ++i) {
          mismatch += White(bowE, 0, i) != White(sternE, 41, i);
          mismatch += White(bowS, i, 0) != White(sternS, i, 41);
          crossing += !White(bowE, 0, i);
        }
        // Two blank edges would match perfectly, so at least 7 hull pixels must reach the bow's
        // edge at heading 0. The mismatch limit of 2 covers both headings together, 84 compared
        // pairs.
        EXPECT_GT(crossing, 6) << "type " << t;
        EXPECT_LE(mismatch, 2) << "type " << t;
      }
    }
  }
}

TEST(ArtSheets, OpaqueListsAndBackgroundsHoldNoTransparentWhiteWhereTheyMustShow) {
  const QImage poz = Load("BMP/MR_POZ.BMP");
  for (int i = 0; i < 7; ++i) EXPECT_EQ(CountWhite(poz, Cell(i, 0, 42, 42)), 0) << "background " << i;
  const QImage marks = Load("BMP/MR_OZN.BMP");
  // Marks are numbered row by row, three to a row: mark 44 is column 2 of row 14.
  for (int i = 0; i < 45; ++i) EXPECT_EQ(CountWhite(marks, Cell(i % 3, i / 3, 14, 10)), 0) << "mark " << i;
  const QImage bum = Load("BMP/MR_BUM.BMP");
  // Every frame needs both kinds of pixel: some white for the background to show through, and some
  // drawn ones.
  for (int f = 0; f < 12; ++f) {
    const int white = CountWhite(bum, Cell(f % 4, f / 4, 42, 42));
    EXPECT_GT(white, 0) << "frame " << f;
    EXPECT_LT(white, 42 * 42) << "frame " << f;
  }
  const QImage corners = Load("BMP/MR_COSAK.BMP");
  for (int i = 0; i < 16; ++i) {
    const QRect r = Cell(i % 4, i / 4, 42, 42);
    EXPECT_LT(CountWhite(corners, r), 42 * 42) << "overlay " << i;
    // Corner c (1 top-left, 2 top-right, 3 bottom-right, 4 bottom-left) is where it is drawn.
    const int c = i % 4 + 1;
    // The column alone picks the corner, the same in all four rows. Overlay 6 gives c = 6 % 4 + 1
    // = 3, so its bottom-right pixel must be drawn while its centre stays clear.
    const int x = (c == 2 || c == 3) ? r.right() : r.left(), y = (c >= 3) ? r.bottom() : r.top();
    EXPECT_FALSE(White(corners, x, y)) << "overlay " << i;
    EXPECT_TRUE(White(corners, r.center().x(), r.center().y())) << "overlay " << i;
  }
}

TEST(ArtLand, EveryLandPictureTouchesTheEdgesItsShapeSays) {
  std::ifstream in(fs::path(MAREVIA_SOURCE_DIR) / "tools/shared/land_shapes.tsv");
  ASSERT_TRUE(in);
  const QImage land = Load("BMP/MR_ZEM.BMP");
  std::string line;
  // One flag for each picture of the 5 x 10 land sheet, set when a row of the table names it; the
  // last loop checks those left unset.
  std::vector<bool> listed(50);
  bool header = true;
  while (std::getline(in, line)) {
    // Blank lines and # lines may stand anywhere. The first line that is neither is taken as the
    // column header and dropped.
    if (line.empty() || line[0] == '#') continue;
    if (header) {
      header = false;
      continue;
    }
    std::istringstream f(line);
    int code, image, n, e, s, w;
    std::string notch;
    // A row must have all seven fields. The notch cannot be left blank, since the read would fail;
    // a shape without one has "-" there.
    ASSERT_TRUE(f >> code >> image >> n >> e >> s >> w >> notch) << line;
    // Checked before image is used as an index into listed.
    ASSERT_TRUE(image >= 0 && image < 50) << line;
    listed[image] = true;
    const QRect r = Cell(image % 5, image / 5, 42, 42);
    const QPoint c = r.center();
    // Each side is sampled at its middle pixel: a 1 in the table means land there, and any other
    // number means white.
    EXPECT_EQ(!White(land, c.x(), r.top()), n == 1) << line;
    EXPECT_EQ(!White(land, r.right(), c.y()), e == 1) << line;
    EXPECT_EQ(!White(land, c.x(), r.bottom()), s == 1) << line;
    EXPECT_EQ(!White(land, r.left(), c.y()), w == 1) << line;
    EXPECT_FALSE(White(land, c.x(), c.y())) << line;
    if (notch != "-") {
      // The first letter of the notch gives top or bottom, and an 'e' anywhere gives right. So
      // "ne" tests the top-right corner and "sw" the bottom-left, and that corner must be white.
      const int x = notch.find('e') != std::string::npos ? r.right() : r.left();
      const int y = notch[0] == 'n' ? r.top() : r.bottom();
      EXPECT_TRUE(White(land, x, y)) << line;
    }
  }
  // The pictures no shape names are land all over: the terrain code draws them alone.
  for (int i = 0; i < 50; ++i) {
    if (!listed[i]) {
      EXPECT_EQ(CountWhite(land, Cell(i % 5, i / 5, 42, 42)), 0) << "land " << i;
    }
  }
}

// Takes the size from the JPEG header through libjpeg without decoding the pixels. A file that
// cannot be opened gives an invalid QSize, which equals none of the expected sizes.
QSize JpegSize(const fs::path& rel) {
  FILE* f = std::fopen((kGame / rel).string().c_str(), "rb");
  if (!f) return {};
  jpeg_decompress_struct info{};
  jpeg_error_mgr err{};
  // The error handler has to be in place before the decompressor is created, because libjpeg
  // reports its failures through it.
  info.err = jpeg_std_error(&err);
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, f);
  jpeg_read_header(&info, TRUE);
  const QSize size(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
  jpeg_destroy_decompress(&info);
  std::fclose(f);
  return size;
}

TEST(ArtPictures, FormPicturesHaveTheSizesTheFormsDrawThem) {
  const std::pair<const char*, QSize> bmps[] = {
      {"BMP/MENI/ZNAK.BMP", {180, 126}},    {"BMP/MENI/LOGO.BMP", {164, 112}},
      {"BMP/MENI/uvod.bmp", {800, 600}},    {"BMP/MENI/TIRP.BMP", {800, 600}},
      {"BMP/MENI/HQ.BMP", {800, 600}},      {"BMP/MENI/maska.BMP", {205, 290}},
      {"BMP/MENI/maska2.BMP", {205, 290}},  {"BMP/MENI/MALIbrod.BMP", {200, 39}},
      {"BMP/MENI/GOTOVUSA.BMP", {800, 600}}, {"BMP/MENI/GOTOVSCHAR.BMP", {800, 600}},
      {"BMP/MENI/GOTOVENG.BMP", {800, 600}}, {"BMP/MENI/GOTOVJAPAN.BMP", {800, 600}},
      {"BMP/MENI/LEX.BMP", {800, 600}},     {"BMP/MENI/KRATKITIRP.BMP", {798, 232}},
      {"BMP/MENI/GOTOVnos.BMP", {800, 600}}, {"BMP/MENI/GOTOVHOOD.BMP", {800, 600}},
      {"BMP/MENI/GOTOVSARA.BMP", {800, 600}}, {"BMP/MENI/POBusa.BMP", {800, 600}},
      {"BMP/MENI/POBnem.BMP", {800, 600}},  {"BMP/MENI/POBeng.BMP", {800, 600}},
      {"BMP/MENI/POBjap.BMP", {800, 600}},  {"BMP/MENI/PORAZ.BMP", {800, 600}},
  };
  for (const auto& [file, size] : bmps) EXPECT_EQ(Load(file).size(), size) << file;
  const std::pair<const char*, QSize> jpegs[] = {
      {"BMP/MENI/sareni.JPG", {800, 600}}, {"BMP/MENI/AVIO.JPG", {346, 240}},
      {"BMP/MENI/LUKAPC.JPG", {346, 240}}, {"BMP/MENI/LUKA.JPG", {346, 240}},
      {"BMP/MENI/PORUKA.JPG", {346, 240}}, {"BMP/1/CADET.JPG", {76, 93}},
      {"BMP/1/CAPTAIN.JPG", {76, 93}},     {"BMP/1/ADMIRAL.JPG", {76, 93}},
      {"BMP/1/U110.JPG", {800, 595}},      {"BMP/1/x42.JPG", {800, 595}},
      {"BMP/1/G101.JPG", {800, 595}},      {"BMP/1/X132.JPG", {800, 595}},
  };
  for (const auto& [file, size] : jpegs) EXPECT_EQ(JpegSize(file), size) << file;
  // The transparent start-up pictures keep white for what is not drawn.
  EXPECT_TRUE(White(Load("BMP/MENI/ZNAK.BMP"), 0, 0));
  EXPECT_TRUE(White(Load("BMP/MENI/LOGO.BMP"), 0, 0));
}

TEST(ArtPictures, MissionPicturesAreEachTheirOwn) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kGame / "BMP/1")) names.push_back(entry.path().filename().string());
  // 81 mission pictures and the three officer portraits that share the folder.
  EXPECT_GE(names.size(), 81u + 3u);
  std::vector<std::string> contents;
  // A sample of seven, compared as raw file bytes, so this catches a picture copied under another
  // name. Likeness between different files is measured by the thumbnail test further down.
  for (const char* n : {"U121", "U119", "G101", "X17", "E109", "J108", "X92"}) {
    std::ifstream in(kGame / "BMP/1" / (std::string(n) + ".JPG"), std::ios::binary);
    contents.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  for (size_t i = 0; i < contents.size(); ++i)
    for (size_t j = i + 1; j < contents.size(); ++j) EXPECT_NE(contents[i], contents[j]) << i << " " << j;
}

// What ReadWav found in a file. Zeros mean the part was absent or could not be read; a frame is
// one sample for each channel.
struct Wav {
  int channels = 0, rate = 0, bits = 0, format = 0;
  size_t frames = 0;
};

// Loads the whole file and walks its RIFF chunks, taking the sample format from "fmt " and the
// length from "data". Failures are not thrown: the fields concerned just stay 0.
Wav ReadWav(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Little-endian reads that give 0 when they would run past the end. The bytes go through uint8_t
  // because a signed char above 0x7f would spread its sign over the higher bits.
  auto u32 = [&](size_t o) {
    return o + 4 <= b.size() ? static_cast<uint32_t>(static_cast<uint8_t>(b[o]) | static_cast<uint8_t>(b[o + 1]) << 8 |
                                                     static_cast<uint8_t>(b[o + 2]) << 16 | static_cast<uint8_t>(b[o + 3]) << 24)
                             : 0u;
  };
  auto u16 = [&](size_t o) { return o + 2 <= b.size() ? static_cast<uint16_t>(static_cast<uint8_t>(b[o]) | static_cast<uint8_t>(b[o + 1]) << 8) : 0; };
  Wav w;
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return w;
  // Chunks start after the 12 byte RIFF/WAVE header, and each has an 8 byte head of its own: a
  // four letter id and the size of the body.
  for (size_t o = 12; o + 8 <= b.size();) {
    const std::string id = b.substr(o, 4);
    const uint32_t size = u32(o + 4);
    if (id == "fmt ") {
      w.format = u16(o + 8), w.channels = u16(o + 10), w.rate = static_cast<int>(u32(o + 12)), w.bits = u16(o + 22);
    } else if (id == "data" && w.channels > 0 && o + 8 + size <= b.size()) {
      // Reached only when "fmt " came earlier and the body lies wholly inside the file. Stereo 16
      // bit sound takes 4 bytes a frame, so 4000 bytes are 1000 frames.
      w.frames = size / (w.channels * w.bits / 8);
    }
    // RIFF pads an odd body with one byte that its size does not count: a body of 5 bytes moves on
    // by 8 + 5 + 1 = 14.
    o += 8 + size + (size & 1);
  }
  return w;
}

TEST(ArtSounds, EverySoundIsShortDistinctSixteenBitPcm) {
  const char* files[] = {"SIR10.WAV", "SIR_SON.WAV", "SIR20.WAV", "SIR30.WAV", "SIR_AV.WAV",
                         "BUM_FRCO.WAV", "BUM_SUB.WAV", "BUM_DE.WAV", "BUM_CR.WAV", "BUM_BB.WAV",
                         "BUM_AV.WAV", "BUM_ART.WAV", "POTOP.WAV", "1CLICK.wav"};
  for (const char* f : files) {
    const Wav w = ReadWav(kGame / "EFF" / f);
    // Format 1 is plain PCM. A missing file reads as all zeros and so fails here.
    EXPECT_EQ(w.format, 1) << f;
    EXPECT_EQ(w.bits, 16) << f;
    // ASSERT rather than EXPECT, because the rate is the divisor of the next step.
    ASSERT_GT(w.rate, 0) << f;
    const double seconds = static_cast<double>(w.frames) / w.rate;
    EXPECT_GT(seconds, 0.01) << f;
    EXPECT_LT(seconds, 3.0) << f;
  }
  // Bad data gives an empty reading, not a crash.
  const fs::path bad = fs::temp_directory_path() / ("marevia-bad-" + std::to_string(getpid()) + ".wav");
  std::ofstream(bad) << "RIFF\x10\0\0\0WAVEfmt ";
  EXPECT_EQ(ReadWav(bad).frames, 0u);
}

}  // namespace

namespace {

// A picture shrunk to a thumbnail and brought to the same brightness and contrast, so that
// two night pictures (both dark) are compared by what they show.
std::vector<double> Glance(const QImage& picture) {
  // The aspect ratio is ignored on purpose: whatever the picture's size, the result has 40 * 30 *
  // 3 = 3600 values, so any two can be compared one by one.
  constexpr int W = 40, H = 30;
  const QImage img = picture.scaled(W, H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  std::vector<double> v;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      for (int c : {qRed(img.pixel(x, y)), qGreen(img.pixel(x, y)), qBlue(img.pixel(x, y))}) v.push_back(c);
  // Mean and spread are taken over the three colour channels together, so differences between the
  // channels survive the levelling.
  double mean = 0, var = 0;
  for (double c : v) mean += c;
  mean /= static_cast<double>(v.size());
  for (double c : v) var += (c - mean) * (c - mean);
  // The + 1 keeps the divisor above zero for a picture of one flat colour, whose values then all
  // become 0. With mean 40 and a deviation of 9, a value of 60 becomes (60 - 40) / 10 = 2.
  const double sd = std::sqrt(var / static_cast<double>(v.size())) + 1;
  for (double& c : v) c = (c - mean) / sd;
  return v;
}

// Mean absolute difference of two Glance results: 0 for equal ones, growing as they differ. Both
// must have the same length, as the loop runs over the first.
double GlanceDistance(const std::vector<double>& a, const std::vector<double>& b) {
  double sum = 0;
  for (size_t k = 0; k < a.size(); ++k) sum += std::abs(a[k] - b[k]);
  return sum / static_cast<double>(a.size());
}

// No two mission pictures alike at a glance.
TEST(ArtPictures, NoTwoMissionPicturesAlikeAtAGlance) {
  std::vector<std::pair<std::string, std::vector<double>>> thumbs;
  for (const auto& entry : fs::directory_iterator(kGame / "BMP/1")) {
    const std::string n = entry.path().filename().string();
    // The officer portraits share the folder but are no mission pictures; they have their own test
    // below.
    if (n == "CADET.JPG" || n == "CAPTAIN.JPG" || n == "ADMIRAL.JPG") continue;
    thumbs.emplace_back(n, Glance(Load(fs::path("BMP/1") / n)));
  }
  // The exact count also means that any further file put in this folder fails the test until the
  // number is changed.
  ASSERT_EQ(thumbs.size(), 81u);
  double closest = 1e9;
  std::string pair;
  for (size_t i = 0; i < thumbs.size(); ++i)
    for (size_t j = i + 1; j < thumbs.size(); ++j) {
      const double d = GlanceDistance(thumbs[i].second, thumbs[j].second);
      // The names go along with the smallest distance, so a failure tells which two of the 3240
      // pairs are too alike.
      if (d < closest) closest = d, pair = thumbs[i].first + " and " + thumbs[j].first;
    }
  EXPECT_GT(closest, 0.15) << pair;
}

// The three officers of the difficulty screen are three different men: their faces, the
// cap's crown down to the chin, differ, not only the cap and the sleeves.
TEST(ArtPictures, TheLevelPortraitsAreThreeDifferentOfficers) {
  // Within the 76 x 93 portrait this takes x from 18 to 57 and y from 10 to 61.
  const QRect face(18, 10, 40, 52);
  const std::vector<double> p[3] = {Glance(Load("BMP/1/CADET.JPG").copy(face)),
                                    Glance(Load("BMP/1/CAPTAIN.JPG").copy(face)),
                                    Glance(Load("BMP/1/ADMIRAL.JPG").copy(face))};
  // The limit is well above the 0.15 asked of mission pictures, and each of the three pairs must
  // pass it.
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 3; ++j) EXPECT_GT(GlanceDistance(p[i], p[j]), 0.4) << i << " " << j;
}

}  // namespace
