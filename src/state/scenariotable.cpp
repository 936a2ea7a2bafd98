// The 68 scenarios of the game: 42 missions, 24 death matches and 2 campaigns. Each row
// plays on the map its number names; tools/shared/scenario_needs.tsv says what each map
// must hold for its rows (ports, goal ports, free cells), and scenario_waters.tsv gives the
// texture row of each map's waters.
#include <cstring>
#include <initializer_list>
#include <stdexcept>

#include "state/scenario.h"

namespace {

// A text that does not fit its field is a fault of this table, not something to cut.
template <std::size_t N>
void SetText(PString<N>& field, const char* text) {
  // A text of exactly N characters still fits: "FREE HUNT WESTERN PACIFIC" fills all 25 of Name.
  // The test comes before the assignment, so a text that is too long leaves the field as it was.
  if (std::strlen(text) > N) throw std::logic_error(std::string("scenario text too long: ") + text);
  field = text;
}

constexpr u8 kMission = MissionKind;
constexpr u8 kDeathMatch = DeathMatchKind;

// Sets the fields of one row; what a row does not set keeps its cleared value.
class Row {
 public:
  // Holds a reference, not a copy: the setters write straight into the table row and return *this
  // so that calls can be chained. Apart from the objective methods, which share one block, the
  // setters touch separate fields, so their order in a chain does not matter.
  explicit Row(ScenarioRecord& r) : r_(r) {}

  Row& Points(u16 pp) {
    r_.ProductionPoints = pp;
    return *this;
  }
  // Port artillery per computer port and the number of its kinds.
  Row& Artillery(u16 bonus, u8 variety) {
    // The bonus packs two numbers: 150 means one piece for a computer port and a 50 percent chance
    // of one more, 300 means three pieces and no extra chance.
    r_.EnemyPortBonus = bonus;
    r_.EnemyPortBonusVariety = variety;
    return *this;
  }
  Row& PortAttacks(u8 everyTurns) {
    r_.PortAttackPeriod = everyTurns;
    return *this;
  }
  Row& Restrict(u8 code) {
    // Codes run from 1 to 4, and a row that makes no call keeps 0, no restriction. BRISBANE CONVOY
    // passes 2, which rules out submarines.
    r_.Restriction = code;
    return *this;
  }
  Row& Selectors(u8 first, u8 second) {
    // One byte can name a single type or a range: 26 is type 26 alone, 170 is types 70..79, 210 is
    // types 10..49, and 0 selects nothing.
    r_.AiClassSelector1 = first;
    r_.AiClassSelector2 = second;
    return *this;
  }
  Row& Specials(u8 type1, const char* name1, u8 type2 = 0, const char* name2 = "") {
    // The type also tells the side: 73 is a player unit of type 73, while 173 is a computer unit
    // of the same type. Without a second ship its type is stored as 0.
    r_.SpecialShipType1 = type1;
    SetText(r_.SpecialShipName1, name1);
    r_.SpecialShipType2 = type2;
    SetText(r_.SpecialShipName2, name2);
    return *this;
  }
  Row& Fixed(u8 heading, std::initializer_list<FixedPlacement> cells) {
    // Tested before anything is written, so a list that is too long changes no entry. Shorter
    // lists fill the entries from 1 up, and the rest keep X 0, which marks them empty.
    if (cells.size() > 6) throw std::logic_error("a scenario row holds six fixed placements");
    long i = 1;
    for (const FixedPlacement& f : cells) r_.FixedPlacements[i++] = f;
    // Replaces the starting heading that BuildScenarioTable gave the row, so a row in 1..30 that
    // wants 0 has to pass it.
    r_.FixedHeading = heading;
    return *this;
  }
  // Campaign missions in playing order; the list ends at the first 0, so the 16th code
  // slot always stays 0 (a campaign shows medals for 15 missions).
  Row& Campaign(std::initializer_list<u8> codes) {
    if (codes.size() > 15) throw std::logic_error("a campaign holds at most 15 missions");
    long i = 1;
    for (u8 code : codes) r_.CampaignCodes[i++] = code;
    return *this;
  }

