#include "audio/comparison.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "audio/mixer.h"
#include "tests/audio/stream_helpers.h"
#include "tests/support/sound_fixtures.h"
#include "tests/support/temp_folder.h"

namespace tonarik::audio {
namespace {

// Two seconds, 88200 frames at 44100 a second. It is the length of each sound and also the loop
// that runs until SetLoop narrows it.
constexpr FrameCount Window = 2 * OutputRate;
constexpr FrameCount Fade = Comparison::CrossfadeFrames;
constexpr FrameCount Seam = Comparison::SeamFadeFrames;

// A mixer running a free comparison of three different two-second sounds,
// rendered block by block; the test plays the listener between blocks.
class ComparisonTest : public ::testing::Test {
  protected:
    // Each source gets its own pitch and its own last argument, so a frame's samples tell which
    // one is playing. Rendering runs faster than real time, so each stream is fully decoded before
    // the mixer takes it over; otherwise the decoder could fall behind and leave holes in the
    // capture.
    ComparisonTest() {
        const double tones[] = {440.0, 523.0, 659.0};
        for (int i = 0; i < SourceCount; ++i) {
            const auto name = "source" + std::to_string(i) + ".wav";
            sources_[static_cast<std::size_t>(i)] = tonarik::testing::MakeSignal(
                Window, 2, OutputRate, tones[i], static_cast<unsigned>(i + 1));
            tonarik::testing::WriteSound(folder_.Path() / name, SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                         OutputRate, 2, sources_[static_cast<std::size_t>(i)]);
            auto stream = DecodedStream::Open(folder_.Path() / name);
            testing::WaitUntilDecoded(*stream);
            channels_[static_cast<std::size_t>(i)] = mixer_.Add(std::move(stream));
        }
        id_ = mixer_.StartComparison(channels_, Window);
    }

    Comparison& Listener() { return mixer_.RunningComparison(); }

    // Renders `frames` more frames onto the capture.
    void Render(FrameCount frames, FrameCount block = 512) {
        // The last block is cut to fit: 8000 frames become fifteen blocks of 512 and one of 320.
        for (FrameCount done = 0; done < frames; done += block) {
            const FrameCount now = std::min(block, frames - done);
            const std::size_t at = capture_.size();
            // Growing the vector may move its storage, so the pointer handed to the mixer is taken
            // only afterwards.
            capture_.resize(at + static_cast<std::size_t>(now) * 2);
            mixer_.Render(&capture_[at], now);
        }
    }

    // The position counts frames from the start of the sound and must lie in 0 to Window - 1;
    // wrapping is the caller's business, through PositionAt or a remainder.
    [[nodiscard]] float SourceSample(Source source, FrameCount position, int channel) const {
        return sources_[static_cast<std::size_t>(source)]
                       [static_cast<std::size_t>(position * 2 + channel)];
    }
    [[nodiscard]] float Heard(FrameCount frame, int channel) const {
        return capture_[static_cast<std::size_t>(frame * 2 + channel)];
    }

    // The crossfades begun, as their first output frame and their target.
    std::vector<std::pair<FrameCount, Source>> Switches() {
        // Drains the mixer's queue, so a second call returns only what happened since the first.
        // Events of other kinds are checked for their timeline and then dropped. For
        // SourceSwitched, the step field holds the source being switched to.
        std::vector<std::pair<FrameCount, Source>> switches;
        while (auto event = mixer_.PopEvent()) {
            EXPECT_EQ(event->timeline, id_);
            if (event->kind == TimelineEventKind::SourceSwitched) {
                switches.emplace_back(event->outputFrame, static_cast<Source>(event->step));
            }
        }
        return switches;
    }

