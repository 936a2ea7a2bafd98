/*
 * Turns picture files into QImages. LoadPicture resolves a game path and picks the JPEG colours
 * for the screen, LoadPictureFile reads the bytes and chooses the decoder by extension, and
 * DecodeBitmap checks the BMP headers before Qt decodes anything, so a wrong size or length is
 * reported with its numbers. Failures found here go through FailDataFile, and the code after such
 * a call counts on it not returning.
 */
#include "platform/picture.h"

#include <QGuiApplication>
#include <QScreen>
#include <strings.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "core/codec.h"
#include "core/errors.h"
#include "core/files.h"
#include "core/paths.h"

namespace {

// A full-colour bitmap of the largest size, and its headers.
constexpr std::size_t kLongestPicture = std::size_t{MaxBitmapWidth} * MaxBitmapHeight * 4 + 4096;

// extension() keeps the dot, so the names compared have one too; a file without an extension gives
// an empty string and is read as a bitmap.
bool IsJpegName(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  return strcasecmp(ext.c_str(), ".jpg") == 0 || strcasecmp(ext.c_str(), ".jpeg") == 0;
}

std::vector<u8> ReadPictureFile(const std::string& path) {
  std::error_code ec;
  // With an error code exists() answers false for a failed lookup instead of throwing, so a path
  // that cannot be examined is also reported as missing.
  if (!std::filesystem::exists(path, ec)) FailDataFile(path, "is missing");
  return ReadFileBytes(path, kLongestPicture);
}

// What the headers of a BMP file say, checked against the file before any pixel is decoded.
void CheckBitmapHeaders(const std::vector<u8>& bytes, const std::string& source) {
  ByteReader in(bytes, source);
  // 26 bytes are the 14 of the file header and the 12 of the shortest picture header.
  if (bytes.size() < 26 || in.U8() != 'B' || in.U8() != 'M') FailDataFile(source, "is not a BMP picture");
  const u32 fileSize = in.U32();
  in.Skip(4);
  const u32 pixelsAt = in.U32();
  const u32 headerSize = in.U32();
  std::int64_t width = 0, height = 0;
  u32 bits = 0, compression = 0, imageSize = 0;
  if (headerSize == 12) {  // the old core header: words
    width = in.U16();
    height = in.U16();
    in.Skip(2);
    bits = in.U16();
  } else if (headerSize >= 40 && headerSize <= 124) {
    width = in.I32();
    // Widened before abs, as -2147483648 has no positive counterpart in 32 bits.
    height = std::abs(static_cast<std::int64_t>(in.I32()));  // negative: rows top down
    in.Skip(2);
    bits = in.U16();
    compression = in.U32();
    imageSize = in.U32();
  } else {
    FailDataFile(source, "has a BMP header of " + std::to_string(headerSize) + " bytes, which no BMP picture has");
  }
  const std::string size = std::to_string(width) + " x " + std::to_string(height) + " pixels";
  if (width < 1 || height < 1 || width > MaxBitmapWidth || height > MaxBitmapHeight)
    FailDataFile(source, "is " + size + "; the game reads bitmaps of 1 x 1 to " + std::to_string(MaxBitmapWidth) +
                             " x " + std::to_string(MaxBitmapHeight));
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
    FailDataFile(source, "has " + std::to_string(bits) + " bits a pixel, which no BMP picture has");
  // Uncompressed rows are padded to whole words; compressed pixels are as long as the header says.
  const bool packed = compression == 0 || compression == 3;
  // Rounds the row's bits up to 32-bit words: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 =
  // 8 words, 32 bytes.
  const std::int64_t rowBytes = (width * bits + 31) / 32 * 4;
  const std::int64_t pixelsEnd = static_cast<std::int64_t>(pixelsAt) + (packed ? rowBytes * height : imageSize);
  // The larger claim counts: the end of the pixels or the file size in the header. The test of
  // pixelsAt also catches a compressed picture that states 0 bytes of pixels and starts them
  // exactly at the end of the file.
  const std::int64_t needed = std::max<std::int64_t>(pixelsEnd, fileSize);
  if (static_cast<std::int64_t>(bytes.size()) < needed || pixelsAt >= bytes.size())
    FailDataFile(source, "is " + std::to_string(bytes.size()) + " bytes long; its header says " +
                             std::to_string(needed) + " for a picture of " + size + ": it was cut short");
}

}  // namespace

JpegColours ScreenJpegColours() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen && screen->depth() <= 8 ? JpegColours::Palette236 : JpegColours::Full;
}

QImage DecodeBitmap(const std::vector<u8>& bytes, const std::string& source) {
  CheckBitmapHeaders(bytes, source);
  QImage image;
  if (!image.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "BMP") || image.isNull())
    FailDataFile(source, "is not a readable BMP picture");
  // Gives callers one pixel format whatever the file's depth.
  const QImage converted = image.convertToFormat(QImage::Format_RGB32);
  if (converted.isNull()) FailDataFile(source, "cannot be decoded: not enough memory");
  return converted;
}

QImage LoadPictureFile(const std::string& path, JpegColours colours) {
  const std::vector<u8> bytes = ReadPictureFile(path);
  if (IsJpegName(path)) return DecodeJpeg(bytes, path, colours);
  return DecodeBitmap(bytes, path);
}

QImage LoadPicture(const std::string& relative) { return LoadPictureFile(GamePath(relative), ScreenJpegColours()); }

// Both sides must suffice: 600 x 480 fails a need of 640 x 400.
void RequirePictureSize(const std::string& relative, const QImage& picture, int width, int height) {
  if (picture.width() >= width && picture.height() >= height) return;
  FailDataFile(GamePath(relative), "is " + std::to_string(picture.width()) + " x " + std::to_string(picture.height()) +
                                       " pixels; its pictures need at least " + std::to_string(width) + " x " +
                                       std::to_string(height));
}
