#include <gtest/gtest.h>

#include <QFrame>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QResizeEvent>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app.h"
#include "core/errors.h"
#include "platform/fatal.h"
#include "platform/form.h"
#include "platform/messagebox.h"
#include "platform/paintbox.h"

namespace {

std::vector<std::string> events;

void Record(const std::string& e) { events.push_back(e); }

struct Hooks {
  Hooks() {
    events.clear();
    InstallMessageBoxHook([](const std::string& text) { Record("box: " + text); });
  }
  ~Hooks() { InstallMessageBoxHook(nullptr); }
};

// The sizes a widget was given, in order.
struct SizeLog : QObject {
  std::vector<QSize> sizes;
  explicit SizeLog(QWidget& widget) { widget.installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) sizes.push_back(static_cast<QResizeEvent*>(event)->size());
    return false;
  }
  bool Saw(QSize size) const { return std::find(sizes.begin(), sizes.end(), size) != sizes.end(); }
};

}  // namespace

TEST(Form, AModalFormInATimerHandlerClosedByAClick) {
  TestApp();
  Hooks hooks;
  Form main("Main"), dialog("Dialog");
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  ok->setGeometry(100, 100, 80, 30);
  QObject::connect(ok, &QPushButton::clicked, &dialog, [&] {
    Record("click");
    dialog.Close();
  });
  main.OnActivate = [&] { Record("main activate"); };
  dialog.OnActivate = [&] {
    Record("dialog activate");
    // The player clicks once the dialog is up.
    QTimer::singleShot(20, ok, [ok] { QTest::mouseClick(ok, Qt::LeftButton); });
  };
  dialog.OnClose = [&] { Record("dialog close"); };
  QTimer timer;
  timer.setSingleShot(true);
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, &main, [&] {
    Record("timer");
    dialog.ShowModal();
    Record("modal returned");
  });
  main.Show();
  timer.start();
  ASSERT_TRUE(RunUntil([] { return !events.empty() && events.back() == "modal returned"; }));
  const std::vector<std::string> want = {"main activate", "timer",         "dialog activate", "click",
                                         "dialog close",  "main activate", "modal returned"};
  EXPECT_EQ(events, want);
  EXPECT_EQ(Form::Active(), &main);
  EXPECT_FALSE(dialog.isVisible());
  main.Close();
}

TEST(Form, ActivationRunsAgainWhenAMessageBoxOrNestedModalsClose) {
  TestApp();
  Hooks hooks;
  Form a("A"), b("B"), c("C");
  a.OnActivate = [&] { Record("A"); };
  bool cShown = false;
  b.OnActivate = [&] {
    Record("B");
    if (cShown) {
      b.Close();
      return;
    }
    cShown = true;
    c.ShowModal();
  };
  bool boxShown = false;
  c.OnActivate = [&] {
    Record("C");
    if (boxShown) {
      c.Close();
      return;
    }
    boxShown = true;
    ShowMessage("hello\rworld");
  };
  a.Show();
  b.ShowModal();
  // C's box closes: C again, which closes C; B again, which closes B; A again.
  const std::vector<std::string> want = {"A", "B", "C", "box: hello\rworld", "C", "B", "A"};
  EXPECT_EQ(events, want);
  a.Close();
}

// A form hidden behind another (the game screen behind the purchases) and closed so runs its
// close as a shown one does, and the form on top stays the active one; shown again, it is
// active once more.
TEST(Form, AFormClosedWhileHiddenRunsItsClose) {
  TestApp();
  Hooks hooks;
  Form screen("Screen"), top("Top");
  screen.OnActivate = [] { Record("screen activate"); };
  screen.OnClose = [] { Record("screen close"); };
  top.OnActivate = [] { Record("top activate"); };
  screen.Show();
  top.Show();
  screen.hide();
  screen.Close();
  EXPECT_FALSE(screen.isVisible());
  EXPECT_EQ(Form::Active(), &top);
  top.Close();
  screen.Show();
  const std::vector<std::string> want = {"screen activate", "top activate", "screen close", "screen activate"};
  EXPECT_EQ(events, want);
  screen.Close();
}

