#pragma once
// Pictures of the game folder: bitmaps and JPEG images, found whatever the case of their
// names. A missing, unreadable or damaged picture stops with a DataFileError naming the file.
#include <QImage>
#include <string>
#include <vector>

#include "core/types.h"
#include "platform/jpeg.h"

// The largest bitmap the game reads: its sprite sheets are the widest pictures it has.
constexpr int MaxBitmapWidth = 4096;
constexpr int MaxBitmapHeight = 4096;

// The picture at GameFolder + `relative` ("\BMP\MENI\ZNAK.BMP").
QImage LoadPicture(const std::string& relative);

// The picture at `path`; JPEG files are decoded with `colours`.
QImage LoadPictureFile(const std::string& path, JpegColours colours);

// A BMP file's bytes as a picture. A file shorter than its header says, one of another kind
// or one larger than MaxBitmapWidth x MaxBitmapHeight is a DataFileError naming `source`.
QImage DecodeBitmap(const std::vector<u8>& bytes, const std::string& source);

// A picture from GameFolder + `relative` that is cut into parts needs at least this size;
// a smaller one would be cut into black parts without a word, so it is a DataFileError.
void RequirePictureSize(const std::string& relative, const QImage& picture, int width, int height);

// The colours JPEG pictures are decoded to for the screen in use.
JpegColours ScreenJpegColours();
