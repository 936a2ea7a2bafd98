// From a land grid to a playable map: coast codes, ports, home areas, zones and links, sea
// texture tiles, and the checks of what the game relies on.
'use strict';
const fs = require('fs');
const path = require('path');

const SHARED = path.join(__dirname, '..', 'shared');

// ---- the land shape table shared with the art generator

function readLandShapes() {
  const lines = fs.readFileSync(path.join(SHARED, 'land_shapes.tsv'), 'utf8').split('\n');
  const rows = lines.filter((l) => l && !l.startsWith('#') && !l.startsWith('code'));
  const shapes = rows.map((l) => {
    const [code, image, n, e, s, w, notch, kind] = l.split('\t');
    return { code: +code, image: +image, n: +n, e: +e, s: +s, w: +w, notch, kind };
  });
  const byEdges = new Map(), byNotch = new Map();
  let interior = null;
  const variants = [];
  for (const sh of shapes) {
    if (sh.kind === 'variant') variants.push(sh.code);
    else if (sh.kind === 'interior') interior = sh.code;
    else if (sh.notch !== '-') byNotch.set(sh.notch, sh.code);
    else byEdges.set(`${sh.n}${sh.e}${sh.s}${sh.w}`, sh.code);
  }
  return { byEdges, byNotch, interior, variants };
}

// ---- grid helpers (x, y from 1; land[y - 1][x - 1])

const N4 = [[0, -1], [1, 0], [0, 1], [-1, 0]];

function makeMap(w, h, land) {
  const m = {
    w, h, land,
    ports: [],          // {x, y, owner, major, name}
    portAt: new Set(),  // 'x,y'
    textures: new Map(),  // 'x,y' -> K 1..20
    fixed: new Set(),   // 'x,y' cells that must stay open sea
    homes: [],          // zones 1..4
    zones: [],          // playable zones from 5
    notes: [],
  };
  m.on = (x, y) => x >= 1 && y >= 1 && x <= w && y <= h;
  m.isLand = (x, y) => m.on(x, y) && land[y - 1][x - 1];
  m.setLand = (x, y, v) => { if (m.on(x, y)) land[y - 1][x - 1] = v; };
  m.isPort = (x, y) => m.portAt.has(`${x},${y}`);
  // free open sea: where a ship may be put at the start
  m.freeSea = (x, y) => m.on(x, y) && !m.isLand(x, y) && !m.isPort(x, y);
  return m;
}

// Bodies of water cut off from the largest one: a pocket (a lake, a lagoon closed at this
// scale) becomes land, so no ship starts where it cannot leave; a larger sea that the scale
// has cut off by closing a narrow strait gets the strait back, as the shortest channel of
// cells through the land between them.
function seaBodies(m) {
  const body = Array.from({ length: m.h }, () => new Array(m.w).fill(0));
  const sizes = [0];
  for (let y = 1; y <= m.h; ++y) {
    for (let x = 1; x <= m.w; ++x) {
      if (m.isLand(x, y) || body[y - 1][x - 1]) continue;
      const id = sizes.length;
      let size = 0;
      const stack = [[x, y]];
      body[y - 1][x - 1] = id;
      while (stack.length) {
        const [cx, cy] = stack.pop();
        ++size;
        for (const [dx, dy] of N4) {
          const nx = cx + dx, ny = cy + dy;
          if (m.on(nx, ny) && !m.isLand(nx, ny) && !body[ny - 1][nx - 1]) {
            body[ny - 1][nx - 1] = id;
            stack.push([nx, ny]);
          }
        }
      }
      sizes.push(size);
    }
  }
  return { body, sizes };
}

// The shortest way through land from one body of water to any other; its land cells become sea.
function carveStrait(m, body, from) {
  const prev = new Map();
  const queue = [];
  for (let y = 1; y <= m.h; ++y)
    for (let x = 1; x <= m.w; ++x) if (body[y - 1][x - 1] === from) { queue.push([x, y]); prev.set(`${x},${y}`, null); }
  for (let qi = 0; qi < queue.length; ++qi) {
    const [cx, cy] = queue[qi];
    for (const [dx, dy] of N4) {
      const nx = cx + dx, ny = cy + dy, k = `${nx},${ny}`;
      if (!m.on(nx, ny) || prev.has(k)) continue;
      prev.set(k, `${cx},${cy}`);
      const b = body[ny - 1][nx - 1];
      if (b && b !== from) {
        let cut = 0;
        for (let at = prev.get(k); at; at = prev.get(at)) {
          const [x, y] = at.split(',').map(Number);
          if (m.isLand(x, y)) { m.setLand(x, y, false); ++cut; }
        }
        return cut;
      }
      if (m.isLand(nx, ny)) queue.push([nx, ny]);
    }
  }
  return 0;
}

