// Writes every map file of the scenario table (BAZE/ZEM/F<n>_OST.TXT) and a picture of each.
//   node generate.js <data folder> <picture folder>
'use strict';
const fs = require('fs');
const path = require('path');
const { MAPS } = require('./maps');
const { PORT_NAMES, PLACES } = require('./places');
const { seeded } = require('./rng');
const geo = require('./geo');
const { inventArchipelago, drawIsland } = require('./invent');
const L = require('./layout');
const { writePicture, writeOverview } = require('./picture');
const { readAircraft } = require('./forces');

const SHARED = path.join(__dirname, '..', 'shared');

function readTsv(file) {
  const lines = fs.readFileSync(path.join(SHARED, file), 'utf8').split('\n').filter((l) => l && !l.startsWith('#'));
  const head = lines.shift().split('\t');
  return lines.map((l) => Object.fromEntries(l.split('\t').map((v, i) => [head[i], v])));
}

const ally = (side) => ({ 1: 3, 3: 1, 2: 4, 4: 2 })[side];

// What the scenario rows of one map ask of it.
function rowsOf(mapId, waters, needs, aircraftOf) {
  const rows = needs.filter((r) => +r.map === mapId);
  if (!rows.length) throw new Error(`map ${mapId}: no scenario row plays on it`);
  const textureRows = new Set(waters.filter((w) => +w.map === mapId).map((w) => +w.texture_row));
  if (textureRows.size !== 1) throw new Error(`map ${mapId}: its rows disagree on the texture row`);
  const fixed = [];
  for (const r of rows)
    if (r.fixed_sea_cells && r.fixed_sea_cells !== '-')
      for (const c of r.fixed_sea_cells.split(' ')) fixed.push(c.split(',').map(Number));
  // the most aircraft any scenario on the map brings to the player's and the computer's ports
  const aircraft = { 1: 0, 2: 0 };
  for (const r of rows) {
    aircraft[1] = Math.max(aircraft[1], aircraftOf(+r.code));
    aircraft[2] = Math.max(aircraft[2], aircraftOf(+r.code + 1));
  }
  return { rows, textureRow: [...textureRows][0], fixed, aircraft, waters: waters.find((w) => +w.map === mapId).waters };
}

function portList(plan, textureRow) {
  const names = PORT_NAMES[textureRow];
  return plan.ports.map((p, i) => {
    const o = typeof p === 'string' ? { o: p } : p;
    const tableName = names[i] || '';
    const name = o.name || tableName;
    const at = o.at || PLACES[tableName];
    return { owner: o.o[0] === 'P' ? 1 : 2, major: o.o.endsWith('*'), name, tableName, at };
  });
}

function build(plan, info) {
  const rng = seeded(plan.id * 7919 + 104729);
  let land, proj = null;
  if (plan.invent) {
    land = inventArchipelago(plan.w, plan.h, rng, plan.invent);
  } else {
    proj = geo.projection(plan);
    land = geo.rasterise(proj, plan.minShare ?? 0.45);
  }
  const m = L.makeMap(plan.w, plan.h, land);
  m.proj = proj;
  for (const [lon, lat] of plan.land || []) m.setLand(...proj.cellOf(lon, lat), true);
  for (const [x, y] of info.fixed) {
    if (m.isLand(x, y)) m.notes.push(`fixed placement cell ${x},${y} cleared of land`);
    m.setLand(x, y, false);
    m.fixed.add(`${x},${y}`);
  }
  for (const [lon, lat, km] of plan.reefs || []) L.layReef(m, proj, lon, lat, km);
  const joined = L.joinWaters(m);
  if (joined.filled) m.notes.push(`${joined.filled} cells of enclosed water filled`);
  if (joined.carved) m.notes.push(`${joined.carved} cells of strait opened`);

  const ports = portList(plan, info.textureRow);
  const westIsPlayer = (plan.homes || 'P') === 'P';
  ports.forEach((port, i) => {
    if (plan.invent) {
      const westBand = [0.14, 0.48], eastBand = [0.52, 0.86];
      const west = plan.band === 'split' ? i % 2 === 0 : (port.owner === 1) === westIsPlayer;
      L.placeInventedPort(m, port, rng, west ? westBand : eastBand, drawIsland);
    } else {
      if (!port.at) throw new Error(`map ${plan.id}: port ${i + 1} (${port.name}) has no place`);
      L.placeNamedPort(m, port, ...proj.exactCellOf(...port.at));
    }
  });
  // How far each named port stands from the cell of its real harbour, in cells.
  m.portOffsets = plan.invent ? [] : m.ports.map((p, i) => {
    const [x0, y0] = proj.cellOf(...ports[i].at);
    return { port: i + 1, name: ports[i].name, cells: Math.max(Math.abs(p.x - x0), Math.abs(p.y - y0)), at: [p.x, p.y], harbour: [x0, y0] };
  });
  L.growLandForAircraft(m, info.aircraft);
  const after = L.joinWaters(m);
  if (after.filled || after.carved) m.notes.push(`after the ports: ${after.filled} cells filled, ${after.carved} opened`);

  // home areas: zone 1 the first row's player side, 2 its enemy, 3 and 4 their allies
  const first = info.rows[0];
  const sides = [+first.player_side, +first.enemy_side];
  sides.push(ally(sides[0]), ally(sides[1]));
  const rows = plan.rows || [0.5, 0.5];
  const taken = new Set();
  m.homes = sides.map((side, i) => {
    const playerAlliance = i % 2 === 0;
    const heading = playerAlliance === westIsPlayer ? 0 : 4;
    const wish = Math.round(rows[playerAlliance ? 0 : 1] * (m.h - 6)) + 1;
    const h = L.placeHome(m, heading, Math.max(2, Math.min(m.h - 6, wish + (i >= 2 ? 7 : 0))), taken);
    return { number: i + 1, side, heading, ...h };
  });
  L.layZones(m, Math.min(m.w, m.h) >= 60 ? 24 : 18);
  L.layTextures(m, rng);
  const shapes = L.readLandShapes();
  m.codes = Array.from({ length: m.h }, (_, y) => Array.from({ length: m.w }, (_, x) =>
    (m.isLand(x + 1, y + 1) ? L.landCode(m, shapes, x + 1, y + 1, rng) : 0)));
  return m;
}

