/*
 * Puts a small, known game into the program's global state and checks the text lists that
 * BuildServiceDump makes from it, line by line. The fixture fills the globals before each test and
 * clears them afterwards. Two tests call the builder directly and compare LB, LB2, LB3 and LB4
 * with literal lines, so wording, spacing and order all count. The last test takes the way through
 * the window: ShowServiceDump shows it, RepaintNow fills it, and its list items are read back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../platform/app.h"
#include "display/u_servis.h"
#include "state/gamestate.h"
#include "state/unittypes.h"
#include "state/zones.h"

namespace {

// A small known game: one own destroyer and one plane, two computer ships in one group, one
// playable zone with an 'H' sector.
struct ServiceState : ::testing::Test {
  // Resets come first and the known values after them. Fields not set here matter too, because the
  // expected lists contain their zeros.
  void SetUp() override {
    InitUnitTypes();
    GameType = 2;
    ResetGameState();
    ResetCampaignState();
    // Whole records are replaced, since only a few fields are filled below. Lines such as "T U
    // ZONI 0" and the last two "  BRODOVI 0" depend on the rest being blank.
    for (GroupRecord& g : AiGroups) g = GroupRecord{};
    for (ZoneRecord& z : AiZones) z = ZoneRecord{};
    GameType = 3;
    ScenarioNumber = 12;
    ScenarioCode = 101;
    CampaignState.Number = 47;
    CampaignState.Code = 211;
    CampaignState.MissionIndex = 4;
    GVREME = 6;
    GMARKobj = 60001;
    GameMode = 2;
    // A negative amount, so the list has to keep the sign: "PARE JA -20".
    PlayerProductionPoints = -20;
    EnemyProductionPoints = 350;
    GNOBROD = 1;
    GNOAVION = 1;
    EnemyShipCount = 2;
    ZoneCount = 1;
    MapNumber = 510;
    AiGroupCount = 1;
    UnitRecord& d = OBJ[60001];
    d.TIP = 43;
    d.X = 10;
    d.Y = 11;
    d.IME = "USS KIDD";
    d.oklop = 4;
    d.POZADINA = 3700;
    OBJ[60002].TIP = 80;
    UnitRecord& c = OBJ[60201];
    c.TIP = 56;  // a two-cell ship: its stern's VID is listed
    c.X = 30;
    c.Y = 31;
    c.GRUPA = 1;
    c.ZONA = 5;
    c.STANJE = 11;
    c.IME = "TONE";
    c.POZADINA = 1200;
    c.X2 = 32;
    c.Y2 = 33;
    // The stern's record lies 100 above the ship's own: 60201 + 100 = 60301. Only the stern gets
    // VID 1, so "  VID 0" and "  VID2 1" in the ship's block cannot be mixed up.
    OBJ[60301].VID = 1;
    OBJ[60202].TIP = 43;
    AODSTREL[3] = 60201;
    AGONIC[30] = 60202;
    GroupRecord& g = AiGroups[1];
    g.Number = 7;  // the group's own field: the list shows its place in the table
    g.Zone = 5;
    g.Sector = 2;
    g.SectorKind = 'H';
    g.Age = 3;
    g.ShipCount = 2;
    // Ship slots count from 1. The list prints four of them, here 60201, 60202, 0 and 0.
    g.Ships[1] = 60201;
    g.Ships[2] = 60202;
    // The same index that the group and the ship carry as their zone. The blank entries before it
    // add no lines, so "ZONA BR:5" opens LB4.
    ZoneRecord& z = AiZones[5];
    z.Port = 4;
    z.SectorCount = 1;
    z.Sectors[1].Kind = 'H';
    z.Sectors[1].VELICINA = 7;
    LaneRecord& lane = z.Sectors[1].Lanes[2];
    lane.FU = 9;
    lane.EKS0X = 12;
    lane.EKS0Y = 9;
    // The expected "     L RASPONA 9" agrees with 20 - 12 + 1, both end columns counted.
    lane.EKS1X = 20;
    lane.EKS1Y = 9;
    lane.LaneClass = 2;
  }
  // These globals outlive the fixture, so they are emptied again for whichever test runs next in
  // the same program.
  void TearDown() override {
    GameType = 2;
    ResetGameState();
    ResetCampaignState();
    for (GroupRecord& g : AiGroups) g = GroupRecord{};
    for (ZoneRecord& z : AiZones) z = ZoneRecord{};
  }
};

// The lines of `list` from the first that equals `from`, `n` of them.
std::vector<std::string> From(const std::vector<std::string>& list, const std::string& from, std::size_t n) {
  auto at = std::find(list.begin(), list.end(), from);
  // A missing line comes back as a one-line message, so the failed comparison names the text that
  // was sought.
  if (at == list.end()) return {"(no line \"" + from + "\")"};
  // The count is cut to what is left: with 10 lines, a match at index 8 and n = 6, two lines are
  // returned and the end is not passed.
  return {at, at + static_cast<long>(std::min<std::size_t>(n, static_cast<std::size_t>(list.end() - at)))};
}

}  // namespace

TEST_F(ServiceState, ListsTheGameVariablesAndGroups) {
  const ServiceDump d = BuildServiceDump();
  const std::vector<std::string> head = {"TIP IGRE: 3",
                                         "12BROJ SCENARIJA KOJI SE IGRA",
                                         "47 BROJ KAMPANJE KOJA SE IGRAD",
                                         "211 IDX KAPMANJE NPR 201",
                                         "4 TRENUTNI BROJ SCENARIJA U KAMPANJI",
                                         "101 IDX SCEN NPR 101",
                                         "OBJ60201 30",
                                         "",
                                         "GVREME 6",
                                         "GMARKobj 60001",
                                         "G MOD IGRE 2",
                                         "G MOD GRUPNI 0",
                                         "PARE JA -20",
                                         "PARE PC 350",
                                         "BrBROD 1",
                                         "BrAVION 1",
                                         "Br PC BROD 2",
                                         "NO ZONA 1",
                                         "TIP IGRE 3",
                                         "BB MAPE 510",
                                         "BR SCEN 12",
                                         "",
                                         "GRUPA BR 1",
                                         "  ZONA GRUPE 5",
                                         "GRUPA BR 1",
                                         "SEKTOR GRUPE 2",
                                         "  ZONA GRUPE 5",
                                         "TIP SEKTORA GRUPE H",
                                         "T3",
                                         "T U ZONI 0",
                                         "BrBRODOVA U GR 2",
                                         "  BRODOVI 60201",
                                         "  BRODOVI 60202",
                                         "  BRODOVI 0",
                                         "  BRODOVI 0",
                                         "",
                                         "",
                                         ""};
  // The whole list is compared, so an extra, lost or moved line fails as well as a wrong value.
  EXPECT_EQ(d.LB, head);
}

TEST_F(ServiceState, ListsUnitsContactsAndZones) {
  const ServiceDump d = BuildServiceDump();
  // Indexes 0 to 51 are read by fixed position below, and each of the two own units adds a block
  // of 19 lines. The assertion ends the test before a short list could be indexed past its end.
  ASSERT_GE(d.LB2.size(), 52u + 2 * 19);
  EXPECT_EQ(d.LB2[0], " GNOBROD 1");
  EXPECT_EQ(d.LB2[4], "AODSTREL 60201");
  EXPECT_EQ(d.LB2[51], "AGONIC 60202");
  // The fire value is read from UnitTypes rather than written out, so the expectation follows the
  // table.
  EXPECT_EQ(From(d.LB2, "       OBJ 60001", 19),
            (std::vector<std::string>{"       OBJ 60001", " ZONA 0", " TIP 43", "USS KIDD", "X 10", "Y 11",
                                      "POZADINA 3700", "ISPOD 0", "X2 0", "Y2 0", "  X3 0", "  Y3 0", "TIP 43",
                                      "VID 0", "PALJBA 0", "FIRE PO DEF. " + std::to_string(UnitTypes[43].Fire),
                                      "BMP 0", "oklop 4", ""}));
  EXPECT_EQ(From(d.LB2, "       OBJ 60002", 3), (std::vector<std::string>{"       OBJ 60002", " ZONA 0", " TIP 80"}));

  // Every value on a line of its own: only a lane's corners share one.
  EXPECT_EQ(From(d.LB3, "BROD 60201", 6), (std::vector<std::string>{"BROD 60201", "   X 30", "  Y 31", "    GRUPA 1",
                                                                      "    ZONA 5", "    STANJE 11"}));
  // The name starts the second part of the ship's block. The 21st line is the next ship's heading,
  // which pins the block's length.
  EXPECT_EQ(From(d.LB3, "TONE", 21),
            (std::vector<std::string>{"TONE", "  X 30", "   Y 31", "  POZADINA 1200", "  X2 32", "   Y2 33", "  X3 0",
                                      "   Y3 0", "  NPOZADINA 1200", "  TIP 56", "  VID 0", "  PALJBA 0",
                                      "  FIRE PO DEF. " + std::to_string(UnitTypes[56].Fire),
                                      "  VID2 1",  // the stern of the heavy cruiser
                                      "  GRUPA 1", "  SEKTOR 0", "  SINA 0", "  ZONA 5", "  STANJE 11", "", "BROD 60202"}));
  // A blank record has a shorter block: ten lines, then the heading of 60092.
  EXPECT_EQ(From(d.LB3, "BROD 60091", 11),
            (std::vector<std::string>{"BROD 60091", "", "  X 0", "   Y 0", "POZADINA 0", "  X2 0", "   Y2 0",
                                      "NPOZADINA 0", "TIP 0", "VID 0", "BROD 60092"}));
  EXPECT_EQ(From(d.LB3, "BROD 60202", 1).size(), 1u);
  EXPECT_EQ(d.LB3.back(), "VID 0");  // the records 60091 .. 60099 close the list
  // Exactly one heading shows that the last record is reached and not repeated.
  EXPECT_EQ(std::count(d.LB3.begin(), d.LB3.end(), "BROD 60099"), 1);

  EXPECT_EQ(From(d.LB4, "ZONA BR:5", 2), (std::vector<std::string>{"ZONA BR:5", "LUKA ZONE :4"}));
  // The sector's lines put the number first.
  EXPECT_EQ(From(d.LB4, "1HSEKTOR/TIP ", 2), (std::vector<std::string>{"1HSEKTOR/TIP ", "7   VELICINA"}));
  // The lane is listed under its index in Lanes, 2, and each pair of corner coordinates shares a
  // line.
  EXPECT_EQ(From(d.LB4, "    SINA 2", 6),
            (std::vector<std::string>{"    SINA 2", "    FU   9", "    EKS0X 12 EKS0Y 9", "    EKS1X 20 EKS1Y 9",
                                      "     L RASPONA 9", "     TIP SH 2"}));
}

// The window fills its lists when it paints and shows the state of that moment; it is not
// shown in a release build.
TEST_F(ServiceState, TheWindowShowsTheStateWhenItPaints) {
  // Qt needs an application object before any widget is constructed.
  TestApp();
  TFservis form;
  Fservis = &form;
  // The flag is global, so its value is kept and put back at the end.
  const u8 build = GFINALE;
  GFINALE = 1;
  ShowServiceDump();
  EXPECT_FALSE(form.isVisible());
  GFINALE = 0;
  ShowServiceDump();
  ASSERT_TRUE(form.isVisible());
  EXPECT_EQ(form.windowTitle(), "Fservis");
  form.RepaintNow();
  ASSERT_GT(form.LB->count(), 0);
  // Item 8 is the ninth line, just after the blank one that ends the heading lines.
  EXPECT_EQ(form.LB->item(8)->text(), "GVREME 6");
  GVREME = 7;
  // The second paint must replace the old lines: if it appended, item 8 would still read "GVREME
  // 6".
  form.RepaintNow();
  EXPECT_EQ(form.LB->item(8)->text(), "GVREME 7");
  EXPECT_EQ(form.LB4->item(0)->text(), "ZONA BR:5");
  EXPECT_GT(form.LB2->count(), 50);
  EXPECT_GT(form.LB3->count(), 10);
  // Saves a picture only when the environment variable is set; the checks do not depend on it.
  if (const char* shots = std::getenv("MAREVIA_SHOTS")) form.grab().save(QString(shots) + "/service_dump.png");
  form.Close();
  GFINALE = build;
  // The form is a local object, so the global pointer must not outlive it.
  Fservis = nullptr;
}
