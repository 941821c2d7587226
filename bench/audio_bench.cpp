// Figures of the audio engine:
//  - time to open a channel ready to play, for several kinds of file;
//  - memory held per open channel;
//  - how often idle channels' decoder threads wake;
//  - CPU time of the callback playing a trial's timeline (per 512-frame buffer);
//  - latency from a play request to the callback rendering its first frame.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <string_view>

#include "audio/audio_engine.h"
#include "audio/decoded_stream.h"
#include "audio/mixer.h"

namespace {

using tonarik::audio::OutputRate;

class Fixtures {
  public:
    Fixtures() {
        std::random_device entropy;
        root_ = std::filesystem::temp_directory_path() /
                ("tonarik-audio-bench-" + std::to_string(entropy()));
        std::filesystem::create_directories(root_);
        WriteWav("10s.wav", 10);
        WriteWav("10min.wav", 600);
        WriteWav("30s.wav", 30);
        Run("lame --quiet --cbr -b 320 '" + Path("30s.wav") + "' '" + Path("320.mp3") + "'");
        Run("lame --quiet --cbr -b 32 '" + Path("30s.wav") + "' '" + Path("032.mp3") + "'");
        Run("flac --silent -f '" + Path("30s.wav") + "' -o '" + Path("FLAC.flac") + "'");
    }
    ~Fixtures() { std::filesystem::remove_all(root_); }

    [[nodiscard]] std::string Path(const std::string& name) const {
        return (root_ / name).string();
    }

  private:
    static void Run(const std::string& command) {
        if (std::system(command.c_str()) != 0) {
            std::abort();
        }
    }
    void WriteWav(const std::string& name, int seconds) const {
        SF_INFO info{};
        info.samplerate = OutputRate;
        info.channels = 2;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE* file = sf_open(Path(name).c_str(), SFM_WRITE, &info);
        std::vector<short> block(2 * OutputRate);
        std::mt19937 noise(7);
        for (int s = 0; s < seconds; ++s) {
            for (std::size_t i = 0; i < block.size(); ++i) {
                block[i] = static_cast<short>(8000 * std::sin(static_cast<double>(i) * 0.05) +
                                              (noise() % 4000) - 2000);
            }
            sf_writef_short(file, block.data(), OutputRate);
        }
        sf_close(file);
    }

    std::filesystem::path root_;
};

const Fixtures& Files() {
    static const Fixtures fixtures;
    return fixtures;
}

// Resident memory of this process in bytes. Linux only: the one place the
// benchmarks read the system directly.
std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return resident * 4096;
}

// Voluntary context switches of all this process's threads (Linux only, as
// above): each nap of a decoder thread is one.
long long VoluntarySwitches() {
    long long total = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator it("/proc/self/task", error), end; !error && it != end;
         it.increment(error)) {
        std::ifstream status(it->path() / "status");
        for (std::string line; std::getline(status, line);) {
            constexpr std::string_view Key = "voluntary_ctxt_switches:";
            if (line.starts_with(Key)) {
                total += std::stoll(line.substr(Key.size()));
            }
        }
    }
    return total;
}

void BM_OpenChannel(benchmark::State& state, const char* name) {
    const std::string path = Files().Path(name);
    std::size_t sampleBytes = 0;
    std::size_t residentGrowth = 0;
    for (auto _ : state) {
        const std::size_t before = ResidentBytes();
        auto stream = tonarik::audio::DecodedStream::Open(path);
        state.PauseTiming();
        if (!stream) {
            state.SkipWithError("did not open");
            return;
        }
        // The head is what grows with the file; the ring is the stream's
        // fixed two seconds.
        sampleBytes = static_cast<std::size_t>(stream->HeadCapacity() +
                                               tonarik::audio::DecodedStream::Limits{}.ringFrames) *

                      tonarik::audio::OutputChannels * sizeof(float);
        // Let the decoder fill what it keeps, then see what the channel holds.
        while (stream->Available(0) < stream->HeadCapacity() &&
               !stream->Ended(stream->Available(0))) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        residentGrowth =
            std::max(residentGrowth, ResidentBytes() - std::min(before, ResidentBytes()));
        stream.reset();
        state.ResumeTiming();
    }
    state.counters["sample_MB"] = static_cast<double>(sampleBytes) / (1024 * 1024);
    state.counters["resident_growth_MB"] = static_cast<double>(residentGrowth) / (1024 * 1024);
}
BENCHMARK_CAPTURE(BM_OpenChannel, wav_10s, "10s.wav")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_OpenChannel, wav_10min, "10min.wav")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_OpenChannel, mp3_320, "320.mp3")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_OpenChannel, mp3_32, "032.mp3")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_OpenChannel, flac, "FLAC.flac")->Unit(benchmark::kMillisecond)->Iterations(10);

