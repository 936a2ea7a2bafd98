// Units seen from above, as the map shows them: bow along +x, centred on the origin.
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "art.h"

namespace art {
namespace {

// Paints each unit as layered vector shapes in a painter's local coordinates, working from the
// bottom layer up, so that later shapes cover earlier ones. A caller takes a length from
// TopLength, moves and turns the painter to the unit's place, and calls DrawTopUnit, which picks
// one routine by kind. That routine scales nearly everything from the length it is given and
// builds the picture from the shared helpers for hulls, turrets, blocks and funnels. The helpers
// leave their own pen and brush on the painter, so code that draws directly sets both again after
// calling them.
void Shape(QPainter& p, const QPainterPath& path, QColor fill, QColor outline, double pen = 1.0) {
  p.setPen(QPen(outline, pen));
  p.setBrush(fill);
  p.drawPath(path);
}

// Runs from the bow tip down the -y side, round the stern and back along the +y side with mirrored
// points, so a change to one side needs the same change on the other. The bow taper takes 1.3 *
// bowFine of the length. With L 80, bowFine 0.16 and sternRound 0.06, the straight side runs from
// x = 40 - 16.64 = 23.36 to x = -40 + 4.8 = -35.2. The two fractions must add up to less than 1,
// or the side would double back on itself.
QPainterPath HullPath(double L, double B, double bowFine, double sternRound) {
  QPainterPath h;
  const double a = L / 2;
  h.moveTo(a, 0);
  h.cubicTo(a - L * bowFine * 0.5, -B * 0.42, a - L * bowFine, -B / 2, a - L * bowFine * 1.3, -B / 2);
  h.lineTo(-a + L * sternRound, -B / 2);
  h.quadTo(-a, -B / 2, -a, -B * 0.2);
  h.lineTo(-a, B * 0.2);
  h.quadTo(-a, B / 2, -a + L * sternRound, B / 2);
  h.lineTo(a - L * bowFine * 1.3, B / 2);
  h.cubicTo(a - L * bowFine, B / 2, a - L * bowFine * 0.5, B * 0.42, a, 0);
  h.closeSubpath();
  return h;
}

// A gun house with its barrels; dir +1 points forward, -1 aft.
void Turret(QPainter& p, const Palette& pal, double x, double r, double dir, int barrels = 2) {
  // The flat cap ends a barrel exactly 2.1 r from the turret's centre; a square or round cap would
  // add half the pen width. The floor of 1.0 keeps the barrels of small turrets visible.
  p.setPen(QPen(pal.outline, std::max(1.0, r * 0.45), Qt::SolidLine, Qt::FlatCap));
  for (int b = 0; b < barrels; ++b) {
    // Spreads the barrels evenly about the axis, 0.7 r apart: two barrels lie at -0.35 r and +0.35
    // r, a single one at 0.
    const double y = barrels == 1 ? 0 : (b - (barrels - 1) / 2.0) * r * 0.7;
    p.drawLine(QPointF(x, y), QPointF(x + dir * r * 2.1, y));
  }
  // The house is drawn after the barrels so that it hides their inner ends, which start at its
  // centre.
  p.setPen(QPen(pal.outline, 0.8));
  p.setBrush(pal.turret);
  p.drawEllipse(QPointF(x, 0), r, r);
}

// The rectangle is given as left, top, width and height, so a block centred on the keel needs a
// top of minus half its height. The corner radius is in painter units and does not scale with the
// ship.
void Block(QPainter& p, const Palette& pal, QRectF r, QColor fill, double round = 1.0) {
  p.setPen(QPen(pal.outline, 0.8));
  p.setBrush(fill);
  p.drawRoundedRect(r, round, round);
}

// The dark opening has half the casing's width and height, and the funnel is placed on the
// centreline.
void Funnel(QPainter& p, const Palette& pal, double x, double w, double h) {
  p.setPen(QPen(pal.outline, 0.8));
  p.setBrush(pal.superstructure.darker(140));
  p.drawEllipse(QPointF(x, 0), w / 2, h / 2);
  p.setBrush(pal.outline);
  p.drawEllipse(QPointF(x, 0), w / 4, h / 4);
}

void Battleship(QPainter& p, const Look& l, const Palette& pal, double L) {
  const double B = L * 0.19;
  Shape(p, HullPath(L, B, 0.16, 0.06), pal.hull, pal.outline);
  // The deck is a second, smaller hull about the same centre, which leaves the hull colour showing
  // as a rim around it.
  Shape(p, HullPath(L * 0.9, B * 0.76, 0.14, 0.06), pal.wood, pal.wood.darker(130), 0.5);
  Block(p, pal, QRectF(-L * 0.14, -B * 0.3, L * 0.26, B * 0.6), pal.superstructure, 2);
  Funnel(p, pal, -L * 0.04, L * 0.07, B * 0.34);
  // Variant 1 has this second funnel but not the second aft turret below; the other variants have
  // the turret and one funnel.
  if (l.variant == 1) Funnel(p, pal, -L * 0.11, L * 0.06, B * 0.3);
  Block(p, pal, QRectF(L * 0.05, -B * 0.18, L * 0.06, B * 0.36), pal.superstructure.lighter(110), 1);
  const double r = B * 0.26;
  Turret(p, pal, L * 0.3, r, 1);
  // Drawn after the foremost turret so that its barrels lie over that gun house: r is about 0.049
  // L, so they reach 0.19 L + 0.104 L = 0.294 L, while the house is centred on 0.3 L. The inner
  // aft turret follows the outer one for the same reason.
  Turret(p, pal, L * 0.19, r, 1);
  Turret(p, pal, -L * 0.3, r, -1);
  if (l.variant != 1) Turret(p, pal, -L * 0.2, r, -1);
  if (l.variant >= 2)
    for (double x : {-0.1, 0.02}) {
      p.setPen(QPen(pal.outline, 0.6));
      p.setBrush(pal.turret);
      p.drawEllipse(QPointF(L * x, -B * 0.38), r * 0.45, r * 0.45);
      p.drawEllipse(QPointF(L * x, B * 0.38), r * 0.45, r * 0.45);
    }
}

void Cruiser(QPainter& p, const Look& l, const Palette& pal, double L) {
  const double B = L * 0.16;
  Shape(p, HullPath(L, B, 0.2, 0.05), pal.hull, pal.outline);
  Shape(p, HullPath(L * 0.88, B * 0.6, 0.18, 0.05), pal.deck, pal.deckDark, 0.5);
  Block(p, pal, QRectF(-L * 0.12, -B * 0.28, L * 0.26, B * 0.56), pal.superstructure, 2);
  Funnel(p, pal, -L * 0.02, L * 0.06, B * 0.3);
  Funnel(p, pal, -L * 0.09, L * 0.06, B * 0.3);
  const double r = B * 0.26;
  Turret(p, pal, L * 0.3, r, 1);
  Turret(p, pal, L * 0.2, r, 1);
  Turret(p, pal, -L * 0.3, r, -1);
  // The space at -0.2 L holds a fourth turret from variant 2 up, the racks in variant 1, and
  // nothing in variant 0.
  if (l.variant >= 2) Turret(p, pal, -L * 0.2, r, -1);
  if (l.variant == 1) {
    // Escort and anti-submarine cruisers carry depth-charge racks aft.
    p.setPen(QPen(pal.outline, 0.8));
    p.setBrush(pal.accent);
    p.drawRect(QRectF(-L * 0.22, -B * 0.12, L * 0.05, B * 0.24));
  }
}

void Carrier(QPainter& p, const Look& l, const Palette& pal, double L) {
  // Variant 2 is the narrow carrier; it also gets a shorter island, no funnel and two aircraft
  // instead of three.
  const double B = L * (l.variant == 2 ? 0.17 : 0.2);
  Shape(p, HullPath(L * 0.96, B * 0.8, 0.2, 0.05), pal.hull, pal.outline);
  QPainterPath deck;
  const double a = L / 2, bw = B / 2;
  deck.moveTo(a - L * 0.02, -bw * 0.7);
  deck.lineTo(a - L * 0.1, -bw);
  deck.lineTo(-a + L * 0.02, -bw);
  deck.lineTo(-a + L * 0.02, bw);
  deck.lineTo(a - L * 0.1, bw);
  deck.lineTo(a - L * 0.02, bw * 0.7);
  deck.closeSubpath();
  Shape(p, deck, pal.deck, pal.outline);
  p.setPen(QPen(QColor(250, 250, 250), 1.0, Qt::DashLine));
  p.drawLine(QPointF(-a + L * 0.05, 0), QPointF(a - L * 0.06, 0));
  p.setPen(QPen(pal.deckDark, 0.8));
  p.setBrush(pal.deckDark);
  p.drawRect(QRectF(L * 0.22, -bw * 0.35, L * 0.07, bw * 0.7));
  p.drawRect(QRectF(-L * 0.2, -bw * 0.35, L * 0.07, bw * 0.7));
  // The island stands on the starboard edge.
  const double iw = l.variant == 2 ? 0.08 : 0.16;
  // The island starts at half the deck's half-width and ends at 1.05 of it, so it overhangs the
  // deck edge slightly.
  Block(p, pal, QRectF(-L * 0.02, bw * 0.5, L * iw, bw * 0.55), pal.superstructure, 1);
  if (l.variant != 2) Funnel(p, pal, L * (iw * 0.6), L * 0.04, bw * 0.4);
  if (l.variant == 3) Block(p, pal, QRectF(-L * 0.12, bw * 0.55, L * 0.06, bw * 0.45), pal.superstructure);
  // Aircraft ranged aft.
  p.setPen(QPen(pal.plane.darker(150), 1.4));
  for (int k = 0; k < (l.variant == 2 ? 2 : 3); ++k) {
    // Aircraft alternate sides from the stern forward. With L 80 and B 16 they stand at x = -34.4,
    // -28.8 and -23.2, with y = -3.2, 3.2 and -3.2. Their strokes have fixed lengths, so they stay
    // the same size on any carrier.
    const double x = -a + L * (0.07 + k * 0.07), y = (k % 2 ? 1 : -1) * bw * 0.4;
    p.drawLine(QPointF(x - 2, y), QPointF(x + 2, y));
    p.drawLine(QPointF(x + 0.5, y - 2.5), QPointF(x + 0.5, y + 2.5));
  }
}

void Destroyer(QPainter& p, const Look& l, const Palette& pal, double L) {
  const double B = L * 0.2;
  Shape(p, HullPath(L, B, 0.24, 0.06), pal.hull, pal.outline);
  Block(p, pal, QRectF(L * 0.06, -B * 0.3, L * 0.13, B * 0.6), pal.superstructure, 1);
  Funnel(p, pal, -L * 0.03, L * 0.09, B * 0.4);
  Funnel(p, pal, -L * 0.15, L * 0.09, B * 0.4);
  p.setPen(QPen(pal.outline, 1.2));
  p.drawLine(QPointF(-L * 0.27, -B * 0.2), QPointF(-L * 0.27, B * 0.2));
  const double r = B * 0.27;
  Turret(p, pal, L * 0.28, r, 1, 1);
  // The barrel points aft and just stays on board: r is 0.054 L, so it ends at -0.38 L - 0.113 L =
  // -0.493 L, inside the stern at -0.5 L.
  Turret(p, pal, -L * 0.38, r, -1, 1);
  if (l.variant == 1) Turret(p, pal, L * 0.18, r, 1, 1);
}

void Corvette(QPainter& p, const Palette& pal, double L) {
  const double B = L * 0.3;
  Shape(p, HullPath(L, B, 0.28, 0.12), pal.hull, pal.outline);
  Block(p, pal, QRectF(-L * 0.04, -B * 0.32, L * 0.22, B * 0.64), pal.superstructure, 1.5);
  Funnel(p, pal, -L * 0.14, L * 0.12, B * 0.34);
  Turret(p, pal, L * 0.3, B * 0.2, 1, 1);
  p.setPen(QPen(pal.outline, 0.8));
  p.setBrush(pal.turret);
  p.drawRect(QRectF(-L * 0.45, -B * 0.25, L * 0.08, B * 0.5));
}

void Boat(QPainter& p, const Palette& pal, double L) {
  const double B = L * 0.3;
  Shape(p, HullPath(L, B, 0.3, 0.04), pal.hull, pal.outline);
  Block(p, pal, QRectF(-L * 0.06, -B * 0.24, L * 0.22, B * 0.48), pal.superstructure, 1.5);
  p.setPen(QPen(pal.outline, 1.6, Qt::SolidLine, Qt::FlatCap));
  for (double y : {-B * 0.36, B * 0.36}) p.drawLine(QPointF(-L * 0.38, y), QPointF(-L * 0.08, y));
  p.setBrush(pal.accent);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(L * 0.28, 0), B * 0.14, B * 0.14);
}

void Submarine(QPainter& p, const Look& l, const Palette& pal, double L) {
  const double B = L * 0.17;
  QPainterPath h;
  // The hull is a plain ellipse, pointed alike at both ends, and takes its colour from the turret
  // tone instead of the hull tone.
  h.addEllipse(QPointF(0, 0), L / 2, B / 2);
  Shape(p, h, pal.turret.darker(125), pal.outline);
  p.setPen(QPen(pal.turret.lighter(115), 0.6));
  p.drawLine(QPointF(-L * 0.4, 0), QPointF(L * 0.42, 0));
  Block(p, pal, QRectF(-L * 0.05, -B * 0.28, L * 0.18, B * 0.56), pal.turret, 3);
  p.setBrush(pal.accent);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(L * 0.05, 0), B * 0.14, B * 0.14);
  Turret(p, pal, L * 0.22, B * 0.2, 1, 1);
  if (l.variant == 1) Turret(p, pal, -L * 0.18, B * 0.2, -1, 1);
}

