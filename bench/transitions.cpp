/*
 * Plays comparisons and trials on a real AudioEngine whose output SDL writes to a raw file, then
 * checks that recording sample by sample against the decoded sources. The engine's timeline events
 * give the output frames where a sound began and ended, and those frames later index the
 * recording. The order matters: the environment is set before the engine starts, all playing is
 * done and the engine closed before the recording is read, and the recording is shifted into step
 * with the engine's count before anything is measured in it.
 */
#include "bench/transitions.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "audio/audio_engine.h"
#include "decoding/frame_decoder.h"
#include "samples/utf8_path.h"

namespace {

using namespace std::chrono_literals;
using tonarik::audio::AudioEngine;
using tonarik::audio::ChannelHandle;
using tonarik::audio::Comparison;
using tonarik::audio::FrameCount;
using tonarik::audio::OutputRate;
using tonarik::audio::Source;
using tonarik::audio::TimelineEvent;
using tonarik::audio::TimelineEventKind;
using tonarik::audio::TimelineStep;

// Twenty seconds, used both as the length played and the length decoded for checking, so a
// position in a comparison is also a frame index into the decoded samples.
constexpr FrameCount Window = 20 * OutputRate;

// A file that cannot be opened and one that cannot be decoded both come back empty, which
// ReportTransitions tests for before it measures.
std::vector<float> Decoded(const std::filesystem::path& file) {
    const auto decoder = tonarik::decoding::FrameDecoder::Open(file);
    return decoder ? decoder->DecodeUpTo(Window).value_or(std::vector<float>{})
                   : std::vector<float>{};
}

// Waits for the first event of `kind` of `id`, keeping every event seen.
std::optional<FrameCount> WaitFor(AudioEngine& engine, std::uint32_t id, TimelineEventKind kind,
                                  int step = -1) {
    // The limit ends the wait when the event never comes; the caller then gets nullopt instead of
    // hanging.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < deadline) {
        for (const TimelineEvent& event : engine.TakeEvents()) {
            // A negative `step` accepts the event whatever its step, which suits kinds asked for
            // without one.
            if (event.timeline == id && event.kind == kind && (step < 0 || event.step == step)) {
                return event.outputFrame;
            }
        }
        std::this_thread::sleep_for(1ms);
    }
    return std::nullopt;
}

struct Comparing {
    FrameCount started = 0;  // the output frame of position 0
    FrameCount stopped = 0;  // where its fade ends
};

// A free comparison of `sources` switched to and fro eight times, then
// stopped as an answer stops it.
std::optional<Comparing> SwitchAndAnswer(AudioEngine& engine,
                                         const std::array<ChannelHandle, 3>& sources) {
    const std::uint32_t id = engine.StartComparison(sources, Window);
    // Switching waits for the start, so that the switches fall while the comparison is sounding
    // and position 0 is known.
    const std::optional<FrameCount> started =
        WaitFor(engine, id, TimelineEventKind::ComparisonStarted);
    if (!started) {
        return std::nullopt;
    }
    const Source order[] = {Source::A, Source::B, Source::A, Source::Original};
    // The four entries are gone through twice, 60 ms apart, ending on Original; the stop follows
    // about 540 ms after the start was seen.
    for (int i = 0; i < 8; ++i) {
        std::this_thread::sleep_for(60ms);
        engine.SwitchComparisonTo(order[i % 4]);
    }
    std::this_thread::sleep_for(60ms);
    engine.StopSound();
    const std::optional<FrameCount> stopped = WaitFor(engine, id, TimelineEventKind::Stopped);
    if (!stopped) {
        return std::nullopt;
    }
    return Comparing{*started, *stopped};
}

}  // namespace

std::filesystem::path CaptureInTemporaryFolder(const std::string& name) {
    // The random number keeps the folders of separate runs apart.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("tonarik-" + name + "-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path capture = folder / "capture.raw";
    // SDL chooses its driver when its audio starts, so both variables must be set before
    // AudioEngine::Init. The final 1 replaces a value already in the environment.
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", tonarik::PathToUtf8(capture).c_str(), 1);
    return capture;
}

