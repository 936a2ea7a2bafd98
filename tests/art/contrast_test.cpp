// Every text the forms write over a background picture stands out from it: the contrast
// (relative luminance, (L1 + 0.05) / (L2 + 0.05)) between the text colour and each pixel
// of the picture under the text's box is at least 4.5, for the longest text the label holds.
// Forms whose ground is more than a picture (boards, sheets, bands) are measured as they
// show: every caption of their controls over the form with the captions blanked.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QLabel>
#include <QStyleOptionButton>
#include <QTabBar>

#include "../hq/fixture.h"
#include "../platform/app.h"
#include "../platform/contrast.h"
#include "frontend/u_submit.h"
#include "frontend/u_tutor.h"
#include "platform/canvas.h"
#include "platform/fonts.h"

namespace {

namespace fs = std::filesystem;
const fs::path kGame = MAREVIA_GAME_DIR;

TEST(Contrast, RatioOfTheUsualReferenceColours) {
  EXPECT_NEAR(Contrast(qRgb(255, 255, 255), qRgb(0, 0, 0)), 21.0, 1e-9);
  EXPECT_NEAR(Contrast(qRgb(0, 0, 0), qRgb(0, 0, 0)), 1.0, 1e-9);
  EXPECT_NEAR(Contrast(qRgb(255, 0, 0), qRgb(255, 255, 255)), 4.0, 0.01);  // red never reads on white
  EXPECT_NEAR(Contrast(qRgb(118, 118, 118), qRgb(255, 255, 255)), 4.54, 0.01);
}

// One text as a form writes it: top-left corner in form coordinates, the game's font
// (points, or pixels where the form fixes the pixel height), its colour and its longest text.
// A text centred in a box (the captions of flat buttons) gives the box as `centreIn`.
struct Text {
  int x, y;
  const char* font;
  int size;
  bool bold;
  QColor colour;
  std::string text;
  bool pixels = false;
  QRect centreIn = {};
  int room = 0;  // the width left before something the form draws over the rest, or 0
};

// A background picture and where the form draws it.
struct Screen {
  const char* name;
  std::vector<const char*> pictures;
  QPoint at;
  std::vector<Text> texts;
};

const QColor kYellow = GameColour::Yellow, kRed = GameColour::Red, kNavy = GameColour::Navy,
             kBlack = GameColour::Black, kWhite = GameColour::White, kGrey{128, 128, 128};

// The longest texts of the labels that show game data.
const std::string kScenarioName(25, 'W');
const std::string kObjective = "Escort your 255 Hvy AntiSub Cruisers to the Port WWWWWWWWWWWW in 255 turns";
const std::string kRestriction(50, 'W');
const std::string kRankTitle(23, 'W');
const std::string kUnitName(15, 'W');

QRect TextBox(const Text& t) {
  QFont font = GameFont(t.font, t.size, t.bold);
  if (t.pixels) font.setPixelSize(t.size);
  const QFontMetrics m(font);
  const QString s = QString::fromStdString(t.text);
  const int w = m.horizontalAdvance(s), h = m.height();
  if (t.centreIn.isEmpty()) return QRect(t.x, t.y, t.room > 0 ? std::min(w, t.room) : w, h);
  // A flat button clips its caption to itself.
  return QRect(t.centreIn.center().x() - w / 2, t.centreIn.center().y() - h / 2, w, h).intersected(t.centreIn);
}

// The lowest contrast of `t` over `picture` drawn at `at`, and where it is.
double LowestContrast(const QImage& picture, QPoint at, const Text& t, QPoint& where) {
  const QRect box = TextBox(t).translated(-at).intersected(picture.rect());
  double lowest = 21.0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) {
      const double c = Contrast(t.colour.rgb(), picture.pixel(x, y));
      if (c < lowest) lowest = c, where = QPoint(x, y) + at;
    }
  return lowest;
}

