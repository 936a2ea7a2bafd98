// The start-up screen: a warship at dusk, the fleet's emblem and the title.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "art.h"

namespace art {
namespace {

// Sky from night blue to the afterglow on the horizon, the sun half set, a calm sea that
// mirrors it.
QImage Dusk(int w, int h, int horizon, Rng& rng) {
  QImage img = NewOpaque(w, h, Qt::black);
  QPainter p(&img);
  Antialias(p);
  QLinearGradient sky(0, 0, 0, horizon);
  sky.setColorAt(0.0, QColor(14, 18, 52));
  sky.setColorAt(0.45, QColor(62, 46, 98));
  sky.setColorAt(0.75, QColor(176, 84, 82));
  sky.setColorAt(1.0, QColor(246, 168, 86));
  p.fillRect(0, 0, w, horizon, sky);
  // The centre lies 6 pixels below the horizon, so with a radius of 34 only the top 28 pixels of
  // the disc can show.
  const QPointF sun(w * 0.3, horizon + 6);
  QRadialGradient glow(sun, w * 0.35);
  glow.setColorAt(0, QColor(255, 210, 120, 200));
  glow.setColorAt(1, QColor(255, 150, 80, 0));
  p.fillRect(0, 0, w, horizon, glow);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 226, 150));
  p.setClipRect(0, 0, w, horizon);
  p.drawEllipse(sun, 34, 34);
  // The clip must be lifted here, or the sea painted below the horizon would be cut away.
  p.setClipping(false);
  for (int i = 0; i < 9; ++i) {
    // The generator belongs to the caller, which goes on drawing from it; an extra draw here
    // changes everything random that follows, including the reflection and the grain.
    const double y = horizon * rng.Range(0.25, 0.85), x = rng.Range(-100, w), len = rng.Range(120, 340);
    p.setBrush(QColor(90 + i * 8, 50 + i * 4, 80, 120));
    p.drawRoundedRect(QRectF(x, y, len, rng.Range(3, 9)), 4, 4);
  }
  QLinearGradient sea(0, horizon, 0, h);
  sea.setColorAt(0.0, QColor(96, 70, 88));
  sea.setColorAt(0.15, QColor(40, 40, 78));
  sea.setColorAt(1.0, QColor(6, 10, 30));
  p.fillRect(0, horizon, w, h - horizon, sea);
  // The sun's path on the water and the swell.
  for (int i = 0; i < 260; ++i) {
    // The power crowds the glints towards the horizon: a draw of 0.5 becomes about 0.33, or 75
    // pixels down in a sea 228 high.
    const double y = horizon + std::pow(rng.Unit(), 1.6) * (h - horizon);
    // The path widens with distance below the horizon, from 20 pixels either side to 134 at the
    // bottom of the 228-pixel sea.
    const double spread = 20 + (y - horizon) * 0.5;
    const double x = sun.x() + rng.Range(-spread, spread);
    const double k = 1.0 - (y - horizon) / (h - horizon);
    // Opacity runs from 190 at the horizon to 40 at the bottom edge, while the strokes below
    // double in width scale, from 0.6 to 1.2.
    p.setBrush(QColor(255, 190, 110, static_cast<int>(40 + 150 * k)));
    p.drawRect(QRectF(x, y, rng.Range(6, 30) * (1.2 - k * 0.6), 1.5));
  }
  for (int i = 0; i < 500; ++i) {
    const double y = horizon + std::pow(rng.Unit(), 1.3) * (h - horizon);
    p.setBrush(QColor(120, 120, 170, 40));
    p.drawRect(QRectF(rng.Range(0, w), y, rng.Range(8, 40), 1));
  }
  return img;
}

