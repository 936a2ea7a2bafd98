#pragma once
// The display mode: what the screen shows now, the modes it offers, and the switch.
// Where no mode can be switched (no X server, Wayland, a virtual X server with the one
// mode it runs at) the service says so, and the game shows its 800x600 window as it is.
#include <vector>

#include "core/types.h"

struct DisplayMode {
  i32 Width = 0;
  i32 Height = 0;
  i32 BitsPerPixel = 0;
};

class DisplayModeService {
 public:
  virtual ~DisplayModeService() = default;
  // The mode the primary screen shows now.
  virtual DisplayMode Current() = 0;
  // False when the display offers no modes to switch between.
  virtual bool HasModes() = 0;
  // The mode at `index` of the primary display's list; false past its end.
  virtual bool EnumMode(int index, DisplayMode& mode) = 0;
  // Switches to the mode at `index` for this session only; true on success.
  virtual bool ApplyMode(int index) = 0;
};

// The service in use: the X server's unless a test installed another.
DisplayModeService& DisplayModes();
// Installs `service` (not owned); nullptr puts the X server's back.
void InstallDisplayModes(DisplayModeService* service);

// The colour count of a depth: 1 shl (bits per pixel mod 32), so 32 bits give 1.
i32 ColourCount(i32 bitsPerPixel);

// Switches to the last listed mode of that width, height and colour count; true on
// success, false (nothing changed) when none matches or the switch is refused.
bool SetDisplayMode(i32 width, i32 height, i32 colours);

// The original hid and showed the desktop's task bar here to make it redraw; Linux
// desktops keep their panels themselves, so this does nothing.
inline void RefreshTaskbar() {}

// A display with a mode list of the test's choosing; it records every switch.
class FakeDisplayModes : public DisplayModeService {
 public:
  DisplayMode current;
  std::vector<DisplayMode> modes;
  bool hasModes = true;
  bool refuse = false;            // ApplyMode fails
  std::vector<int> applied;       // indexes passed to ApplyMode

  DisplayMode Current() override { return current; }
  bool HasModes() override { return hasModes; }
  bool EnumMode(int index, DisplayMode& mode) override {
    if (index < 0 || index >= static_cast<int>(modes.size())) return false;
    mode = modes[static_cast<std::size_t>(index)];
    return true;
  }
  bool ApplyMode(int index) override {
    applied.push_back(index);
    if (refuse) return false;
    current = modes[static_cast<std::size_t>(index)];
    return true;
  }
};
