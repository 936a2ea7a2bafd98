// Real coastlines: Natural Earth's 1:10m land, rasterised onto a map's cells.
'use strict';
const topojson = require('topojson-client');

let landRings = null;

// Every ring of the land polygons (outer rings and holes), with its bounding box.
function rings() {
  if (landRings) return landRings;
  const topo = require('world-atlas/land-10m.json');
  const land = topojson.feature(topo, topo.objects.land);
  const geoms = land.type === 'FeatureCollection' ? land.features.map((f) => f.geometry) : [land.geometry];
  landRings = [];
  for (const g of geoms) {
    const polys = g.type === 'MultiPolygon' ? g.coordinates : [g.coordinates];
    for (const poly of polys) {
      poly.forEach((cut, i) => {
        // Land cut at the date line (Fiji, Chukotka) is put back together, running on past
        // 180 degrees; a copy a full turn away serves the maps on the other side of the line.
        let turn = 0;
        const ring = cut.map(([x, y], k) => {
          if (k > 0) {
            const prev = cut[k - 1][0];
            if (x - prev > 180) turn -= 360;
            else if (prev - x > 180) turn += 360;
          }
          return [x + turn, y];
        });
        let x0 = Infinity, y0 = Infinity, x1 = -Infinity, y1 = -Infinity;
        for (const [x, y] of ring) {
          x0 = Math.min(x0, x); x1 = Math.max(x1, x);
          y0 = Math.min(y0, y); y1 = Math.max(y1, y);
        }
        landRings.push({ ring, outer: i === 0, box: [x0, y0, x1, y1] });
        for (const shift of [x1 > 180 ? -360 : 0, x0 < -180 ? 360 : 0].filter(Boolean))
          landRings.push({ ring: ring.map(([x, y]) => [x + shift, y]), outer: i === 0, box: [x0 + shift, y0, x1 + shift, y1] });
      });
    }
  }
  return landRings;
}

// The map's projection: square-looking cells, equirectangular around the map's middle row.
// Cell (x, y), both from 1, covers longitudes west + (x - 1) d .. west + x d and latitudes
// north - y dl .. north - (y - 1) dl.
function projection(plan) {
  const d = plan.deg;
  let dl = d;
  for (let i = 0; i < 4; ++i) dl = d * Math.cos(((plan.north - (plan.h * dl) / 2) * Math.PI) / 180);
  const p = {
    w: plan.w, h: plan.h, west: plan.west, north: plan.north, d, dl,
    east: plan.west + plan.w * d, south: plan.north - plan.h * dl,
  };
  p.cellOf = (lon, lat) => [Math.floor((lon - p.west) / d) + 1, Math.floor((p.north - lat) / dl) + 1];
  // The same place in cells with fractions: cell x covers x .. x + 1.
  p.exactCellOf = (lon, lat) => [(lon - p.west) / d + 1, (p.north - lat) / dl + 1];
  p.centreOf = (x, y) => [p.west + (x - 0.5) * d, p.north - (y - 0.5) * dl];
  // Square kilometres of one cell, for telling an island from a rock.
  const midLat = ((p.north + p.south) / 2) * Math.PI / 180;
  p.cellKm2 = d * 111.32 * Math.cos(midLat) * dl * 110.57;
  return p;
}

const SAMPLES = 4;  // samples per cell edge: a cell is land when enough of its samples are

// land[y][x] (0-based) from the coastlines: scanlines through the sample rows, land between
// pairs of crossings (even-odd over all rings, so lakes stay holes).
function rasterise(p, minShare) {
  const sw = p.w * SAMPLES, sh = p.h * SAMPLES;
  const rows = Array.from({ length: sh }, () => []);
  const latOf = (j) => p.north - ((j + 0.5) / SAMPLES) * p.dl;
  for (const r of rings()) {
    if (r.box[3] < p.south || r.box[1] > p.north) continue;
    const ring = r.ring;
    for (let i = 0; i + 1 < ring.length; ++i) {
      const [xa, ya] = ring[i], [xb, yb] = ring[i + 1];
      if (ya === yb) continue;
      const lo = Math.min(ya, yb), hi = Math.max(ya, yb);
      if (hi < p.south || lo > p.north) continue;
      // sample rows whose latitude lies in [lo, hi)
      const jFirst = Math.max(0, Math.ceil(((p.north - hi) / p.dl) * SAMPLES - 0.5));
      const jLast = Math.min(sh - 1, Math.floor(((p.north - lo) / p.dl) * SAMPLES - 0.5));
      for (let j = jFirst; j <= jLast; ++j) {
        const lat = latOf(j);
        if (lat < lo || lat >= hi) continue;
        rows[j].push(xa + ((lat - ya) / (yb - ya)) * (xb - xa));
      }
    }
  }
  const count = Array.from({ length: p.h }, () => new Array(p.w).fill(0));
  for (let j = 0; j < sh; ++j) {
    const xs = rows[j].sort((a, b) => a - b);
    let k = 0, inside = false;
    for (let i = 0; i < sw; ++i) {
      const lon = p.west + ((i + 0.5) / SAMPLES) * p.d;
      while (k < xs.length && xs[k] <= lon) { inside = !inside; ++k; }
      if (inside) count[Math.floor(j / SAMPLES)][Math.floor(i / SAMPLES)] += 1;
    }
  }
  const need = Math.ceil(minShare * SAMPLES * SAMPLES);
  const land = count.map((row) => row.map((c) => c >= need));
  addSmallIslands(p, land);
  return land;
}

// Islands too small to cover a cell's share still show as one land cell, when they are not
// mere rocks: the cell of their middle becomes land.
function addSmallIslands(p, land) {
  const minKm2 = Math.max(2, p.cellKm2 * 0.01);
  for (const r of rings()) {
    if (!r.outer) continue;
    const [x0, y0, x1, y1] = r.box;
    if (x1 < p.west || x0 > p.east || y1 < p.south || y0 > p.north) continue;
    if ((x1 - x0) > 3 * p.d || (y1 - y0) > 3 * p.dl) continue;  // large land is drawn already
    let a = 0;
    const ring = r.ring;
    for (let i = 0; i + 1 < ring.length; ++i) a += ring[i][0] * ring[i + 1][1] - ring[i + 1][0] * ring[i][1];
    const km2 = (Math.abs(a) / 2) * 111.32 * 110.57 * Math.cos(((y0 + y1) / 2) * Math.PI / 180);
    if (km2 < minKm2) continue;
    const [cx, cy] = p.cellOf((x0 + x1) / 2, (y0 + y1) / 2);
    if (cx >= 1 && cx <= p.w && cy >= 1 && cy <= p.h) land[cy - 1][cx - 1] = true;
  }
}

module.exports = { projection, rasterise };
