/*
 * Turns scenario rows into 168-byte records and back, and checks them on the way in. Reading goes
 * from ReadScenarioFile through ReadScenarioRecord, which decodes the fields in file order and
 * hands the full record to CheckRecord before returning it. Writing follows the same field order,
 * so the reader and the writer must change together. MakeScenarioDatabase joins the table builder
 * to the writer: when GFINALE is 0 it fills the shared ScenarioTable, copies out its used rows and
 * writes them to the game folder.
 */
#include "state/scenario.h"

#include "core/errors.h"
#include "core/files.h"
#include "core/paths.h"
#include "state/unittypes.h"

ScenarioRecord CurrentScenario;
RangeArray<ScenarioRecord, 1, ScenarioTableRows> ScenarioTable("ScenarioTable");
void (*ShowScenarioBuilderNotice)(const char* text) = nullptr;

// Eleven single bytes, with the thresholds at offsets 1..3 and the turn limit at offset 10.
// Nothing in the block marks a field, so ReadMissionObjective must take them in exactly this
// order.
void WriteMissionObjective(ByteWriter& out, const MissionObjective& o) {
  out.U8(o.Kind);
  for (long i = 1; i <= 3; ++i) out.U8(o.Thresholds[i]);
  out.U8(o.Spare4);
  out.U8(o.UnitType);
  out.U8(o.Count);
  out.U8(o.Port);
  out.U8(o.Progress);
  out.U8(o.Spare9);
  out.U8(o.TurnLimit);
}

MissionObjective ReadMissionObjective(ByteReader& in) {
  MissionObjective o;
  o.Kind = in.U8();
  for (long i = 1; i <= 3; ++i) o.Thresholds[i] = in.U8();
  o.Spare4 = in.U8();
  o.UnitType = in.U8();
  o.Count = in.U8();
  o.Port = in.U8();
  o.Progress = in.U8();
  o.Spare9 = in.U8();
  o.TurnLimit = in.U8();
  return o;
}

// The sizes add up to 168 when a PString<N> takes N + 1 bytes: Name then fills bytes 4..29 and
// Spare46 starts at byte 70, hex 46.
void WriteScenarioRecord(ByteWriter& out, const ScenarioRecord& r) {
  out.U16(r.Number);
  out.U8(r.Code);
  out.U8(r.Kind);
  out.Str(r.Name);
  out.Str(r.TextA);
  out.U8(r.PlayerSide);
  out.U8(r.EnemySide);
  out.Str(r.TextB);
  for (long i = 1; i <= 16; ++i) out.U8(r.CampaignCodes[i]);
  out.U16(r.Spare46);
  out.U16(r.MapNumber);
  out.U8(r.TextureRow);
  out.U8(r.Spare4B);
  out.U16(r.CheckWord1);
  out.U16(r.CheckWord2);
  out.U16(r.ProductionPoints);
  out.U16(r.EnemyPortBonus);
  out.U8(r.EnemyPortBonusVariety);
  for (long i = 1; i <= 2; ++i) out.U8(r.Spare55[i]);
  out.U8(r.PortAttackPeriod);
  out.U8(r.Restriction);
  out.U8(r.ForcePortGarrisons);
  for (long i = 1; i <= 2; ++i) WriteMissionObjective(out, r.Objectives[i]);
  out.Str(r.SpecialShipName1);
  out.Str(r.SpecialShipName2);
  out.U8(r.SpecialShipType1);
  out.U8(r.SpecialShipType2);
  out.U8(r.AiClassSelector1);
  out.U8(r.AiClassSelector2);
  for (long i = 1; i <= 6; ++i) {
    out.U8(r.FixedPlacements[i].Type);
    out.U8(r.FixedPlacements[i].X);
    out.U8(r.FixedPlacements[i].Y);
  }
  out.U8(r.FixedHeading);
  out.U8(r.SpareA7);
}

namespace {

void Check(const ByteReader& in, long number, bool ok, const std::string& what) {
  if (!ok) FailDataFile(in.source(), "record " + std::to_string(number) + ": " + what);
}

void CheckRecord(const ByteReader& in, const ScenarioRecord& r, long expectedNumber) {
  const long n = expectedNumber;
  Check(in, n, r.Number == expectedNumber,
        "carries number " + std::to_string(r.Number) + ", not its position " + std::to_string(n));
  Check(in, n, r.Kind >= DeathMatchKind && r.Kind <= CampaignKind, "unknown kind " + std::to_string(r.Kind));
  Check(in, n, r.PlayerSide >= 1 && r.PlayerSide <= 4, "unknown player side " + std::to_string(r.PlayerSide));
  // Zero passes here, unlike for the player side, because campaign rows name no enemy.
  Check(in, n, r.EnemySide <= 4, "unknown enemy side " + std::to_string(r.EnemySide));
  Check(in, n, r.TextureRow <= 17, "texture row " + std::to_string(r.TextureRow) + " is outside 0..17");
  for (long i = 1; i <= 2; ++i) {
    const MissionObjective& o = r.Objectives[i];
    Check(in, n, o.Kind <= 6, "objective " + std::to_string(i) + " has unknown kind " + std::to_string(o.Kind));
    // The objective sentences and the rules look the type up in the unit table.
    Check(in, n, UnitTypes.InRange(o.UnitType),
          "objective " + std::to_string(i) + " names unit type " + std::to_string(o.UnitType) + ", outside " +
              std::to_string(UnitTypes.kLo) + ".." + std::to_string(UnitTypes.kHi));
  }
  for (long i = 1; i <= 6; ++i) {
    const FixedPlacement& f = r.FixedPlacements[i];
    // An X of 0 marks an empty entry, so its Y is not looked at. A used entry needs both values in
    // 1..100: {25, 34} passes, {25, 0} fails.
    Check(in, n, f.X == 0 || (f.X <= 100 && f.Y >= 1 && f.Y <= 100),
          "fixed placement " + std::to_string(i) + " lies off the map");
  }
  Check(in, n, r.FixedHeading <= 7, "fixed heading " + std::to_string(r.FixedHeading) + " is outside 0..7");
}

}  // namespace

