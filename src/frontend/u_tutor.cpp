/*
 * Shows a seven-page illustrated tutorial that sets the game beside classic battleship. The
 * constructor builds every page once as a tab: BuildPage places texts through a Writer and
 * drawings through Diagram widgets, over a label reserved for the background picture. That picture
 * is loaded only when its page is shown, by ShowTutorPagePicture, which the activation and the
 * BACK and NEXT handlers call after switching the tab. Those handlers also keep the buttons in
 * step with the page, so that BACK is off on the first page and NEXT on the last. The constructor
 * also installs the hook that opens the form.
 */
#include "frontend/u_tutor.h"

#include <QPainter>
#include <QTabBar>
#include <functional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "display/gamehooks.h"
#include "display/sound.h"
#include "frontend/medals.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/picture.h"

TFTUTOR* FTUTOR = nullptr;

namespace {

// The page size is also the size given to the tab widget, and kColumn is its middle: 761 / 2 =
// 380, so the right column's texts start at 380 + 14 = 394.
constexpr int kPageWidth = 761, kPageHeight = 443;
constexpr int kColumn = kPageWidth / 2;
const QColor kAqua{0, 255, 255};
const QColor kText{0, 0, 160};
// The red of the lines and the badges: deep enough that the red lines read on the light
// sheet and the white numbers on the red badges.
const QColor kRed{192, 0, 0};
const QColor kSheet{236, 236, 228};
const QColor kTitleBand{0, 0, 96};

// Indexed by page number, like kTabs below and the cases of BuildPage. A page added or moved must
// change in all three, and kPages with them.
const char* const kPictures[TFTUTOR::kPages] = {
    "\\BMP\\MENI\\HQ.BMP",          "\\BMP\\MENI\\UVOD.BMP",     "\\BMP\\MENI\\GOTOVJAPAN.BMP",
    "\\BMP\\MENI\\GOTOVHOOD.BMP",   "\\BMP\\MENI\\GOTOVnos.BMP", "\\BMP\\MENI\\GOTOVUSA.BMP",
    "\\BMP\\MENI\\GOTOVSARA.BMP"};
const char* const kTabs[TFTUTOR::kPages] = {"main", "map", "move", "find enemy", "radar", "game turn", "victory"};

// A drawing of shapes on a page: grids, ships, shots and radar rings.
class Diagram : public QWidget {
 public:
  // The drawing function is kept and run again at every repaint, so it must not refer to locals of
  // the code that created the diagram. The ones in BuildPage capture nothing.
  Diagram(QWidget* parent, int x, int y, int w, int h, std::function<void(QPainter&)> draw)
      : QWidget(parent), draw_(std::move(draw)) {
    setGeometry(x, y, w, h);
    // Clicks pass through the drawing to the page under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The painter is new for each paint, but within one drawing the pen and brush carry over from
    // shape to shape, so each shape sets what it depends on.
    draw_(p);
  }

