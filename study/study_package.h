#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "samples/sample_catalogue.h"
#include "study/study_file.h"

namespace tonarik::study {

// A study handed out with its sets, for listeners who do not have them: one
// zip holding the study file (badanie.tonarik-badanie) and, under
// "zestawy/SET/", every sound file the study knows of each set.
inline constexpr std::string_view PackagedStudyName = "badanie.tonarik-badanie";

// Writes `study` and its sets' files from `catalogue` into the zip at
// `path`, whole or not at all; false when it could not.
[[nodiscard]] bool WriteStudyPackage(const std::filesystem::path& path, const Study& study,
                                     const SampleCatalogue& catalogue);

// Whether the file at `path` is a zip archive (its first bytes say so).
[[nodiscard]] bool IsZipFile(const std::filesystem::path& path);

// The study in the package at `path`; nothing when it holds none.
[[nodiscard]] std::optional<Study> ReadPackagedStudy(const std::filesystem::path& path);

// The study at `path`: a package's (a zip) or a study file's; nothing when it
// holds none.
[[nodiscard]] std::optional<Study> ReadAnyStudy(const std::filesystem::path& path);

// Why the package's sets could not be added.
struct PackageProblem {
    enum class Kind {
        Damaged,     // `what`: a file missing from the package or other than the study's
        NotWritten,  // `what`: why the set could not be added to the samples folder
    };
    Kind kind = Kind::Damaged;
    std::string what;
};

// The study's sets made the listener's. A set `catalogue` holds under the
// study's name with the study's files is played as it is (the demo set is
// the same everywhere); any other is added to the samples folder
// `userSamples` from the package, each file checked against its hash, under
// the study's name ("Klasa 3b – Pop", "Klasa 3b – Pop 2" where another set
// has that name) and never over a set of the listener's. The study as the
// listener's catalogue names its sets (their files as the study knows them),
// or what went wrong; a set added before a failure stays, listed.
[[nodiscard]] std::variant<Study, PackageProblem> AddPackagedSets(
    const std::filesystem::path& package, const Study& study, const SampleCatalogue& catalogue,
    const std::filesystem::path& userSamples);

}  // namespace tonarik::study
