// Painted sea scenes: the menu, fleet, victory and defeat pictures and the mission pictures.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "art.h"
#include "scene.h"

namespace art {
namespace {

// The colours of one scene, chosen by SkyOf. The sun colour also serves for the moon at night.
// With silhouettes set, ships and planes are drawn in one dark colour, and far land is darkened to
// match.
struct Sky {
  QColor top, horizon, seaNear, seaFar, sun;
  bool silhouettes;
};

Sky SkyOf(const SceneSetup& s) {
  // The waters set this colour for day, dawn and storm; dusk and night bring fixed sea colours of
  // their own.
  QColor seaNear = s.waters == Waters::Tropical ? QColor(18, 92, 130)
                 : s.waters == Waters::Northern ? QColor(34, 52, 64)
                 : s.waters == Waters::Mediterranean ? QColor(16, 70, 130) : QColor(20, 56, 100);
  switch (s.time) {
    case Time::Dusk: return {QColor(30, 24, 70), QColor(240, 140, 80), QColor(14, 16, 40), QColor(110, 70, 90), QColor(255, 210, 130), true};
    case Time::Night: return {QColor(4, 6, 18), QColor(30, 36, 66), QColor(4, 8, 20), QColor(24, 30, 52), QColor(230, 230, 210), true};
    case Time::Dawn: return {QColor(70, 90, 150), QColor(250, 200, 150), seaNear.darker(140), QColor(160, 150, 160), QColor(255, 236, 180), false};
    case Time::Storm: return {QColor(60, 64, 70), QColor(130, 136, 140), seaNear.darker(130), QColor(90, 100, 106), QColor(200, 200, 200), false};
    // Day leaves the switch for the code below, where the waters also decide the sky.
    case Time::Day: break;
  }
  const QColor horizon = s.waters == Waters::Northern ? QColor(190, 198, 204) : QColor(200, 222, 240);
  // The far sea is mixed 45 percent towards the horizon colour, which softens the line where water
  // meets sky.
  return {s.waters == Waters::Northern ? QColor(110, 130, 150) : QColor(60, 110, 190), horizon, seaNear,
          Mix(seaNear, horizon, 0.45), QColor(255, 250, 220), false};
}


}  // namespace

// Ten puffs rise from the base, each higher, larger and fainter than the one before: alpha falls
// from 150 to 42. The sideways range is uneven, so the plume leans to the right, or to the left
// under a mirrored painter. Each puff takes one random number.
void Smoke(QPainter& p, Rng& rng, QPointF base, double size) {
  for (int k = 0; k < 10; ++k) {
    const QPointF c = base + QPointF(rng.Range(-0.3, 0.9) * size * k * 0.3, -size * k * 0.35);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 38, 40, 150 - k * 12));
    p.drawEllipse(c, size * (0.3 + k * 0.08), size * (0.25 + k * 0.06));
  }
}

