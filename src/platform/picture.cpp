#include "platform/picture.h"

#include <QGuiApplication>
#include <QScreen>
#include <strings.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/errors.h"
#include "core/paths.h"

namespace {

bool IsJpegName(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  return strcasecmp(ext.c_str(), ".jpg") == 0 || strcasecmp(ext.c_str(), ".jpeg") == 0;
}

std::vector<u8> ReadWholeFile(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) FailDataFile(path, "is missing");
  std::ifstream in(path, std::ios::binary);
  if (!in) FailDataFile(path, "cannot be opened");
  return std::vector<u8>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

JpegColours ScreenJpegColours() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen && screen->depth() <= 8 ? JpegColours::Palette236 : JpegColours::Full;
}

QImage LoadPictureFile(const std::string& path, JpegColours colours) {
  std::vector<u8> bytes = ReadWholeFile(path);
  if (IsJpegName(path)) return DecodeJpeg(bytes, path, colours);
  QImage image;
  if (!image.loadFromData(bytes.data(), static_cast<int>(bytes.size())) || image.isNull())
    FailDataFile(path, "is not a readable picture");
  return image.convertToFormat(QImage::Format_RGB32);
}

QImage LoadPicture(const std::string& relative) { return LoadPictureFile(GamePath(relative), ScreenJpegColours()); }