// ---- the checks the game relies on

function check(m, info) {
  const errors = [];
  const fail = (s) => errors.push(s);
  if (m.w % 6 || m.h % 6 || m.w < 24 || m.h < 24 || m.w > 96 || m.h > 96) fail(`size ${m.w}x${m.h}`);
  if (m.ports.length > 25) fail('more than 25 ports');
  if (m.textures.size < 2 * m.ports.length) fail('fewer texture tiles than twice the ports');
  m.ports.forEach((p, i) => {
    if (m.isLand(p.x, p.y)) fail(`port ${i + 1} on land`);
    if (!L.landWithin(m, p.x, p.y, 3)) fail(`port ${i + 1} has no land within 3 cells`);
  });
  for (const k of m.fixed) {
    const [x, y] = k.split(',').map(Number);
    if (!m.freeSea(x, y)) fail(`fixed placement cell ${k} is not open sea`);
  }
  for (const h of m.homes) {
    const b = L.homeBlock(h.x0, h.y0, h.heading);
    for (let y = b.ya; y <= b.yb; ++y)
      for (let x = b.xa; x <= b.xb; ++x) if (!m.freeSea(x, y)) fail(`home area ${h.number} not open sea at ${x},${y}`);
  }
  const zones = m.zones;
  zones.forEach((z, i) => {
    if (z.number !== 5 + i) fail('zones not numbered from 5 without gaps');
    if (z.size % 6) fail(`zone ${z.number} size ${z.size}`);
    if (z.x0 < 1 || z.y0 < 1 || z.x0 + z.size - 1 > m.w || z.y0 + z.size - 1 > m.h) fail(`zone ${z.number} leaves the map`);
    if (z.size > 6 && L.scatterCells(m, z) < 20) fail(`zone ${z.number} has too little sea at its centre`);
    if (z.size > 6 && !L.diagonalEndsOnWater(m, z)) fail(`zone ${z.number} has a diagonal lane end on land`);
  });
  if (zones.length + 4 > 26) fail('more than 26 zones');
  if (!zones.some((z) => z.size > 6)) fail('no zone larger than 6');
  m.ports.forEach((p, i) => {
    const z = zones.find((q) => q.size === 6 && q.port === i + 1);
    if (!z) { fail(`port ${i + 1} has no port zone`); return; }
    if (p.x < z.x0 || p.x > z.x0 + 5 || p.y < z.y0 || p.y > z.y0 + 5) fail(`port ${i + 1} outside its zone`);
  });
  // every port zone is reached from every home area along the links
  const byNumber = new Map([...m.homes, ...zones].map((z) => [z.number, z]));
  for (const h of m.homes) {
    const seen = new Set([h.number]);
    const queue = [h.number];
    while (queue.length) for (const l of byNumber.get(queue.shift()).links) if (l && !seen.has(l)) { seen.add(l); queue.push(l); }
    for (const z of zones) if (!seen.has(z.number)) fail(`zone ${z.number} cannot be reached from home area ${h.number}`);
  }
  // what each scenario row on the map needs
  for (const r of info.rows) {
    const mine = m.ports.filter((p) => p.owner === 1), theirs = m.ports.filter((p) => p.owner === 2);
    if (!mine.length || !theirs.length) fail(`row ${r.row}: both sides need a port`);
    const sides = m.homes.map((h) => h.side);
    if (!sides.includes(+r.player_side) || !sides.includes(+r.enemy_side)) fail(`row ${r.row}: a side has no home area`);
    const kind = +r.objective.split(' ')[0];
    if (kind === 1 && !theirs.some((p) => p.major)) fail(`row ${r.row}: no computer major port to conquer`);
    const hold = /hold (\d+)/.exec(r.objective);
    if (kind === 2 && mine.filter((p) => p.major).length < +hold[1]) fail(`row ${r.row}: too few player major ports to hold`);
    if (r.escort_goal_port !== '-' && !m.ports[+r.escort_goal_port - 1]) fail(`row ${r.row}: no escort goal port`);
  }
  return errors;
}

