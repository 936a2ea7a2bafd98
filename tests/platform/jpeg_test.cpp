/*
 * Compares the game's JPEG decoder pixel by pixel with the djpeg program, and checks that damaged,
 * oversized or missing pictures end in a DataFileError naming the file. The inputs are made at run
 * time: a drawn scene is encoded by Qt, then its bytes are cut, patched or repeated. The
 * comparison goes through a temporary file, because djpeg runs as a separate process, and it needs
 * that program on the search path. The bitmap tests follow the same pattern with BMP data.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageWriter>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <unistd.h>

#include "app.h"
#include "core/errors.h"
#include "core/paths.h"
#include "platform/jpeg.h"
#include "platform/picture.h"

namespace {

namespace fs = std::filesystem;

// A picture with smooth gradients and sharp edges, colourful enough to need dithering.
QImage Scene(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Blue steps through 0, 100 and 200 in small blocks, while red and green rise smoothly to
      // just under 255.
      int r = 255 * x / w, g = 255 * y / h, b = ((x / 7 + y / 5) % 3) * 100;
      // A near-white disc of radius about 17 (the root of 300) around (40, 30) gives a sharp
      // curved edge.
      if ((x - 40) * (x - 40) + (y - 30) * (y - 30) < 300) r = g = b = 250;
      image.setPixel(x, y, qRgb(r, g, b));
    }
  return image;
}

std::vector<u8> EncodeJpeg(const QImage& image, bool progressive) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(80);
  writer.setProgressiveScanWrite(progressive);
  EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
  return std::vector<u8>(bytes.begin(), bytes.end());
}

std::string WriteTemp(const std::vector<u8>& bytes, const std::string& name) {
  // The process number keeps test runs that share the temporary folder from overwriting each
  // other's files.
  fs::path path = fs::temp_directory_path() / ("marevia-jpeg-" + std::to_string(getpid()) + "-" + name);
  // The unnamed stream is destroyed at the end of this statement, so the file is flushed and
  // closed before another process reads it.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
  return path.string();
}

// The reference decoder's picture, read from its binary PPM output.
QImage Djpeg(const std::string& args, const std::string& file) {
  std::string command = "djpeg " + args + " -ppm '" + file + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  std::string out;
  char chunk[65536];
  for (std::size_t n; (n = fread(chunk, 1, sizeof chunk, pipe)) > 0;) out.append(chunk, n);
  // The shell's exit status is non-zero when djpeg fails or is not installed; the null picture
  // then stops the calling test at its assertion.
  if (pclose(pipe) != 0) return {};
  std::istringstream in(out);
  std::string magic;
  int w = 0, h = 0, max = 0;
  in >> magic >> w >> h >> max;
  // Exactly one whitespace byte separates the header from the pixels. Skipping more would swallow
  // pixel bytes that happen to equal a space or a newline.
  in.get();
  if (magic != "P6" || max != 255) return {};
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      unsigned char px[3];
      in.read(reinterpret_cast<char*>(px), 3);
      image.setPixel(x, y, qRgb(px[0], px[1], px[2]));
    }
  // A read past the end leaves the stream failed, so truncated output gives a null picture and not
  // a partly filled one.
  return in ? image : QImage();
}

int DistinctColours(const QImage& image) {
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  return static_cast<int>(colours.size());
}

}  // namespace

// Each case pairs a colour mode with the djpeg options that must give the same picture. With 236
// colours, equality also requires the same palette and the same Floyd-Steinberg dithering, error
// for error.
TEST(Jpeg, DecodesExactlyLikeTheReferenceDecoder) {
  TestApp();
  struct Case {
    const char* name;
    bool progressive;
    JpegColours colours;
    const char* args;
  };
  const Case cases[] = {
      {"baseline", false, JpegColours::Full, "-dct int"},
      {"progressive", true, JpegColours::Full, "-dct int"},
      {"baseline, 236 colours", false, JpegColours::Palette236, "-dct int -colors 236 -dither fs"},
      {"progressive, 236 colours", true, JpegColours::Palette236, "-dct int -colors 236 -dither fs"},
  };
  for (const Case& c : cases) {
    // Neither 97 nor 61 is a multiple of 8, so the blocks at the right and bottom edges are only
    // partly used and cropping is tested too.
    std::vector<u8> bytes = EncodeJpeg(Scene(97, 61), c.progressive);
    std::string file = WriteTemp(bytes, "scene.jpg");
    QImage reference = Djpeg(c.args, file);
    ASSERT_FALSE(reference.isNull()) << "djpeg failed on " << c.name;
    QImage decoded = DecodeJpeg(bytes, file, c.colours);
    EXPECT_EQ(decoded, reference) << c.name;
    if (c.colours == JpegColours::Palette236) {
      EXPECT_LE(DistinctColours(decoded), 236) << c.name;
    }
    fs::remove(file);
  }
}

TEST(Jpeg, BadDataNamesTheFile) {
  TestApp();
  std::vector<u8> bytes = EncodeJpeg(Scene(40, 30), false);
  // Three ways to fail early: no bytes at all, bytes that are no JPEG, and a real JPEG that stops
  // before its picture data.
  const std::vector<std::vector<u8>> bad = {
      {},
      {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'},
      std::vector<u8>(bytes.begin(), bytes.begin() + 20),  // cut inside the header
  };
  for (const auto& data : bad) {
    try {
      DecodeJpeg(data, "BMP/MENI/bad.JPG");
      FAIL() << "bad data decoded";
    } catch (const DataFileError& e) {
      EXPECT_NE(std::string(e.what()).find("BMP/MENI/bad.JPG"), std::string::npos) << e.what();
    }
  }
}

// Where the frame header (SOF) of a JPEG stores its height and width.
std::size_t FrameSizeAt(const std::vector<u8>& bytes) {
  // The search starts after the two-byte start marker and accepts a baseline (C0) or progressive
  // (C2) frame. Marker, length and precision take 2 + 2 + 1 bytes, so the height begins at i + 5
  // and the width ends at i + 8, which the loop bound keeps inside the data.
  for (std::size_t i = 2; i + 9 < bytes.size(); ++i)
    if (bytes[i] == 0xFF && (bytes[i + 1] == 0xC0 || bytes[i + 1] == 0xC2)) return i + 5;
  ADD_FAILURE() << "no frame header";
  return 0;
}

// The header's size is refused before anything is decoded: a few hundred bytes that ask
// for more than the screen, and a progressive picture of thousands of scans, stop at once
// with the file named; so does a picture whose file ends before it does.
TEST(Jpeg, PicturesLargerThanTheScreenOrEndlesslyScannedAreRefused) {
  TestApp();
  const std::vector<u8> small = EncodeJpeg(Scene(40, 30), false);
  // Rewrites only the size in the header, high byte first and height before width: 801 is stored
  // as 03 21. The compressed data still describes 40 x 30 pixels, so for the accepted 800 x 600
  // only the size is compared.
  const auto sized = [&](u16 w, u16 h) {
    std::vector<u8> b = small;
    const std::size_t at = FrameSizeAt(b);
    b[at] = static_cast<u8>(h >> 8);
    b[at + 1] = static_cast<u8>(h & 0xFF);
    b[at + 2] = static_cast<u8>(w >> 8);
    b[at + 3] = static_cast<u8>(w & 0xFF);
    return b;
  };
  EXPECT_EQ(DecodeJpeg(sized(800, 600), "full.JPG").size(), QSize(800, 600)) << "the screen's size is shown";
  // The first scan of a progressive picture, repeated: every copy is one more scan.
  std::vector<u8> scans = EncodeJpeg(Scene(40, 30), true);
  std::size_t sos = 0, next = 0;
  // Finds the first scan, from its DA marker to the next real marker. Inside a scan FF 00 is a
  // data byte and FF D0 to FF D7 are restart markers, so neither ends it.
  for (std::size_t i = 2; i + 1 < scans.size() && next == 0; ++i) {
    if (scans[i] != 0xFF) continue;
    const u8 m = scans[i + 1];
    if (sos == 0 && m == 0xDA) sos = i;
    else if (sos != 0 && i > sos + 2 && m != 0x00 && (m < 0xD0 || m > 0xD7)) next = i;
  }
  ASSERT_NE(next, 0u);
  const std::vector<u8> scan(scans.begin() + static_cast<long>(sos), scans.begin() + static_cast<long>(next));
  // The copies go in at the end of the first scan, which keeps next valid throughout. With 600 of
  // them the file is over the limit of 500 whatever scans follow.
  for (int k = 0; k < 600; ++k) scans.insert(scans.begin() + static_cast<long>(next), scan.begin(), scan.end());

  struct Case {
    std::vector<u8> bytes;
    const char* says;
  };
  const Case cases[] = {
      {sized(801, 600), "is 801 x 600 pixels; the game shows JPEG pictures of at most 800 x 600"},
      {sized(800, 601), "is 800 x 601 pixels"},
      {sized(65000, 65000), "is 65000 x 65000 pixels"},
      {scans, "more than 500 scans"},
      {std::vector<u8>(small.begin(), small.begin() + static_cast<long>(small.size() * 2 / 3)), "it was cut short"},
  };
  for (const Case& c : cases) {
    for (JpegColours colours : {JpegColours::Full, JpegColours::Palette236}) {
      const auto start = std::chrono::steady_clock::now();
      try {
        DecodeJpeg(c.bytes, "BMP/1/HUGE.JPG", colours);
        // ADD_FAILURE records the error and carries on, so one accepted picture does not hide the
        // results of the remaining cases.
        ADD_FAILURE() << c.says << ": decoded";
      } catch (const DataFileError& e) {
        const std::string what = e.what();
        // Searching backwards from position 0 can match only at the very start, so the message
        // must begin with the file name.
        EXPECT_EQ(what.rfind("BMP/1/HUGE.JPG: ", 0), 0u) << what;
        EXPECT_NE(what.find(c.says), std::string::npos) << what;
      }
      // The time limit catches a decoder that does refuse the picture, but only after working
      // through it.
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.says;
    }
  }
}

// A BMP file is checked against its own headers before it is decoded: one cut short, one
// larger than any picture of the game, and one of another kind under a BMP name are refused.
TEST(Pictures, BitmapsShorterThanTheirHeaderSaysAreRefused) {
  TestApp();
  QImage picture = Scene(37, 21);
  QByteArray encoded;
  QBuffer buffer(&encoded);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(picture.save(&buffer, "BMP"));
  const std::vector<u8> good(encoded.begin(), encoded.end());
  // The untouched file must decode exactly, so that each refusal below comes from the change made
  // to it.
  EXPECT_EQ(DecodeBitmap(good, "good.BMP"), picture.convertToFormat(QImage::Format_RGB32));

  // Overwrites consecutive bytes from the given offset; at() throws if a patch would run past the
  // end of the file.
  const auto patched = [&](std::size_t at, std::initializer_list<u8> values) {
    std::vector<u8> b = good;
    for (u8 v : values) b.at(at++) = v;
    return b;
  };
  QByteArray png;
  QBuffer pngBuffer(&png);
  pngBuffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(picture.save(&pngBuffer, "PNG"));
  struct Case {
    const char* name;
    std::vector<u8> bytes;
    const char* says;
  };
  // The offsets are those of the BMP headers: 14 header size, 18 width, 22 height, 28 bits a
  // pixel, with the pixels from byte 54. Numbers are stored low byte first, so 00 40 00 00 is a
  // height of 16384, over the limit of 4096. A row of 37 x 3 = 111 bytes is padded to 112, so the
  // file that is one byte short lacks only padding and is still refused.
  const Case cases[] = {
      {"one row short", std::vector<u8>(good.begin(), good.end() - 37 * 3), "it was cut short"},
      {"one byte short", std::vector<u8>(good.begin(), good.end() - 1), "it was cut short"},
      {"headers only", std::vector<u8>(good.begin(), good.begin() + 54), "it was cut short"},
      {"taller than any picture", patched(22, {0x00, 0x40, 0x00, 0x00}), "the game reads bitmaps of 1 x 1 to 4096 x 4096"},
      {"huge", patched(18, {0xFF, 0xFF, 0xFF, 0x7F}), "the game reads bitmaps"},
      {"no bits", patched(28, {0, 0}), "has 0 bits a pixel"},
      {"no header", patched(14, {7, 0, 0, 0}), "has a BMP header of 7 bytes"},
      {"a PNG", std::vector<u8>(png.begin(), png.end()), "is not a BMP picture"},
  };
  for (const Case& c : cases) {
    try {
      DecodeBitmap(c.bytes, "BMP/MENI/cut.BMP");
      ADD_FAILURE() << c.name << ": decoded";
    } catch (const DataFileError& e) {
      const std::string what = e.what();
      EXPECT_EQ(what.rfind("BMP/MENI/cut.BMP: ", 0), 0u) << c.name << ": " << what;
      EXPECT_NE(what.find(c.says), std::string::npos) << c.name << ": " << what;
    }
  }
}

TEST(Pictures, MissingOrUnreadablePicturesNameTheFile) {
  TestApp();
  fs::path dir = fs::temp_directory_path() / ("marevia-pictures-" + std::to_string(getpid()));
  fs::create_directories(dir / "BMP" / "MENI");
  // The right two-letter signature with nonsense behind it, so a check of the signature alone
  // would let this file through.
  std::ofstream(dir / "BMP" / "MENI" / "broken.bmp") << "BM but not really";
  QImage small(5, 4, QImage::Format_RGB32);
  small.fill(qRgb(10, 20, 30));
  ASSERT_TRUE(small.save(QString::fromStdString((dir / "BMP" / "MENI" / "znak.bmp").string()), "BMP"));

  // Found whatever the case of the name and the separators.
  GameFolder = dir.string();
  QImage found = LoadPicture("\\BMP\\MENI\\ZNAK.BMP");
  EXPECT_EQ(found.size(), QSize(5, 4));
  EXPECT_EQ(found.pixel(2, 2), qRgb(10, 20, 30));

  // One file does not exist and the other cannot be decoded; both errors must carry the full path
  // that was passed in.
  for (const char* name : {"missing.JPG", "broken.bmp"}) {
    std::string path = (dir / "BMP" / "MENI" / name).string();
    try {
      LoadPictureFile(path, JpegColours::Full);
      FAIL() << name << " loaded";
    } catch (const DataFileError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
  fs::remove_all(dir);
}
