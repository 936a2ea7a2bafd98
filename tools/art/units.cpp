// The unit sheets of both sides, the corner overlays of diagonal hulls and the contact
// sheet that shows them all.
#include <cmath>

#include "art.h"

namespace art {
namespace {

constexpr int kCell = 42;
constexpr int kRows = 41;

struct Step {
  int dx, dy;
};
// Heading 0 is east, counted clockwise: the cell one step ahead.
Step Ahead(int heading) {
  static const Step steps[8] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
  return steps[heading & 7];
}

QImage OneCell(const Look& look, const Palette& pal, int heading) {
  QImage layer = NewLayer(kCell, kCell);
  QPainter p(&layer);
  p.translate(kCell / 2.0, kCell / 2.0);
  if (look.kind == Kind::Artillery) {
    // Port artillery keeps one facing per column, guns trained on the sea.
    p.rotate(-45 + 45 * (heading / 3));
    Look gun = look;
    gun.variant = heading % 3;
    DrawTopUnit(p, gun, pal, TopLength(gun) * (1.0 - 0.1 * gun.variant));
  } else {
    p.rotate(45.0 * heading);
    DrawTopUnit(p, look, pal, TopLength(look));
  }
  p.end();
  return Flatten(layer);
}

// A two-cell ship drawn whole on a 3 x 3 cell canvas, its bow cell in the middle and its
// stern cell behind; every piece is cut from this one drawing so that they join.
QImage WholeShip(const Look& look, const Palette& pal, int heading) {
  QImage layer = NewLayer(3 * kCell, 3 * kCell);
  QPainter p(&layer);
  const Step a = Ahead(heading);
  const QPointF bow(1.5 * kCell, 1.5 * kCell);
  const QPointF centre = bow - QPointF(a.dx * kCell / 2.0, a.dy * kCell / 2.0);
  p.translate(centre);
  p.rotate(45.0 * heading);
  DrawTopUnit(p, look, pal, TopLength(look));
  p.end();
  return layer;
}

QImage Cut(const QImage& whole, int cx, int cy) {
  return Flatten(whole.copy((cx + 1) * kCell, (cy + 1) * kCell, kCell, kCell));
}

struct UnitPictures {
  std::vector<QImage> cells = std::vector<QImage>(kRows * 8);  // picture row x 8 + heading
};

UnitPictures DrawSide(const Palette& pal) {
  UnitPictures u;
  for (int row = 0; row < kRows; ++row) {
    if (IsSternRow(row)) continue;
    const Look look = RowLook(row);
    for (int h = 0; h < 8; ++h) {
      if (look.twoCell) {
        const QImage whole = WholeShip(look, pal, h);
        const Step a = Ahead(h);
        u.cells[row * 8 + h] = Cut(whole, 0, 0);
        u.cells[(row + 1) * 8 + h] = Cut(whole, -a.dx, -a.dy);
      } else {
        u.cells[row * 8 + h] = OneCell(look, pal, h);
      }
    }
  }
  return u;
}

void WriteUnitSheets(const UnitPictures& u, const fs::path& bmp, const char* suffix) {
  struct Part {
    const char* name;
    int first, rows;
  };
  const Part parts[3] = {{"MR_OBJ", 0, 16}, {"MR_OBJ2", 16, 17}, {"MR_OBJ3", 33, 8}};
  for (const Part& part : parts) {
    Sheet sheet(8, part.rows, kCell, kCell);
    for (int r = 0; r < part.rows; ++r)
      for (int h = 0; h < 8; ++h) sheet.Put(h, r, u.cells[(part.first + r) * 8 + h]);
    WriteBmp(sheet.image, bmp / (std::string(part.name) + suffix + ".BMP"));
  }
}

// Overlay set s shows the hull of the ships with that set; the same pictures serve both
// sides, so they are drawn in a tone between the two.
int OverlaySetRow(int set) {
  static const int rows[4] = {0, 2, 14, 18};
  return rows[set];
}

Sheet CornerOverlays() {
  Sheet sheet(4, 4, kCell, kCell);
  for (int set = 0; set < 4; ++set) {
    const Look look = RowLook(OverlaySetRow(set));
    // Heading 1 crosses corner 2 of the cell west of the bow and corner 4 of the cell
    // north of it; heading 3 corner 3 of the cell north and corner 1 of the cell east.
    const QImage se = WholeShip(look, NeutralPalette(), 1);
    const QImage sw = WholeShip(look, NeutralPalette(), 3);
    sheet.Put(0, set, Cut(sw, 1, 0));
    sheet.Put(1, set, Cut(se, -1, 0));
    sheet.Put(2, set, Cut(sw, 0, -1));
    sheet.Put(3, set, Cut(se, 0, -1));
  }
  return sheet;
}

QImage CellPicture(const Sheet& sheet, int index, int columns) {
  return sheet.image.copy((index % columns) * (sheet.w + 1), (index / columns) * (sheet.h + 1), sheet.w,
                          sheet.h);
}

// Every unit at every heading on open sea, player left and computer right, and below them
// each two-cell ship assembled from its pieces as the map puts them together.
QImage Contact(const UnitPictures& player, const UnitPictures& computer, const Sheet& corners) {
  const QColor sea(38, 92, 150);
  const int pitch = kCell + 2;
  std::vector<int> twoCellRows;
  for (int r = 0; r < kRows; ++r)
    if (RowLook(r).twoCell && !IsSternRow(r)) twoCellRows.push_back(r);
  const int top = kRows * pitch + 20;
  const int w = 16 * pitch + 30, h = top + static_cast<int>(twoCellRows.size()) * (3 * kCell + 6) * 2 / 2;
  QImage img = NewOpaque(std::max(w, 8 * (3 * kCell + 4)), h + 3 * kCell + 10, QColor(20, 20, 28));
  QPainter p(&img);
  for (int r = 0; r < kRows; ++r)
    for (int hd = 0; hd < 8; ++hd) {
      const QRect a(hd * pitch, r * pitch, kCell, kCell), b(8 * pitch + 30 + hd * pitch, r * pitch, kCell, kCell);
      p.fillRect(a, sea);
      p.fillRect(b, sea);
      p.drawImage(a.topLeft(), WhiteTransparent(player.cells[r * 8 + hd]));
      p.drawImage(b.topLeft(), WhiteTransparent(computer.cells[r * 8 + hd]));
    }
  int y = top;
  for (size_t i = 0; i < twoCellRows.size(); ++i) {
    const int row = twoCellRows[i];
    const UnitPictures& side = i % 2 ? computer : player;
    const int set = [&] {
      for (int s = 0; s < 4; ++s)
        if (RowLook(OverlaySetRow(s)).kind == RowLook(row).kind) return s;
      return 0;
    }();
    for (int hd = 0; hd < 8; ++hd) {
      const int x0 = hd * (3 * kCell + 4);
      p.fillRect(QRect(x0, y, 3 * kCell, 3 * kCell), sea);
      const Step a = Ahead(hd);
      p.drawImage(x0 + kCell, y + kCell, WhiteTransparent(side.cells[row * 8 + hd]));
      p.drawImage(x0 + (1 - a.dx) * kCell, y + (1 - a.dy) * kCell, WhiteTransparent(side.cells[(row + 1) * 8 + hd]));
      if (hd % 2 == 1) {
        // The corners of the diagonal's two neighbours, as the cell renderer lays them.
        struct C {
          int dx, dy, corner;
        };
        const C table[4][2] = {{{-1, 0, 2}, {0, -1, 4}}, {{0, -1, 3}, {1, 0, 1}}, {{0, 1, 2}, {1, 0, 4}},
                               {{-1, 0, 3}, {0, 1, 1}}};
        for (const C& c : table[hd / 2])
          p.drawImage(x0 + (1 + c.dx) * kCell, y + (1 + c.dy) * kCell,
                      WhiteTransparent(CellPicture(corners, set * 4 + c.corner - 1, 4)));
      }
    }
    y += 3 * kCell + 6;
  }
  p.end();
  return img.copy(0, 0, img.width(), y);
}

}  // namespace

void MakeUnitSheets(const Shared& s, QImage& contact) {
  const fs::path bmp = s.game / "BMP";
  const UnitPictures player = DrawSide(PlayerPalette());
  const UnitPictures computer = DrawSide(ComputerPalette());
  WriteUnitSheets(player, bmp, "");
  WriteUnitSheets(computer, bmp, "pc");
  const Sheet corners = CornerOverlays();
  WriteBmp(corners.image, bmp / "MR_COSAK.BMP");
  contact = Contact(player, computer, corners);
}

}  // namespace art
