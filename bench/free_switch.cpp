// A scripted listener in a free comparison, played through SDL's disk driver
// in real time: it switches between the original, A and B at random moments,
// narrows and restores the loop and moves the position, for 20 seconds. Then
// the capture is read back frame by frame.
//
// Each source's samples say which source and which position they are (16-bit
// values the decoder gives back exactly), so every output frame outside a
// fade tells where each source was. It prints how long a switch waits for
// its crossfade against the output's buffer, how far the sources drifted
// apart, and whether every frame outside the fades is a source's own sample.

#include <SDL.h>
#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "audio/audio_engine.h"
#include "bench/transitions.h"
#include "samples/utf8_path.h"

namespace {

using tonarik::audio::AudioEngine;
using tonarik::audio::Comparison;
using tonarik::audio::FrameCount;
using tonarik::audio::OutputRate;
using tonarik::audio::Source;
using tonarik::audio::TimelineEvent;
using tonarik::audio::TimelineEventKind;

constexpr FrameCount Window = 10 * OutputRate;
constexpr FrameCount Fade = Comparison::CrossfadeFrames;
constexpr double RunSeconds = 20.0;

// The frame of `source` at `position`, as 16-bit values: the left channel
// the position's low 15 bits, the right one the source and the high bits.
std::pair<short, short> CodedFrame(int source, FrameCount position) {
    return {static_cast<short>((position & 0x7FFF) - 0x4000),
            static_cast<short>(((source + 1) << 12) | (position >> 15))};
}

float Sample(short value) {
    return static_cast<float>(value) / 32768.0f;
}

struct Where {
    int source = 0;
    FrameCount position = 0;
};

// The source and position an output frame is exactly the sample of; none
// for a frame inside a fade (or anything else).
std::optional<Where> Decode(float left, float right) {
    const long l = std::lround(left * 32768.0f) + 0x4000;
    const long r = std::lround(right * 32768.0f);
    const int source = static_cast<int>(r >> 12) - 1;
    if (l < 0 || l > 0x7FFF || source < 0 || source > 2) {
        return std::nullopt;
    }
    const Where where{source, ((r & 0xFFF) << 15) | l};
    const auto [cl, cr] = CodedFrame(where.source, where.position);
    if (where.position >= Window || Sample(cl) != left || Sample(cr) != right) {
        return std::nullopt;
    }
    return where;
}

void WriteSource(const std::filesystem::path& path, int source) {
    SF_INFO info{};
    info.samplerate = OutputRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(tonarik::PathToUtf8(path).c_str(), SFM_WRITE, &info);
    if (file == nullptr) {
        std::fprintf(stderr, "cannot write %s\n", tonarik::PathToUtf8(path).c_str());
        std::exit(1);
    }
    std::vector<short> samples(static_cast<std::size_t>(Window) * 2);
    for (FrameCount i = 0; i < Window; ++i) {
        const auto [l, r] = CodedFrame(source, i);
        samples[static_cast<std::size_t>(i) * 2] = l;
        samples[static_cast<std::size_t>(i) * 2 + 1] = r;
    }
    sf_writef_short(file, samples.data(), Window);
    sf_close(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_free_switch SET_FOLDER (the demo set)\n");
        return 2;
    }
    const std::filesystem::path capture = CaptureInTemporaryFolder("free-switch");
    const std::filesystem::path folder = capture.parent_path();
    // The driver's own delay: one buffer's time between buffers, as a device.

    AudioEngine engine;
    if (engine.Init() != AudioEngine::InitResult::Device ||
        std::strcmp(SDL_GetCurrentAudioDriver(), "disk") != 0) {
        std::fprintf(stderr, "SDL's disk output could not be opened\n");
        return 1;
    }
    std::array<tonarik::audio::ChannelHandle, 3> channels{};
    for (int source = 0; source < 3; ++source) {
        const auto path = folder / ("source" + std::to_string(source) + ".wav");
        WriteSource(path, source);
        channels[static_cast<std::size_t>(source)] = engine.OpenChannel(path);
    }
    const std::uint32_t id = engine.StartComparison(channels, Window);

    // The listener: a command every 25 to 120 ms, more than a buffer and a
    // crossfade apart, so each switch has a crossfade of its own.
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> wait(25, 120);
    std::uniform_int_distribution<int> action(0, 99);
    std::uniform_int_distribution<FrameCount> anywhere(0, Window - 1);
    std::uniform_int_distribution<FrameCount> length(OutputRate / 2, 3 * OutputRate);
    std::vector<FrameCount> heardAtSwitch;
    Source heard = Source::Original;
    FrameCount loopStart = 0;
    FrameCount loopEnd = Window;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(RunSeconds);
    while (engine.ComparisonNow().started == false) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Taken as they come: the engine's queue of events is short.
    std::vector<TimelineEvent> events;
    const auto takeEvents = [&] {
        for (const TimelineEvent& event : engine.TakeEvents()) {
            events.push_back(event);
        }
    };
    while (std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(wait(random)));
        takeEvents();
        const int what = action(random);
        if (what < 60) {
            heard = static_cast<Source>((static_cast<int>(heard) + 1 + what % 2) % 3);
            heardAtSwitch.push_back(engine.HeardFrames());
            engine.SwitchComparisonTo(heard);
        } else if (what < 75) {
            loopStart = std::min(anywhere(random), Window - OutputRate / 2);
            loopEnd = std::min(loopStart + length(random), Window);
            engine.SetComparisonLoop(loopStart, loopEnd);
        } else if (what < 90) {
            // Close to the loop's end: the seam comes soon after.
            engine.MoveComparisonTo(loopEnd - Comparison::SeamFadeFrames - 1 -
                                    anywhere(random) % (OutputRate / 4));
        } else {
            loopStart = 0;
            loopEnd = Window;
            engine.SetComparisonLoop(loopStart, loopEnd);
        }
    }
    // The last command heard out before the comparison stops.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const FrameCount buffer = engine.BufferedFrames();
    takeEvents();
    engine.StopSound();
    std::vector<FrameCount> switchFrames;
    std::vector<int> switchTargets;
    std::vector<FrameCount> jumpFrames;
    for (const TimelineEvent& event : events) {
        if (event.timeline == id && event.kind == TimelineEventKind::SourceSwitched) {
            switchFrames.push_back(event.outputFrame);
            switchTargets.push_back(event.step);
        } else if (event.timeline == id && event.kind == TimelineEventKind::PositionJumped) {
            jumpFrames.push_back(event.outputFrame);
        }
    }
    engine.Close();

