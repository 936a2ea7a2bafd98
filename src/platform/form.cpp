#include "platform/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <exception>
#include <vector>

namespace {

Form* active = nullptr;
Form* mainForm = nullptr;
bool terminating = false;
std::vector<Form*> shown;  // visible forms, the last shown on top

void Forget(Form* form) {
  shown.erase(std::remove(shown.begin(), shown.end(), form), shown.end());
  if (active == form) active = nullptr;
}

// Input for a form passes here first: a disabled form takes none, and the key preview
// sees each key once before the control that has the focus.
class FormInputFilter : public QObject {
 public:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (!object->isWidgetType()) return false;
    auto* form = dynamic_cast<Form*>(static_cast<QWidget*>(object)->window());
    if (!form) return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::KeyRelease:
        return !form->TakesInput();
      case QEvent::KeyPress:
        if (!form->TakesInput()) return true;
        if (form->OnKeyDown && IsFirstReceiver(object, form)) {
          auto* key = static_cast<QKeyEvent*>(event);
          int code = key->key();
          form->OnKeyDown(code, key->modifiers());
          if (code == 0) return true;
        }
        return false;
      default:
        return false;
    }
  }

 private:
  // A key goes to the focused control first and then up to its parents: the preview
  // takes it at the first of them only.
  static bool IsFirstReceiver(QObject* object, Form* form) {
    QWidget* focus = form->focusWidget();
    return focus ? object == focus : object == form;
  }
};

void InstallInputFilter() {
  static FormInputFilter* filter = nullptr;
  if (!filter && qApp) {
    filter = new FormInputFilter;
    qApp->installEventFilter(filter);
  }
}

}  // namespace

Form::Form(std::string name)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      name_(std::move(name)),
      image_(kWidth, kHeight, QImage::Format_RGB32),
      canvas_(&image_, [this](const QRect& area) { CanvasChanged(area); }) {
  InstallInputFilter();
  setObjectName(QString::fromStdString(name_));
  setWindowTitle(QStringLiteral("Marevia"));
  setFixedSize(kWidth, kHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  image_.fill(colour_);
}

Form::~Form() {
  Forget(this);
  if (mainForm == this) mainForm = nullptr;
  if (loop_) loop_->exit();
}

Form* Form::Active() { return active; }

QPoint Form::PlaceOnScreen() const {
  // Every form has a fixed size: 800 x 600, or its own (the message form, the tutorial).
  const QSize size = minimumSize();
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return pos();
  const QRect area = screen->geometry();
  const bool larger = area.width() > size.width() && area.height() > size.height();
  return larger ? area.center() - QRect(QPoint(), size).center() : area.topLeft();
}

void Form::KeepSizeAndPlace() {
  if (size() != minimumSize()) resize(minimumSize());
  if (pos() != place_) move(place_);
}

void Form::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!isVisible() || size() == minimumSize() || resizeBackPending_) return;
  // Not inside the window system's own resize: once it is done.
  resizeBackPending_ = true;
  QTimer::singleShot(0, this, [this] {
    resizeBackPending_ = false;
    if (isVisible()) KeepSizeAndPlace();
  });
}

void Form::ShowWindow() {
  place_ = PlaceOnScreen();
  KeepSizeAndPlace();
  painted_ = isVisible() && painted_;
  if (!isVisible()) ++showings_;
  show();
  WaitUntilExposed();
  Forget(this);
  shown.push_back(this);
}

void Form::WaitUntilExposed() {
  // The window system maps a window in its own time. What the activation draws, and the
  // busy waits after it, must find the window on screen and painted once, so wait for
  // that here (bounded).
  QElapsedTimer waited;
  waited.start();
  while (!(windowHandle() && windowHandle()->isExposed() && painted_) && waited.elapsed() < 1000)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
}

void Form::Activate() {
  if (active == this || terminating) return;
  active = this;
  KeepSizeAndPlace();
  BringToFront();
  if (OnActivate) OnActivate();
}

void Form::BringToFront() {
  // The offscreen platform of the tests has no stacking to change.
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
  raise();
  activateWindow();
}

void Form::Show() {
  if (terminating) return;
  ShowWindow();
  if (isVisible()) Activate();  // not when it closed itself while it was being shown
}

