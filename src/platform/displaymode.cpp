/*
 * Finds a display mode by size and colour count and switches to it through the installed service,
 * or the X server's when none is installed.
 */
#include "platform/displaymode.h"

DisplayModeService& XrandrDisplayModes();

namespace {
DisplayModeService* installed = nullptr;
}

DisplayModeService& DisplayModes() { return installed ? *installed : XrandrDisplayModes(); }

void InstallDisplayModes(DisplayModeService* service) { installed = service; }

i32 ColourCount(i32 bitsPerPixel) {
  // Keeps the shift within 0 to 31 even for negative depths: -8 becomes 24, and 8 gives 256
  // colours.
  const int shift = ((bitsPerPixel % 32) + 32) % 32;
  return static_cast<i32>(static_cast<u32>(1) << shift);
}

bool SetDisplayMode(i32 width, i32 height, i32 colours) {
  DisplayModeService& service = DisplayModes();
  if (!service.HasModes()) return false;
  int chosen = -1;
  DisplayMode mode;
  for (int i = 0; service.EnumMode(i, mode); ++i)
    if (mode.Width == width && mode.Height == height && ColourCount(mode.BitsPerPixel) == colours) chosen = i;
  if (chosen < 0) return false;
  if (!service.EnumMode(chosen, mode)) return false;
  return service.ApplyMode(chosen);
}