std::vector<Text> Briefing(QColor limits) {
  std::vector<Text> t = {
      {21, 13, "ARIAL", 12, true, kYellow, std::string(15, 'W')},  // campaign name
      {275, 12, "ARIAL", 10, true, kYellow, "MISSION:"},
      {275, 28, "ARIAL", 14, true, kYellow, kScenarioName},
      {276, 65, "ARIAL", 10, true, kYellow, "OBJECTIVE 1: "},
      {317, 91, "ARIAL", 10, true, kYellow, "OBJECTIVE 2: "},
      {275, 81, "ARIAL", 10, true, kYellow, kObjective},
      {316, 107, "ARIAL", 10, true, kYellow, kObjective},
      {525, 16, "ARIAL", 10, true, kYellow, "MAJOR VICTORY"},
      {525, 39, "ARIAL", 10, true, kYellow, "VICTORY"},
      {525, 61, "ARIAL", 10, true, kYellow, "MINOR VICTORY"},
      {276, 123, "ARIAL", 10, true, kYellow, "RESTRICTION:"},
      {277, 138, "ARIAL", 8, true, kYellow, kRestriction},
      {277, 151, "ARIAL", 8, true, kYellow, kRestriction},
      {276, 176, "ARIAL", 10, true, kYellow, "PRODUCTION POINTS:"},
      {424, 176, "ARIAL", 10, true, kYellow, "-32768 PP"},
      {276, 235, "ARIAL", 10, true, kYellow, "LEVEL:"},
      {331, 235, "ARIAL", 10, true, kYellow, "CAPTAIN"},
      {21, 124, "ARIAL", 10, true, kYellow, "Current Campaign Score: 65535"},
      {21, 141, "ARIAL", 10, true, kYellow, "65535. TURN"},
  };
  for (int y : {16, 39, 61}) t.push_back({645, y, "ARIAL", 10, true, limits, "255 ESCORTED SHIPS"});
  return t;
}

// The level buttons of the difficulty screen: the chosen caption yellow and large, the
// others red and small, centred in their 217 x 33 buttons.
std::vector<Text> Difficulty() {
  std::vector<Text> t;
  for (const auto& [x, caption] : {std::pair{37, "CADET"}, {291, "CAPTAIN"}, {545, "ADMIRAL"}}) {
    const QRect button(x, 311, 217, 33);
    t.push_back({0, 0, "ARIAL", 14, true, kYellow, caption, false, button});
    t.push_back({0, 0, "ARIAL", 10, true, kRed, caption, false, button});
  }
  t.push_back({286, 450, "ARIAL", 12, true, kYellow, "SELECT DIFFICULTY LEVEL"});
  return t;
}

std::vector<Text> SelectionButtons() {
  std::vector<Text> t;
  for (const auto& [x, caption] : {std::pair{330, "BACK TO MENU"}, {572, "START GAME"}}) {
    const QRect button(x, 560, 217, 33);
    t.push_back({0, 0, "ARIAL", 12, true, kYellow, caption, false, button});
    t.push_back({0, 0, "ARIAL", 12, true, kGrey, caption, false, button});  // not yet enabled
  }
  return t;
}

std::vector<Text> Selection() {
  std::vector<Text> t = {
      {27, 27, "CURIER NEW", 11, true, kYellow, "DEATH MATCH:"},
      {58, 253, "ARIAL", 10, true, kYellow, "HUMAN"},
      {146, 221, "ARIAL", 14, true, kYellow, "VS"},
      {218, 253, "ARIAL", 10, true, kYellow, "PC"},
      {27, 290, "ARIAL", 10, true, kYellow, "OBJECTIVE:"},
      {27, 308, "ARIAL", 9, true, kWhite, kObjective},
      {27, 336, "ARIAL", 10, true, kYellow, "OBJECTIVE 2:"},
      {27, 354, "ARIAL", 9, true, kWhite, kObjective},
      {27, 392, "ARIAL", 10, true, kYellow, "TIME:"},
      {130, 392, "ARIAL", 10, true, kWhite, "65535 TURNS"},
      {27, 416, "ARIAL", 10, true, kYellow, "RESOURCE:"},
      {130, 416, "ARIAL", 10, true, kWhite, "65535 PP"},
  };
  for (const Text& b : SelectionButtons()) t.push_back(b);
  return t;
}

std::vector<Text> CampaignSelection() {
  std::vector<Text> t = {{27, 27, "CURIER NEW", 11, true, kYellow, "CAMPAIGN:"},
                         {58, 253, "ARIAL", 10, true, kYellow, "HUMAN"}};
  for (const Text& b : SelectionButtons()) t.push_back(b);
  return t;
}

