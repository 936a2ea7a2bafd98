// Pictures of the generated maps for looking at: land, coast, ports, texture tiles, zones and
// home areas, and one sheet with every map.
'use strict';
const fs = require('fs');
const { PNG } = require('pngjs');
const { homeBlock } = require('./layout');

const COLOURS = {
  sea: [40, 90, 170], line: [55, 105, 185], texture: [90, 150, 210], land: [70, 140, 70],
  coast: [150, 170, 90], player: [255, 220, 0], computer: [230, 40, 40], fixed: [0, 0, 0],
  open: [255, 255, 255], portZone: [255, 150, 0], home: [230, 80, 230],
};

function canvas(w, h) {
  const png = new PNG({ width: w, height: h });
  const put = (x, y, [r, g, b]) => {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    const i = (y * w + x) * 4;
    png.data[i] = r; png.data[i + 1] = g; png.data[i + 2] = b; png.data[i + 3] = 255;
  };
  const rect = (x0, y0, x1, y1, c) => { for (let y = y0; y < y1; ++y) for (let x = x0; x < x1; ++x) put(x, y, c); };
  const outline = (x0, y0, x1, y1, c) => {
    for (let x = x0; x < x1; ++x) { put(x, y0, c); put(x, y1 - 1, c); }
    for (let y = y0; y < y1; ++y) { put(x0, y, c); put(x1 - 1, y, c); }
  };
  return { png, put, rect, outline };
}

// The map at s pixels a cell, drawn at (ox, oy) of the canvas.
function drawMap(cv, m, s, ox, oy, withZones) {
  for (let y = 1; y <= m.h; ++y)
    for (let x = 1; x <= m.w; ++x) {
      const code = m.codes[y - 1][x - 1];
      let c = x % 8 === 0 || y % 8 === 0 ? COLOURS.line : COLOURS.sea;
      if (code) c = code === 570 || code >= 575 ? COLOURS.land : COLOURS.coast;
      else if (m.textures.has(`${x},${y}`)) c = COLOURS.texture;
      cv.rect(ox + (x - 1) * s, oy + (y - 1) * s, ox + x * s, oy + y * s, c);
    }
  for (const k of m.fixed) {
    const [x, y] = k.split(',').map(Number);
    cv.rect(ox + (x - 1) * s + 1, oy + (y - 1) * s + 1, ox + x * s - 1, oy + y * s - 1, COLOURS.fixed);
  }
  if (withZones) {
    for (const z of m.zones) {
      const c = z.size === 6 ? COLOURS.portZone : COLOURS.open;
      cv.outline(ox + (z.x0 - 1) * s, oy + (z.y0 - 1) * s, ox + (z.x0 - 1 + z.size) * s, oy + (z.y0 - 1 + z.size) * s, c);
    }
    for (const h of m.homes) {
      const b = homeBlock(h.x0, h.y0, h.heading);
      cv.outline(ox + (b.xa - 1) * s, oy + (b.ya - 1) * s, ox + b.xb * s, oy + b.yb * s, COLOURS.home);
      const cx = ox + (h.x0 - 1) * s, cy = oy + (h.y0 - 1) * s;
      cv.rect(cx, cy, cx + s, cy + s, COLOURS.home);
    }
  }
  for (const p of m.ports) {
    const c = p.owner === 1 ? COLOURS.player : COLOURS.computer;
    const x0 = ox + (p.x - 1) * s, y0 = oy + (p.y - 1) * s;
    cv.rect(x0 - (s > 2 ? 1 : 0), y0 - (s > 2 ? 1 : 0), x0 + s + (s > 2 ? 1 : 0), y0 + s + (s > 2 ? 1 : 0), [0, 0, 0]);
    cv.rect(x0, y0, x0 + s, y0 + s, c);
  }
}

function writePicture(file, m, s) {
  const cv = canvas(m.w * s, m.h * s);
  drawMap(cv, m, s, 0, 0, true);
  fs.writeFileSync(file, PNG.sync.write(cv.png));
  return file;
}

// Every map side by side at 2 pixels a cell, 8 to a row, in the order of the list.
function writeOverview(file, maps) {
  const s = 2, cell = 96 * s + 6, perRow = 8;
  const rows = Math.ceil(maps.length / perRow);
  const cv = canvas(perRow * cell, rows * cell);
  cv.rect(0, 0, perRow * cell, rows * cell, [20, 20, 20]);
  maps.forEach(({ m }, i) => drawMap(cv, m, s, (i % perRow) * cell + 3, Math.floor(i / perRow) * cell + 3, false));
  fs.writeFileSync(file, PNG.sync.write(cv.png));
}

module.exports = { writePicture, writeOverview };
