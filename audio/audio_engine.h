#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "audio/mixer.h"
#include "audio/timeline.h"

namespace tonarik::audio {

// The program's sound: one output device at 44100 Hz stereo (through SDL),
// channels opened from files, and timelines that play them to the frame.
//
// All methods are for one control thread (the window's). They never wait for
// the audio thread beyond a short lock, and opening a channel decodes only its
// first moments; decoding continues on a thread of the channel's own.
//
// When no output device can be had, the engine runs on SDL's silent "dummy"
// output, which keeps real time, so everything behaves the same without sound;
// when even that cannot be opened, a thread of its own renders in real time.
class AudioEngine final {
  public:
    struct Options {
        int bufferFrames = 512;
        FrameCount rampFrames = 128;
        // The SDL driver tried when no device can be opened.
        std::string silentDriver = "dummy";
        // How long after an answer the next trial begins, whatever it holds:
        // longer than the slowest trial's start takes to decode, so which
        // files a trial holds never shows in when it begins (README). An
        // output faster than real time needs more of its frames for it.
        FrameCount trialStartDelayFrames = OutputRate * 3 / 10;
    };

    enum class InitResult {
        Device,          // playing through an output device (the one asked
                         // for, or the default when that one is missing)
        SilentFallback,  // no device could be opened: SDL's silent output
        OwnClock,        // not even that: a clock of the engine's own keeps
                         // real time in silence
    };

    AudioEngine();
    explicit AudioEngine(const Options& options);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Opens the output device named `device` (one of OutputDevices()), or
    // the system's default when none is named or the named one cannot be
    // opened, or a silent output when no device can. The engine always ends
    // up rendering; the result says how, and ChosenDeviceMissing whether the
    // device asked for was passed over.
    InitResult Init(const std::optional<std::string>& device = std::nullopt);
    [[nodiscard]] bool ChosenDeviceMissing() const { return chosenDeviceMissing_; }
    // The output devices the system's driver offers by name, as Init takes
    // them; empty while the engine plays into silence or before Init.
    [[nodiscard]] std::vector<std::string> OutputDevices() const;
    // Fades what sounds out, stops all output and releases the device;
    // channels are dropped.
    void Close();

    // What the sound goes to: the driver and, where the system tells, the
    // device ("pulseaudio: Built-in Audio"); nothing while the engine plays
    // into silence (no device could be opened, or the device went away).
    [[nodiscard]] std::optional<std::string> OutputDevice() const;

    // A channel for the sound in `path` lined up by `lining`, positioned at
    // its start; NoChannel when the file is missing or does not decode. Two
    // channels may hold the same file. Channels play only in timelines, each
    // window from the channel's first frame.
    ChannelHandle OpenChannel(const std::filesystem::path& path,
                              const decoding::Lining& lining = {});
    // The same for a sound in memory (interleaved output frames); NoChannel
    // when it holds none.
    ChannelHandle OpenChannel(std::vector<float> frames);
    // Harmless for NoChannel, a freed or an unknown handle. A timeline step
    // that plays a freed channel plays silence of the same length.
    void Free(ChannelHandle channel);

    // Plays `steps` one after the other (replacing any running timeline) and
    // returns the timeline's id, which its events carry. It begins at output
    // frame `startAt` (at once when that has passed) once decoded, never
    // inside the fade of what it replaces.
    std::uint32_t StartTimeline(std::span<const TimelineStep> steps, FrameCount startAt = 0);
    // Fades the running timeline or comparison out (5 ms, the curve of a
    // switch) and stops it: sound never stops by a cut. Its Stopped event
    // comes for the frame the fade ends at.
    void StopSound();
    // The same, only while the timeline or comparison `id` is the one that
    // plays (a one-off sound stops nothing that replaced it); false, and
    // nothing changes, when it no longer plays.
    bool StopSound(std::uint32_t id);
    // How long after an answer the next trial begins (Options).
    [[nodiscard]] FrameCount TrialStartDelay() const { return options_.trialStartDelayFrames; }

    // Starts a free comparison of three channels (the original, slot A and
    // slot B) over their first `window` frames, replacing what plays; returns
    // its id, which its events carry. It begins as a timeline does. A
    // command below reaches the sound at the first frame of the next output
    // buffer.
    std::uint32_t StartComparison(const std::array<ChannelHandle, SourceCount>& sources,
                                  FrameCount window, FrameCount startAt = 0);
    void SwitchComparisonTo(Source source);
    void PauseComparison(bool paused);
    void SetComparisonLoop(FrameCount start, FrameCount end);
    void MoveComparisonTo(FrameCount position);
    // Where the comparison stands now (without waiting for the audio thread).
    [[nodiscard]] ComparisonState ComparisonNow() const;

    // The timeline events queued since the last call, in order.
    std::vector<TimelineEvent> TakeEvents();

    // `wakeUp` is called on a background thread whenever events are waiting;
    // it should only ask the control thread to call TakeEvents. Set it before
    // starting timelines; it is called until Close.
    void SetWakeUp(std::function<void()> wakeUp);

    // The frames the output's buffer holds: what a command waits at most
    // before it is heard.
    [[nodiscard]] FrameCount BufferedFrames() const { return bufferedFrames_; }
    // Output frames rendered since the output was opened.
    [[nodiscard]] FrameCount RenderedFrames() const;
    // The output frame the listener hears now: those rendered, less the ones
    // still waiting in the device's buffer. The clock of every trial: an
    // event's outputFrame is heard when this reaches it.
    [[nodiscard]] FrameCount HeardFrames() const;

  private:
    class DeviceLock;
    // `driver` null: the system's own; `device` null: its default device.
    bool OpenDevice(const char* driver, const char* device = nullptr);
    void CloseDevice();
    void WatchLoop(const std::stop_token& stop);
    void SwitchToSilentOutput();
    void StartOwnClock();
    void OwnClockLoop(const std::stop_token& stop);
    static void RenderCallback(void* user, unsigned char* stream, int bytes);

    Options options_;
    std::unique_ptr<Mixer> mixer_;
    mutable std::mutex deviceMutex_;  // guards device_ against the watcher thread
    unsigned device_ = 0;
    bool ownsSubsystem_ = false;
    bool audioInitialised_ = false;
    bool chosenDeviceMissing_ = false;
    std::string outputDevice_;  // guarded by deviceMutex_
    std::atomic<bool> playsSilently_ = true;
    std::atomic<FrameCount> bufferedFrames_ = 0;  // the output's latency
    std::mutex wakeUpMutex_;
    std::function<void()> wakeUp_;
    std::jthread watcher_;
    std::jthread ownClock_;  // renders when no SDL output could be opened
};

}  // namespace tonarik::audio
