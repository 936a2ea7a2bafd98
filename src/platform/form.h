#pragma once
// A form of the game: a borderless 800x600 window with the original library's events.
// The layer itself decides which form is active and when, instead of trusting the window
// manager's focus, so the game behaves alike on a desktop, on a bare X server and on the
// offscreen platform of the tests:
// - Show makes a form visible and active; ShowModal also runs a nested loop until the
//   form closes, and then activates again the form that was active before it;
// - a form's OnActivate runs every time it becomes the active form, so also when a modal
//   form or a message box over it closes;
// - the form's canvas can be drawn on at any time; outside a paint event each drawing
//   call shows at once (a synchronous repaint), so busy-wait animations are seen.
#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/canvas.h"

class QEventLoop;

class Form : public QWidget {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 600;

  explicit Form(std::string name);
  ~Form() override;

  std::function<void()> OnActivate;
  std::function<void()> OnPaint;
  std::function<void()> OnClose;
  // Key preview: sees every key pressed on the form before its controls; setting `key`
  // to 0 keeps it from them.
  std::function<void(int& key, Qt::KeyboardModifiers shift)> OnKeyDown;

  void Show();
  // Shows the form modally; returns once it is closed.
  void ShowModal();
  // Runs OnClose and hides the form; a hidden form runs its OnClose as well.
  void Close();
  // Ends the form's modal loop without closing it: ShowModal returns, and the form stays on
  // the screen, active, until it is closed.
  void EndModal();
  void BringToFront();

  // A disabled form takes no mouse or key input; unlike a disabled widget it still
  // looks the same.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // Whether mouse and key input reach the form now: an enabled form takes it, unless the
  // form refuses it for a while of its own.
  virtual bool TakesInput() const { return enabled_; }

  bool IsModal() const { return loop_ != nullptr; }
  // How many times the form has been shown (made visible) so far.
  int Showings() const { return showings_; }
  const std::string& Name() const { return name_; }
  Canvas& canvas() { return canvas_; }
  // The background colour; it also clears the canvas.
  void SetColor(const QColor& colour) {
    colour_ = colour;
    image_.fill(colour);
  }

  // Paints the form now: background colour, OnPaint, then its controls.
  void RepaintNow();

  // The form that is active now, or nullptr.
  static Form* Active();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // The window system (a window manager's tiling or un-maximise) may make the window
  // smaller: it goes back to its size at once.
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend void RunModalOverActiveForm(const std::function<void()>& body);
  friend void MoveFormsToScreenOrigin();
  void Activate();
  void ShowWindow();
  // Where the form is shown: centred on a larger screen; on one of its size, or a smaller
  // one, at the top left.
  QPoint PlaceOnScreen() const;
  // Puts the form back to its fixed size and to the place it was shown at.
  void KeepSizeAndPlace();
  void WaitUntilExposed();
  void Closed();
  void CanvasChanged(const QRect& area);

  std::string name_;
  QImage image_;
  Canvas canvas_;
  QColor colour_ = Qt::black;
  bool enabled_ = true;
  bool inPaint_ = false;
  bool flushing_ = false;
  bool painted_ = false;  // since it was last shown
  bool resizeBackPending_ = false;
  QPoint place_;  // where it was shown, or put after a change of the display mode
  bool keptShown_ = false;         // its modal loop ended by EndModal
  bool modalUntilClosed_ = false;  // shown on after EndModal
  int showings_ = 0;
  QEventLoop* loop_ = nullptr;
};

// Runs `body` (a modal loop of some kind) with no form active; afterwards the form that
// was active becomes active again, unless the application is ending or a form shown
// during the body is active by then.
void RunModalOverActiveForm(const std::function<void()>& body);

// Shows `main` as the application's main form and runs the message loop until the main
// form closes or TerminateApplication is called; returns the exit code.
int RunApplication(Form& main);
// Ends every message loop, the nested ones first; no form is activated any more.
void TerminateApplication(int code = 0);
bool ApplicationTerminating();
// Forms show and activate again after a run that ended (a test that ran the program to its end).
void ResetApplicationTermination();

// Moves every form to the screen's top-left corner (after a switch to 800x600).
void MoveFormsToScreenOrigin();