void Form::ShowModal() {
  if (terminating || loop_) return;
  RunModalOverActiveForm([this] {
    QEventLoop loop;
    loop_ = &loop;
    setWindowModality(Qt::ApplicationModal);
    ShowWindow();
    if (isVisible()) Activate();
    if (isVisible() && !terminating) loop.exec();
    loop_ = nullptr;
    if (keptShown_ && isVisible()) {
      keptShown_ = false;
      modalUntilClosed_ = true;  // to the window system, until its close hides it
      return;
    }
    keptShown_ = false;
    if (isVisible()) hide();
    // Only once hidden: the window system forgets a modal window as it hides it, and one
    // made modeless first would stay on its list of modal windows.
    setWindowModality(Qt::NonModal);
    Forget(this);
  });
}

void Form::EndModal() {
  if (!loop_) return;
  keptShown_ = true;
  loop_->exit();
}

void Form::Close() {
  // A form closed while hidden (the game screen behind the purchases) still runs its close:
  // what it holds is released, and its next showing starts afresh.
  const bool visible = isVisible();
  Closed();
  if (visible) hide();
  if (modalUntilClosed_) {
    modalUntilClosed_ = false;
    setWindowModality(Qt::NonModal);  // once hidden, as ShowModal does
  }
}

void Form::closeEvent(QCloseEvent* event) {
  if (isVisible()) Closed();
  event->accept();
}

void Form::Closed() {
  if (OnClose) OnClose();
  const bool wasActive = active == this;
  Forget(this);
  if (loop_) {
    loop_->exit();
    return;  // ShowModal activates the form below
  }
  if (this == mainForm) {
    TerminateApplication(0);
    return;
  }
  if (wasActive && !shown.empty()) shown.back()->Activate();
}

void Form::CanvasChanged(const QRect& area) {
  if (inPaint_ || !isVisible()) return;
  const QRect shown = area & rect();
  if (shown.isEmpty()) return;
  flushing_ = true;
  repaint(shown);
  flushing_ = false;
}

void Form::RepaintNow() { repaint(); }

void Form::paintEvent(QPaintEvent* event) {
  painted_ = true;
  std::exception_ptr failure;
  if (!flushing_) {
    // The background where this paint shows the picture: the rest lies under the form's
    // controls, and any paint that uncovers it fills it first.
    if (colour_.alpha() == 255) {
      Canvas ground(&image_);
      ground.Brush.Color = colour_;
      for (const QRect& r : event->region()) ground.FillRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
    } else {
      image_.fill(colour_);
    }
    if (OnPaint) {
      struct InPaint {
        bool& flag;
        ~InPaint() { flag = false; }
      } guard{inPaint_};
      inPaint_ = true;
      try {
        OnPaint();
      } catch (...) {
        failure = std::current_exception();
      }
    }
  }
  {
    // Even a paint that failed shows what it drew, so the labels over it are not written
    // on what the window showed before.
    QPainter painter(this);
    DrawPictureOverRegion(painter, image_, event->region());
  }
  if (failure) std::rethrow_exception(failure);
}

void RunModalOverActiveForm(const std::function<void()>& body) {
  Form* below = active;
  active = nullptr;
  body();
  // A form that the modal one opened as it closed (a modeless step of a chain) stays the
  // active one; otherwise the form below comes back.
  if (active && active->isVisible()) return;
  if (below && below->isVisible() && !terminating) below->Activate();
}

int RunApplication(Form& main) {
  terminating = false;
  mainForm = &main;
  QTimer::singleShot(0, &main, [&main] { main.Show(); });
  int code = QApplication::exec();
  mainForm = nullptr;
  return code;
}

void TerminateApplication(int code) {
  terminating = true;
  QCoreApplication::exit(code);
}

bool ApplicationTerminating() { return terminating; }

void ResetApplicationTermination() { terminating = false; }

void MoveFormsToScreenOrigin() {
  QPoint origin;
  if (QScreen* screen = QGuiApplication::primaryScreen()) origin = screen->geometry().topLeft();
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* form = dynamic_cast<Form*>(widget)) {
      form->place_ = origin;
      form->move(origin);
    }
}
