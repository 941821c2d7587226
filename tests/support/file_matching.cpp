#include "tests/support/file_matching.h"

#include <vector>

namespace tonarik::testing {

audio::FileMatch MatchSignals(std::span<const float> reference, std::span<const float> file) {
    return audio::ReferenceMatch(std::vector<float>(reference.begin(), reference.end()))
        .Match(file);
}

std::optional<audio::FileMatch> MatchFiles(const std::filesystem::path& reference,
                                           const std::filesystem::path& file,
                                           audio::FrameCount window) {
    const std::optional<audio::ReferenceMatch> read =
        audio::ReferenceMatch::Read(reference, window);
    return read ? read->MatchFile(file) : std::nullopt;
}

}  // namespace tonarik::testing
