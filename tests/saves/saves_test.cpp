#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include "../setup/fixture.h"
#include "core/errors.h"
#include "state/forces.h"
#include "state/mapfile.h"
#include "state/saves.h"
#include "state/setup.h"
#include "state/units.h"
#include "statelines.h"

namespace fs = std::filesystem;

namespace {

std::vector<u8> ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<u8>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

u16 Word(const std::vector<u8>& bytes, std::size_t record, std::size_t at) {
  const std::size_t i = record * SaveRecordSize + at;
  return static_cast<u16>(bytes[i] | (bytes[i + 1] << 8));
}

u8 textureRowLoaded = 0;

class Saves : public GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    // Per process too: other checkouts may run the same test at the same time.
    dir_ = fs::temp_directory_path() /
           ("marevia-saves-" + std::to_string(getpid()) + "-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    textureRowLoaded = 0;
    LoadTextureRowHook = [](u8 row) { textureRowLoaded = row; };
  }
  void TearDown() override {
    fs::remove_all(dir_);
    LoadTextureRowHook = nullptr;
    GameStateTest::TearDown();
  }

  std::string In(const std::string& name) const { return (dir_ / name).string(); }

  // The built game folder, when it has what a set-up needs.
  static bool UseGameFolder() {
    GameFolder = MAREVIA_GAME_DIR;
    return fs::exists(ScenarioFilePath()) && fs::exists(GamePath("\\BAZE\\TAKT.TXT"));
  }

  // Row `number` of the shipped scenario file set up at turn 0, as the briefing does it.
  void SetUpRow(const ScenarioRecord& row, u8 level) {
    GameStateTest::SetUp();
    GameFolder = MAREVIA_GAME_DIR;
    GameType = row.Kind;
    Difficulty = level;
    clock_.Set(row.Number * 1000 + level);
    ScenarioNumber = static_cast<u8>(row.Number);
    ScenarioCode = row.Code;
    LoadScenarioDetails(ScenarioNumber);
    PlayerSide = CurrentScenario.PlayerSide;
    EnemySide = CurrentScenario.EnemySide;
    MapNumber = CurrentScenario.MapNumber;
    PlayerProductionPoints = CurrentScenario.ProductionPoints;
    SetUpMission();
    SpawnPortArtillery(CurrentScenario.EnemyPortBonus, CurrentScenario.EnemyPortBonusVariety);
  }

  // A state with nothing in common with any saved game, to be overwritten by a load.
  static void OtherGame() {
    ResetGameState();
    ResetCampaignState();
    GameType = 1;
    Difficulty = 1;
    GVREME = 99;
    GM.Fill(1234);
    OBJ[60050].Active = 1;
    OBJ[60050].TIP = 43;
  }

  // What the state must read after LoadGameForPlay of a save of the present state.
  static std::vector<std::string> StateAsResumed() {
    GameOver = 0;
    JustLoaded = 1;
    BriefingFromGame = 1;
    return StateLines();
  }

  fs::path dir_;
};

std::vector<ScenarioRecord> PlayableRows() {
  std::vector<ScenarioRecord> rows;
  for (const ScenarioRecord& row : ReadScenarioFile(ScenarioFilePath()))
    if (row.Kind != CampaignKind && fs::exists(MapFilePath(row.MapNumber))) rows.push_back(row);
  return rows;
}

u16 FirstUnit(u16 base, u8 count, bool (*wanted)(const UnitRecord&)) {
  for (u16 id = base + 1; id <= base + count; ++id)
    if (OBJ[id].Active == 1 && OBJ[id].X != 0 && wanted(OBJ[id])) return id;
  return 0;
}

bool IsTwoCellUnit(const UnitRecord& u) { return IsTwoCellType(u.TIP); }
bool IsAircraftUnit(const UnitRecord& u) { return IsAircraftType(u.TIP); }
bool IsShipUnit(const UnitRecord& u) { return !IsAircraftType(u.TIP) && !IsPortArtilleryType(u.TIP); }

// A campaign record with a value in every field, each byte of a word telling.
void FillCampaign() {
  CampaignState.Code = 0x0102;
  CampaignState.Number = 47;
  CampaignState.MissionIndex = 3;
  CampaignState.Name = "USA";
  CampaignState.CarriedPoints = 300;
  CampaignState.Score = 0x0F00;
  CampaignState.Finished = 1;
  CampaignState.Missions[1] = {2, 500, 0x0102};
  CampaignState.Missions[16] = {1, 0x0304, 0x0506};
}