void Fire(QPainter& p, QPointF c, double size) {
  QRadialGradient g(c, size);
  g.setColorAt(0, QColor(255, 250, 200, 240));
  g.setColorAt(0.4, QColor(255, 150, 40, 200));
  // Alpha 0 at the rim lets the glow fade out at the sides instead of ending in a hard edge.
  g.setColorAt(1, QColor(200, 40, 10, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, size, size * 0.8);
}

void DrawScenePlane(QPainter& p, const SceneShip& plane, QPointF centre, double span, bool silhouettes) {
  const Palette& pal = plane.computer ? ComputerPalette() : PlayerPalette();
  const double ph = span * 0.3;
  const QRectF box(centre.x() - span / 2, centre.y() - ph / 2, span, ph);
  if (plane.facingLeft) {
    p.save();
    // Together with the scale below, this maps x to twice the centre minus x, so the box lands on
    // itself, mirrored. With the centre at 100, x = 90 goes to 110.
    p.translate(box.center().x() * 2, 0);
    p.scale(-1, 1);
  }
  if (silhouettes) DrawSilhouette(p, box, plane.look, QColor(10, 10, 16));
  else DrawSideUnit(p, box, plane.look, pal);
  if (plane.facingLeft) p.restore();
}

// The point at is the middle of the waterline: the box reaches len / 2 to either side and stands
// upwards from at.y(). Everything is laid out for a ship facing right, and the painter is mirrored
// for the other direction.
void DrawSceneShip(QPainter& p, Rng& rng, const SceneShip& ship, QPointF at, double len, bool silhouettes) {
  const Palette& pal = ship.computer ? ComputerPalette() : PlayerPalette();
  const double scale = len / 160.0;
  const double sh = len * (ship.look.kind == Kind::Carrier ? 0.22 : 0.25);
  const double x = at.x() - len / 2, y = at.y();
  QRectF box(x, y - sh, len, sh);
  if (ship.facingLeft) {
    p.save();
    p.translate(box.center().x() * 2, 0);
    p.scale(-1, 1);
  }
  // The wake and the bow wave.
  p.setPen(Qt::NoPen);
  // Drawn before the hull, which then covers the inner ends. The wake trails from the stern on the
  // left, the bow wave sits at the right; mirroring swaps them along with the ship.
  p.setBrush(QColor(240, 246, 250, 140));
  p.drawEllipse(QRectF(x - len * 0.3, y - 2, len * 0.5, 4 + scale * 3));
  p.drawEllipse(QRectF(x + len * 0.85, y - 3, len * 0.12, 4 + scale * 2));
  if (silhouettes) DrawSilhouette(p, box, ship.look, QColor(8, 8, 14));
  else DrawSideUnit(p, box, ship.look, pal);
  if (ship.burning) {
    Smoke(p, rng, QPointF(x + len * 0.5, y - sh * 0.6), sh * 0.8);
    Fire(p, QPointF(x + len * 0.5, y - sh * 0.3), sh * 0.5);
  }
  // The gun fire below is placed in scene coordinates, so the mirroring has to end first.
  if (ship.facingLeft) p.restore();
  if (ship.firing) {
    // The flash sits towards the bow. For a ship 100 long with x = 50 that is 130, or 70 when it
    // faces left. Its smoke leans right in both cases, unlike that of a burning ship.
    const double fx = ship.facingLeft ? x + len * 0.2 : x + len * 0.8;
    Fire(p, QPointF(fx, y - sh * 0.55), sh * 0.35);
    Smoke(p, rng, QPointF(fx, y - sh * 0.6), sh * 0.4);
  }
}

// Paints from back to front: sky, land, sea, ships and planes, splashes, then grain. One generator
// seeded from the setup feeds all of it, so a random call added or removed in one step changes
// every random detail after it.
QImage PaintScene(int w, int h, const SceneSetup& s) {
  Rng rng(s.seed);
  const Sky sky = SkyOf(s);
  QImage img = NewOpaque(w, h, Qt::black);
  QPainter p(&img);
  Antialias(p);
  const int horizon = static_cast<int>(h * s.horizon);
  QLinearGradient g(0, 0, 0, horizon);
  g.setColorAt(0, sky.top);
  g.setColorAt(1, sky.horizon);
  p.fillRect(0, 0, w, horizon, g);
  // Sun or moon, clouds.
  const QPointF sun(w * rng.Range(0.15, 0.85), s.time == Time::Day ? h * 0.12 : horizon - h * rng.Range(0.03, 0.2));
  if (s.time != Time::Storm) {
    QRadialGradient glow(sun, h * 0.3);
    glow.setColorAt(0, QColor(sky.sun.red(), sky.sun.green(), sky.sun.blue(), 120));
    glow.setColorAt(1, QColor(sky.sun.red(), sky.sun.green(), sky.sun.blue(), 0));
    p.fillRect(0, 0, w, horizon, glow);
    p.setPen(Qt::NoPen);
    p.setBrush(sky.sun);
    p.drawEllipse(sun, h * 0.035, h * 0.035);
  }
  // The stars set no pen of their own: night is not a storm, so the sun block above has already
  // switched the outline off.
  if (s.time == Time::Night)
    for (int i = 0; i < 120; ++i) {
      p.setBrush(QColor(230, 230, 255, rng.Int(60, 200)));
      p.drawEllipse(QPointF(rng.Range(0, w), rng.Range(0, horizon * 0.8)), 0.8, 0.8);
    }
  p.setPen(Qt::NoPen);
  const int clouds = s.time == Time::Storm ? 40 : rng.Int(5, 16);
  for (int i = 0; i < clouds; ++i) {
    const QPointF c(rng.Range(-50, w + 50), rng.Range(0.05, 0.8) * horizon);
    const double cw = rng.Range(60, 220) * w / 800.0;
    const QColor cc = s.time == Time::Day ? QColor(250, 250, 250, 150)
                    : s.time == Time::Storm ? QColor(70, 74, 80, 160) : Mix(sky.top, sky.horizon, 0.6);
    // Mix returns opaque colours, so alpha 255 marks a cloud colour without a transparency of its
    // own and gets 110; day and storm keep their 150 and 160.
    p.setBrush(QColor(cc.red(), cc.green(), cc.blue(), cc.alpha() == 255 ? 110 : cc.alpha()));
    for (int k = 0; k < 5; ++k)
      p.drawEllipse(c + QPointF(rng.Range(-cw / 2, cw / 2), rng.Range(-8, 8)), cw * 0.3, cw * 0.08 + 6);
  }
  // Far land: islands, a coast or mountains.
  if (s.land > 0) {
    const QColor landFar = sky.silhouettes ? Mix(sky.horizon, Qt::black, 0.55)
                         : s.waters == Waters::Tropical ? QColor(70, 120, 80) : QColor(100, 110, 110);
    for (int i = 0; i < s.land; ++i) {
      const double x = rng.Range(-0.1, 1.0) * w, lw = rng.Range(0.15, 0.5) * w, lh = rng.Range(0.03, 0.12) * h;
      QPainterPath hill;
      hill.moveTo(x, horizon + 1);
      const int steps = 8;
      // The sine makes the outline rise from the shore to a peak near the middle, k = 4, and the
      // random factor roughens it. The base lies one pixel below the horizon, so no gap shows once
      // the sea is painted over it.
      for (int k = 1; k < steps; ++k)
        hill.lineTo(x + lw * k / steps, horizon - lh * std::sin(M_PI * k / steps) * rng.Range(0.6, 1.1));
      hill.lineTo(x + lw, horizon + 1);
      hill.closeSubpath();
      p.setBrush(Mix(landFar, sky.horizon, 0.15 * i));
      p.drawPath(hill);
      if (s.waters == Waters::Tropical && !sky.silhouettes)
        for (int k = 0; k < 6; ++k) {
          const double px = x + rng.Range(0.1, 0.9) * lw;
          p.setPen(QPen(QColor(40, 80, 40), 2));
          p.drawLine(QPointF(px, horizon), QPointF(px + 3, horizon - lh * 0.9));
          // The trunk needs a pen but the crown does not, so the pen changes back and forth for
          // each palm.
          p.setPen(Qt::NoPen);
          p.setBrush(QColor(40, 100, 50));
          p.drawEllipse(QPointF(px + 3, horizon - lh * 0.9), 8, 3);
        }
      p.setPen(Qt::NoPen);
    }
  }
  QLinearGradient sea(0, horizon, 0, h);
  sea.setColorAt(0, sky.seaFar);
  sea.setColorAt(1, sky.seaNear);
  // Must come after the sky and the land, since it covers whatever clouds and hills hang below the
  // horizon.
  p.fillRect(0, horizon, w, h - horizon, sea);
  // The number of glints grows with the width: 500 at 800 pixels, 1000 at 1600.
  for (int i = 0; i < 500 * w / 800; ++i) {
    // The power pulls values towards 0 and so crowds the glints near the horizon: 0.5 becomes
    // about 0.38. Below, k runs from 0 there to 1 at the lower edge and makes near glints longer,
    // thicker and brighter.
    const double y = horizon + std::pow(rng.Unit(), 1.4) * (h - horizon);
    const double k = (y - horizon) / (h - horizon);
    p.setBrush(QColor(255, 255, 255, static_cast<int>(20 + 40 * k)));
    p.drawRect(QRectF(rng.Range(0, w), y, rng.Range(6, 30) * (0.3 + k), 1 + k));
  }
  // Ships from far to near; the sides' colours, or silhouettes against a low sun.
  std::vector<SceneShip> ships = s.ships;
  // Nearer ships must be painted later to cover those behind them. The setup is const, so a copy
  // is sorted; the order of ships with equal depth is not fixed.
  std::sort(ships.begin(), ships.end(), [](const SceneShip& a, const SceneShip& b) { return a.depth < b.depth; });
  for (const SceneShip& ship : ships) {
    const double scale = 0.25 + ship.depth * 0.9;
    // A plane takes its height from altitude as a fraction of the picture, counted from the top;
    // depth affects only its size and its turn in the painting order.
    if (IsPlaneKind(ship.look.kind)) {
      DrawScenePlane(p, ship, QPointF(ship.x * w, h * ship.altitude), w * 0.09 * scale * 1.2, sky.silhouettes);
      continue;
    }
    // Depth moves the waterline down the nearest 70 percent of the way to the lower edge: with the
    // horizon at 200 and h = 600, depth 1 gives 200 + 280 + 2 = 482.
    const double y = horizon + ship.depth * (h - horizon) * 0.7 + 2;
    // At depth 1 the scale is 1.15, so in a picture 800 wide an ordinary ship is 184 pixels long.
    DrawSceneShip(p, rng, ship, QPointF(ship.x * w, y), w * (ship.look.twoCell ? 0.34 : 0.2) * scale, sky.silhouettes);
  }
  for (int i = 0; i < s.splashes; ++i) {
    const double x = rng.Range(0.05, 0.95) * w, y = horizon + rng.Range(0.05, 0.6) * (h - horizon);
    p.setBrush(QColor(236, 244, 250, 200));
    p.drawEllipse(QRectF(x - 5, y - 26, 10, 28));
    p.drawEllipse(QRectF(x - 9, y - 6, 18, 7));
  }
  // The painter has to finish before Grain changes the same pixels directly through scanLine.
  p.end();
  Grain(img, rng, 2);
  return img;
}

}  // namespace art
