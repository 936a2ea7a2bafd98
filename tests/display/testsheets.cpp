/*
 * Generates the BMP sheets of a test game folder, with colours that tell a test which picture was
 * drawn. A table gives the file, grid and opaque region of the regular sheets, and WriteSheet
 * paints each from its entry; the texture sheet has paired tiles and its own writer. PictureColour
 * serves both the painting and the tests' expectations, and SamplePoint reads the same table, so
 * the two stay in step. The regions must also agree with the sample points declared in the header.
 */
#include <string>
#include <unistd.h>
#include "testsheets.h"

#include <QGuiApplication>
#include <QPainter>
#include <filesystem>
#include <vector>

namespace {

// W and H are the size of one picture without its gap. Unit sheets leave Opaque empty, because
// OpaqueRegion works theirs out from the row.
struct TestSheet {
  int Id;
  const char* File;
  int W, H, Columns, Rows;
  bool Masked;
  QRect Opaque;  // of a masked sheet's pictures
};

// Apart from kFull these regions do not overlap, so stacked pictures each keep a visible spot. The
// unit regions lie inside kLand but start at y 14, which leaves the land sample at y 12 uncovered.
const QRect kFull(0, 0, 42, 42);
const QRect kSymbol(0, 0, 42, 10);
const QRect kTile(0, 10, 14, 32);
const QRect kLand(14, 10, 14, 14);
const QRect kLandSearch(28, 10, 14, 14);
const QRect kOverlay(28, 24, 14, 18);

const std::vector<TestSheet> kTestSheets = {
    {kPoz, "MR_POZ.BMP", 42, 42, 7, 1, true, kFull},
    {kSim, "MR_SIM.BMP", 42, 42, 14, 1, true, kSymbol},
    {kCosak, "MR_COSAK.BMP", 42, 42, 4, 4, true, kOverlay},
    {kZem, "MR_ZEM.BMP", 42, 42, 5, 10, true, kLand},
    {kZastave, "ZASTAVE.BMP", 52, 33, 4, 1, false, {}},
    {kOzn, "MR_OZN.BMP", 14, 10, 3, 15, false, {}},
    {kOzn2, "MR_OZN2.BMP", 14, 10, 3, 15, false, {}},
    {kOznPc, "MR_OZNpc.BMP", 14, 10, 3, 15, false, {}},
    {kObj, "MR_OBJ.BMP", 42, 42, 8, 16, true, {}},
    {kObj2, "MR_OBJ2.BMP", 42, 42, 8, 17, true, {}},
    {kObj3, "MR_OBJ3.BMP", 42, 42, 8, 8, true, {}},
    {kObjPc, "MR_OBJpc.BMP", 42, 42, 8, 16, true, {}},
    {kObj2Pc, "MR_OBJ2pc.BMP", 42, 42, 8, 17, true, {}},
    {kObj3Pc, "MR_OBJ3pc.BMP", 42, 42, 8, 8, true, {}},
    {kSara, "MR_SARA.BMP", 42, 42, 3, 1, true, kLandSearch},
    {kVelika, "VELIKA.BMP", 120, 33, 8, 6, false, {}},
    {kBum, "MR_BUM.BMP", 42, 42, 4, 3, true, kFull},
    {kMzas, "MR_MZAS.BMP", 17, 12, 4, 1, false, {}},
    {kSteta, "MR_STETA.BMP", 17, 17, 4, 1, false, {}},
};

// First picture row of each unit sheet, so that the opaque half follows the picture row.
int FirstPictureRow(int id) {
  // The three unit sheets continue one numbering of rows: 16 rows in the first and 17 in the
  // second, so the third starts at 33.
  switch (id) {
    case kObj2: case kObj2Pc: return 16;
    case kObj3: case kObj3Pc: return 33;
    default: return 0;
  }
}

// Relies on the six unit sheet ids standing next to each other in the enum.
bool IsUnitSheet(int id) { return id >= kObj && id <= kObj3Pc; }

QRect OpaqueRegion(const TestSheet& sheet, int row) {
  if (!IsUnitSheet(sheet.Id)) return sheet.Opaque;
  // Parity follows the continued numbering, not the row in the sheet: row 0 of kObj3 is picture
  // row 33, so it is odd and takes the right half.
  const int pictureRow = FirstPictureRow(sheet.Id) + row;
  return pictureRow % 2 == 0 ? QRect(14, 14, 7, 10) : QRect(21, 14, 7, 10);
}

// The opaque rectangle is relative to the picture's corner and is ignored for an unmasked sheet,
// which is coloured all over.
void PaintPicture(QPainter& p, int left, int top, int w, int h, QRgb colour, bool masked, const QRect& opaque) {
  if (masked) {
    p.fillRect(left, top, w, h, Qt::white);
    p.fillRect(opaque.translated(left, top), QColor::fromRgb(colour));
    // One white pixel of every full picture: transparent in a masked list, white in a copy.
    if (opaque == kFull) p.fillRect(left, top + h - 1, 1, 1, Qt::white);
  } else {
    p.fillRect(left, top, w, h, QColor::fromRgb(colour));
  }
}

// Gives null for an id without a table entry, such as kTex.
const TestSheet* FindSheet(int id) {
  for (const TestSheet& sheet : kTestSheets)
    if (sheet.Id == id) return &sheet;
  return nullptr;
}

void WriteSheet(const std::string& dir, const TestSheet& sheet) {
  // A gap follows each picture, also the last: 7 columns of 42 pixels make 7 x 43 = 301.
  QImage image(sheet.Columns * (sheet.W + 1), sheet.Rows * (sheet.H + 1), QImage::Format_RGB32);
  image.fill(kGapColour);
  QPainter p(&image);
  for (int r = 0; r < sheet.Rows; ++r)
    for (int c = 0; c < sheet.Columns; ++c)
      PaintPicture(p, c * (sheet.W + 1), r * (sheet.H + 1), sheet.W, sheet.H,
                   PictureColour(sheet.Id, r * sheet.Columns + c), sheet.Masked, OpaqueRegion(sheet, r));
  p.end();
  image.save(QString::fromStdString(dir + "/" + sheet.File), "BMP");
}

// 17 rows of 17 pairs of tiles; tile t of row n is picture (n - 1) x 34 + t.
void WriteTextureSheet(const std::string& dir) {
  // The two tiles of a pair touch and share one gap, so a pair takes 42 + 42 + 1 = 85 pixels. Tile
  // 3 of row 2 starts at x 85 + 42 = 127, y 43, and is picture 37.
  QImage image(17 * 85, 17 * 43, QImage::Format_RGB32);
  image.fill(kGapColour);
  QPainter p(&image);
  for (int n = 1; n <= 17; ++n)
    for (int t = 0; t < 34; ++t)
      PaintPicture(p, 85 * (t / 2) + 42 * (t % 2), 43 * (n - 1), 42, 42, PictureColour(kTex, (n - 1) * 34 + t),
                   true, kTile);
  p.end();
  image.save(QString::fromStdString(dir + "/MR_TEX.BMP"), "BMP");
}

}  // namespace

