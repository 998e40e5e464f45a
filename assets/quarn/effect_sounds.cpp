// quarn's sound effects, synthesised: key jingle, door, heartbeat, diamonds, paper, coins, the
// Minotaur's roar and the intro's gong. All 22050 Hz, 16-bit, faded in and out, never clipped.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/common/image.h"
#include "assets/quarn/quarn_assets.h"

namespace assets {
namespace quarn {

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
constexpr double kPeak = 0.85;  // of full scale, leaving headroom for the mixer
constexpr double kMaxPartial = 9000.0;

using Wave = std::vector<double>;

Wave Silence(double seconds) { return Wave(static_cast<size_t>(seconds * kRate), 0.0); }

// A struck tone: partials at `ratios` of `freq`, each fading faster the higher it is; the pitch
// glides to freq * glide over the note.
struct Strike {
  double at, freq, amp, decay;
  std::vector<double> ratios;
  double glide = 1.0;
  double attack = 0.002;
};

void Add(Wave& w, const Strike& s) {
  const size_t start = static_cast<size_t>(s.at * kRate);
  for (size_t k = 0; k < s.ratios.size(); ++k) {
    // Partials above the highest frequency the rate can hold would fold back as harsh noise.
    if (s.freq * s.ratios[k] * std::max(1.0, s.glide) > kMaxPartial) continue;
    double phase = 0.0;
    const double partialAmp = s.amp / (1.0 + k);
    const double partialDecay = s.decay * (1.0 + 0.5 * k);
    for (size_t i = start; i < w.size(); ++i) {
      const double t = static_cast<double>(i - start) / kRate;
      const double env = std::min(1.0, t / s.attack) * std::exp(-partialDecay * t);
      if (env < 1e-4 && t > s.attack) break;
      const double f = s.freq * s.ratios[k] * (1.0 + (s.glide - 1.0) * std::min(1.0, t / 0.3));
      phase += 2.0 * kPi * f / kRate;
      w[i] += partialAmp * env * std::sin(phase);
    }
  }
}

// Noise through a resonant band-pass (centre Hz, q), shaped by `env(t)`.
template <typename Env>
void AddNoise(Wave& w, double at, double seconds, double centre, double q, double amp, uint32_t seed, Env env) {
  Rng rng(seed);
  const double f = 2.0 * std::sin(kPi * centre / kRate);
  double low = 0.0, band = 0.0;
  const size_t start = static_cast<size_t>(at * kRate);
  const size_t end = std::min(w.size(), start + static_cast<size_t>(seconds * kRate));
  for (size_t i = start; i < end; ++i) {
    const double in = rng.Unit() * 2.0 - 1.0;
    low += f * band;
    const double high = in - low - band / q;
    band += f * high;
    w[i] += amp * env(static_cast<double>(i - start) / kRate) * band;
  }
}

// Scales to the peak and fades the ends so that no sound starts or stops with a click.
std::vector<int16_t> Finish(Wave w) {
  double peak = 1e-9;
  for (double v : w) peak = std::max(peak, std::fabs(v));
  const size_t fadeIn = std::min(w.size() / 4, static_cast<size_t>(0.002 * kRate));
  const size_t fadeOut = std::min(w.size() / 4, static_cast<size_t>(0.015 * kRate));
  std::vector<int16_t> out(w.size());
  for (size_t i = 0; i < w.size(); ++i) {
    double g = kPeak / peak;
    if (i < fadeIn) g *= static_cast<double>(i) / fadeIn;
    if (i + fadeOut >= w.size()) g *= static_cast<double>(w.size() - 1 - i) / fadeOut;
    out[i] = static_cast<int16_t>(std::lround(std::max(-1.0, std::min(1.0, w[i] * g)) * 32767.0));
  }
  return out;
}

const std::vector<double> kBell{1.0, 2.0, 3.0, 4.2};
const std::vector<double> kMetal{1.0, 2.76, 5.40};

Wave KeyJingle() {
  Wave w = Silence(0.5);
  Add(w, {0.00, 2400, 0.8, 18, kMetal});
  Add(w, {0.07, 2950, 0.7, 18, kMetal});
  Add(w, {0.15, 2650, 0.6, 16, kMetal});
  Add(w, {0.21, 3300, 0.5, 16, kMetal});
  return w;
}

// The door grinds open on stone, then a rising fanfare of bells.
Wave DoorExit() {
  Wave w = Silence(1.2);
  AddNoise(w, 0.0, 0.45, 180, 3.0, 3.0, 71, [](double t) { return std::sin(kPi * t / 0.45) * (0.6 + 0.4 * std::sin(60 * t)); });
  const double notes[] = {523.25, 659.25, 783.99, 1046.5};
  for (int i = 0; i < 4; ++i) Add(w, {0.25 + 0.11 * i, notes[i], i == 3 ? 0.9 : 0.6, i == 3 ? 3.5 : 7.0, kBell});
  return w;
}

// Lub-dub: two soft low thumps, the second a little higher and weaker.
Wave Heartbeat() {
  Wave w = Silence(0.45);
  // Overtones carry the thump on a small loudspeaker that cannot play the fundamental.
  Add(w, {0.00, 82, 1.0, 14, {1.0, 2.0, 3.0}, 0.6, 0.006});
  Add(w, {0.17, 96, 0.7, 16, {1.0, 2.0, 3.0}, 0.6, 0.006});
  return w;
}

Wave SmallDiamond() {
  Wave w = Silence(0.45);
  Add(w, {0.00, 1567.98, 0.7, 10, kBell});
  Add(w, {0.07, 2093.00, 0.8, 8, kBell});
  return w;
}

// A rising arpeggio with a shimmer of high sparkles after it.
Wave BigDiamond() {
  Wave w = Silence(1.5);
  const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0, 2637.0};
  for (int i = 0; i < 5; ++i) Add(w, {0.06 * i, notes[i], 0.6, 4.0, kBell});
  Rng rng(5);
  for (int i = 0; i < 10; ++i) Add(w, {0.35 + 0.07 * i, 3000.0 + rng.Range(0, 2000), 0.25, 14, {1.0}});
  return w;
}

// Crumpling parchment: bursts of band-passed noise that flutter.
Wave PaperRustle() {
  Wave w = Silence(0.4);
  const double starts[] = {0.0, 0.09, 0.2};
  for (int i = 0; i < 3; ++i)
    AddNoise(w, starts[i], 0.14, 3200.0 - 500.0 * i, 1.2, 1.0 - 0.2 * i, 40 + i,
             [](double t) { return std::sin(kPi * t / 0.14) * (0.5 + 0.5 * std::sin(2 * kPi * 45 * t)); });
  return w;
}

// A small heap of coins: clinks at irregular moments.
Wave Coins() {
  Wave w = Silence(0.6);
  Rng rng(9);
  double at = 0.0;
  for (int i = 0; i < 7; ++i) {
    Add(w, {at, 3400.0 + rng.Range(0, 1800), 0.9 - 0.08 * i, 30, kMetal});
    at += 0.03 + rng.Unit() * 0.06;
  }
  return w;
}

// The Minotaur: a growl of buzzing low harmonics with a wobbling pitch, swelling and dying away.
Wave Roar() {
  const double seconds = 1.3;
  Wave w = Silence(seconds);
  double phase = 0.0;
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double env = std::min(1.0, t / 0.15) * std::exp(-2.2 * std::max(0.0, t - 0.3));
    const double f = 78.0 + 22.0 * std::sin(kPi * t / seconds) + 4.0 * std::sin(2 * kPi * 7.0 * t);
    phase += 2.0 * kPi * f / kRate;
    double v = 0.0;
    for (int h = 1; h <= 12; ++h) v += std::sin(h * phase) / h * (h >= 3 && h <= 6 ? 1.6 : 1.0);
    w[i] = env * v;
  }
  AddNoise(w, 0.0, seconds, 400, 1.0, 1.2, 77, [seconds](double t) {
    return std::min(1.0, t / 0.15) * std::exp(-2.2 * std::max(0.0, t - 0.3)) * (t < seconds ? 1.0 : 0.0);
  });
  return w;
}