ScenarioRecord ReadScenarioRecord(ByteReader& in, long expectedNumber) {
  ScenarioRecord r;
  r.Number = in.U16();
  r.Code = in.U8();
  r.Kind = in.U8();
  r.Name = in.Str<25>();
  r.TextA = in.Str<10>();
  r.PlayerSide = in.U8();
  r.EnemySide = in.U8();
  r.TextB = in.Str<10>();
  for (long i = 1; i <= 16; ++i) r.CampaignCodes[i] = in.U8();
  r.Spare46 = in.U16();
  r.MapNumber = in.U16();
  r.TextureRow = in.U8();
  r.Spare4B = in.U8();
  r.CheckWord1 = in.U16();
  r.CheckWord2 = in.U16();
  r.ProductionPoints = in.U16();
  r.EnemyPortBonus = in.U16();
  r.EnemyPortBonusVariety = in.U8();
  for (long i = 1; i <= 2; ++i) r.Spare55[i] = in.U8();
  r.PortAttackPeriod = in.U8();
  r.Restriction = in.U8();
  r.ForcePortGarrisons = in.U8();
  for (long i = 1; i <= 2; ++i) r.Objectives[i] = ReadMissionObjective(in);
  r.SpecialShipName1 = in.Str<15>();
  r.SpecialShipName2 = in.Str<15>();
  r.SpecialShipType1 = in.U8();
  r.SpecialShipType2 = in.U8();
  r.AiClassSelector1 = in.U8();
  r.AiClassSelector2 = in.U8();
  for (long i = 1; i <= 6; ++i) {
    r.FixedPlacements[i].Type = in.U8();
    r.FixedPlacements[i].X = in.U8();
    r.FixedPlacements[i].Y = in.U8();
  }
  r.FixedHeading = in.U8();
  r.SpareA7 = in.U8();
  // Checked only once the whole record is read, since some checks use fields from its very end,
  // such as FixedHeading.
  CheckRecord(in, r, expectedNumber);
  return r;
}

std::string ScenarioFilePath() { return GamePath("/BAZE/SCEN/SCENARIO.FLS"); }

std::vector<ScenarioRecord> ReadScenarioFile(const std::string& path) {
  const std::vector<u8> bytes = ReadFileBytes(path, ScenarioFileLimit);
  // Zero bytes would pass the length test below, as 0 is a multiple of 168, and come back as an
  // empty list.
  if (bytes.empty()) FailDataFile(path, "holds no scenario");
  if (bytes.size() % ScenarioRecordSize != 0)
    FailDataFile(path, "is " + std::to_string(bytes.size()) + " bytes long, not a whole number of " +
                           std::to_string(ScenarioRecordSize) + "-byte records");
  ByteReader in(bytes, path);
  std::vector<ScenarioRecord> rows;
  // The whole-record length lets remaining() reach exactly 0 after the last record. k is the
  // Number a record must carry: 336 bytes must hold Numbers 1 and 2, in that order.
  for (long k = 1; in.remaining() > 0; ++k) rows.push_back(ReadScenarioRecord(in, k));
  return rows;
}

void WriteScenarioFile(const std::string& path, const std::vector<ScenarioRecord>& rows) {
  ByteWriter out;
  for (const ScenarioRecord& r : rows) WriteScenarioRecord(out, r);
  WriteFileBytes(path, out.bytes());
}

void MakeScenarioDatabase() {
  if (GFINALE != 0) return;
  if (ShowScenarioBuilderNotice) ShowScenarioBuilderNotice(ScenarioBuilderNotice);
  BuildScenarioTable();
  std::vector<ScenarioRecord> rows;
  // Copying stops at the first row whose Number is 0. With rows 1..68 filled this gives 68
  // records, 11424 bytes; a gap at row 50 would drop rows 51..68 as well. The bound is tested
  // first, so row 91 is never looked up.
  for (long k = 1; k <= ScenarioTableRows && ScenarioTable[k].Number > 0; ++k) rows.push_back(ScenarioTable[k]);
  WriteScenarioFile(ScenarioFilePath(), rows);
}

void InitScenarioDatabase() { MakeScenarioDatabase(); }
