// BMP pictures, decoded and cut into cell pictures the way the sprite sheets are.
#include <cstdint>
#include <vector>

#include "core/errors.h"
#include "fuzzing.h"
#include "platform/imagelist.h"
#include "platform/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<u8> bytes(data, data + size);
  try {
    const QImage image = DecodeBitmap(bytes, "fuzz.BMP");
    if (image.width() > MaxBitmapWidth || image.height() > MaxBitmapHeight) __builtin_trap();
    // Cells are 42 pixels square and start 43 apart, so one pixel between them is skipped. At most
    // four rows and four columns are cut: an 86 by 86 picture gives four cells, one under 42 high
    // none.
    ImageList list("fuzz", 42, 42, true);
    for (int y = 0; y + 42 <= image.height() && y < 4 * 43; y += 43)
      for (int x = 0; x + 42 <= image.width() && x < 4 * 43; x += 43) list.AddFromSheet(image, x, y);
  } catch (const DataFileError&) {
    FuzzRefused();
  }
  return 0;
}
