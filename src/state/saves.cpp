#include "state/saves.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/errors.h"
#include "core/files.h"
#include "core/paths.h"
#include "state/aigroups.h"
#include "state/aistate.h"
#include "state/forces.h"
#include "state/map.h"
#include "state/mapfile.h"
#include "state/scenario.h"
#include "state/setupnotes.h"
#include "state/snapshot.h"
#include "state/unittypes.h"
#include "state/units.h"

// ---- the record ----

void WriteSaveRecord(ByteWriter& out, const SaveRecord& r) {
  const UnitRecord& u = r.Unit;
  out.U16(u.Id);
  out.U8(u.X);
  out.U8(u.Y);
  out.U8(u.Heading);
  out.U8(u.OverlaySet);
  out.Str(u.IME);
  out.U8(u.STANJE);
  out.U8(u.X2);
  out.U8(u.Y2);
  out.U8(u.VID);
  out.U16(r.Spare26);
  out.U8(u.X3);
  out.U8(u.Y3);
  out.U8(u.ZONA);
  out.U8(u.SEKTOR);
  out.U8(u.SINA);
  out.U8(u.GRUPA);
  out.U8(u.Speed);
  out.U8(u.Range);
  out.U8(u.oklop);
  out.U8(u.PALJBA);
  out.U8(u.TIP);
  out.U8(r.Spare39);
  out.U16(u.POZADINA);
  out.U16(u.BMP);
  out.U8(r.Spare44);
  out.U8(r.Spare45);
  out.U8(u.Marked);
  out.U8(u.Acted);
  out.U8(u.LanePasses);
  out.U8(r.Spare49);
  out.U16(u.ISPOD);
  out.U8(u.Active);
  out.U8(u.AttackKinds);
  out.U8(u.PortArtilleryHit);
  out.U8(r.Spare55);
}

SaveRecord ReadSaveRecord(ByteReader& in) {
  SaveRecord r;
  UnitRecord& u = r.Unit;
  u.Id = in.U16();
  u.X = in.U8();
  u.Y = in.U8();
  u.Heading = in.U8();
  u.OverlaySet = in.U8();
  u.IME = in.Str<15>();
  u.STANJE = in.U8();
  u.X2 = in.U8();
  u.Y2 = in.U8();
  u.VID = in.U8();
  r.Spare26 = in.U16();
  u.X3 = in.U8();
  u.Y3 = in.U8();
  u.ZONA = in.U8();
  u.SEKTOR = in.U8();
  u.SINA = in.U8();
  u.GRUPA = in.U8();
  u.Speed = in.U8();
  u.Range = in.U8();
  u.oklop = in.U8();
  u.PALJBA = in.U8();
  u.TIP = in.U8();
  r.Spare39 = in.U8();
  u.POZADINA = in.U16();
  u.BMP = in.U16();
  r.Spare44 = in.U8();
  r.Spare45 = in.U8();
  u.Marked = in.U8();
  u.Acted = in.U8();
  u.LanePasses = in.U8();
  r.Spare49 = in.U8();
  u.ISPOD = in.U16();
  u.Active = in.U8();
  u.AttackKinds = in.U8();
  u.PortArtilleryHit = in.U8();
  r.Spare55 = in.U8();
  return r;
}