// The window system may shrink or move a window (a window manager's tiling or un-maximise):
// a form goes back to its size at once, and to its place when it is activated again.
TEST(Form, AFormKeepsItsSizeAndPlace) {
  TestApp();
  Hooks hooks;
  Form screen("Screen");
  screen.Show();
  const QRect home = screen.geometry();
  ASSERT_EQ(home.size(), QSize(Form::kWidth, Form::kHeight));
  SizeLog log(screen);
  screen.windowHandle()->resize(400, 300);
  ASSERT_TRUE(RunUntil([&] { return log.Saw(QSize(400, 300)); }, 500)) << "the window system's resize reached the form";
  EXPECT_TRUE(RunUntil([&] { return screen.geometry() == home; }, 1000)) << screen.width() << " x " << screen.height();
  screen.windowHandle()->setPosition(home.topLeft() + QPoint(50, 40));
  ASSERT_TRUE(RunUntil([&] { return screen.pos() != home.topLeft(); }, 500));
  ShowMessage("over it");  // its close activates the form again
  EXPECT_EQ(screen.geometry(), home);
  screen.Close();
}

// A modal form whose loop is ended without closing it stays on the screen and active, also
// under another modal form; its close then lets the form below it take over, and no window
// is left modal to the window system.
TEST(Form, AModalFormEndedWithoutClosingStaysUntilItCloses) {
  TestApp();
  Hooks hooks;
  Form below("Below"), end("End"), note("Note");
  below.OnActivate = [] { Record("below activate"); };
  end.OnActivate = [&] {
    Record("end activate");
    if (end.IsModal()) QTimer::singleShot(0, &end, [&] { end.EndModal(); });
  };
  note.OnActivate = [&] { QTimer::singleShot(0, &note, [&] { note.Close(); }); };
  below.Show();
  for (int round = 1; round <= 2; ++round) {
    end.ShowModal();
    EXPECT_TRUE(end.isVisible());
    EXPECT_FALSE(end.IsModal());
    EXPECT_EQ(Form::Active(), &end);
    note.ShowModal();
    EXPECT_EQ(Form::Active(), &end);
    end.Close();
    EXPECT_FALSE(end.isVisible());
    EXPECT_EQ(Form::Active(), &below);
    EXPECT_EQ(QGuiApplication::modalWindow(), nullptr) << round;
  }
  const std::vector<std::string> want = {"below activate", "end activate", "end activate", "below activate",
                                         "end activate",   "end activate", "below activate"};
  EXPECT_EQ(events, want);
  // A form modal by itself, shown without a loop (the purchases over the HQ), stays so.
  Form self("Self");
  self.setWindowModality(Qt::ApplicationModal);
  self.Show();
  self.Close();
  EXPECT_EQ(self.windowModality(), Qt::ApplicationModal);
  below.Close();
}

TEST(Form, ADisabledFormTakesNoInputAndKeyPreviewSeesKeysFirst) {
  TestApp();
  Hooks hooks;
  Form form("Keys");
  auto* button = new QPushButton(QStringLiteral("B"), &form);
  button->setGeometry(10, 10, 50, 20);
  QObject::connect(button, &QPushButton::clicked, &form, [] { Record("click"); });
  form.OnKeyDown = [](int& key, Qt::KeyboardModifiers) {
    Record("key " + std::to_string(key));
    if (key == Qt::Key_Escape) key = 0;
  };
  form.Show();
  button->setFocus();
  QTest::keyClick(button, Qt::Key_Space);  // a space presses the focused button
  QTest::keyClick(button, Qt::Key_Escape);
  form.SetEnabled(false);
  QTest::mouseClick(button, Qt::LeftButton);
  QTest::keyClick(button, Qt::Key_A);
  form.SetEnabled(true);
  QTest::mouseClick(button, Qt::LeftButton);
  const std::vector<std::string> want = {"key " + std::to_string(Qt::Key_Space), "click",
                                         "key " + std::to_string(Qt::Key_Escape), "click"};
  EXPECT_EQ(events, want);
  form.Close();
}