  // Objective block 1. Thresholds are MAJOR VICTORY, VICTORY, MINOR VICTORY.
  // A conquest counts no units; the count byte is kept where the scenario gives one.
  Row& Conquer(u8 major, u8 victory, u8 minor, u8 count = 0) {
    // Here, in Eliminate and in DestroyAll the thresholds rise from major to minor, as in 21, 24,
    // 27: the better result has the smaller number.
    return Goal(1, major, victory, minor, 0, count, 0, 0);
  }
  // The thresholds fall instead, as in 5, 4, 3, so the better result has the larger number. Like
  // Escort, this goal also carries a turn limit.
  Row& Defend(u8 major, u8 victory, u8 minor, u8 turns) { return Goal(2, major, victory, minor, 0, 0, 0, turns); }
  Row& Eliminate(u8 major, u8 victory, u8 minor, u8 type, u8 count) {
    return Goal(3, major, victory, minor, type, count, 0, 0);
  }
  // The last three arguments are the type to escort, the port and the turn limit: LEYTE TRANSPORT
  // passes 3, 2, 20. They all have the same type, so the compiler cannot catch a swap.
  Row& Escort(u8 major, u8 victory, u8 minor, u8 type, u8 port, u8 turns) {
    return Goal(4, major, victory, minor, type, 0, port, turns);
  }
  Row& DestroyAll(u8 major, u8 victory, u8 minor) { return Goal(5, major, victory, minor, 0, 0, 0, 0); }

 private:
  Row& Goal(u8 kind, u8 major, u8 victory, u8 minor, u8 type, u8 count, u8 port, u8 turns) {
    // Only block 1 is filled. Block 2 keeps kind 0, which the reader's check accepts. A second
    // objective call on the same row would overwrite the first, as every goal method ends here.
    MissionObjective& o = r_.Objectives[1];
    o.Kind = kind;
    o.Thresholds[1] = major;
    o.Thresholds[2] = victory;
    o.Thresholds[3] = minor;
    o.UnitType = type;
    o.Count = count;
    o.Port = port;
    o.TurnLimit = turns;
    return *this;
  }