// Takes a unit off the map the way its destruction does: its cells get back what they covered.
void TakeOffMap(u16 id) {
  UnitRecord& u = OBJ[id];
  GM(u.X, u.Y) = u.POZADINA;
  u.X = u.Y = 0;
  u.Active = 0;
  if (!IsTwoCellType(u.TIP)) return;
  UnitRecord& stern = OBJ[id + SternOffset];
  GM(stern.X, stern.Y) = stern.POZADINA;
  stern.X = stern.Y = 0;
}

// Moves a single-cell unit onto the cell of another unit, covering it.
void StackOnto(u16 top, u16 under) {
  UnitRecord& u = OBJ[top];
  GM(u.X, u.Y) = u.POZADINA;
  u.X = OBJ[under].X;
  u.Y = OBJ[under].Y;
  u.POZADINA = GM(u.X, u.Y);
  GM(u.X, u.Y) = top;
}

}  // namespace

// Every playable shipped scenario, set up at turn 0, saved and loaded into a game that had
// nothing in common with it, comes back field by field.
TEST_F(Saves, EveryShippedSetUpComesBackFieldByField) {
  if (!UseGameFolder()) GTEST_SKIP() << "the game folder has no scenario file or starting forces";
  int roundTrips = 0;
  for (const ScenarioRecord& row : PlayableRows()) {
    const u8 level = static_cast<u8>(1 + row.Number % 3);
    SetUpRow(row, level);
    const std::string where = "row " + std::to_string(row.Number);
    const std::string path = SaveGame(In("round trip"));
    EXPECT_EQ(path, In("round trip.sav")) << where;
    const auto before = StateAsResumed();
    OtherGame();
    LoadGameForPlay(path);
    const auto after = StateLines();
    EXPECT_TRUE(before == after) << where << FirstDifferences(before, after);
    EXPECT_EQ(textureRowLoaded, CurrentScenario.TextureRow) << where;
    ++roundTrips;
  }
  EXPECT_EQ(roundTrips, 66);
}

// A mission under way: a late turn, debts, losses in every chunk of the loss log, a
// campaign record, a destroyed two-cell ship, a captured port, a marker left behind by a
// ship that moved on, and a plane over a ship of a higher slot.
TEST_F(Saves, AMissionUnderWayComesBackFieldByField) {
  if (!UseGameFolder()) GTEST_SKIP() << "the game folder has no scenario file or starting forces";
  bool found = false;
  for (const ScenarioRecord& row : PlayableRows()) {
    SetUpRow(row, 2);
    if (FirstUnit(EnemyUnitBase, EnemyShipCount, IsTwoCellUnit) && FirstUnit(PlayerUnitBase, GNOBROD, IsAircraftUnit) &&
        GNOBROD < 100) {
      found = true;
      break;
    }
  }
  ASSERT_TRUE(found) << "no shipped scenario has a computer two-cell ship and a player aircraft";

  GVREME = 7;
  PlayerProductionPoints = -40;
  MissionScore = 1234;
  Objectives[1].Progress = 2;
  LossLog[0].TypeId = 101;
  for (long i = 1; i <= 101; ++i) LossLog[i] = {static_cast<u8>(i % 150), static_cast<u8>(1 + i % 2)};
  FillCampaign();

  const u16 sunk = FirstUnit(EnemyUnitBase, EnemyShipCount, IsTwoCellUnit);
  TakeOffMap(sunk);
  --AiGroups[OBJ[sunk].GRUPA].ShipCount;  // a lost member no longer counts in its group

  long captured = 0;
  for (long p = 1; p <= Ports[0].X && captured == 0; ++p)
    if (Ports[p].Owner == 2 && GM(Ports[p].X, Ports[p].Y) < PlayerUnitBase) captured = p;
  ASSERT_NE(captured, 0);
  Ports[captured].Owner = 1;
  Ports[captured].CaptureScored = 1;
  GM(Ports[captured].X, Ports[captured].Y) = Ports[captured].PortClass == 1 ? 3700 : 3900;

  // The marker stays where a computer ship was hidden; the ship sailed on.
  const u16 moved = FirstUnit(EnemyUnitBase, EnemyShipCount,
                              [](const UnitRecord& u) { return IsShipUnit(u) && !IsTwoCellType(u.TIP); });
  ASSERT_NE(moved, 0);
  const u8 mx = OBJ[moved].X, my = OBJ[moved].Y;
  const MapCell under = OBJ[moved].POZADINA;
  CellPos free;
  for (i32 x = 1; x <= MapWidth && free.x == 0; ++x)
    for (i32 y = 1; y <= MapHeight && free.x == 0; ++y)
      if (IsFreeSeaCell(x, y)) free = {x, y};
  ASSERT_NE(free.x, 0);
  PutUnitOnCell(moved, static_cast<u8>(free.x), static_cast<u8>(free.y), 3);
  LastKnownMarkers[0].X = 1;
  LastKnownMarkers[1] = {mx, my, static_cast<u16>(under / 100)};
  GM(mx, my) = static_cast<MapCell>(5600 + under % 100);

  // A ship bought later takes a higher slot than the plane that lands on it.
  const u16 plane = FirstUnit(PlayerUnitBase, GNOBROD, IsAircraftUnit);
  const u16 ship = static_cast<u16>(PlayerUnitBase + GNOBROD + 1);
  ASSERT_TRUE(CreateUnit(ship, 43, 0));
  GNOBROD = static_cast<u8>(GNOBROD + 1);
  StackOnto(plane, ship);

  const std::string path = SaveGame(In("under way"));
  const auto before = StateAsResumed();
  OtherGame();
  LoadGameForPlay(path);
  const auto after = StateLines();
  EXPECT_TRUE(before == after) << FirstDifferences(before, after);

  EXPECT_EQ(PlayerProductionPoints, -40);
  EXPECT_EQ(GVREME, 7);
  EXPECT_EQ(OBJ[sunk].X, 0);
  EXPECT_EQ(OBJ[sunk + SternOffset].X, 0);
  for (i32 x = 1; x <= MapWidth; ++x)
    for (i32 y = 1; y <= MapHeight; ++y) {
      ASSERT_NE(GM(x, y), sunk);
      ASSERT_NE(GM(x, y), sunk + SternOffset);
    }
  EXPECT_EQ(Ports[captured].Owner, 1);
  EXPECT_EQ(GM(Ports[captured].X, Ports[captured].Y), Ports[captured].PortClass == 1 ? 3700 : 3900);
  EXPECT_EQ(GM(OBJ[plane].X, OBJ[plane].Y), plane) << "the plane stays on top of the ship";
  EXPECT_EQ(OBJ[plane].POZADINA, ship);
  EXPECT_EQ(GameOver, 0);
  EXPECT_EQ(JustLoaded, 1);
  EXPECT_EQ(BriefingFromGame, 1);
}

