// The display modes of an X server through its resize-and-rotate extension: the modes of
// the primary output, in the server's order, at the screen's depth. A switch sets the
// mode of that output's controller, and the screen size with it when it is the only one
// lit, so that the desktop and the window fill the new mode.
#include <QGuiApplication>
#include <QScreen>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include "platform/displaymode.h"

namespace {

bool xError = false;
int OnXError(Display*, XErrorEvent*) {
  xError = true;
  return 0;
}

class XrandrModes : public DisplayModeService {
 public:
  ~XrandrModes() override {
    if (display_) XCloseDisplay(display_);
  }

  DisplayMode Current() override {
    DisplayMode mode;
    if (Open() && crtc_) {
      mode.Width = static_cast<i32>(crtcInfo_->width);
      mode.Height = static_cast<i32>(crtcInfo_->height);
      mode.BitsPerPixel = depth_;
      return mode;
    }
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      QSize size = screen->geometry().size() * screen->devicePixelRatio();
      mode.Width = size.width();
      mode.Height = size.height();
      mode.BitsPerPixel = screen->depth();
    }
    return mode;
  }

  bool HasModes() override {
    if (!Open() || !crtc_ || modes_.empty()) return false;
    // A list that holds only the mode in use offers nothing to switch to.
    return !(modes_.size() == 1 && modes_[0] == crtcInfo_->mode);
  }

  bool EnumMode(int index, DisplayMode& mode) override {
    if (!Open() || index < 0 || index >= static_cast<int>(modes_.size())) return false;
    const XRRModeInfo* info = Find(modes_[static_cast<std::size_t>(index)]);
    if (!info) return false;
    mode.Width = static_cast<i32>(info->width);
    mode.Height = static_cast<i32>(info->height);
    mode.BitsPerPixel = depth_;
    return true;
  }

  bool ApplyMode(int index) override {
    if (!HasModes() || index < 0 || index >= static_cast<int>(modes_.size())) return false;
    const XRRModeInfo* info = Find(modes_[static_cast<std::size_t>(index)]);
    if (!info) return false;
    Window root = DefaultRootWindow(display_);
    int oldW = 0, oldH = 0;
    RootSize(root, oldW, oldH);
    const int newW = static_cast<int>(info->width), newH = static_cast<int>(info->height);
    const bool resizeScreen = LitControllers() == 1;
    auto handler = XSetErrorHandler(OnXError);
    xError = false;
    // The screen grows before the controller and shrinks after it: both must fit.
    if (resizeScreen && (newW > oldW || newH > oldH)) SetScreenSize(root, newW, newH);
    Status status = XRRSetCrtcConfig(display_, resources_, crtc_, CurrentTime, crtcInfo_->x, crtcInfo_->y,
                                     info->id, crtcInfo_->rotation, crtcInfo_->outputs, crtcInfo_->noutput);
    if (status == RRSetConfigSuccess && resizeScreen && (newW < oldW || newH < oldH))
      SetScreenSize(root, newW, newH);
    XSync(display_, False);
    XSetErrorHandler(handler);
    const bool ok = status == RRSetConfigSuccess && !xError;
    Reload();
    return ok;
  }

 private:
  bool Open() {
    if (tried_) return display_ != nullptr;
    tried_ = true;
    // The game asks only on the X platform; the display guard, which runs without the
    // toolkit, asks the X server that DISPLAY names.
    if (QCoreApplication::instance() && QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    display_ = XOpenDisplay(nullptr);
    if (!display_) return false;
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XRRQueryExtension(display_, &event, &error) || !XRRQueryVersion(display_, &major, &minor) ||
        major * 100 + minor < 102) {
      XCloseDisplay(display_);
      display_ = nullptr;
      return false;
    }
    const int screen = DefaultScreen(display_);
    depth_ = DefaultDepth(display_, screen);
    mmPerPixelX_ = static_cast<double>(DisplayWidthMM(display_, screen)) / DisplayWidth(display_, screen);
    mmPerPixelY_ = static_cast<double>(DisplayHeightMM(display_, screen)) / DisplayHeight(display_, screen);
    Reload();
    return true;
  }

  void Reload() {
    Free();
    Window root = DefaultRootWindow(display_);
    resources_ = XRRGetScreenResources(display_, root);
    if (!resources_) return;
    // The primary output, or the first lit one when there is no primary or it is dark.
    auto take = [this](RROutput output) {
      XRROutputInfo* info = XRRGetOutputInfo(display_, resources_, output);
      if (!info) return;
      if (info->crtc) {
        crtc_ = info->crtc;
        modes_.assign(info->modes, info->modes + info->nmode);
      }
      XRRFreeOutputInfo(info);
    };
    if (RROutput primary = XRRGetOutputPrimary(display_, root)) take(primary);
    for (int i = 0; i < resources_->noutput && !crtc_; ++i) take(resources_->outputs[i]);
    if (crtc_) crtcInfo_ = XRRGetCrtcInfo(display_, resources_, crtc_);
    if (!crtcInfo_) crtc_ = 0;
  }

  void Free() {
    if (crtcInfo_) XRRFreeCrtcInfo(crtcInfo_);
    if (resources_) XRRFreeScreenResources(resources_);
    crtcInfo_ = nullptr;
    resources_ = nullptr;
    crtc_ = 0;
    modes_.clear();
  }

  const XRRModeInfo* Find(RRMode id) const {
    for (int i = 0; i < resources_->nmode; ++i)
      if (resources_->modes[i].id == id) return &resources_->modes[i];
    return nullptr;
  }

  int LitControllers() const {
    int lit = 0;
    for (int i = 0; i < resources_->ncrtc; ++i) {
      XRRCrtcInfo* info = XRRGetCrtcInfo(display_, resources_, resources_->crtcs[i]);
      if (info && info->mode) ++lit;
      if (info) XRRFreeCrtcInfo(info);
    }
    return lit;
  }

  // The root window's size now (the library's cached size lags behind our own switches).
  void RootSize(Window root, int& w, int& h) {
    Window ignored;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    XGetGeometry(display_, root, &ignored, &x, &y, &width, &height, &border, &depth);
    w = static_cast<int>(width);
    h = static_cast<int>(height);
  }

  // The physical size keeps the density the screen had when the game started.
  void SetScreenSize(Window root, int w, int h) {
    XRRSetScreenSize(display_, root, w, h, static_cast<int>(mmPerPixelX_ * w), static_cast<int>(mmPerPixelY_ * h));
  }

  bool tried_ = false;
  Display* display_ = nullptr;
  int depth_ = 0;
  double mmPerPixelX_ = 0, mmPerPixelY_ = 0;
  XRRScreenResources* resources_ = nullptr;
  RRCrtc crtc_ = 0;
  XRRCrtcInfo* crtcInfo_ = nullptr;
  std::vector<RRMode> modes_;
};

}  // namespace

DisplayModeService& XrandrDisplayModes() {
  static XrandrModes modes;
  return modes;
}
