// The mission pictures: each the battle of its scenario, seen from low over the sea. The
// coast is the land of the scenario's own map in perspective; the sides' ships are drawn by
// class from their starting forces, carriers with their aircraft for a carrier battle, a
// convoy with its escort for an escort mission, a harbour under attack for a port mission,
// submarines and their torpedo tracks for the wolf packs; the time of day from the waters and
// the weather of the scenario, and the two sides' flags.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "art.h"
#include "core/paths.h"
#include "frontend/u44_jpg.h"
#include "scene.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/mapfile.h"
#include "state/scenario.h"

namespace art {
namespace {

constexpr int kW = 800, kH = 595;

// ---- what the scenario says

enum class Action { Surface, Carriers, Convoy, PortRaid, WolfPack };

struct Battle {
  std::string picture, name, waters;
  u8 code = 0;
  int player = 1, enemy = 4;
  int objective = 0, restriction = 0;
  u16 map = 0;
  std::vector<int> playerTypes, enemyTypes;  // one entry per unit
  Action action = Action::Surface;
  bool playerAttacks = true;  // in a port raid: the player's forces are the raiders
  Time time = Time::Day;
  Waters sea = Waters::Open;
  uint32_t seed = 1;
  int orientation = 0;  // how the map is turned under the view (pictures without a row of their own)
};

// The land of a map: 1 for land, 0 for sea, with the ports and their owners.
struct Shape {
  int w = 0, h = 0;
  std::vector<float> land;
  std::vector<u8> port;  // PortKind: 1, 3 the player's, 2, 4 the computer's
  float At(int x, int y) const {
    if (w == 0) return 0;
    // Beyond the edge the last cells fade out over a few cells, so a coast does not stop short.
    const int cx = std::clamp(x, 0, w - 1), cy = std::clamp(y, 0, h - 1);
    const int out = std::max(std::abs(x - cx), std::abs(y - cy));
    return land[cy * w + cx] * std::max(0.0f, 1.0f - out / 4.0f);
  }
  // Land at a point of the map (cell centres at whole numbers), smoothed between cells.
  float Sample(double x, double y) const {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    return static_cast<float>((At(x0, y0) * (1 - fx) + At(x0 + 1, y0) * fx) * (1 - fy) +
                              (At(x0, y0 + 1) * (1 - fx) + At(x0 + 1, y0 + 1) * fx) * fy);
  }
  bool Sea(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && land[y * w + x] < 0.5f; }
};

// The land of the map in use (GM as the map file laid it).
Shape ReadShape() {
  Shape s;
  s.w = MapWidth;
  s.h = MapHeight;
  std::vector<float> raw(static_cast<size_t>(s.w * s.h));
  s.port.assign(raw.size(), 0);
  for (int y = 1; y <= s.h; ++y)
    for (int x = 1; x <= s.w; ++x) {
      DecodeCell(x, y);
      const size_t i = static_cast<size_t>((y - 1) * s.w + (x - 1));
      raw[i] = CellInfo.IsLand || CellInfo.PortKind ? 1.0f : 0.0f;
      s.port[i] = CellInfo.PortKind;
    }
  // Half the cell and half its neighbourhood: bays and capes round off, a lone island stays.
  s.land.assign(raw.size(), 0);
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x) {
      float sum = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          sum += raw[std::clamp(y + dy, 0, s.h - 1) * s.w + std::clamp(x + dx, 0, s.w - 1)];
      const size_t i = static_cast<size_t>(y * s.w + x);
      s.land[i] = 0.5f * raw[i] + 0.5f * sum / 9.0f;
      if (s.port[i]) s.land[i] = std::max(s.land[i], 0.8f);
    }
  return s;
}

// The map turned: 0 as it is, 1 mirrored, 2 upside down, 3 on its side.
Shape Oriented(const Shape& s, int k) {
  if (k == 0) return s;
  Shape o;
  o.w = k == 3 ? s.h : s.w;
  o.h = k == 3 ? s.w : s.h;
  o.land.resize(s.land.size());
  o.port.resize(s.port.size());
  for (int y = 0; y < o.h; ++y)
    for (int x = 0; x < o.w; ++x) {
      const int sx = k == 1 ? s.w - 1 - x : k == 2 ? s.w - 1 - x : y;
      const int sy = k == 1 ? y : k == 2 ? s.h - 1 - y : x;
      o.land[y * o.w + x] = s.land[sy * s.w + sx];
      o.port[y * o.w + x] = s.port[sy * s.w + sx];
    }
  return o;
}

Shape LoadShape(u16 map) {
  ClearMap();
  const MapLoadResult r = LoadMapFile(map);
  if (!r.Ok) throw std::runtime_error(r.Text());
  return ReadShape();
}

// The starting forces of both sides of every scenario code, one type per unit: the blocks of
// TAKT.TXT, a key line (the code for the player, code + 1 for the computer) and then an unused
// number and twenty groups of type, count, type, count.
std::map<int, std::vector<int>> ReadForces(const fs::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::map<int, std::vector<int>> out;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream key(line);
    int code = 0;
    if (!(key >> code) || out.count(code)) continue;
    std::string values;
    if (!std::getline(in, values)) break;
    std::istringstream f(values);
    int unused = 0;
    f >> unused;
    std::vector<int>& units = out[code];
    for (int g = 0; g < 40; ++g) {
      int type = 0, count = 0;
      if (!(f >> type >> count)) break;
      for (int k = 0; k < count && type > 0; ++k) units.push_back(type);
    }
  }
  return out;
}