// A game saved while bought planes wait off the map to be placed (at the first turn's
// banner, or in the HQ right after a purchase) loads into their air deployment, its hint
// due and each plane on the list line it had. Without a waiting plane (none bought, or the
// one bought lost) it loads without a deployment, whatever the game before it was doing.
TEST_F(Saves, PlanesWaitingToBePlacedLoadIntoTheirDeployment) {
  if (!UseGameFolder()) GTEST_SKIP() << "the game folder has no scenario file or starting forces";
  static int hints = 0;
  StartAirDeploymentHint = [] { ++hints; };
  struct Case {
    const char* what;
    u8 waiting;
    bool lost;
    u8 deployment;
  };
  const Case cases[] = {
      {"no plane bought", 0, false, 0},
      {"the bought plane was lost", 1, true, 0},
      {"two planes wait", 2, false, 1},
  };
  const ScenarioRecord row = PlayableRows().front();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUpRow(row, 2);
    ASSERT_LT(GNOBROD + c.waiting, 100);
    std::vector<u16> planes;
    for (u8 k = 1; k <= c.waiting; ++k) {
      const u16 id = static_cast<u16>(PlayerUnitBase + GNOBROD + 1);
      ASSERT_TRUE(CreateUnit(id, 80, 0));
      ++GNOBROD;
      OBJ[id].Y2 = k;  // its line in the deployment list
      OBJ[id].OverlaySet = 1;
      if (c.lost) OBJ[id].Active = 0;
      planes.push_back(id);
    }
    AirDeploymentMode = c.lost ? 0 : (c.waiting > 0 ? 1 : 0);
    const std::string path = SaveGame(In("planes"));
    OtherGame();
    AirDeploymentMode = 1;
    hints = 0;
    LoadGameForPlay(path);
    EXPECT_EQ(AirDeploymentMode, c.deployment);
    EXPECT_EQ(hints, c.deployment);
    for (std::size_t k = 0; k < planes.size(); ++k) {
      const UnitRecord& u = OBJ[planes[k]];
      EXPECT_EQ(u.X, 0);
      EXPECT_EQ(u.Y2, k + 1);
      EXPECT_EQ(u.OverlaySet, 1);
    }
  }
  StartAirDeploymentHint = nullptr;
}