// With aux set, the superstructure and funnel stand aft and three round fittings fill the deck;
// otherwise they stand near midships between cargo hatches.
void Merchant(QPainter& p, const Palette& pal, double L, bool aux) {
  const double B = L * (aux ? 0.27 : 0.3);
  Shape(p, HullPath(L, B, 0.24, 0.12), pal.hull, pal.outline);
  const QColor hatch = aux ? pal.deckDark : QColor(120, 96, 70);
  if (aux) {
    Block(p, pal, QRectF(-L * 0.44, -B * 0.34, L * 0.2, B * 0.68), pal.superstructure, 1.5);
    Funnel(p, pal, -L * 0.4, L * 0.08, B * 0.3);
    p.setPen(QPen(pal.outline, 1.0));
    p.drawLine(QPointF(-L * 0.2, 0), QPointF(L * 0.36, 0));
    // The circles cover the centre line drawn just before them, and their outlines use the pen set
    // for that line.
    for (double x : {-0.1, 0.08, 0.26}) {
      p.setBrush(pal.deck);
      p.drawEllipse(QPointF(L * x, 0), B * 0.26, B * 0.26);
    }
    p.setPen(QPen(pal.accent, 1.4));
    p.drawLine(QPointF(-L * 0.01, -B * 0.42), QPointF(-L * 0.01, B * 0.42));
  } else {
    for (double x : {0.22, 0.08, -0.28}) Block(p, pal, QRectF(L * x, -B * 0.26, L * 0.11, B * 0.52), hatch, 0.5);
    Block(p, pal, QRectF(-L * 0.14, -B * 0.36, L * 0.16, B * 0.72), pal.superstructure, 1.5);
    Funnel(p, pal, -L * 0.1, L * 0.08, B * 0.3);
    p.setPen(QPen(pal.outline, 1.0));
    // This bar falls in the gap between the two forward hatches, which cover 0.08 to 0.19 L and
    // 0.22 to 0.33 L.
    p.drawLine(QPointF(L * 0.2, -B * 0.4), QPointF(L * 0.2, B * 0.4));
  }
}

