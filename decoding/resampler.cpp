/*
 * Wraps one soxr stream of interleaved floats: the constructor creates it, Process pushes frames
 * through, and Clear readies it for a new input. Process and Clear use the handle unchecked, so
 * Valid() has to hold before either is called.
 */
#include "decoding/resampler.h"

namespace tonarik::decoding {

Resampler::Resampler(double inputRate, double outputRate, unsigned channels) {
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    soxr_error_t error = nullptr;
    soxr_ = soxr_create(inputRate, outputRate, channels, &error, &io, &quality, nullptr);
    if (error != nullptr) {
        soxr_ = nullptr;
    }
}

Resampler::~Resampler() {
    if (soxr_ != nullptr) {
        soxr_delete(soxr_);
    }
}

std::size_t Resampler::Process(const float* input, std::size_t inputFrames, std::size_t& consumed,
                               float* output, std::size_t outputCapacity) {
    std::size_t written = 0;
    consumed = 0;
    // A null `input` with no frames tells soxr that the input has ended, so it gives out what it
    // still holds.
    soxr_process(soxr_, input, input != nullptr ? inputFrames : 0, &consumed, output,
                 outputCapacity, &written);
    return written;
}

void Resampler::Clear() {
    soxr_clear(soxr_);
}

}  // namespace tonarik::decoding
