#!/usr/bin/env python3
"""Writes the regression inputs of the fuzz targets that are made from shipped files and seeds.

Each input shows one fault a loader had; those under a "refused" folder must be refused.
Run from the source folder after ./test.sh (it reads build-test/fuzz/seeds):
    tests/fuzz/make_regressions.py
"""
import os
import struct

SEEDS = "build-test/fuzz/seeds"
OUT = "tests/fuzz/regressions"
REC = 56


def put(target, name, data):
    path = os.path.join(OUT, target, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(bytes(data))


def seed(target, name):
    with open(os.path.join(SEEDS, target, name), "rb") as f:
        return bytearray(f.read())


def patched(data, changes):
    out = bytearray(data)
    for at, values in changes:
        out[at:at + len(values)] = bytes(values)
    return out


def word(v):
    return [v & 0xFF, v >> 8]


# Scenario file: an objective's unit type beyond the unit table.
fls = seed("scenario", "BAZE_SCEN_SCENARIO.FLS")
put("scenario", "refused/objective-type-200.fls", patched(fls, [(168 * 2 + 0x5A + 5, [200])]))
put("scenario", "refused/second-objective-type-151.fls", patched(fls, [(0x65 + 5, [151])]))

# LEVEL.TXT: numbers that overflowed the drawing, and lines no box holds.
put("level", "refused/badge-level-2147483647.txt", b"2147483647 5 10 1\n")
put("level", "refused/badge-level-40.txt", b"1 3 1 43\n40 5 10 1\n")
put("level", "refused/sample-column-6.txt", b"2 6 1 63\n")
put("level", "refused/negative-level.txt", b"-2147483647 1 1 63\n")


# JPEG: headers that ask for more than the screen; a progressive picture of 600 scans; a file cut short.
def sof_at(data):
    for i in range(2, len(data) - 9):
        if data[i] == 0xFF and data[i + 1] in (0xC0, 0xC2):
            return i + 5
    raise SystemExit("no frame header")


def sized(data, w, h):
    at = sof_at(data)
    return patched(data, [(at, [h >> 8, h & 0xFF, w >> 8, w & 0xFF])])


small = seed("jpeg", "small.jpg")
put("jpeg", "refused/65000x65000.jpg", sized(small, 65000, 65000))
put("jpeg", "refused/801x600.jpg", sized(small, 801, 600))
put("jpeg", "800x600.jpg", sized(small, 800, 600))
put("jpeg", "refused/cut-short.jpg", small[:len(small) * 2 // 3])
prog = seed("jpeg", "small-progressive.jpg")
sos = prog.index(b"\xff\xda")
nxt = sos + 2
while True:
    nxt = prog.index(b"\xff", nxt + 1)
    m = prog[nxt + 1]
    if m != 0 and not 0xD0 <= m <= 0xD7:
        break
put("jpeg", "refused/600-scans.jpg", prog[:nxt] + prog[sos:nxt] * 600 + prog[nxt:])

# BMP: files shorter than their header says, and sizes no picture of the game has.
bmp = seed("bmp", "small24.bmp")
put("bmp", "refused/cut-short.bmp", bmp[:-43 * 3])
put("bmp", "refused/headers-only.bmp", bmp[:54])
put("bmp", "refused/4097-high.bmp", patched(bmp, [(22, list(struct.pack("<i", 4097)))]))
put("bmp", "refused/65535-wide.bmp", patched(bmp, [(18, list(struct.pack("<i", 65535)))]))
put("bmp", "refused/file-size-past-end.bmp", patched(bmp, [(2, list(struct.pack("<I", len(bmp) + 1)))]))

# Score files: more medals in a row than a campaign has missions.
row = bytearray(52)
row[0] = 4
row[1:5] = b"FUZZ"
row[16] = 1
row[44] = 3
row[46:48] = bytes(word(900))
row[48:51] = bytes([6, 6, 4])
row[51] = 2
put("scores", "refused/16-medals.obj", row + bytearray(52 * 14))

# Saved games: a unit in play with no armour (its shots are refused for ever), codes in cells
# that name units standing elsewhere, and cell codes with more corner parts than a cell holds.
sav = seed("savedgame", "row3-turn0.sav")
records = len(sav) // REC


def rec(k, at, n=1):
    v = sav[k * REC + at:k * REC + at + n]
    return v[0] if n == 1 else struct.unpack("<H", v)[0]


units = [k for k in range(79, records)]
singles = [k for k in units if 60001 <= rec(k, 0, 2) <= 60100 and rec(k, 52) == 1 and rec(k, 2) != 0
           and not 50 <= rec(k, 38) <= 79]
stern = next(k for k in units if 60101 <= rec(k, 0, 2) <= 60200)
one, two = singles[0], singles[1]
two_id = rec(two, 0, 2)
ox, oy = rec(one, 2), rec(one, 3)


def at(k, b):
    return k * REC + b


cases = {
    "no-armour": [(at(one, 36), [0])],
    "armour-above-its-type": [(at(one, 36), [250])],
    "picture-row-not-its-type": [(at(one, 42), [99])],
    "stern-of-another-type": [(at(stern, 38), [43])],
    "marker-picture-700": [(at(49, 2), [1]), (at(50, 2), [1]), (at(50, 3), [1]), (at(50, 40), word(700))],
    "marker-cell-names-a-unit-elsewhere": [(at(49, 2), [1]), (at(50, 2), [2 if ox == 1 else 1]), (at(50, 3), [1]),
                                           (at(50, 42), word(60001))],
    "covered-code-names-a-unit-elsewhere": [(at(one, 40), word(two_id))],
    "covered-code-64": [(at(one, 40), word(64))],
    "marker-cell-code-64": [(at(49, 2), [1]), (at(50, 2), [2 if ox == 1 else 1]), (at(50, 3), [1]), (at(50, 42), word(64))],
    "two-units-on-a-cell": [(at(two, 2), [ox]), (at(two, 3), [oy])],
    "unit-beneath-stands-elsewhere": [(at(one, 50), word(two_id))],
    "scenario-code-not-its-scenarios": [(29, [sav[29] + 1])],
    "game-type-not-its-scenarios": [(2, [1 if sav[2] != 1 else 2])],
}
for name, changes in cases.items():
    put("savedgame", "refused/" + name + ".sav", patched(sav, changes))
print("regression inputs written to", OUT)