namespace {

constexpr long LossLogFirstRecord = 2;
constexpr long LossLogChunkBytes = 12;
constexpr long CampaignRecordIndex = 19;
constexpr long FirstMissionRecord = 20;
constexpr long FirstPortRecord = 36;
constexpr long FirstMarkerRecord = 49;
constexpr long SavedPortSlots = 26;  // two ports a record: the last record's second is no port

// ---- the game a file holds, apart from its units ----

struct SavedPort {
  u8 PortClass = 0;
  u8 Owner = 0;  // 0: no such port
  u8 InitialOwner = 0;
  u8 CaptureScored = 0;
};

struct SavedMarker {
  MarkerEntry Entry;
  u16 CellCode = 0;  // the code then in the cell, 0 for an entry without a cell
};

struct SavedGame {
  u8 GameType = 0, Turn = 0, AiGroupCount = 0, ScenarioNumber = 0, Difficulty = 0, ScenarioCode = 0;
  u8 PlayerSide = 0, EnemySide = 0, PlayerSlots = 0, EnemySlots = 0;
  i32 PlayerPoints = 0;
  u16 EnemyPoints = 0, MapNumber = 0;
  u8 Progress = 0;
  u16 MissionScore = 0, EnemyFleetValue = 0;
  RangeArray<LossEntry, 0, 101> Losses{"saved LossLog"};
  CampaignRecord Campaign;
  RangeArray<SavedPort, 1, SavedPortSlots> Ports{"saved Ports"};
  RangeArray<SavedMarker, 0, 29> Markers{"saved LastKnownMarkers"};
  std::vector<UnitRecord> Units;  // in file order, each with its Id
};

// The loss log's twelve bytes in a record go into these slots, in this order. Each is a
// byte; in a word slot it is the low byte.
template <typename Unit, typename Visit>
void LossLogSlot(Unit& u, long j, Visit visit) {
  switch (j) {
    case 0: visit(u.X); break;
    case 1: visit(u.Y); break;
    case 2: visit(u.X2); break;
    case 3: visit(u.Y3); break;
    case 4: visit(u.POZADINA); break;
    case 5: visit(u.BMP); break;
    case 6: visit(u.ISPOD); break;
    case 7: visit(u.oklop); break;
    case 8: visit(u.PALJBA); break;
    case 9: visit(u.AttackKinds); break;
    case 10: visit(u.PortArtilleryHit); break;
    default: visit(u.STANJE); break;
  }
}

// The loss log as one run of bytes: entry i is bytes 2i (type) and 2i + 1 (side).
u8& LossLogByte(RangeArray<LossEntry, 0, 101>& log, long b) {
  LossEntry& e = log[b / 2];
  return b % 2 == 0 ? e.TypeId : e.Side;
}

std::vector<SaveRecord> HeaderRecords(SavedGame g) {
  std::vector<SaveRecord> records(SaveHeaderRecords);
  UnitRecord& h = records[0].Unit;
  h.X = g.GameType;
  h.Y = g.Turn;
  h.STANJE = g.AiGroupCount;
  h.X2 = g.ScenarioNumber;
  h.Y2 = g.PlayerPoints < 0 ? 1 : 0;
  h.X3 = g.Difficulty;
  h.Y3 = g.ScenarioCode;
  h.oklop = g.PlayerSide;
  h.PALJBA = g.EnemySide;
  h.POZADINA = static_cast<u16>(std::abs(static_cast<long>(g.PlayerPoints)) & 0xFFFF);
  h.BMP = g.EnemyPoints;
  h.ISPOD = g.MapNumber;
  h.AttackKinds = g.PlayerSlots;
  h.PortArtilleryHit = g.EnemySlots;

  UnitRecord& score = records[1].Unit;
  score.Y = g.Progress;
  score.POZADINA = g.MissionScore;
  score.BMP = g.EnemyFleetValue;

  for (long b = 0; b < 2 * 102; ++b) {
    const u8 value = LossLogByte(g.Losses, b);
    LossLogSlot(records[LossLogFirstRecord + b / LossLogChunkBytes].Unit, b % LossLogChunkBytes,
                [value](auto& slot) { slot = value; });
  }

  UnitRecord& c = records[CampaignRecordIndex].Unit;
  c.Id = g.Campaign.Code;
  c.X = g.Campaign.Number;
  c.Y = g.Campaign.MissionIndex;
  c.IME = g.Campaign.Name;
  c.POZADINA = g.Campaign.CarriedPoints;
  c.BMP = g.Campaign.Score;
  c.Acted = g.Campaign.Finished;
  for (long m = 1; m <= 16; ++m) {
    UnitRecord& r = records[FirstMissionRecord + m - 1].Unit;
    r.X = g.Campaign.Missions[m].Outcome;
    r.POZADINA = g.Campaign.Missions[m].Score;
    r.ISPOD = g.Campaign.Missions[m].MaxScore;
  }

  for (long k = 0; k <= 12; ++k) {
    SaveRecord& r = records[FirstPortRecord + k];
    const SavedPort& a = g.Ports[2 * k + 1];
    const SavedPort& b = g.Ports[2 * k + 2];
    r.Unit.X = a.PortClass;
    r.Unit.TIP = a.Owner;
    r.Unit.POZADINA = a.InitialOwner;
    r.Unit.Acted = a.CaptureScored;
    r.Unit.Y = b.PortClass;
    r.Unit.BMP = b.Owner;
    r.Spare44 = b.InitialOwner;
    r.Unit.Active = b.CaptureScored;
  }

  for (long i = 0; i <= 29; ++i) {
    UnitRecord& r = records[FirstMarkerRecord + i].Unit;
    r.X = g.Markers[i].Entry.X;
    r.Y = g.Markers[i].Entry.Y;
    r.POZADINA = g.Markers[i].Entry.SavedPicture;
    r.BMP = g.Markers[i].CellCode;
  }
  return records;
}

// The inverse of HeaderRecords; what it does not read is checked by writing the records
// again (ReadHeader).
SavedGame DecodeHeader(const std::vector<SaveRecord>& records) {
  SavedGame g;
  const UnitRecord& h = records[0].Unit;
  g.GameType = h.X;
  g.Turn = h.Y;
  g.AiGroupCount = h.STANJE;
  g.ScenarioNumber = h.X2;
  g.Difficulty = h.X3;
  g.ScenarioCode = h.Y3;
  g.PlayerSide = h.oklop;
  g.EnemySide = h.PALJBA;
  g.PlayerPoints = h.Y2 != 0 ? -static_cast<i32>(h.POZADINA) : h.POZADINA;
  g.EnemyPoints = h.BMP;
  g.MapNumber = h.ISPOD;
  g.PlayerSlots = h.AttackKinds;
  g.EnemySlots = h.PortArtilleryHit;

  const UnitRecord& score = records[1].Unit;
  g.Progress = score.Y;
  g.MissionScore = score.POZADINA;
  g.EnemyFleetValue = score.BMP;

  for (long b = 0; b < 2 * 102; ++b) {
    u8& value = LossLogByte(g.Losses, b);
    LossLogSlot(records[LossLogFirstRecord + b / LossLogChunkBytes].Unit, b % LossLogChunkBytes,
                [&value](const auto& slot) { value = static_cast<u8>(slot); });
  }

  const UnitRecord& c = records[CampaignRecordIndex].Unit;
  g.Campaign.Code = c.Id;
  g.Campaign.Number = c.X;
  g.Campaign.MissionIndex = c.Y;
  g.Campaign.Name = c.IME;
  g.Campaign.CarriedPoints = c.POZADINA;
  g.Campaign.Score = c.BMP;
  g.Campaign.Finished = c.Acted;
  for (long m = 1; m <= 16; ++m) {
    const UnitRecord& r = records[FirstMissionRecord + m - 1].Unit;
    g.Campaign.Missions[m] = {r.X, r.POZADINA, r.ISPOD};
  }

  for (long k = 0; k <= 12; ++k) {
    const SaveRecord& r = records[FirstPortRecord + k];
    g.Ports[2 * k + 1] = {r.Unit.X, r.Unit.TIP, static_cast<u8>(r.Unit.POZADINA), r.Unit.Acted};
    g.Ports[2 * k + 2] = {r.Unit.Y, static_cast<u8>(r.Unit.BMP), r.Spare44, r.Unit.Active};
  }

  for (long i = 0; i <= 29; ++i) {
    const UnitRecord& r = records[FirstMarkerRecord + i].Unit;
    g.Markers[i] = {{r.X, r.Y, r.POZADINA}, r.BMP};
  }
  return g;
}

std::vector<u8> Encode(const std::vector<SaveRecord>& records) {
  ByteWriter out;
  for (const SaveRecord& r : records) WriteSaveRecord(out, r);
  return std::move(out.bytes());
}

// ---- saving ----

// The marker entry whose cell a unit stands on, 0 when none.
long MarkerAt(u8 x, u8 y) {
  const long count = std::min<long>(LastKnownMarkers[0].X, LastKnownMarkers.kHi);
  for (long i = 1; i <= count; ++i)
    if (LastKnownMarkers[i].X == x && LastKnownMarkers[i].Y == y) return i;
  return 0;
}

// A unit standing on a marker is saved over the terrain the marker hides. A unit standing
// on another unit covers that unit's id, which stays as it is: it is no picture code.
u16 SavedPozadina(const UnitRecord& u) {
  const long marker = u.X != 0 ? MarkerAt(u.X, u.Y) : 0;
  if (marker == 0 || u.POZADINA >= PlayerUnitBase) return u.POZADINA;
  return static_cast<u16>(LastKnownMarkers[marker].SavedPicture * 100 + u.POZADINA % 100);
}

SavedGame RunningGame() {
  SavedGame g;
  g.GameType = GameType;
  g.Turn = static_cast<u8>(GVREME % 256);
  g.AiGroupCount = AiGroupCount;
  g.ScenarioNumber = ScenarioNumber;
  g.Difficulty = Difficulty;
  g.ScenarioCode = ScenarioCode;
  g.PlayerSide = PlayerSide;
  g.EnemySide = EnemySide;
  g.PlayerSlots = GNOBROD;
  g.EnemySlots = EnemyShipCount;
  g.PlayerPoints = PlayerProductionPoints;
  g.EnemyPoints = EnemyProductionPoints;
  g.MapNumber = MapNumber;
  g.Progress = Objectives[1].Progress;
  g.MissionScore = MissionScore;
  g.EnemyFleetValue = EnemyFleetValue;
  g.Losses = LossLog;
  g.Campaign = CampaignState;
  for (long p = 1; p <= Ports.kHi; ++p) {
    const PortRecord& port = Ports[p];
    if (port.X != 0) g.Ports[p] = {port.PortClass, port.Owner, port.InitialOwner, port.CaptureScored};
  }
  for (long i = 0; i <= 29; ++i) {
    const MarkerEntry& e = LastKnownMarkers[i];
    g.Markers[i] = {e, static_cast<u16>(e.X * e.Y > 0 ? TerrainCodeAt(e.X, e.Y) : 0)};
  }
  return g;
}

void AppendUnit(std::vector<SaveRecord>& records, u16 id) {
  SaveRecord bow;
  bow.Unit = OBJ[id];
  bow.Unit.Id = id;
  bow.Unit.POZADINA = SavedPozadina(OBJ[id]);
  records.push_back(bow);
  if (!IsTwoCellType(bow.Unit.TIP)) return;
  const UnitRecord& stern = OBJ[id + SternOffset];
  SaveRecord r;
  r.Unit.Id = static_cast<u16>(id + SternOffset);
  r.Unit.X = stern.X;
  r.Unit.Y = stern.Y;
  r.Unit.Heading = stern.Heading;
  r.Unit.VID = stern.VID;
  r.Unit.TIP = stern.TIP;
  r.Unit.POZADINA = SavedPozadina(stern);
  r.Unit.BMP = stern.BMP;
  r.Unit.ISPOD = stern.ISPOD;
  records.push_back(r);
}

// A save is written beside its place under this suffix and then renamed into it.
constexpr const char* kSideSuffix = ".part";

// A save killed between its write and its rename leaves its side file behind: the next save
// into the same folder removes every such file (a save's name ends in ".sav", so its side
// file's in ".sav.part"; nothing else of the folder is touched).
void RemoveStaleSideFiles(const std::string& path) {
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (folder.empty()) folder = ".";
  const std::string tail = std::string(".sav") + kSideSuffix;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code kind;
    if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0 &&
        it->is_regular_file(kind))
      std::filesystem::remove(it->path(), kind);
  }
}

