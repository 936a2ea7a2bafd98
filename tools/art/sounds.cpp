// The sound effects, synthesised: sirens by class, gunfire by calibre, torpedo, aircraft,
// shore guns, a sinking and a click.
#include <cmath>

#include "art.h"

namespace art {
namespace {

// Builds each effect as a buffer of float samples in memory and writes it out as a WAV file. Small
// generators fill such buffers from sines, filtered noise and decaying envelopes. Mixed lays one
// buffer over another at a time offset, which is how the compound effects are put together.
// MakeSounds is the entry point and holds the settings for each file. The generators and the
// writer share this sample rate, so a buffer's length divided by it is the duration in seconds.
constexpr int kRate = 22050;
using Samples = std::vector<float>;

// The cast drops any fraction of a sample: Click's 0.03 s gives 661.5, hence 661 samples.
Samples Silence(double seconds) { return Samples(static_cast<size_t>(seconds * kRate), 0.f); }

// A horn or siren: a pitch that glides from f0 to f1, rich in odd harmonics.
Samples Siren(double seconds, double f0, double f1, double wobble, double level) {
  Samples s = Silence(seconds);
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate, k = t / seconds;
    // The half sine reaches f1 at mid-length and brings the pitch back to f0 at the end; wobble
    // adds a vibrato of that many hertz, five times a second.
    const double f = f0 + (f1 - f0) * std::sin(k * M_PI) + wobble * std::sin(t * 2 * M_PI * 5);
    // Adding up the phase keeps the wave continuous while the pitch moves.
    phase += 2 * M_PI * f / kRate;
    // Fades in over 50 ms and out over the last 125 ms, so neither end clicks.
    const double env = std::min(1.0, t * 20) * std::min(1.0, (seconds - t) * 8);
    const double v = std::sin(phase) + 0.35 * std::sin(3 * phase) + 0.15 * std::sin(5 * phase);
    // The three amplitudes sum to 1.5, so the division keeps samples within plus or minus level.
    s[i] = static_cast<float>(level * env * v / 1.5);
  }
  return s;
}

// A report: a noise burst through a low-pass filter whose corner falls with the calibre,
// with a low thump under it and a rumbling tail.
Samples Blast(double seconds, double corner, double thump, double decay, uint32_t seed, double level = 0.9) {
  Rng rng(seed);
  Samples s = Silence(seconds);
  double lp = 0, lp2 = 0;
  // Smoothing factor of a one-pole low-pass: a corner of 3000 gives about 0.57, one of 300 about
  // 0.08. The loop applies it twice for a steeper cut.
  const double a = 1 - std::exp(-2 * M_PI * corner / kRate);
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double noise = rng.Range(-1, 1);
    lp += a * (noise - lp);
    lp2 += a * (lp - lp2);
    const double env = std::exp(-t * decay) * std::min(1.0, t * 400);
    // The pitch sinks as thump * (1 - 0.8t), and the slower decay lets the thump outlast the
    // noise.
    const double boom = std::sin(2 * M_PI * thump * t * (1 - t * 0.4)) * std::exp(-t * decay * 0.7);
    s[i] = static_cast<float>(level * (env * lp2 * 4 + 0.6 * boom * std::min(1.0, t * 300)));
  }
  return s;
}

Samples Engine(double seconds, double f, double level, uint32_t seed) {
  Rng rng(seed);
  Samples s = Silence(seconds);
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate, k = t / seconds;
    // Falls from 1.15 f to 0.85 f, like an engine passing by.
    const double doppler = f * (1.15 - 0.3 * k);
    phase += 2 * M_PI * doppler / kRate;
    const double env = std::sin(k * M_PI);
    const double v = (std::fmod(phase, 2 * M_PI) / M_PI - 1) * 0.6 + 0.2 * rng.Range(-1, 1);
    s[i] = static_cast<float>(level * env * v);
  }
  return s;
}

