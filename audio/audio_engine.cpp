#include "audio/audio_engine.h"

#include <SDL.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace tonarik::audio {

// Keeps the audio callback out while the mixer is changed, and the watcher
// thread from swapping the device meanwhile.
class AudioEngine::DeviceLock final {
  public:
    explicit DeviceLock(AudioEngine& engine) : engine_(engine), lock_(engine.deviceMutex_) {
        if (engine_.device_ != 0) {
            SDL_LockAudioDevice(engine_.device_);
        }
    }
    ~DeviceLock() {
        if (engine_.device_ != 0) {
            SDL_UnlockAudioDevice(engine_.device_);
        }
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

  private:
    AudioEngine& engine_;
    std::lock_guard<std::mutex> lock_;
};

namespace {

Mixer::Options MixerOptions(const AudioEngine::Options& options) {
    Mixer::Options mixer;
    mixer.rampFrames = options.rampFrames;
    return mixer;
}

// Whether the output driver in use lists an output device of that name.
bool Listed(const char* device) {
    const int count = SDL_GetNumAudioDevices(0);
    for (int i = 0; i < count; ++i) {
        if (const char* name = SDL_GetAudioDeviceName(i, 0);
            name != nullptr && std::strcmp(name, device) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

AudioEngine::AudioEngine() : AudioEngine(Options{}) {}

AudioEngine::AudioEngine(const Options& options)
    : options_(options), mixer_(std::make_unique<Mixer>(MixerOptions(options))) {}

AudioEngine::~AudioEngine() {
    Close();
}

AudioEngine::InitResult AudioEngine::Init(const std::optional<std::string>& device) {
    Close();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Tonarik");
    ownsSubsystem_ = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;

    InitResult result = InitResult::Device;
    chosenDeviceMissing_ = false;
    bool opened = false;
    if (ownsSubsystem_ && device) {
        opened = OpenDevice(nullptr, device->c_str());
        chosenDeviceMissing_ = !opened;
    }
    if (!opened && (!ownsSubsystem_ || !OpenDevice(nullptr))) {
        result = InitResult::SilentFallback;
        if (!ownsSubsystem_ || !OpenDevice(options_.silentDriver.c_str())) {
            // Without any output a trial would wait for events that never come.
            StartOwnClock();
            result = InitResult::OwnClock;
        }
    }
    playsSilently_ = result != InitResult::Device;
    watcher_ = std::jthread([this](const std::stop_token& stop) { WatchLoop(stop); });
    return result;
}

bool AudioEngine::OpenDevice(const char* driver, const char* device) {
    std::lock_guard lock(deviceMutex_);
    if (audioInitialised_) {
        SDL_AudioQuit();
        audioInitialised_ = false;
    }
    if (SDL_AudioInit(driver) != 0) {
        return false;
    }
    audioInitialised_ = true;
    // Only a device the driver lists now: some drivers would take any name
    // (SDL's file output does) and play to their default instead.
    if (device != nullptr && !Listed(device)) {
        SDL_AudioQuit();
        audioInitialised_ = false;
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = OutputRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = OutputChannels;
    wanted.samples = static_cast<Uint16>(options_.bufferFrames);
    wanted.callback = &AudioEngine::RenderCallback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the hardware wants.
    device_ = SDL_OpenAudioDevice(device, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        SDL_AudioQuit();
        audioInitialised_ = false;
        return false;
    }
    bufferedFrames_ = obtained.samples;
    outputDevice_ = SDL_GetCurrentAudioDriver();
    // A timeline starts once the first half second of each of its windows
    // is decoded; decoding keeps ahead of a real-time output from there.
    // SDL's output to a file takes the sound at whatever pace it is set to
    // (faster than real time, when asked) and could outrun the decoder: for
    // it every window is decoded whole before the timeline starts.
    mixer_->DecodeWindowsWholeFirst(outputDevice_ == "disk");
    SDL_PauseAudioDevice(device_, 0);
    // The device's name, where the system's driver tells it (asked only of
    // the real output, from the control thread).
    if (device != nullptr) {
        outputDevice_ += std::string(": ") + device;
    } else if (driver == nullptr) {
        char* name = nullptr;
        SDL_AudioSpec spec{};
        if (SDL_GetDefaultAudioInfo(&name, &spec, 0) == 0 && name != nullptr) {
            outputDevice_ += std::string(": ") + name;
        }
        SDL_free(name);
    }
    return true;
}

void AudioEngine::CloseDevice() {
    std::lock_guard lock(deviceMutex_);
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (audioInitialised_) {
        SDL_AudioQuit();
        audioInitialised_ = false;
    }
}

void AudioEngine::Close() {
    // What sounds fades out first, as at any stop: the output is given the
    // time to play the fade (a little more than it lasts, at most a quarter
    // of a second of waiting for an output that has stalled).
    FrameCount quiet = 0;
    {
        DeviceLock lock(*this);
        static_cast<void>(mixer_->FadeOut());
        quiet = mixer_->QuietFrom();  // this fade's end, or a fade's still to be heard
    }
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
    while (HeardFrames() < quiet && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    playsSilently_ = true;
    if (watcher_.joinable()) {
        watcher_.request_stop();
        watcher_.join();
    }
    if (ownClock_.joinable()) {
        ownClock_.request_stop();
        ownClock_.join();
    }
    CloseDevice();
    if (ownsSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        ownsSubsystem_ = false;
    }
    // With the output gone nothing renders: the channels can go.
    mixer_ = std::make_unique<Mixer>(MixerOptions(options_));
}

std::optional<std::string> AudioEngine::OutputDevice() const {
    if (playsSilently_) {
        return std::nullopt;
    }
    std::lock_guard lock(deviceMutex_);
    return outputDevice_;
}

std::vector<std::string> AudioEngine::OutputDevices() const {
    std::vector<std::string> devices;
    if (playsSilently_) {
        return devices;
    }
    std::lock_guard lock(deviceMutex_);
    const int count = SDL_GetNumAudioDevices(0);
    for (int i = 0; i < count; ++i) {
        if (const char* name = SDL_GetAudioDeviceName(i, 0); name != nullptr && *name != 0) {
            devices.emplace_back(name);
        }
    }
    return devices;
}

void AudioEngine::RenderCallback(void* user, unsigned char* stream, int bytes) {
    auto* engine = static_cast<AudioEngine*>(user);
    engine->mixer_->Render(reinterpret_cast<float*>(stream),
                           bytes / static_cast<int>(OutputChannels * sizeof(float)));
}

void AudioEngine::WatchLoop(const std::stop_token& stop) {
    using namespace std::chrono_literals;
    while (!stop.stop_requested()) {
        if (mixer_->EventSignal().try_acquire_for(50ms)) {
            std::lock_guard lock(wakeUpMutex_);
            if (wakeUp_) {
                wakeUp_();
            }
        }
        bool lost = false;
        {
            std::lock_guard lock(deviceMutex_);
            lost = device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED;
        }
        if (lost) {
            SwitchToSilentOutput();
        }
    }
}

void AudioEngine::SwitchToSilentOutput() {
    // The device went away (unplugged, or its driver gave up). The mixer keeps
    // its state, so a running timeline goes on, in silence, on the same count
    // of frames.
    playsSilently_ = true;
    CloseDevice();
    if (!OpenDevice(options_.silentDriver.c_str())) {
        StartOwnClock();
    }
}

void AudioEngine::StartOwnClock() {
    if (!ownClock_.joinable()) {
        // It renders each buffer when a device would ask for it, a buffer
        // ahead of what is "heard".
        bufferedFrames_ = options_.bufferFrames;
        ownClock_ = std::jthread([this](const std::stop_token& stop) { OwnClockLoop(stop); });
    }
}

void AudioEngine::OwnClockLoop(const std::stop_token& stop) {
    // Renders a buffer whenever a real output would have asked for one, on
    // the steady clock, so timelines keep their timing without any output.
    std::vector<float> buffer(static_cast<std::size_t>(options_.bufferFrames) * OutputChannels);
    const auto period = std::chrono::duration<double>(static_cast<double>(options_.bufferFrames) /
                                                      static_cast<double>(OutputRate));
    auto next = std::chrono::steady_clock::now();
    while (!stop.stop_requested()) {
        {
            std::lock_guard lock(deviceMutex_);
            mixer_->Render(buffer.data(), options_.bufferFrames);
        }
        next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(period);
        // After a stall (a debugger, heavy load) the clock starts afresh
        // instead of rendering the backlog at once, which would fire every
        // slot event of it together; a real output slips the same way.
        if (const auto now = std::chrono::steady_clock::now(); now > next + 4 * period) {
            next = now;
        }
        std::this_thread::sleep_until(next);
    }
}

ChannelHandle AudioEngine::OpenChannel(const std::filesystem::path& path,
                                       const decoding::Lining& lining) {
    std::unique_ptr<DecodedStream> stream = DecodedStream::Open(path, lining);
    if (!stream) {
        return NoChannel;
    }
    DeviceLock lock(*this);
    return mixer_->Add(std::move(stream));
}

ChannelHandle AudioEngine::OpenChannel(std::vector<float> frames) {
    std::unique_ptr<DecodedStream> stream = DecodedStream::FromFrames(std::move(frames));
    if (!stream) {
        return NoChannel;
    }
    DeviceLock lock(*this);
    return mixer_->Add(std::move(stream));
}

void AudioEngine::Free(ChannelHandle channel) {
    std::unique_ptr<DecodedStream> stream;
    {
        DeviceLock lock(*this);
        stream = mixer_->Remove(channel);
    }
    // Destroyed here, outside the lock: it waits for its decoder thread.
}

std::uint32_t AudioEngine::StartTimeline(std::span<const TimelineStep> steps, FrameCount startAt) {
    DeviceLock lock(*this);
    return mixer_->StartTimeline(steps, startAt);
}

void AudioEngine::StopSound() {
    DeviceLock lock(*this);
    static_cast<void>(mixer_->FadeOut());
}

bool AudioEngine::StopSound(std::uint32_t id) {
    DeviceLock lock(*this);
    if (!mixer_->Plays(id)) {
        return false;
    }
    static_cast<void>(mixer_->FadeOut());
    return true;
}

std::uint32_t AudioEngine::StartComparison(const std::array<ChannelHandle, SourceCount>& sources,
                                           FrameCount window, FrameCount startAt) {
    DeviceLock lock(*this);
    return mixer_->StartComparison(sources, window, startAt);
}

void AudioEngine::SwitchComparisonTo(Source source) {
    DeviceLock lock(*this);
    mixer_->RunningComparison().SwitchTo(source);
}

void AudioEngine::PauseComparison(bool paused) {
    DeviceLock lock(*this);
    mixer_->RunningComparison().SetPaused(paused);
}

void AudioEngine::SetComparisonLoop(FrameCount start, FrameCount end) {
    DeviceLock lock(*this);
    mixer_->RunningComparison().SetLoop(start, end);
}

void AudioEngine::MoveComparisonTo(FrameCount position) {
    DeviceLock lock(*this);
    mixer_->RunningComparison().MoveTo(position);
}

ComparisonState AudioEngine::ComparisonNow() const {
    return mixer_->RunningComparison().State();
}

std::vector<TimelineEvent> AudioEngine::TakeEvents() {
    std::vector<TimelineEvent> events;
    while (const std::optional<TimelineEvent> event = mixer_->PopEvent()) {
        events.push_back(*event);
    }
    return events;
}

void AudioEngine::SetWakeUp(std::function<void()> wakeUp) {
    std::lock_guard lock(wakeUpMutex_);
    wakeUp_ = std::move(wakeUp);
}

FrameCount AudioEngine::RenderedFrames() const {
    return mixer_->RenderedFrames();
}

FrameCount AudioEngine::HeardFrames() const {
    const FrameCount rendered = RenderedFrames();
    const FrameCount buffered = bufferedFrames_;
    return rendered > buffered ? rendered - buffered : 0;
}

}  // namespace tonarik::audio