function joinWaters(m, pocket = 40) {
  let filled = 0, carved = 0;
  for (;;) {
    const { body, sizes } = seaBodies(m);
    let main = 1;
    sizes.forEach((s, i) => { if (s > sizes[main]) main = i; });
    // a body holding a fixed placement is never filled: it gets its strait
    const holdsFixed = new Set([...m.fixed].map((k) => { const [x, y] = k.split(',').map(Number); return body[y - 1][x - 1]; }));
    const cut = sizes.findIndex((s, i) => i !== main && i > 0 && (s >= pocket || holdsFixed.has(i)));
    if (cut > 0) { carved += carveStrait(m, body, cut); continue; }
    for (let y = 1; y <= m.h; ++y)
      for (let x = 1; x <= m.w; ++x)
        if (!m.isLand(x, y) && body[y - 1][x - 1] !== main) { m.setLand(x, y, true); ++filled; }
    return { filled, carved };
  }
}

function landWithin(m, x, y, r) {
  for (let dy = -r; dy <= r; ++dy)
    for (let dx = -r; dx <= r; ++dx)
      if (m.isLand(x + dx, y + dy)) return true;
  return false;
}

function coastal(m, x, y) {
  return N4.some(([dx, dy]) => m.isLand(x + dx, y + dy));
}

// ---- ports

function addPort(m, x, y, port) {
  m.ports.push({ ...port, x, y });
  m.portAt.add(`${x},${y}`);
  m.textures.delete(`${x},${y}`);  // a reef tile does not lie under a port
}

// A cell where a port can stand: open sea on a coast, clear of the fixed placements, away
// from the other ports (each has its own zone).
function portCandidate(m, x, y, spacing) {
  if (!m.freeSea(x, y) || m.fixed.has(`${x},${y}`) || !coastal(m, x, y)) return false;
  return m.ports.every((p) => Math.max(Math.abs(p.x - x), Math.abs(p.y - y)) >= spacing);
}

// The port of a real place: the coastal sea cell nearest to its harbour, (hx, hy) in cells
// with fractions (the cell x covers x .. x + 1). A cell beside the harbour's own comes first,
// even nearer another port than ports usually stand; then the nearest ring, with room around
// the port where the ring has it. A
// place the coastlines do not show at this scale (an atoll, a reef island) gets an islet.
function placeNamedPort(m, port, hx, hy) {
  hx = Math.min(Math.max(hx, 1), m.w + 0.999);
  hy = Math.min(Math.max(hy, 1), m.h + 0.999);
  const x0 = Math.floor(hx), y0 = Math.floor(hy);
  const distance = (x, y) => Math.hypot(x + 0.5 - hx, y + 0.5 - hy);
  let best = null;
  const tryRing = (r, spacing) => {
    for (let dy = -r; dy <= r; ++dy) {
      for (let dx = -r; dx <= r; ++dx) {
        if (Math.max(Math.abs(dx), Math.abs(dy)) !== r) continue;
        const x = x0 + dx, y = y0 + dy;
        if (!portCandidate(m, x, y, spacing)) continue;
        const d = distance(x, y);
        if (!best || d < best.d) best = { x, y, d };
      }
    }
  };
  tryRing(0, 2);
  tryRing(1, 2);
  for (let r = 2; r <= (landWithin(m, x0, y0, 2) ? 8 : 3) && !best; ++r) {
    tryRing(r, 3);
    if (!best) tryRing(r, 2);
  }
  if (!best) {
    // an islet on the place itself, the port on its sea side
    const ix = x0, iy = y0;
    m.setLand(ix, iy, true);
    m.notes.push(`islet added for ${port.name || 'a port'} at ${ix},${iy}`);
    for (const [dx, dy] of [[0, 1], [1, 0], [0, -1], [-1, 0]]) {
      if (portCandidate(m, ix + dx, iy + dy, 2)) { best = { x: ix + dx, y: iy + dy }; break; }
    }
    if (!best) throw new Error(`no place for port ${port.name} near ${x0},${y0}`);
  }
  addPort(m, best.x, best.y, port);
}

