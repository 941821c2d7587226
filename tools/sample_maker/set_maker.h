#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "tools/sample_maker/pcm.h"
#include "tools/sample_maker/result.h"

namespace tonarik::tools {

struct SetRequest {
    std::filesystem::path samplesFolder;  // the program's Sample folder
    std::string name;                     // the set's folder name, UTF-8
    bool replace = false;                 // replace a set of the same name
};

struct SetProgress {
    int done = 0;
    int total = 0;
};

// Makes the set `request.name` from `reference`: "wav.wav" (16-bit 44100 Hz
// stereo), the nine MP3 classes and "FLAC.flac", then lists it in the
// catalogue. The files are written into a hidden folder beside the target
// and moved into place only when all are complete, so a failure (or
// `cancelled` turning true) leaves neither a partial set nor a catalogue
// line. The encodings run on all cores; `progress` is called as each one
// finishes, from whichever thread finished it.
[[nodiscard]] Result<> MakeSampleSet(const SetRequest& request, const Pcm16& reference,
                                     const std::function<void(const SetProgress&)>& progress = {},
                                     const std::function<bool()>& cancelled = {});

}  // namespace tonarik::tools
