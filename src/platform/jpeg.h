#pragma once
// JPEG pictures decoded at full scale with block smoothing and the accurate integer DCT.
// For displays of 256 colours or fewer the picture is reduced to 236 colours in two
// passes with Floyd-Steinberg dithering.
#include <QImage>
#include <string>
#include <vector>

#include "core/types.h"

enum class JpegColours { Full, Palette236 };

// Decodes `bytes`; bad data stops with a DataFileError naming `source`.
QImage DecodeJpeg(const std::vector<u8>& bytes, const std::string& source, JpegColours colours = JpegColours::Full);