 private:
  std::function<void(QPainter&)> draw_;
};

void Grid(QPainter& p, int x, int y, int cells, int size) {
  p.fillRect(x, y, cells * size, cells * size, QColor(20, 60, 110));
  p.setPen(QColor(150, 190, 230));
  // Runs up to and including `cells`, because a grid needs one line more than it has cells: 10
  // cells of 16 pixels take 11 lines each way and span 160 pixels.
  for (int i = 0; i <= cells; ++i) {
    p.drawLine(x + i * size, y, x + i * size, y + cells * size);
    p.drawLine(x, y + i * size, x + cells * size, y + i * size);
  }
}

// A ship of `length` cells from cell (cx, cy), across or down.
void Ship(QPainter& p, int x, int y, int size, int cx, int cy, int length, bool down, const QColor& colour) {
  p.setPen(Qt::black);
  p.setBrush(colour);
  // The hull is drawn 2 pixels inside its cells on every side, so the grid lines stay visible
  // around it. A ship of 4 cells across from cell (1, 1), in a grid at (10, 10) with 16-pixel
  // cells, becomes a 60 x 12 rectangle at (28, 28).
  const int w = down ? size : size * length, h = down ? size * length : size;
  p.drawRect(x + cx * size + 2, y + cy * size + 2, w - 4, h - 4);
}

// A cross within one cell, red for a hit and white for a miss. It keeps 3 pixels from the cell's
// edges, so in a 17-pixel cell its arms span 11 pixels.
void Shot(QPainter& p, int x, int y, int size, int cx, int cy, bool hit) {
  p.setPen(QPen(hit ? Qt::red : Qt::white, 2));
  const int l = x + cx * size + 3, t = y + cy * size + 3, r = l + size - 6, b = t + size - 6;
  p.drawLine(l, t, r, b);
  p.drawLine(l, b, r, t);
}

// The radius counts in cells and the centre is the middle of cell (cx, cy). For cell (3, 5) in a
// grid at (90, 10) with 17-pixel cells and radius 3, the centre is (149, 103) and the radius 51
// pixels. The fill is nearly transparent, so the grid shows through.
void Ring(QPainter& p, int x, int y, int size, int cx, int cy, int radius) {
  p.setPen(QPen(QColor(255, 255, 0), 2, Qt::DashLine));
  p.setBrush(QColor(255, 255, 0, 40));
  const int mx = x + cx * size + size / 2, my = y + cy * size + size / 2;
  p.drawEllipse(QPoint(mx, my), radius * size, radius * size);
}

// Places texts and boxes on one page. It owns nothing: the widgets become children of the page, so
// the Writer may go when BuildPage returns. Later widgets lie over earlier ones, so a sheet has to
// be made before the texts that stand on it.
struct Writer {
  QWidget* page;
  QLabel* Line(int x, int y, const std::string& text, const QColor& colour = kText, int size = 9) {
    QLabel* l = MakeLabel(page, x, y, text, "ARIAL", size, true, colour);
    return l;
  }
  // Lines one under the other from (x, y).
  int Lines(int x, int y, const std::vector<std::string>& lines, const QColor& colour = kText) {
    for (const std::string& s : lines) {
      Line(x, y, s, colour);
      y += 17;
    }
    // The y just below the last line, so the next block can follow on: two lines from 60 return
    // 94.
    return y;
  }
  QLabel* Panel(int x, int y, const std::string& text) { return Boxed(x, y, text, GameColour::Green, GameColour::Yellow); }
  void Badge(int number) { Boxed(6, 6, " " + std::to_string(number) + " ", kRed, GameColour::White); }
  // A label with its own background, sized to its text. The colours reach the style sheet by
  // name() as #rrggbb, which drops any alpha, so a translucent colour would come out opaque.
  QLabel* Boxed(int x, int y, const std::string& text, const QColor& background, const QColor& colour, int size = 10) {
    auto* l = new QLabel(QString::fromLatin1(text.c_str()), page);
    l->setFont(GameFont("ARIAL", size, true));
    l->setStyleSheet(QString::fromLatin1("QLabel { background-color: %1; color: %2; }").arg(background.name(), colour.name()));
    l->move(x, y);
    // No layout manages these labels, so the size must be fitted by hand, after the font is set.
    l->adjustSize();
    return l;
  }
  // The heading stands on a strip of the sheet, as the picture behind it may be dark.
  void Heading(int x, const std::string& text) {
    constexpr int kMargin = 6;
    // The box starts a margin to the left and the margin is then added inside it, so the text
    // itself still begins at x: for x = 60 the box starts at 54. The second adjustSize is needed
    // because Boxed measured the label without margins.
    QLabel* l = Boxed(x - kMargin, 6, text, kSheet, GameColour::Navy, 14);
    l->setContentsMargins(kMargin, 0, kMargin, 0);
    l->adjustSize();
  }
  // The light sheet the page's text is written on, over the picture.
  void Sheet(int x, int y, int w, int h) { MakeBox(page, x, y, w, h, kSheet); }
  void TwoColumns() {
    // Must come before the columns' texts and diagrams, or the sheet would cover them. It reaches
    // from y 40 to 413, below the badge and the heading.
    Sheet(4, 40, kPageWidth - 8, kPageHeight - 70);
    auto* line = new QWidget(page);
    line->setGeometry(kColumn, 44, 2, kPageHeight - 78);
    // A plain child widget paints no background of its own; with this set it fills itself with the
    // palette's Window colour, which makes the dividing line.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, GameColour::Black);
    line->setPalette(palette);
    Panel(14, 46, " CLASSIC BATTLESHIP GAME ");
    Panel(kColumn + 14, 46, " KORVANE GAME ");
  }
};

}  // namespace