  // Points into ScenarioTable, which lives as long as the program, so the Row objects that Play
  // and CampaignRow return by value all refer to the real row.
  ScenarioRecord& r_;
};

// The number is both the table index and the stored Number, so a written record carries its own
// position, as ReadScenarioRecord demands. Using a number twice would overlay the first row and
// leave another one empty, and MakeScenarioDatabase stops copying at an empty row.
Row Play(long number, u8 code, u8 kind, const char* name, u8 player, u8 enemy, u16 map, u8 textureRow) {
  ScenarioRecord& r = ScenarioTable[number];
  r.Number = static_cast<u16>(number);
  r.Code = code;
  r.Kind = kind;
  SetText(r.Name, name);
  r.PlayerSide = player;
  r.EnemySide = enemy;
  r.MapNumber = map;
  r.TextureRow = textureRow;
  return Row(r);
}

// A campaign has no map, enemy or waters of its own: those fields stay 0, and the missions it
// lists bring theirs.
Row CampaignRow(long number, u8 code, const char* name, u8 player) {
  ScenarioRecord& r = ScenarioTable[number];
  r.Number = static_cast<u16>(number);
  r.Code = code;
  r.Kind = CampaignKind;
  SetText(r.Name, name);
  r.PlayerSide = player;
  return Row(r);
}

// Nobody reads the check words; they sum the row's identity so a damaged row is easy to spot
// in a hex dump.
void SetCheckWords(ScenarioRecord& r) {
  u32 sum = 0;
  // The cast keeps a character above 127 from being added as a negative number where char is
  // signed.
  for (char c : r.Name.view()) sum += static_cast<u8>(c);
  // For JAVA the letters sum to 74 + 65 + 86 + 65 = 290, and code 180 makes the word 470.
  r.CheckWord1 = static_cast<u16>(sum + r.Code);
  // For JAVA this is 440 + 700 + 3 x 256 + 4 = 1912. It depends on the production points, so it
  // has to be taken after the row's chain has run.
  r.CheckWord2 = static_cast<u16>(r.MapNumber + r.ProductionPoints + r.PlayerSide * 256u + r.EnemySide);
}

// Fills rows 1..39 and 63..65. The numbers fix the place in the file, not the order of the calls,
// and the rows between them belong to the death matches and campaigns.
void FillMissions() {
  // Read across: row 1, code 42, side 1 against side 4, map 521, texture row 11. The objective is
  // a defence with a limit of 22 turns, and the fixed entries are type, X, Y, so the fifth puts
  // type 73 at 25, 34.
  Play(1, 42, kMission, "PEARL HARBOR", 1, 4, 521, 11)
      .Points(140).PortAttacks(1).Defend(5, 4, 3, 22).Selectors(170, 110)
      .Fixed(4, {{63, 14, 13}, {63, 15, 14}, {63, 16, 15}, {53, 17, 16}, {73, 25, 34}, {48, 26, 33}});
  Play(2, 44, kMission, "FLEET CRUISERS", 1, 4, 510, 10)
      .Points(600).Artillery(100, 2).Eliminate(12, 16, 22, 56, 4).Selectors(150, 140);
  Play(3, 72, kMission, "CORAL SEA", 1, 4, 550, 16)
      .Points(120).Artillery(100, 1).Eliminate(14, 18, 24, 73, 4)
      .Specials(56, "HMAS PERTH", 53, "HMAS HOBART").Selectors(110, 170)
      .Fixed(0, {{56, 7, 18}, {53, 6, 17}});
  // The only conquest here that passes a count. The heading of 0 replaces the 6 that the row
  // started with.
  Play(4, 37, kMission, "HAWAII ATTACK", 4, 1, 520, 11)
      .Points(550).Artillery(100, 1).PortAttacks(2).Conquer(21, 24, 27, 1).Selectors(110, 0)
      .Fixed(0, {{16, 18, 2}, {13, 25, 34}});
  Play(5, 22, kMission, "IMPERIAL OCEAN", 4, 1, 501, 13)
      .Points(700).Artillery(100, 2).Eliminate(14, 18, 24, 73, 3).Selectors(170, 150);
  // Both special ships are of type 73: the first goes to the player, and the second, given as 173,
  // to the computer.
  Play(6, 46, kMission, "MIDWAY", 1, 4, 530, 12)
      .Points(400).PortAttacks(1).Defend(3, 2, 1, 18).Selectors(170, 110)
      .Specials(73, "USS ENTERPRISE", 173, "AKAGI");
  Play(7, 58, kMission, "TARGET LOS ANGELES", 4, 1, 495, 15)
      .Points(900).Artillery(150, 2).Conquer(18, 22, 26).Selectors(140, 110);
  Play(8, 48, kMission, "PHILIPPINE SEA", 1, 4, 505, 9)
      .Points(800).Artillery(100, 2).Eliminate(12, 16, 20, 73, 3).Selectors(73, 150);
  Play(9, 17, kMission, "WESTERN PACIFIC PATROL", 1, 4, 500, 9)
      .Points(500).Eliminate(10, 14, 18, 3, 6).Selectors(140, 0);
  Play(10, 32, kMission, "LEYTE TRANSPORT", 1, 4, 511, 10)
      .Points(450).Artillery(100, 1).Escort(8, 6, 4, 3, 2, 20).Selectors(140, 110);
  Play(11, 54, kMission, "SOUTH PACIFIC ADVANCE", 4, 1, 507, 13)
      .Points(800).Artillery(100, 2).Conquer(20, 24, 28).Selectors(150, 110);
  Play(12, 56, kMission, "IWO JIMA", 1, 4, 540, 17)
      .Points(900).Artillery(200, 2).Conquer(16, 20, 24).Selectors(110, 140);
  // Selector 210 is the wide form, types 10..49, while 140 covers only 40..49.
  Play(13, 52, kMission, "BRISBANE CONVOY", 1, 4, 506, 13)
      .Points(450).Artillery(100, 3).Restrict(2).Escort(10, 8, 6, 3, 3, 26).Selectors(210, 140);
  Play(14, 62, kMission, "CLEAR WEST COAST", 1, 4, 496, 15)
      .Points(500).Eliminate(12, 16, 20, 13, 4).Selectors(110, 0);
  Play(15, 67, kMission, "US MARINES", 1, 4, 541, 9)
      .Points(600).Artillery(100, 2).Escort(6, 5, 3, 6, 5, 22).Selectors(140, 150);
  Play(16, 87, kMission, "FALL OF AUSTRALIA", 4, 3, 552, 16)
      .Points(1200).Artillery(200, 3).Conquer(22, 26, 30).Selectors(150, 140);
  Play(17, 27, kMission, "BATTLE FOR LEYTE", 1, 4, 510, 10)
      .Points(1000).Artillery(100, 2).Eliminate(16, 20, 26, 63, 3).Selectors(160, 170)
      .Specials(166, "MUSASHI");
  Play(18, 92, kMission, "CONQUER OF JAPAN", 1, 4, 560, 17)
      .Points(1500).Artillery(300, 3).Conquer(24, 28, 32).Selectors(160, 170).Specials(166, "YAMATO");
  // Types 50 and 56 stand in both the special ships and the fixed cells, just as 56 and 53 do in
  // CORAL SEA.
  Play(19, 77, kMission, "HMAS PERTH", 3, 4, 551, 8)
      .Points(300).Artillery(100, 1).Eliminate(10, 14, 18, 3, 5).Selectors(140, 0)
      .Specials(50, "HMAS PERTH", 56, "HMS EXETER").Fixed(6, {{50, 40, 60}, {56, 42, 61}});
  Play(20, 102, kMission, "ROAD TO OKINAWA", 1, 4, 561, 17)
      .Points(1100).Artillery(200, 2).Conquer(20, 24, 28).Selectors(140, 110);
  Play(21, 147, kMission, "CHANNEL DASH", 2, 3, 303, 7)
      .Points(500).Artillery(100, 2).Escort(4, 3, 2, 60, 6, 14).Selectors(140, 0)
      .Specials(60, "SCHARNHORST", 56, "PRINZ EUGEN");
  Play(22, 10, kMission, "ORANGE PORTS", 1, 4, 220, 1)
      .Points(700).Artillery(100, 1).Conquer(18, 22, 26).Selectors(140, 150);
  Play(23, 35, kMission, "EMPEROR DEFENSE", 4, 1, 91, 14)
      .Points(600).PortAttacks(1).Defend(4, 3, 2, 20).Selectors(170, 160);
  // The objective asks for one unit of type 66, and special type 166 is a computer unit of that
  // same type.
  Play(24, 83, kMission, "FORCE Z", 4, 3, 361, 8)
      .Points(500).Artillery(100, 1).Eliminate(8, 12, 16, 66, 1).Selectors(160, 150)
      .Specials(166, "PRINCE OF WALES", 156, "HMS EXETER");
  Play(25, 13, kMission, "SAN BERNARDINO", 1, 4, 60, 10)
      .Points(400).Artillery(100, 1).Eliminate(12, 16, 20, 56, 3).Selectors(160, 150)
      .Specials(71, "USS GAMBIER BAY", 48, "USS JOHNSTON").Fixed(2, {{71, 60, 30}, {48, 62, 31}});
  Play(26, 30, kMission, "ISLAND HOPPING", 1, 4, 90, 2)
      .Points(800).Artillery(100, 2).PortAttacks(100).Conquer(18, 22, 26).Selectors(140, 110);
  Play(27, 50, kMission, "ATOLL ASSAULT", 1, 4, 251, 3)
      .Points(700).Artillery(100, 1).Conquer(16, 20, 24).Selectors(110, 150);
  Play(28, 65, kMission, "DRAGOON CARRIERS", 1, 4, 82, 6)
      .Points(900).Artillery(100, 2).Conquer(18, 22, 26).Selectors(140, 26);
  Play(29, 95, kMission, "SINGAPORE", 4, 3, 360, 8)
      .Points(800).Artillery(150, 2).Conquer(16, 20, 24).Selectors(150, 140);
  Play(30, 115, kMission, "HEAVY DUTY", 1, 4, 240, 5)
      .Points(1200).Artillery(100, 2).Eliminate(14, 18, 22, 66, 2).Selectors(160, 150);
  // From this row on the heading starts at 0, and none of the later rows calls Fixed to change it.
  Play(31, 135, kMission, "DEFENSE", 1, 2, 391, 7)
      .Points(500).PortAttacks(1).Defend(3, 2, 1, 16).Selectors(110, 26);
  Play(32, 140, kMission, "DEVIL ISLAND", 1, 4, 410, 1)
      .Points(800).Artillery(300, 3).Conquer(16, 20, 24).Selectors(140, 110);
  Play(33, 172, kMission, "TOKIO EXPRESS", 4, 1, 61, 16)
      .Points(500).Artillery(100, 1).Restrict(3).Escort(6, 4, 3, 43, 3, 18).Selectors(140, 150);
  Play(34, 180, kMission, "JAVA", 3, 4, 440, 8)
      .Points(700).Artillery(100, 2).Conquer(20, 24, 28).Selectors(150, 140);
  Play(35, 188, kMission, "TORPEDO BOATS", 1, 2, 480, 6)
      .Points(400).Eliminate(10, 14, 18, 26, 6).Selectors(26, 0);
  Play(36, 142, kMission, "IMPERIAL TORPEDOS", 1, 4, 451, 13)
      .Points(600).Artillery(100, 1).Eliminate(12, 16, 20, 46, 5).Selectors(140, 0);
  Play(37, 152, kMission, "CHANNEL CONVOY RAID", 2, 3, 452, 7)
      .Points(400).Restrict(4).Eliminate(10, 14, 18, 3, 6).Selectors(140, 0);
  Play(38, 196, kMission, "DESTROY RAF", 4, 3, 361, 8)
      .Points(700).Artillery(100, 2).Eliminate(10, 14, 18, 86, 6).Selectors(140, 150);
  // Special type 118 is a computer unit of type 18, the type that the objective names.
  Play(39, 198, kMission, "US NAVY SUBS", 4, 1, 451, 13)
      .Points(600).Eliminate(12, 16, 20, 18, 4).Selectors(110, 0).Specials(118, "USS TANG");
  Play(63, 210, kMission, "FLEET SUBMARINES", 1, 4, 531, 12)
      .Points(600).Eliminate(12, 16, 22, 3, 5).Selectors(140, 0).Specials(18, "USS NAUTILUS");
  Play(64, 212, kMission, "KAMIKAZE", 1, 4, 542, 17)
      .Points(1000).Artillery(100, 2).Eliminate(10, 14, 18, 83, 8).Selectors(140, 0)
      .Specials(73, "USS BUNKER HILL");
  Play(65, 214, kMission, "OPERATION SIDNEY", 3, 4, 554, 16)
      .Points(600).Artillery(100, 1).Restrict(2).Escort(8, 6, 4, 3, 6, 24).Selectors(110, 140);
}

// A free hunt has no major victory: its first threshold is a turn no fleet is sunk by.
void FillDeathMatches() {
  // The 5 stands far below the other two thresholds on purpose, while a match that can end in a
  // major victory has an even run such as 25, 35, 45.
  Play(40, 97, kDeathMatch, "FREE HUNT EASTERN FLEET", 3, 4, 102, 2)
      .Points(1500).DestroyAll(5, 60, 80).Selectors(170, 150);
  Play(41, 107, kDeathMatch, "DOVER STRAIT", 2, 3, 400, 7).Points(1000).DestroyAll(25, 35, 45).Selectors(140, 26);
  Play(42, 127, kDeathMatch, "SUBMARINES!", 3, 2, 450, 3).Points(1200).DestroyAll(25, 35, 45).Selectors(110, 0);
  Play(43, 132, kDeathMatch, "RETURN TO MIDWAY", 1, 4, 531, 12)
      .Points(1800).DestroyAll(30, 40, 55).Selectors(170, 160);
  Play(44, 112, kDeathMatch, "FREE HUNT KRIEGSMARINE", 2, 3, 102, 2)
      .Points(1500).DestroyAll(5, 60, 80).Selectors(160, 140);
  Play(45, 117, kDeathMatch, "FREE HUNT OKINAWA", 1, 4, 561, 17)
      .Points(2000).DestroyAll(5, 62, 82).Selectors(170, 140);
  Play(46, 122, kDeathMatch, "FREE HUNT PACIFIC", 1, 4, 508, 9)
      .Points(2500).DestroyAll(5, 62, 82).Selectors(160, 170);
  // Numbers 47 and 48 are skipped because the two campaigns hold them.
  Play(49, 218, kDeathMatch, "LUFTWAFFE HUNT", 1, 2, 490, 6).Points(1400).DestroyAll(25, 35, 50).Selectors(140, 0);
  Play(50, 224, kDeathMatch, "IMPERIAL NAVY I ", 4, 1, 392, 4)
      .Points(2000).DestroyAll(30, 40, 55).Selectors(170, 160);
  Play(51, 228, kDeathMatch, "ROYAL NAVY I", 3, 4, 450, 3).Points(2000).DestroyAll(30, 40, 55).Selectors(160, 150);
  Play(52, 230, kDeathMatch, "KRIEGSMARINE II ", 2, 3, 241, 7)
      .Points(2200).DestroyAll(30, 45, 60).Selectors(160, 140);
  Play(53, 232, kDeathMatch, "ROYAL AIR FORCE", 3, 4, 252, 8)
      .Points(1600).DestroyAll(25, 35, 50).Selectors(140, 150);
  Play(54, 234, kDeathMatch, "KOTA BHARU", 4, 3, 442, 8).Points(1200).DestroyAll(25, 35, 45).Selectors(140, 150);
  Play(55, 240, kDeathMatch, "FREE HUNT USN", 1, 2, 470, 4).Points(2300).DestroyAll(5, 62, 82).Selectors(170, 150);
  Play(56, 242, kDeathMatch, "FREE HUNT JAPAN", 4, 1, 61, 16)
      .Points(2300).DestroyAll(5, 62, 82).Selectors(170, 150);
  Play(57, 158, kDeathMatch, "FREE HUNT RAAF", 3, 4, 553, 16)
      .Points(1800).DestroyAll(5, 62, 82).Selectors(140, 110);
  Play(58, 202, kDeathMatch, "FREE HUNT U-BOAT", 3, 2, 383, 5)
      .Points(1500).DestroyAll(5, 62, 82).Selectors(110, 0);
  Play(59, 204, kDeathMatch, "FREE HUNT CARRIERS", 1, 4, 304, 1)
      .Points(2950).DestroyAll(5, 62, 82).Selectors(170, 0);
  Play(60, 206, kDeathMatch, "FREE HUNT HAWAII", 1, 4, 522, 11)
      .Points(2300).DestroyAll(5, 62, 82).Selectors(170, 160);
  Play(61, 208, kDeathMatch, "FREE HUNT YAMATO", 1, 4, 497, 17)
      .Points(2300).DestroyAll(5, 62, 82).Selectors(160, 150).Specials(166, "YAMATO", 150, "YAHAGI");
  Play(62, 137, kDeathMatch, "FREE HUNT IWO JIMA", 1, 4, 540, 17)
      .Points(2000).DestroyAll(5, 62, 82).Selectors(140, 110);
  Play(66, 216, kDeathMatch, "FREE HUNT WESTERN PACIFIC", 1, 4, 500, 9)
      .Points(2300).DestroyAll(5, 62, 82).Selectors(170, 150);
  Play(67, 167, kDeathMatch, "FREE HUNT TORPEDOS", 1, 2, 490, 6)
      .Points(1200).DestroyAll(5, 62, 82).Selectors(26, 140);
  Play(68, 162, kDeathMatch, "FREE HUNT CONVOY", 2, 3, 383, 5)
      .Points(1500).DestroyAll(5, 62, 82).Selectors(140, 110);
}

void FillCampaigns() {
  // The list holds mission codes, not row numbers: 42 is PEARL HARBOR in row 1, and 72 is CORAL
  // SEA in row 3. Changing a mission's code means changing it here too. These 13 codes leave slots
  // 14..16 at 0.
  CampaignRow(47, 211, "USA CAMPAIGN", 1).Campaign({42, 72, 52, 46, 44, 62, 48, 56, 67, 32, 27, 102, 92});
  // Ten codes, from 37, HAWAII ATTACK, to 35, EMPEROR DEFENSE. As in the other campaign, each
  // listed mission has the same player side as the campaign row.
  CampaignRow(48, 213, "JAPAN CAMPAIGN", 4).Campaign({37, 95, 83, 54, 87, 58, 196, 22, 172, 35});
}

}  // namespace

// Clears the whole table before filling it, so a second call gives the same result as the first.
// Rows 69..90 keep Number 0, the mark at which MakeScenarioDatabase stops copying.
void BuildScenarioTable() {
  // Rows 1..30 start with FixedHeading 6, the rest with every field 0.
  for (long k = 1; k <= ScenarioTableRows; ++k) {
    ScenarioTable[k] = ScenarioRecord{};
    // Set before the rows are filled, so that a Fixed call can still replace it.
    if (k <= 30) ScenarioTable[k].FixedHeading = 6;
  }
  FillMissions();
  FillDeathMatches();
  FillCampaigns();
  // Runs last because the sums need the finished names, maps and points. The loop ends at
  // ScenarioRowsFilled, so a new row 69 would get check words only once that constant is raised.
  for (long k = 1; k <= ScenarioRowsFilled; ++k) SetCheckWords(ScenarioTable[k]);
}
