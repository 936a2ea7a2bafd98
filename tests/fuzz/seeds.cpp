// Writes the seed corpus of every fuzz target: fuzz_seeds GAME_FOLDER OUT_FOLDER. The shipped
// data files go to the target that loads them; saved games of several shipped scenarios
// (at turn 0, and one under way), score tables with entries, and small pictures of every
// kind the picture readers take are made here.
#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/paths.h"
#include "fuzzing.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/saves.h"
#include "state/scores.h"
#include "state/units.h"
#include "state/unittypes.h"

namespace fs = std::filesystem;

namespace {

// Set by main before any seed is written; each target gets a folder below it.
fs::path out;

void Put(const std::string& target, const std::string& name, const std::vector<u8>& bytes) {
  fs::create_directories(out / target);
  std::ofstream(out / target / name, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Every file below `relative` of the game folder whose extension is `ext` (any case), or every file.
void CopyShipped(const std::string& target, const std::string& relative, const std::string& ext = "") {
  fs::create_directories(out / target);
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(fs::path(BuiltGameFolder()) / relative)) {
    if (!e.is_regular_file()) continue;
    std::string x = e.path().extension().string();
    // The extension is raised to capitals here, so callers pass ext in capitals with its dot. The
    // cast to unsigned char is needed because toupper is undefined for negative values.
    for (char& c : x) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!ext.empty() && x != ext) continue;
    const std::string name = fs::relative(e.path(), BuiltGameFolder()).string();
    std::string flat = name;
    // The path becomes part of the name, so files of the same name from different folders do not
    // overwrite each other: BAZE/ZEM/F1_OST.TXT is stored as BAZE_ZEM_F1_OST.TXT.
    for (char& c : flat)
      if (c == '/') c = '_';
    fs::copy_file(e.path(), out / target / flat, fs::copy_options::overwrite_existing);
  }
}

void CopyShippedFile(const std::string& target, const std::string& relative) {
  fs::create_directories(out / target);
  fs::copy_file(fs::path(BuiltGameFolder()) / relative, out / target / fs::path(relative).filename(),
                fs::copy_options::overwrite_existing);
}

// A failed write is only reported, and the bytes written so far, perhaps none, still become the
// seed.
std::vector<u8> Encoded(const QImage& image, const char* format, bool progressive = false) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setQuality(75);
  writer.setProgressiveScanWrite(progressive);
  if (!writer.write(image)) std::fprintf(stderr, "cannot write a %s seed\n", format);
  return std::vector<u8>(bytes.begin(), bytes.end());
}

// Red grows to the right and green downwards, while blue steps through 0, 120 and 240 in small
// blocks, so the picture has both smooth and sharp changes. In a 43 by 29 scene the top right
// pixel is (249, 0, 240).
QImage Scene(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(255 * x / w, 255 * y / h, ((x / 5 + y / 3) % 3) * 120));
  return image;
}

void SmallPictures() {
  // Neither side is a multiple of 8, so the JPEG seeds have partly filled blocks at the right and
  // bottom edges, and the 24-bit BMP has padded rows: 129 bytes of pixels stored as 132.
  const QImage scene = Scene(43, 29);
  Put("jpeg", "small.jpg", Encoded(scene, "jpeg"));
  Put("jpeg", "small-progressive.jpg", Encoded(scene, "jpeg", true));
  Put("jpeg", "grey.jpg", Encoded(scene.convertToFormat(QImage::Format_Grayscale8), "jpeg"));
  Put("bmp", "small24.bmp", Encoded(scene, "bmp"));
  Put("bmp", "small8.bmp", Encoded(scene.convertToFormat(QImage::Format_Indexed8), "bmp"));
  Put("bmp", "small1.bmp", Encoded(scene.convertToFormat(QImage::Format_Mono), "bmp"));
  Put("bmp", "small32.bmp", Encoded(scene.convertToFormat(QImage::Format_ARGB32), "bmp"));
  // The small pictures are too low for a 42-pixel cell; this one holds two rows of two, starting
  // at 0 and 43, so the cutting loop of the bmp target has work to do.
  Put("bmp", "sheet.bmp", Encoded(Scene(86, 86), "bmp"));
}

std::vector<u8> Saved() { return EncodeSavedGame(); }