const char* TutorPagePicture(int page) {
  // A page outside 0..6 goes to FailTableIndex before the table is read.
  if (page < 0 || page >= TFTUTOR::kPages) FailTableIndex("tutorial pages", page, 0, TFTUTOR::kPages - 1);
  return kPictures[page];
}

TFTUTOR::TFTUTOR() : Form("FTUTOR") {
  setFixedSize(765, 489);
  setWindowTitle(QStringLiteral("Quillon TUTORIAL"));
  SetColor(GameColour::Silver);
  MakeBox(this, 0, 0, width(), 40, kTitleBand);  // the aqua title reads on a dark band
  Label1 = MakeLabel(this, 6, 5, "Marevia - Korvane   TUTORIAL", "ARIAL", 18, true, kAqua);
  PC = new QTabWidget(this);
  PC->setGeometry(1, 41, kPageWidth, kPageHeight);
  for (int page = 0; page < kPages; ++page) {
    papir[page] = new QWidget;
    PC->addTab(papir[page], QString::fromLatin1(kTabs[page]));
    // Made before BuildPage fills the page, so that the page's contents lie above it. It stays
    // empty until ShowTutorPagePicture loads the picture.
    Image[page] = new QLabel(papir[page]);
    Image[page]->move(0, 0);
    BuildPage(page);
  }
  PC->addTab(new QWidget, QString());  // a sheet no button reaches
  // Pages change only through the buttons; the tabs just show where the reader is.
  PC->tabBar()->setEnabled(false);
  // Disabled tabs are greyed by the style; these still tell the reader where he is.
  QPalette tabs = PC->tabBar()->palette();
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText})
    tabs.setColor(QPalette::Disabled, role, GameColour::Black);
  PC->tabBar()->setPalette(tabs);
  btBACK = MakeMenuButton(this, "BACK", 429, 6, 108, 27, [this] { btBACKClick(); });
  btNEXT = MakeMenuButton(this, "NEXT", 539, 6, 102, 27, [this] { btNEXTClick(); });
  btCLOSE = MakeMenuButton(this, "CLOSE", 700, 4, 61, 27, [this] { btCLOSEClick(); });
  OnActivate = [this] { FormActivate(); };
  // The HQ's TUTORIAL; the activation opens the first page with NEXT enabled.
  InstallTutorialForm([] {
    // The pointer is looked up at the time of the call, so the hook does nothing while there is no
    // tutorial form.
    if (FTUTOR) FTUTOR->ShowModal();
  });
}

