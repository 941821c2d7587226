#pragma once

#include <string>
#include <variant>
#include <vector>

#include "samples/sample_catalogue.h"
#include "study/study_file.h"

namespace tonarik::study {

// What an organiser asks of a new study.
struct StudyRequest {
    std::string name;
    std::string description;
    // The sets by name; none: every set the catalogue lists whose files a
    // test of the codec can play.
    std::vector<std::string> sets;
    StudySettings settings;
    Exclusions exclusions;
};

// Why a study could not be made.
struct StudyProblem {
    enum class Kind {
        NoSuchSet,    // `what`: a set the catalogue does not list
        FileMissing,  // `what`: "Set/file", missing or unreadable
        NoSetServes,  // no set holds the codec's whole ladder
        // A search of fewer trials per class than any plan needs to show a
        // difference (`what`: that number): no listener's could.
        SearchCannotShow,
    };
    Kind kind = Kind::NoSetServes;
    std::string what;
};

// A new study of `request` over `catalogue`'s sets, each known by its sound
// files' SHA-256, with a new id.
[[nodiscard]] std::variant<Study, StudyProblem> MakeStudy(const StudyRequest& request,
                                                          const SampleCatalogue& catalogue);

}  // namespace tonarik::study
