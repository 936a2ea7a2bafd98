// How many aircraft each side brings to a scenario, read from the starting forces the way the
// game reads them: the first line whose first integer is the key, then 81 integers.
'use strict';
const fs = require('fs');

function readAircraft(file) {
  if (!fs.existsSync(file)) return () => 0;
  const lines = fs.readFileSync(file, 'latin1').split(/\r?\n/);
  const cache = new Map();
  return (key) => {
    if (cache.has(key)) return cache.get(key);
    let count = 0;
    const at = lines.findIndex((l) => parseInt(l.trim(), 10) === key);
    if (at >= 0) {
      const values = lines.slice(at + 1).join(' ').trim().split(/\s+/).slice(0, 81).map(Number);
      for (let g = 0; g < 20; ++g)
        for (const [t, c] of [[values[1 + 4 * g], values[2 + 4 * g]], [values[3 + 4 * g], values[4 + 4 * g]]])
          if (t >= 80 && t <= 89) count += c;
    }
    cache.set(key, count);
    return count;
  };
}

module.exports = { readAircraft };