bool IsCarrier(int t) { return t >= 70 && t <= 79; }
bool IsSub(int t) { return t >= 10 && t <= 19; }
bool IsPlane(int t) { return t >= 80 && t <= 89; }
bool IsTransport(int t) { return t < 10 || (t >= 90 && t <= 99); }

int Count(const std::vector<int>& v, bool (*f)(int)) { return static_cast<int>(std::count_if(v.begin(), v.end(), f)); }
double ShareOfShips(const std::vector<int>& v, bool (*f)(int)) {
  int ships = 0, n = 0;
  for (int t : v)
    if (!IsPlane(t) && t < 100) ++ships, n += f(t);
  return ships ? static_cast<double>(n) / ships : 0;
}

bool Has(const std::string& text, std::initializer_list<const char*> words) {
  std::string up = text;
  for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const char* w : words)
    if (up.find(w) != std::string::npos) return true;
  return false;
}

Waters WatersOf(const std::string& text, int side) {
  if (Has(text, {"CHANNEL", "DOVER", "NORMANDY", "NORTH SEA", "ATLANTIC", "NORWAY", "ARCTIC", "BISCAY", "BALTIC"}))
    return Waters::Northern;
  if (Has(text, {"ITALY", "MESSINA", "ADRIATIC", "TYRRHENIAN", "MEDITERRANEAN", "MALTA", "CRETE", "AFRICA", "TARANTO"}))
    return Waters::Mediterranean;
  if (text.empty() || Has(text, {"INVENTED"})) return side == 2 || side == 3 ? Waters::Northern : Waters::Open;
  return Waters::Tropical;
}

Time TimeOf(const Battle& b) {
  if (b.restriction == 2 || b.restriction == 4) return Time::Storm;
  const std::string all = b.name + " " + b.waters;
  if (Has(all, {"TOKIO EXPRESS", "SAN BERNARDINO", "SURIGAO", "SAVO", "TORPEDO", "NIGHT"})) return Time::Night;
  if (Has(all, {"PEARL", "HAWAII", "DRAGOON", "NORMANDY", "DAWN"})) return Time::Dawn;
  if (Has(all, {"CHANNEL DASH", "STORM"})) return Time::Storm;
  const Time times[7] = {Time::Day, Time::Day, Time::Dusk, Time::Day, Time::Night, Time::Dawn, Time::Day};
  return times[b.seed % 7];
}

Action ActionOf(const Battle& b) {
  if (ShareOfShips(b.playerTypes, IsSub) >= 0.5 || ShareOfShips(b.enemyTypes, IsSub) >= 0.5) return Action::WolfPack;
  if (b.objective == 4 || b.objective == 6) return Action::Convoy;
  const bool carrierBattle = Count(b.playerTypes, IsCarrier) >= 2 && Count(b.enemyTypes, IsCarrier) >= 2;
  if ((b.objective == 1 || b.objective == 2) && !carrierBattle) return Action::PortRaid;
  if (carrierBattle || Count(b.playerTypes, IsCarrier) + Count(b.enemyTypes, IsCarrier) >= 3) return Action::Carriers;
  return Action::Surface;
}

std::map<int, std::string> ReadWaters(const fs::path& file) {
  std::map<int, std::string> out;
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#' || line.rfind("row", 0) == 0) continue;
    std::istringstream f(line);
    int row = 0, code = 0, map = 0, tex = 0;
    std::string waters;
    if (!(f >> row >> code >> map >> tex)) throw std::runtime_error(file.string() + ": bad line: " + line);
    std::getline(f >> std::ws, waters);
    out[code] = waters;
  }
  return out;
}

int SideOfLetter(char letter) {
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'G': return 2;
    case 'E': return 3;
    case 'J': return 4;
    default: return 1;
  }
}

int FoeOf(int side) { return side == 1 ? 4 : side == 4 ? 1 : side == 2 ? 3 : 2; }

