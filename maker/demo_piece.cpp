/*
 * Builds one fixed piece by letting four layers add their samples into a shared pair of double
 * buffers, then scaling the sum once and interleaving it as floats. The layers take their timing
 * from the same beat length, which keeps the pad's chords and the bass roots in step. Castanets
 * and hi-hats draw in turn from one noise generator, so their order, and how many values each
 * draws, shapes the result.
 */
#include "maker/demo_piece.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "decoding/biquad.h"
#include "maker/pcm.h"

namespace tonarik::maker {

namespace {

// At 112 beats per minute, 30 seconds hold 56 beats, or seven chords of eight beats, so the pad's
// last chord fades out just as the piece ends.
constexpr double Seconds = 30.0;
constexpr double Tempo = 112.0;  // beats per minute
constexpr double Beat = 60.0 / Tempo;
constexpr double Pi = std::numbers::pi;

// A small generator of our own, so the piece is the same on every platform.
class Noise {
  public:
    // The seed must not be zero: the shifts and XORs in `Next` would keep a zero state at zero.
    // From any other seed the values stay strictly between -1 and 1.
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

  private:
    std::uint32_t state_;
};

struct Stereo {
    std::vector<double> left;
    std::vector<double> right;
    // Frames outside the piece are dropped, so a layer may let a sound ring past the end. Only
    // `left` is measured, so `right` must be as long.
    void Add(long frame, double value, double pan) {  // pan: -1 left .. 1 right
        if (frame < 0 || frame >= static_cast<long>(left.size())) {
            return;
        }
        // Constant-power panning: the squares of the two gains sum to one. Pan 0 gives 45 degrees,
        // about 0.707 on each side; pan -1 puts everything on the left.
        const double angle = (pan + 1) * Pi / 4;
        left[static_cast<std::size_t>(frame)] += value * std::cos(angle);
        right[static_cast<std::size_t>(frame)] += value * std::sin(angle);
    }
};

long FrameAt(double seconds) {
    return static_cast<long>(std::lround(seconds * SetRate));
}

double MidiToHz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

void AddPad(Stereo& out) {
    // Two bars per chord: C, A minor, F, G, as sustained bowed-organ tones.
    const std::array<std::array<int, 4>, 4> chords = {
        {{48, 60, 64, 67}, {45, 57, 60, 64}, {41, 57, 60, 65}, {43, 55, 59, 62}}};
    const double chordSeconds = 8 * Beat;
    const long total = static_cast<long>(out.left.size());
    for (long i = 0; i < total; ++i) {
        const double t = static_cast<double>(i) / SetRate;
        // A chord lasts about 4.29 s, so t = 10 s falls in chord 2 (F), and the fifth chord wraps
        // round to C.
        const auto chord = chords[static_cast<std::size_t>(t / chordSeconds) % chords.size()];
        const double inChord = std::fmod(t, chordSeconds);
        // Fades in over 0.4 s and out over the last 0.3 s, so the change of notes falls where the
        // pad is silent and does not click.
        const double envelope = std::min({1.0, inChord / 0.4, (chordSeconds - inChord) / 0.3});
        const double vibrato = 1 + 0.003 * std::sin(2 * Pi * 5.1 * t);
        double left = 0;
        double right = 0;
        for (const int note : chord) {
            const double f = MidiToHz(note) * vibrato;
            for (int k = 1; k <= 10; ++k) {
                const double amplitude = 1.0 / (k * k * 0.6 + k * 0.4);
                // The sides are detuned a little against each other: a wide image.
                left += amplitude * std::sin(2 * Pi * f * 0.9985 * k * t);
                right += amplitude * std::sin(2 * Pi * f * 1.0015 * k * t + 0.7 * k);
            }
        }
        out.left[static_cast<std::size_t>(i)] += 0.035 * envelope * left;
        out.right[static_cast<std::size_t>(i)] += 0.035 * envelope * right;
    }
}

void AddCastanets(Stereo& out, Noise& noise) {
    // A roll-and-strike pattern on sixteenths; each strike is a burst of
    // resonant noise that dies within a few milliseconds.
    const std::array<bool, 16> pattern = {true, false, true,  true, false, true, false, true,
                                          true, true,  false, true, false, true, true,  false};
    const double sixteenth = Beat / 4;
    for (int step = 0; step * sixteenth < Seconds; ++step) {
        if (!pattern[static_cast<std::size_t>(step % 16)]) {
            continue;
        }
        const long start = FrameAt(step * sixteenth);
        const double pan = (step % 2 == 0) ? -0.6 : -0.35;
        // The pitch cycles through 2200, 3000, 3800, 2600 and 3400 Hz; five steps against a
        // pattern of sixteen keep the bars from sounding alike.
        const double resonance = 2200.0 + 400.0 * ((step * 7) % 5);
        for (long i = 0; i < FrameAt(0.025); ++i) {
            const double t = static_cast<double>(i) / SetRate;
            const double envelope = std::exp(-t / 0.0025);
            const double body = std::sin(2 * Pi * resonance * t) * std::exp(-t / 0.006);
            out.Add(start + i, 0.45 * (envelope * noise.Next() + 0.6 * body), pan);
        }
    }
}

void AddHiHats(Stereo& out, Noise& noise) {
    // Closed hats on every eighth, an open one at the end of each bar; noise
    // filtered to keep only what lies above about 10 kHz.
    using decoding::Biquad;
    // Both filters live outside the loop, so their state carries over from one hat to the next.
    // Running them in series makes the cut below 9500 Hz steeper.
    Biquad first(9500.0, 0.7, Biquad::Pass::High, SetRate);
    Biquad second(9500.0, 0.7, Biquad::Pass::High, SetRate);
    const double eighth = Beat / 2;
    for (int step = 0; step * eighth < Seconds; ++step) {
        const bool open = step % 8 == 7;
        const double decay = open ? 0.18 : 0.035;
        const long start = FrameAt(step * eighth);
        const double level = (step % 2 == 1) ? 0.5 : 0.32;
        // An open hat rings for 0.6 s, longer than the 0.27 s to the next eighth, so it overlaps
        // the hats after it and `Add` sums them.
        for (long i = 0; i < FrameAt(open ? 0.6 : 0.15); ++i) {
            const double t = static_cast<double>(i) / SetRate;
            const double bright = second(first(noise.Next()));
            out.Add(start + i, level * std::exp(-t / decay) * bright, 0.55);
        }
    }
}

void AddBass(Stereo& out) {
    // A plucked bass on the chord roots, in the middle.
    const std::array<int, 4> roots = {36, 33, 29, 31};
    for (int beat = 0; beat * Beat < Seconds; ++beat) {
        const int root = roots[static_cast<std::size_t>(beat / 8) % roots.size()];
        // Every fourth beat plays the fifth, seven semitones above the root.
        const double f = MidiToHz(root + ((beat % 4 == 3) ? 7 : 0));
        const long start = FrameAt(beat * Beat);
        for (long i = 0; i < FrameAt(Beat); ++i) {
            const double t = static_cast<double>(i) / SetRate;
            const double tone = std::sin(2 * Pi * f * t) + 0.3 * std::sin(4 * Pi * f * t);
            out.Add(start + i, 0.22 * std::exp(-t / 0.25) * std::min(1.0, t / 0.004) * tone, 0.0);
        }
    }
}

}  // namespace

std::vector<float> SynthesiseDemoPiece() {
    const auto frames = static_cast<std::size_t>(FrameAt(Seconds));
    Stereo music{std::vector<double>(frames), std::vector<double>(frames)};
    Noise noise(0x5EED1234);
    AddPad(music);
    AddBass(music);
    AddCastanets(music, noise);
    AddHiHats(music, noise);

    double peak = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        peak = std::max({peak, std::abs(music.left[i]), std::abs(music.right[i])});
    }
    // One gain for both channels keeps the stereo balance: a peak of 1.78 gives 0.5. Making one
    // layer louder can therefore turn the others down.
    const double gain = peak > 0 ? 0.89 / peak : 1.0;  // about -1 dBFS
    std::vector<float> interleaved(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        interleaved[2 * i] = static_cast<float>(music.left[i] * gain);
        interleaved[2 * i + 1] = static_cast<float>(music.right[i] * gain);
    }
    return interleaved;
}

}  // namespace tonarik::maker
