// Draws every picture and synthesises every sound of the game folder:
//   marevia_art GAME_FOLDER SHARED_TABLES DATA_FOLDER CONTACT_SHEET.png MISSION_SHEET.png
#include <QGuiApplication>
#include <cstdio>
#include <algorithm>
#include <exception>

#include "art.h"
#include "state/unittypes.h"

// Checks the arguments, then runs each maker in turn and joins the unit and terrain contact images
// into one PNG. InitUnitTypes comes first because the looks read its table. An exception ends the
// run with code 1, leaving files already written in place; a wrong argument count gives 2.
int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: marevia_art GAME_FOLDER SHARED_TABLES DATA_FOLDER CONTACT_SHEET.png MISSION_SHEET.png\n");
    return 2;
  }
  // Qt reads this while the application object is built, so it must be set before; no display is
  // then needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  try {
    InitUnitTypes();
    const art::Shared s{argv[1], argv[2], argv[3], argv[4], argv[5]};
    art::MakeStartupPictures(s);
    QImage units, terrain;
    art::MakeUnitSheets(s, units);
    art::MakeTerrainSheets(s, terrain);
    art::MakeSmallSheets(s);
    art::MakeMenuPictures(s);
    art::MakeMissionPictures(s);
    art::MakeSounds(s);
    QImage contact(units.width() + 20 + terrain.width(), std::max(units.height(), terrain.height()),
                   QImage::Format_RGB32);
    contact.fill(QColor(20, 20, 28));
    QPainter p(&contact);
    p.drawImage(0, 0, units);
    p.drawImage(units.width() + 20, 0, terrain);
    p.end();
    art::WritePng(contact, s.contact);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "marevia_art: %s\n", e.what());
    return 1;
  }
  return 0;
}
