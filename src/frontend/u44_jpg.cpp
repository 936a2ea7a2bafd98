/*
 * Shows a full-screen picture with a title line until the player clicks. Activation builds the
 * title from the game type and the current scenario, while each paint looks the picture up by
 * ScenarioCode, loads it and centres it. A picture that cannot be read is replaced by the error
 * text, and the form still closes on a click.
 */
#include "frontend/u44_jpg.h"

#include <QMouseEvent>

#include "core/errors.h"
#include "platform/controls.h"
#include "platform/picture.h"
#include "state/gamestate.h"
#include "state/scenario.h"

TF_JPG* F_JPG = nullptr;

namespace {

// The name has neither folder nor extension and at most four characters, to fit the PString<4> of
// MissionPictureName.
struct PictureEntry {
  u8 code;
  const char* name;
};

// Several scenarios share a picture.
constexpr PictureEntry kPictures[] = {
    {10, "U121"}, {13, "U119"}, {15, "G101"}, {17, "X17"}, {20, "U117"}, {22, "X22"}, {25, "G115"},
    {27, "X27"}, {30, "U106"}, {32, "X32"}, {35, "J108"}, {37, "X37"}, {40, "U111"}, {42, "x42"}, {44, "X44"},
    {46, "X46"}, {48, "X48"}, {50, "U102"}, {52, "X52"}, {54, "X54"}, {56, "X56"}, {58, "X58"}, {60, "E109"},
    {62, "X62"}, {65, "U116"}, {67, "X67"}, {70, "E103"}, {72, "X72"}, {75, "E111"}, {77, "X77"}, {80, "U112"},
    {83, "E104"}, {85, "E108"}, {87, "X87"}, {90, "U118"}, {92, "X92"}, {95, "J105"}, {97, "X97"},
    {100, "G105"}, {102, "X102"}, {105, "G109"}, {107, "G103"}, {110, "U113"}, {112, "G101"}, {115, "U120"},
    {117, "X117"}, {120, "G112"}, {122, "X122"}, {125, "G106"}, {127, "X127"}, {132, "X132"}, {135, "U110"},
    {137, "X92"}, {140, "U100"}, {142, "U103"}, {147, "G106"}, {150, "U108"}, {152, "G101"}, {155, "G104"},
    {158, "X67"}, {160, "U122"}, {162, "G111"}, {165, "G107"}, {167, "G103"}, {170, "G110"}, {172, "J109"},
    {174, "U123"}, {176, "E105"}, {178, "E107"}, {180, "G114"}, {182, "U105"}, {184, "G103"}, {186, "E102"},
    {188, "U120"}, {190, "E102"}, {192, "G106"}, {194, "U124"}, {196, "J108"}, {198, "U123"}, {200, "U121"},
    {202, "U123"}, {204, "U116"}, {206, "X37"}, {208, "J106"}, {210, "J113"}, {212, "J101"}, {214, "U116"},
    {216, "X52"}, {218, "U105"}, {220, "G108"}, {222, "U101"}, {224, "J101"}, {226, "J112"}, {228, "E106"},
    {230, "G113"}, {232, "E101"}, {234, "J106"}, {236, "U124"}, {238, "E112"}, {240, "U103"}, {242, "J103"},
    {244, "E110"}, {246, "G116"}, {248, "G102"}, {250, "U108"}, {252, "E105"},
};

// Also the table's own entry for code 135.
constexpr const char* kDefaultPicture = "U110";

// Other game types get no prefix, so the title is then the bare scenario name.
const char* TitlePrefix(u8 gameType) {
  switch (gameType) {
    case 1:
      return "DEATH-MATCH: ";
    case 2:
      return "MISSION: ";
    case 3:
      return "CAMPAIGN MISSION: ";
    default:
      return "";
  }
}

}  // namespace

// Searches the table from the start; each code stands in it once, so the first match is the only
// one. Code 137 gives "X92", while code 11 has no entry and falls to the default.
PString<4> MissionPictureName(u8 code) {
  for (const PictureEntry& e : kPictures)
    if (e.code == code) return e.name;
  return kDefaultPicture;
}

// A picture 640 wide starts at 80; one wider than 800 gets a negative left edge and loses the same
// amount on both sides.
int MissionPictureLeft(int width) { return (800 - width) / 2; }
// Centred in 595 rows: a height of 475 gives 60.
int MissionPictureTop(int height) { return (595 - height) / 2; }

TF_JPG::TF_JPG() : Form("F_JPG") {
  SetColor(GameColour::Black);
  Label1 = MakeLabel(this, 121, 2, "", "ARIAL", 12, true, GameColour::Yellow);
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label2 = MakeLabel(this, 353, 585, "CLICK TO CONTINUE", "ARIAL", 8, true, GameColour::Red);
  OnActivate = [this] { FormActivate(); };
  OnPaint = [this] { FormPaint(); };
}

void TF_JPG::FormActivate() {
  // Set at each activation, since the one form serves every mission.
  Label1->setText(QString::fromLatin1((TitlePrefix(GameType) + CurrentScenario.Name.str()).c_str()));
  // The fixed width of 544 gives the centred text its middle at x 393, whatever the length of the
  // title.
  Label1->setGeometry(121, 2, 544, 19);
}

void TF_JPG::FormPaint() {
  // Code 10 gives "\BMP\1\U121.JPG".
  const std::string file = "\\BMP\\1\\" + MissionPictureName(ScenarioCode).str() + ".JPG";
  try {
    const QImage picture = LoadPicture(file);
    canvas().Draw(MissionPictureLeft(picture.width()), MissionPictureTop(picture.height()), picture);
  } catch (const DataFileError& e) {
    // The mission goes on without its picture; the player learns why it is missing.
    canvas().Brush.Style = BrushStyle::Clear;
    canvas().Font = CanvasFont{"ARIAL", 10, GameColour::Silver, true};
    canvas().TextOut(40, 290, e.what());
  }
}

void TF_JPG::FormClick() { Close(); }

// Any click closes the picture, on its labels too: "CLICK TO CONTINUE" invites exactly that.
void TF_JPG::mousePressEvent(QMouseEvent* event) {
  // Accepting the press keeps it from being passed on to a parent widget.
  event->accept();
  FormClick();
}
