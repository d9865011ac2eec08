/*
 * Synthesises the effects and the looping music sample by sample, then checks their level and
 * length and writes them as MP3. The small generators add into a buffer the caller has already
 * sized, so layers are mixed by calling them in turn. An effect ends with finish(), which must
 * come last because it scales the finished sum. bakeAll() takes its names from effectFiles(),
 * turns each into samples through effect() or music(), and does so in parallel jobs, so makers
 * keep their work in local buffers. Random parts draw from fixed seeds.
 */
#include "baker/SoundBaker.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>

#include "baker/AssetChecks.h"
#include "baker/Lcg.h"
#include "baker/Mp3Encoder.h"
#include "baker/TextFile.h"
#include "baker/WorkPool.h"

namespace zandle::tools {

namespace {

constexpr double SR = SoundBaker::RATE;
using Buffer = std::vector<float>;

// A fraction of a sample is cut off: 0.25 s gives 11025 samples. The generators never lengthen the
// buffer, so this sets the length of the sound.
Buffer silence(double seconds) { return Buffer(static_cast<std::size_t>(seconds * SR), 0.0f); }

// Equal temperament around note 69 at 440 Hz, where 12 notes double the frequency: note 81 gives
// 880 Hz and note 60 about 261.6 Hz.
double midi(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12); }

// A sine whose frequency glides exponentially from f0 to f1, with attack and exponential decay.
void tone(Buffer& b, double start, double length, double f0, double f1, double amp, double attack, double tau,
          double glideTau = 0.1) {
  auto first = static_cast<std::size_t>(start * SR);
  auto count = static_cast<std::size_t>(length * SR);
  double phase = 0;
  // A tone that would run past the end of the buffer is cut there.
  for (std::size_t i = 0; i < count && first + i < b.size(); ++i) {
    double t = static_cast<double>(i) / SR;
    // After one glideTau about 37 % of the gap is left: from 120 to 45 Hz with 0.12, the pitch is
    // near 72.6 Hz at 0.12 s.
    double f = f1 + (f0 - f1) * std::exp(-t / glideTau);
    // The phase is summed step by step because the frequency changes; sin(2 * pi * f * t) with a
    // moving f would give the wrong pitch.
    phase += 2 * M_PI * f / SR;
    double env = std::min(1.0, t / attack) * std::exp(-t / tau);
    b[first + i] += static_cast<float>(amp * env * std::sin(phase));
  }
}

// Partials with their own decays: bells (inharmonic) and soft keys (harmonic).
void partials(Buffer& b, double start, double freq, double amp, double length, const std::vector<double>& ratios,
              const std::vector<double>& levels, double tau, std::size_t wrap = 0, float* right = nullptr,
              double pan = 0) {
  // With wrap set, positions run round a loop of that many samples, so b must hold at least wrap
  // samples. With right given, b is the left channel and right must be as long as the range
  // written in b.
  auto first = static_cast<std::size_t>(start * SR);
  auto count = static_cast<std::size_t>(length * SR);
  // Constant-power panning for pan from -1 (left) to 1 (right). The root of 2 makes both gains 1
  // in the centre; at pan 1 they are 0 and about 1.41.
  double leftGain = std::cos((pan + 1) * M_PI / 4) * std::sqrt(2.0);
  double rightGain = std::sin((pan + 1) * M_PI / 4) * std::sqrt(2.0);
  for (std::size_t p = 0; p < ratios.size(); ++p) {
    double w = 2 * M_PI * freq * ratios[p] / SR;
    // Partials above about 20 kHz are left out, since those past half the sample rate would fold
    // back as false low tones. The top partial of a bell on note 96 is about 18.7 kHz and stays.
    if (freq * ratios[p] > SR / 2.2) {
      continue;
    }
    // A rotating phasor is much cheaper than a sine call per sample.
    double c = 1, s = 0, cw = std::cos(w), sw = std::sin(w);
    // A per-sample factor replaces an exp() call in the loop. Higher partials die sooner: the
    // second has its decay time divided by 2^0.7, about 1.62.
    double decay = std::exp(-1.0 / (SR * tau / std::pow(static_cast<double>(p + 1), 0.7)));
    double env = amp * levels[p];
    for (std::size_t i = 0; i < count; ++i) {
      double t = static_cast<double>(i) / SR;
      double attack = std::min(1.0, t / 0.006);
      double v = env * attack * s;
      std::size_t at = first + i;
      // A note ringing past the loop's end continues at its start, where plain buffers stop
      // instead.
      if (wrap) {
        at %= wrap;
      } else if (at >= b.size()) {
        break;
      }
      if (right) {
        b[at] += static_cast<float>(v * leftGain);
        right[at] += static_cast<float>(v * rightGain);
      } else {
        b[at] += static_cast<float>(v);
      }
      // Turns the point (c, s) by the angle w. The new cosine waits in nc because the sine line
      // still needs the old one.
      double nc = c * cw - s * sw;
      s = s * cw + c * sw;
      c = nc;
      env *= decay;
    }
  }
}

void bell(Buffer& b, double start, double freq, double amp, double length) {
  // The decay time follows the length, so the lowest partial is down to about 6 % when the bell
  // stops.
  partials(b, start, freq, amp, length, {1, 2.76, 5.4, 8.93}, {1, 0.45, 0.25, 0.12}, length * 0.35);
}

void keys(Buffer& b, double start, double freq, double amp, double length) {
  partials(b, start, freq, amp, length, {1, 2, 3, 4, 5}, {1, 0.45, 0.22, 0.1, 0.05}, length * 0.4);
}

// A two-pole filter that remembers its last two inputs and outputs. set() replaces the
// coefficients only and keeps that memory, so the frequency can sweep in mid-sound without a
// restart.
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  void set(const char kind, double freq, double q) {
    // The clamp holds the frequency between 20 Hz and about 19.2 kHz, below half the sample rate,
    // whatever a sweep asks for. q is a divisor below and must not be zero.
    double w = 2 * M_PI * std::clamp(freq, 20.0, SR / 2.3) / SR;
    double alpha = std::sin(w) / (2 * q);
    double cw = std::cos(w);
    double a0 = 1 + alpha;
    // 'b' is a band-pass, 'l' a low-pass, and every other letter gives the high-pass. Dividing by
    // a0 here spares run() that term.
    if (kind == 'b') {
      b0 = alpha / a0;
      b1 = 0;
      b2 = -alpha / a0;
    } else if (kind == 'l') {
      b0 = (1 - cw) / 2 / a0;
      b1 = (1 - cw) / a0;
      b2 = b0;
    } else {
      b0 = (1 + cw) / 2 / a0;
      b1 = -(1 + cw) / a0;
      b2 = b0;
    }
    a1 = -2 * cw / a0;
    a2 = (1 - alpha) / a0;
  }
  double run(double x) {
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The older values must move first, or x1 and y1 would be overwritten before they are passed
    // on.
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// Filtered noise; `shape` gives the filter frequency and the envelope at time t.
void noise(Buffer& b, double start, double length, char kind, double q, std::uint32_t seed,
           const std::function<std::pair<double, double>(double)>& shape) {
  Lcg rng(seed);
  Biquad filter;
  auto first = static_cast<std::size_t>(start * SR);
  auto count = static_cast<std::size_t>(length * SR);
  for (std::size_t i = 0; i < count && first + i < b.size(); ++i) {
    double t = static_cast<double>(i) / SR;
    // The filter is retuned every 32 samples, about 0.7 ms, to save sine and cosine calls. Sample
    // 0 is included, so the filter is set before its first use; the envelope is still read for
    // each sample.
    if (i % 32 == 0) {
      filter.set(kind, shape(t).first, q);
    }
    b[first + i] += static_cast<float>(filter.run(rng.range(-1, 1)) * shape(t).second);
  }
}

void finish(Buffer& b, double peakDb) {
  float peak = 0;
  for (float v : b) {
    peak = std::max(peak, std::abs(v));
  }
  // A silent buffer has no peak to scale by and is left as it is.
  if (peak <= 0) {
    return;
  }
  // Decibels to a linear peak: -20 gives 0.1 and -4 about 0.63. The fade that follows can only
  // lower samples, so the peak stays within this level.
  auto gain = static_cast<float>(std::pow(10.0, peakDb / 20) / peak);
  // About 4 ms, or 176 samples, fade out so that the end does not click. Very short buffers fade
  // over a quarter of their length; under 4 samples the fade is 0 and its division is never
  // reached.
  std::size_t fade = std::min<std::size_t>(b.size() / 4, static_cast<std::size_t>(0.004 * SR));
  for (std::size_t i = 0; i < b.size(); ++i) {
    b[i] *= gain;
    if (i >= b.size() - fade) {
      b[i] *= static_cast<float>(b.size() - i) / static_cast<float>(fade);
    }
  }
}

Buffer buttonClick() {
  Buffer b = silence(0.04);
  noise(b, 0, 0.04, 'b', 1.2, 1, [](double t) { return std::pair{3200.0, std::exp(-t / 0.006)}; });
  tone(b, 0, 0.04, 2000, 2000, 0.5, 0.0005, 0.008);
  finish(b, -4);
  return b;
}

Buffer bombExplosion() {
  Buffer b = silence(1.0);
  // The low-pass closes as the blast fades: 4700 Hz at the start, about 1855 Hz after 0.18 s,
  // settling towards 200 Hz.
  noise(b, 0, 1.0, 'l', 0.8, 2, [](double t) {
    return std::pair{200 + 4500 * std::exp(-t / 0.18), std::min(1.0, t / 0.004) * std::exp(-t / 0.28)};
  });
  noise(b, 0, 0.5, 'b', 2, 3, [](double t) { return std::pair{1800.0, 0.25 * std::exp(-t / 0.06)}; });
  tone(b, 0, 1.0, 120, 45, 1.1, 0.003, 0.3, 0.12);
  finish(b, -1.5);
  return b;
}

Buffer collapseTiles() {
  Buffer b = silence(0.35);
  noise(b, 0, 0.12, 'b', 1.5, 4, [](double t) { return std::pair{1200 - 4000 * t, 0.6 * std::exp(-t / 0.03)}; });
  tone(b, 0, 0.35, 180, 90, 1.0, 0.002, 0.1, 0.08);
  tone(b, 0.01, 0.3, 360, 180, 0.25, 0.002, 0.06, 0.08);
  finish(b, -3);
  return b;
}

Buffer tilePop() {
  Buffer b = silence(0.08);
  tone(b, 0, 0.08, 600, 950, 1.0, 0.002, 0.022, 0.02);
  tone(b, 0, 0.08, 1200, 1900, 0.15, 0.002, 0.012, 0.02);
  finish(b, -7);
  return b;
}

Buffer magicGem() {
  Buffer b = silence(0.9);
  const double notes[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i) {
    // Each bell is shorter by its own delay, so all four end together at 0.9 s.
    bell(b, i * 0.09, midi(notes[i]), 0.5, 0.9 - i * 0.09);
  }
  Lcg rng(5);
  for (int i = 0; i < 14; ++i) {
    double f = rng.range(3000, 6000);
    tone(b, 0.25 + i * 0.035, 0.2, f, f, 0.06, 0.005, 0.05);
  }
  finish(b, -2);
  return b;
}

Buffer success() {
  Buffer b = silence(2.0);
  const double arpeggio[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    keys(b, i * 0.13, midi(arpeggio[i]), 0.35, 0.6);
  }
  for (double note : {60.0, 67.0, 72.0, 76.0, 79.0, 84.0}) {
    // The chord enters after the last arpeggio note has begun at 0.39 s, and 0.55 + 1.45 fills the
    // buffer exactly.
    keys(b, 0.55, midi(note), 0.22, 1.45);
  }
  bell(b, 0.55, midi(96), 0.12, 1.2);
  finish(b, -2);
  return b;
}

Buffer gameOver() {
  Buffer b = silence(2.0);
  const double motif[] = {76, 74, 72, 69};
  for (int i = 0; i < 4; ++i) {
    keys(b, i * 0.28, midi(motif[i]), 0.35, 0.8);
  }
  for (double note : {57.0, 64.0, 69.0, 72.0}) {
    // The closing chord falls where a fifth motif note would start, 4 * 0.28 = 1.12 s, and lasts
    // to the end at 2 s.
    keys(b, 1.12, midi(note), 0.2, 0.88);
  }
  finish(b, -3);
  return b;
}

Buffer beeps() {
  Buffer b = silence(0.8);
  for (double start : {0.0, 0.35}) {
    partials(b, start, 880, 0.6, 0.22, {1, 3}, {1, 0.15}, 0.5);
    // With a decay time of 0.5 s a beep is still loud when it stops at 0.22 s, so its last 60 ms
    // are faded in place. The beeps do not overlap, so scaling one leaves the other alone.
    for (std::size_t i = static_cast<std::size_t>((start + 0.16) * SR);
         i < static_cast<std::size_t>((start + 0.22) * SR); ++i) {
      b[i] *= static_cast<float>(1 - (static_cast<double>(i) / SR - start - 0.16) / 0.06);
    }
  }
  finish(b, -3);
  return b;
}

Buffer tick() {
  Buffer b = silence(0.12);
  tone(b, 0, 0.12, 1000, 1000, 0.7, 0.0008, 0.018);
  tone(b, 0, 0.12, 1650, 1650, 0.35, 0.0008, 0.01);
  noise(b, 0, 0.02, 'b', 2, 6, [](double t) { return std::pair{2500.0, 0.4 * std::exp(-t / 0.003)}; });
  finish(b, -4);
  return b;
}

Buffer bombCharged() {
  Buffer b = silence(0.7);
  double phase = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / SR;
    // Rises two octaves in 0.7 s: 300 Hz at first, 600 Hz halfway, 1200 Hz at the end.
    double f = 300 * std::pow(4.0, t / 0.7);
    phase += 2 * M_PI * f / SR;
    double saw = 0;
    // Sums harmonics at 1/n into a sawtooth and stops below half the sample rate. At 1200 Hz the
    // eighth is 9600 Hz, so all eight sound throughout; the limit matters if the sweep goes
    // higher.
    for (int n = 1; n <= 8 && n * f < SR / 2.5; ++n) {
      saw += std::sin(n * phase) / n;
    }
    double tremolo = 0.75 + 0.25 * std::sin(2 * M_PI * 14 * t);
    double env = std::min(1.0, t / 0.02) * std::min(1.0, (0.7 - t) / 0.08);
    b[i] = static_cast<float>(0.3 * saw * tremolo * env);
  }
  // The loop above assigns samples instead of adding them, so the bell has to be mixed in
  // afterwards.
  bell(b, 0.55, midi(96), 0.15, 0.15);
  finish(b, -3);
  return b;
}

Buffer emptyLine() {
  Buffer b = silence(0.7);
  noise(b, 0, 0.7, 'b', 1.4, 7, [](double t) {
    // The squared half sine swells from nothing to full level at 0.35 s and back, while the band
    // climbs from 500 to 3000 Hz.
    double env = std::sin(M_PI * std::min(1.0, t / 0.7));
    return std::pair{500 + 2500 * t / 0.7, env * env};
  });
  Lcg rng(8);
  for (int i = 0; i < 10; ++i) {
    double f = rng.range(3000, 6500);
    // The last chirp starts at 0.555 s and would end at 0.705 s; tone() cuts it at the end of the
    // buffer.
    tone(b, 0.15 + i * 0.045, 0.15, f, f, 0.08, 0.003, 0.04);
  }
  // Up to 20 copies play at once on a full clear: stay at or below -12 dBFS.
  finish(b, -13);
  return b;
}

// A plucked string: one period of noise circulates in a short line and is averaged on each pass,
// so it mellows into a note. Both channels must hold loop samples, and freq must not exceed the
// sample rate, or the period would be 0.
void pluck(float* left, float* right, std::size_t loop, double start, double freq, double amp, double length,
           double pan, std::uint32_t seed) {
  Lcg rng(seed);
  auto period = static_cast<std::size_t>(SR / freq);
  std::vector<double> line(period);
  double prev = 0;
  for (double& v : line) {
    // Mixing each random value with the one before softens the noise, and so the attack of the
    // pluck.
    prev = 0.5 * prev + 0.5 * rng.range(-1, 1);
    v = prev;
  }
  auto first = static_cast<std::size_t>(start * SR);
  auto count = static_cast<std::size_t>(length * SR);
  double lg = std::cos((pan + 1) * M_PI / 4) * std::sqrt(2.0);
  double rg = std::sin((pan + 1) * M_PI / 4) * std::sqrt(2.0);
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t k = i % period;
    double v = line[k];
    // Averaging neighbours dulls the high overtones first. Twice 0.4985 is 0.997, so even the
    // lowest tones lose about 0.3 % on each pass.
    line[k] = 0.4985 * (v + line[(k + 1) % period]);
    // The last 50 ms ramp down, because the string may still be sounding when the note is cut.
    double env = std::min(1.0, static_cast<double>(count - i) / (0.05 * SR));
    std::size_t at = (first + i) % loop;
    left[at] += static_cast<float>(amp * v * env * lg);
    right[at] += static_cast<float>(amp * v * env * rg);
  }
}

}  // namespace