// Every picture of the table with the scenario rows that show it. A picture no row uses
// takes a row of its side as the model for its waters and forces, and a fight of its own.
std::vector<Battle> Battles(const std::map<int, std::string>& waters, const std::map<int, std::vector<int>>& forces) {
  BuildScenarioTable();
  std::map<std::string, Battle> out;
  for (int code = 0; code <= 255; ++code) {
    const std::string name = MissionPictureName(static_cast<u8>(code)).str();
    if (out.count(name)) continue;
    Battle b;
    b.picture = name;
    for (char c : name) b.seed = b.seed * 131 + static_cast<unsigned char>(c);
    out[name] = b;
  }
  // The first scenario row (in table order) of each picture.
  std::map<std::string, const ScenarioRecord*> row;
  for (long n = 1; n <= ScenarioTableRows; ++n) {
    const ScenarioRecord& r = ScenarioTable[n];
    if (r.Number == 0 || r.Kind == CampaignKind) continue;
    const std::string name = MissionPictureName(r.Code).str();
    if (!row.count(name)) row[name] = &r;
  }
  std::vector<const ScenarioRecord*> bySide[5];
  for (const auto& [name, r] : row) bySide[r->PlayerSide].push_back(r);
  std::vector<Battle> list;
  int invented = 0;
  for (auto& [name, b] : out) {
    const ScenarioRecord* r = row.count(name) ? row[name] : nullptr;
    const bool own = r != nullptr;
    if (!own) {
      const auto& models = bySide[SideOfLetter(name[0])];
      if (models.empty()) throw std::runtime_error("no scenario row of the side of picture " + name);
      // Turn by turn over the side's rows, each time with the map turned another way.
      const int turn = invented++;
      r = models[(static_cast<size_t>(turn) * 3 + b.seed % 2) % models.size()];
      b.orientation = 1 + turn % 3;
    }
    b.name = r->Name.str();
    b.code = r->Code;
    b.player = r->PlayerSide;
    b.enemy = r->EnemySide ? r->EnemySide : FoeOf(r->PlayerSide);
    b.objective = r->Objectives[1].Kind;
    b.restriction = r->Restriction;
    b.map = r->MapNumber;
    const auto w = waters.find(r->Code);
    b.waters = w == waters.end() ? "" : w->second;
    const auto mine = forces.find(r->Code), theirs = forces.find(r->Code + 1);
    if (mine == forces.end() || theirs == forces.end())
      throw std::runtime_error("TAKT.TXT has no forces for scenario code " + std::to_string(r->Code));
    b.playerTypes = mine->second;
    b.enemyTypes = theirs->second;
    b.action = ActionOf(b);
    if (!own) {
      // A fight of its own in the model's waters: the kind of action turns with the number.
      const Action actions[5] = {Action::Surface, Action::Carriers, Action::Convoy, Action::PortRaid, Action::WolfPack};
      b.action = actions[(std::stoi(name.substr(1)) + b.seed) % 5];
      b.name = "like " + b.name;
    }
    b.playerAttacks = b.objective != 2;
    b.time = TimeOf(b);
    if (!own) b.time = static_cast<Time>((static_cast<uint32_t>(invented) * 2 + b.seed % 3) % 5);
    b.sea = WatersOf(b.waters, b.player);
    list.push_back(b);
  }
  return list;
}

// ---- the view: the map's sea plane seen from low and far, the focus of the action ahead

struct View {
  double horizon = 200, bottom = 600;  // screen rows of the horizon and of the nearest row
  double fx = 0, fy = 0;               // the map point of the action, in the middle distance
  double cell = 18;                    // pixels per cell across, at the nearest row
  double rowsPerDistance = 22;         // map rows per unit of distance
  // The focus stands at a little under half the nearest scale, in the middle distance.
  double nearRow() const { return fy + rowsPerDistance * 1.2; }
  // Scale (1 at the nearest row, 0 at the horizon) of a screen row, and back.
  double ScaleAt(double y) const { return (y - horizon) / (bottom - horizon); }
  QPointF ToMap(double x, double y) const {
    const double s = ScaleAt(y);
    return {fx + (x - kW / 2.0) / (cell * s), nearRow() - (1 / s - 1) * rowsPerDistance};
  }
  double Scale(double my) const { return 1 / (1 + (nearRow() - my) / rowsPerDistance); }
  QPointF ToScreen(double mx, double my) const {
    const double s = Scale(my);
    return {kW / 2.0 + (mx - fx) * cell * s, horizon + (bottom - horizon) * s};
  }
};

struct Ground {
  QColor land, hills, shore, shallow;
};

Ground GroundOf(Waters w) {
  switch (w) {
    case Waters::Tropical: return {QColor(62, 118, 58), QColor(44, 88, 44), QColor(220, 204, 156), QColor(70, 178, 176)};
    case Waters::Northern: return {QColor(84, 116, 70), QColor(70, 92, 62), QColor(150, 146, 128), QColor(78, 104, 106)};
    case Waters::Mediterranean: return {QColor(150, 138, 88), QColor(120, 104, 70), QColor(226, 206, 164), QColor(70, 150, 176)};
    case Waters::Open: break;
  }
  return {QColor(78, 112, 70), QColor(70, 86, 64), QColor(196, 186, 150), QColor(72, 130, 140)};
}

double Noise(double x, double y) {
  auto h = [](int i, int j) {
    uint32_t n = static_cast<uint32_t>(i) * 374761393u + static_cast<uint32_t>(j) * 668265263u;
    n = (n ^ (n >> 13)) * 1274126177u;
    return ((n ^ (n >> 16)) & 0xffff) / 65535.0;
  };
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const double fx = x - x0, fy = y - y0;
  const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  return (h(x0, y0) * (1 - sx) + h(x0 + 1, y0) * sx) * (1 - sy) + (h(x0, y0 + 1) * (1 - sx) + h(x0 + 1, y0 + 1) * sx) * sy;
}