std::vector<float> ReadCaptureFile(const std::filesystem::path& capture) {
    std::ifstream in(capture, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    // The division drops a cut-off last float: 10 bytes give 2 floats. A file that cannot be
    // opened gives an empty vector.
    std::vector<float> out(bytes.size() / sizeof(float));
    std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
    return out;
}

bool ReportTransitions(const std::filesystem::path& set) {
    const std::filesystem::path capture = CaptureInTemporaryFolder("transitions");
    AudioEngine engine;
    if (engine.Init() != AudioEngine::InitResult::Device) {
        std::fprintf(stderr, "SDL's disk output could not be opened\n");
        return false;
    }
    const auto file = [&set](const char* name) { return set / name; };
    const auto open = [&](const char* name) { return engine.OpenChannel(file(name)); };

    const auto alike = SwitchAndAnswer(engine, {open("wav.wav"), open("wav.wav"), open("wav.wav")});
    // Only A is the copy; Original and B are both the reference. In the order A, B, A, Original
    // each switch after the first therefore crosses between the copy and the reference.
    const auto close = SwitchAndAnswer(engine, {open("wav.wav"), open("320.mp3"), open("wav.wav")});

    // Trials of every kind at T = 20 s, each begun at the test's moment
    // after its "answer" (the heard frame when it is asked for), then stopped.
    struct Kind {
        // True starts a free comparison of three sources, false a timeline that plays A, a second
        // of silence, then B.
        bool free;
        std::array<const char*, 3> files;  // free: original, A, B; else A, B
    };
    const Kind kinds[] = {
        {false, {"wav.wav", "320.mp3", nullptr}},     {false, {"032.mp3", "wav.wav", nullptr}},
        {false, {"FLAC.flac", "FLAC.flac", nullptr}}, {false, {"wav.wav", "wav.wav", nullptr}},
        {true, {"wav.wav", "wav.wav", "wav.wav"}},    {true, {"wav.wav", "032.mp3", "320.mp3"}},
    };
    std::vector<FrameCount> after;
    for (const Kind& kind : kinds) {
        std::vector<ChannelHandle> channels;
        for (const char* name : kind.files) {
            if (name != nullptr) {
                channels.push_back(open(name));
            }
        }
        // Read after the channels are open, so the time spent opening them is not counted in the
        // start delay.
        const FrameCount answered = engine.HeardFrames();
        const FrameCount startAt = answered + engine.TrialStartDelay();
        std::uint32_t id = 0;
        if (kind.free) {
            id = engine.StartComparison({channels[0], channels[1], channels[2]}, Window, startAt);
        } else {
            const TimelineStep steps[] = {TimelineStep::Play(channels[0], Window),
                                          TimelineStep::Silence(OutputRate),
                                          TimelineStep::Play(channels[1], Window)};
            id = engine.StartTimeline(steps, startAt);
        }
        // Step 0 is the timeline's first Play, so both kinds are measured at their first sound.
        const std::optional<FrameCount> began =
            kind.free ? WaitFor(engine, id, TimelineEventKind::ComparisonStarted)
                      : WaitFor(engine, id, TimelineEventKind::StepStarted, 0);
        // A trial that never begins adds nothing, and the count of `after` against `kinds` shows
        // it later.
        if (began) {
            after.push_back(*began - answered);
        }
        engine.StopSound();
        // Leaves the stop a moment to play out before the channels it was using are freed.
        std::this_thread::sleep_for(20ms);
        for (const ChannelHandle channel : channels) {
            engine.Free(channel);
        }
    }
    // How long the slowest trial takes to be ready when nothing holds it
    // back: a free one at T = 20 s, its three windows decoded whole, two of
    // them MP3s. The moment after an answer must be longer.
    FrameCount slowest = 0;
    // The longest of three runs is kept, since one run may happen to be quick.
    for (int run = 0; run < 3; ++run) {
        const std::array<ChannelHandle, 3> sources{open("wav.wav"), open("032.mp3"),
                                                   open("320.mp3")};
        const FrameCount asked = engine.HeardFrames();
        // No start frame is given here, unlike the trials above, so the start shows how soon the
        // sources were ready.
        const std::uint32_t id = engine.StartComparison(sources, Window);
        if (const auto began = WaitFor(engine, id, TimelineEventKind::ComparisonStarted)) {
            slowest = std::max(slowest, *began - asked);
        }
        engine.StopSound();
        std::this_thread::sleep_for(20ms);
        for (const ChannelHandle channel : sources) {
            engine.Free(channel);
        }
    }
    // Closed before the capture is read, so that SDL has finished writing it. The engine is still
    // asked for its start delay and buffer size afterwards.
    engine.Close();
    std::printf(
        "trial start: the slowest trial (free, T = 20 s, wav.wav, 032.mp3 and 320.mp3) sounds "
        "%.0f ms after it is asked for at the earliest; every trial begins %.0f ms after its "
        "answer\n",
        1000.0 * static_cast<double>(slowest) / OutputRate,
        1000.0 * static_cast<double>(engine.TrialStartDelay()) / OutputRate);

    std::vector<float> out = ReadCaptureFile(capture);
    std::filesystem::remove_all(capture.parent_path());
    const std::vector<float> reference = Decoded(file("wav.wav"));
    // SDL's file output writes silence while an output is still paused,
    // which the mixer never counted: the capture may lag the mixer's count
    // by whole buffers, found where the first comparison's music lines up.
    if (alike && !reference.empty()) {
        // With a buffer of 0 the loop below would not run at all; the floor of 1 makes it try
        // offsets of 0 to 63 frames.
        const FrameCount buffer = std::max<FrameCount>(engine.BufferedFrames(), 1);
        for (FrameCount leading = 0; leading < 64 * buffer; leading += buffer) {
            // The comparison begins past the fade-in, where samples are no longer scaled and can
            // equal the reference exactly. With a buffer of 512 frames the offsets tried are 0,
            // 512, 1024 and so on up to 32256.
            const FrameCount from = alike->started + Comparison::SeamFadeFrames + leading;
            bool lined = true;
            // The left channel alone must match over 4096 frames in a row; one difference, or the
            // end of the capture, rules the offset out.
            for (FrameCount f = 0; f < 4096 && lined; ++f) {
                const auto at = static_cast<std::size_t>((from + f) * 2);
                lined =
                    at + 1 < out.size() &&
                    out[at] ==
                        reference[static_cast<std::size_t>((f + Comparison::SeamFadeFrames) * 2)];
            }
            if (lined) {
                // Two floats go for each leading frame. From here on, engine frame f lies at out[f
                // * 2]. If no offset matched, the capture stays as it was.
                out.erase(out.begin(), out.begin() + leading * 2);
                break;
            }
        }
    }
    const std::vector<float> copy = Decoded(file("320.mp3"));
    // This must come before the measuring: below, both optionals are dereferenced, and minmax
    // needs at least one element.
    if (!alike || !close || after.size() != std::size(kinds) || reference.empty() || copy.empty()) {
        std::fprintf(stderr, "a comparison or a trial never sounded\n");
        return false;
    }
    // A frame past the end reads as silence, so a short vector shows up as a difference and is not
    // read out of bounds.
    const auto sample = [](const std::vector<float>& of, FrameCount frame, int channel) {
        const auto at = static_cast<std::size_t>(frame * 2 + channel);
        return at < of.size() ? of[at] : 0.0f;
    };
    const auto heard = [&out](FrameCount frame, int channel) {
        const auto at = static_cast<std::size_t>(frame * 2 + channel);
        return at < out.size() ? out[at] : 0.0f;
    };
    // Alike: every frame past the fade-in is the reference's own until the
    // answer's fade; where that fade begins, and how long it is to silence.
    bool unchanged = true;
    FrameCount lastOwn = alike->started;
    for (FrameCount f = alike->started + Comparison::SeamFadeFrames; f < alike->stopped; ++f) {
        const FrameCount position = f - alike->started;
        const bool own = heard(f, 0) == sample(reference, position, 0) &&
                         heard(f, 1) == sample(reference, position, 1);
        // A mismatch counts as a change only before the last two crossfade lengths ahead of the
        // stop; nearer than that it may be the answer's fade.
        if (own) {
            lastOwn = f;
        } else if (f < alike->stopped - 2 * Comparison::CrossfadeFrames) {
            unchanged = false;
        }
    }
    FrameCount silent = lastOwn + 1;
    // Both channels must be exactly 0 to count as silent. The search gives up a second after the
    // stop, so sound that never ends cannot hold it.
    while (silent < alike->stopped + OutputRate &&
           (heard(silent, 0) != 0.0f || heard(silent, 1) != 0.0f)) {
        ++silent;
    }
    // If the last unchanged frame is 1000 and the first silent one 1301, the fade is 300 frames.
    const FrameCount answerFade = silent - (lastOwn + 1);
    // Against the copy: never above the louder of the two at any frame.
    long louder = 0;
    // The fade-in needs no skipping here, since scaling a sample down cannot take it above its
    // source. A crossfade whose weights add up to at most 1 also stays within the louder source.
    for (FrameCount f = close->started; f < close->stopped; ++f) {
        const FrameCount position = f - close->started;
        for (int c = 0; c < 2; ++c) {
            const float most = std::max(std::abs(sample(reference, position, c)),
                                        std::abs(sample(copy, position, c)));
            // Channels are counted separately, so one frame can add 2.
            louder += std::abs(heard(f, c)) > most ? 1 : 0;
        }
    }
    // Each entry is a delay from its own answer, so trials begun at different times compare
    // directly: 44100 and 44300 give a spread of 200.
    const auto [least, most] = std::ranges::minmax(after);
    const FrameCount spread = most - least;
    // The answer was read beside the engine, within a buffer of the frame
    // a session counts from: alike means within one buffer.
    const bool same = spread <= engine.BufferedFrames() + 512;
    std::printf(
        "transitions: alike sources unchanged through a switch: %s; louder than the sources: %ld "
        "samples; answer fade %lld frames; start after an answer: %s for every kind (spread %lld "
        "frames)\n",
        unchanged ? "yes" : "no", louder, static_cast<long long>(answerFade),
        same ? "the same" : "not the same", static_cast<long long>(spread));
    // A single sample above the sources is enough to fail, while the fade is allowed one frame
    // over the crossfade's length.
    return unchanged && louder == 0 && answerFade <= Comparison::CrossfadeFrames + 1 && same;
}