void Roundel(QPainter& p, const Palette& pal, QPointF c, double r) {
  p.setPen(QPen(pal.outline, 0.5));
  p.setBrush(pal.accent);
  p.drawEllipse(c, r, r);
}

// Aircraft: span across y, nose at +x.
void Plane(QPainter& p, const Look& l, const Palette& pal, double S) {
  // Kinds in neither group count as single-engined: they get no nacelles and a propeller stroke at
  // the nose.
  const bool four = l.kind == Kind::HeavyBomber || l.kind == Kind::StrategicBomber;
  const bool twin = l.kind == Kind::Bomber || l.kind == Kind::TwinFighter || l.kind == Kind::FlyingBoat;
  // S is the wing span, so for aircraft the length passed to DrawTopUnit is measured across the
  // heading, and the fuselage is derived from it.
  const double len = S * (l.kind == Kind::Fighter ? 0.85 : l.kind == Kind::TwinFighter ? 0.75 : 0.78);
  const double wingX = l.kind == Kind::FlyingBoat ? 0.1 * len : 0.05 * len;
  const double chord = S * (four ? 0.16 : 0.18);
  // Wings, tapered.
  QPainterPath wing;
  wing.moveTo(wingX + chord * 0.5, -S * 0.08);
  wing.lineTo(wingX + chord * 0.2, -S / 2);
  wing.lineTo(wingX - chord * 0.35, -S / 2);
  wing.lineTo(wingX - chord * 0.5, -S * 0.08);
  wing.lineTo(wingX - chord * 0.5, S * 0.08);
  wing.lineTo(wingX - chord * 0.35, S / 2);
  wing.lineTo(wingX + chord * 0.2, S / 2);
  wing.lineTo(wingX + chord * 0.5, S * 0.08);
  wing.closeSubpath();
  Shape(p, wing, pal.plane, pal.outline, 0.8);
  // Tail plane.
  QPainterPath tail;
  const double tx = -len * 0.44, tw = S * (four ? 0.36 : 0.34);
  tail.moveTo(tx + chord * 0.35, -S * 0.03);
  tail.lineTo(tx + chord * 0.1, -tw / 2);
  tail.lineTo(tx - chord * 0.25, -tw / 2);
  tail.lineTo(tx - chord * 0.3, tw / 2);
  tail.lineTo(tx + chord * 0.1, tw / 2);
  tail.lineTo(tx + chord * 0.35, S * 0.03);
  tail.closeSubpath();
  if (l.kind == Kind::TwinFighter) {
    // Twin booms from the engines to a joined tail.
    p.setPen(QPen(pal.outline, 0.8));
    p.setBrush(pal.plane);
    // The booms go over the wing and under the nacelles. At span 32 they run from x = -12.56 to
    // 5.44, so their front ends stop just short of the nacelle fronts at 5.81.
    for (double y : {-S * 0.18, S * 0.18}) p.drawRoundedRect(QRectF(tx - 2, y - 1.6, len * 0.75, 3.2), 1.5, 1.5);
    p.drawRect(QRectF(tx - 3, -S * 0.2, 3.5, S * 0.4));
  } else {
    Shape(p, tail, pal.plane, pal.outline, 0.8);
  }
  // Engines.
  p.setPen(QPen(pal.outline, 0.6));
  p.setBrush(pal.planeDark);
  // Engine positions are fractions of the span. The list stays empty for single-engined aircraft,
  // and the loop then draws nothing.
  std::vector<double> engines;
  if (four) engines = {-0.34, -0.17, 0.17, 0.34};
  else if (twin) engines = {-0.2, 0.2};
  for (double e : engines) p.drawRoundedRect(QRectF(wingX - chord * 0.3, S * e - 1.8, chord * 1.1, 3.6), 1.5, 1.5);
  // Fuselage.
  {
    QPainterPath body;
    const double fw = S * (four ? 0.1 : 0.11);
    body.addRoundedRect(QRectF(-len / 2, -fw / 2, len, fw), fw / 2, fw / 2);
    Shape(p, body, pal.plane.lighter(104), pal.outline, 0.8);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 150, 200));
  p.drawEllipse(QPointF(len * (four ? 0.36 : 0.16), 0), S * 0.04, S * 0.035);
  if (!twin && !four) {
    p.setPen(QPen(pal.outline, 1.0));
    p.drawLine(QPointF(len / 2 + 0.5, -S * 0.12), QPointF(len / 2 + 0.5, S * 0.12));
  }
  // The floor keeps the marking readable on small aircraft: span 26 would give 1.43 and gets 1.6,
  // while span 40 gives 2.2.
  Roundel(p, pal, QPointF(wingX - chord * 0.05, -S * 0.38), std::max(1.6, S * 0.055));
  Roundel(p, pal, QPointF(wingX - chord * 0.05, S * 0.38), std::max(1.6, S * 0.055));
  if (l.kind == Kind::Naval) {
    p.setPen(QPen(pal.outline, 1.6));
    p.drawLine(QPointF(-len * 0.1, 0), QPointF(len * 0.2, 0));
  }
}

