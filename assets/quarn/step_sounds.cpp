// quarn's step sounds, synthesised: short clicks on stone (set "_01") and soft steps on grass
// (set "_02", the hedge maze); Theseus light and quick, the Minotaur low and heavy.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/common/image.h"
#include "assets/quarn/quarn_assets.h"

namespace assets {
namespace quarn {

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

struct Step {
  const char* name;
  double pitch;      // Hz of the knock
  double seconds;
  double noise;      // share of noise in the sound
  double decay;      // per second
  double attack;     // seconds
  double volume;
  uint32_t seed;
};

std::vector<int16_t> Synthesise(const Step& s) {
  Rng rng(s.seed);
  const int count = static_cast<int>(s.seconds * kRate);
  std::vector<int16_t> out(static_cast<size_t>(count));
  double low = 0.0;
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The last 5 ms fade to silence, so the step ends without a click.
    const double tail = std::min(1.0, (count - 1 - i) / (0.005 * kRate));
    const double envelope = std::min(1.0, t / s.attack) * std::exp(-s.decay * t) * tail;
    const double white = rng.Unit() * 2.0 - 1.0;
    low += (white - low) * 0.25;  // a little darker than white noise
    const double tone = std::sin(2.0 * kPi * s.pitch * t * (1.0 - 0.4 * t / s.seconds));
    const double v = s.volume * envelope * ((1.0 - s.noise) * tone + s.noise * low * 2.0);
    out[static_cast<size_t>(i)] = static_cast<int16_t>(std::lround(std::max(-1.0, std::min(1.0, v)) * 32767.0));
  }
  return out;
}

const Step kSteps[] = {
    {"tic_01", 1400.0, 0.060, 0.55, 80.0, 0.0008, 0.55, 11},
    {"tac_01", 1100.0, 0.060, 0.55, 80.0, 0.0008, 0.55, 12},
    {"zic_01", 260.0, 0.120, 0.35, 40.0, 0.0020, 0.85, 13},
    {"zac_01", 210.0, 0.120, 0.35, 40.0, 0.0020, 0.85, 14},
    {"tic_02", 700.0, 0.090, 0.90, 45.0, 0.0100, 0.45, 21},
    {"tac_02", 600.0, 0.090, 0.90, 45.0, 0.0100, 0.45, 22},
    {"zic_02", 180.0, 0.150, 0.70, 30.0, 0.0150, 0.75, 23},
    {"zac_02", 150.0, 0.150, 0.70, 30.0, 0.0150, 0.75, 24},
};

}  // namespace

bool WriteStepSounds(const std::string& mediaDir) {
  bool ok = true;
  for (const Step& s : kSteps) ok = WriteWav(mediaDir + "/" + s.name + ".wav", Synthesise(s), kRate, 1) && ok;
  return ok;
}

}  // namespace quarn
}  // namespace assets
