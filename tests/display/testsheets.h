#pragma once
// Sprite sheets for tests: every picture of every sheet has its own colour, so a test can
// tell by one pixel which picture of which sheet was drawn. Gaps between pictures are
// magenta, so a cut one pixel off shows. Masked sheets are white (transparent) outside a
// region of their own, so that pictures drawn on top of each other in one cell each stay
// visible at a sample point.
#include <QImage>
#include <QRect>
#include <string>

// Sheet ids, in the order the loader cuts them.
enum TestSheetId {
  kPoz = 1, kSim, kCosak, kZem, kZastave, kOzn, kOzn2, kOznPc, kObj, kObj2, kObj3, kObjPc, kObj2Pc, kObj3Pc,
  kSara, kVelika, kBum, kMzas, kSteta, kTex, kSheetCount
};

inline constexpr QRgb kGapColour = 0xFFFF00FF;

// The colour of picture `p` (grid index r x columns + c in its sheet) of sheet `sheet`.
QRgb PictureColour(int sheet, int p);

// A point where picture row `pictureRow` of `sheet` shows its colour.
QPoint SamplePoint(int sheet, int pictureRow);

// Sample points inside a cell where only one kind of picture is opaque.
inline constexpr QPoint kSymbolSample{30, 5};     // map symbols (top band; the small flag covers 0..16 x 0..11)
inline constexpr QPoint kTileSample{5, 20};       // texture tiles (left band)
inline constexpr QPoint kLandSample{16, 12};      // land pictures
inline constexpr QPoint kLandSearchSample{35, 15};
inline constexpr QPoint kOverlaySample{35, 30};
inline constexpr QPoint kGroundSample{20, 38};    // only the sea ground
inline constexpr QPoint kEvenUnitSample{16, 20};  // unit pictures of even picture rows
inline constexpr QPoint kOddUnitSample{25, 20};   // ... of odd picture rows

// Writes every sheet, 0.BMP and BRUSH2.BMP into <folder>/BMP.
void WriteTestSheets(const std::string& folder);

// A fresh game folder with the test sheets, under the system's temporary folder.
std::string MakeTestGameFolder(const std::string& name);

// A QGuiApplication for the tests that load pictures.
void EnsureGuiApplication();