// The map's land over the painted sea, pixel by pixel: shallows, surf, beach, fields and hills,
// paling with distance into the horizon's haze.
void PaintLand(QImage& img, const Shape& shape, const View& v, Waters w, QColor haze) {
  const Ground g = GroundOf(w);
  for (int y = static_cast<int>(v.horizon) + 1; y < img.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    const double s = v.ScaleAt(y);
    const double fade = std::pow(1 - s, 3) * 0.85;
    for (int x = 0; x < img.width(); ++x) {
      const QPointF m = v.ToMap(x, y);
      const float l = shape.Sample(m.x(), m.y());
      if (l < 0.28f) continue;
      QColor c;
      const QColor sea = QColor::fromRgb(row[x]);
      if (l < 0.47f) {
        c = Mix(sea, g.shallow, (l - 0.28) / 0.19 * 0.55);
      } else if (l < 0.5f) {
        c = Mix(sea, QColor(236, 240, 236), 0.6);
      } else if (l < 0.56f) {
        c = g.shore;
      } else {
        const double n = Noise(m.x() * 0.8, m.y() * 0.8) * 0.6 + Noise(m.x() * 3.1, m.y() * 3.1) * 0.4;
        c = Mix(g.land, g.hills, std::clamp((l - 0.56) * 1.6 + (n - 0.5) * 0.9, 0.0, 1.0));
        c = c.lighter(static_cast<int>(92 + n * 22));
      }
      row[x] = Mix(c, haze, fade).rgb();
    }
  }
}

// ---- the forces as drawn: a few ships of each side, the biggest first

struct Placed {
  SceneShip ship;
  QPointF at;
  double length = 0;
};

int SizeRank(int t) {
  if (IsCarrier(t)) return 0;
  if (t >= 60 && t <= 69) return 1;
  if (t >= 50 && t <= 59) return 2;
  if (IsTransport(t)) return 3;
  if (t >= 40 && t <= 49) return 4;
  if (IsSub(t)) return 6;
  return 5;
}

// The ships a side shows: its types, biggest first, at most `n`, one of each before repeats.
std::vector<int> Pick(const std::vector<int>& types, int n, bool (*only)(int) = nullptr) {
  std::vector<int> ships;
  for (int t : types)
    if (!IsPlane(t) && t < 100 && (!only || only(t))) ships.push_back(t);
  std::stable_sort(ships.begin(), ships.end(), [](int a, int b) { return SizeRank(a) < SizeRank(b); });
  std::vector<int> first, rest;
  for (int t : ships) (std::find(first.begin(), first.end(), t) == first.end() ? first : rest).push_back(t);
  first.insert(first.end(), rest.begin(), rest.end());
  if (static_cast<int>(first.size()) > n) first.resize(static_cast<size_t>(n));
  std::stable_sort(first.begin(), first.end(), [](int a, int b) { return SizeRank(a) < SizeRank(b); });
  return first;
}

std::vector<int> PlanesOf(const std::vector<int>& types) {
  std::vector<int> out;
  for (int t : types)
    if (IsPlane(t)) out.push_back(t);
  return out;
}

// The nearest sea cell to a wanted point that no other ship took, searched outward.
bool SeaNear(const Shape& shape, double wx, double wy, std::vector<QPoint>& taken, QPoint& found) {
  for (int r = 0; r <= 8; ++r)
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx) {
        if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
        const QPoint c(static_cast<int>(std::lround(wx)) + dx, static_cast<int>(std::lround(wy)) + dy);
        const bool inside = c.x() >= 0 && c.y() >= 0 && c.x() < shape.w && c.y() < shape.h;
        if (inside && !shape.Sea(c.x(), c.y())) continue;
        if (inside && shape.land[c.y() * shape.w + c.x()] > 0.3f) continue;
        bool free = true;
        for (const QPoint& t : taken) free = free && (std::abs(t.x() - c.x()) > 2 || std::abs(t.y() - c.y()) > 1);
        if (!free) continue;
        taken.push_back(c);
        found = c;
        return true;
      }
  return false;
}

// A sea cell for the focus: `wantCoast` cells from the nearest land (open sea when large),
// nearest the middle of the map; for a port, a sea cell a few rows in front of the port.
QPointF FocusAt(const Shape& shape, int wantCoast, Rng& rng) {
  // Distance to land of every cell, by growing rings (small maps: a plain search is enough).
  std::vector<int> dist(shape.land.size(), 99);
  for (int y = 0; y < shape.h; ++y)
    for (int x = 0; x < shape.w; ++x)
      if (!shape.Sea(x, y)) dist[y * shape.w + x] = 0;
  for (int pass = 0; pass < 2; ++pass)
    for (int y = 0; y < shape.h; ++y)
      for (int x = 0; x < shape.w; ++x) {
        const int yy = pass ? shape.h - 1 - y : y, xx = pass ? shape.w - 1 - x : x;
        int& d = dist[yy * shape.w + xx];
        for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
          const int nx = xx + (pass ? -dx : dx), ny = yy + (pass ? -dy : dy);
          if (nx >= 0 && ny >= 0 && nx < shape.w && ny < shape.h) d = std::min(d, dist[ny * shape.w + nx] + 1);
        }
      }
  double best = 1e9;
  QPointF focus(shape.w / 2.0, shape.h * 0.6);
  const double cx = shape.w * rng.Range(0.35, 0.65), cy = shape.h * rng.Range(0.45, 0.75);
  for (int y = 0; y < shape.h; ++y)
    for (int x = 0; x < shape.w; ++x) {
      const int d = dist[y * shape.w + x];
      if (d == 0) continue;
      const double score = std::abs(std::min(d, 30) - wantCoast) * 6 + std::hypot(x - cx, y - cy);
      if (score < best) best = score, focus = QPointF(x, y);
    }
  return focus;
}

