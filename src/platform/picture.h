#pragma once
// Pictures of the game folder: bitmaps and JPEG images, found whatever the case of their
// names. A missing or unreadable picture stops with a DataFileError naming the file.
#include <QImage>
#include <string>

#include "platform/jpeg.h"

// The picture at GameFolder + `relative` ("\BMP\MENI\ZNAK.BMP").
QImage LoadPicture(const std::string& relative);

// The picture at `path`; JPEG files are decoded with `colours`.
QImage LoadPictureFile(const std::string& path, JpegColours colours);

// The colours JPEG pictures are decoded to for the screen in use.
JpegColours ScreenJpegColours();
