/*
 * Turns a request into a study whose sets are known by the hashes of their files. The search
 * setting is tested before any file is hashed, then the sets are taken one after another. Sets
 * asked for by name are strict: the first that fails ends the whole request. With no names given,
 * a listed set that cannot be hashed is passed over, and the request fails only when none is left.
 */
#include "study/study_maker.h"

#include <algorithm>
#include <string>

#include "engine/verdict.h"

namespace tonarik::study {

std::variant<Study, StudyProblem> MakeStudy(const StudyRequest& request,
                                            const SampleCatalogue& catalogue) {
    if (request.settings.thresholdSearch && request.settings.trialsPerClass < MinTrialsForVerdict) {
        return StudyProblem{StudyProblem::Kind::SearchCannotShow,
                            std::to_string(MinTrialsForVerdict)};
    }
    Study study;
    study.id = NewStudyId();
    study.name = request.name;
    study.description = request.description;
    study.settings = request.settings;
    study.exclusions = request.exclusions;
    const std::vector<std::string>& listed = catalogue.SampleSets();
    for (const std::string& set : request.sets) {
        if (std::ranges::find(listed, set) == listed.end()) {
            return StudyProblem{StudyProblem::Kind::NoSuchSet, set};
        }
        std::string missing;
        std::optional<HashedSet> hashed = HashSet(catalogue, set, request.settings.codec, missing);
        if (!hashed) {
            return StudyProblem{StudyProblem::Kind::FileMissing, missing};
        }
        study.sets.push_back(std::move(*hashed));
    }
    if (request.sets.empty()) {
        // Every set a test of the codec can play; the others are not the
        // study's.
        for (const std::string& set : listed) {
            // Handed to HashSet but not read afterwards, since a set that fails here is skipped,
            // not reported.
            std::string missing;
            if (std::optional<HashedSet> hashed =
                    HashSet(catalogue, set, request.settings.codec, missing)) {
                study.sets.push_back(std::move(*hashed));
            }
        }
        if (study.sets.empty()) {
            return StudyProblem{StudyProblem::Kind::NoSetServes, {}};
        }
    }
    return study;
}

}  // namespace tonarik::study