bool PortNear(const Shape& shape, bool playerPort, Rng& rng, QPoint& port) {
  std::vector<QPoint> ports[2];
  for (int y = 0; y < shape.h; ++y)
    for (int x = 0; x < shape.w; ++x) {
      const u8 k = shape.port[y * shape.w + x];
      if (k == 0 || ((k == 1 || k == 3) != playerPort)) continue;
      ports[k <= 2 ? 0 : 1].push_back(QPoint(x, y));
    }
  const auto& list = ports[0].empty() ? ports[1] : ports[0];
  if (list.empty()) return false;
  port = list[static_cast<size_t>(rng.Int(0, static_cast<int>(list.size()) - 1))];
  return true;
}

// A harbour on its cell: quays, sheds, tanks and cranes, smoke and fire when it is attacked.
void DrawHarbour(QPainter& p, Rng& rng, QPointF at, double s, bool burning, int owner) {
  const double u = 64 * s;
  // The harbour's ground: a strip of shore under the quay, the land of the port behind it.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 118, 96));
  p.drawEllipse(QRectF(at.x() - u * 3.4, at.y() - u * 1.2, u * 7.2, u * 1.6));
  p.setBrush(QColor(190, 178, 140));
  p.drawRect(QRectF(at.x() - u * 2.8, at.y() - u * 0.2, u * 6.2, u * 0.3));
  p.setPen(QPen(QColor(60, 60, 60), std::max(1.0, u * 0.05)));
  p.setBrush(QColor(150, 150, 144));
  p.drawRect(QRectF(at.x() - u * 2.2, at.y() - u * 0.1, u * 4.4, u * 0.35));
  for (int k = 0; k < 3; ++k) p.drawRect(QRectF(at.x() - u * 1.8 + k * u * 1.4, at.y() + u * 0.2, u * 0.25, u * 0.9));
  for (int k = 0; k < 5; ++k) {
    const double bx = at.x() - u * 2 + k * u * 0.85, bh = u * rng.Range(0.35, 0.8);
    p.setBrush(k % 2 ? QColor(170, 120, 90) : QColor(190, 184, 170));
    p.drawRect(QRectF(bx, at.y() - u * 0.1 - bh, u * 0.7, bh));
    p.setBrush(QColor(110, 60, 50));
    p.drawRect(QRectF(bx - u * 0.05, at.y() - u * 0.1 - bh - u * 0.1, u * 0.8, u * 0.12));
  }
  p.setBrush(QColor(200, 200, 196));
  p.drawEllipse(QRectF(at.x() + u * 2.3, at.y() - u * 0.6, u * 0.7, u * 0.5));
  p.drawEllipse(QRectF(at.x() + u * 3.0, at.y() - u * 0.5, u * 0.6, u * 0.42));
  p.setPen(QPen(QColor(50, 50, 50), std::max(1.0, u * 0.06)));
  p.drawLine(QPointF(at.x() - u * 2.6, at.y() - u * 0.1), QPointF(at.x() - u * 2.6, at.y() - u * 1.4));
  p.drawLine(QPointF(at.x() - u * 2.6, at.y() - u * 1.4), QPointF(at.x() - u * 1.9, at.y() - u * 1.1));
  DrawFlag(p, QRectF(at.x() + u * 0.3, at.y() - u * 1.9, u * 0.9, u * 0.56), owner);
  p.setPen(QPen(QColor(40, 40, 40), std::max(1.0, u * 0.04)));
  p.drawLine(QPointF(at.x() + u * 0.3, at.y() - u * 1.9), QPointF(at.x() + u * 0.3, at.y() - u * 0.1));
  if (burning)
    for (int k = 0; k < 3; ++k) {
      const QPointF c(at.x() + rng.Range(-2, 3) * u, at.y() - u * 0.4);
      Smoke(p, rng, c, u * 0.6);
      Fire(p, c, u * 0.5);
    }
}

void DrawEnsign(QPainter& p, const Placed& s, int side) {
  const double h = std::max(5.0, s.length * 0.07);
  const double sternX = s.ship.facingLeft ? s.at.x() + s.length * 0.42 : s.at.x() - s.length * 0.42;
  const double top = s.at.y() - s.length * 0.2;
  p.setPen(QPen(QColor(30, 30, 30), 1));
  p.drawLine(QPointF(sternX, s.at.y() - s.length * 0.05), QPointF(sternX, top));
  const double fw = h * 1.6;
  DrawFlag(p, QRectF(s.ship.facingLeft ? sternX : sternX - fw, top, fw, h), side);
}

void Torpedo(QPainter& p, QPointF from, QPointF to) {
  QPen pen(QColor(236, 244, 246, 170), 2, Qt::DashLine);
  p.setPen(pen);
  p.drawLine(from, to);
}

void Flak(QPainter& p, Rng& rng, QRectF area, int n) {
  p.setPen(Qt::NoPen);
  for (int i = 0; i < n; ++i) {
    const QPointF c(rng.Range(area.left(), area.right()), rng.Range(area.top(), area.bottom()));
    p.setBrush(QColor(30, 30, 30, 170));
    p.drawEllipse(c, 5, 4);
    p.setBrush(QColor(255, 200, 120, 200));
    p.drawEllipse(c, 1.5, 1.5);
  }
}