// A port of an invented archipelago: a coastal cell in its band of columns, drawn from the
// seed; an island is raised where the band has no coast.
function placeInventedPort(m, port, rng, band, drawIsland) {
  const [f0, f1] = band;
  const xLo = Math.max(2, Math.round(m.w * f0)), xHi = Math.min(m.w - 1, Math.round(m.w * f1));
  for (let attempt = 0; attempt < 2; ++attempt) {
    const cells = [];
    for (let y = 3; y <= m.h - 2; ++y)
      for (let x = xLo; x <= xHi; ++x)
        if (portCandidate(m, x, y, 8)) cells.push([x, y]);
    if (cells.length) {
      const [x, y] = rng.pick(cells);
      addPort(m, x, y, port);
      return;
    }
    drawIsland(m.land, m.w, m.h, rng.range(xLo, xHi) - 1, rng.range(4, m.h - 5) - 1, 2.5, rng);
  }
  throw new Error(`no place for port ${port.name} in columns ${xLo}..${xHi}`);
}

// Land where aircraft start and port artillery stands: free land cells within 3 of a port.
function landNear(m, p) {
  const cells = [];
  for (let dy = -3; dy <= 3; ++dy)
    for (let dx = -3; dx <= 3; ++dx) if (m.isLand(p.x + dx, p.y + dy)) cells.push(`${p.x + dx},${p.y + dy}`);
  return cells;
}

// Grows the island of a port by one cell: a sea cell beside its land, off the port's own
// neighbours (its way to the sea stays open), where it keeps the island compact.
function growIsland(m, p) {
  let best = null;
  for (let dy = -3; dy <= 3; ++dy)
    for (let dx = -3; dx <= 3; ++dx) {
      const x = p.x + dx, y = p.y + dy;
      if (Math.max(Math.abs(dx), Math.abs(dy)) < 2 || !m.freeSea(x, y) || m.fixed.has(`${x},${y}`) || !coastal(m, x, y)) continue;
      if (m.ports.some((q) => Math.max(Math.abs(q.x - x), Math.abs(q.y - y)) < 2)) continue;
      let around = 0;
      for (let ey = -1; ey <= 1; ++ey) for (let ex = -1; ex <= 1; ++ex) if (m.isLand(x + ex, y + ey)) ++around;
      const score = around * 10 + Math.hypot(dx, dy);
      if (!best || score > best.score) best = { x, y, score };
    }
  if (!best) return false;
  m.setLand(best.x, best.y, true);
  return true;
}

// Enough land near every side's ports for its aircraft (each takes a cell of its own) and,
// at the computer's ports, for the port artillery: islands too small at the map's scale
// (an atoll, a reef island) grow as far as that needs.
function growLandForAircraft(m, aircraft) {
  const perPort = { 1: 4, 2: 6 };
  for (const side of [1, 2]) {
    const own = m.ports.filter((p) => p.owner === side);
    if (!own.length) continue;
    const need = aircraft[side] + (side === 2 ? 2 * own.length : 0) + 2;
    let grown = 0;
    for (;;) {
      const union = new Set(own.flatMap((p) => landNear(m, p)));
      const poorest = own.map((p) => ({ p, n: landNear(m, p).length })).sort((a, b) => a.n - b.n)[0];
      if (union.size >= need && poorest.n >= perPort[side]) break;
      // the port with the least land grows first; when it cannot, the next
      const order = own.slice().sort((a, b) => landNear(m, a).length - landNear(m, b).length);
      if (!order.some((p) => growIsland(m, p))) throw new Error(`no room to grow land near the ports of side ${side}`);
      ++grown;
    }
    if (grown) m.notes.push(`${grown} land cells grown near the ports of side ${side} for aircraft`);
  }
}

// ---- home areas

// The block a home area needs: 6 x 6 cells from its corner toward the heading, and 4 more
// columns for ships that overflow from the ally's area into it.
function homeBlock(x0, y0, heading) {
  const xa = heading === 0 ? x0 : x0 - 4;
  return { xa, xb: xa + 9, ya: y0, yb: y0 + 5 };
}