QPoint SamplePoint(int sheet, int pictureRow) {
  const TestSheet* found = FindSheet(sheet);
  if (!found || !found->Masked) return {0, 0};
  QRect opaque = found->Opaque;
  // OpaqueRegion wants the row within the sheet and adds the offset again: picture row 20 of kObj2
  // is its row 4, an even picture row.
  if (IsUnitSheet(sheet)) opaque = OpaqueRegion(*found, pictureRow - FirstPictureRow(sheet));
  return opaque.topLeft();
}

// Green repeats after 250 pictures and blue then steps by 40, so picture 300 has green 50 and blue
// 60. Red stays in range up to sheet id 25.
QRgb PictureColour(int sheet, int p) { return qRgb(sheet * 10, p % 250, 20 + 40 * (p / 250)); }

void WriteTestSheets(const std::string& folder) {
  const std::string dir = folder + "/BMP";
  std::filesystem::create_directories(dir);
  for (const TestSheet& sheet : kTestSheets) WriteSheet(dir, sheet);
  WriteTextureSheet(dir);
  QImage cell(42, 42, QImage::Format_RGB32);
  cell.fill(Qt::black);
  cell.save(QString::fromStdString(dir + "/0.BMP"), "BMP");
  QImage brush(21, 21, QImage::Format_RGB32);
  brush.fill(qRgb(1, 2, 3));
  brush.save(QString::fromStdString(dir + "/BRUSH2.BMP"), "BMP");
}

std::string MakeTestGameFolder(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("marevia-" + std::to_string(getpid()) + "-" + name);
  std::filesystem::remove_all(folder);
  WriteTestSheets(folder.string());
  return folder.string();
}

void EnsureGuiApplication() {
  // QGuiApplication keeps referring to argc and argv, so they must live as long as it does.
  static int argc = 1;
  static char arg0[] = "test";
  static char* argv[] = {arg0, nullptr};
  if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
}