// The header records byte for byte, the unit records after them (85 for 3 player units and
// 2 computer units of which one is a two-cell ship), the stern record, and the terrain a
// marker hides saved under a unit that stands on it.
TEST_F(Saves, RecordsAreLaidOutByteForByte) {
  GameType = 2;
  GVREME = 300;  // kept modulo 256
  AiGroupCount = 5;
  ScenarioNumber = 3;
  PlayerProductionPoints = -40;
  Difficulty = 3;
  ScenarioCode = 72;
  PlayerSide = 1;
  EnemySide = 4;
  EnemyProductionPoints = 0x1234;
  MapNumber = 0x0203;
  GNOBROD = 3;
  EnemyShipCount = 2;
  Objectives[1].Progress = 6;
  MissionScore = 0x5678;
  EnemyFleetValue = 0x9ABC;
  LossLog[0].TypeId = 101;
  const u8 lossBytes[][2] = {{0, 0}, {43, 2}, {11, 2}, {9, 1}, {13, 1}, {15, 2}, {17, 1}};
  for (long i = 1; i <= 6; ++i) LossLog[i] = {lossBytes[i][0], lossBytes[i][1]};
  LossLog[101] = {7, 1};
  FillCampaign();
  Ports[0].X = 25;
  Ports[1] = {5, 6, 1, 2, 9, 1, 1};
  Ports[2] = {7, 8, 2, 2, 9, 2, 0};
  Ports[3] = {0, 0, 2, 2, 0, 1, 1};  // no such port: nothing of it is written
  Ports[25] = {9, 9, 2, 1, 0, 2, 0};
  LastKnownMarkers[0].X = 2;
  LastKnownMarkers[1] = {10, 11, 12};
  LastKnownMarkers[2] = {20, 21, 3};
  GM(10, 11) = 5610;

  // 60001 stands on marker 2, covering the marker code 5615; the plane 60002 stands on it.
  OBJ[60001] = UnitRecord{};
  OBJ[60001].X = 20;
  OBJ[60001].Y = 21;
  OBJ[60001].TIP = 43;
  OBJ[60001].Active = 1;
  OBJ[60001].POZADINA = 5615;
  OBJ[60001].IME = "USS FIRST";
  OBJ[60002].X = 20;
  OBJ[60002].Y = 21;
  OBJ[60002].TIP = 80;
  OBJ[60002].Active = 1;
  OBJ[60002].POZADINA = 60001;
  GM(20, 21) = 60002;
  OBJ[60003].TIP = 20;
  OBJ[60201].TIP = 53;
  OBJ[60201].X = 40;
  OBJ[60201].Y = 41;
  UnitRecord& stern = OBJ[60301];
  stern = {0, 39, 41, 2, 3, "STERN", 11, 1, 2, 1, 5, 6, 7, 8, 9, 10, 3, 4, 5, 6, 53, 0x0A0B, 0x0C0D, 1, 1, 1, 0x0E0F, 1, 1, 4};
  OBJ[60202].TIP = 43;

  const std::vector<u8> bytes = EncodeSavedGame();
  ASSERT_EQ(bytes.size(), 85 * SaveRecordSize);

  struct Byte {
    std::size_t record, at;
    u8 value;
  };
  const Byte listed[] = {
      // game header
      {0, 2, 2}, {0, 3, 300 % 256}, {0, 22, 5}, {0, 23, 3}, {0, 24, 1}, {0, 28, 3}, {0, 29, 72}, {0, 36, 1},
      {0, 37, 4}, {0, 40, 40}, {0, 42, 0x34}, {0, 43, 0x12}, {0, 50, 0x03}, {0, 51, 0x02}, {0, 53, 3}, {0, 54, 2},
      {1, 3, 6}, {1, 40, 0x78}, {1, 41, 0x56}, {1, 42, 0xBC}, {1, 43, 0x9A},
      // loss log bytes 0..11 of the run in record 2, byte 12 in record 3, bytes 202 and 203 in record 18
      {2, 2, 101}, {2, 3, 0}, {2, 23, 43}, {2, 29, 2}, {2, 40, 11}, {2, 42, 2}, {2, 50, 9}, {2, 36, 1},
      {2, 37, 13}, {2, 53, 1}, {2, 54, 15}, {2, 22, 2}, {3, 2, 17}, {3, 3, 1}, {18, 54, 7}, {18, 22, 1},
      // campaign
      {19, 0, 0x02}, {19, 1, 0x01}, {19, 2, 47}, {19, 3, 3}, {19, 6, 3}, {19, 7, 'U'}, {19, 8, 'S'}, {19, 9, 'A'},
      {19, 40, 44}, {19, 41, 1}, {19, 42, 0x00}, {19, 43, 0x0F}, {19, 47, 1},
      {20, 2, 2}, {20, 40, 500 % 256}, {20, 41, 500 / 256}, {20, 50, 0x02}, {20, 51, 0x01},
      {35, 2, 1}, {35, 40, 0x04}, {35, 41, 0x03}, {35, 50, 0x06}, {35, 51, 0x05},
      // ports 1 and 2, then 25 as the first of the last record
      {36, 2, 1}, {36, 38, 1}, {36, 40, 2}, {36, 47, 1}, {36, 3, 2}, {36, 42, 2}, {36, 44, 2}, {36, 52, 0},
      {48, 2, 2}, {48, 38, 2}, {48, 40, 1}, {48, 47, 0},
      // markers: the count, then each entry with the code in its cell (under a unit: what it covers)
      {49, 2, 2}, {50, 2, 10}, {50, 3, 11}, {50, 40, 12}, {50, 42, 5610 % 256}, {50, 43, 5610 / 256},
      {51, 2, 20}, {51, 3, 21}, {51, 40, 3}, {51, 42, 5615 % 256}, {51, 43, 5615 / 256},
  };
  std::vector<u8> header(SaveHeaderRecords * SaveRecordSize, 0);
  for (const Byte& b : listed) header[b.record * SaveRecordSize + b.at] = b.value;
  for (std::size_t i = 0; i < header.size(); ++i)
    EXPECT_EQ(bytes[i], header[i]) << "record " << i / SaveRecordSize << " byte " << i % SaveRecordSize;

  // The units in slot order, each with its id; the stern right after its bow.
  const u16 ids[] = {60001, 60002, 60003, 60201, 60301, 60202};
  for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(Word(bytes, 79 + k, 0), ids[k]) << "unit record " << k;
  EXPECT_EQ(Word(bytes, 79, 40), 3 * 100 + 15) << "the marker's terrain under the unit on it";
  EXPECT_EQ(bytes[79 * SaveRecordSize + 6], 9);
  EXPECT_EQ(Word(bytes, 80, 40), 60001) << "a unit underneath is no picture code";

  // The stern: its id, position, heading, visibility, type, covered code, picture row and
  // ISPOD; nothing else of its record.
  std::vector<u8> sternBytes(SaveRecordSize, 0);
  const Byte sternListed[] = {{0, 0, 60301 % 256}, {0, 1, 60301 / 256}, {0, 2, 39}, {0, 3, 41}, {0, 4, 2},
                              {0, 25, 1}, {0, 38, 53}, {0, 40, 0x0B}, {0, 41, 0x0A}, {0, 42, 0x0D},
                              {0, 43, 0x0C}, {0, 50, 0x0F}, {0, 51, 0x0E}};
  for (const Byte& b : sternListed) sternBytes[b.at] = b.value;
  for (std::size_t i = 0; i < SaveRecordSize; ++i)
    EXPECT_EQ(bytes[83 * SaveRecordSize + i], sternBytes[i]) << "stern byte " << i;
}

