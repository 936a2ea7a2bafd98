// Invented archipelagos for the waters whose port names are code words: islands of noisy
// outline scattered over the middle of the map, the edges kept open for the fleets' start.
'use strict';

// One island: a blob whose radius wobbles with the angle.
function drawIsland(land, w, h, cx, cy, radius, rng) {
  const waves = [2, 3, 5].map((k) => ({ k, phase: rng.range(0, 2 * Math.PI), amp: rng.range(0.08, 0.3) / (k / 2) }));
  const reach = Math.ceil(radius * 1.7) + 1;
  const stretch = rng.range(0.6, 1.5);  // islands run longer one way than the other
  for (let y = Math.max(0, Math.floor(cy - reach)); y <= Math.min(h - 1, Math.ceil(cy + reach)); ++y) {
    for (let x = Math.max(0, Math.floor(cx - reach)); x <= Math.min(w - 1, Math.ceil(cx + reach)); ++x) {
      const dx = (x - cx) / stretch, dy = (y - cy) * stretch;
      const a = Math.atan2(dy, dx);
      let r = radius;
      for (const wv of waves) r *= 1 + wv.amp * Math.sin(wv.k * a + wv.phase);
      if (Math.hypot(dx, dy) <= r) land[y][x] = true;
    }
  }
}

// land[y][x] (0-based). `margin` columns at the west and east edges stay sea.
function inventArchipelago(w, h, rng, style) {
  const land = Array.from({ length: h }, () => new Array(w).fill(false));
  const margin = Math.max(12, Math.round(w * 0.16));
  const islands = Math.max(5, Math.round((w * h) / (style === 'volcanic' ? 520 : 360)));
  const maxR = Math.max(2.5, Math.min(w, h) / (style === 'volcanic' ? 7 : 11));
  for (let i = 0; i < islands; ++i) {
    const cx = rng.range(margin, w - 1 - margin), cy = rng.range(3, h - 4);
    const big = rng.next() < 0.3;
    const r = big ? rng.range(maxR * 0.6, maxR) : rng.range(1.0, maxR * 0.5);
    drawIsland(land, w, h, cx, cy, r, rng);
    // a few islets around the larger islands
    const satellites = big ? rng.int(4) : rng.int(2);
    for (let s = 0; s < satellites; ++s) {
      const a = rng.range(0, 2 * Math.PI), dist = r * rng.range(1.4, 2.4);
      drawIsland(land, w, h, cx + dist * Math.cos(a), cy + dist * Math.sin(a), rng.range(0.5, 1.4), rng);
    }
  }
  return land;
}

module.exports = { inventArchipelago, drawIsland };
