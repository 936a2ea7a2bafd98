/*
 * Writes the game state out as lines of text and shows them in four list widgets. BuildServiceDump
 * starts from empty vectors and has one function fill each of them through a Lines appender; those
 * functions read the state and do not write it. Each paint builds the whole dump again and hands
 * it to Refill, which rewrites a widget when its text differs. Counts taken from the state are
 * limited to the table or slot size before they drive a loop, so an oversized count cannot carry a
 * loop past the end.
 */
#include "display/u_servis.h"

#include <algorithm>

#include "state/gamestate.h"
#include "state/unittypes.h"
#include "state/zones.h"

namespace {


std::string N(long v) { return std::to_string(v); }

// Holds a reference, so copies passed by value still append to the same vector, which must outlive
// them. Blank casts n to an unsigned size, so n must not be negative.
struct Lines {
  std::vector<std::string>& out;
  void operator()(const std::string& line) { out.push_back(line); }
  void Blank(int n = 1) { out.insert(out.end(), static_cast<std::size_t>(n), std::string()); }
};

// Clamps while the count is still a long. Narrowed first, a count of -1 would become 65535 instead
// of 0.
u16 Bounded(long count) { return static_cast<u16>(std::clamp<long>(count, 0, SideSlots)); }

void GameAndGroups(Lines add) {
  add("TIP IGRE: " + N(GameType));
  add(N(ScenarioNumber) + "BROJ SCENARIJA KOJI SE IGRA");
  add(N(CampaignState.Number) + " BROJ KAMPANJE KOJA SE IGRAD");
  add(N(CampaignState.Code) + " IDX KAPMANJE NPR 201");
  add(N(CampaignState.MissionIndex) + " TRENUTNI BROJ SCENARIJA U KAMPANJI");
  add(N(ScenarioCode) + " IDX SCEN NPR 101");
  // Reads the first enemy slot directly, whatever EnemyShipCount says.
  add("OBJ60201 " + N(OBJ[EnemyUnitBase + 1].X));
  add.Blank();
  add("GVREME " + N(GVREME));
  add("GMARKobj " + N(GMARKobj));
  add("G MOD IGRE " + N(GameMode));
  add("G MOD GRUPNI " + N(GroupMode));
  add("PARE JA " + N(PlayerProductionPoints));
  add("PARE PC " + N(EnemyProductionPoints));
  add("BrBROD " + N(GNOBROD));
  add("BrAVION " + N(GNOAVION));
  add("Br PC BROD " + N(EnemyShipCount));
  add("NO ZONA " + N(ZoneCount));
  add("TIP IGRE " + N(GameType));
  add("BB MAPE " + N(MapNumber));
  add("BR SCEN " + N(ScenarioNumber));
  // The count printed by a group's own record is not involved here: this limits the number of
  // groups to what the table holds.
  const long groups = std::min<long>(AiGroupCount, AiGroups.kHi);
  // A group is listed by its place in the table.
  for (long g = 1; g <= groups; ++g) {
    add.Blank();
    add("GRUPA BR " + N(g));
    add("  ZONA GRUPE " + N(AiGroups[g].Zone));
  }
  // A second pass over the same groups: the first gives a short list of zones, this one the full
  // records.
  for (long g = 1; g <= groups; ++g) {
    const GroupRecord& group = AiGroups[g];
    add("GRUPA BR " + N(g));
    add("SEKTOR GRUPE " + N(group.Sector));
    add("  ZONA GRUPE " + N(group.Zone));
    add(std::string("TIP SEKTORA GRUPE ") + group.SectorKind);
    add("T" + N(group.Age));
    add("T U ZONI " + N(group.TurnsInZone));
    add("BrBRODOVA U GR " + N(group.ShipCount));
    // Lists four ship places for each group, even when ShipCount is smaller, so entries past
    // ShipCount can appear too.
    for (long k = 1; k <= 4; ++k) add("  BRODOVI " + N(group.Ships[k]));
  }
  add.Blank(3);
}

// Both end cells count: an 'H' lane from X 10 to X 14 is 5 long, and a one-cell lane is 1. Other
// kinds are measured along Y. The result is signed, so a lane whose end lies before its start
// shows zero or a negative length.
long LaneLength(char kind, const LaneRecord& lane) {
  return kind == 'H' ? lane.EKS1X - lane.EKS0X + 1 : lane.EKS1Y - lane.EKS0Y + 1;
}

void Zones(Lines add) {
  // The zones listed here start at index 5, so a ZoneCount of 3 covers 5 to 7. With no zones, last
  // is 4 and neither loop runs.
  const long last = std::min<long>(4 + ZoneCount, AiZones.kHi);
  for (long z = 5; z <= last; ++z) {
    add("ZONA BR:" + N(z));
    add("LUKA ZONE :" + N(AiZones[z].Port));
  }
  for (long z = 5; z <= last; ++z) {
    const ZoneRecord& zone = AiZones[z];
    add("------------- ");
    add("ZONA " + N(z));
    const long sectors = std::min<long>(zone.SectorCount, zone.Sectors.kHi);
    for (long s = 1; s <= sectors; ++s) {
      const SectorRecord& sector = zone.Sectors[s];
      add.Blank();
      // Number first, as in the head of the first list.
      add(N(s) + sector.Kind + "SEKTOR/TIP ");
      add(N(sector.VELICINA) + "   VELICINA");
      // A lane's two corners share a line each; every other value has a line of its own.
      for (long l = 1; l <= 3; ++l) {
        const LaneRecord& lane = sector.Lanes[l];
        add("    SINA " + N(l));
        add("    FU   " + N(lane.FU));
        add("    EKS0X " + N(lane.EKS0X) + " EKS0Y " + N(lane.EKS0Y));
        add("    EKS1X " + N(lane.EKS1X) + " EKS1Y " + N(lane.EKS1Y));
        add("     L RASPONA " + N(LaneLength(sector.Kind, lane)));
        add("     TIP SH " + N(lane.LaneClass));
      }
    }
  }
}

// Gives 0 for a type outside the table, so a slot with an odd type can still be listed without a
// bad lookup.
long TypeFire(u8 type) { return UnitTypes.InRange(type) ? UnitTypes[type].Fire : 0; }

void PlayerUnits(Lines add) {
  add(" GNOBROD " + N(GNOBROD));
  add(" GNOAVION " + N(GNOAVION));
  for (long i = 1; i <= 20; ++i) add("AODSTREL " + N(AODSTREL[i]));
  for (long i = 1; i <= 30; ++i) add("AGONIC " + N(AGONIC[i]));
  // Ships and aircraft are taken as one run of slots from 1, so their counts are added before the
  // limit is applied.
  const u16 units = Bounded(GNOBROD + GNOAVION);
  // Active is not tested, so units out of play are listed as well.
  for (u16 i = 1; i <= units; ++i) {
    const u16 id = static_cast<u16>(PlayerUnitBase + i);
    const UnitRecord& u = OBJ[id];
    add.Blank();
    add("       OBJ " + N(id));
    add(" ZONA " + N(u.ZONA));
    add(" TIP " + N(u.TIP));
    add(u.IME.str());
    add("X " + N(u.X));
    add("Y " + N(u.Y));
    add("POZADINA " + N(u.POZADINA));
    add("ISPOD " + N(u.ISPOD));
    add("X2 " + N(u.X2));
    add("Y2 " + N(u.Y2));
    add("  X3 " + N(u.X3));
    add("  Y3 " + N(u.Y3));
    add("TIP " + N(u.TIP));
    add("VID " + N(u.VID));
    add("PALJBA " + N(u.PALJBA));
    // The type's own Fire stands next to the unit's PALJBA, so a difference between the two is
    // easy to spot.
    add("FIRE PO DEF. " + N(TypeFire(u.TIP)));
    add("BMP " + N(u.BMP));
    add("oklop " + N(u.oklop));
  }
}

void ComputerUnits(Lines add) {
  const u16 units = Bounded(EnemyShipCount);
  for (u16 i = 1; i <= units; ++i) {
    const u16 id = static_cast<u16>(EnemyUnitBase + i);
    const UnitRecord& u = OBJ[id];
    add("BROD " + N(id));
    add("   X " + N(u.X));
    add("  Y " + N(u.Y));
    add("    GRUPA " + N(u.GRUPA));
    add("    ZONA " + N(u.ZONA));
    add("    STANJE " + N(u.STANJE));
  }
  // The first pass is a short table of position, group, zone and STANJE; this one gives the longer
  // record of the same units.
  for (u16 i = 1; i <= units; ++i) {
    const u16 id = static_cast<u16>(EnemyUnitBase + i);
    const UnitRecord& u = OBJ[id];
    add("BROD " + N(id));
    add(u.IME.str());
    add("  X " + N(u.X));
    add("   Y " + N(u.Y));
    add("  POZADINA " + N(u.POZADINA));
    add("  X2 " + N(u.X2));
    add("   Y2 " + N(u.Y2));
    add("  X3 " + N(u.X3));
    add("   Y3 " + N(u.Y3));
    add("  NPOZADINA " + N(u.POZADINA));
    add("  TIP " + N(u.TIP));
    add("  VID " + N(u.VID));
    add("  PALJBA " + N(u.PALJBA));
    add("  FIRE PO DEF. " + N(TypeFire(u.TIP)));
    // Types 50 to 76 have a second record, SternOffset ids further on, and its VID is printed as
    // well.
    if (u.TIP >= 50 && u.TIP <= 76) add("  VID2 " + N(OBJ[id + SternOffset].VID));
    add("  GRUPA " + N(u.GRUPA));
    add("  SEKTOR " + N(u.SEKTOR));
    add("  SINA " + N(u.SINA));
    add("  ZONA " + N(u.ZONA));
    add("  STANJE " + N(u.STANJE));
    add.Blank();
  }
  // These nine fixed slots belong to the player's id range but are listed here, whatever the unit
  // counts are.
  for (u16 id = PlayerUnitBase + 91; id <= PlayerUnitBase + 99; ++id) {
    const UnitRecord& u = OBJ[id];
    add("BROD " + N(id));
    add(u.IME.str());
    add("  X " + N(u.X));
    add("   Y " + N(u.Y));
    add("POZADINA " + N(u.POZADINA));
    add("  X2 " + N(u.X2));
    add("   Y2 " + N(u.Y2));
    add("NPOZADINA " + N(u.POZADINA));
    add("TIP " + N(u.TIP));
    add("VID " + N(u.VID));
  }
}

QListWidget* MakeList(QWidget* parent, int x, int y, int width, int height) {
  // The parent widget owns the list and deletes it, as usual in Qt.
  auto* list = new QListWidget(parent);
  list->setGeometry(x, y, width, height);
  list->setFont(QFont(QStringLiteral("Liberation Sans"), 8));
  return list;
}

// Refills `list` when its lines changed: filling a list inside the paint would otherwise
// ask for the next paint, and so on.
void Refill(QListWidget* list, const std::vector<std::string>& lines) {
  // Comparing the sizes first means item(i) and lines[i] both exist in the loop below, which stops
  // at the first difference.
  bool same = list->count() == static_cast<int>(lines.size());
  for (int i = 0; same && i < list->count(); ++i)
    same = list->item(i)->text() == QString::fromLatin1(lines[static_cast<std::size_t>(i)].c_str());
  if (same) return;
  list->clear();
  // Uses the same Latin-1 conversion as the comparison above. If the two differed, a line with an
  // accented letter could look changed on each paint.
  for (const std::string& line : lines) list->addItem(QString::fromLatin1(line.c_str()));
}

}  // namespace

