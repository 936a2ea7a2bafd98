#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageWriter>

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
      int r = 255 * x / w, g = 255 * y / h, b = ((x / 7 + y / 5) % 3) * 100;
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
  fs::path path = fs::temp_directory_path() / ("marevia-jpeg-" + std::to_string(getpid()) + "-" + name);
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
  if (pclose(pipe) != 0) return {};
  std::istringstream in(out);
  std::string magic;
  int w = 0, h = 0, max = 0;
  in >> magic >> w >> h >> max;
  in.get();
  if (magic != "P6" || max != 255) return {};
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      unsigned char px[3];
      in.read(reinterpret_cast<char*>(px), 3);
      image.setPixel(x, y, qRgb(px[0], px[1], px[2]));
    }
  return in ? image : QImage();
}

int DistinctColours(const QImage& image) {
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  return static_cast<int>(colours.size());
}

}  // namespace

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

TEST(Pictures, MissingOrUnreadablePicturesNameTheFile) {
  TestApp();
  fs::path dir = fs::temp_directory_path() / ("marevia-pictures-" + std::to_string(getpid()));
  fs::create_directories(dir / "BMP" / "MENI");
  std::ofstream(dir / "BMP" / "MENI" / "broken.bmp") << "BM but not really";
  QImage small(5, 4, QImage::Format_RGB32);
  small.fill(qRgb(10, 20, 30));
  ASSERT_TRUE(small.save(QString::fromStdString((dir / "BMP" / "MENI" / "znak.bmp").string()), "BMP"));

  // Found whatever the case of the name and the separators.
  GameFolder = dir.string();
  QImage found = LoadPicture("\\BMP\\MENI\\ZNAK.BMP");
  EXPECT_EQ(found.size(), QSize(5, 4));
  EXPECT_EQ(found.pixel(2, 2), qRgb(10, 20, 30));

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
