// Every map the scenario table names: where it lies, its size and its ports.
//
// Real waters: west (longitude of the first column's west edge), north (latitude of the first
// row's north edge) and deg (degrees of longitude per cell; rows are scaled to keep cells
// square on the ground). Invented waters: a style and the fixed seed of the map's number.
//
// ports: in port-number order, so port p takes entry p of the texture row's name table.
// 'P' is a port of the player, 'C' of the computer; '*' keeps it major where the objective
// needs major ports. A port that has no name in the table, or whose name is a region, gives
// its place with at. homes: which side's home areas lie at the west edge ('P' the player's
// side and its ally, 'C' the computer's); rows: the wished row of the player's and the
// computer's home areas as a share of the map height. band (invented maps only): 'split'
// alternates the ports between the halves of the map, for maps that two scenarios play from
// opposite sides. land: cells made land by hand, where the coastlines show no island the
// scenario needs; reefs: rings of reef tiles (longitude, latitude, radius in km) round atolls.
'use strict';

const MAPS = [
  // ---- Hawaii
  { id: 521, w: 48, h: 48, west: -159.53, north: 22.72, deg: 0.125, homes: 'C', rows: [0.5, 0.1],
    ports: ['P*', 'P*', 'P*', 'P*', 'P*', { o: 'C', at: [-159.36, 21.96] }] },
  { id: 520, w: 48, h: 48, west: -160.4, north: 22.75, deg: 0.125, homes: 'P', rows: [0.15, 0.5],
    ports: ['C*', 'C*', 'C', 'C*', 'C', { o: 'P', at: [-160.10, 21.90] }] },
  { id: 522, w: 60, h: 48, west: -160.6, north: 22.9, deg: 0.12, homes: 'C', rows: [0.5, 0.15],
    ports: ['P', 'P', 'P', 'P', 'P', { o: 'C', at: [-160.10, 21.90] }] },
  // ---- Midway
  { id: 530, w: 96, h: 48, west: -178.36, north: 28.46, deg: 0.012, homes: 'C', rows: [0.5, 0.5], minShare: 0.15,
    land: [[-177.352, 28.204], [-177.385, 28.214], [-177.372, 28.200]], reefs: [[-177.37, 28.24, 6.5], [-178.30, 28.42, 4.5]], ports: ['P*', 'P*', 'P*', { o: 'C', at: [-178.295, 28.39] }] },
  { id: 531, w: 72, h: 48, west: -178.4, north: 28.6, deg: 0.0165, homes: 'C', rows: [0.5, 0.5], minShare: 0.15,
    land: [[-177.352, 28.204], [-177.385, 28.214], [-177.322, 28.212]], reefs: [[-177.37, 28.24, 6.5], [-178.30, 28.42, 4.5]], ports: ['P', 'P', 'P', { o: 'C', at: [-178.295, 28.39] }] },
  // ---- the eastern Pacific to the American coast
  { id: 495, w: 96, h: 42, west: -178.5, north: 40.5, deg: 0.646, homes: 'P', rows: [0.5, 0.6],
    ports: ['P', 'P', 'C*', 'C*'] },
  { id: 496, w: 96, h: 36, west: -179.2, north: 41, deg: 0.8, homes: 'C', rows: [0.5, 0.5],
    ports: ['C', 'P', 'P', 'P', 'P'] },
  // ---- the western Pacific
  { id: 500, w: 72, h: 96, west: 116, north: 37, deg: 0.694, homes: 'C', rows: [0.7, 0.3],
    ports: ['C', 'C', 'P', 'C', 'P'] },
  { id: 505, w: 78, h: 96, west: 116, north: 38, deg: 0.77, homes: 'C', rows: [0.7, 0.3],
    ports: ['C', 'C', 'P', 'C', 'P', 'C'] },
  { id: 508, w: 66, h: 96, west: 115, north: 38, deg: 0.76, homes: 'C', rows: [0.6, 0.35],
    ports: ['C', 'P', 'P', 'C', 'P'] },
  { id: 541, w: 72, h: 96, west: 117, north: 36.5, deg: 0.694, homes: 'C', rows: [0.75, 0.35],
    ports: ['C', 'C', 'P', 'C', 'P'] },
  // ---- the whole Pacific theatre, Japan to Auckland
  { id: 501, w: 78, h: 96, west: 118, north: 37.5, deg: 0.795, homes: 'P', rows: [0.35, 0.5],
    ports: ['P', 'P', 'C', 'P', 'C', 'P'] },
  { id: 507, w: 78, h: 96, west: 118, north: 37.5, deg: 0.795, homes: 'P', rows: [0.3, 0.6],
    ports: ['P', 'P', 'C*', 'P', 'C*', 'P', 'P', 'C*', 'P'] },
  { id: 506, w: 78, h: 96, west: 118.5, north: 37, deg: 0.79, homes: 'C', rows: [0.75, 0.3],
    ports: ['C', 'C', 'P', 'C', 'C'] },
  { id: 451, w: 78, h: 96, west: 118, north: 37.5, deg: 0.795, homes: 'C', rows: [0.45, 0.35],
    ports: ['P', 'C', 'P', 'C', 'P', 'C', 'P'] },
  // ---- the Philippines
  { id: 510, w: 96, h: 72, west: 118, north: 12.6, deg: 0.094, homes: 'C', rows: [0.45, 0.4],
    ports: ['C', 'P', 'C', 'C', 'P', 'C'] },
  { id: 511, w: 96, h: 60, west: 118.4, north: 13.2, deg: 0.094, homes: 'C', rows: [0.5, 0.5],
    ports: ['P', 'P', 'C'] },
  { id: 60, w: 72, h: 66, west: 121.8, north: 14.3, deg: 0.0625, homes: 'C', rows: [0.5, 0.5],
    ports: ['C', 'P'] },
  // ---- Malaya, Singapore and Java
  { id: 440, w: 96, h: 96, west: 98.5, north: 7, deg: 0.19, homes: 'P', rows: [0.75, 0.4],
    ports: ['C', 'C', { o: 'P', at: [105.67, -10.42], name: 'Christmas' }, 'C',
      { o: 'C*', at: [106.88, -6.10], name: 'Batavia' }, { o: 'C*', at: [110.42, -6.95], name: 'Semarang' },
      { o: 'C*', at: [112.73, -7.20], name: 'Surabaya' }] },
  { id: 551, w: 96, h: 84, west: 100, north: 5.1, deg: 0.167, homes: 'P', rows: [0.9, 0.45],
    ports: ['C', 'C', { o: 'P', at: [106.88, -6.10], name: 'Batavia' }] },
  { id: 361, w: 72, h: 72, west: 99, north: 7.5, deg: 0.097, homes: 'C', rows: [0.3, 0.5],
    ports: ['C', 'C', { o: 'P', at: [100.6, 7.2], name: 'Singora' }, 'C'] },
  { id: 360, w: 78, h: 66, west: 99.5, north: 7, deg: 0.096, homes: 'C', rows: [0.3, 0.5],
    ports: ['C*', 'C*', { o: 'P', at: [106.22, 3.21], name: 'Anambas' }, 'P'] },
  { id: 252, w: 96, h: 66, west: 95, north: 7.3, deg: 0.104, homes: 'C', rows: [0.8, 0.3],
    ports: ['P', 'P', { o: 'C', at: [98.68, 3.78], name: 'Belawan' }, 'C'] },
  { id: 442, w: 84, h: 72, west: 99, north: 8, deg: 0.107, homes: 'C', rows: [0.3, 0.5],
    ports: ['C', 'C', { o: 'P', at: [100.6, 7.2], name: 'Singora' }, 'C'] },
  // ---- the Channel
  { id: 303, w: 96, h: 60, west: -6, north: 51.7, deg: 0.1, homes: 'P', rows: [0.6, 0.2],
    ports: ['C', 'C', 'C', 'P', 'P', 'P'] },
  { id: 391, w: 72, h: 48, west: -3.5, north: 51.6, deg: 0.083, homes: 'P', rows: [0.55, 0.3],
    ports: ['P*', 'P*', 'P*', 'C', 'C', 'C'] },
  { id: 452, w: 84, h: 60, west: -5.5, north: 51.0, deg: 0.0833, homes: 'P', rows: [0.8, 0.3],
    ports: ['C', 'C', 'C', 'P', 'P'] },
  { id: 400, w: 78, h: 54, west: -2.8, north: 51.6, deg: 0.077, homes: 'C', rows: [0.2, 0.4],
    ports: ['C', 'C', 'C', 'P', 'P', 'P'] },
  { id: 241, w: 90, h: 60, west: -5.5, north: 51.7, deg: 0.0944, homes: 'C', rows: [0.25, 0.5],
    ports: ['C', 'C', 'C', 'P', 'P', 'P'] },
  // ---- Italy
  { id: 82, w: 96, h: 96, west: 5.5, north: 46, deg: 0.12, homes: 'P', rows: [0.6, 0.75],
    ports: ['C*', 'C', 'C', 'C*', 'P', 'C*'] },
  { id: 480, w: 84, h: 96, west: 7, north: 46.2, deg: 0.13, homes: 'P', rows: [0.75, 0.85],
    ports: ['C', 'C', 'P', 'P', 'P', 'C'] },
  { id: 490, w: 96, h: 90, west: 9, north: 46, deg: 0.12, homes: 'C', rows: [0.8, 0.5],
    ports: ['C', 'C', 'P', 'P', 'C', 'P'] },
  // ---- New Guinea, the Solomons, the Coral Sea and Australia
  { id: 550, w: 60, h: 72, west: 141.6, north: -3.5, deg: 0.373, homes: 'P', rows: [0.3, 0.2],
    ports: ['P', 'C', 'C', 'P', 'P'] },
  { id: 552, w: 72, h: 90, west: 141, north: -3, deg: 0.306, homes: 'C', rows: [0.15, 0.5],
    ports: ['C*', 'P', 'C', 'C*', 'C*'] },
  { id: 553, w: 96, h: 54, west: 138, north: -1.5, deg: 0.25, homes: 'P', rows: [0.8, 0.3],
    ports: ['P', 'C', 'C', 'P'] },
  { id: 554, w: 72, h: 96, west: 141, north: -2.8, deg: 0.375, homes: 'C', rows: [0.8, 0.1],
    ports: ['P', 'C', 'C', 'P', 'P', 'P'] },
  { id: 61, w: 96, h: 60, west: 146.5, north: -2.9, deg: 0.172, homes: 'P', rows: [0.2, 0.8],
    ports: ['C', 'P', 'P'] },
  // ---- Japan, the Ryukyus and the Bonins
  { id: 540, w: 54, h: 96, west: 126.5, north: 44.6, deg: 0.37, homes: 'C', rows: [0.85, 0.5],
    ports: ['C', 'C', 'C', 'C', 'C', 'C', 'C', { o: 'C*', at: [141.32, 24.76], name: 'Iwo Jima' },
      { o: 'C*', at: [142.19, 27.09], name: 'Chichi' }, { o: 'P', at: [145.72, 15.20], name: 'Saipan' }] },
  { id: 560, w: 78, h: 96, west: 126.5, north: 44.6, deg: 0.256, homes: 'C', rows: [0.8, 0.35],
    ports: ['C', 'C', 'C*', 'C*', 'C*', 'C*', 'P'] },
  { id: 561, w: 84, h: 96, west: 123.5, north: 44.6, deg: 0.268, homes: 'C', rows: [0.85, 0.4],
    ports: ['C', 'C', 'C', 'C', 'C', 'C', 'C*', { o: 'C*', at: [129.49, 28.38], name: 'Amami' },
      { o: 'C*', at: [125.28, 24.80], name: 'Miyako' }, { o: 'P', at: [127.25, 26.15], name: 'Kerama' }] },
  { id: 497, w: 78, h: 96, west: 122, north: 44.6, deg: 0.263, homes: 'C', rows: [0.85, 0.6],
    ports: ['C', 'C', 'C', 'C', 'C', 'C', 'P'] },
  { id: 542, w: 72, h: 96, west: 125, north: 45, deg: 0.29, homes: 'C', rows: [0.8, 0.45],
    ports: ['C', 'C', 'C', 'C', 'C', 'C', 'P'] },
  // ---- invented archipelagos (code-word port names)
  { id: 220, w: 72, h: 72, invent: 'islands', ports: ['P*', 'C*', 'C*', 'C*', 'P'] },
  { id: 91, w: 60, h: 60, invent: 'volcanic', ports: ['P*', 'P*', 'P*', 'P*', 'C'] },
  { id: 90, w: 96, h: 96, invent: 'islands', ports: ['P*', 'C*', 'C*', 'C*'] },
  { id: 251, w: 48, h: 48, invent: 'islands', ports: ['P', 'C*', 'C*'] },
  { id: 240, w: 72, h: 54, invent: 'islands', ports: ['P', 'C', 'P', 'C'] },
  { id: 410, w: 60, h: 48, invent: 'islands', ports: ['P', 'C*', 'C*', 'P'] },
  { id: 102, w: 96, h: 72, invent: 'islands', band: 'split', ports: ['P', 'C', 'C', 'P'] },
  { id: 450, w: 84, h: 84, invent: 'islands', ports: ['P', 'C', 'P', 'C'] },
  { id: 392, w: 72, h: 72, invent: 'islands', ports: ['P', 'C', 'P', 'C', 'P', 'C'] },
  { id: 470, w: 96, h: 96, invent: 'islands', ports: ['P', 'P', 'C', 'C'] },
  { id: 383, w: 66, h: 66, invent: 'islands', band: 'split', ports: ['P', 'C', 'C', 'P'] },
  { id: 304, w: 96, h: 60, invent: 'islands', ports: ['P', 'C', 'P', 'C'] },
];

module.exports = { MAPS };