TEST(Form, DrawingOutsidePaintShowsAtOnce) {
  TestApp();
  Form form("Draw");
  int paints = 0;
  form.OnPaint = [&] {
    ++paints;
    form.canvas().Brush.Color = Qt::blue;
    form.canvas().FillRect(0, 0, 10, 10);
  };
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.RepaintNow();
  const int before = paints;
  form.canvas().Brush.Color = Qt::red;
  form.canvas().Pen.Style = PenStyle::Clear;
  form.canvas().Rectangle(100, 100, 140, 120);
  // No event is processed in between: the screen already shows the change.
  QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
  const QPoint at = form.pos() + QPoint(120, 110);
  EXPECT_EQ(screen.pixel(at), qRgb(255, 0, 0));
  EXPECT_EQ(screen.pixel(form.pos() + QPoint(5, 5)), qRgb(0, 0, 255));
  EXPECT_EQ(paints, before);  // a flush does not run the paint handler
  form.Close();
}

// A flush shows only what changed, so every drawing call must name all it touched: after
// each one, what the screen shows of the box and of the form is their picture, to the pixel.
TEST(Form, EveryDrawingShowsWholeAtAFlush) {
  TestApp();
  Form form("Flush");
  form.SetColor(Qt::darkGray);
  PaintBox box(&form, 200, 150, 300, 200);
  box.SetColor(Qt::black);
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.RepaintNow();
  QImage sprite(40, 30, QImage::Format_ARGB32);
  sprite.fill(qRgba(250, 120, 0, 255));
  sprite.setPixel(3, 3, 0);
  struct Step {
    const char* name;
    std::function<void(Canvas&)> draw;
  };
  const Step steps[] = {
      {"bold text", [](Canvas& c) { c.Font = CanvasFont{"ARIAL", 16, Qt::yellow, true}; c.TextOut(250, 20, "WAVE"); }},
      {"text past the right edge", [](Canvas& c) { c.Font = CanvasFont{"ARIAL", 12, Qt::white, true}; c.TextOut(270, 180, "MMMM"); }},
      {"wide ellipse", [](Canvas& c) { c.Pen = CanvasPen{Qt::cyan, 3}; c.Brush.Style = BrushStyle::Clear; c.Ellipse(20, 20, 120, 90); }},
      {"not-XOR ellipse", [](Canvas& c) { c.Pen = CanvasPen{Qt::black, 1, PenStyle::Solid, PenMode::NotXor}; c.Ellipse(-30, -30, 60, 60); }},
      {"wide line", [](Canvas& c) { c.Pen = CanvasPen{Qt::green, 4}; c.MoveTo(290, 5); c.LineTo(150, 195); }},
      {"rectangle", [](Canvas& c) { c.Pen = CanvasPen{Qt::red, 2}; c.Brush = CanvasBrush{Qt::blue}; c.Rectangle(100, 100, 180, 140); }},
      {"picture over the edge", [&sprite](Canvas& c) { c.Draw(-10, 180, sprite); }},
      {"stretched picture", [&sprite](Canvas& c) { c.StretchDraw(200, 120, 260, 170, sprite); }},
  };
  const auto shown = [&](const QWidget& w) {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(QRect(w.mapToGlobal(QPoint(0, 0)), w.size()));
  };
  for (const Step& step : steps) {
    step.draw(box.canvas());
    FlushPaintBoxes();
    ASSERT_EQ(shown(box), box.Image().convertToFormat(QImage::Format_RGB32)) << "box: " << step.name;
  }
  // The form's own canvas shows at once, around the box as over it.
  form.canvas().Font = CanvasFont{"ARIAL", 14, Qt::yellow, true};
  form.canvas().TextOut(150, 360, "BESIDE THE BOX");
  form.canvas().Pen = CanvasPen{Qt::magenta, 3};
  form.canvas().MoveTo(10, 10);
  form.canvas().LineTo(190, 140);
  QImage want = form.canvas().Image().copy(form.rect()).convertToFormat(QImage::Format_RGB32);
  QPainter over(&want);
  over.drawImage(box.pos(), box.Image());
  over.end();
  EXPECT_EQ(shown(form), want);
  form.Close();
}

