#include "study/study_pool.h"

#include <QDateTime>

#include <algorithm>
#include <map>
#include <utility>

#include "engine/search_verdict.h"
#include "results/parallel_reading.h"
#include "samples/utf8_path.h"

namespace tonarik::study {

namespace {

// The same sets by their files, whatever each listener's catalogue names
// them (a set a study's package added is named after the study).
bool SameFiles(std::vector<HashedSet> a, std::vector<HashedSet> b) {
    const auto files = [](const HashedSet& x, const HashedSet& y) { return x.files < y.files; };
    std::ranges::sort(a, files);
    std::ranges::sort(b, files);
    return std::ranges::equal(
        a, b, [](const HashedSet& x, const HashedSet& y) { return x.files == y.files; });
}

bool TakenAsTheStudySets(const Study& study, const TestRecord& record) {
    const StudySettings& settings = study.settings;
    // Every trial is drawn from all the study's sets: one recording only
    // when the study has no other.
    const bool ofItsSets =
        !record.recording || (study.sets.size() == 1 && study.sets[0].name == *record.recording);
    return ofItsSets && (record.mode == TestMode::ThresholdSearch) == settings.thresholdSearch &&
           (record.presentation == Presentation::Free) == settings.freeSwitching &&
           record.trialsPerClass == settings.trialsPerClass &&
           record.playSeconds == settings.playSeconds && record.codec == settings.codec;
}

// What the test shows for the study: a test through no device is judged
// all the same (whether it counts is the study's rule); one broken off
// claims nothing.
TestVerdict StudyVerdictOf(const KeptTest& test) {
    const TestRecord& record = test.record;
    if (test.verdict.withheld != Withholding::NoSound) {
        return test.verdict;
    }
    TestVerdict verdict =
        IsSearch(record) ? JudgeSearch(test.rows, *record.plan) : JudgeTest(test.rows);
    verdict.codec = record.codec;
    return verdict;
}

// The chance that `trials` answers of guessing pass the fixed test's bar.
double ChanceOfPassing(int trials) {
    const std::optional<int> needed = MinimumRightToHear(trials);
    return needed ? ChanceOfAtLeast(*needed, trials) : 0.0;
}

struct Candidate {
    std::optional<ListenerTest> test;
    Rejection why = Rejection::Unreadable;
};

Candidate Classify(const Study& study, const std::filesystem::path& file) {
    const std::optional<StoredTest> stored = ReadKeptTest(file);
    if (!stored) {
        return {std::nullopt, Rejection::Unreadable};
    }
    const KeptTest& kept = stored->test;
    const TestRecord& record = kept.record;
    if (!record.study) {
        return {std::nullopt, Rejection::NotAStudyTest};
    }
    if (record.study->id != study.id) {
        return {std::nullopt, Rejection::OtherStudy};
    }
    if (!TakenAsTheStudySets(study, record)) {
        return {std::nullopt, Rejection::OtherSettings};
    }
    if (!SameFiles(record.study->sets, study.sets)) {
        return {std::nullopt, Rejection::OtherFiles};
    }
    ListenerTest test;
    test.file = file;
    test.pseudonym = record.study->pseudonym;
    test.started = record.started;
    test.trials = static_cast<int>(record.trials.size());
    test.rows = kept.rows;
    test.verdict = StudyVerdictOf(kept);
    const bool search = IsSearch(record);
    test.classGuessChance =
        search ? record.plan->FalseShownChance() : ChanceOfPassing(record.trialsPerClass);
    test.controlGuessChance =
        ChanceOfPassing(search ? kept.rows.back().trials : record.trialsPerClass);
    test.interrupted = kept.verdict.withheld == Withholding::Interrupted;
    test.noSound = !record.output;
    test.mismatch = record.mismatch.has_value();
    return {std::move(test), Rejection::Unreadable};
}

std::optional<ExclusionRule> ExcludedBy(const Exclusions& rules, const ListenerTest& test) {
    if (rules.interrupted && test.interrupted) {
        return ExclusionRule::Interrupted;
    }
    if (rules.noSound && test.noSound) {
        return ExclusionRule::NoSound;
    }
    if (rules.mismatch && test.mismatch) {
        return ExclusionRule::Mismatch;
    }
    if (rules.flacWarning && test.verdict.controlWarning) {
        return ExclusionRule::FlacWarning;
    }
    return std::nullopt;
}

// When a test began, in milliseconds since 1970 (its time is kept with its
// offset from UTC, so the texts of two time zones do not sort by time).
qint64 BegunAt(const std::string& started) {
    const QDateTime time = QDateTime::fromString(QString::fromStdString(started), Qt::ISODate);
    return time.isValid() ? time.toMSecsSinceEpoch() : 0;
}

std::vector<std::filesystem::path> JsonFilesUnder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    const auto options = std::filesystem::directory_options::follow_directory_symlink |
                         std::filesystem::directory_options::skip_permission_denied;
    std::filesystem::recursive_directory_iterator walk(folder, options, error);
    for (; !error && walk != std::filesystem::recursive_directory_iterator();
         walk.increment(error)) {
        std::error_code kind;
        if (walk->is_regular_file(kind) && walk->path().extension() == ".json") {
            files.push_back(walk->path());
        }
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace

int RightAnswersOf(const ListenerTest& test) {
    int right = 0;
    for (const ClassSummary& row : test.rows) {
        right += row.correct;
    }
    return right;
}

StudyPool PoolStudy(const Study& study, const std::filesystem::path& folder) {
    const std::vector<std::filesystem::path> files = JsonFilesUnder(folder);
    std::vector<Candidate> candidates(files.size());
    ReadInParallel(files.size(),
                   [&](std::size_t at) { candidates[at] = Classify(study, files[at]); });

    StudyPool pool;
    pool.folder = folder;
    // A pseudonym's tests by when they began; each test's files, the one
    // with the most answers first (the others are earlier states or copies).
    std::map<std::string, std::map<std::string, std::vector<ListenerTest>>> byListener;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (candidates[i].test) {
            ListenerTest& test = *candidates[i].test;
            byListener[test.pseudonym][test.started].push_back(std::move(test));
        } else {
            pool.rejected.push_back({files[i], candidates[i].why});
        }
    }
    for (auto& [pseudonym, tests] : byListener) {
        const auto firstBegun = std::ranges::min_element(
            tests, {}, [](const auto& test) { return std::pair(BegunAt(test.first), test.first); });
        for (auto& [started, copies] : tests) {
            std::ranges::stable_sort(copies, [](const ListenerTest& a, const ListenerTest& b) {
                return a.trials > b.trials;
            });
            const bool counts = started == firstBegun->first;
            for (std::size_t copy = counts ? 1 : 0; copy < copies.size(); ++copy) {
                pool.rejected.push_back(
                    {copies[copy].file, counts ? Rejection::SameTestAgain : Rejection::Retaken});
            }
        }
        ListenerTest& counted = firstBegun->second.front();
        counted.excludedBy = ExcludedBy(study.exclusions, counted);
        pool.listeners.push_back(std::move(counted));
    }
    std::ranges::sort(pool.rejected,
                      [](const RejectedFile& a, const RejectedFile& b) { return a.file < b.file; });
    return pool;
}

}  // namespace tonarik::study