// The two flags under the title: the player's to the left, the enemy's to the right.
void FlagPlaques(QImage& img, int player, int enemy) {
  QPainter p(&img);
  for (const auto& [x, side] : {std::pair{12, player}, {kW - 12 - 56, enemy}}) {
    p.fillRect(QRectF(x - 2, 30, 60, 41), QColor(10, 10, 14, 200));
    DrawFlag(p, QRectF(x, 32, 56, 37), side);
  }
}

// Shades a layer of ships and aircraft for the light of the time of day (the sky and sea
// have their own colours already).
void Tint(QImage& layer, Time t) {
  QColor tint;
  switch (t) {
    case Time::Night: tint = QColor(70, 82, 124); break;
    case Time::Dusk: tint = QColor(236, 180, 156); break;
    case Time::Dawn: tint = QColor(250, 222, 200); break;
    case Time::Storm: tint = QColor(176, 182, 188); break;
    case Time::Day: return;
  }
  for (int y = 0; y < layer.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(layer.scanLine(y));
    for (int x = 0; x < layer.width(); ++x)
      row[x] = qRgba(qRed(row[x]) * tint.red() / 255, qGreen(row[x]) * tint.green() / 255,
                     qBlue(row[x]) * tint.blue() / 255, qAlpha(row[x]));
  }
}

