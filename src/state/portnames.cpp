/*
 * Turns a port number into the text shown to the player, trying a fixed table of place names first
 * and falling back on the port's map cell. The scenario's texture row picks the table row, so one
 * port number reads differently from scenario to scenario, and both the scenario and the ports
 * must be loaded before a name is asked for. An empty table result is what sends the display name
 * to coordinates.
 */
#include "state/portnames.h"

#include "core/errors.h"
#include "state/gamestate.h"
#include "state/scenario.h"

namespace {

// One row per texture row, one entry per port number; spelled as the game has always shown them.
constexpr const char* kPortNames[17][10] = {
    {"Alfa", "Bravo", "Charlie", "Delta", "Echo", "Baker", "Fox", "Golf", "", ""},
    {"Fox", "Golf", "Hotel", "India", "Juliet", "Jig", "Lima", "King", "", ""},
    {"Lima", "King", "Nan", "Mike", "Oscar", "Papa", "Queen", "Romeo", "", ""},
    {"Queen", "Romeo", "Roger", "Sierra", "Sugar", "Tango", "Victor", "Whiskey", "", ""},
    {"Victor", "Whiskey", "Yankee", "Zulu", "Uncle", "Zebra", "Alfa", "Bravo", "", ""},
    {"Livorno", "Venice", "Vieste", "Salerno", "Arbatax", "Messina", "", "", "", ""},
    {"Weymouth", "Newport", "Brighton", "Cherbourg", "Dieppe", "Calais", "", "", "", ""},
    {"Singapore", "Kuala Lumpur", "", "Baharu", "", "", "", "", "", ""},
    {"Tokio", "Philipines", "Brisbane", "Saipan", "Guadalcanal", "Tarawa", "Midway", "Hawai", "Samoa",
     "Los Angeles"},
    {"Guimaras", "Leyte", "Princesa", "Zamboanga", "Butuan", "Mindanao", "", "", "", ""},
    {"Pearl Harbor", "Honolulu", "Wailuku", "Hilo", "Mauna", "", "", "", "", ""},
    {"Spit", "Sand Island", "Eastern Isle", "", "", "", "", "", "", ""},
    {"Tokio", "Philipines", "Brisbane", "Saipan", "Guadalcanal", "Tarawa", "Wake", "Tuvalu", "Truk",
     "Auckland"},
    {"Kama Rock", "Kitano", "Tachiva", "Mingami", "Tobishi", "", "", "", "", ""},
    {"Midway", "Hawai", "San Francisc", "Los Angeles", "Guadalajara", "Samoa", "", "", "", ""},
    {"Moresby", "Rabaul", "Guadalcanal", "Cape York", "Brisbane", "Sydney", "Auckland", "", "", ""},
    {"Sapporo", "Hokkaido", "Sendai", "Akita", "Fukuoka", "Tokio", "Okinawa", "", "", ""},
};

}  // namespace

PString<12> PortNameFromTable(u8 port) {
  const u8 row = CurrentScenario.TextureRow;
  if (port < 1 || port > 10 || row < 1 || row > 17) return {};
  // Both numbers count from 1: row 8, port 4 reads [7][3], "Baharu", while port 3 of that row is
  // an empty entry. Entries have at most 12 characters, the capacity of the result.
  return kPortNames[row - 1][port - 1];
}

std::string PortDisplayName(u8 port) {
  // Element 0 of the port table holds the count, not a port.
  if (port < 1) FailTableIndex("Ports", port, 1, 25);
  const PortRecord& p = Ports[port];
  std::string name = p.PortClass == 1 ? "Major Port " : "Port ";
  // The division drops the remainder: with 7 texture cells, ports 1 to 3 may take a place name and
  // port 4 gets coordinates.
  const PString<12> place = port <= TextureTileCount / 2 ? PortNameFromTable(port) : PString<12>{};
  if (!place.empty()) return name + place.str();
  return name + std::to_string(p.X) + "-" + std::to_string(p.Y);
}
