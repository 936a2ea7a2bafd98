#pragma once
// JPEG pictures decoded at full scale with block smoothing and the accurate integer DCT.
// For displays of 256 colours or fewer the picture is reduced to 236 colours in two
// passes with Floyd-Steinberg dithering.
#include <QImage>
#include <string>
#include <vector>

#include "core/types.h"

enum class JpegColours { Full, Palette236 };

// The screen is 800 x 600: no JPEG picture of the game is larger, and one that says it is
// would only cost memory and time.
constexpr unsigned MaxJpegWidth = 800;
constexpr unsigned MaxJpegHeight = 600;

// Decodes `bytes`; bad data, a picture larger than MaxJpegWidth x MaxJpegHeight and a lack
// of memory stop with a DataFileError naming `source`.
QImage DecodeJpeg(const std::vector<u8>& bytes, const std::string& source, JpegColours colours = JpegColours::Full);
