#pragma once

#include <cstddef>

#include <soxr.h>

namespace tonarik::decoding {

// High-quality sample-rate conversion of interleaved float frames (libsoxr).
// The output is aligned in time with the input: soxr removes its filter delay.
class Resampler final {
  public:
    Resampler(double inputRate, double outputRate, unsigned channels);
    ~Resampler();
    Resampler(const Resampler&) = delete;
    Resampler& operator=(const Resampler&) = delete;

    [[nodiscard]] bool Valid() const { return soxr_ != nullptr; }

    // Converts `inputFrames` frames (nullptr to drain the tail at the end of
    // the input) into at most `outputCapacity` frames; returns frames written.
    // `consumed` receives how many input frames were taken.
    std::size_t Process(const float* input, std::size_t inputFrames, std::size_t& consumed,
                        float* output, std::size_t outputCapacity);

    // Forgets all history, as for a fresh start of the input.
    void Clear();

  private:
    soxr_t soxr_ = nullptr;
};

}  // namespace tonarik::decoding