// Called once for each page from the constructor; a second call would put a second set of widgets
// over the first. All coordinates are relative to the page, and those of a drawing to its Diagram.
void TFTUTOR::BuildPage(int page) {
  Writer w{papir[page]};
  const QColor red = kRed;
  const int right = kColumn + 14;
  switch (page) {
    case 0: {
      w.Sheet(40, 40, 680, 300);
      w.Badge(0);
      w.Heading(60, "WELCOME TO THE KORVANE TUTORIAL");
      // The y returned by Lines carries the layout down the page: two lines from 60 give 94, the
      // mixed row stands at 102, the list runs from 134 to 185 and the closing hint is at 205. A
      // line added above moves everything below it.
      int y = w.Lines(60, 60, {"This tutorial explains the basic concepts of the game by setting it beside",
                               "the classic pencil-and-paper battleship game that everybody knows."});
      w.Line(60, y + 8, "The differences between");
      // The panels sit 2 pixels higher than the words beside them, as their font is a size larger.
      w.Panel(225, y + 6, " MV:KORVANE ");
      w.Line(330, y + 8, "and the");
      w.Panel(390, y + 6, " CLASSIC BATTLESHIP GAME ");
      w.Line(600, y + 8, ":");
      y = w.Lines(80, y + 40,
                  {"1.  The units of both players share one map (grid).",
                   "2.  Units (ships, planes, submarines) can move.",
                   "3.  Units discover enemy units by radar."},
                  red);
      w.Lines(60, y + 20, {"Press NEXT to turn the page, BACK to turn back, CLOSE to return."});
      break;
    }
    case 1:
      w.Badge(1);
      w.Heading(60, "MAP");
      w.TwoColumns();
      w.Lines(14, 74, {"Each player places his ships on a separate", "10 x 10 grid that the other cannot see."});
      w.Lines(right, 74, {"All ships of both sides are on ONE map.", "Maps go from 18 x 18 up to 96 x 96 cells."});
      // Two grids of 160 pixels side by side, at 10 and 190 in a drawing 360 wide, one for each
      // player's fleet.
      new Diagram(w.page, 14, 120, 360, 230, [](QPainter& p) {
        Grid(p, 10, 10, 10, 16);
        Grid(p, 190, 10, 10, 16);
        Ship(p, 10, 10, 16, 1, 1, 4, false, QColor(0, 160, 0));
        Ship(p, 10, 10, 16, 6, 4, 3, true, QColor(0, 160, 0));
        Ship(p, 190, 10, 16, 2, 6, 3, false, QColor(200, 0, 0));
        Ship(p, 190, 10, 16, 8, 1, 2, true, QColor(200, 0, 0));
      });
      // One grid with both colours in it, against the two separate grids on the left. At 14 cells
      // of 15 pixels it is 210 high and fits the 230 of the drawing.
      new Diagram(w.page, right, 120, 360, 230, [](QPainter& p) {
        Grid(p, 40, 4, 14, 15);
        Ship(p, 40, 4, 15, 1, 2, 2, false, QColor(0, 160, 0));
        Ship(p, 40, 4, 15, 3, 9, 1, false, QColor(0, 160, 0));
        Ship(p, 40, 4, 15, 9, 4, 2, true, QColor(200, 0, 0));
        Ship(p, 40, 4, 15, 11, 11, 1, false, QColor(200, 0, 0));
      });
      w.Lines(right, 358, {"Your units and the enemy's meet on the same sea."}, red);
      break;
    case 2:
      w.Badge(2);
      w.Heading(60, "MOVING UNITS");
      w.TwoColumns();
      w.Lines(14, 74, {"Ships stay where they were placed", "for the whole game: they cannot move."});
      w.Lines(right, 74, {"Ships, planes and submarines move", "every turn within their speed."});
      new Diagram(w.page, 14, 120, 360, 180, [](QPainter& p) {
        Grid(p, 90, 10, 8, 18);
        Ship(p, 90, 10, 18, 2, 3, 3, false, QColor(0, 160, 0));
      });
      new Diagram(w.page, right, 120, 360, 180, [](QPainter& p) {
        Grid(p, 90, 10, 8, 18);
        Ship(p, 90, 10, 18, 1, 5, 2, false, QColor(0, 160, 0));
        p.setPen(QPen(Qt::yellow, 3));
        // The path of the move, from the middle of cell (3, 5) at (153, 109) to the middle of cell
        // (6, 2) at (207, 55).
        p.drawLine(90 + 3 * 18 + 9, 10 + 5 * 18 + 9, 90 + 6 * 18 + 9, 10 + 2 * 18 + 9);
        // Drawn after the line and half transparent, so the destination reads as a ghost of the
        // unit with the path's end showing through.
        Ship(p, 90, 10, 18, 6, 2, 1, false, QColor(0, 220, 0, 120));
      });
      w.Lines(right, 306, {"MOVE UNIT:", "LEFTCLICK on a unit selects it,", "RIGHTCLICK on a lit cell sends it there."},
              red);
      w.Lines(right, 360, {"GROUP MOVE: DRAG with the left button to select", "a rectangle, then RIGHTCLICK the destination."},
              red);
      break;
    case 3:
      w.Badge(3);
      w.Heading(60, "FINDING ENEMY");
      w.TwoColumns();
      w.Lines(14, 74, {"You fire anywhere on the enemy's map", "and each shot uncovers one field."});
      w.Lines(right, 74, {"Units find the enemy by turning their radar on:", "the fields around them become visible."});
      new Diagram(w.page, 14, 120, 360, 200, [](QPainter& p) {
        Grid(p, 90, 10, 10, 17);
        Shot(p, 90, 10, 17, 2, 2, false);
        Shot(p, 90, 10, 17, 5, 7, false);
        Shot(p, 90, 10, 17, 7, 3, true);
        Shot(p, 90, 10, 17, 8, 3, false);
      });
      new Diagram(w.page, right, 120, 360, 200, [](QPainter& p) {
        Grid(p, 90, 10, 10, 17);
        // The ring goes first, so that its yellow fill does not tint the ships. The red ship at
        // (5, 3) is 2 cells across and 2 up from the centre, about 2.8 cells away and so within
        // the radius of 3.
        Ring(p, 90, 10, 17, 3, 5, 3);
        Ship(p, 90, 10, 17, 3, 5, 1, false, QColor(0, 160, 0));
        Ship(p, 90, 10, 17, 5, 3, 1, false, QColor(200, 0, 0));
      });
      w.Lines(right, 330, {"A unit that discovers an enemy can open fire:", "RIGHTCLICK selects the target and fires."},
              red);
      break;
    case 4:
      w.Badge(4);
      w.Heading(60, "RADAR OFF");
      w.TwoColumns();
      w.Lines(14, 74, {"Opened fields stay visible", "to the end of the game."});
      w.Lines(right, 74, {"Visible fields are cleared at the end of the turn.",
                          "Ships show their radar range after moving;",
                          "after the end of the turn the radar ranges",
                          "are switched off again."});
      new Diagram(w.page, 14, 150, 360, 200, [](QPainter& p) {
        Grid(p, 90, 10, 10, 17);
        // Spreads six misses over columns 1 to 6, with (i * 3) % 9 giving the rows 0, 3, 6, 0, 3,
        // 6.
        for (int i = 0; i < 6; ++i) Shot(p, 90, 10, 17, i + 1, (i * 3) % 9, false);
      });
      // The same ship in the same cell twice: with its radar ring on the left and without it on
      // the right, for before and after the end of the turn.
      new Diagram(w.page, right, 150, 360, 200, [](QPainter& p) {
        Grid(p, 20, 10, 8, 17);
        Ring(p, 20, 10, 17, 3, 4, 2);
        Ship(p, 20, 10, 17, 3, 4, 1, false, QColor(0, 160, 0));
        Grid(p, 190, 10, 8, 17);
        Ship(p, 190, 10, 17, 3, 4, 1, false, QColor(0, 160, 0));
      });
      // The leading spaces push the second caption under the right-hand grid. Both captions lie
      // within the drawing's area, which reaches down to y 350, so they must be created after it
      // to stay on top.
      w.Lines(right + 20, 330, {"after moving", "                        after the turn"}, red);
      break;
    case 5: {
      w.Badge(5);
      w.Heading(60, " GAME TURN ");
      w.Sheet(4, 40, kPageWidth - 8, kPageHeight - 70);
      const std::vector<std::string> steps = {
          "START OF GAME TURN",
          "PLAYER PHASE: you move a unit",
          "the unit turns its radar on and discovers an enemy ship",
          "you open fire",
          "when all your units have moved, the player phase ends",
          "all radar ranges are switched off: every discovered enemy unit becomes invisible",
          "ENEMY (COMPUTER) PHASE: the computer handles its units the same way",
          "END OF GAME TURN"};
      int y = 50;
      for (std::size_t i = 0; i < steps.size(); ++i) {
        // The first and last steps frame the turn as panels; the ones between are plain lines.
        const bool end = i == 0 || i + 1 == steps.size();
        // Index 6 is the computer's phase, set in red. The test goes by position, so inserting a
        // step before it means changing the number.
        QLabel* l = end ? w.Panel(60, y, " " + steps[i] + " ") : w.Line(60, y, steps[i], i == 6 ? red : kText);
        (void)l;
        // A connector to the next step, left out after the last. With 40 pixels a step, the eight
        // steps run from y 50 to 330.
        if (i + 1 < steps.size()) w.Line(70, y + 18, "|", GameColour::Black);
        y += 40;
      }
      break;
    }
    case 6: {
      w.Badge(6);
      w.Heading(60, " VICTORY ");
      w.Sheet(4, 40, kPageWidth - 8, kPageHeight - 70);
      struct Kind {
        const char* mission;
        const char* condition;
      };
      static const Kind kinds[] = {
          {"CONQUER ALL ENEMY MAJOR PORTS", "all of them under your control"},
          {"DEFEND YOUR PORTS", "all your major ports still held at the end of the last turn"},
          {"DESTROY SPECIFIC ENEMY SHIPS", "the given number sunk by the end of the last turn"},
          {"SECURE A CONVOY TO THE FRIENDLY PORT", "the transports in the given port by the end of the last turn"},
          {"ELIMINATE ALL ENEMY UNITS", "ships, planes and artillery, by the end of the last turn"},
      };
      // Each kind takes 52 pixels, its condition 19 below its name. Five of them bring y from 56
      // to 316, which puts the closing line at 322.
      int y = 56;
      for (const Kind& k : kinds) {
        w.Line(40, y, k.mission, red, 10);
        w.Line(60, y + 19, k.condition);
        y += 52;
      }
      w.Line(40, y + 6, "Every detail of the game is in the main help (HELP on the main menu).");
      break;
    }
    default:
      break;
  }
}