std::vector<float> SoundBaker::music() {
  // 24 bars of 4/4 at 96 beats a minute: exactly 60 s. Everything that rings past the end is folded
  // back onto the start, so the restart at sample 0 is seamless.
  const double beat = 60.0 / 96;
  const double bar = 4 * beat;
  // A beat is 0.625 s and a bar 2.5 s, so the loop is 2,646,000 samples per channel.
  const std::size_t loop = static_cast<std::size_t>(24 * bar * SR);
  Buffer left(loop, 0.0f);
  Buffer right(loop, 0.0f);
  struct Chord {
    double root;
    std::vector<double> tones;
  };
  // Capitals are major chords and small letters minor ones. The root is the bass note, while the
  // tones are voiced close together so that changes move little.
  const std::map<char, Chord> chords{{'C', {48, {60, 64, 67}}}, {'a', {45, {57, 60, 64}}}, {'F', {41, {57, 60, 65}}},
                                     {'G', {43, {55, 59, 62}}}, {'e', {40, {55, 59, 64}}}, {'d', {38, {57, 62, 65}}}};
  // One letter per bar. The 24 letters must match the 24 bars of the loop and the six phrase
  // letters, one for every four bars.
  const std::string progression =
      "CaFG"
      "CaFG"
      "FGea"
      "CaFG"
      "FGea"
      "dGCC";
  // The letter times 31 plus the bar within the phrase seeds the melody: 'A' gives 2015 to 2018
  // and 'B' starts at 2046, so letters never share a seed. The 'A' phrases also have the same
  // chords, so their notes match.
  const std::string phraseSeeds = "AABACD";
  const double scale[] = {60, 62, 64, 67, 69, 72, 74, 76, 79};
  for (std::size_t barIndex = 0; barIndex < progression.size(); ++barIndex) {
    const Chord& chord = chords.at(progression[barIndex]);
    double t0 = static_cast<double>(barIndex) * bar;
    std::size_t phrase = barIndex / 4;
    // Soft keys: the chord on beats 1 and 3, spread across the stereo field.
    for (int half = 0; half < 2; ++half) {
      for (std::size_t n = 0; n < chord.tones.size(); ++n) {
        // Each chord lasts 1.85 s but the next comes after 1.25 s, so they overlap. The three
        // tones sit at -0.4, 0 and 0.4.
        partials(left, t0 + half * 2 * beat, midi(chord.tones[n]), half == 0 ? 0.10 : 0.07, 2 * beat + 0.6,
                 {1, 2, 3, 4}, {1, 0.35, 0.12, 0.05}, 0.9, loop, right.data(), -0.4 + 0.4 * static_cast<double>(n));
      }
    }
    // Bass: the root on 1, a fifth on the "and" of 2.
    partials(left, t0, midi(chord.root), 0.22, 1.5 * beat, {1, 2, 3}, {1, 0.4, 0.1}, 0.5, loop, right.data(), 0);
    partials(left, t0 + 2.5 * beat, midi(chord.root + 7), 0.14, beat, {1, 2, 3}, {1, 0.4, 0.1}, 0.4, loop, right.data(),
             0);
    // Melody: plucked pentatonic eighths; a phrase letter repeats its tune.
    Lcg rng(static_cast<std::uint32_t>(phraseSeeds[phrase] * 31 + barIndex % 4));
    int position = 4;
    for (int slot = 0; slot < 8; ++slot) {
      bool strong = slot % 2 == 0;
      // Notes on the beat are left out a quarter of the time and those between beats more than
      // half the time, which keeps the pulse clear.
      if (rng.next() < (strong ? 0.25 : 0.55)) {
        continue;
      }
      if (slot == 0) {
        // Land on a chord tone at the start of each bar.
        double target = chord.tones[static_cast<std::size_t>(rng.range(0, 2.99))] + 12;
        while (target > 79) {
          target -= 12;
        }
        // Picks the scale note nearest the target: 65 + 12 = 77 is not in the scale, so 76 is
        // taken, at index 7.
        position = static_cast<int>(std::distance(
            std::begin(scale), std::min_element(std::begin(scale), std::end(scale), [&](double a, double b) {
              return std::abs(a - target) < std::abs(b - target);
            })));
      } else {
        // Later notes wander from the previous one; the clamp keeps the index inside the nine
        // scale entries.
        position = std::clamp(position + static_cast<int>(rng.range(-2, 2.99)), 0, 8);
      }
      double length = strong ? 1.4 : 0.9;
      // The pluck's noise seed differs for every slot of the piece, so repeated tunes do not
      // repeat the same string noise.
      pluck(left.data(), right.data(), loop, t0 + slot * beat / 2, midi(scale[position]), strong ? 0.22 : 0.17, length,
            0.25, static_cast<std::uint32_t>(barIndex * 8 + static_cast<std::size_t>(slot)));
    }
    if (phrase == 0 && barIndex < 2) {
      continue;  // a quiet opening: no drums for two bars
    }
    // Light percussion: a soft kick on 1 and 3, a shaker on the eighths, a brush on 2 and 4.
    for (int b = 0; b < 4; b += 2) {
      Buffer kick = silence(0.25);
      tone(kick, 0, 0.25, 110, 50, 0.35, 0.002, 0.09, 0.04);
      auto first = static_cast<std::size_t>((t0 + b * beat) * SR);
      for (std::size_t i = 0; i < kick.size(); ++i) {
        left[(first + i) % loop] += kick[i];
        right[(first + i) % loop] += kick[i];
      }
    }
    for (int e = 0; e < 8; ++e) {
      Buffer shaker = silence(0.06);
      double level = e % 2 ? 0.06 : 0.035;
      noise(shaker, 0, 0.06, 'h', 0.8, static_cast<std::uint32_t>(e + 11), [level](double t) {
        return std::pair{7000.0, level * std::min(1.0, t / 0.004) * std::exp(-t / 0.018)};
      });
      // Eighths count from 0, so 2 and 6 are beats 2 and 4.
      if (e == 2 || e == 6) {
        noise(shaker, 0, 0.06, 'b', 0.9, 40, [](double t) { return std::pair{2200.0, 0.05 * std::exp(-t / 0.03)}; });
      }
      auto first = static_cast<std::size_t>((t0 + e * beat / 2) * SR);
      for (std::size_t i = 0; i < shaker.size(); ++i) {
        left[(first + i) % loop] += shaker[i] * 0.7f;
        right[(first + i) % loop] += shaker[i] * 1.0f;
      }
    }
  }
  Buffer stereo(loop * 2);
  for (std::size_t i = 0; i < loop; ++i) {
    stereo[2 * i] = left[i];
    stereo[2 * i + 1] = right[i];
  }
  float peak = 0;
  for (float v : stereo) {
    peak = std::max(peak, std::abs(v));
  }
  // One gain for both channels keeps the stereo balance. finish() is not used, because its fade at
  // the end would make a dip at the loop point.
  auto gain = static_cast<float>(std::pow(10.0, -3.0 / 20) / peak);
  for (float& v : stereo) {
    v *= gain;
  }
  return stereo;
}

