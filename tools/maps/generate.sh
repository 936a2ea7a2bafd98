#!/bin/sh
# Draws the game's map files into data/BAZE/ZEM and a picture of each into tools/maps/out.
# Needs the npm registry once, for the coastlines (world-atlas) and the picture writer.
set -e
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
npm ci --no-audit --no-fund --loglevel=error
node generate.js "$here/../../data" "$here/out"