// ---- loading: the file into a SavedGame, checked ----

std::string RecordLabel(std::size_t index) { return "record " + std::to_string(index); }

std::string UnitRecordLabel(std::size_t index, u16 id) {
  return RecordLabel(index) + " (unit " + std::to_string(id) + ")";
}

// A value outside what the game can hold.
void Within(const std::string& path, const std::string& where, const char* field, long value, long lo, long hi) {
  if (value < lo || value > hi)
    FailDataFile(path, where + ": " + field + " " + std::to_string(value) + " is outside " + std::to_string(lo) +
                           ".." + std::to_string(hi));
}

bool IsUnitIdOrTerrain(u16 code) { return code < PlayerUnitBase || (code >= FirstUnitId && code <= LastUnitId); }

// Picture codes a cell shows: sea, its tiles, ports, sector lines and markers up to the last
// marker, then land from the first land picture; those between are no picture.
constexpr i32 LastObjectPicture = 76;
constexpr i32 FirstLandPicture = PlainLand / 100;
constexpr i32 MostCornerParts = 2;

bool IsCellPicture(i32 picture) { return picture <= LastObjectPicture || picture >= FirstLandPicture; }

// What is wrong with `code` as the code of a cell, "" when nothing: a unit's id, or a terrain
// code with a picture a cell shows and at most two corner parts. A unit's covered code and a
// marker's cell code stand for a cell's code and are checked as one.
std::string CellCodeFault(u16 code) {
  if (!IsUnitIdOrTerrain(code)) return "is no terrain and no unit";
  if (code >= PlayerUnitBase) return {};
  const CellInfoRecord cell = DecodeTerrainCode(code);
  if (!IsCellPicture(cell.Picture))
    return "has picture code " + std::to_string(cell.Picture) + ", which no cell shows";
  if (cell.OverlayCount > MostCornerParts)
    return "has corner count " + std::to_string(cell.OverlayCount) + ", outside 0.." + std::to_string(MostCornerParts);
  return {};
}