QImage Picture(const Battle& b, const Shape& shape) {
  Rng rng(b.seed);
  SceneSetup sky;
  sky.seed = b.seed;
  sky.time = b.time;
  sky.waters = b.sea;
  sky.horizon = rng.Range(0.24, 0.36);
  QImage img = PaintScene(kW, 600, sky).copy(0, 0, kW, kH);

  View v;
  v.horizon = std::floor(600 * sky.horizon);
  v.bottom = 640;
  const bool playerPort = !b.playerAttacks;  // whose harbour is in a port raid
  QPoint port;
  bool harbour = false;
  switch (b.action) {
    case Action::PortRaid:
    case Action::Convoy: {
      harbour = PortNear(shape, b.action == Action::PortRaid ? playerPort : b.objective != 6, rng, port);
      if (harbour) {
        v.fx = port.x() + rng.Range(-3, 3);
        v.fy = port.y() + (b.action == Action::PortRaid ? 1 : 6);
      } else {
        const QPointF f = FocusAt(shape, 4, rng);
        v.fx = f.x(), v.fy = f.y();
      }
      break;
    }
    default: {
      const QPointF f = FocusAt(shape, b.action == Action::WolfPack ? 20 : b.action == Action::Carriers ? 9 : 4, rng);
      v.fx = f.x(), v.fy = f.y();
    }
  }
  v.cell = rng.Range(15, 22);
  v.rowsPerDistance = rng.Range(10, 15);
  const QColor haze = QColor::fromRgb(img.pixel(kW / 2, static_cast<int>(v.horizon) - 2));
  PaintLand(img, shape, v, b.sea, haze);

  // Ships and aircraft on a layer of their own, shaded by the time of day.
  QImage layer = NewLayer(kW, kH);
  QPainter p(&layer);
  Antialias(p);
  if (harbour) {
    const QPointF at = v.ToScreen(port.x(), port.y() - 0.3);
    const int owner = (b.action == Action::PortRaid ? playerPort : b.objective != 6) ? b.player : b.enemy;
    DrawHarbour(p, rng, at, v.Scale(port.y()), b.action == Action::PortRaid, owner);
  }

  // Where each side stands: lines across the picture, the near one large in front, each ship
  // moved to the nearest free sea cell of the map under its place.
  std::vector<QPoint> taken;
  std::vector<Placed> ships;
  const bool playerLeft = rng.Unit() < 0.5;
  auto place = [&](int type, bool computer, double sx, double sy, bool facingLeft) {
    const QPointF m = v.ToMap(sx, sy);
    QPoint c;
    if (!SeaNear(shape, m.x(), m.y(), taken, c)) return;
    Placed s;
    s.ship.look = TypeLook(type);
    s.ship.computer = computer;
    s.ship.facingLeft = facingLeft;
    s.at = v.ToScreen(c.x() + rng.Range(-0.3, 0.3), c.y() + rng.Range(-0.3, 0.3));
    const double size = s.ship.look.twoCell ? 300 : IsSub(type) ? 150 : IsTransport(type) ? 190 : 160;
    s.length = size * v.Scale(c.y()) * s.ship.look.size;
    if (s.at.y() > kH + 20 || s.at.y() < v.horizon + 4) {
      taken.pop_back();
      return;
    }
    ships.push_back(s);
  };
  // A line of ships at screen row y from x0 to x1, facing the other side: abreast, or in a
  // column running into the distance, or in a wedge, as the picture's seed has it.
  const int formation = rng.Int(0, 2);
  auto line = [&](const std::vector<int>& types, bool computer, double y, double x0, double x1) {
    const bool facingLeft = computer == playerLeft;
    for (size_t i = 0; i < types.size(); ++i) {
      const double k = types.size() == 1 ? 0.5 : static_cast<double>(i) / static_cast<double>(types.size() - 1);
      const double x = playerLeft == computer ? x1 - (x1 - x0) * k : x0 + (x1 - x0) * k;
      const double depth = formation == 0 ? (i % 2) * 18.0 : formation == 1 ? (k - 0.5) * (y > 420 ? 90 : 50)
                                                                            : -std::abs(k - 0.5) * 70;
      place(types[i], computer, x + rng.Range(-25, 25), y + rng.Range(-12, 12) + depth, facingLeft);
    }
  };
  const std::vector<int>& mine = b.playerTypes;
  const std::vector<int>& theirs = b.enemyTypes;
  const double nearY = 505, farY = 330;
  std::vector<std::pair<QPointF, QPointF>> torpedoes;
  switch (b.action) {
    case Action::Carriers:
      line(Pick(mine, 4), false, nearY, 110, 690);
      line(Pick(theirs, 4), true, farY, 170, 630);
      break;
    case Action::Convoy: {
      // The convoy's transports in columns in the middle distance, the escorts in front, the
      // attackers beyond.
      const bool playersConvoy = b.objective != 6;
      const auto& own = playersConvoy ? mine : theirs;
      const auto& other = playersConvoy ? theirs : mine;
      std::vector<int> transports = Pick(own, 6, IsTransport);
      for (int t : {3, 6, 2, 3})
        if (transports.size() < 4) transports.push_back(t);
      for (size_t i = 0; i < transports.size(); ++i)
        place(transports[i], !playersConvoy, 230 + (i % 3) * 170 + rng.Range(-20, 20), 410 + (i / 3) * 50,
              playerLeft == playersConvoy);
      line(Pick(own, 3, [](int t) { return !IsTransport(t); }), !playersConvoy, nearY + 20, 90, 710);
      line(Pick(other, 3), playersConvoy, farY - 20, 200, 600);
      break;
    }
    case Action::PortRaid: {
      // The harbour's ships at its quays, the raiders offshore; their aircraft come below.
      const auto& defenders = playerPort ? mine : theirs;
      const auto& raiders = playerPort ? theirs : mine;
      const double quay = harbour ? v.ToScreen(port.x(), port.y()).y() + 40 : 420;
      line(Pick(defenders, 4), !playerPort, std::min(quay, 470.0), 210, 590);
      line(Pick(raiders, 3), playerPort, playerPort ? farY - 30 : nearY + 20, 120, 680);
      break;
    }
    case Action::WolfPack: {
      const bool playerSubs = ShareOfShips(mine, IsSub) >= ShareOfShips(theirs, IsSub);
      const auto& subs = playerSubs ? mine : theirs;
      const auto& prey = playerSubs ? theirs : mine;
      std::vector<int> boats = Pick(subs, 4, IsSub);
      if (boats.empty()) boats = {13, 16, 10};
      line(boats, !playerSubs, nearY + 15, 120, 680);
      line(Pick(prey, 5), playerSubs, farY + 40, 160, 640);
      break;
    }
    case Action::Surface:
      line(Pick(mine, 5), false, nearY, 90, 710);
      line(Pick(theirs, 5), true, farY, 150, 650);
      break;
  }
  // The fight: guns firing, ships hit, splashes among the targets.
  const bool fight = b.action != Action::Convoy || rng.Unit() < 0.7;
  for (Placed& s : ships) {
    const bool sub = s.ship.look.kind == Kind::Submarine;
    s.ship.firing = fight && !sub && rng.Unit() < (b.action == Action::Surface ? 0.6 : 0.3);
    s.ship.burning = fight && rng.Unit() < 0.18;
  }
  if (b.action == Action::WolfPack) {
    // Each submarine's spread toward one of its targets, the tracks running on the surface.
    std::vector<const Placed*> targets;
    for (const Placed& t : ships)
      if (t.ship.look.kind != Kind::Submarine) targets.push_back(&t);
    for (const Placed& sub : ships)
      if (sub.ship.look.kind == Kind::Submarine && !targets.empty()) {
        const Placed& t = *targets[static_cast<size_t>(rng.Int(0, static_cast<int>(targets.size()) - 1))];
        for (int k = -1; k <= 1; ++k) {
          const QPointF aim = t.at + QPointF(k * t.length * 0.3, 4);
          torpedoes.push_back({sub.at, sub.at + (aim - sub.at) * rng.Range(0.6, 0.95)});
        }
      }
    for (Placed& t : ships)
      if (t.ship.look.kind != Kind::Submarine && rng.Unit() < 0.35) t.ship.burning = true;
  }
  std::sort(ships.begin(), ships.end(), [](const Placed& a, const Placed& c) { return a.at.y() < c.at.y(); });
  for (const auto& [from, to] : torpedoes) Torpedo(p, from, to);
  for (const Placed& s : ships) DrawSceneShip(p, rng, s.ship, s.at, s.length, false);
  // Ensigns on the two biggest ships of each side.
  for (bool computer : {false, true}) {
    int n = 0;
    std::vector<const Placed*> bySize;
    for (const Placed& s : ships)
      if (s.ship.computer == computer) bySize.push_back(&s);
    std::sort(bySize.begin(), bySize.end(), [](const Placed* a, const Placed* c) { return a->length > c->length; });
    for (const Placed* s : bySize)
      if (n++ < 2 && s->length > 40) DrawEnsign(p, *s, computer ? b.enemy : b.player);
  }
  for (int i = 0; fight && i < 6; ++i) {
    if (ships.empty()) break;
    const Placed& t = ships[static_cast<size_t>(rng.Int(0, static_cast<int>(ships.size()) - 1))];
    const double x = t.at.x() + rng.Range(-1, 1) * t.length * 0.8, y = t.at.y() + rng.Range(-3, 3);
    const double u = std::max(4.0, t.length * 0.06);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 244, 250, 210));
    p.drawEllipse(QRectF(x - u * 0.5, y - u * 2.6, u, u * 2.8));
    p.drawEllipse(QRectF(x - u, y - u * 0.6, u * 2, u * 0.7));
  }
  // Aircraft: squadrons of both sides over a carrier battle, the raiders over a harbour, a
  // patrol over the others.
  std::vector<int> air[2] = {PlanesOf(mine), PlanesOf(theirs)};
  for (auto& list : air)
    if (list.empty()) list = {83};
  const int planes = b.action == Action::Carriers ? 12 : b.action == Action::PortRaid ? 9 : b.action == Action::Convoy ? 4 : 2;
  for (int i = 0; i < planes; ++i) {
    bool computer = i % 2 == 1;
    if (b.action == Action::PortRaid) computer = i % 4 == 3 ? !playerPort : playerPort;  // a few defenders
    const auto& list = air[computer ? 1 : 0];
    SceneShip plane;
    plane.look = TypeLook(list[static_cast<size_t>(rng.Int(0, static_cast<int>(list.size()) - 1))]);
    plane.computer = computer;
    plane.facingLeft = computer == playerLeft;
    const double depth = rng.Range(0.3, 1.0);
    QPointF c(rng.Range(60, kW - 60), rng.Range(60, v.horizon + 60 * depth));
    if (b.action == Action::PortRaid && harbour && i < 5) {
      const QPointF target = v.ToScreen(port.x(), port.y());
      c = QPointF(target.x() + rng.Range(-160, 160), target.y() - rng.Range(40, 200));
    }
    DrawScenePlane(p, plane, c, 70 * depth, false);
  }
  if (b.action == Action::PortRaid && harbour) {
    const QPointF target = v.ToScreen(port.x(), port.y());
    Flak(p, rng, QRectF(target.x() - 200, target.y() - 230, 400, 160), 14);
  } else if (b.action == Action::Carriers) {
    Flak(p, rng, QRectF(100, 60, 600, 180), 8);
  }
  p.end();
  Tint(layer, b.time);
  p.begin(&img);
  p.drawImage(0, 0, layer);
  // At night the guns and fires light the scene from within.
  if (b.time == Time::Night)
    for (const Placed& s : ships)
      if (s.ship.firing || s.ship.burning) {
        const QPointF c = s.at - QPointF(0, s.length * 0.12);
        QRadialGradient g(c, s.length * 0.3);
        g.setColorAt(0, QColor(255, 200, 110, 130));
        g.setColorAt(1, QColor(255, 120, 40, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, s.length * 0.3, s.length * 0.2);
      }
  p.end();
  FlagPlaques(img, b.player, b.enemy);
  return img;
}

