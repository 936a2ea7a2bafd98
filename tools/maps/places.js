// The port names of each texture row, as the game shows them, and where the real ones lie.
'use strict';

const PORT_NAMES = {
  1: ['Alfa', 'Bravo', 'Charlie', 'Delta', 'Echo', 'Baker', 'Fox', 'Golf'],
  2: ['Fox', 'Golf', 'Hotel', 'India', 'Juliet', 'Jig', 'Lima', 'King'],
  3: ['Lima', 'King', 'Nan', 'Mike', 'Oscar', 'Papa', 'Queen', 'Romeo'],
  4: ['Queen', 'Romeo', 'Roger', 'Sierra', 'Sugar', 'Tango', 'Victor', 'Whiskey'],
  5: ['Victor', 'Whiskey', 'Yankee', 'Zulu', 'Uncle', 'Zebra', 'Alfa', 'Bravo'],
  6: ['Livorno', 'Venice', 'Vieste', 'Salerno', 'Arbatax', 'Messina'],
  7: ['Weymouth', 'Newport', 'Brighton', 'Cherbourg', 'Dieppe', 'Calais'],
  8: ['Singapore', 'Kuala Lumpur', '', 'Baharu'],
  9: ['Tokio', 'Philipines', 'Brisbane', 'Saipan', 'Guadalcanal', 'Tarawa', 'Midway', 'Hawai', 'Samoa', 'Los Angeles'],
  10: ['Guimaras', 'Leyte', 'Princesa', 'Zamboanga', 'Butuan', 'Mindanao'],
  11: ['Pearl Harbor', 'Honolulu', 'Wailuku', 'Hilo', 'Mauna'],
  12: ['Spit', 'Sand Island', 'Eastern Isle'],
  13: ['Tokio', 'Philipines', 'Brisbane', 'Saipan', 'Guadalcanal', 'Tarawa', 'Wake', 'Tuvalu', 'Truk', 'Auckland'],
  14: ['Kama Rock', 'Kitano', 'Tachiva', 'Mingami', 'Tobishi'],
  15: ['Midway', 'Hawai', 'San Francisc', 'Los Angeles', 'Guadalajara', 'Samoa'],
  16: ['Moresby', 'Rabaul', 'Guadalcanal', 'Cape York', 'Brisbane', 'Sydney', 'Auckland'],
  17: ['Sapporo', 'Hokkaido', 'Sendai', 'Akita', 'Fukuoka', 'Tokio', 'Okinawa'],
};

// [longitude, latitude] of the harbour each real name stands for. Where a name is a region or
// an inland city, the harbour that served it.
const PLACES = {
  Livorno: [10.30, 43.55], Venice: [12.34, 45.43], Vieste: [16.18, 41.88], Salerno: [14.75, 40.67],
  Arbatax: [9.70, 39.94], Messina: [15.56, 38.19],
  Weymouth: [-2.45, 50.61], Newport: [-1.29, 50.76], Brighton: [-0.14, 50.82],
  Cherbourg: [-1.62, 49.65], Dieppe: [1.08, 49.93], Calais: [1.85, 50.96],
  Singapore: [103.82, 1.26], 'Kuala Lumpur': [101.39, 3.00], Baharu: [102.24, 6.13],
  Tokio: [139.70, 35.45], Philipines: [120.95, 14.58], Brisbane: [153.17, -27.38],
  Saipan: [145.72, 15.20], Guadalcanal: [160.00, -9.42], Tarawa: [172.98, 1.42],
  Midway: [-177.37, 28.21], Hawai: [-157.95, 21.33], Samoa: [-171.76, -13.83],
  'Los Angeles': [-118.26, 33.73], 'San Francisc': [-122.40, 37.80], Guadalajara: [-104.32, 19.05],
  Wake: [166.63, 19.29], Tuvalu: [179.19, -8.52], Truk: [151.78, 7.42], Auckland: [174.78, -36.84],
  Guimaras: [122.62, 10.58], Leyte: [125.00, 11.24], Princesa: [118.73, 9.74],
  Zamboanga: [122.07, 6.90], Butuan: [125.34, 8.97], Mindanao: [125.62, 7.07],
  'Pearl Harbor': [-157.97, 21.36], Honolulu: [-157.87, 21.30], Wailuku: [-156.47, 20.90],
  Hilo: [-155.07, 19.73], Mauna: [-155.83, 20.03],
  Spit: [-177.352, 28.207], 'Sand Island': [-177.375, 28.207], 'Eastern Isle': [-177.329, 28.209],
  Moresby: [147.15, -9.48], Rabaul: [152.18, -4.20], 'Cape York': [142.50, -10.70],
  Sydney: [151.25, -33.85],
  Sapporo: [141.00, 43.20], Hokkaido: [140.72, 41.78], Sendai: [141.03, 38.32], Akita: [140.07, 39.75],
  Fukuoka: [130.40, 33.60], Okinawa: [127.68, 26.21],
};

module.exports = { PORT_NAMES, PLACES };