bool IsKnownAiState(u8 s) {
  switch (s) {
    case AiStateNone: case AiStateToLane: case AiStatePatrol: case AiStateToZone:
    case AiStateReplan: case AiStateToPort: case AiStateHold:
      return true;
    default:
      return false;
  }
}

void CheckHeader(const std::string& path, const SavedGame& g) {
  const std::string where = RecordLabel(0);
  Within(path, where, "game type", g.GameType, 1, 3);
  Within(path, where, "difficulty", g.Difficulty, 1, 3);
  Within(path, where, "player side", g.PlayerSide, 1, 4);
  Within(path, where, "enemy side", g.EnemySide, 1, 4);
  Within(path, where, "scenario number", g.ScenarioNumber, 1, 255);
  Within(path, where, "map number", g.MapNumber, 1, 65535);
  Within(path, where, "player units", g.PlayerSlots, 0, SideSlots);
  Within(path, where, "computer units", g.EnemySlots, 0, SideSlots);
  Within(path, where, "computer groups", g.AiGroupCount, 0, 20);
  Within(path, RecordLabel(LossLogFirstRecord), "loss count", g.Losses[0].TypeId, 0, 101);
  for (long i = 1; i <= g.Losses[0].TypeId; ++i) {
    const std::string entry = "loss " + std::to_string(i);
    Within(path, entry, "type", g.Losses[i].TypeId, 0, UnitTypes.kHi);
    Within(path, entry, "side", g.Losses[i].Side, 1, 2);
  }
  const std::string campaign = RecordLabel(CampaignRecordIndex);
  Within(path, campaign, "campaign mission index", g.Campaign.MissionIndex, 0, 16);
  Within(path, campaign, "campaign finished flag", g.Campaign.Finished, 0, 1);
  for (long m = 1; m <= 16; ++m)
    Within(path, RecordLabel(FirstMissionRecord + m - 1), "mission outcome", g.Campaign.Missions[m].Outcome, 0, 3);
  for (long p = 1; p <= SavedPortSlots; ++p) {
    const SavedPort& port = g.Ports[p];
    if (port.Owner == 0) continue;
    const std::string at = RecordLabel(FirstPortRecord + (p - 1) / 2) + ", port " + std::to_string(p);
    Within(path, at, "port number", p, 1, Ports.kHi);
    Within(path, at, "owner", port.Owner, 1, 2);
    Within(path, at, "first owner", port.InitialOwner, 1, 2);
    Within(path, at, "port class", port.PortClass, 1, 2);
    Within(path, at, "capture flag", port.CaptureScored, 0, 1);
  }
  Within(path, RecordLabel(FirstMarkerRecord), "marker count", g.Markers[0].Entry.X, 0, 29);
  for (long i = 1; i <= 29; ++i) {
    const SavedMarker& m = g.Markers[i];
    if (m.Entry.X * m.Entry.Y == 0) continue;
    const std::string at = RecordLabel(FirstMarkerRecord + i);
    Within(path, at, "marker column", m.Entry.X, 1, 100);
    Within(path, at, "marker row", m.Entry.Y, 1, 100);
    if (const std::string fault = CellCodeFault(m.CellCode); !fault.empty())
      FailDataFile(path, at + ": cell code " + std::to_string(m.CellCode) + " " + fault);
    // The marker puts its picture back into the cell as a terrain code.
    Within(path, at, "marker picture", m.Entry.SavedPicture, 0, PlayerUnitBase / 100 - 1);
    if (!IsCellPicture(m.Entry.SavedPicture))
      FailDataFile(path, at + ": marker picture " + std::to_string(m.Entry.SavedPicture) + " is no picture a cell shows");
  }
}

