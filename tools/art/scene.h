#pragma once
// Painted sea scenes.
#include <vector>

#include "art.h"

namespace art {

enum class Time { Day, Dawn, Dusk, Night, Storm };
enum class Waters { Open, Tropical, Northern, Mediterranean };

struct SceneShip {
  Look look;
  double x = 0.5;        // centre, as a fraction of the width
  double depth = 0.5;    // 0 on the horizon, 1 in the foreground
  double altitude = 0.2; // aircraft: height as a fraction of the picture
  bool computer = false, facingLeft = false, burning = false, firing = false;
};

struct SceneSetup {
  uint32_t seed = 1;
  Time time = Time::Day;
  Waters waters = Waters::Open;
  double horizon = 0.55;
  int land = 0;
  int splashes = 0;
  std::vector<SceneShip> ships;
};

QImage PaintScene(int w, int h, const SceneSetup& scene);
// One ship of a scene, its waterline centred on `at`, `length` pixels long; one aircraft of a
// scene centred on `centre` with the given span. Silhouettes against a low sun or the night.
void DrawSceneShip(QPainter& p, Rng& rng, const SceneShip& ship, QPointF at, double length, bool silhouettes);
void DrawScenePlane(QPainter& p, const SceneShip& plane, QPointF centre, double span, bool silhouettes);
void Smoke(QPainter& p, Rng& rng, QPointF base, double size);
void Fire(QPainter& p, QPointF c, double size);

// A plausible force for a scene: ships and aircraft picked by the seed.
std::vector<SceneShip> Fleet(Rng& rng, int count, bool computer, bool facingLeft, double xFrom, double xTo,
                             bool carriers, bool planes);

}  // namespace art
