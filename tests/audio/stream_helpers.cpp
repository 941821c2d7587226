/*
 * Polls a DecodedStream against a 20-second deadline, so that a decoder that hangs fails the test
 * by an exception rather than blocking it.
 */
#include "tests/audio/stream_helpers.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace tonarik::audio::testing {

void WaitUntilDecoded(const DecodedStream& stream) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The head is full, or holds the whole sound.
    while (stream.Available(0) < stream.HeadCapacity() && !stream.Ended(stream.Available(0))) {
        // Throwing, not returning, keeps a test from going on to read a head that is only partly
        // filled.
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("the decoder did not finish");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

std::vector<float> ReadToEnd(DecodedStream& stream, FrameCount position) {
    std::vector<float> samples;
    std::vector<float> block(1000 * OutputChannels);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!stream.Ended(position)) {
        const FrameCount got = stream.Read(position, block.data(), 1000);
        samples.insert(samples.end(), block.begin(), block.begin() + got * OutputChannels);
        position += got;
        // One deadline covers the whole read, but it is looked at only when a read gives nothing,
        // so a long sound that keeps arriving is never broken off.
        if (got == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                throw std::runtime_error("the stream stalled");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return samples;
}

}  // namespace tonarik::audio::testing