// The first 79 records, which must be exactly what a save of the game they describe writes:
// any other byte says the file is no saved game, or a damaged one.
SavedGame ReadHeader(const std::string& path, const std::vector<u8>& bytes, ByteReader& in) {
  std::vector<SaveRecord> records;
  for (std::size_t k = 0; k < SaveHeaderRecords; ++k) records.push_back(ReadSaveRecord(in));
  SavedGame g = DecodeHeader(records);
  const std::vector<u8> expected = Encode(HeaderRecords(g));
  const auto diff = std::mismatch(expected.begin(), expected.end(), bytes.begin());
  if (diff.first != expected.end()) {
    const std::size_t at = static_cast<std::size_t>(diff.first - expected.begin());
    FailDataFile(path, RecordLabel(at / SaveRecordSize) + ", byte " + std::to_string(at % SaveRecordSize) +
                           ": holds " + std::to_string(*diff.second) + " where a saved game holds " +
                           std::to_string(*diff.first) + "; this is no saved game, or a damaged one");
  }
  CheckHeader(path, g);
  return g;
}

void CheckUnit(const std::string& path, std::size_t index, const UnitRecord& u) {
  const std::string where = UnitRecordLabel(index, u.Id);
  Within(path, where, "type", u.TIP, 0, UnitTypes.kHi);
  if (u.Active == 1 && !IsDefinedType(u.TIP))
    FailDataFile(path, where + ": type " + std::to_string(u.TIP) + " is no unit type");
  Within(path, where, "active flag", u.Active, 0, 1);
  Within(path, where, "column", u.X, 0, 100);
  Within(path, where, "row", u.Y, 0, 100);
  Within(path, where, "heading", u.Heading, 0, 7);
  Within(path, where, "range", u.Range, 0, 5);
  Within(path, where, "speed", u.Speed, 0, 10);
  Within(path, where, "target column", u.X2, 0, 100);
  Within(path, where, "target row", u.Y2, 0, 100);
  Within(path, where, "second target column", u.X3, 0, 100);
  Within(path, where, "second target row", u.Y3, 0, 100);
  Within(path, where, "zone", u.ZONA, 0, 26);
  Within(path, where, "sector", u.SEKTOR, 0, 30);
  Within(path, where, "lane", u.SINA, 0, 3);
  Within(path, where, "group", u.GRUPA, 0, 20);
  if (!IsKnownAiState(u.STANJE))
    FailDataFile(path, where + ": state " + std::to_string(u.STANJE) + " is no state of the opponent");
  if (const std::string fault = CellCodeFault(u.POZADINA); !fault.empty())
    FailDataFile(path, where + ": covered code " + std::to_string(u.POZADINA) + " " + fault);
  if (u.ISPOD != 0 && !IsUnitIdOrTerrain(u.ISPOD))
    FailDataFile(path, where + ": unit underneath " + std::to_string(u.ISPOD) + " is no unit");
  if (u.Active == 1 && !IsSternId(u.Id)) {
    const UnitType& type = UnitTypes[u.TIP];
    // A unit in play with no armour left can never be sunk: every shot at it is refused.
    if (u.oklop == 0) FailDataFile(path, where + ": a unit in play with no armour");
    Within(path, where, "armour", u.oklop, 1, type.Armor);
    if (u.BMP != type.PictureRow)
      FailDataFile(path, where + ": picture row " + std::to_string(u.BMP) + " is not the row " +
                             std::to_string(type.PictureRow) + " of type " + std::to_string(u.TIP));
  }
}

// One record of the unit run; `id` is the unit the file must hold at this place.
UnitRecord ReadUnit(const std::string& path, ByteReader& in, std::size_t index, u16 id, std::size_t expected) {
  if (in.remaining() == 0)
    FailDataFile(path, "ends after " + std::to_string(index) + " records, before unit " + std::to_string(id) +
                           "; its header counts " + std::to_string(expected) + " unit records");
  const UnitRecord u = ReadSaveRecord(in).Unit;
  if (u.Id != id)
    FailDataFile(path, RecordLabel(index) + ": holds unit " + std::to_string(u.Id) + " where unit " +
                           std::to_string(id) + " belongs");
  CheckUnit(path, index, u);
  return u;
}

// Player slots 1..GNOBROD, then computer slots, in order, each two-cell ship followed by its
// stern; nothing after the last.
void ReadUnits(const std::string& path, ByteReader& in, SavedGame& g) {
  std::vector<u16> ids;
  for (u16 s = 1; s <= g.PlayerSlots; ++s) ids.push_back(static_cast<u16>(PlayerUnitBase + s));
  for (u16 s = 1; s <= g.EnemySlots; ++s) ids.push_back(static_cast<u16>(EnemyUnitBase + s));
  const std::size_t expectedAtLeast = ids.size();
  std::size_t index = SaveHeaderRecords;
  for (u16 id : ids) {
    const UnitRecord bow = ReadUnit(path, in, index++, id, expectedAtLeast);
    g.Units.push_back(bow);
    if (!IsTwoCellType(bow.TIP)) continue;
    const UnitRecord stern = ReadUnit(path, in, index, static_cast<u16>(id + SternOffset), expectedAtLeast);
    if (bow.Active == 1 && (stern.TIP != bow.TIP || stern.BMP != bow.BMP + 1))
      FailDataFile(path, UnitRecordLabel(index, stern.Id) + ": type " + std::to_string(stern.TIP) + " and picture row " +
                             std::to_string(stern.BMP) + " are not those of the stern of its bow (type " +
                             std::to_string(bow.TIP) + ", row " + std::to_string(bow.BMP) + ")");
    g.Units.push_back(stern);
    ++index;
  }
  if (in.remaining() > 0)
    FailDataFile(path, "goes on after its last unit (" + RecordLabel(index - 1) + "); its header counts " +
                           std::to_string(g.PlayerSlots) + " player and " + std::to_string(g.EnemySlots) +
                           " computer units");
}

