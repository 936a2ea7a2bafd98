#pragma once
// The game's fonts by the names its forms use. The names are mapped to installed metric
// twins by hand: the system's own matching would give a proportional face for
// "CURIER NEW". Sizes are points at the screen's pixels per inch, as the forms expect.
#include <QColor>
#include <QFont>
#include <string>

// The screen's logical pixels per inch (96 without a screen).
int ScreenPixelsPerInch();

// The installed family that stands for `name` ("ARIAL", "CURIER NEW", "TIMES NEW ROMAN").
QString FontFamilyFor(const std::string& name);

// A font of `size` points in the face that stands for `name`.
QFont GameFont(const std::string& name, int size, bool bold);
