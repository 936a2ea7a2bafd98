/*
 * Turns a font name and a point size into a QFont with a substitute family and a pixel height
 * taken from the primary screen's density.
 */
#include "platform/fonts.h"

#include <QGuiApplication>
#include <QScreen>
#include <strings.h>

#include <algorithm>
#include <cmath>

int ScreenPixelsPerInch() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 96;
  return static_cast<int>(std::lround(screen->logicalDotsPerInchY()));
}

QString FontFamilyFor(const std::string& name) {
  const char* n = name.c_str();
  if (strcasecmp(n, "CURIER NEW") == 0 || strcasecmp(n, "COURIER NEW") == 0 || strcasecmp(n, "COURIER") == 0)
    return QStringLiteral("Liberation Mono");
  if (strcasecmp(n, "TIMES NEW ROMAN") == 0) return QStringLiteral("Liberation Serif");
  return QStringLiteral("Liberation Sans");
}

// Adding 36, half of 72, rounds to the nearest pixel: 10 points at 96 per inch give (960 + 36) /
// 72 = 13. The minimum of 1 is there because Qt refuses a pixel size of zero or less.
QFont GameFont(const std::string& name, int size, bool bold) {
  QFont font(FontFamilyFor(name));
  // Points to pixels at the screen's density, rounded as the original library does.
  font.setPixelSize(std::max(1, (size * ScreenPixelsPerInch() + 36) / 72));
  font.setBold(bold);
  return font;
}