// The header, and every slot of both sides as a two-cell ship with its stern.

SavedGame ReadSavedGame(const std::string& path, const std::vector<u8>& bytes) {
  if (bytes.size() % SaveRecordSize != 0)
    FailDataFile(path, "is " + std::to_string(bytes.size()) + " bytes long, not a whole number of " +
                           std::to_string(SaveRecordSize) + "-byte records; it is no saved game, or it was cut short");
  if (bytes.size() < SaveHeaderRecords * SaveRecordSize)
    FailDataFile(path, "holds " + std::to_string(bytes.size() / SaveRecordSize) + " records; a saved game has " +
                           std::to_string(SaveHeaderRecords) + " before its units");
  ByteReader in(bytes, path);
  SavedGame g = ReadHeader(path, bytes, in);
  ReadUnits(path, in, g);
  return g;
}

// ---- loading: the SavedGame into the running game ----

bool OnLoadedMap(i32 x, i32 y) { return x >= 1 && x <= MapWidth && y >= 1 && y <= MapHeight; }

// The record of unit `id` in the file, nullptr when the file has none.
const UnitRecord* SavedUnit(const SavedGame& g, u16 id) {
  for (const UnitRecord& u : g.Units)
    if (u.Id == id) return &u;
  return nullptr;
}

// Whether the saved unit `id` is in play (a stern: its bow) and stands on (x, y).
bool SavedUnitStandsOn(const SavedGame& g, u16 id, u8 x, u8 y) {
  const UnitRecord* u = SavedUnit(g, id);
  const UnitRecord* ship = SavedUnit(g, ShipOfUnitId(id));
  return u != nullptr && ship != nullptr && ship->Active == 1 && u->X == x && u->Y == y && x != 0;
}

// What the header says that the scenario it names must agree with: a save of one scenario
// whose number was changed, or a file put together from two, is refused.
void CheckAgainstScenario(const std::string& path, const SavedGame& g) {
  const std::string where = RecordLabel(0) + ": ";
  const std::string scenario = "scenario " + std::to_string(g.ScenarioNumber);
  const auto differ = [&](const char* field, long saved, long own) {
    if (saved != own)
      FailDataFile(path, where + field + " " + std::to_string(saved) + " is not the " + std::to_string(own) + " of " +
                             scenario);
  };
  differ("scenario code", g.ScenarioCode, CurrentScenario.Code);
  differ("map number", g.MapNumber, CurrentScenario.MapNumber);
  differ("player side", g.PlayerSide, CurrentScenario.PlayerSide);
  differ("enemy side", g.EnemySide, CurrentScenario.EnemySide);
  // A death match is played as one, a mission alone or in a campaign.
  const u8 kind = g.GameType == DeathMatchKind ? DeathMatchKind : MissionKind;
  // The row was just loaded, so it is in the file.
  const ScenarioRecord row = ReadScenarioFile(ScenarioFilePath()).at(g.ScenarioNumber - 1);
  if (row.Kind != kind)
    FailDataFile(path, where + "game type " + std::to_string(g.GameType) + " cannot play " + scenario + ", of kind " +
                           std::to_string(row.Kind));
}

// What the file says that the map it names must allow.
void CheckAgainstMap(const std::string& path, const SavedGame& g) {
  const std::string map = "map " + std::to_string(g.MapNumber);
  for (long p = 1; p <= SavedPortSlots; ++p)
    if (g.Ports[p].Owner != 0 && p > Ports[0].X)
      FailDataFile(path, RecordLabel(FirstPortRecord + (p - 1) / 2) + ": port " + std::to_string(p) + " is not on " +
                             map + ", which has " + std::to_string(Ports[0].X) + " ports");
  for (long i = 1; i <= 29; ++i) {
    const MarkerEntry& e = g.Markers[i].Entry;
    if (e.X * e.Y > 0 && !OnLoadedMap(e.X, e.Y))
      FailDataFile(path, RecordLabel(FirstMarkerRecord + i) + ": marker cell (" + std::to_string(e.X) + ", " +
                             std::to_string(e.Y) + ") is off " + map);
    // The code a marker's cell held may be a unit only when that unit stands there.
    const u16 code = g.Markers[i].CellCode;
    if (e.X * e.Y > 0 && code >= FirstUnitId && !SavedUnitStandsOn(g, code, e.X, e.Y))
      FailDataFile(path, RecordLabel(FirstMarkerRecord + i) + ": the cell (" + std::to_string(e.X) + ", " +
                             std::to_string(e.Y) + ") holds unit " + std::to_string(code) +
                             ", which is not in play there");
  }
  for (std::size_t k = 0; k < g.Units.size(); ++k) {
    const UnitRecord& u = g.Units[k];
    const std::string where = UnitRecordLabel(SaveHeaderRecords + k, u.Id);
    if (IsSternId(u.Id)) {
      const UnitRecord& bow = g.Units[k - 1];
      if (bow.Active != 1) continue;
      if (!OnLoadedMap(u.X, u.Y) || std::abs(u.X - bow.X) > 1 || std::abs(u.Y - bow.Y) > 1 || (u.X == bow.X && u.Y == bow.Y))
        FailDataFile(path, where + ": the stern at (" + std::to_string(u.X) + ", " + std::to_string(u.Y) +
                               ") is not beside its bow on " + map);
    } else if (u.Active == 1 && (u.X != 0 || IsTwoCellType(u.TIP)) && !OnLoadedMap(u.X, u.Y)) {
      FailDataFile(path, where + ": cell (" + std::to_string(u.X) + ", " + std::to_string(u.Y) + ") is off " + map);
    }
  }
}