void Artillery(QPainter& p, const Look& l, const Palette& pal, double D) {
  const double r = D / 2;
  p.setPen(QPen(QColor(70, 64, 52), 1));
  p.setBrush(QColor(150, 138, 110));
  p.drawEllipse(QPointF(0, 0), r, r);
  p.setBrush(QColor(116, 112, 100));
  p.drawEllipse(QPointF(0, 0), r * 0.72, r * 0.72);
  // Sandbags around the pit.
  p.setBrush(QColor(176, 160, 120));
  // Ten bags stand 36 degrees apart. Centred at 0.86 r with radius 0.14 r, they exactly fill the
  // ring between the inner floor at 0.72 r and the rim at r.
  for (int k = 0; k < 10; ++k) {
    const double a = k * M_PI / 5;
    p.drawEllipse(QPointF(r * 0.86 * std::cos(a), r * 0.86 * std::sin(a)), r * 0.14, r * 0.14);
  }
  if (l.variant == 0) {
    Turret(p, pal, 0, r * 0.42, 1, 2);
  } else if (l.variant == 1) {
    Turret(p, pal, 0, r * 0.36, 1, 1);
  } else {
    p.save();
    p.translate(0, -r * 0.28);
    Turret(p, pal, 0, r * 0.22, 1, 1);
    // Turret can only draw on y = 0, so the painter is moved instead. This shift adds to the first
    // one: -0.28 r + 0.56 r puts the second gun at +0.28 r, and restore then undoes both.
    p.translate(0, r * 0.56);
    Turret(p, pal, 0, r * 0.22, 1, 1);
    p.restore();
  }
}

}  // namespace