function blockFree(m, b, taken) {
  for (let y = b.ya; y <= b.yb; ++y)
    for (let x = b.xa; x <= b.xb; ++x)
      if (!m.freeSea(x, y) || m.fixed.has(`${x},${y}`) || taken.has(`${x},${y}`)) return false;
  return true;
}

// Corner of a home area at the west (heading 0) or east (heading 4) side: near the edge and
// the wished row, the row counting more.
function placeHome(m, heading, wishRow, taken) {
  const depth = Math.max(6, Math.floor(m.w / 3));
  let best = null;
  for (let step = 0; step < depth; ++step) {
    for (let y0 = 2; y0 + 5 <= m.h - 1; ++y0) {
      const x0 = heading === 0 ? 2 + step : m.w - 6 - step;
      const cost = Math.abs(y0 - wishRow) + 0.5 * step;
      if (best && cost >= best.cost) continue;
      const b = homeBlock(x0, y0, heading);
      if (b.xa >= 1 && b.xb <= m.w && blockFree(m, b, taken)) best = { x0, y0, b, cost };
    }
  }
  if (!best) throw new Error(`no open sea for a home area with heading ${heading}`);
  for (let y = best.b.ya; y <= best.b.yb; ++y) for (let x = best.b.xa; x <= best.b.xb; ++x) taken.add(`${x},${y}`);
  return { x0: best.x0, y0: best.y0 };
}

// ---- zones

// Cells around a zone centre where the computer's ships may be scattered at the start: on
// the map short of the last column and row, free sea, with room for a stern to the north.
function scatterCells(m, z) {
  const cx = z.x0 + Math.floor(z.size / 2), cy = z.y0 + Math.floor(z.size / 2);
  let n = 0;
  for (let dy = -4; dy <= 4; ++dy)
    for (let dx = -4; dx <= 4; ++dx) {
      const x = cx + dx, y = cy + dy;
      if (x >= 1 && y >= 2 && x <= m.w - 1 && y <= m.h - 1 && m.freeSea(x, y) && m.freeSea(x, y - 1)) ++n;
    }
  return n;
}

// The diagonal patrol lanes of a zone without a port run between its corners and points 4
// cells in from them; each end is pulled off land a few diagonal steps toward the other end.
// Every end must come to rest on water.
function diagonalEndsOnWater(m, z) {
  const X0 = z.x0, Y0 = z.y0, X1 = z.x0 + z.size - 1, Y1 = z.y0 + z.size - 1;
  const pairs = [
    [[X0, Y0], [X1, Y1]], [[X0, Y0 + 4], [X1 - 4, Y1]], [[X0 + 4, Y0], [X1, Y1 - 4]],
    [[X0, Y1], [X1, Y0]], [[X0 + 4, Y1], [X1, Y0 + 4]], [[X0, Y1 - 4], [X1 - 4, Y0]],
  ];
  const pull = (a, b) => {
    const p = [...a];
    for (let s = 0; s < 4 && m.isLand(p[0], p[1]); ++s) {
      p[0] += p[0] > b[0] ? -1 : 1;
      p[1] += p[1] > b[1] ? -1 : 1;
    }
    return p;
  };
  return pairs.every(([a, b]) => {
    const first = pull(a, b), second = pull(b, first);
    return !m.isLand(...first) && !m.isLand(...second);
  });
}

function seaShare(m, x0, y0, size) {
  let sea = 0;
  for (let y = y0; y < y0 + size; ++y) for (let x = x0; x < x0 + size; ++x) if (!m.isLand(x, y)) ++sea;
  return sea / (size * size);
}

// Where a garrison ship of a port zone ends up: walking along its row from a start cell until
// a free cell with a free cell north of it (a two-cell ship's stern).
function garrisonWalk(m, x, y, dx) {
  for (; x >= 1 && x <= m.w; x += dx) if (m.freeSea(x, y) && m.freeSea(x, y - 1)) return x;
  return null;
}

function portZoneAt(m, port) {
  let best = null;
  for (let y0 = Math.max(1, port.y - 5); y0 <= Math.min(port.y, m.h - 5); ++y0) {
    for (let x0 = Math.max(1, port.x - 5); x0 <= Math.min(port.x, m.w - 5); ++x0) {
      const walks = [garrisonWalk(m, x0 + 1, y0 + 1, 1), garrisonWalk(m, x0 + 4, y0 + 1, -1), garrisonWalk(m, x0 + 1, y0 + 4, 1)];
      if (walks.some((w) => w === null)) continue;
      const inside = walks.filter((w) => w >= x0 && w <= x0 + 5).length;
      const score = inside * 100 + seaShare(m, x0, y0, 6) * 36 - Math.abs(x0 + 2.5 - port.x) - Math.abs(y0 + 2.5 - port.y);
      if (!best || score > best.score) best = { x0, y0, score };
    }
  }
  if (!best) throw new Error(`no port zone for port ${port.name} at ${port.x},${port.y}`);
  return best;
}

