// Side views of ships, aircraft and guns: the large type pictures, the silhouettes of the
// start-up picture and the figures of the scenes.
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "art.h"

namespace art {
namespace {

struct Frame {
  QRectF box;
  double X(double u) const { return box.left() + u * box.width(); }
  double Y(double v) const { return box.bottom() - v * box.height(); }
  QPointF P(double u, double v) const { return {X(u), Y(v)}; }
  QRectF R(double u0, double v0, double u1, double v1) const {
    return QRectF(P(u0, v1), P(u1, v0)).normalized();
  }
};

void Fill(QPainter& p, const QPainterPath& path, QColor fill, QColor outline, double pen = 1.0) {
  p.setPen(QPen(outline, pen));
  p.setBrush(fill);
  p.drawPath(path);
}
void Block(QPainter& p, const Frame& f, double u0, double v0, double u1, double v1, QColor fill,
           QColor outline) {
  p.setPen(QPen(outline, 0.8));
  p.setBrush(fill);
  p.drawRect(f.R(u0, v0, u1, v1));
}

// A gun house on the deck at u with its barrels towards the nearer end of the ship.
void Turret(QPainter& p, const Frame& f, const Palette& pal, double u, double deck, double size,
            int barrels = 2) {
  const double dir = u > 0.5 ? 1.0 : -1.0;
  const double w = 0.055 * size, h = 0.06 * size;
  p.setPen(QPen(pal.outline, std::max(1.0, f.box.height() * 0.02 * size)));
  for (int b = 0; b < barrels; ++b) {
    const double v = deck + h * (0.45 + 0.25 * b);
    p.drawLine(f.P(u + dir * w * 0.3, v), f.P(u + dir * (w * 0.5 + 0.05 * size), v + 0.01 * b));
  }
  QPainterPath t;
  t.moveTo(f.P(u - w / 2, deck));
  t.lineTo(f.P(u + w / 2, deck));
  t.lineTo(f.P(u + w / 2 - dir * w * 0.1, deck + h));
  t.lineTo(f.P(u - w / 2 + dir * w * 0.25, deck + h));
  t.closeSubpath();
  Fill(p, t, pal.turret, pal.outline, 0.8);
}

void Funnel(QPainter& p, const Frame& f, const Palette& pal, double u, double base, double height,
            double width) {
  QPainterPath path;
  path.moveTo(f.P(u - width / 2, base));
  path.lineTo(f.P(u + width / 2, base));
  path.lineTo(f.P(u + width / 2 - 0.02, base + height));
  path.lineTo(f.P(u - width / 2 - 0.02, base + height));
  path.closeSubpath();
  Fill(p, path, pal.superstructure.darker(115), pal.outline, 0.8);
  Block(p, f, u - width / 2 - 0.02, base + height * 0.86, u + width / 2 - 0.02, base + height,
        pal.outline, pal.outline);
}

void Mast(QPainter& p, const Frame& f, const Palette& pal, double u, double base, double height) {
  p.setPen(QPen(pal.outline, std::max(1.0, f.box.height() * 0.015)));
  p.drawLine(f.P(u, base), f.P(u, base + height));
  p.drawLine(f.P(u - 0.025, base + height * 0.8), f.P(u + 0.025, base + height * 0.8));
}

// The hull from stern (u = 0) to bow (u = 1), its deck rising to the bow.
void Hull(QPainter& p, const Frame& f, const Palette& pal, double deck, double bowRise,
          double sternCut = 0.02) {
  QPainterPath hull;
  hull.moveTo(f.P(sternCut + 0.02, 0));
  hull.lineTo(f.P(0.0, deck * 0.92));
  hull.lineTo(f.P(0.0, deck));
  hull.cubicTo(f.P(0.5, deck), f.P(0.8, deck), f.P(1.0, deck + bowRise));
  hull.lineTo(f.P(0.93, 0));
  hull.closeSubpath();
  Fill(p, hull, pal.hull, pal.outline);
  // The boot-topping along the waterline carries the side's colour.
  QPainterPath band;
  band.moveTo(f.P(sternCut + 0.02, 0));
  band.lineTo(f.P(0.93, 0));
  band.lineTo(f.P(0.945, deck * 0.22));
  band.lineTo(f.P(sternCut + 0.012, deck * 0.22));
  band.closeSubpath();
  Fill(p, band, pal.accent, pal.outline, 0.6);
}

void Ship(QPainter& p, const Frame& f, const Look& look, const Palette& pal) {
  const int v = look.variant;
  switch (look.kind) {
    case Kind::Battleship: {
      const double d = 0.26;
      Hull(p, f, pal, d, 0.06);
      Block(p, f, 0.36, d, 0.64, d + 0.12, pal.superstructure, pal.outline);
      Block(p, f, 0.52, d + 0.12, 0.62, d + 0.34, pal.superstructure, pal.outline);
      Block(p, f, 0.54, d + 0.34, 0.6, d + 0.44, pal.superstructure, pal.outline);
      Funnel(p, f, pal, 0.45, d + 0.1, v == 1 ? 0.2 : 0.26, 0.07);
      if (v == 1) Funnel(p, f, pal, 0.38, d + 0.1, 0.18, 0.05);
      Mast(p, f, pal, 0.57, d + 0.44, 0.2);
      Turret(p, f, pal, 0.78, d + 0.01, 1.3);
      Turret(p, f, pal, 0.69, d + 0.08, 1.3);
      Turret(p, f, pal, 0.2, d, 1.3);
      if (v != 1) Turret(p, f, pal, 0.29, d + 0.07, 1.3);
      if (v >= 2) Turret(p, f, pal, 0.4, d + 0.12, 0.7);
      break;
    }
    case Kind::Cruiser: {
      const double d = 0.24;
      Hull(p, f, pal, d, 0.07);
      Block(p, f, 0.38, d, 0.66, d + 0.1, pal.superstructure, pal.outline);
      Block(p, f, 0.56, d + 0.1, 0.64, d + 0.3, pal.superstructure, pal.outline);
      Funnel(p, f, pal, 0.47, d + 0.08, 0.22, 0.05);
      Funnel(p, f, pal, v == 1 ? 0.4 : 0.41, d + 0.08, 0.2, 0.05);
      Mast(p, f, pal, 0.6, d + 0.3, 0.22);
      Mast(p, f, pal, 0.33, d + 0.06, 0.26);
      Turret(p, f, pal, 0.8, d + 0.01, 1.0);
      Turret(p, f, pal, 0.72, d + 0.07, 1.0);
      Turret(p, f, pal, 0.18, d, 1.0);
      if (v >= 2) Turret(p, f, pal, 0.26, d + 0.06, 1.0);
      if (v == 1) Block(p, f, 0.06, d, 0.16, d + 0.04, pal.deck, pal.outline);
      break;
    }
    case Kind::Carrier: {
      const double d = 0.38;
      Hull(p, f, pal, d - 0.06, 0.04);
      Block(p, f, 0.04, d - 0.06, 0.94, d, pal.hull.darker(120), pal.outline);
      Block(p, f, -0.01, d, v == 2 ? 0.97 : 1.0, d + 0.045, pal.deck, pal.outline);
      const double iw = v == 2 ? 0.06 : 0.12;
      Block(p, f, 0.6, d + 0.045, 0.6 + iw, d + 0.2, pal.superstructure, pal.outline);
      if (v != 2) Funnel(p, f, pal, 0.6 + iw * 0.55, d + 0.2, 0.1, 0.05);
      Mast(p, f, pal, 0.6 + iw * 0.3, d + 0.2, 0.16);
      if (v == 3) Block(p, f, 0.4, d + 0.045, 0.46, d + 0.12, pal.superstructure, pal.outline);
      break;
    }
    case Kind::Destroyer: {
      const double d = 0.22;
      Hull(p, f, pal, d, 0.08);
      Block(p, f, 0.58, d, 0.7, d + 0.16, pal.superstructure, pal.outline);
      Funnel(p, f, pal, 0.5, d, 0.2, 0.05);
      Funnel(p, f, pal, 0.42, d, 0.18, 0.05);
      Block(p, f, 0.3, d, 0.37, d + 0.05, pal.turret, pal.outline);
      Mast(p, f, pal, 0.64, d + 0.16, 0.25);
      Turret(p, f, pal, 0.82, d + 0.02, 0.8, 1);
      Turret(p, f, pal, 0.74, d + 0.06, 0.8, 1);
      Turret(p, f, pal, 0.14, d, 0.8, 1);
      if (v == 1) Turret(p, f, pal, 0.22, d + 0.04, 0.8, 1);
      break;
    }
    case Kind::Corvette: {
      const double d = 0.28;
      Hull(p, f, pal, d, 0.1, 0.06);
      Block(p, f, 0.5, d, 0.66, d + 0.2, pal.superstructure, pal.outline);
      Funnel(p, f, pal, 0.42, d, 0.2, 0.07);
      Mast(p, f, pal, 0.6, d + 0.2, 0.28);
      Turret(p, f, pal, 0.78, d + 0.03, 0.8, 1);
      Block(p, f, 0.12, d, 0.2, d + 0.05, pal.turret, pal.outline);
      break;
    }
    case Kind::Boat: {
      const double d = 0.2;
      Hull(p, f, pal, d, 0.06, 0.01);
      Block(p, f, 0.45, d, 0.62, d + 0.14, pal.superstructure, pal.outline);
      Block(p, f, 0.2, d, 0.38, d + 0.05, pal.turret, pal.outline);
      Block(p, f, 0.66, d, 0.84, d + 0.05, pal.turret, pal.outline);
      Mast(p, f, pal, 0.55, d + 0.14, 0.18);
      break;
    }
    case Kind::Submarine: {
      QPainterPath hull;
      hull.moveTo(f.P(0.0, 0.02));
      hull.cubicTo(f.P(0.2, 0.14), f.P(0.8, 0.14), f.P(1.0, 0.06));
      hull.lineTo(f.P(0.97, 0.0));
      hull.lineTo(f.P(0.03, 0.0));
      hull.closeSubpath();
      Fill(p, hull, pal.turret.darker(130), pal.outline);
      QPainterPath tower;
      tower.moveTo(f.P(0.4, 0.1));
      tower.lineTo(f.P(0.58, 0.1));
      tower.lineTo(f.P(0.55, 0.3));
      tower.lineTo(f.P(0.43, 0.3));
      tower.closeSubpath();
      Fill(p, tower, pal.turret, pal.outline);
      Mast(p, f, pal, 0.5, 0.3, 0.18);
      Turret(p, f, pal, 0.66, 0.12, 0.6, 1);
      if (look.variant == 1) Turret(p, f, pal, 0.33, 0.12, 0.6, 1);
      break;
    }
    case Kind::Transport:
    case Kind::Auxiliary: {
      const bool aux = look.kind == Kind::Auxiliary;
      const double d = 0.34;
      Hull(p, f, pal, d, 0.05, 0.05);
      const double house = aux ? 0.12 : 0.42;
      Block(p, f, house, d, house + 0.16, d + 0.2, pal.superstructure, pal.outline);
      Block(p, f, house + 0.03, d + 0.2, house + 0.13, d + 0.28, pal.superstructure, pal.outline);
      Funnel(p, f, pal, house + (aux ? 0.05 : 0.08), d + 0.2, 0.16, 0.06);
      const double masts[2] = {aux ? 0.45 : 0.24, aux ? 0.75 : 0.72};
      for (double u : masts) {
        Mast(p, f, pal, u, d, 0.36);
        p.drawLine(f.P(u, d + 0.3), f.P(u + 0.12, d + 0.04));
      }
      if (aux)
        for (double u : {0.34, 0.56, 0.86})
          Block(p, f, u - 0.04, d, u + 0.04, d + 0.06, pal.deck, pal.outline);
      break;
    }
    default: break;
  }
}

void Plane(QPainter& p, const Frame& f, const Look& look, const Palette& pal) {
  const bool big = look.kind == Kind::Bomber || look.kind == Kind::HeavyBomber ||
                   look.kind == Kind::StrategicBomber || look.kind == Kind::FlyingBoat;
  const double cy = 0.5, fh = big ? 0.2 : 0.16;
  QPainterPath body;
  body.moveTo(f.P(0.02, cy + 0.02));
  body.cubicTo(f.P(0.3, cy + fh * 0.6), f.P(0.8, cy + fh), f.P(0.97, cy + fh * 0.3));
  body.cubicTo(f.P(1.0, cy), f.P(0.95, cy - fh * 0.8), f.P(0.8, cy - fh * 0.7));
  body.cubicTo(f.P(0.5, cy - fh * 0.5), f.P(0.2, cy - fh * 0.2), f.P(0.02, cy - 0.01));
  body.closeSubpath();
  // Tail fin and tail plane.
  QPainterPath fin;
  fin.moveTo(f.P(0.02, cy));
  fin.lineTo(f.P(0.0, cy + 0.36));
  fin.lineTo(f.P(0.08, cy + 0.36));
  fin.lineTo(f.P(0.2, cy + 0.05));
  fin.closeSubpath();
  Fill(p, fin, pal.plane, pal.outline);
  Fill(p, body, pal.plane, pal.outline);
  if (look.kind == Kind::FlyingBoat) {
    QPainterPath keel;
    keel.moveTo(f.P(0.3, cy - fh * 0.4));
    keel.lineTo(f.P(0.9, cy - fh * 0.7));
    keel.lineTo(f.P(0.7, cy - fh * 1.3));
    keel.closeSubpath();
    Fill(p, keel, pal.planeDark, pal.outline);
  }
  // Wing seen edge-on, engines under it, cockpit glass.
  const double wu = big ? 0.5 : 0.58;
  Block(p, f, wu - 0.14, cy - 0.02, wu + 0.12, cy + 0.04, pal.planeDark, pal.outline);
  if (big || look.kind == Kind::TwinFighter)
    Block(p, f, wu + 0.02, cy - 0.1, wu + 0.16, cy + 0.0, pal.planeDark, pal.outline);
  p.setBrush(QColor(120, 170, 210));
  p.setPen(QPen(pal.outline, 0.8));
  p.drawEllipse(QRectF(f.P(big ? 0.8 : 0.62, cy + fh + 0.08), f.P(big ? 0.9 : 0.74, cy + fh * 0.5)));
  // Roundel of the side.
  p.setBrush(pal.accent);
  const double r = f.box.height() * 0.08;
  p.drawEllipse(f.P(0.35, cy + 0.02), r, r);
  if (look.kind == Kind::Naval) Block(p, f, 0.45, cy - fh - 0.1, 0.75, cy - fh - 0.03, pal.outline, pal.outline);
  // Propeller disc.
  p.setPen(QPen(pal.outline, 1.2));
  if (!big) p.drawLine(f.P(0.995, cy + 0.3), f.P(0.995, cy - 0.25));
}

void Gun(QPainter& p, const Frame& f, const Look& look, const Palette& pal) {
  QPainterPath ground;
  ground.moveTo(f.P(0.0, 0.0));
  ground.lineTo(f.P(0.15, 0.3));
  ground.lineTo(f.P(0.75, 0.3));
  ground.lineTo(f.P(0.95, 0.0));
  ground.closeSubpath();
  Fill(p, ground, QColor(150, 146, 134), pal.outline);
  p.setPen(QPen(pal.outline, std::max(2.0, f.box.height() * 0.08 * look.size)));
  p.drawLine(f.P(0.45, 0.45), f.P(0.98, 0.8));
  QPainterPath shield;
  shield.moveTo(f.P(0.3, 0.3));
  shield.lineTo(f.P(0.6, 0.3));
  shield.lineTo(f.P(0.55, 0.6));
  shield.lineTo(f.P(0.35, 0.6));
  shield.closeSubpath();
  Fill(p, shield, pal.turret, pal.outline);
}

}  // namespace

void DrawSideUnit(QPainter& p, const QRectF& box, const Look& look, const Palette& pal) {
  p.save();
  Antialias(p);
  const Frame f{box};
  if (IsPlaneKind(look.kind))
    Plane(p, f, look, pal);
  else if (look.kind == Kind::Artillery)
    Gun(p, f, look, pal);
  else
    Ship(p, f, look, pal);
  p.restore();
}

void DrawSilhouette(QPainter& p, const QRectF& box, const Look& look, QColor c) {
  const Palette mono{c, c, c, c, c, c, c, c, c, c};
  DrawSideUnit(p, box, look, mono);
}

}  // namespace art
