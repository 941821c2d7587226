#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "audio/output_format.h"
#include "decoding/frame_decoder.h"
#include "engine/trial_sequence.h"

namespace tonarik::audio {

// The decoded sound of one channel, shared between a decoder thread that
// writes it and the audio callback that reads it.
//
// The first `headFrames` output frames are kept for the channel's whole life,
// so every play window that starts at the beginning (all the test ever plays)
// and every rewind is served from memory. Frames past the head flow through a
// small ring that the decoder keeps full ahead of the reader. Memory is thus
// bounded by head + ring whatever the length of the file.
//
// The reading side (Available, Read, Ended, RestartAfterHead) never blocks,
// allocates or touches a file, and is meant for one reader at a time.
class DecodedStream final {
  public:
    struct Limits {
        FrameCount headFrames = SecondsToFrames(MaxPlaySeconds);
        FrameCount ringFrames = SecondsToFrames(2.0);
        // Decoded before Open returns, so playback can start at once.
        FrameCount prefillFrames = 8192;
    };

    // Nothing when the file does not decode to at least one frame. The
    // sound is the file's lined up by `lining` (see FrameDecoder).
    [[nodiscard]] static std::unique_ptr<DecodedStream> Open(const std::filesystem::path& path,
                                                             const Limits& limits,
                                                             const decoding::Lining& lining = {});
    [[nodiscard]] static std::unique_ptr<DecodedStream> Open(const std::filesystem::path& path,
                                                             const decoding::Lining& lining = {}) {
        return Open(path, Limits{}, lining);
    }

    // A sound already in memory (interleaved output frames), read from it as
    // it is: no file and no decoder thread. Nothing when it holds no frame.
    [[nodiscard]] static std::unique_ptr<DecodedStream> FromFrames(std::vector<float> frames);

    ~DecodedStream();
    DecodedStream(const DecodedStream&) = delete;
    DecodedStream& operator=(const DecodedStream&) = delete;

    // --- reading side ---

    // How many frames from `position` on can be read now without a gap.
    [[nodiscard]] FrameCount Available(FrameCount position) const;

    // Copies up to `frames` frames from `position` on into `out` (interleaved
    // stereo) and returns how many were there. Past the head, reads must
    // continue where the previous one ended.
    FrameCount Read(FrameCount position, float* out, FrameCount frames);

    // True once `position` is at or past the last frame of the sound.
    [[nodiscard]] bool Ended(FrameCount position) const;

    // To be called when the reader goes back to a position inside the head
    // after having read past it: the decoder refills the ring from the end of
    // the head on.
    void RestartAfterHead();

    [[nodiscard]] FrameCount HeadCapacity() const { return headCapacity_; }

  private:
    DecodedStream() = default;
    void DecoderLoop();
    [[nodiscard]] bool Stopping();
    // Decodes one block and stores what fits; false when there was no room
    // or nothing left to decode.
    bool DecodeStep();
    void StoreFrames(FrameCount& storedTotal);
    void HandleRestart();

    std::unique_ptr<decoding::FrameDecoder> decoder_;

    std::vector<float> head_;
    FrameCount headCapacity_ = 0;
    std::atomic<FrameCount> headFilled_{0};

    std::unique_ptr<float[]> ring_;
    FrameCount ringCapacity_ = 0;
    std::atomic<FrameCount> ringWrite_{0};  // absolute frame after the last one written
    std::atomic<FrameCount> ringRead_{0};   // absolute frame the reader takes next
    std::atomic<unsigned> restartRequests_{0};
    std::atomic<unsigned> restartsDone_{0};

    std::atomic<FrameCount> knownLength_{-1};

    // Decoder-thread state: frames decoded but not stored yet.
    std::vector<float> pending_;
    FrameCount pendingOffset_ = 0;
    FrameCount pendingFrames_ = 0;
    FrameCount decodedTotal_ = 0;  // frames produced since the last (re)start
    bool decoderEnded_ = false;

    // The decoder thread naps on a plain condition variable between blocks
    // and is woken to stop. (Not std::jthread's stop_token wait: libstdc++
    // 12 can lose the wake-up of the semaphore behind it, and a stream then
    // never finishes going, as seen under Wine.)
    std::mutex wakeMutex_;
    std::condition_variable wake_;
    bool stopping_ = false;  // guarded by wakeMutex_
    std::thread thread_;
};

}  // namespace tonarik::audio