// The outcome in red, then the rank and scores; the headings of the losses at the bottom.
std::vector<Text> EndOfMission(const std::string& outcome, QColor scores) {
  return {
      {230, 57, "ARIAL", 20, true, kRed, outcome},
      {218, 96, "ARIAL", 14, true, scores, "FINAL RANK: " + kRankTitle},
      {237, 126, "ARIAL", 14, true, scores, "MISSION SCORE: 65535"},
      {219, 151, "ARIAL", 14, true, scores, "CURRENT CAMPAIGN SCORE: 65535"},
      {101, 575, "ARIAL", 9, true, kYellow, "LOST UNITS"},
      {500, 575, "ARIAL", 9, true, kYellow, "DESTROYED ENEMY UNITS"},
  };
}

// The title and objective line in black over their yellow shadows, the column titles, and
// the unit names in yellow over their navy shadows, in both columns, up to the unit's
// picture that is drawn over the rest of a long name.
std::vector<Text> Headquarters() {
  std::vector<Text> t = {
      {72, 6, "CURIER NEW", 30, true, kBlack, "HQ"},
      {179, 25, "ARIAL", 10, false, kBlack, "MISSION OBJECTIVE: Safely escorted ships: 255"},
      {179, 25, "ARIAL", 11, true, kBlack, "TOTAL ACTIVE ENEMY UNITS: 255"},
  };
  for (int dx : {0, 300}) {
    t.push_back({179 + dx, 56, "ARIAL", 9, false, kRed, "Fire"});
    t.push_back({214 + dx, 56, "ARIAL", 9, false, kBlack, "Armor"});
    t.push_back({265 + dx, 56, "ARIAL", 9, false, kNavy, "Speed"});
  }
  for (int x : {10, 310})
    for (int n = 0; n <= 20; ++n) t.push_back({x + 20, 72 + 25 * n, "ARIAL", 9, false, kYellow, kUnitName, false, {}, 100});
  return t;
}

std::vector<Text> Purchase() {
  return {
      {236, 404, "ARIAL", 11, true, kYellow, "PRODUCTION POINTS:"},
      {420, 404, "ARIAL", 11, true, kRed, "-32768"},
      {236, 490, "ARIAL", 11, true, kYellow, "RESTRICTION:"},
      {236, 510, "ARIAL", 9, true, kRed, kRestriction},
      {236, 526, "ARIAL", 9, true, kRed, kRestriction},
  };
}

std::vector<const char*> MissionPictures() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(kGame / "BMP" / "1")) {
      const std::string n = e.path().filename().string();
      if (n.size() <= 8 && n != "CADET.JPG" && n != "CAPTAIN.JPG" && n != "ADMIRAL.JPG") out.push_back("BMP/1/" + n);
    }
    return out;
  }();
  std::vector<const char*> out;
  for (const std::string& n : names) out.push_back(n.c_str());
  return out;
}

// The hall of fame writes its navy title and table name where the briefing writes yellow on
// the same side pictures: no ground serves both, so the hall's two labels are not measured.
std::vector<Screen> Screens() {
  return {
      {"briefing", {"BMP/MENI/GOTOVUSA.BMP", "BMP/MENI/GOTOVSCHAR.BMP", "BMP/MENI/GOTOVENG.BMP"}, {2, 4}, Briefing(kRed)},
      {"briefing", {"BMP/MENI/GOTOVJAPAN.BMP"}, {2, 4}, Briefing(kYellow)},
      {"mission aborted",
       {"BMP/MENI/GOTOVUSA.BMP", "BMP/MENI/GOTOVSCHAR.BMP", "BMP/MENI/GOTOVENG.BMP", "BMP/MENI/GOTOVJAPAN.BMP"},
       {3, 3},
       {{230, 57, "ARIAL", 20, true, kRed, "MISSION ABORTED"}}},
      {"difficulty", {"BMP/MENI/TIRP.BMP"}, {0, 0}, Difficulty()},
      {"selection", {"BMP/MENI/TIRP.BMP"}, {0, 0}, Selection()},
      {"campaign selection", {"BMP/MENI/GOTOVnos.BMP"}, {0, 0}, CampaignSelection()},
      {"victory", {"BMP/MENI/POBusa.BMP", "BMP/MENI/POBjap.BMP"}, {3, 3}, EndOfMission("MAJOR VICTORY", kYellow)},
      {"victory", {"BMP/MENI/POBnem.BMP", "BMP/MENI/POBeng.BMP"}, {3, 3}, EndOfMission("MAJOR VICTORY", kNavy)},
      {"defeat", {"BMP/MENI/PORAZ.BMP"}, {3, 3}, EndOfMission("DEFEAT", kNavy)},
      {"HQ", {"BMP/MENI/HQ.BMP"}, {0, 0}, Headquarters()},
      {"purchase", {"BMP/MENI/KRATKITIRP.BMP"}, {1, 368}, Purchase()},
      // The losses page writes its headings on the page's picture itself.
      {"losses page",
       {"BMP/MENI/LEX.BMP"},
       {0, 0},
       {{102, 575, "ARIAL", 9, true, kYellow, "LOST UNITS"}, {500, 575, "ARIAL", 9, true, kYellow, "DESTROYED ENEMY UNITS"}}},
      {"mission picture",
       MissionPictures(),
       {0, 0},
       {{0, 0, "ARIAL", 16, true, kYellow, "CAMPAIGN MISSION: " + std::string(27, 'W'), true, QRect(121, 2, 544, 19)},
        {353, 585, "ARIAL", 11, true, kRed, "CLICK TO CONTINUE", true}}},
  };
}