// A bad file is refused with a message naming it, and the running game stays as it was:
// files that fail while they are read, and files that fail only against their scenario or
// map, after the load has begun.
TEST_F(Saves, ABadFileIsRefusedAndTheGameStaysAsItWas) {
  if (!UseGameFolder()) GTEST_SKIP() << "the game folder has no scenario file or starting forces";
  const std::vector<ScenarioRecord> rows = PlayableRows();
  auto row = std::find_if(rows.begin(), rows.end(), [&](const ScenarioRecord& r) {
    SetUpRow(r, 2);
    return FirstUnit(PlayerUnitBase, GNOBROD, IsTwoCellUnit) != 0 && MapWidth < 100;
  });
  ASSERT_NE(row, rows.end());
  const std::string good = SaveGame(In("good"));
  const std::vector<u8> base = ReadBytes(good);
  std::size_t sternRecord = 0;
  for (std::size_t k = SaveHeaderRecords; k < base.size() / SaveRecordSize && sternRecord == 0; ++k)
    if (IsSternId(Word(base, k, 0))) sternRecord = k;
  ASSERT_NE(sternRecord, 0u);
  const u8 offMap = static_cast<u8>(MapWidth + 1);
  // Two one-cell units of the player in play on the map, for the cross-checks of cells.
  std::vector<std::size_t> single;
  for (std::size_t k = SaveHeaderRecords; k < base.size() / SaveRecordSize && single.size() < 2; ++k) {
    const std::size_t at = k * SaveRecordSize;
    if (IsPlayerUnitId(Word(base, k, 0)) && !IsSternId(Word(base, k, 0)) && base[at + 52] == 1 && base[at + 2] != 0 &&
        !IsTwoCellType(base[at + 38]))
      single.push_back(k);
  }
  ASSERT_EQ(single.size(), 2u);
  const std::size_t one = single[0], two = single[1];
  const u8 oneX = base[one * SaveRecordSize + 2], oneY = base[one * SaveRecordSize + 3];
  const u16 twoId = Word(base, two, 0);
  const u8 otherGameType = base[2] == 1 ? 2 : 1;

  // The running game that every refused load must leave alone: another row, under way.
  SetUpRow(*(row + 1 == rows.end() ? rows.begin() : row + 1), 1);
  GVREME = 4;
  textureRowLoaded = 0;
  const auto before = StateLines();

  struct Change {
    std::size_t record, at;
    u8 value;
  };
  struct Case {
    const char* name;
    std::vector<Change> changes;
    long keep;  // bytes kept, -1 all; -2 one zero record more; -3 a thousand records more
    std::string message;
  };
  const Case cases[] = {
      {"empty", {}, 0, "holds 0 records"},
      {"cut inside a record", {}, static_cast<long>(base.size()) - 10, "not a whole number of 56-byte records"},
      {"header cut short", {}, 78 * 56, "holds 78 records; a saved game has 79"},
      {"unit run cut short", {}, static_cast<long>(base.size()) - 56, "ends after"},
      {"a record too many", {}, -2, "goes on after its last unit"},
      {"longer than any save", {}, -3, "holds at most 26824"},
      {"header byte that a save leaves 0", {{0, 5, 9}}, -1, "no saved game, or a damaged one"},
      {"high byte of a loss-log word", {{2, 41, 1}}, -1, "no saved game, or a damaged one"},
      {"game type", {{0, 2, 0}}, -1, "record 0: game type 0 is outside 1..3"},
      {"difficulty", {{0, 28, 4}}, -1, "difficulty 4 is outside 1..3"},
      {"side", {{0, 37, 5}}, -1, "enemy side 5 is outside 1..4"},
      {"too many units", {{0, 53, 101}}, -1, "player units 101 is outside 0..100"},
      {"loss count", {{2, 2, 102}}, -1, "loss count 102 is outside 0..101"},
      {"marker count", {{49, 2, 30}}, -1, "marker count 30 is outside 0..29"},
      {"unit in the wrong place", {{79, 0, 0x62}}, -1, "holds unit 60002 where unit 60001 belongs"},
      {"heading", {{79, 4, 9}}, -1, "heading 9 is outside 0..7"},
      {"type past the table", {{79, 38, 200}}, -1, "type 200 is outside 0..150"},
      {"name longer than its field", {{79, 6, 20}}, -1, "has length 20, above its capacity 15"},
      {"covered code", {{79, 40, 0x60}, {79, 41, 0xEA}}, -1, "covered code 60000 is no terrain and no unit"},
      // a bit flipped in open sea: four corner parts, where a cell holds two at most
      {"covered code with four corner parts", {{one, 40, 64}, {one, 41, 0}}, -1,
       "covered code 64 has corner count 4, outside 0..2"},
      {"covered code of no picture", {{one, 40, 0x14}, {one, 41, 0x1E}}, -1,
       "covered code 7700 has picture code 77, which no cell shows"},
      {"stern's covered code with three corner parts", {{sternRecord, 40, 3}, {sternRecord, 41, 0}}, -1,
       "covered code 3 has corner count 3"},
      {"state", {{79, 22, 99}}, -1, "state 99 is no state of the opponent"},
      // found only once the scenario and the map are loaded
      {"scenario past the file", {{0, 23, 250}}, -1, "its scenario 250 cannot be loaded"},
      {"map that does not exist", {{0, 50, 0xE7}, {0, 51, 0x03}}, -1, "its map 999 cannot be loaded"},
      {"port the map lacks", {{48, 2, 1}, {48, 38, 2}, {48, 40, 2}}, -1, "port 25 is not on map"},
      {"marker off the map", {{50, 2, offMap}, {50, 3, 1}}, -1, "is off map"},
      {"stern away from its bow", {{sternRecord, 2, offMap}}, -1, "is not beside its bow"},
      // what the file says against itself and against its scenario
      {"unit in play without armour", {{one, 36, 0}}, -1, "a unit in play with no armour"},
      {"armour above its type's", {{one, 36, 250}}, -1, "armour 250 is outside 1.."},
      {"picture row not its type's", {{one, 42, 99}}, -1, "picture row 99 is not the row"},
      {"stern of another type", {{sternRecord, 38, 43}}, -1, "are not those of the stern of its bow"},
      {"marker picture past the terrain codes", {{49, 2, 1}, {50, 2, 1}, {50, 3, 1}, {50, 40, 0xBC}, {50, 41, 0x02}},
       -1, "marker picture 700 is outside 0..599"},
      {"marker picture of no picture", {{49, 2, 1}, {50, 2, 1}, {50, 3, 1}, {50, 40, 200}, {50, 41, 0}}, -1,
       "marker picture 200 is no picture a cell shows"},
      {"marker cell code with four corner parts",
       {{49, 2, 1}, {50, 2, static_cast<u8>(oneX == 1 ? 2 : 1)}, {50, 3, 1}, {50, 42, 64}, {50, 43, 0}}, -1,
       "cell code 64 has corner count 4, outside 0..2"},
      {"marker cell naming a unit elsewhere",
       {{49, 2, 1}, {50, 2, static_cast<u8>(oneX == 1 ? 2 : 1)}, {50, 3, 1}, {50, 42, 0x61}, {50, 43, 0xEA}}, -1,
       "which is not in play there"},
      {"covered code naming a unit elsewhere",
       {{one, 40, static_cast<u8>(twoId & 0xFF)}, {one, 41, static_cast<u8>(twoId >> 8)}}, -1,
       "holds unit " + std::to_string(twoId)},
      {"two units on a cell, neither covering the other", {{two, 2, oneX}, {two, 3, oneY}}, -1, "is not in its cell"},
      {"unit beneath a plane that stands elsewhere",
       {{one, 50, static_cast<u8>(twoId & 0xFF)}, {one, 51, static_cast<u8>(twoId >> 8)}}, -1,
       "the unit beneath it, " + std::to_string(twoId) + ", does not stand on its cell"},
      {"scenario code not the scenario's", {{0, 29, static_cast<u8>(base[29] + 1)}}, -1, "scenario code"},
      {"game type the scenario is not played as", {{0, 2, otherGameType}}, -1, "cannot play scenario"},
  };
  for (const Case& c : cases) {
    std::vector<u8> bytes = base;
    for (const Change& change : c.changes) bytes[change.record * SaveRecordSize + change.at] = change.value;
    if (c.keep >= 0) bytes.resize(static_cast<std::size_t>(c.keep));
    if (c.keep == -2) bytes.resize(bytes.size() + SaveRecordSize, 0);
    if (c.keep == -3) bytes.resize(bytes.size() + 1000 * SaveRecordSize, 0);
    const std::string path = In(std::string(c.name) + ".sav");
    WriteBytes(path, bytes);
    try {
      LoadGameForPlay(path);
      ADD_FAILURE() << c.name << ": loaded";
    } catch (const DataFileError& e) {
      const std::string text = e.what();
      EXPECT_EQ(text.rfind(path, 0), 0u) << c.name << ": " << text;
      EXPECT_NE(text.find(c.message), std::string::npos) << c.name << ": " << text;
    }
    const auto after = StateLines();
    EXPECT_TRUE(before == after) << c.name << FirstDifferences(before, after);
    EXPECT_EQ(textureRowLoaded, 0) << c.name;
  }

  const std::string missing = In("no such file.sav");
  try {
    LoadGame(missing);
    ADD_FAILURE() << "a missing file loaded";
  } catch (const DataFileError& e) {
    EXPECT_NE(std::string(e.what()).find(missing + ": cannot be opened for reading"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(before == StateLines());

  // The good file itself loads.
  LoadGameForPlay(good);
  EXPECT_EQ(textureRowLoaded, CurrentScenario.TextureRow);
}

// The proposed name, and the path a chosen name is written to.
TEST_F(Saves, NamesOfSaveFiles) {
  CurrentScenario.Name = "CORAL SEA";
  GameType = 2;
  GVREME = 7;
  EXPECT_EQ(ProposedSaveName(), "CORAL SEA T7");
  GameType = 3;
  const char* prefixes[] = {"Cm_US_", "Cm_GER_", "Cm_UK_", "Cm_JA_"};
  for (u8 side = 1; side <= 4; ++side) {
    PlayerSide = side;
    EXPECT_EQ(ProposedSaveName(), std::string(prefixes[side - 1]) + "CORAL SEA T7");
  }
  PlayerSide = 0;
  EXPECT_EQ(ProposedSaveName(), "CORAL SEA T7");
  GameType = 1;
  CurrentScenario.Name = "../../ETC/X\\Y\tZ";
  EXPECT_EQ(ProposedSaveName(), ".._.._ETC_X_Y_Z T7") << "a scenario name stays a file name";

  const std::pair<const char*, const char*> paths[] = {
      {"/Games/Marevia/SAVE/CORAL SEA T7", "/Games/Marevia/SAVE/coral sea t7.sav"},
      {"/Games/Marevia/SAVE/coral sea t7.sav", "/Games/Marevia/SAVE/coral sea t7.sav"},
      {"/Games/Marevia/SAVE/OLD.SAV", "/Games/Marevia/SAVE/old.sav"},
      {"/Games/Marevia/SAVE/x.sav.txt", "/Games/Marevia/SAVE/x.sav.txt.sav"},
      {"relative", "relative.sav"},
  };
  for (const auto& [chosen, written] : paths) EXPECT_EQ(SaveFilePath(chosen), written) << chosen;

  GameFolder = "/Games/Marevia";
  EXPECT_EQ(SaveFolder(), "/Games/Marevia/SAVE");
}

// SAVE GAME on the turn banner keeps the turn before it; a save that cannot be written says
// so, names the file, leaves no half-written file and leaves an older save as it was.
TEST_F(Saves, SavingAtTheTurnBannerAndFailingToSave) {
  GameType = 2;
  GVREME = 5;
  const std::string path = SaveGameAtTurnStart(In("banner"));
  EXPECT_EQ(GVREME, 5);
  EXPECT_EQ(ReadBytes(path)[3], 4);

  const std::string nowhere = In("no such folder/game");
  try {
    SaveGameAtTurnStart(nowhere);
    ADD_FAILURE() << "saved into a missing folder";
  } catch (const DataFileError& e) {
    EXPECT_EQ(std::string(e.what()).rfind(SaveFilePath(nowhere) + ": cannot be created", 0), 0u) << e.what();
  }
  EXPECT_EQ(GVREME, 5);

  // A save over a folder of the same name fails at the rename: the folder and nothing else stays.
  fs::create_directories(In("taken.sav/inside"));
  EXPECT_THROW(SaveGame(In("taken")), DataFileError);
  EXPECT_TRUE(fs::is_directory(In("taken.sav")));
  EXPECT_FALSE(fs::exists(In("taken.sav.part")));

  EXPECT_THROW(SaveGame(In("")), DataFileError);
}

// A save killed between its write and its rename leaves its side file: the next save into the
// folder removes it, and nothing else of the folder.
TEST_F(Saves, TheNextSaveRemovesTheSideFileOfAnInterruptedOne) {
  GameType = 2;
  const std::string old = SaveGame(In("old"));
  for (const char* name : {"killed.sav.part", "notes.part", "killed.sav"}) std::ofstream(In(name)) << "half";
  fs::create_directories(In("folder.sav.part"));
  const std::string path = SaveGame(In("next"));
  EXPECT_FALSE(fs::exists(In("killed.sav.part")));
  EXPECT_FALSE(fs::exists(path + ".part"));
  EXPECT_TRUE(fs::exists(In("notes.part")));
  EXPECT_TRUE(fs::exists(In("killed.sav")));
  EXPECT_TRUE(fs::is_directory(In("folder.sav.part")));
  EXPECT_EQ(ReadBytes(path), ReadBytes(old));
}

// A folder, a pipe or a device chosen in the open dialog is refused at once, naming it, and
// the running game stays as it was.
TEST_F(Saves, AFolderPipeOrDeviceIsNoSavedGame) {
  GameType = 2;
  GVREME = 6;
  const auto before = StateLines();
  fs::create_directories(In("folder.sav"));
  ASSERT_EQ(::mkfifo(In("pipe.sav").c_str(), 0600), 0);
  for (const std::string& path : {In("folder.sav"), In("pipe.sav"), std::string("/dev/zero")}) {
    try {
      LoadGameForPlay(path);
      ADD_FAILURE() << path << " loaded";
    } catch (const DataFileError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(path + ": is a ", 0), 0u) << e.what();
    }
    EXPECT_TRUE(before == StateLines()) << path;
  }
}