// ---- the map file

function mapFile(plan, m, info) {
  const out = [`${m.w} ${m.h}`];
  for (let y = 1; y <= m.h; ++y)
    for (let x = 1; x <= m.w; ++x) if (m.codes[y - 1][x - 1]) out.push(`1 ${m.codes[y - 1][x - 1] - 542} ${x} ${y} L`);
  for (const [k, tile] of m.textures) out.push(`1 ${tile + 100} ${k.replace(',', ' ')} T`);
  for (const p of m.ports) {
    const code = (p.owner === 1 ? 1 : 2) + (p.major ? 0 : 2);
    out.push(`1 ${code} ${p.x} ${p.y} ${(p.name || 'PORT').toUpperCase().replace(/ /g, '_').slice(0, 10)}`);
  }
  out.push('0 0 0 0 END');
  out.push(`0 map ${plan.id}: ${plan.invent ? 'an invented archipelago' : info.waters}, texture row ${info.textureRow}`);
  out.push(`0 ${plan.invent ? `drawn from the fixed seed of map ${plan.id}` : 'coastlines from Natural Earth 1:10m land (public domain)'} by tools/maps`);
  out.push('0 zones: number size x0 y0 link1..link5 side port');
  const line = (z, size, side) => [z.number, size, z.x0, z.y0, ...[0, 1, 2, 3, 4].map((i) => z.links[i] || 0), side, z.port || 0].join(' ');
  for (const h of m.homes) out.push(line(h, h.heading, h.side));
  for (const z of m.zones) out.push(line(z, z.size, 1));
  out.push('0 0 0 0 0 0 0 0 0 0 0');
  return out.join('\n') + '\n';
}

function main() {
  const [dataDir, pictureDir] = process.argv.slice(2);
  if (!dataDir || !pictureDir) throw new Error('usage: node generate.js <data folder> <picture folder>');
  const waters = readTsv('scenario_waters.tsv'), needs = readTsv('scenario_needs.tsv');
  const zem = path.join(dataDir, 'BAZE', 'ZEM');
  // the starting forces are authored beside the maps; their aircraft need land at the ports
  const aircraftOf = readAircraft(path.join(dataDir, 'BAZE', 'TAKT.TXT'));
  fs.mkdirSync(zem, { recursive: true });
  fs.mkdirSync(pictureDir, { recursive: true });
  const wanted = new Set(needs.map((r) => +r.map));
  const plans = MAPS.filter((s) => process.env.ONLY ? process.env.ONLY.split(',').includes(String(s.id)) : true);
  for (const id of wanted) if (!MAPS.some((s) => s.id === id)) throw new Error(`map ${id} is named by the scenarios but not drawn`);
  let failed = 0;
  const pictures = [];
  const harbours = ['# The cell of the real harbour of every port of the maps of real waters, as the map generator',
    '# finds it; tests/maps holds each port to within one cell of it.',
    'map\tport\tname\tharbour_x\tharbour_y'];
  for (const plan of plans) {
    const info = rowsOf(plan.id, waters, needs, aircraftOf);
    let m;
    try {
      m = build(plan, info);
    } catch (e) {
      console.error(`F${plan.id}_OST.TXT: ${e.message}`);
      ++failed;
      continue;
    }
    const errors = check(m, info);
    for (const e of errors) console.error(`F${plan.id}_OST.TXT: ${e}`);
    if (errors.length) ++failed;
    for (const n of m.notes) console.log(`F${plan.id}_OST.TXT: ${n}`);
    for (const o of m.portOffsets) harbours.push(`${plan.id}\t${o.port}\t${o.name}\t${o.harbour[0]}\t${o.harbour[1]}`);
    for (const o of m.portOffsets)
      if (o.cells > 1) console.log(`F${plan.id}_OST.TXT: port ${o.port} (${o.name || 'unnamed'}) stands ${o.cells} cells from its harbour (at ${o.at}, the harbour's cell ${o.harbour})`);
    fs.writeFileSync(path.join(zem, `F${plan.id}_OST.TXT`), mapFile(plan, m, info));
    pictures.push({ id: plan.id, file: writePicture(path.join(pictureDir, `F${plan.id}.png`), m, 6), m });
  }
  if (!process.env.ONLY) {
    writeOverview(path.join(pictureDir, 'overview.png'), pictures);
    fs.writeFileSync(path.join(__dirname, '..', 'shared', 'port_harbours.tsv'), harbours.join('\n') + '\n');
  }
  console.log(`${plans.length - failed} maps written, ${failed} with faults`);
  if (failed) process.exit(1);
}

main();