    tonarik::testing::TempFolder folder_;
    std::array<std::vector<float>, SourceCount> sources_;
    std::array<ChannelHandle, SourceCount> channels_{};
    Mixer mixer_{Mixer::Options{}};
    std::uint32_t id_ = 0;
    std::vector<float> capture_;
};

// Where the music is at each output frame when nothing but the loop moves it.
FrameCount PositionAt(FrameCount frame, FrameCount loopStart, FrameCount loopEnd) {
    // With a loop from 20000 to 50000, frame 49999 is at position 49999, frame 50000 is back at
    // 20000, and so is frame 80000 after one more round.
    return frame < loopEnd ? frame : loopStart + (frame - loopEnd) % (loopEnd - loopStart);
}

// Solves out = rising * to + falling * from on both channels of one frame.
std::optional<std::pair<double, double>> FadeGains(const double out[2], const double to[2],
                                                   const double from[2]) {
    // Cramer's rule, with the left and right channels as the two equations. For to = (1, 0), from
    // = (0, 1) and out = (0.6, 0.8) the determinant is 1 and the gains are 0.6 and 0.8. When both
    // sources are quiet, or their channels stand in nearly the same ratio, the determinant is
    // close to zero and the division would only magnify rounding, so there is no answer.
    const double det = to[0] * from[1] - to[1] * from[0];
    if (std::abs(det) < 1e-3) {
        return std::nullopt;
    }
    return std::pair{(out[0] * from[1] - out[1] * from[0]) / det,
                     (to[0] * out[1] - to[1] * out[0]) / det};
}

TEST_F(ComparisonTest, SwitchesAtTheSamePositionWithOneFadeShapeAndLeavesEveryOtherFrameExact) {
    // Every kind of switch, each well inside the window: 0->1, 1->2, 2->0,
    // 0->2, 2->1, 1->0.
    const Source order[] = {Source::A, Source::B, Source::Original,
                            Source::B, Source::A, Source::Original};
    Render(8000);
    for (const Source next : order) {
        Listener().SwitchTo(next);
        Render(11000);
    }
    const auto switches = Switches();
    ASSERT_EQ(switches.size(), std::size(order));

    // The fade's gains, read back from the capture, for every switch.
    std::vector<std::vector<std::pair<double, double>>> shapes;
    Source heard = Source::Original;
    std::size_t next = 0;
    for (FrameCount frame = Seam; frame < static_cast<FrameCount>(capture_.size() / 2); ++frame) {
        const FrameCount position = PositionAt(frame, 0, Window);
        if (next < switches.size() && frame == switches[next].first) {
            const Source from = heard;
            const Source to = switches[next].second;
            ASSERT_EQ(to, order[next]);
            std::vector<std::pair<double, double>> gains(static_cast<std::size_t>(Fade));
            for (FrameCount i = 0; i < Fade; ++i) {
                const FrameCount at = PositionAt(frame + i, 0, Window);
                const double out[] = {Heard(frame + i, 0), Heard(frame + i, 1)};
                const double toSample[] = {SourceSample(to, at, 0), SourceSample(to, at, 1)};
                const double fromSample[] = {SourceSample(from, at, 0), SourceSample(from, at, 1)};
                const auto solved = FadeGains(out, toSample, fromSample);
                gains[static_cast<std::size_t>(i)] = solved.value_or(std::pair{-1.0, -1.0});
            }
            shapes.push_back(gains);
            heard = to;
            frame += Fade - 1;
            ++next;
            continue;
        }
        if (position >= Window - Seam) {
            break;  // the seam's fade: not a switch's
        }
        for (int c = 0; c < 2; ++c) {
            ASSERT_EQ(Heard(frame, c), SourceSample(heard, position, c)) << "frame " << frame;
        }
    }

    ASSERT_EQ(shapes.size(), std::size(order));
    for (std::size_t i = 0; i < static_cast<std::size_t>(Fade); ++i) {
        const auto [rising, falling] = shapes[0][i];
        if (rising < 0) {
            continue;  // both sources too quiet there to tell the gains
        }
        // Equal gain, a raised cosine rising from nothing to all of it.
        EXPECT_NEAR(rising + falling, 1.0, 1e-3) << "fade frame " << i;
        const double sine = std::sin(std::numbers::pi / 2 * (static_cast<double>(i) + 0.5) / Fade);
        EXPECT_NEAR(rising, sine * sine, 1e-3);
        for (const auto& shape : shapes) {
            if (shape[i].first >= 0) {
                EXPECT_NEAR(shape[i].first, rising, 1e-3) << "fade frame " << i;
                EXPECT_NEAR(shape[i].second, falling, 1e-3) << "fade frame " << i;
            }
        }
    }
}

// The sources of a trial are the same music lined up to the frame: a switch
// between alike sources changes no sample, and between a loud source and a
// copy that differs a little (as a high bit rate does) it is never louder
// than the louder of the two at any frame.
TEST(ComparisonOfAlikeSources, SwitchesAddNothing) {
    const std::vector<float> loud = [] {
        std::vector<float> music = tonarik::testing::MakeSignal(Window, 2, OutputRate, 441.0, 5);
        float peak = 0.0f;
        for (const float sample : music) {
            peak = std::max(peak, std::abs(sample));
        }
        for (float& sample : music) {
            sample *= 0.891f / peak;  // -1 dBFS
        }
        return music;
    }();
    std::vector<float> copy = loud;
    std::mt19937 noise(7);
    std::uniform_real_distribution<float> error(-0.001f, 0.001f);
    for (float& sample : copy) {
        sample += error(noise);  // about -60 dB: a coder's error
    }
    struct Case {
        const char* what;
        std::array<const std::vector<float>*, SourceCount> sources;
        bool identical;
    };
    const Case cases[] = {
        {"the reference against itself", {&loud, &loud, &loud}, true},
        {"the reference against a close copy", {&loud, &copy, &loud}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tonarik::testing::TempFolder folder;
        Mixer mixer{Mixer::Options{}};
        std::array<ChannelHandle, SourceCount> channels{};
        for (std::size_t i = 0; i < channels.size(); ++i) {
            const auto file = folder.Path() / ("s" + std::to_string(i) + ".wav");
            tonarik::testing::WriteSound(file, SF_FORMAT_WAV | SF_FORMAT_FLOAT, OutputRate, 2,
                                         *c.sources[i]);
            auto stream = DecodedStream::Open(file);
            testing::WaitUntilDecoded(*stream);
            channels[i] = mixer.Add(std::move(stream));
        }
        mixer.StartComparison(channels, Window);
        std::vector<float> heard;
        const auto render = [&](FrameCount frames) {
            const std::size_t at = heard.size();
            heard.resize(at + static_cast<std::size_t>(frames) * 2);
            mixer.Render(&heard[at], frames);
        };
        render(4000);
        const Source order[] = {Source::A, Source::B, Source::A, Source::Original};
        for (const Source next : order) {
            mixer.RunningComparison().SwitchTo(next);
            render(3000);
        }
        // Past the start's fade-in, before the loop's seam: every frame.
        int louder = 0;
        for (FrameCount frame = Seam; frame < static_cast<FrameCount>(heard.size() / 2); ++frame) {
            for (int ch = 0; ch < 2; ++ch) {
                const auto at = static_cast<std::size_t>(frame * 2 + ch);
                if (c.identical) {
                    ASSERT_EQ(heard[at], loud[at]) << "frame " << frame;
                }
                const float most = std::max(std::abs(loud[at]), std::abs(copy[at]));
                louder += std::abs(heard[at]) > most ? 1 : 0;
            }
        }
        EXPECT_EQ(louder, 0) << "samples louder than both sources";
    }
}

TEST_F(ComparisonTest, FadesTheLoopsSeamWithoutAClickAndWrapsToTheLoopsStart) {
    const FrameCount loopStart = 20000;
    const FrameCount loopEnd = 50000;
    Render(1024);
    Listener().SetLoop(loopStart, loopEnd);  // the position jumps in: a faded jump
    Render(Seam * 2 + 512);
    const FrameCount landed = static_cast<FrameCount>(capture_.size() / 2);
    // The old position first fades out over Seam frames, and only then does the music continue at
    // loopStart. Of the 2 * Seam + 512 frames rendered since the jump, Seam + 512 were therefore
    // played inside the loop.
    ASSERT_EQ(Listener().State().position, loopStart + (landed - 1024 - Seam));
    Render(3 * (loopEnd - loopStart));

    // From the jump's landing on, the music runs through the loop three times.
    const FrameCount firstInLoop = 1024 + Seam;
    float largestStep = 0.0f;  // between neighbouring frames away from the seam
    float seamStep = 0.0f;
    for (FrameCount frame = firstInLoop; frame + 1 < static_cast<FrameCount>(capture_.size() / 2);
         ++frame) {
        // The landing frame counts as position loopStart, so 30000 frames later the result is
        // 50000, which wraps to 20000.
        const FrameCount position = PositionAt(frame - firstInLoop + loopStart, loopStart, loopEnd);
        // Three stretches are faded: the fade-in after the jump, the end of the loop and its
        // beginning. Everywhere else the output must be exact.
        const bool fading =
            frame < firstInLoop + Seam || position >= loopEnd - Seam || position < loopStart + Seam;
        const float step = std::abs(Heard(frame + 1, 0) - Heard(frame, 0));
        if (fading) {
            // A fade may only make the music quieter. The small allowance covers float rounding.
            EXPECT_LE(std::abs(Heard(frame, 0)),
                      std::abs(SourceSample(Source::Original, position, 0)) + 1e-6f);
            seamStep = std::max(seamStep, step);
        } else {
            ASSERT_EQ(Heard(frame, 0), SourceSample(Source::Original, position, 0))
                << "frame " << frame;
            largestStep = std::max(largestStep, step);
        }
    }
    // The seam joins two unrelated moments of the music: faded, it steps no
    // further than the music itself does.
    EXPECT_LE(seamStep, largestStep);
    const ComparisonState state = Listener().State();
    EXPECT_EQ(state.loopStart, loopStart);
    EXPECT_EQ(state.loopEnd, loopEnd);
}

TEST_F(ComparisonTest, KeepsTheLoopAtLeastHalfASecondInsideTheWindow) {
    struct Case {
        FrameCount start, end, wantStart, wantEnd;
    };
    // In turn: an end too close to the start is pushed out; a negative start is raised to 0; an
    // end of 90000 is cut to 88200, and the start moves back to keep the least length; an end
    // before the start is treated like one too close.
    const Case cases[] = {
        {1000, 1100, 1000, 1000 + Comparison::MinLoopFrames},
        {-500, 30000, 0, 30000},
        {80000, 90000, Window - Comparison::MinLoopFrames, Window},
        {30000, 10000, 30000, 30000 + Comparison::MinLoopFrames},
    };
    for (const Case& c : cases) {
        // Nothing is rendered between the cases, so the reported position must already lie in the
        // new loop when State is read.
        Listener().SetLoop(c.start, c.end);
        const ComparisonState state = Listener().State();
        EXPECT_EQ(state.loopStart, c.wantStart) << c.start << ".." << c.end;
        EXPECT_EQ(state.loopEnd, c.wantEnd) << c.start << ".." << c.end;
        EXPECT_GE(state.position, state.loopStart);
        EXPECT_LT(state.position, state.loopEnd);
    }
}

TEST_F(ComparisonTest, PausesInSilenceAndGoesOnFromWhereItFadedOut) {
    Render(5000);
    Listener().SetPaused(true);
    Render(Seam);
    const FrameCount stopped = Listener().State().position;
    // The music runs on while it fades out, so it stops Seam frames after the request and not at
    // frame 5000.
    EXPECT_EQ(stopped, 5000 + Seam);
    Render(4000);
    EXPECT_TRUE(Listener().State().paused);
    EXPECT_EQ(Listener().State().position, stopped);
    // Nothing has wrapped or jumped yet, so frames played and position are still the same number.
    // Neither grows during the pause.
    EXPECT_EQ(Listener().State().playedFrames, stopped);
    for (FrameCount frame = 5000 + Seam; frame < 9000 + Seam; ++frame) {
        ASSERT_EQ(Heard(frame, 0), 0.0f) << "frame " << frame;
    }
    // A switch while paused is silent and taken at once.
    Listener().SwitchTo(Source::B);
    Listener().SetPaused(false);
    Render(2000);
    // A switch made in silence needs no crossfade, and so no SourceSwitched event is posted.
    EXPECT_TRUE(Switches().empty());
    const FrameCount resumed = 9000 + Seam;
    // The first Seam frames are the fade-in after the pause. From there on, source B is heard at
    // the position where the original stopped, so the pause itself skipped no music.
    for (FrameCount i = Seam; i < 2000; ++i) {
        ASSERT_EQ(Heard(resumed + i, 1), SourceSample(Source::B, stopped + i, 1));
    }
}

TEST_F(ComparisonTest, MovesThePositionWithinTheLoopWithAFadedJump) {
    Listener().SetLoop(10000, 40000);
    Render(600);
    Listener().MoveTo(30000);
    Render(Seam);
    // The fade-out uses up exactly the Seam frames rendered, so the new position has been reached
    // but none of it has been played.
    EXPECT_EQ(Listener().State().position, 30000);
    Render(1000);
    const FrameCount landed = 600 + Seam;
    for (FrameCount i = Seam; i < 1000; ++i) {
        ASSERT_EQ(Heard(landed + i, 0), SourceSample(Source::Original, 30000 + i, 0));
    }
    // Past the loop's end: as far as a jump may land before the seam.
    Listener().MoveTo(90000);
    Render(Seam);
    // The target lies beyond both the loop and the window. It is pulled back to 39999 - Seam,
    // which leaves room for the fade before the loop wraps.
    EXPECT_EQ(Listener().State().position, 40000 - Seam - 1);
}

TEST_F(ComparisonTest, KeepsTheThreeSourcesAlignedOverTwentyMinutesOfSwitchingInALoop) {
    // A listener switching every few tenths of a second for twenty minutes.
    // Wherever a source is heard it is at the music's one position: frame
    // for frame the looped window.
    std::mt19937 random(7);
    // The pick may be the source already playing. The checks follow the reported events and not
    // the requests, so that case needs no special handling.
    std::uniform_int_distribution<int> pick(0, SourceCount - 1);
    std::uniform_int_distribution<FrameCount> gap(2000, 20000);
    const FrameCount total = FrameCount{20} * 60 * OutputRate;
    // Holds the longest gap drawn above, 20000 stereo frames, and must grow with that limit. One
    // reused block stands in for capture_ because the run is 52,920,000 frames long.
    std::vector<float> block(static_cast<std::size_t>(20000) * 2);
    Source heard = Source::Original;
    FrameCount fadeEnds = Seam;  // the opening fade-in
    for (FrameCount start = 0; start < total;) {
        const FrameCount frames = gap(random);
        mixer_.Render(block.data(), frames);
        auto switches = Switches();
        for (FrameCount frame = start; frame < start + frames; ++frame) {
            // A fade can begin near the end of one block and finish in the next, which is why
            // heard and fadeEnds outlive the block.
            if (!switches.empty() && switches.front().first == frame) {
                heard = switches.front().second;
                fadeEnds = frame + Fade;
                switches.erase(switches.begin());
            }
            const FrameCount position = frame % Window;
            if (frame < fadeEnds || position < Seam || position >= Window - Seam) {
                continue;
            }
            for (int c = 0; c < 2; ++c) {
                ASSERT_EQ(block[static_cast<std::size_t>((frame - start) * 2 + c)],
                          SourceSample(heard, position, c))
                    << "frame " << frame;
            }
        }
        start += frames;
        // Asked for after the block has been rendered, so the switch can show up in the next block
        // at the earliest.
        Listener().SwitchTo(static_cast<Source>(pick(random)));
    }
    EXPECT_EQ(Listener().State().playedFrames, mixer_.RenderedFrames());
}

}  // namespace
}  // namespace tonarik::audio