void SavedGames() {
  // Rows of every kind of objective, death matches and missions, at each difficulty.
  const unsigned rows[][2] = {{1, 1}, {3, 2}, {4, 3}, {13, 2}, {55, 1}, {16, 2}};
  for (const auto& [row, level] : rows) {
    // Resets the game each time, so nothing of the previous row reaches the next save.
    SetUpShippedScenario(row, level);
    Put("savedgame", "row" + std::to_string(row) + "-turn0.sav", Saved());
  }
  // Under way: a later turn, debts, losses, a campaign record and a sunk ship.
  SetUpShippedScenario(3, 2);
  GVREME = 9;
  PlayerProductionPoints = -40;
  MissionScore = 321;
  // Entry 0 gets 3 to match the three entries the loop fills: types 41, 42 and 43, with 2, 1 and 2
  // in the second field.
  LossLog[0].TypeId = 3;
  for (long i = 1; i <= 3; ++i) LossLog[i] = {static_cast<u8>(40 + i), static_cast<u8>(1 + i % 2)};
  // The game type and campaign record are set only now because the set-up above resets the
  // campaign state and takes the type from the scenario row.
  GameType = 3;
  CampaignState.Code = 211;
  CampaignState.Number = 47;
  CampaignState.Name = "USA CAMPAIGN";
  CampaignState.MissionIndex = 2;
  CampaignState.Missions[1] = {3, 600, 650};
  for (u16 id = EnemyUnitBase + 1; id <= EnemyUnitBase + EnemyShipCount; ++id) {
    UnitRecord& u = OBJ[id];
    // Picks the first active enemy unit that is on the map and takes up one cell; two-cell types
    // are passed over because only one cell is given back below.
    if (u.Active != 1 || u.X == 0 || IsTwoCellType(u.TIP)) continue;
    // The cell has to be given back while the unit still has its position, which the next line
    // clears.
    GiveBackCell(id, u.X, u.Y);
    u.X = u.Y = 0;
    u.Active = 0;
    break;
  }
  Put("savedgame", "under-way.sav", Saved());
}

void ScoreTables() {
  // InsertScore writes to the score file of the current game folder, and the scenarios left that
  // set to the built one. Working in the scratch folder keeps the built game's table unchanged.
  GameFolder = ScratchGameFolder();
  for (const char* file : {"1RANK.TXT", "2RANK.TXT", "3RANK.TXT", "4RANK.TXT"})
    CopyIntoScratch(std::string("BAZE/RANK/") + file);
  ClearScoreFile(1);
  Put("scores", "empty.obj", std::vector<u8>(ScoreRows * ScoreRecordSize, 0));
  GameType = 1;
  // Side, score and outcome vary with k, so the entries differ: the third has side 4, score 111
  // and outcome 3. The file is kept as a seed after 3 entries and again after 16.
  for (int k = 1; k <= 16; ++k) {
    PlayerSide = static_cast<u8>(1 + k % 4);
    MissionScore = static_cast<u16>(k * 37);
    MissionOutcome = static_cast<u8>(k % 4);
    InsertScore(1, "CAPTAIN " + std::to_string(k), 650);
    if (k == 3 || k == 16) {
      const std::string path = ScoreFilePath(1);
      std::ifstream in(path, std::ios::binary);
      Put("scores", "entries" + std::to_string(k) + ".obj",
          std::vector<u8>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz_seeds GAME_FOLDER OUT_FOLDER\n");
    return 2;
  }
  // Has to come before the first copy, since BuiltGameFolder reads the variable on each call; an
  // existing value is replaced.
  setenv("MAREVIA_GAME_DIR", argv[1], 1);
  out = argv[2];
  CopyShipped("mapfile", "BAZE/ZEM");
  CopyShipped("scenario", "BAZE/SCEN");
  CopyShippedFile("forces", "BAZE/TAKT.TXT");
  CopyShipped("names", "BAZE/IME");
  CopyShipped("ranks", "BAZE/RANK");
  CopyShippedFile("level", "BAZE/LEVEL.TXT");
  CopyShipped("jpeg", "BMP", ".JPG");
  CopyShipped("bmp", "BMP", ".BMP");
  SmallPictures();
  SavedGames();
  ScoreTables();
  std::printf("seeds written to %s\n", out.c_str());
  return 0;
}