// A bronze gong: inharmonic partials that beat against each other and ring for long.
Wave Gong() {
  Wave w = Silence(3.0);
  const std::vector<double> ratios{1.0, 1.47, 2.03, 2.52, 3.16, 4.24, 5.41};
  Add(w, {0.0, 98.0, 1.0, 1.1, ratios, 1.0, 0.008});
  Add(w, {0.0, 99.3, 0.6, 1.3, ratios, 1.0, 0.012});
  AddNoise(w, 0.0, 0.08, 900, 0.8, 0.4, 3, [](double t) { return std::exp(-40 * t); });
  return w;
}

struct Effect {
  const char* name;
  Wave (*make)();
};
const Effect kEffects[] = {
    {"key", KeyJingle},        {"exit", DoorExit},   {"heart", Heartbeat}, {"diamond_l", SmallDiamond},
    {"diamond_b", BigDiamond}, {"paper", PaperRustle}, {"money", Coins},   {"roar", Roar},
    {"gong", Gong},
};

}  // namespace

bool WriteEffectSounds(const std::string& mediaDir) {
  bool ok = true;
  for (const Effect& e : kEffects) {
    const std::string path = mediaDir + "/" + e.name + ".wav";
    if (!WriteWav(path, Finish(e.make()), kRate, 1)) {
      std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
      ok = false;
    }
  }
  return ok;
}

}  // namespace quarn
}  // namespace assets