// Takes the page from CurrentPage(), so callers switch the tab first. The picture is read again at
// each showing.
void TFTUTOR::ShowTutorPagePicture() {
  const int page = CurrentPage();
  QLabel* image = Image[page];
  try {
    const QImage picture = LoadPicture(TutorPagePicture(page));
    image->setPixmap(QPixmap::fromImage(picture));
    // The label is in no layout, so it must be given the picture's size, or it would show only the
    // part that fits its old one.
    image->resize(picture.size());
  } catch (const DataFileError&) {
    // Also removes a picture left from an earlier showing.
    image->clear();  // the page is readable without its picture
  }
  // Keeps the picture behind the page's texts and drawings, whichever way the loading went.
  image->lower();
}

// Each activation starts again from the first page, whatever page was open before, with the
// buttons set to match.
void TFTUTOR::FormActivate() {
  btNEXT->setEnabled(true);
  btBACK->setEnabled(false);
  PC->setCurrentIndex(0);
  ShowTutorPagePicture();
}

void TFTUTOR::btNEXTClick() {
  const int page = CurrentPage();
  if (page >= 0 && page <= 4) {
    PC->setCurrentIndex(page + 1);
    // Needed only on leaving the first page; from there on BACK stays enabled until the reader
    // returns to it.
    if (page == 0) btBACK->setEnabled(true);
    ShowTutorPagePicture();
  } else if (page == 5) {
    PC->setCurrentIndex(6);
    // Page 6 is the last with contents. Switching NEXT off here keeps the reader from the empty
    // eighth tab.
    btNEXT->setEnabled(false);
    ShowTutorPagePicture();
    PlaySoundEffect(ClickSound);
  } else {
    // On any other page the tab stays as it is and only the click is heard.
    PlaySoundEffect(ClickSound);
  }
}

void TFTUTOR::btBACKClick() {
  const int page = CurrentPage();
  if (page == 1) {
    PC->setCurrentIndex(0);
    // Nothing lies before page 0, so BACK goes off on arriving there, the counterpart of NEXT on
    // page 6.
    btBACK->setEnabled(false);
    ShowTutorPagePicture();
    PlaySoundEffect(ClickSound);
  } else if (page >= 2 && page <= 5) {
    PC->setCurrentIndex(page - 1);
    ShowTutorPagePicture();
  } else if (page == 6) {
    PC->setCurrentIndex(5);
    ShowTutorPagePicture();
    // NEXT was switched off on reaching page 6 and must come back on when the reader leaves it, or
    // pages 5 and 6 could not be turned forward again.
    btNEXT->setEnabled(true);
  } else {
    PlaySoundEffect(ClickSound);
  }
}

void TFTUTOR::btCLOSEClick() {
  PlaySoundEffect(ClickSound);
  btNEXT->setEnabled(true);
  btBACK->setEnabled(true);
  // Leaves the first tab in front for the next opening, when FormActivate sets the buttons for it
  // and loads its picture.
  PC->setCurrentIndex(0);
  Close();
}
