/*
 * Measures a file against a reference, either from samples in memory or from two sound files, by
 * building a ReferenceMatch and asking it for the match.
 */
#include "tests/support/file_matching.h"

#include <vector>

namespace tonarik::testing {

decoding::FileMatch MatchSignals(std::span<const float> reference, std::span<const float> file) {
    return decoding::ReferenceMatch(std::vector<float>(reference.begin(), reference.end()))
        .Match(file);
}

std::optional<decoding::FileMatch> MatchFiles(const std::filesystem::path& reference,
                                              const std::filesystem::path& file,
                                              decoding::FrameCount window) {
    const std::optional<decoding::ReferenceMatch> read =
        decoding::ReferenceMatch::Read(reference, window);
    // An unreadable reference ends here with nothing, before `file` is tried.
    return read ? read->MatchFile(file) : std::nullopt;
}

}  // namespace tonarik::testing