// These names must match the keys in effect(), which throws on a name it does not hold.
std::vector<std::string> SoundBaker::effectFiles() {
  return {"ButtonClick.mp3",  "PowerupPartyBombExplosion1.mp3",
          "BaddieGrunt1.mp3", "TilePop2.mp3",
          "magicGem.mp3",     "Success.mp3",
          "gameOver.mp3",     "time_30sec.mp3",
          "time_15sec.mp3",   "bombCharged.mp3",
          "emptyLine.mp3"};
}

std::vector<float> SoundBaker::effect(const std::string& file) {
  // A local static is built once even when several threads arrive together, and bakeAll() calls
  // this from its jobs.
  static const std::map<std::string, Buffer (*)()> makers{{"ButtonClick.mp3", buttonClick},
                                                          {"PowerupPartyBombExplosion1.mp3", bombExplosion},
                                                          {"BaddieGrunt1.mp3", collapseTiles},
                                                          {"TilePop2.mp3", tilePop},
                                                          {"magicGem.mp3", magicGem},
                                                          {"Success.mp3", success},
                                                          {"gameOver.mp3", gameOver},
                                                          {"time_30sec.mp3", beeps},
                                                          {"time_15sec.mp3", tick},
                                                          {"bombCharged.mp3", bombCharged},
                                                          {"emptyLine.mp3", emptyLine}};
  return makers.at(file)();
}

