// JPEG pictures, decoded to full colour or to the 236 colours of a palette screen.
#include <cstdint>
#include <vector>

#include "core/errors.h"
#include "fuzzing.h"
#include "platform/jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<u8> bytes(data, data + size);
  try {
    const QImage image = DecodeJpeg(bytes, "fuzz.JPG", size % 2 == 0 ? JpegColours::Full : JpegColours::Palette236);
    if (image.width() > static_cast<int>(MaxJpegWidth) || image.height() > static_cast<int>(MaxJpegHeight))
      __builtin_trap();
  } catch (const DataFileError&) {
    FuzzRefused();
  }
  return 0;
}