// Takes a by value and lengthens it when b runs past its end; overlapping samples add up. The
// offset must not be negative.
Samples Mixed(Samples a, const Samples& b, double at) {
  const size_t off = static_cast<size_t>(at * kRate);
  if (a.size() < off + b.size()) a.resize(off + b.size(), 0.f);
  for (size_t i = 0; i < b.size(); ++i) a[off + i] += b[i];
  return a;
}

// The sonar's ping: a pure tone with a long, fading echo.
Samples Ping() {
  Samples s = Silence(1.1);
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double env = std::exp(-t * 6) + 0.3 * std::exp(-std::abs(t - 0.55) * 30);
    s[i] = static_cast<float>(0.7 * env * std::sin(2 * M_PI * 1400 * t) * std::min(1.0, t * 200));
  }
  return s;
}

Samples Torpedo() {
  Samples s = Blast(0.25, 600, 90, 14, 11, 0.5);  // the launch
  Samples run = Engine(0.6, 40, 0.25, 12);
  Samples hit = Blast(0.9, 300, 45, 4, 13);
  // The run lasts from 0.1 to 0.7 s, where the hit begins; the whole is 1.6 s.
  return Mixed(Mixed(s, run, 0.1), hit, 0.7);
}

Samples Sinking() {
  Rng rng(21);
  Samples s = Blast(0.8, 250, 40, 3, 22);
  Samples bubbles = Silence(1.2);
  for (size_t i = 0; i < bubbles.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    bubbles[i] = static_cast<float>(0.25 * std::sin(2 * M_PI * (200 + 300 * std::fmod(t * 7, 1.0)) * t) *
                                    std::exp(-t * 1.5) * (rng.Unit() < 0.9 ? 1 : 0));
  }
  return Mixed(s, bubbles, 0.5);
}

Samples Click() {
  Samples s = Silence(0.03);
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    s[i] = static_cast<float>(0.6 * std::exp(-t * 300) * std::sin(2 * M_PI * 2000 * t));
  }
  return s;
}

Samples Salvo(int shots, double gap, double corner, double thump, double decay, uint32_t seed) {
  Samples s;
  // Each shot gets its own seed, so the noise differs. Three shots 0.18 s apart last 1.36 s.
  for (int k = 0; k < shots; ++k) s = Mixed(s, Blast(1.0, corner, thump, decay, seed + k, 0.8), k * gap);
  return s;
}

}  // namespace

void MakeSounds(const Shared& s) {
  const fs::path eff = s.game / "EFF";
  WriteWav(Siren(0.7, 620, 780, 8, 0.5), kRate, eff / "SIR10.WAV");
  WriteWav(Ping(), kRate, eff / "SIR_SON.WAV");
  WriteWav(Siren(0.9, 330, 420, 5, 0.55), kRate, eff / "SIR20.WAV");
  WriteWav(Siren(1.1, 150, 190, 3, 0.6), kRate, eff / "SIR30.WAV");
  WriteWav(Engine(1.0, 90, 0.5, 3), kRate, eff / "SIR_AV.WAV");
  // From here to BUM_BB, the gun salvoes step down in corner, thump and decay, so bigger guns
  // sound duller and longer.
  WriteWav(Salvo(1, 0, 3000, 160, 16, 40), kRate, eff / "BUM_FRCO.WAV");
  WriteWav(Torpedo(), kRate, eff / "BUM_SUB.WAV");
  WriteWav(Salvo(2, 0.12, 2200, 120, 12, 50), kRate, eff / "BUM_DE.WAV");
  WriteWav(Salvo(3, 0.14, 1400, 80, 8, 60), kRate, eff / "BUM_CR.WAV");
  WriteWav(Salvo(3, 0.18, 700, 50, 4.5, 70), kRate, eff / "BUM_BB.WAV");
  WriteWav(Mixed(Engine(0.6, 120, 0.45, 4), Blast(0.8, 900, 60, 6, 80), 0.35), kRate, eff / "BUM_AV.WAV");
  WriteWav(Salvo(2, 0.3, 1000, 70, 6, 90), kRate, eff / "BUM_ART.WAV");
  WriteWav(Sinking(), kRate, eff / "POTOP.WAV");
  WriteWav(Click(), kRate, eff / "1CLICK.wav");
}

}  // namespace art