const centre = (z) => [z.x0 + z.size / 2, z.y0 + z.size / 2];
const dist = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1]);

function layZones(m, tile) {
  const maxZones = 22;  // zones 5..26
  const budget = maxZones - m.ports.length;
  // Open zones, chosen one by one where they cover the most sea not yet covered, each with
  // enough sea at its centre for the groups scattered there at the start.
  let open = [];
  for (const size of [tile, tile - 6, 12].filter((s, i, a) => s >= 12 && a.indexOf(s) === i)) {
    const covered = Array.from({ length: m.h }, () => new Array(m.w).fill(false));
    const candidates = [];
    for (let y0 = 1; y0 + size - 1 <= m.h; y0 += 2)
      for (let x0 = 1; x0 + size - 1 <= m.w; x0 += 2) {
        const z = { size, x0, y0 };
        z.sea = seaShare(m, x0, y0, size);
        if (z.sea >= 0.35 && scatterCells(m, z) >= 20 && diagonalEndsOnWater(m, z)) candidates.push(z);
      }
    const gain = (z) => {
      let n = 0;
      for (let y = z.y0; y < z.y0 + size; ++y)
        for (let x = z.x0; x < z.x0 + size; ++x) if (!m.isLand(x, y) && !covered[y - 1][x - 1]) ++n;
      return n;
    };
    open = [];
    while (open.length < budget) {
      let best = null, bestGain = 0;
      for (const z of candidates) {
        const g = gain(z);
        if (g > bestGain) { best = z; bestGain = g; }
      }
      if (!best || bestGain < size * size * 0.3) break;
      open.push(best);
      for (let y = best.y0; y < best.y0 + size; ++y) for (let x = best.x0; x < best.x0 + size; ++x) covered[y - 1][x - 1] = true;
    }
    if (open.length >= 2 || (open.length && size === 12)) break;
  }
  if (!open.length) throw new Error('no open sea for a playable zone');
  open.sort((a, b) => a.y0 - b.y0 || a.x0 - b.x0);
  const portZones = m.ports.map((p, i) => ({ size: 6, ...portZoneAt(m, p), port: i + 1 }));
  // The links: first those of a tree that joins every open zone, then each port zone on the
  // nearest open zone with a slot left, then more open neighbours in the slots that remain.
  // Open zones come first in a link list, because a group choosing where to go only draws
  // from the leading slots.
  const opensOf = open.map(() => new Set());
  const inTree = new Set([0]);
  while (inTree.size < open.length) {
    let best = null;
    for (const a of inTree)
      for (let b = 0; b < open.length; ++b) {
        if (inTree.has(b)) continue;
        const d = dist(centre(open[a]), centre(open[b]));
        if (!best || d < best.d) best = { a, b, d };
      }
    inTree.add(best.b);
    opensOf[best.a].add(best.b);
    opensOf[best.b].add(best.a);
  }
  const portsOf = open.map(() => []);
  const used = (i) => opensOf[i].size + portsOf[i].length;
  for (const pz of portZones) {
    const order = open.map((z, i) => i).sort((a, b) => dist(centre(open[a]), centre(pz)) - dist(centre(open[b]), centre(pz)));
    const host = order.find((i) => used(i) < 5 && portsOf[i].length < 3) ?? order.find((i) => used(i) < 5);
    if (host === undefined) throw new Error(`no open zone has a link slot left for the zone of port ${pz.port}`);
    pz.host = host;
    portsOf[host].push(pz);
  }
  const links = open.map((z, i) => {
    const near = open.map((o, j) => j).filter((j) => j !== i && !opensOf[i].has(j))
      .filter((j) => dist(centre(open[j]), centre(z)) <= 1.6 * Math.max(open[j].size, z.size))
      .sort((a, b) => dist(centre(open[a]), centre(z)) - dist(centre(open[b]), centre(z)));
    const opens = [...opensOf[i], ...near].slice(0, 5 - portsOf[i].length).map((j) => open[j]);
    return [...opens, ...portsOf[i]];
  });
  m.zones = [...open, ...portZones];
  m.zones.forEach((z, i) => { z.number = 5 + i; });
  open.forEach((z, i) => { z.links = links[i].map((l) => l.number); z.port = 0; });
  for (const pz of portZones) pz.links = [open[pz.host].number];
  // the computer's groups leave their home areas for the nearest open zones
  for (const h of m.homes) {
    const hc = [h.x0 + (h.heading === 0 ? 3 : -1), h.y0 + 3];
    h.links = open.slice().sort((a, b) => dist(centre(a), hc) - dist(centre(b), hc)).slice(0, 3).map((z) => z.number);
  }
}