    const std::vector<float> out = ReadCaptureFile(capture);
    std::filesystem::remove_all(folder);
    const auto frames = static_cast<FrameCount>(out.size() / 2);

    if (switchFrames.size() != heardAtSwitch.size()) {
        std::fprintf(stderr, "%zu switches asked, %zu crossfades begun\n", heardAtSwitch.size(),
                     switchFrames.size());
        return 1;
    }
    FrameCount latency = 0;
    for (std::size_t i = 0; i < switchFrames.size(); ++i) {
        latency = std::max(latency, switchFrames[i] - heardAtSwitch[i]);
    }

    // Walk the capture: frames that decode exactly are a source's own
    // sample; the others must be a crossfade's (220 frames from its start)
    // or the fades on either side of a jump of the position (the seam, a
    // move, a new loop).
    std::vector<bool> exact(static_cast<std::size_t>(frames));
    std::vector<Where> where(static_cast<std::size_t>(frames));
    for (FrameCount f = 0; f < frames; ++f) {
        const auto at = static_cast<std::size_t>(f);
        if (const std::optional<Where> decoded = Decode(out[at * 2], out[at * 2 + 1])) {
            exact[at] = true;
            where[at] = *decoded;
        }
    }
    std::vector<bool> explained(static_cast<std::size_t>(frames));
    const auto explain = [&](FrameCount from, FrameCount to) {
        for (FrameCount f = std::max<FrameCount>(from, 0); f < std::min(to, frames); ++f) {
            explained[static_cast<std::size_t>(f)] = true;
        }
    };
    for (const FrameCount f : switchFrames) {
        explain(f, f + Fade);
    }
    for (const FrameCount f : jumpFrames) {
        explain(f - Comparison::SeamFadeFrames, f + Comparison::SeamFadeFrames);
    }
    FrameCount firstSound = 0;
    while (firstSound < frames && !exact[static_cast<std::size_t>(firstSound)]) {
        ++firstSound;
    }
    explain(0, firstSound);
    // The comparison is stopped at the end, wherever it was.
    FrameCount lastSound = frames - 1;
    while (lastSound > 0 && !exact[static_cast<std::size_t>(lastSound)]) {
        --lastSound;
    }
    explain(lastSound + 1, frames);
    // The position runs on by one a frame except at the jumps: wherever
    // two frames heard have no jump between them, the later one is exactly
    // as far on as the time between them, whichever sources they come from.
    // Across a switch that is the sources' offset from each other.
    std::ranges::sort(jumpFrames);
    FrameCount offset = 0;
    std::optional<FrameCount> last;
    for (FrameCount f = firstSound; f < frames; ++f) {
        if (!exact[static_cast<std::size_t>(f)]) {
            continue;
        }
        const auto jump = std::ranges::upper_bound(jumpFrames, last.value_or(f));
        if (last && (jump == jumpFrames.end() || *jump > f)) {
            const Where& before = where[static_cast<std::size_t>(*last)];
            const Where& now = where[static_cast<std::size_t>(f)];
            offset = std::max(offset, std::abs(now.position - (before.position + (f - *last))));
        }
        last = f;
    }
    bool exactOutsideFades = true;
    for (FrameCount f = 0; f < frames; ++f) {
        const auto at = static_cast<std::size_t>(f);
        if (!exact[at] && !explained[at]) {
            exactOutsideFades = false;
        }
    }
    // Outside the fades each frame is the source switched to last.
    std::size_t next = 0;
    int active = 0;
    for (FrameCount f = 0; f < frames; ++f) {
        while (next < switchFrames.size() && switchFrames[next] <= f) {
            active = switchTargets[next++];
        }
        const auto at = static_cast<std::size_t>(f);
        const bool fading = next > 0 && f < switchFrames[next - 1] + Fade;
        if (exact[at] && !fading && where[at].source != active) {
            exactOutsideFades = false;
        }
    }

    std::printf("%zu switches, %zu jumps, %lld frames captured\n", switchFrames.size(),
                jumpFrames.size(), static_cast<long long>(frames));
    std::printf(
        "free switch: latency at most %lld frames (buffer %lld); offset %lld frames; "
        "exact outside fades: %s\n",
        static_cast<long long>(latency), static_cast<long long>(buffer),
        static_cast<long long>(offset), exactOutsideFades ? "yes" : "no");
    const bool switched = latency <= buffer && offset == 0 && exactOutsideFades;
    const bool transitions = ReportTransitions(tonarik::PathFromUtf8(argv[1]));
    return switched && transitions ? 0 : 1;
}
