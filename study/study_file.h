#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec_ladder.h"
#include "study/set_hashes.h"

namespace tonarik::study {

// The test every listener of a study takes, fixed by the organiser.
struct StudySettings {
    int trialsPerClass = 10;  // a search: the most one class may take
    int playSeconds = 5;
    bool thresholdSearch = false;
    bool freeSwitching = false;
    Codec codec = Codec::Mp3;
    friend bool operator==(const StudySettings&, const StudySettings&) = default;
};

// Which listeners' tests the pooled report leaves out, decided before any
// result is seen: each true leaves such tests out.
struct Exclusions {
    bool flacWarning = true;  // the FLAC control came out as good as heard
    bool mismatch = true;     // a set whose files give a cue was played
    bool noSound = true;      // played through no output device
    bool interrupted = true;  // kept before its last trial
    friend bool operator==(const Exclusions&, const Exclusions&) = default;
};

struct Study {
    std::string id;  // a UUID: two studies of one name stay apart
    std::string name;
    std::string description;  // the text listeners read before the test
    StudySettings settings;
    std::vector<HashedSet> sets;  // every trial is drawn from these
    Exclusions exclusions;
    friend bool operator==(const Study&, const Study&) = default;
};

// A new study's id.
[[nodiscard]] std::string NewStudyId();

// The study file's text (JSON, UTF-8); nothing when it has no JSON form.
[[nodiscard]] std::optional<std::string> StudyToJson(const Study& study);
// A study file's study; nothing for anything that is not one this program
// can hold a test to (another format, a newer version, settings beyond the
// limits, a codec it does not know, no set, a hash that is no SHA-256).
[[nodiscard]] std::optional<Study> StudyFromJson(std::string_view bytes);

// The study in the file at `path`; nothing for a file that is not one (or
// is far larger than any study file).
[[nodiscard]] std::optional<Study> ReadStudyFile(const std::filesystem::path& path);

}  // namespace tonarik::study