// A box partly under another control is never painted whole; every change of what shows of
// it still comes on the screen at the next turn of the message loop, the second as the first.
TEST(Form, ABoxPartlyCoveredShowsEachChange) {
  TestApp();
  Form form("Covered");
  PaintBox box(&form, 100, 100, 200, 200);
  box.SetColor(Qt::black);
  QFrame cover(&form);
  cover.setGeometry(100, 260, 200, 60);  // over the box's bottom rows
  cover.setAutoFillBackground(true);
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.RepaintNow();
  const auto shownAt = [&](QPoint p) {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().pixel(form.mapToGlobal(p));
  };
  for (const QColor& colour : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) {
    box.canvas().Brush = CanvasBrush{colour};
    box.canvas().FillRect(0, 0, 200, 200);
    EXPECT_TRUE(RunUntil([&] { return shownAt({150, 150}) == colour.rgb(); }, 1000)) << colour.name().toStdString();
  }
  form.Close();
}

namespace {
int exitCode = -1;
int guardRuns = 0;
}  // namespace

TEST(Fatal, APaintThatFailsStillShowsWhatItDrew) {
  // Labels over a form are drawn on what the form's paint left: a failed paint must not
  // leave them on the window's old picture.
  TestApp();
  Hooks hooks;
  exitCode = -1;
  InstallFatalExitHook([](int code) { exitCode = code; });
  Form form("Failing");
  QColor colour = Qt::red;
  bool fail = false;
  form.OnPaint = [&] {
    form.canvas().Brush.Color = colour;
    form.canvas().FillRect(0, 0, 50, 50);
    if (fail) FailDataFile("sareni.JPG", "is missing");
  };
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  colour = Qt::blue;
  fail = true;
  form.update();
  ASSERT_TRUE(RunUntil([] { return exitCode != -1; }));
  const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
  EXPECT_EQ(screen.pixel(form.pos() + QPoint(20, 20)), qRgb(0, 0, 255));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_NE(events[0].find("sareni.JPG"), std::string::npos);
  InstallFatalExitHook(nullptr);
  fail = false;
  form.Close();
}

TEST(Fatal, AnErrorEscapingAHandlerIsShownAndEndsTheProgram) {
  TestApp();
  Hooks hooks;
  exitCode = -1;
  guardRuns = 0;
  SetExitGuard([] { ++guardRuns; });
  InstallFatalExitHook([](int code) { exitCode = code; });
  Form form("Faulty");
  QTimer::singleShot(0, &form, [] { FailTableIndex("OBJ", 70000, 60001, 60400); });
  form.Show();
  ASSERT_TRUE(RunUntil([] { return exitCode != -1; }));
  EXPECT_EQ(exitCode, 1);
  EXPECT_EQ(guardRuns, 1);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_NE(events[0].find("OBJ"), std::string::npos) << events[0];
  EXPECT_NE(events[0].find("70000"), std::string::npos) << events[0];
  // A second way out does not run the guard again.
  RunExitGuard();
  EXPECT_EQ(guardRuns, 1);
  InstallFatalExitHook(nullptr);
  SetExitGuard(nullptr);
  form.Close();
}
