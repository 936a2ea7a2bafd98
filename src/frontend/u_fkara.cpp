#include "frontend/u_fkara.h"

#include "core/clock.h"
#include "display/game_forms.h"
#include "display/graphics.h"
#include "frontend/startup.h"
#include "platform/displaymode.h"
#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "platform/picture.h"
#include "state/gamestate.h"

TF0_KARA* F0_KARA = nullptr;

namespace {

const char* const kModeChangeFailed =
    " AUTOMATIC CHANGE FAILED!\rYOU MUST MANUALLY CHANGE\r    SCREEN RESOLUTION TO\r  800x600 WITH 256 COLORS\r"
    " AND START PROGRAM AGAIN";

}  // namespace

void AddTitleWords(QWidget* parent, int x, int y) {
  MakeLabel(parent, x, y, "Marevia", "ARIAL", 30, true, GameColour::White);
  MakeBox(parent, x + 2, y + 48, 236, 2, GameColour::Yellow);
  MakeLabel(parent, x + 4, y + 54, "Korvane", "ARIAL", 16, true, GameColour::Yellow);
  MakeLabel(parent, x + 6, y + 82, "E  D  I  T  I  O  N", "ARIAL", 9, true, GameColour::Silver);
  MakeBox(parent, x + 2, y + 102, 236, 1, GameColour::Yellow);
}

double FontScaleFor(int pixelsPerInch) {
  return pixelsPerInch > 96 && pixelsPerInch <= 120 ? 96.0 / pixelsPerInch : 1.0;
}

TF0_KARA::TF0_KARA() : Form("F0_KARA") {
  SetColor(GameColour::Silver);  // under the pictures; the switch message is black on it
  // The static parts: title words, lines and the square beside the version.
  MakeBox(this, 8, 11, 9, 9, GameColour::Yellow);
  LBverzija = MakeLabel(this, 21, 7, "v X.XXx", "ARIAL", 10, true, GameColour::Red);
  AddTitleWords(this, 24, 418);
  MakeLabel(this, 520, 584, "BEST PERFORMANCE WITH RESOLUTION 800x600  ", "ARIAL", 7, true, GameColour::Silver);

  lBLOAD = MakeLabel(this, 358, 514, "LOADING...", "CURIER NEW", 10, true, GameColour::Yellow);
  lBLOAD->hide();
  ProgressBar1 = new ProgressBar(this, 248, 530, 281, 17);
  ProgressBar1->hide();

  Timer1 = new QTimer(this);
  Timer1->setInterval(100);
  QObject::connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  Timer1->start();

  OnActivate = [this] { FormActivate(); };
  OnPaint = [this] { FormPaint(); };
}

void TF0_KARA::FormActivate() {
  FontScale = FontScaleFor(ScreenPixelsPerInch());
  ScreenModeReady = 0;
  SetCaption(LBverzija, VersionText.str());
  RefreshTaskbar();
  BringToFront();
  StartupFormShown = 1;
  EnsureScreenMode800x600();
  ProgressBar1->Min = 1;
  ProgressBar1->Max = 18;
  ProgressBar1->Step = 1;
  ProgressBar1->SetRange();
}

void TF0_KARA::EnsureScreenMode800x600() {
  Canvas& c = canvas();
  c.Font.Name = "CURIER NEW";
  c.Font.Size = FontSize(8);
  c.Font.Bold = true;
  c.Font.Color = GameColour::Black;
  c.Brush.Style = BrushStyle::Clear;

  DisplayModeService& display = DisplayModes();
  const DisplayMode now = display.Current();
  SavedScreenWidth = now.Width;
  SavedScreenHeight = now.Height;
  SavedScreenColours = ColourCount(now.BitsPerPixel);
  // A display without modes to switch (Wayland, a virtual X server) shows the game in
  // its 800x600 window as it is.
  if ((now.Width == 800 && now.Height == 600) || !display.HasModes()) {
    DisplayModeChanged = 0;
    ScreenModeReady = 1;
    return;
  }
  c.TextOut(10, 15, "CHANGING SCREEN RESOLUTION TO 800x600....");
  Delay(1000);
  if (SetDisplayMode(800, 600, SavedScreenColours)) {
    ScreenModeReady = 1;
    DisplayModeChanged = 1;
    ArmDisplayModeRestore();
    MoveFormsToScreenOrigin();
    // The screen still shows what the old mode left: paint the form anew at once, its
    // pictures, title lines and labels, rather than at the next paint.
    RepaintNow();
    return;
  }
  ShowMessageBeforeExit(kModeChangeFailed);
  Close();
  if (Form1) Form1->Close();
  TerminateApplication(1);  // the game could not run: not a success
}

void TF0_KARA::FormPaint() {
  if (ScreenModeReady == 0) return;
  Canvas& c = canvas();
  c.Draw(0, 0, LoadPicture("\\BMP\\MENI\\sareni.JPG"));
  c.DrawTransparent(596, 97, LoadPicture("\\BMP\\MENI\\ZNAK.BMP"));
  c.DrawTransparent(623, 227, LoadPicture("\\BMP\\MENI\\LOGO.BMP"));
}

void TF0_KARA::Timer1Timer() {
  if (Form::Active() != this || !Enabled()) return;
  SetEnabled(false);  // the work runs once
  GraphicsLoaded = 1;
  lBLOAD->show();
  ProgressBar1->show();
  RepaintNow();  // the pause below lets no paint through: show the bar now
  if (ApplicationTerminating()) return;  // that paint failed and the program is ending
  LoadGraphics([this] { ProgressBar1->StepIt(); });
  Delay(2500);
  Close();
}