QImage StartupBackground() {
  Rng rng(1942);
  const int w = 800, h = 600, horizon = 372;
  QImage img = Dusk(w, h, horizon, rng);
  QPainter p(&img);
  const QColor shade(12, 12, 22);
  Look bb{Kind::Battleship, 1.0, 0, true};
  // The ships are drawn nearest first in size: this box reaches 8 pixels below the horizon, the
  // destroyer's 4 and the carrier's 2, and the smaller ones are paler to suggest distance.
  DrawSilhouette(p, QRectF(70, horizon - 92, 440, 100), bb, shade);
  Look dd{Kind::Destroyer, 1.0, 0, false};
  DrawSilhouette(p, QRectF(470, horizon - 30, 150, 34), dd, QColor(30, 24, 40));
  Look cv{Kind::Carrier, 1.0, 0, true};
  DrawSilhouette(p, QRectF(-30, horizon - 24, 130, 26), cv, QColor(44, 30, 50));
  // Its reflection on the swell.
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 40; ++i) {
    // Opacity falls by 3 a stripe, from 150 to 33 at the fortieth, so it stays above zero; more
    // than 51 stripes would make it negative.
    p.setBrush(QColor(10, 10, 24, 150 - i * 3));
    p.drawRect(QRectF(90 + rng.Range(-10, 20), horizon + 8 + i * 2.2, rng.Range(280, 400), 1.4));
  }
  // Painting has to end before the image is altered outside the painter.
  p.end();
  Grain(img, rng, 3);
  return img;
}

QImage Logo(int w, int h) {
  QImage layer = NewLayer(w, h);
  QPainter p(&layer);
  Antialias(p);
  const QColor gold(232, 186, 70), navy(14, 24, 70);
  p.setPen(QPen(QColor(120, 84, 20), 3));
  p.setBrush(navy);
  // The inset of 2 leaves room for the 3-pixel pen, which reaches 1.5 pixels outside the
  // rectangle.
  p.drawRoundedRect(QRectF(2, 2, w - 4, h - 4), 10, 10);
  p.setPen(QPen(gold, 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(7, 7, w - 14, h - 14), 7, 7);
  p.setFont(ArtFont(h * 0.34, true, "Liberation Serif"));
  // Text bands and rules are fractions of the height, so they scale together: at 112 high the
  // title band ends near 60 and the rule beneath it lies near 62.
  ShadowText(p, QRectF(0, h * 0.12, w, h * 0.42), Qt::AlignCenter, "Marevia", gold, Qt::black);
  p.setFont(ArtFont(h * 0.2, true, "Liberation Sans"));
  ShadowText(p, QRectF(0, h * 0.54, w, h * 0.26), Qt::AlignCenter, "K O R V A N E",
             QColor(240, 240, 236), Qt::black);
  p.setPen(QPen(gold, 1.2));
  p.drawLine(QPointF(w * 0.18, h * 0.55), QPointF(w * 0.82, h * 0.55));
  p.drawLine(QPointF(w * 0.28, h * 0.82), QPointF(w * 0.72, h * 0.82));
  p.end();
  return Flatten(layer);
}

QImage Emblem(int w, int h) {
  QImage layer = NewLayer(w, h);
  QPainter p(&layer);
  DrawEmblem(p, QRectF(0, 0, w, h));
  p.end();
  return Flatten(layer);
}

}  // namespace

// Returns a copy in which exact white is fully transparent. The match ignores alpha and allows no
// tolerance: 0xfffffe stays opaque. Pictures that must remain solid therefore have to avoid pure
// white.
QImage WhiteTransparent(const QImage& picture) {
  // One 32-bit value per pixel is what makes the QRgb pointer below valid.
  QImage out = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if ((line[x] & 0xffffff) == 0xffffff) line[x] = 0;
  }
  return out;
}

void MakeStartupPictures(const Shared& s) {
  const fs::path meni = s.game / "BMP" / "MENI";
  const QImage back = StartupBackground(), emblem = Emblem(180, 126), logo = Logo(164, 112);
  // The background can be a lossy JPEG because it has no transparent parts; the two pictures below
  // rely on exact white, which BMP preserves.
  WriteJpeg(back, meni / "sareni.JPG", 92);
  WriteBmp(emblem, meni / "ZNAK.BMP");
  WriteBmp(logo, meni / "LOGO.BMP");
  // The start-up form as it shows them, white being transparent, for a look at the build.
  QImage form = back.convertToFormat(QImage::Format_RGB32);
  QPainter p(&form);
  p.drawImage(596, 97, WhiteTransparent(emblem));
  p.drawImage(623, 227, WhiteTransparent(logo));
  p.end();
  // The preview goes beside the contact sheet, not among the game's files.
  WritePng(form, s.contact.parent_path() / "art-startup.png");
}

}  // namespace art