void SoundBaker::bakeAll(const std::string& folder) {
  std::filesystem::create_directories(folder);
  std::vector<std::string> files = effectFiles();
  files.push_back("backgroundMusic.mp3");
  // A failed check stops only its own file; the others are still baked, and forEach() throws the
  // failure afterwards.
  WorkPool::forEach(files.size(), [&](std::size_t i) {
    const std::string& file = files[i];
    bool isMusic = file == "backgroundMusic.mp3";
    Buffer samples = isMusic ? music() : effect(file);
    float peak = 0;
    for (float v : samples) {
      peak = std::max(peak, std::abs(v));
    }
    if (!std::isfinite(peak) || peak >= 0.99f) {
      throw AssetCheckError(file + ": the samples clip");
    }
    // The limit is about 0.251; the effect is finished at -13 dB, about 0.224, and passes.
    if (file == "emptyLine.mp3" && peak > std::pow(10.0f, -12.0f / 20)) {
      throw AssetCheckError(file + ": peaks above -12 dBFS; 20 copies at once would clip");
    }
    // Music holds two values per moment, so its 5,292,000 samples last 60 s.
    double seconds = static_cast<double>(samples.size()) / (isMusic ? 2 : 1) / SR;
    const std::map<std::string, double> longest{
        {"time_15sec.mp3", 0.25}, {"TilePop2.mp3", 0.1}, {"ButtonClick.mp3", 0.06}};
    // Files without an entry may have any length.
    if (auto limit = longest.find(file); limit != longest.end() && seconds > limit->second) {
      throw AssetCheckError(file + ": lasts " + std::to_string(seconds) + " s, longer than it may");
    }
    TextFile::writeBytes(folder + "/" + file, Mp3Encoder::encode(samples, isMusic ? 2 : 1));
  });
}

}  // namespace zandle::tools
