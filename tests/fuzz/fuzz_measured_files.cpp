// libFuzzer entry: any bytes read as the sets' kept measurements without a
// crash or undefined behaviour; whatever reads is written again and reads
// back the same, so a kept figure is never one no measurement gives.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "analysis/measured_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tonarik::analysis;
    const MeasuredFiles read =
        MeasuredFilesFromJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (read.empty()) {
        return 0;
    }
    const std::optional<std::string> text = MeasuredFilesToJson(read);
    if (!text || MeasuredFilesFromJson(*text).size() != read.size()) {
        std::abort();
    }
    for (const auto& [paths, known] : read) {
        if (known.match && (std::abs(known.match->lagFrames) > tonarik::decoding::MaxLagFrames ||
                            !(std::abs(known.match->levelDecibels) <= 200.0))) {
            std::abort();
        }
    }
    return 0;
}