// True when `id` lies somewhere under the unit `top` (in its chain of covered codes).
bool IsUnder(u16 id, u16 top) {
  u16 v = OBJ[top].POZADINA;
  for (long steps = 0; v >= FirstUnitId && steps <= LastUnitId - FirstUnitId; ++steps) {
    if (v == id) return true;
    v = OBJ[v].POZADINA;
  }
  return false;
}

// A unit goes into its cell unless it lies under the unit already there: a plane over a
// ship keeps the top whichever of the two the file lists first.
void PutLoadedUnitOnMap(u16 id) {
  const UnitRecord& u = OBJ[id];
  const MapCell there = GM(u.X, u.Y);
  if (there >= FirstUnitId && there != id && IsUnder(id, there)) return;
  GM(u.X, u.Y) = id;
}

void RestorePorts(const SavedGame& g) {
  // [class - 1][owner - 1]: the port picture without search or highlight marks
  static constexpr MapCell kPlainPortCodes[2][2] = {
      {PlayerMajorPortPicture * 100, ComputerMajorPortPicture * 100},
      {PlayerMinorPortPicture * 100, ComputerMinorPortPicture * 100}};
  for (long p = 1; p <= Ports.kHi; ++p) {
    const SavedPort& saved = g.Ports[p];
    if (saved.Owner == 0) continue;
    PortRecord& port = Ports[p];
    port.Owner = saved.Owner;
    port.InitialOwner = saved.InitialOwner;
    port.PortClass = saved.PortClass;
    port.CaptureScored = saved.CaptureScored;
    GM(port.X, port.Y) = kPlainPortCodes[port.PortClass - 1][port.Owner - 1];
  }
}

void RestoreMarkers(const SavedGame& g) {
  for (long i = 0; i <= 29; ++i) {
    const SavedMarker& m = g.Markers[i];
    LastKnownMarkers[i] = m.Entry;
    if (m.Entry.X * m.Entry.Y > 0) GM(m.Entry.X, m.Entry.Y) = m.CellCode;
  }
}

void RestoreUnits(const SavedGame& g) {
  for (std::size_t k = 0; k < g.Units.size(); ++k) {
    const UnitRecord& saved = g.Units[k];
    UnitRecord& unit = OBJ[saved.Id];
    if (!IsSternId(saved.Id)) {
      unit = saved;
      unit.Id = 0;  // the id lives in the file only
      continue;
    }
    const bool bowActive = g.Units[k - 1].Active == 1;
    unit = UnitRecord{};
    unit.X = bowActive ? saved.X : 0;
    unit.Y = bowActive ? saved.Y : 0;
    unit.Heading = saved.Heading;
    unit.VID = saved.VID;
    unit.TIP = saved.TIP;
    unit.POZADINA = saved.POZADINA;
    unit.BMP = saved.BMP;
    unit.ISPOD = saved.ISPOD;
  }
  // Every record is in before any cell is set, so a unit on a unit finds what it covers.
  for (std::size_t k = 0; k < g.Units.size(); ++k) {
    const u16 id = g.Units[k].Id;
    const bool inPlay = OBJ[IsSternId(id) ? id - SternOffset : id].Active == 1;
    if (inPlay && OBJ[id].X != 0) PutLoadedUnitOnMap(id);
  }
}

// Every code in a cell that names a unit must be a unit in play standing on that cell, each
// covered by at most one other: the cell's top unit, the unit it covers, and so on down to
// the terrain. And every unit in play on the map must be found so in its cell. Anything
// else (a covered code naming a unit elsewhere, two units on a cell neither of which covers
// the other, a loop) would leave the map and the units disagreeing.
void CheckUnitCells(const std::string& path) {
  RangeArray<u8, FirstUnitId, LastUnitId> found{"units found in their cells"};
  const auto inPlay = [](u16 id) { return OBJ[ShipOfUnitId(id)].Active == 1; };
  const auto at = [](i32 x, i32 y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; };
  for (i32 x = 1; x <= MapWidth; ++x)
    for (i32 y = 1; y <= MapHeight; ++y)
      for (MapCell v = GM(x, y); v >= FirstUnitId; v = OBJ[v].POZADINA) {
        if (v > LastUnitId) FailDataFile(path, "cell " + at(x, y) + " holds code " + std::to_string(v) + ", no unit");
        const UnitRecord& u = OBJ[v];
        if (!inPlay(v) || u.X != x || u.Y != y)
          FailDataFile(path, "cell " + at(x, y) + " holds unit " + std::to_string(v) + ", which is " +
                                 (inPlay(v) ? "in play at " + at(u.X, u.Y) : std::string("not in play")));
        if (found[v] != 0)
          FailDataFile(path, "cell " + at(x, y) + ": unit " + std::to_string(v) + " is covered twice");
        found[v] = 1;
      }
  for (u16 id = FirstUnitId; id <= LastUnitId; ++id) {
    const UnitRecord& u = OBJ[id];
    if (!inPlay(id) || u.X == 0 || found[id] != 0) continue;
    FailDataFile(path, "unit " + std::to_string(id) + " in play at " + at(u.X, u.Y) +
                           " is not in its cell: another unit stands there without covering it");
  }
  // A plane drawn over a unit beneath it: that unit stands on the plane's cell.
  for (u16 id = FirstUnitId; id <= LastUnitId; ++id) {
    const UnitRecord& u = OBJ[id];
    if (u.ISPOD == 0 || !inPlay(id)) continue;
    const bool beneath = u.ISPOD != id && OBJ.InRange(u.ISPOD) && inPlay(u.ISPOD) && u.X != 0 &&
                         OBJ[u.ISPOD].X == u.X && OBJ[u.ISPOD].Y == u.Y;
    if (!beneath)
      FailDataFile(path, "unit " + std::to_string(id) + ": the unit beneath it, " + std::to_string(u.ISPOD) +
                             ", does not stand on its cell");
  }
}