// How often the decoder threads of a trial's two channels wake while the
// listener answers: the channels stay open and nothing plays. One file is
// longer than a window (its decoder keeps the ring full past the head), the
// other fits in the head whole.
void BM_IdleChannelWakeups(benchmark::State& state) {
    for (auto _ : state) {
        const auto longer = tonarik::audio::DecodedStream::Open(Files().Path("320.mp3"));
        const auto shorter = tonarik::audio::DecodedStream::Open(Files().Path("10s.wav"));
        std::this_thread::sleep_for(std::chrono::seconds(1));  // both decode what they may
        const long long before = VoluntarySwitches();
        std::this_thread::sleep_for(std::chrono::seconds(2));
        state.counters["wakeups_per_s"] = static_cast<double>(VoluntarySwitches() - before) / 2.0;
    }
}
BENCHMARK(BM_IdleChannelWakeups)->Unit(benchmark::kMillisecond)->Iterations(1);

// The callback's work for one 512-frame buffer while a trial plays: slot A,
// a second's pause, slot B, over and over (each window 20 s, the longest).
void BM_RenderTrial(benchmark::State& state) {
    tonarik::audio::Mixer mixer({});
    std::vector<tonarik::audio::ChannelHandle> handles;
    for (const char* name : {"320.mp3", "FLAC.flac"}) {
        auto stream = tonarik::audio::DecodedStream::Open(Files().Path(name));
        while (stream->Available(0) < stream->HeadCapacity() &&
               !stream->Ended(stream->Available(0))) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        handles.push_back(mixer.Add(std::move(stream)));
    }
    const tonarik::audio::TimelineStep trial[] = {
        tonarik::audio::TimelineStep::Play(handles[0], OutputRate * 20),
        tonarik::audio::TimelineStep::Silence(OutputRate),
        tonarik::audio::TimelineStep::Play(handles[1], OutputRate * 20)};
    std::vector<float> out(512 * 2);
    std::uint32_t running = 0;
    for (auto _ : state) {
        if (!mixer.Plays(running)) {
            running = mixer.StartTimeline(trial);
        }
        mixer.Render(out.data(), 512);
        benchmark::DoNotOptimize(out.data());
        while (mixer.PopEvent()) {
        }
    }
    // The share of one core is this time over the buffer's 11.61 ms.
    state.counters["buffer_ms"] = 512.0 * 1000 / OutputRate;
}
BENCHMARK(BM_RenderTrial)->Unit(benchmark::kMicrosecond);

// From StartTimeline to the callback rendering the first frame of its first
// step, on SDL's silent real-time output with a 512-frame buffer.
void BM_PlayLatency(benchmark::State& state) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    tonarik::audio::AudioEngine engine({.bufferFrames = 512});
    if (engine.Init() == tonarik::audio::AudioEngine::InitResult::OwnClock) {
        state.SkipWithError("no output");
        return;
    }
    const auto channel = engine.OpenChannel(Files().Path("320.mp3"));
    std::mutex mutex;
    std::condition_variable woken;
    bool started = false;
    engine.SetWakeUp([&] {
        std::lock_guard lock(mutex);
        started = true;
        woken.notify_one();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // head decoded
    double worst = 0;
    for (auto _ : state) {
        const tonarik::audio::TimelineStep steps[] = {
            tonarik::audio::TimelineStep::Play(channel, 441)};
        {
            std::lock_guard lock(mutex);
            started = false;
        }
        const auto begin = std::chrono::steady_clock::now();
        engine.StartTimeline(steps);
        std::unique_lock lock(mutex);
        woken.wait(lock, [&] { return started; });
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
        lock.unlock();
        (void)engine.TakeEvents();
        // Land the next request at a different point of the buffer cycle.
        std::this_thread::sleep_for(std::chrono::microseconds(3700));
        (void)engine.TakeEvents();
    }
    state.counters["worst_ms"] = worst * 1000;
    state.counters["buffer_ms"] = 512.0 * 1000 / OutputRate;
}
BENCHMARK(BM_PlayLatency)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