TEST(Contrast, EveryTextReadsOverItsPicture) {
  TestApp();
  size_t measured = 0;
  for (const Screen& s : Screens()) {
    ASSERT_FALSE(s.pictures.empty()) << s.name;
    for (const char* file : s.pictures) {
      const QImage picture = QImage(QString::fromStdString((kGame / file).string())).convertToFormat(QImage::Format_RGB32);
      ASSERT_FALSE(picture.isNull()) << file;
      for (const Text& t : s.texts) {
        QPoint where;
        const double lowest = LowestContrast(picture, s.at, t, where);
        EXPECT_GE(lowest, 4.5) << s.name << " on " << file << ": \"" << t.text << "\" at (" << where.x() << ", "
                               << where.y() << ")";
        ++measured;
      }
    }
  }
  EXPECT_GT(measured, 81u);
}

// A text a form shows now, with the box it covers on the form and its colour.
struct ShownText {
  std::string text;
  QRect box;
  QColor colour;
};

QRect OnForm(const QWidget* control, const QRect& r, const QWidget* form) {
  return QRect(control->mapTo(form, r.topLeft()), r.size());
}

QRect CentredBox(const QFontMetrics& m, const QString& text, const QRect& in) {
  QRect box(0, 0, m.horizontalAdvance(text), m.height());
  box.moveCenter(in.center());
  return box;
}

// The captions of the labels, check boxes and tabs that `form` shows now.
std::vector<ShownText> ControlTexts(QWidget* form) {
  std::vector<ShownText> out;
  for (QLabel* l : form->findChildren<QLabel*>()) {
    if (!l->isVisible() || l->text().isEmpty()) continue;
    l->ensurePolished();
    const QRect r = l->style()->itemTextRect(l->fontMetrics(), l->contentsRect(), static_cast<int>(l->alignment()),
                                             true, l->text());
    out.push_back({l->text().toStdString(), OnForm(l, r, form), l->palette().color(l->foregroundRole())});
  }
  for (QCheckBox* b : form->findChildren<QCheckBox*>()) {
    if (!b->isVisible()) continue;
    b->ensurePolished();
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    const QRect contents = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, b);
    const QRect r = b->style()->itemTextRect(b->fontMetrics(), contents, Qt::AlignLeft | Qt::AlignVCenter, true, b->text());
    out.push_back({b->text().toStdString(), OnForm(b, r, form), b->palette().color(b->foregroundRole())});
  }
  for (QTabBar* bar : form->findChildren<QTabBar*>()) {
    if (!bar->isVisible()) continue;
    const QPalette::ColorGroup group = bar->isEnabled() ? QPalette::Active : QPalette::Disabled;
    for (int i = 0; i < bar->count(); ++i) {
      if (bar->tabText(i).isEmpty()) continue;
      out.push_back({bar->tabText(i).toStdString(), OnForm(bar, CentredBox(bar->fontMetrics(), bar->tabText(i), bar->tabRect(i)), form),
                     bar->palette().color(group, bar->foregroundRole())});
    }
  }
  return out;
}