// Null until the form is created; ShowServiceDump checks for that.
TFservis* Fservis = nullptr;

ServiceDump BuildServiceDump() {
  ServiceDump d;
  // Each Lines refers to a vector inside `d`, and is finished with before `d` is returned.
  GameAndGroups(Lines{d.LB});
  PlayerUnits(Lines{d.LB2});
  ComputerUnits(Lines{d.LB3});
  Zones(Lines{d.LB4});
  return d;
}

TFservis::TFservis() : Form("Fservis") {
  setWindowTitle(QStringLiteral("Fservis"));
  SetColor(GameColour::Silver);
  // The first list is cut at the bottom of the 800 x 600 window rather than running past it.
  LB = MakeList(this, 24, 144, 217, 513 - 57);
  LB2 = MakeList(this, 248, 16, 193, 489);
  LB3 = MakeList(this, 448, 16, 177, 481);
  LB4 = MakeList(this, 632, 16, 161, 505);
  OnPaint = [this] { FormPaint(); };
  // A key closes it, as the window's own close box would.
  OnKeyDown = [this](int& key, Qt::KeyboardModifiers) {
    // Other keys are ignored.
    if (key == Qt::Key_Escape) Close();
  };
}

void TFservis::FormPaint() {
  const ServiceDump d = BuildServiceDump();
  Refill(LB, d.LB);
  Refill(LB2, d.LB2);
  Refill(LB3, d.LB3);
  Refill(LB4, d.LB4);
}

void ShowServiceDump() {
  if (GFINALE == 1 || !Fservis) return;
  Fservis->Show();
}
