#include "state/mapfile.h"

#include <algorithm>

#include "core/errors.h"
#include "core/paths.h"
#include "core/textreader.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/zones.h"

namespace {

constexpr long kPortCapacity = 25;
// A line per cell of the largest map and then some: anything longer is no map file.
constexpr std::size_t kLongestMapFile = 1024 * 1024;

bool MajorPortsStayMajor() {
  for (long i = 1; i <= 2; ++i)
    if (Objectives[i].Kind == 1 || Objectives[i].Kind == 2) return true;
  return false;
}

long Within(TextReader& in, long value, long lo, long hi, const char* what) {
  if (value < lo || value > hi)
    in.Fail(std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(lo) +
            ".." + std::to_string(hi));
  return value;
}

void AppendPort(TextReader& in, long code, u8 x, u8 y, bool keepMajor) {
  if (!keepMajor && code <= 2) code += 2;  // a major port plays as a minor one
  const long count = Ports[0].X;
  if (count >= kPortCapacity)
    in.Fail("a 26th port; the port table holds " + std::to_string(kPortCapacity));
  PortRecord& port = Ports[count + 1];
  port = PortRecord{};
  port.X = x;
  port.Y = y;
  port.Owner = (code == 1 || code == 3) ? 1 : 2;
  port.InitialOwner = port.Owner;
  port.PortClass = code <= 2 ? 1 : 2;
  port.CaptureScored = code == 1 ? 1 : 0;
  Ports[0].X = static_cast<u8>(count + 1);
  static constexpr MapCell kPortCodes[] = {3700, 3800, 3900, 4000};
  GM(x, y) = kPortCodes[code - 1];
}

// A straight run of land between two end points, listed in increasing order.
void FillLandRun(u8 x1, u8 y1, u8 x2, u8 y2) {
  if (x1 == x2 && y1 != y2) {
    for (i32 y = y1; y <= y2; ++y) GM(x1, y) = PlainLand;
  } else {
    for (i32 x = x1; x <= x2; ++x) GM(x, y1) = PlainLand;
  }
}

struct RunStart {
  bool open = false;
  u8 x = 0, y = 0;
};

void HandleObject(TextReader& in, long code, long xRead, long yRead, bool keepMajor, RunStart& run) {
  const bool known = (code >= 1 && code <= 57) || code == 60 || (code >= 101 && code <= 120);
  if (!known) return;  // 58 and 59 would be unit ids; other codes mean nothing
  // Inside the size the file declares: clearing the next map clears only that size, so a
  // cell beyond it would stay on a larger map loaded later.
  const u8 x = static_cast<u8>(Within(in, xRead, 1, MapWidth, "column"));
  const u8 y = static_cast<u8>(Within(in, yRead, 1, MapHeight, "row"));
  if (code <= 4) {
    AppendPort(in, code, x, y, keepMajor);
  } else if (code <= 7) {
    static constexpr MapCell kLines[] = {VerticalSectorLine, HorizontalSectorLine, SectorLineCrossing};
    GM(x, y) = kLines[code - 5];
  } else if (code <= 12) {
    GM(x, y) = static_cast<MapCell>((code + 2) * 3700);
  } else if (code <= 57) {
    GM(x, y) = static_cast<MapCell>((code + 542) * 100);
  } else if (code == 60) {
    if (!run.open) {
      run = RunStart{true, x, y};
    } else {
      FillLandRun(run.x, run.y, x, y);
      run.open = false;
    }
  } else {
    GM(x, y) = static_cast<MapCell>((code - 100) * 100);
    if (TextureTileCount < 255) ++TextureTileCount;
  }
}

void ReadSize(TextReader& in) {
  const long w = Within(in, in.Int(), 1, 100, "map width");
  const long h = Within(in, in.Int(), 1, 100, "map height");
  in.SkipRestOfLine();
  MapWidth = static_cast<i32>(w);
  MapHeight = static_cast<i32>(h);
}

void ReadObjects(TextReader& in) {
  const bool keepMajor = MajorPortsStayMajor();
  RunStart run;
  for (;;) {
    const long k = in.Int();
    const long c = in.Int();
    const long x = in.Int();
    const long y = in.Int();
    if (k == 1) HandleObject(in, c, x, y, keepMajor, run);
    in.SkipRestOfLine();  // the object's name
    if (k == 0) return;
  }
}

// A map without zone lines has no playable zone, whatever the map before it had.
void ClearZones() {
  ZoneCount = 0;
  for (long z = 1; z <= 26; ++z) {
    AiZones[z] = ZoneRecord{};
    AiZones[z].Side = 1;
  }
}

// One zone line; false for the line that ends the list.
bool ReadZone(TextReader& in) {
  long v[11];
  for (long& value : v) value = in.Int();
  const long number = v[0];
  if (number == 0) {
    in.SkipRestOfLine();
    return false;
  }
  Within(in, number, 1, 26, "zone number");
  ZoneRecord& zone = AiZones[number];
  zone.Size = static_cast<u8>(Within(in, v[1], 0, 255, "zone size"));
  zone.X0 = static_cast<u8>(Within(in, v[2], 0, 100, "zone column"));
  zone.Y0 = static_cast<u8>(Within(in, v[3], 0, 100, "zone row"));
  for (long i = 1; i <= 5; ++i) zone.Links[i] = static_cast<u8>(Within(in, v[3 + i], 0, 26, "zone link"));
  zone.Side = static_cast<u8>(Within(in, v[9], 0, 4, "zone side"));
  zone.Port = static_cast<u8>(Within(in, v[10], 0, Ports[0].X, "zone port (ports on this map)"));
  if (number >= 5 && zone.Size > 0) {
    // Room for its sectors: two strips per 6 cells, and six diagonals without a port.
    Within(in, zone.Size, 0, zone.Port != 0 ? 95 : 77, "zone size");
    // A playable zone is cut into lanes cell by cell: it must lie on the grid.
    Within(in, zone.X0, 1, 101 - zone.Size, "zone column");
    Within(in, zone.Y0, 1, 101 - zone.Size, "zone row");
    if (zone.Size == 6 && zone.Port == 0) in.Fail("port zone " + std::to_string(number) + " names no port");
  }
  in.SkipRestOfLine();
  // The playable zones run from 5 to the highest one listed, whatever order the lines take;
  // home areas listed last add none.
  if (number >= 5) ZoneCount = std::max<u8>(ZoneCount, static_cast<u8>(number - 4));
  return true;
}

void ReadZones(TextReader& in) {
  ClearZones();
  for (int i = 0; i < 3; ++i) {
    in.Int();
    in.SkipRestOfLine();
  }
  while (ReadZone(in)) {
  }
}

// Every zone's port was checked against the port list as the zone was read.
void LinkPortZones() {
  for (long z = 5; z <= 4 + ZoneCount; ++z) {
    const ZoneRecord& zone = AiZones[z];
    if (zone.Size == 6) Ports[zone.Port].Zone = static_cast<u8>(z);
  }
}

}  // namespace

std::string MapLoadResult::Text() const {
  if (Ok) return "";
  return std::string(MapLoadFailedMessage) + "\n" + File + "\n" + Reason;
}

std::string MapFilePath(u16 n) { return GamePath("/BAZE/ZEM/F" + std::to_string(n) + "_OST.TXT"); }

MapLoadResult LoadMapFile(u16 n) {
  MapLoadResult result;
  if (n == 0) return result;
  Ports.Fill(PortRecord{});
  TextureTileCount = 0;
  result.File = MapFilePath(n);
  try {
    TextReader in = TextReader::FromFile(result.File, kLongestMapFile);
    ReadSize(in);
    ReadObjects(in);
    ReadZones(in);
    LinkPortZones();
  } catch (const std::exception& e) {  // DataFileError, or TableIndexError for a bad index
    result.Ok = false;
    result.Reason = e.what();
    // The reader names the file first; the result carries it on its own.
    if (result.Reason.rfind(result.File + ": ", 0) == 0) result.Reason.erase(0, result.File.size() + 2);
  }
  return result;
}
