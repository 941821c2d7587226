// How long lining up a set's class files with its reference takes: each of
// the ten against wav.wav over a test's 20 s window, as a set would be
// measured before it is offered for a test.
// Usage: bench_file_match SET_FOLDER
// Prints each file as lag (frames) / level (dB) / samples clipped.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "decoding/file_match.h"
#include "engine/quality_classes.h"
#include "samples/utf8_path.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_file_match SET_FOLDER\n");
        return 2;
    }
    const std::filesystem::path set = tonarik::PathFromUtf8(argv[1]);
    const std::filesystem::path reference = set / "wav.wav";
    const auto started = std::chrono::steady_clock::now();
    // Read once for the set, as the program does.
    const auto read = tonarik::decoding::ReferenceMatch::Read(reference);
    if (!read) {
        std::fprintf(stderr, "wav.wav does not decode\n");
        return 1;
    }
    int measured = 0;
    int cues = 0;
    std::string detail;
    for (int i = 0; i < tonarik::ClassCount; ++i) {
        const std::string name(tonarik::ClassFiles[static_cast<std::size_t>(i)]);
        const auto match = read->MatchFile(set / name);
        if (!match) {
            std::fprintf(stderr, "%s does not decode\n", name.c_str());
            return 1;
        }
        ++measured;
        cues += tonarik::decoding::GivesACue(*match) ? 1 : 0;
        char line[96];
        std::snprintf(line, sizeof line, " %s %+lld/%+.2f/%lld", name.c_str(),
                      static_cast<long long>(match->lagFrames), match->levelDecibels,
                      static_cast<long long>(match->clippedSamples));
        detail += line;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf(
        "file match: %d files in %.2f s (%.0f ms a file, 20 s window, wav.wav read once); "
        "%d give a cue;%s\n",
        measured, seconds, 1000.0 * seconds / measured, cues, detail.c_str());
    // Every ladder the set holds whole: how far its files lie from the
    // reference at the worst.
    for (const tonarik::CodecLadder& ladder : tonarik::CodecLadders()) {
        long long largestLag = 0;
        double largestLevel = 0.0;
        double lowestCorrelation = 1.0;
        bool whole = true;
        for (int i = 0; i < tonarik::LossyClassCountOf(ladder.codec) && whole; ++i) {
            const auto match = read->MatchFile(set / tonarik::ClassFileOf(ladder.codec, i));
            whole = match.has_value();
            if (match) {
                largestLag = std::max(largestLag, std::llabs(match->lagFrames));
                largestLevel = std::max(largestLevel, std::abs(match->levelDecibels));
                lowestCorrelation = std::min(lowestCorrelation, match->correlation);
            }
        }
        if (whole) {
            std::printf(
                "ladder %s: largest lag %lld frames, largest level difference %.3f dB, "
                "lowest correlation %.3f\n",
                std::string(ladder.name).c_str(), largestLag, largestLevel, lowestCorrelation);
        }
    }
    return 0;
}