// Lengths are in the pixels of the unit sheets, whose cells are 42 wide, and whatever passes the
// edge of a cut piece is lost. A span of 40 leaves one pixel at each side. Kinds without the size
// factor ignore Look::size.
double TopLength(const Look& l) {
  switch (l.kind) {
    case Kind::Battleship: return 80 * l.size;
    case Kind::Cruiser: return 74 * l.size;
    case Kind::Carrier: return 80 * l.size;
    case Kind::Destroyer: return 37 * l.size;
    case Kind::Corvette: return 29;
    case Kind::Boat: return 24;
    case Kind::Submarine: return 34 * l.size;
    case Kind::Transport: return 36 * l.size;
    case Kind::Auxiliary: return 37;
    case Kind::Fighter: return 26;
    case Kind::TwinFighter: return 32;
    case Kind::Naval: return 30;
    case Kind::FlyingBoat: return 36;
    case Kind::Bomber: return 34;
    case Kind::HeavyBomber: return 38;
    case Kind::StrategicBomber: return 40;
    case Kind::Artillery: return 36 * l.size;
  }
  return 30;
}

// The painter must already be moved and turned, since everything is drawn around its origin. The
// save comes before Antialias so that the restore also undoes any painter state set there, along
// with the last pen and brush.
void DrawTopUnit(QPainter& p, const Look& l, const Palette& pal, double length) {
  p.save();
  Antialias(p);
  switch (l.kind) {
    case Kind::Battleship: Battleship(p, l, pal, length); break;
    case Kind::Cruiser: Cruiser(p, l, pal, length); break;
    case Kind::Carrier: Carrier(p, l, pal, length); break;
    case Kind::Destroyer: Destroyer(p, l, pal, length); break;
    case Kind::Corvette: Corvette(p, pal, length); break;
    case Kind::Boat: Boat(p, pal, length); break;
    case Kind::Submarine: Submarine(p, l, pal, length); break;
    case Kind::Transport: Merchant(p, pal, length, false); break;
    case Kind::Auxiliary: Merchant(p, pal, length, true); break;
    case Kind::Artillery: Artillery(p, l, pal, length); break;
    // All aircraft kinds arrive here. A new ship kind needs its own case, or it is drawn as an
    // aircraft; without one in TopLength as well, it gets the fallback length of 30.
    default: Plane(p, l, pal, length); break;
  }
  p.restore();
}

}  // namespace art