void ApplySavedGame(const std::string& path, const SavedGame& g) {
  GameType = g.GameType;
  ResetGameState();
  GVREME = g.Turn;
  ScenarioNumber = g.ScenarioNumber;
  Difficulty = g.Difficulty;  // before the scenario: its objective depends on it
  ScenarioCode = g.ScenarioCode;
  PlayerProductionPoints = g.PlayerPoints;
  EnemyProductionPoints = g.EnemyPoints;
  MapNumber = g.MapNumber;
  PlayerSide = g.PlayerSide;
  EnemySide = g.EnemySide;
  GNOBROD = g.PlayerSlots;
  EnemyShipCount = g.EnemySlots;
  AiGroupCount = g.AiGroupCount;

  try {
    LoadScenarioDetails(ScenarioNumber);
  } catch (const DataFileError& e) {
    FailDataFile(path, "its scenario " + std::to_string(ScenarioNumber) + " cannot be loaded: " + e.what());
  }
  ClearMap();
  const MapLoadResult map = LoadMapFile(MapNumber);
  if (!map.Ok) FailDataFile(path, "its map " + std::to_string(MapNumber) + " cannot be loaded: " + map.Text());
  CheckAgainstScenario(path, g);
  CheckAgainstMap(path, g);

  EnemyFleetValue = g.EnemyFleetValue;
  MissionScore = g.MissionScore;
  Objectives[1].Progress = g.Progress;
  LossLog = g.Losses;
  CampaignState = g.Campaign;
  RestorePorts(g);
  RestoreMarkers(g);
  RestoreUnits(g);
  CheckUnitCells(path);
}

}  // namespace

// ---- the interface ----

std::string SaveFolder() { return GamePath("\\SAVE"); }

std::string ProposedSaveName() {
  static constexpr const char* kCampaignPrefixes[] = {"Cm_US_", "Cm_GER_", "Cm_UK_", "Cm_JA_"};
  std::string name;
  if (GameType == 3 && PlayerSide >= 1 && PlayerSide <= 4) name = kCampaignPrefixes[PlayerSide - 1];
  name += CurrentScenario.Name.str();
  name += " T" + std::to_string(GVREME);
  for (char& c : name) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || u < 32 || u == 127) c = '_';
  }
  return name;
}

std::string SaveFilePath(const std::string& chosen) {
  const std::filesystem::path path(chosen);
  std::string file = path.filename().string();
  for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (file.size() < 4 || file.compare(file.size() - 4, 4, ".sav") != 0) file += ".sav";
  return (path.parent_path() / file).string();
}

std::vector<u8> EncodeSavedGame() {
  std::vector<SaveRecord> records = HeaderRecords(RunningGame());
  for (u16 s = 1; s <= std::min(GNOBROD, SideSlots); ++s) AppendUnit(records, static_cast<u16>(PlayerUnitBase + s));
  for (u16 s = 1; s <= std::min(EnemyShipCount, SideSlots); ++s) AppendUnit(records, static_cast<u16>(EnemyUnitBase + s));
  return Encode(records);
}

std::string SaveGame(const std::string& chosen) {
  if (std::filesystem::path(chosen).filename().empty()) FailDataFile(chosen, "names no file to save the game in");
  const std::string path = SaveFilePath(chosen);
  std::vector<u8> bytes;
  try {
    bytes = EncodeSavedGame();
  } catch (const TableIndexError& e) {
    FailDataFile(path, std::string("the game cannot be saved: ") + e.what());
  }
  RemoveStaleSideFiles(path);
  ReplaceFileDurably(path, bytes, kSideSuffix);
  return path;
}

std::string SaveGameAtTurnStart(const std::string& chosen) {
  const u16 turn = GVREME;
  if (GVREME > 0) --GVREME;
  try {
    const std::string path = SaveGame(chosen);
    GVREME = turn;
    return path;
  } catch (...) {
    GVREME = turn;
    throw;
  }
}

void LoadGame(const std::string& path) { LoadGameFromBytes(ReadFileBytes(path, LongestSavedGame), path); }

void LoadGameFromBytes(const std::vector<u8>& bytes, const std::string& path) {
  const SavedGame g = ReadSavedGame(path, bytes);
  const GameStateSnapshotPtr before = TakeGameStateSnapshot();
  try {
    ApplySavedGame(path, g);
  } catch (const DataFileError&) {
    RestoreGameStateSnapshot(*before);
    throw;
  } catch (const std::exception& e) {  // a TableIndexError from state the checks let through
    RestoreGameStateSnapshot(*before);
    FailDataFile(path, std::string("cannot be loaded: ") + e.what());
  }
  if (LoadTextureRowHook) LoadTextureRowHook(CurrentScenario.TextureRow);
}

void LoadGameForPlay(const std::string& path) {
  InitUnitTypes();
  LoadGame(path);
  GameOver = 0;
  JustLoaded = 1;
  BriefingFromGame = 1;
  BuildAiGroups();
  ResumeAirDeploymentOfWaitingPlanes();  // planes bought but not yet placed when it was saved
}
