#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec_ladder.h"
#include "maker/catalogue_editor.h"
#include "maker/pcm.h"
#include "maker/result.h"

namespace tonarik::maker {

struct SetRequest {
    std::filesystem::path samplesFolder;  // the program's Sample folder
    std::string name;                     // the set's folder name, UTF-8
    bool replace = false;                 // replace a set of the same name
    // How the caller offers replacing, added to the refusal of a name in
    // use ("albo użyj opcji --zastap").
    std::string replaceHint{};
    // Kept beside the set's files (see SetOrigin) when the recording's rate
    // is given.
    int sourceRate = 0;
    int sourceChannels = 0;
    bool shipped = false;
    // When the set is recorded as made; none: now. A build that must give
    // the same files every time passes its own moment.
    std::optional<std::chrono::sys_seconds> made{};
    // The ladders the set holds, each whole; MP3's alone by default.
    std::vector<Codec> codecs{Codec::Mp3};
};

struct SetProgress {
    int done = 0;
    int total = 0;
};

// A set that can be made: every check that can refuse it has passed.
struct SetPlan {
    SetRequest request;
    std::optional<std::filesystem::path> existing;  // the set it replaces
    CatalogueChange catalogue;                      // the catalogue with it listed
};

// Asks everything that can refuse a set before any sound is decoded: the
// name's rules, a set of that name (in any letter case), whether the name
// can be written in the catalogue's encoding, whether the folder is
// writable. Changes nothing on disk.
[[nodiscard]] Result<SetPlan> PlanSampleSet(const SetRequest& request);

// Whether sets can be written into `folder` (or where it would be made).
[[nodiscard]] Result<> CheckSamplesFolderWritable(const std::filesystem::path& folder);

// The name a set made from `recording` gets unless the user gives one: the
// file's name without its extension.
[[nodiscard]] std::string DefaultSetName(const std::filesystem::path& recording);

// Makes the planned set from `reference`: "wav.wav" (16-bit 44100 Hz
// stereo), the nine MP3 classes and "FLAC.flac", then lists it in the
// catalogue. The files are written into a hidden folder beside the target
// and moved into place only when all are complete; a failure (or
// `cancelled` turning true) leaves the samples folder and config.ini as they
// were. The encodings run on all cores; `progress` is called as each one
// finishes, from whichever thread finished it (again from the start when the
// set is lowered and made a second time).
// What making a set did to its sound.
struct SetMade {
    // Below 0 when the whole set was lowered so that no MP3 class decodes
    // past full scale.
    double loweredDecibels = 0.0;
};

[[nodiscard]] Result<SetMade> MakePlannedSet(
    const SetPlan& plan, const Pcm16& reference,
    const std::function<void(const SetProgress&)>& progress = {},
    const std::function<bool()>& cancelled = {});

}  // namespace tonarik::maker