// ---- sea texture tiles

// Shallows, reefs, rocks and sandbanks along the coasts: at least two for every port (the
// port names need them), more on larger maps.
function layTextures(m, rng) {
  const want = Math.max(2 * m.ports.length + 4, Math.round((m.w * m.h) / 160));
  const homeCells = new Set();
  for (const h of m.homes) {
    const b = homeBlock(h.x0, h.y0, h.heading);
    for (let y = b.ya; y <= b.yb; ++y) for (let x = b.xa; x <= b.xb; ++x) homeCells.add(`${x},${y}`);
  }
  const ok = (x, y) => m.freeSea(x, y) && !m.fixed.has(`${x},${y}`) && !homeCells.has(`${x},${y}`) && !m.textures.has(`${x},${y}`);
  const coast = [], open = [];
  for (let y = 1; y <= m.h; ++y)
    for (let x = 1; x <= m.w; ++x) if (ok(x, y)) (coastal(m, x, y) ? coast : open).push([x, y]);
  for (let i = 0; i < want; ++i) {
    const fromCoast = coast.length && (rng.next() < 0.8 || !open.length);
    const list = fromCoast ? coast : open;
    if (!list.length) break;
    const [x, y] = list.splice(rng.int(list.length), 1)[0];
    // shallows 1..8 most often, then reefs 9..12, rocks 13..16 and sandbanks 17..20 by coasts
    const r = rng.next();
    const k = !fromCoast ? 1 + rng.int(8) : r < 0.5 ? 1 + rng.int(8) : r < 0.7 ? 9 + rng.int(4) : r < 0.85 ? 13 + rng.int(4) : 17 + rng.int(4);
    m.textures.set(`${x},${y}`, k);
  }
}

// The reef of an atoll: reef tiles on the sea cells of a ring round its lagoon.
function layReef(m, proj, lon, lat, km) {
  const [cx, cy] = proj.cellOf(lon, lat);
  const cellKm = Math.sqrt(proj.cellKm2);
  const r = km / cellKm;
  let n = 0;
  for (let y = Math.floor(cy - r - 1); y <= cy + r + 1; ++y)
    for (let x = Math.floor(cx - r - 1); x <= cx + r + 1; ++x) {
      const d = Math.hypot(x - cx, y - cy);
      if (Math.abs(d - r) < 0.5 && m.freeSea(x, y) && !m.fixed.has(`${x},${y}`)) m.textures.set(`${x},${y}`, 9 + (n++ % 4));
    }
}

// ---- land codes

function landCode(m, shapes, x, y, rng) {
  const l = (dx, dy) => (m.on(x + dx, y + dy) ? m.isLand(x + dx, y + dy) : true) ? 1 : 0;
  const key = `${l(0, -1)}${l(1, 0)}${l(0, 1)}${l(-1, 0)}`;
  if (key !== '1111') return shapes.byEdges.get(key);
  const sea = [['ne', 1, -1], ['se', 1, 1], ['sw', -1, 1], ['nw', -1, -1]].filter(([, dx, dy]) => !l(dx, dy));
  if (sea.length) return shapes.byNotch.get(sea[0][0]);
  return rng.next() < 0.18 ? rng.pick(shapes.variants) : shapes.interior;
}

module.exports = {
  readLandShapes, makeMap, joinWaters, growLandForAircraft, landWithin, placeNamedPort, placeInventedPort, placeHome,
  homeBlock, layZones, layTextures, layReef, diagonalEndsOnWater, landCode, scatterCells, garrisonWalk, coastal,
};