// The form as it shows with every caption of its controls blanked: what the captions stand on.
QImage Ground(QWidget* form) {
  std::vector<std::pair<QLabel*, QString>> labels;
  for (QLabel* l : form->findChildren<QLabel*>())
    if (!l->text().isEmpty()) labels.emplace_back(l, l->text());
  std::vector<std::pair<QCheckBox*, QString>> boxes;
  for (QCheckBox* b : form->findChildren<QCheckBox*>()) boxes.emplace_back(b, b->text());
  std::vector<std::pair<QTabBar*, QPalette>> bars;
  for (QTabBar* bar : form->findChildren<QTabBar*>()) bars.emplace_back(bar, bar->palette());
  for (auto& [l, text] : labels) l->setText(QString());
  for (auto& [b, text] : boxes) b->setText(QString());
  for (auto& [bar, palette] : bars) {
    QPalette invisible = palette;
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::Light})
      for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        invisible.setColor(group, role, Qt::transparent);
    bar->setPalette(invisible);
  }
  const QImage ground = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (auto& [l, text] : labels) l->setText(text);
  for (auto& [b, text] : boxes) b->setText(text);
  for (auto& [bar, palette] : bars) bar->setPalette(palette);
  return ground;
}

void ExpectReads(const QImage& ground, const ShownText& t, const std::string& where) {
  double lowest = 21.0;
  QPoint at;
  const QRect box = t.box.intersected(ground.rect());
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) {
      const double c = Contrast(t.colour.rgb(), ground.pixel(x, y));
      if (c < lowest) lowest = c, at = QPoint(x, y);
    }
  EXPECT_GE(lowest, 4.5) << where << ": \"" << t.text << "\" at (" << at.x() << ", " << at.y() << ")";
}

struct FormContrast : Forms {};

// The score mail form: the notes it writes on its ground and the captions of its controls.
TEST_F(FormContrast, TheScoreMailFormReads) {
  FSUBMIT->Show();
  ASSERT_FALSE(FSUBMIT->lbWEB->text().isEmpty()) << "the game ships with its web address";
  const std::function<void()> paint = FSUBMIT->OnPaint;
  FSUBMIT->OnPaint = [] { PaintSubmitGround(FSUBMIT->canvas()); };
  const QImage ground = Ground(FSUBMIT);
  FSUBMIT->OnPaint = paint;
  std::vector<ShownText> texts = ControlTexts(FSUBMIT);
  ASSERT_GE(texts.size(), 5u) << "title, address, three tables";
  for (const SubmitNote& n : SubmitNotes()) {
    const QFontMetrics m(GameFont("ARIAL", n.size, true));
    texts.push_back({n.text, QRect(n.x, n.y, m.horizontalAdvance(QString::fromLatin1(n.text)), m.height()), n.colour});
  }
  for (const ShownText& t : texts) ExpectReads(ground, t, "score mail");
  Shot("score_mail");
  FSUBMIT->Close();
}

// Every page of the tutorial: its title, its tabs and every line on the page shown.
TEST_F(FormContrast, EveryTutorialPageReads) {
  FTUTOR->Show();
  for (int page = 0; page < TFTUTOR::kPages; ++page) {
    ASSERT_EQ(FTUTOR->CurrentPage(), page);
    const QImage ground = Ground(FTUTOR);
    const std::vector<ShownText> texts = ControlTexts(FTUTOR);
    ASSERT_GE(texts.size(), 10u) << page;
    for (const ShownText& t : texts) ExpectReads(ground, t, "tutorial page " + std::to_string(page));
    Shot("tutor_" + std::to_string(page));
    FTUTOR->btNEXTClick();
  }
  FTUTOR->Close();
}

}  // namespace

// The air deployment list writes its yellow texts on the silver bars of the planes and on
// the grey of the pick read-out, on neither of which yellow reads by itself: what makes
// them legible is their one-pixel black shadow, which reads on both and against the yellow.
TEST(Contrast, TheDeploymentListsYellowReadsThroughItsBlackShadow) {
  for (const QColor& bar : {GameColour::Silver, kGrey}) {
    SCOPED_TRACE(bar.name().toStdString());
    EXPECT_LT(Contrast(kYellow.rgb(), bar.rgb()), 4.5);
    EXPECT_GE(Contrast(kBlack.rgb(), bar.rgb()), 4.5);
  }
  EXPECT_GE(Contrast(kYellow.rgb(), kBlack.rgb()), 4.5);
}
