#pragma once
// The art generator: every picture and sound of the game folder, drawn and synthesised
// here from fixed seeds so that every build makes the same files.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace art {

namespace fs = std::filesystem;

// ---- output files (output.cpp)
void WriteBmp(const QImage& image, const fs::path& path);
void WriteJpeg(const QImage& image, const fs::path& path, int quality = 90);
void WriteWav(const std::vector<float>& samples, int rate, const fs::path& path);
void WritePng(const QImage& image, const fs::path& path);

// ---- painting helpers (paint.cpp)
struct Rng {
  uint32_t state;
  explicit Rng(uint32_t seed) : state(seed * 2654435761u + 12345u) {}
  uint32_t Next();
  double Unit();                       // 0 <= x < 1
  double Range(double lo, double hi);  // lo <= x < hi
  int Int(int lo, int hi);             // lo..hi inclusive
};

QImage NewLayer(int w, int h);                  // transparent, for masked pictures
QImage NewOpaque(int w, int h, QColor fill);    // opaque canvas
// A transparent layer as a masked picture: pixels less than half covered become pure white
// (the transparent colour), every other pixel opaque and never pure white.
QImage Flatten(const QImage& layer);
// An opaque picture that is shown with white as the transparent colour: no pure white.
QImage NoPureWhite(const QImage& image);
// How the game shows a masked picture: pure white made transparent.
QImage WhiteTransparent(const QImage& picture);
QColor Mix(QColor a, QColor b, double t);
void Grain(QImage& image, Rng& rng, int amount);  // per-pixel noise on an opaque picture
void Antialias(QPainter& p);
QFont ArtFont(double pixels, bool bold = true, const char* family = "Liberation Sans");
// Text with the one-pixel shadow every caption of the game has.
void ShadowText(QPainter& p, const QRectF& box, int flags, const QString& text, QColor ink,
                QColor shadow);
// Crisp 5 x 7 capitals and digits for the tiny plates that no font renders legibly.
void PixelText(QImage& image, int x, int y, const std::string& text, QColor ink, int scale = 1);
int PixelTextWidth(const std::string& text, int scale = 1);

// ---- calm grounds under the texts of the forms (plates.cpp); the rectangle is the area the
// texts may use, the edges are drawn outside it
void DarkPlate(QImage& img, const QRect& r);   // under yellow, white and red texts
void LightPlate(QImage& img, const QRect& r);  // under navy and black texts
QImage SteelBoard(int w, int h, int seed);     // a near-black board for screens full of texts

// ---- a sheet of equal pictures with one-pixel gaps
struct Sheet {
  QImage image;
  int w = 0, h = 0;
  Sheet(int columns, int rows, int cellW, int cellH);
  void Put(int column, int row, const QImage& picture);
};

// ---- palettes of the two sides
struct Palette {
  QColor hull, deck, deckDark, superstructure, turret, outline, accent, wood, plane, planeDark;
};
const Palette& PlayerPalette();
const Palette& ComputerPalette();
const Palette& NeutralPalette();

// ---- what each picture row of the unit sheets shows (looks.cpp)
enum class Kind { Transport, Submarine, Corvette, Boat, Destroyer, Cruiser, Battleship, Carrier,
                  Auxiliary, Fighter, TwinFighter, Naval, FlyingBoat, Bomber, HeavyBomber,
                  StrategicBomber, Artillery };
struct Look {
  Kind kind = Kind::Transport;
  double size = 1.0;  // relative size inside its class
  int variant = 0;    // small differences between types of a class
  bool twoCell = false;
};
bool IsPlaneKind(Kind k);
// The look of a picture row (a stern row gives the look of its ship).
Look RowLook(int pictureRow);
bool IsSternRow(int pictureRow);
// The unit type whose look a large side-view picture shows, or 0.
int IconType(int picture);
Look TypeLook(int type);

// ---- top views for the map (topview.cpp); bow along +x, centred on the origin
void DrawTopUnit(QPainter& p, const Look& look, const Palette& pal, double length);
double TopLength(const Look& look);  // hull length in pixels

// ---- side views (sideview.cpp); the box's bottom edge is the waterline
void DrawSideUnit(QPainter& p, const QRectF& box, const Look& look, const Palette& pal);
void DrawSilhouette(QPainter& p, const QRectF& box, const Look& look, QColor colour);

// ---- emblems (emblems.cpp)
void DrawFlag(QPainter& p, const QRectF& box, int side);
void DrawEmblem(QPainter& p, const QRectF& box);

// ---- the parts of the game folder
struct Shared {
  fs::path game;            // the game folder
  fs::path tables;          // tools/shared
  fs::path data;            // the game's data: scenario forces and maps
  fs::path contact;         // contact sheet PNG of the unit and terrain sheets
  fs::path missionContact;  // contact sheet PNG of the mission pictures
};
void MakeStartupPictures(const Shared& s);
void MakeUnitSheets(const Shared& s, QImage& contactUnits);
void MakeTerrainSheets(const Shared& s, QImage& contactTerrain);
void MakeSmallSheets(const Shared& s);
void MakeMenuPictures(const Shared& s);
void MakeMissionPictures(const Shared& s);
void MakeSounds(const Shared& s);

}  // namespace art