// The mission picture's form writes the title across the top and "CLICK TO CONTINUE" at the
// foot: both stand on black bands, as in a cinema.
void Letterbox(QImage& img) {
  QPainter p(&img);
  p.fillRect(0, 0, img.width(), 24, QColor(2, 2, 4));
  p.fillRect(0, 579, img.width(), img.height() - 579, QColor(2, 2, 4));
  p.setPen(QPen(QColor(60, 60, 66), 1));
  p.drawLine(0, 24, img.width(), 24);
  p.drawLine(0, 578, img.width(), 578);
}

}  // namespace

void MakeMissionPictures(const Shared& s) {
  const std::string savedFolder = GameFolder;
  GameFolder = s.data.string();
  const auto battles =
      Battles(ReadWaters(s.tables / "scenario_waters.tsv"), ReadForces(s.data / "BAZE" / "TAKT.TXT"));
  std::map<u16, Shape> shapes;
  std::vector<QImage> thumbs;
  for (const Battle& b : battles) {
    if (!shapes.count(b.map)) shapes[b.map] = LoadShape(b.map);
    QImage img = Picture(b, Oriented(shapes[b.map], b.orientation));
    Letterbox(img);
    WriteJpeg(img, s.game / "BMP" / "1" / (b.picture + ".JPG"), 88);
    thumbs.push_back(img.scaled(200, 149, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  ResetGameState();
  GameFolder = savedFolder;
  // The contact sheet of all the mission pictures, nine across, each with its name.
  const int across = 9, tw = 200, th = 149 + 14;
  QImage sheet = NewOpaque(across * (tw + 4) + 4, static_cast<int>((thumbs.size() + across - 1) / across) * (th + 4) + 4,
                           QColor(20, 20, 28));
  QPainter p(&sheet);
  for (size_t i = 0; i < thumbs.size(); ++i) {
    const int x = 4 + static_cast<int>(i % across) * (tw + 4), y = 4 + static_cast<int>(i / across) * (th + 4);
    p.drawImage(x, y, thumbs[i]);
    p.setPen(QColor(230, 230, 230));
    p.setFont(ArtFont(11));
    p.drawText(QRectF(x, y + 149, tw, 14), Qt::AlignCenter,
               QString::fromStdString(battles[i].picture + "  " + battles[i].name));
  }
  p.end();
  WritePng(sheet, s.missionContact);
}

}  // namespace art
