// Side views of ships, aircraft and guns: the large type pictures, the silhouettes of the
// start-up picture and the figures of the scenes.
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "art.h"

namespace art {
namespace {

// Draws ships, aircraft and guns from the side with Qt paths, scaled to whatever box the caller
// gives. Frame maps fractions to pixels: u runs from stern or tail at 0 to bow or nose at 1, and v
// runs upwards from the bottom edge, so shapes are written without pixel sizes. DrawSideUnit picks
// Plane, Gun or Ship by the look's kind, and these build the figure from small helpers that set
// their own pen and brush. Parts are painted back to front, so the order of calls decides what
// hides what. Values outside 0 to 1 are legal and land outside the box.
struct Frame {
  QRectF box;
  double X(double u) const { return box.left() + u * box.width(); }
  double Y(double v) const { return box.bottom() - v * box.height(); }
  QPointF P(double u, double v) const { return {X(u), Y(v)}; }
  QRectF R(double u0, double v0, double u1, double v1) const {
    return QRectF(P(u0, v1), P(u1, v0)).normalized();
  }
};

// The pen width is in pixels and does not grow with the box, so callers that want a scaled outline
// must pass a width taken from the box height, as Plane does.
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
  // The middle counts as aft: u must be above 0.5 to point at the bow. The small battleship turret
  // at u = 0.4 therefore fires over the stern.
  const double dir = u > 0.5 ? 1.0 : -1.0;
  // Both are fractions of the box, so a size of 1.3 gives a house 0.0715 of the length wide and
  // 0.078 of the height tall.
  const double w = 0.055 * size, h = 0.06 * size;
  p.setPen(QPen(pal.outline, std::max(1.0, f.box.height() * 0.02 * size)));
  // Barrels go first so that the house painted afterwards covers their inner ends. They sit at
  // 0.45 and 0.7 of the house height for b = 0 and 1; a third would be at 0.95, almost level with
  // the roof.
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

// The top edge is shifted 0.02 towards the stern, which gives the funnel its rake. The dark cap
// fills the top 14 percent of the height and uses the same shift so that it lines up with the
// upper edge.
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

// The short crossbar sits at 80 percent of the height. The pen is left set on return, and the
// cargo ships in Ship rely on that for the slanted lines they draw straight after.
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
  // Both control points stay at deck height, so the deck runs nearly level for most of its length
  // and sweeps up only near the bow. The stem then slopes back to 0.93 at the waterline.
  hull.cubicTo(f.P(0.5, deck), f.P(0.8, deck), f.P(1.0, deck + bowRise));
  hull.lineTo(f.P(0.93, 0));
  hull.closeSubpath();
  Fill(p, hull, pal.hull, pal.outline);
  // The boot-topping along the waterline carries the side's colour.
  QPainterPath band;
  // The band repeats the hull's two waterline corners and stops at 22 percent of the deck height,
  // with its upper corners moved outwards to follow the sloping ends. If the stem or stern of the
  // hull path is changed, these numbers must change too. It has to be painted after the hull or it
  // would be hidden.
  band.moveTo(f.P(sternCut + 0.02, 0));
  band.lineTo(f.P(0.93, 0));
  band.lineTo(f.P(0.945, deck * 0.22));
  band.lineTo(f.P(sternCut + 0.012, deck * 0.22));
  band.closeSubpath();
  Fill(p, band, pal.accent, pal.outline, 0.6);
}

// In the branches d is the deck height as a fraction of the box, and the other parts are stacked
// on it, so changing d lifts the whole upper works together. The variant only adds, drops or
// resizes parts. A kind without a branch draws nothing.
void Ship(QPainter& p, const Frame& f, const Look& look, const Palette& pal) {
  const int v = look.variant;
  switch (look.kind) {
    case Kind::Battleship: {
      const double d = 0.26;
      Hull(p, f, pal, d, 0.06);
      Block(p, f, 0.36, d, 0.64, d + 0.12, pal.superstructure, pal.outline);
      Block(p, f, 0.52, d + 0.12, 0.62, d + 0.34, pal.superstructure, pal.outline);
      Block(p, f, 0.54, d + 0.34, 0.6, d + 0.44, pal.superstructure, pal.outline);
      // Variant 1 trades the tall single funnel for two shorter ones and gives up the raised after
      // turret further down. Variants 2 and up keep that turret and add a small one amidships.
      Funnel(p, f, pal, 0.45, d + 0.1, v == 1 ? 0.2 : 0.26, 0.07);
      if (v == 1) Funnel(p, f, pal, 0.38, d + 0.1, 0.18, 0.05);
      // Height budget: 0.26 + 0.44 + 0.2 puts the masthead at 0.9 of the box, so there is little
      // room left for a taller tower.
      Mast(p, f, pal, 0.57, d + 0.44, 0.2);
      Turret(p, f, pal, 0.78, d + 0.01, 1.3);
      // The inner turret is raised to fire over the outer one. The outer roof is at d + 0.01 +
      // 0.078 = d + 0.088, while the lower barrel here starts at d + 0.08 + 0.035 = d + 0.115 and
      // so stays visible above it.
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
      // Variant 1 has this low deck block right aft, while variants from 2 up get a second after
      // turret instead; variant 0 has neither.
      if (v == 1) Block(p, f, 0.06, d, 0.16, d + 0.04, pal.deck, pal.outline);
      break;
    }
    case Kind::Carrier: {
      const double d = 0.38;
      // The hull stops 0.06 below d to leave room for the darker side strip, and the flight deck
      // then lies on top of that strip from d upwards, reaching slightly past the stern.
      Hull(p, f, pal, d - 0.06, 0.04);
      Block(p, f, 0.04, d - 0.06, 0.94, d, pal.hull.darker(120), pal.outline);
      Block(p, f, -0.01, d, v == 2 ? 0.97 : 1.0, d + 0.045, pal.deck, pal.outline);
      // The island's width also places what stands on it: funnel and mast are set at 0.55 and 0.3
      // of iw from its after edge. Variant 2 halves the island, leaves out the funnel and shortens
      // the flight deck.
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
      // The larger last argument moves the foot of the stern forward to 0.08, giving a longer
      // overhang aft than the default, which starts at 0.04.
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
      // The boat has its own low shape instead of calling Hull, so it carries no coloured
      // waterline band. Mid-length the curve reaches 0.02/8 + 3 * 0.14/8 + 3 * 0.14/8 + 0.06/8 =
      // 0.115, which is why the tower can start at 0.1 without a gap.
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
      // The deckhouse position separates the two kinds: at 0.12 it stands aft with both masts
      // ahead of it, at 0.42 it stands amidships with one mast on either side. Upper house and
      // funnel are placed from this value and move with it.
      const double house = aux ? 0.12 : 0.42;
      Block(p, f, house, d, house + 0.16, d + 0.2, pal.superstructure, pal.outline);
      Block(p, f, house + 0.03, d + 0.2, house + 0.13, d + 0.28, pal.superstructure, pal.outline);
      Funnel(p, f, pal, house + (aux ? 0.05 : 0.08), d + 0.2, 0.16, 0.06);
      const double masts[2] = {aux ? 0.45 : 0.24, aux ? 0.75 : 0.72};
      for (double u : masts) {
        Mast(p, f, pal, u, d, 0.36);
        // A boom slanting down towards the bow, drawn with the pen that Mast has just set. Another
        // helper called in between would change its colour or thickness.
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

// The build of each kind of aircraft, seen from the side with the nose to the right.
struct Airframe {
  double body = 0.13;      // half the fuselage depth
  double noseDrop = 0.0;   // how far the nose sits below the tail line
  int engines = 1;         // 1 in the nose; 2 or 4: nacelles on the wing (those of the near side drawn)
  // Each flag adds parts in Plane. The glazed nose is tested before hull when the fuselage is
  // shaped, so with both set the boat's bow would be lost while the wing float would still be
  // drawn.
  bool glazedNose = false, dorsalTurret = false, tailTurret = false, torpedo = false, hull = false;
  double canopyU = 0.62, canopyLen = 0.12;  // where the cockpit glass starts and how long it is
  double wingU = 0.55, chord = 0.22;        // the wing's middle and depth
  double wingV = 0.0;                        // wing height from the fuselage's middle (high wing > 0)
  double fin = 0.34;                         // fin height over the fuselage
  bool twinFins = false;
};

// Starts from the defaults and overrides only what differs, so a twin-engined fighter keeps the
// chord of 0.22 and the fin of 0.34. Changing a default in Airframe therefore alters the kinds
// that don't set that field, and an unlisted kind gets the plain single-engined build.
Airframe AirframeOf(Kind k) {
  Airframe a;
  switch (k) {
    case Kind::Fighter: a.body = 0.20; a.canopyU = 0.5; a.canopyLen = 0.13; a.wingU = 0.62; a.chord = 0.2; a.wingV = -0.09; break;
    case Kind::TwinFighter:
      a.engines = 2; a.body = 0.18; a.canopyU = 0.5; a.canopyLen = 0.24; a.wingU = 0.58; a.wingV = -0.02; a.twinFins = true; break;
    case Kind::Naval:
      a.body = 0.20; a.canopyU = 0.38; a.canopyLen = 0.34; a.wingU = 0.6; a.chord = 0.24; a.wingV = -0.1; a.torpedo = true; break;
    case Kind::FlyingBoat:
      a.engines = 2; a.body = 0.23; a.noseDrop = 0.06; a.hull = true; a.canopyU = 0.76; a.canopyLen = 0.1; a.wingU = 0.55;
      a.wingV = 0.34; a.fin = 0.3; break;
    case Kind::Bomber:
      a.engines = 2; a.body = 0.20; a.glazedNose = true; a.dorsalTurret = true; a.canopyU = 0.66; a.canopyLen = 0.12;
      a.wingU = 0.56; a.wingV = 0.0; a.twinFins = true; break;
    case Kind::HeavyBomber:
      a.engines = 4; a.body = 0.23; a.glazedNose = true; a.dorsalTurret = true; a.tailTurret = true; a.canopyU = 0.7;
      a.canopyLen = 0.1; a.wingU = 0.56; a.wingV = -0.02; a.fin = 0.44; break;
    case Kind::StrategicBomber:
      a.engines = 4; a.body = 0.22; a.glazedNose = true; a.tailTurret = true; a.canopyU = 0.86; a.canopyLen = 0.1;
      a.wingU = 0.55; a.wingV = -0.02; a.fin = 0.56; break;
    default: break;
  }
  return a;
}

// Hub and radius are in pixels, not fractions. Callers take the radius from the box height, so the
// proportions of the disc don't depend on the box's width. The disc is a thin translucent ellipse
// because it is seen almost edge-on.
void Propeller(QPainter& p, QPointF hub, double r, const Palette& pal) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 40, 40, 110));
  p.drawEllipse(QRectF(hub.x() - r * 0.1, hub.y() - r, r * 0.2, r * 2));
  p.setBrush(pal.outline);
  p.drawEllipse(hub, r * 0.14, r * 0.2);
}

void Plane(QPainter& p, const Frame& f, const Look& look, const Palette& pal) {
  const Airframe a = AirframeOf(look.kind);
  const double cy = 0.52, b = a.body;
  // Outlines follow the box height but never fall below 0.7 pixels, so small figures keep a
  // visible edge.
  const double pen = std::max(0.7, f.box.height() * 0.03);
  const QColor glass(150, 196, 226), glassDark(70, 110, 150);
  // Tail plane seen edge-on, then the fin (two for twin-finned types, the far one darker).
  Block(p, f, 0.0, cy + b * 0.1, 0.16, cy + b * 0.45, pal.planeDark, pal.outline);
  // The fin's height is measured from the top of the fuselage, so a deeper body lifts it as well.
  // The shift du moves the whole fin forward for the far one of a pair, which must be painted
  // first so that the near one overlaps it.
  auto fin = [&](double du, QColor c) {
    QPainterPath path;
    path.moveTo(f.P(0.02 + du, cy + b * 0.4));
    path.lineTo(f.P(0.0 + du, cy + b + a.fin));
    path.cubicTo(f.P(0.05 + du, cy + b + a.fin + 0.04), f.P(0.1 + du, cy + b + a.fin), f.P(0.12 + du, cy + b + a.fin * 0.8));
    path.lineTo(f.P(0.24 + du, cy + b * 0.8));
    path.closeSubpath();
    Fill(p, path, c, pal.outline, pen);
  };
  if (a.twinFins) fin(0.03, pal.planeDark);
  fin(0.0, pal.plane);
  // Fuselage: slim at the tail, full at the wing, the nose round, glazed or a boat's bow.
  QPainterPath body;
  const double top = cy + b, bottom = cy - b, noseV = cy - a.noseDrop;
  body.moveTo(f.P(0.0, cy + b * 0.35));
  body.cubicTo(f.P(0.25, top), f.P(0.55, top + 0.01), f.P(0.86, top - 0.01));
  // The three branches start from the same point above the nose and finish on the underside, at u
  // = 0.86, 0.58 or 0.84. The shared curve after them runs from there back to the tail, so a new
  // nose shape must also end on the underside.
  if (a.glazedNose) {
    body.cubicTo(f.P(0.95, top - 0.02), f.P(1.0, noseV + b * 0.3), f.P(1.0, noseV));
    body.cubicTo(f.P(1.0, noseV - b * 0.5), f.P(0.95, bottom), f.P(0.86, bottom));
  } else if (a.hull) {
    body.cubicTo(f.P(0.96, top - 0.03), f.P(1.0, noseV), f.P(0.97, noseV - b * 0.8));
    // These two lines form the step in the boat's bottom: the keel runs down to 0.06 below the
    // fuselage line at u = 0.62, then jumps back up to it at 0.58.
    body.lineTo(f.P(0.62, bottom - 0.06));
    body.lineTo(f.P(0.58, bottom));
  } else {
    body.cubicTo(f.P(0.95, top - 0.02), f.P(0.98, cy + b * 0.6), f.P(0.98, cy));
    body.cubicTo(f.P(0.98, cy - b * 0.7), f.P(0.93, bottom), f.P(0.84, bottom));
  }
  body.cubicTo(f.P(0.5, bottom - (a.hull ? 0.0 : 0.01)), f.P(0.22, cy - b * 0.4), f.P(0.0, cy + b * 0.15));
  body.closeSubpath();
  Fill(p, body, pal.plane, pal.outline, pen);
  // A darker belly band and the panel line along the side.
  p.setPen(QPen(pal.planeDark, pen * 0.8));
  p.drawLine(f.P(0.1, cy), f.P(0.85, cy - b * 0.1));
  if (a.glazedNose) {
    QPainterPath nose;
    // Follows the front of the fuselage outline closely so that the glass appears to replace the
    // metal. The two sets of curves need to be altered together.
    nose.moveTo(f.P(0.9, top - 0.02));
    nose.cubicTo(f.P(0.97, top - 0.03), f.P(1.0, noseV + b * 0.3), f.P(1.0, noseV));
    nose.cubicTo(f.P(1.0, noseV - b * 0.5), f.P(0.96, bottom + 0.01), f.P(0.9, bottom + 0.01));
    nose.closeSubpath();
    Fill(p, nose, glass, pal.outline, pen * 0.8);
    p.setPen(QPen(glassDark, pen * 0.6));
    p.drawLine(f.P(0.94, top - 0.02), f.P(0.95, bottom + 0.02));
  } else if (a.engines == 1) {
    // The engine cowling and the spinner in the nose.
    Block(p, f, 0.88, cy - b * 0.8, 0.97, cy + b * 0.8, pal.planeDark, pal.outline);
    Propeller(p, f.P(1.0, cy), f.box.height() * (b + 0.2), pal);
  } else {
    Propeller(p, f.P(0.995, cy), f.box.height() * 0.08, pal);
  }
  // Cockpit glass with its frames.
  {
    // The floor of 0.1 matters only for slim bodies: the default half depth of 0.13 would give
    // 0.0975, whereas 0.20 gives 0.15.
    const double u0 = a.canopyU, u1 = a.canopyU + a.canopyLen, h = std::max(0.1, b * 0.75);
    QPainterPath c;
    c.moveTo(f.P(u0 - 0.02, top - 0.01));
    c.cubicTo(f.P(u0, top + h), f.P(u1 - 0.02, top + h), f.P(u1 + 0.03, top - 0.01));
    c.closeSubpath();
    Fill(p, c, glass, pal.outline, pen * 0.8);
    p.setPen(QPen(glassDark, pen * 0.6));
    // Frame bars stand 0.05 apart, so their number follows the canopy's length. A canopy from 0.5
    // to 0.63 gets two, at 0.54 and 0.59.
    for (double u = u0 + 0.04; u < u1; u += 0.05) p.drawLine(f.P(u, top), f.P(u, top + h * 0.8));
  }
  if (a.dorsalTurret) {
    p.setBrush(glass);
    p.setPen(QPen(pal.outline, pen * 0.8));
    // Qt counts these angles in sixteenths of a degree, so 180 * 16 is the upper half of the
    // ellipse, a dome. Its flat side lies at the middle of the rectangle, 0.03 above the fuselage
    // top, and the gun then points aft.
    p.drawChord(f.R(0.4, top - 0.06, 0.5, top + 0.12), 0, 180 * 16);
    p.drawLine(f.P(0.42, top + 0.07), f.P(0.3, top + 0.1));
  }
  if (a.tailTurret) {
    p.setBrush(glass);
    p.setPen(QPen(pal.outline, pen * 0.8));
    p.drawEllipse(f.R(-0.02, cy + b * 0.0, 0.05, cy + b * 0.5));
  }
  // The wing: its root on the fuselage, seen a little from below, and the engines on it.
  {
    const double wv = cy + a.wingV, u0 = a.wingU - a.chord / 2, u1 = a.wingU + a.chord / 2;
    // True only when the wing clears the top of the body. The flying boat, with 0.34 against 0.23,
    // is the one listed build that does. The struts come before the wing so that it covers their
    // upper ends.
    if (a.wingV > b) {
      // A parasol wing on its struts over the hull.
      p.setPen(QPen(pal.outline, pen));
      p.drawLine(f.P(u0 + 0.04, top), f.P(u0 + 0.06, wv));
      p.drawLine(f.P(u1 - 0.06, top), f.P(u1 - 0.04, wv));
    }
    QPainterPath wing;
    wing.moveTo(f.P(u0, wv + 0.02));
    wing.lineTo(f.P(u1 - 0.03, wv + 0.05));
    wing.cubicTo(f.P(u1 + 0.01, wv + 0.05), f.P(u1 + 0.01, wv - 0.03), f.P(u1 - 0.03, wv - 0.04));
    wing.lineTo(f.P(u0, wv - 0.02));
    wing.closeSubpath();
    Fill(p, wing, pal.planeDark, pal.outline, pen);
    // Engine nacelles ahead of the wing, the inner one nearer the nose, each with its disc.
    for (int e = a.engines / 2 - 1; e >= 0; --e) {
      const double eu = u1 + 0.06 - e * 0.05, ev = wv - 0.01 + e * 0.06;
      QPainterPath nacelle;
      nacelle.moveTo(f.P(eu - 0.2, ev + 0.05));
      nacelle.lineTo(f.P(eu - 0.02, ev + 0.07));
      nacelle.cubicTo(f.P(eu + 0.02, ev + 0.07), f.P(eu + 0.03, ev - 0.06), f.P(eu - 0.02, ev - 0.06));
      nacelle.lineTo(f.P(eu - 0.2, ev - 0.03));
      nacelle.closeSubpath();
      Fill(p, nacelle, e == 0 ? pal.plane : pal.planeDark, pal.outline, pen);
      Propeller(p, f.P(eu + 0.025, ev + 0.005), f.box.height() * 0.22, pal);
    }
    if (a.hull) {
      // The wing-tip float below the wing.
      p.setPen(QPen(pal.outline, pen * 0.8));
      // The strut ends 0.02 inside the top of the float, which is painted over it, so no gap shows
      // between them.
      p.drawLine(f.P(a.wingU, wv - 0.02), f.P(a.wingU, cy - b - 0.06));
      p.setBrush(pal.plane);
      p.drawEllipse(f.R(a.wingU - 0.06, cy - b - 0.12, a.wingU + 0.06, cy - b - 0.04));
    }
  }
  if (a.torpedo) {
    p.setBrush(QColor(70, 74, 78));
    p.setPen(QPen(pal.outline, pen * 0.8));
    // The position is measured from the belly, leaving a gap of 0.03 below it, while the corner
    // radius of 3 is in pixels and does not scale with the box.
    p.drawRoundedRect(f.R(0.42, cy - b - 0.12, 0.78, cy - b - 0.03), 3, 3);
  }
  // Roundel of the side on the fuselage.
  p.setPen(QPen(QColor(240, 240, 240), pen * 0.8));
  p.setBrush(pal.accent);
  // The radius comes from the height alone and is used for both axes, so the roundel stays a
  // circle in a wide box. It is painted last to lie over the fuselage and anything else that
  // reaches it.
  const double r = f.box.height() * std::max(0.07, b * 0.6);
  p.drawEllipse(f.P(0.3, cy + 0.02), r, r);
}

void Gun(QPainter& p, const Frame& f, const Look& look, const Palette& pal) {
  QPainterPath ground;
  ground.moveTo(f.P(0.0, 0.0));
  ground.lineTo(f.P(0.15, 0.3));
  ground.lineTo(f.P(0.75, 0.3));
  ground.lineTo(f.P(0.95, 0.0));
  ground.closeSubpath();
  Fill(p, ground, QColor(150, 146, 134), pal.outline);
  // Here the look's size thickens the barrel, with a floor of 2 pixels. The barrel comes before
  // the shield, which hides its inner end.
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

// Saving and restoring the painter keeps pens, brushes and render hints from leaking to the
// caller, since the helpers change them freely. Anything that is neither an aircraft nor artillery
// goes to Ship.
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

// Reuses the normal drawing with a palette of one colour, so a change of shape shows up here as
// well. The ten entries fill the palette's members in order and must be kept in step with its
// definition.
void DrawSilhouette(QPainter& p, const QRectF& box, const Look& look, QColor c) {
  const Palette mono{c, c, c, c, c, c, c, c, c, c};
  DrawSideUnit(p, box, look, mono);
}

}  // namespace art
