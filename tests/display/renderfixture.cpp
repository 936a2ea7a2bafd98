/*
 * Loads the pictures once per suite, then rebuilds types, game state, bitmaps and drawing surfaces
 * before each test, so that changes made by one test do not reach the next.
 */
#include "renderfixture.h"

#include "core/paths.h"
#include "state/gamestate.h"
#include "state/map.h"
#include "state/unittypes.h"

void RenderTest::SetUpTestSuite() {
  EnsureGuiApplication();
  folder_ = MakeTestGameFolder("render");
  GameFolder = folder_;
  LoadGraphics();
  LoadTextureRow(1);
}

void RenderTest::SetUp() {
  GameFolder = folder_;
  InitUnitTypes();
  ResetGameState();
  MapWidth = MapHeight = 96;
  PlayerSide = 2;
  EnemySide = 3;
  CreateViewBitmaps();
  PrepareBackgroundImages();
  box_.fill(Qt::black);
  mini_.fill(Qt::black);
  screen_.fill(Qt::black);
  Surfaces.EKR = &boxCanvas_;
  Surfaces.SMPBox = &miniCanvas_;
  Surfaces.Screen = &screenCanvas_;
  Surfaces.ViewSwitchCaption = [this] { return caption_; };
  Surfaces.PlaceMiniMap = [this](int left, int top, int width, int height) {
    miniLeft_ = left;
    miniTop_ = top;
    miniWidth_ = width;
    miniHeight_ = height;
  };
}

// The surfaces point into this fixture and their callbacks capture it, so they must be dropped
// before it is destroyed.
void RenderTest::TearDown() { Surfaces = MapSurfaces{}; }

void RenderTest::PlaceUnit(u16 id, u8 type, u8 x, u8 y, u8 heading, u16 covered) {
  UnitRecord& u = OBJ[id];
  u.TIP = type;
  u.X = x;
  u.Y = y;
  u.Heading = heading;
  u.BMP = UnitTypes[type].PictureRow;
  u.oklop = UnitTypes[type].Armor;
  u.VID = 1;
  u.Active = 1;
  u.POZADINA = covered;
  // The map cell now holds the id; the terrain it replaces survives only in POZADINA.
  GM(x, y) = id;
}
