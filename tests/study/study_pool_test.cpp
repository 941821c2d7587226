// Gathering a study: every listener counted once by their first test, every
// other file rejected with its reason, and the study's own rules leaving
// tests out as they were fixed in advance.

#include "study/study_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "samples/utf8_path.h"
#include "tests/study/study_results.h"
#include "tests/support/temp_folder.h"

namespace tonarik::study {
namespace {

using testing::Changed;
using testing::Keep;
using testing::ListenerTest;
using testing::SmallStudy;

// Right answers out of five for each class, the FLAC control last. No class reaches 5 of 5, the
// only score that passes, so these listeners are shown to hear nothing and the control raises no
// warning.
constexpr std::array<int, ClassCount> Guessed{3, 2, 3, 2, 3, 2, 3, 2, 3, 2};

// Keys each rejection by its path within the study's folder, so expectations don't depend on where
// the temporary folder lies or in what order the files were visited.
std::map<std::string, Rejection> RejectedByName(const StudyPool& pool) {
    std::map<std::string, Rejection> byName;
    for (const RejectedFile& file : pool.rejected) {
        std::string name = PathToUtf8(file.file.lexically_relative(pool.folder));
        // Windows gives backslashes here; the expected names are written with forward slashes.
        std::ranges::replace(name, '\\', '/');
        byName[name] = file.why;
    }
    return byName;
}

TEST(StudyPool, CountsEachListenerOnceAndRejectsEveryOtherFileWithItsReason) {
    const Study study = SmallStudy();
    const tonarik::testing::TempFolder folder;
    const std::filesystem::path root = folder.Path();
    // 10:00 at +01:00 is 09:00 UTC, and the retake below is at 10:00 UTC. Compared as text the
    // retake would sort first, so Anna's first test is found only if the times are compared as
    // instants.
    const KeptTest anna = ListenerTest(study, "Anna", Guessed, "2027-01-04T10:00:00+01:00");
    const KeptTest bartek = ListenerTest(study, "Bartek", Guessed);
    Keep(root / "anna.json", anna);
    Keep(root / "bartek" / "tonarik-1.json", bartek);
    // A sync tool's copy, and the file kept when the test was broken off.
    Keep(root / "bartek" / "tonarik-1 (kopia).json", bartek);
    // Still Bartek's test, but with 12 of its 50 trials. It must lose to a whole copy, which the
    // count of 50 trials below confirms.
    Keep(root / "bartek" / "earlier.json", Changed(bartek, [](TestRecord& record) {
             record.trials.resize(12);
             record.interrupted = true;
         }));
    // Anna again, later (in another time zone, an hour after her first).
    Keep(root / "anna-again.json",
         ListenerTest(study, "Anna", {5, 5, 5, 5, 5, 5, 5, 5, 5, 2}, "2027-01-04T10:00:00+00:00"));
    // This and the next three are made from Anna's own test, so they also repeat it. The reason
    // expected for each is its mismatch with the study, not that it is a repeat.
    Keep(root / "own.json", Changed(anna, [](TestRecord& record) { record.study.reset(); }));
    Keep(root / "other-study.json",
         Changed(anna, [](TestRecord& record) { record.study->id = "another"; }));
    Keep(root / "other-settings.json",
         Changed(anna, [](TestRecord& record) { record.playSeconds = 8; }));
    Keep(root / "other-files.json", Changed(anna, [](TestRecord& record) {
             record.study->sets[0].files[1].sha256 = std::string(64, 'c');
         }));
    // Played from the study's set as its package added it, under another name.
    Keep(root / "cezary.json",
         Changed(ListenerTest(study, "Cezary", Guessed), [](TestRecord& record) {
             // Only the name differs and the hashes stay the study's, so this test counts: sets
             // are matched by their files' contents.
             record.study->sets[0].name = "Czy słychać MP3 – Demo";
         }));
    // Cut off in the middle of the object, so it can't be parsed; it must be reported and not stop
    // the gathering.
    folder.WriteFile("damaged.json", "{\"format\": \"tonarik-wyniki\", \"formatVersion\": 8, ");
    folder.WriteFile("notes.txt", "not looked at");

    const StudyPool pool = PoolStudy(study, root);

    // Eleven JSON files were written: three count and eight are rejected. The checks by index
    // below rely on the order Anna, Bartek, Cezary.
    ASSERT_EQ(pool.listeners.size(), 3U);
    EXPECT_EQ(pool.listeners[0].pseudonym, "Anna");
    EXPECT_EQ(pool.listeners[0].file, root / "anna.json");
    EXPECT_EQ(pool.listeners[1].pseudonym, "Bartek");
    EXPECT_EQ(pool.listeners[1].trials, 50);
    EXPECT_FALSE(pool.listeners[1].excludedBy);
    EXPECT_EQ(pool.listeners[2].pseudonym, "Cezary");
    const std::map<std::string, Rejection> expected{
        {"anna-again.json", Rejection::Retaken},
        {"bartek/earlier.json", Rejection::SameTestAgain},
        {"bartek/tonarik-1.json", Rejection::SameTestAgain},
        {"damaged.json", Rejection::Unreadable},
        {"other-files.json", Rejection::OtherFiles},
        {"other-settings.json", Rejection::OtherSettings},
        {"other-study.json", Rejection::OtherStudy},
        {"own.json", Rejection::NotAStudyTest},
    };
    // Of the two whole copies either may count: the other is rejected.
    std::map<std::string, Rejection> rejected = RejectedByName(pool);
    // The expected map assumes that the copy marked kopia was counted. If tonarik-1.json was
    // counted instead, the copy's entry is swapped for it, after checking that the copy really was
    // rejected.
    if (pool.listeners[1].file == root / "bartek" / "tonarik-1.json") {
        ASSERT_EQ(rejected.erase("bartek/tonarik-1 (kopia).json"), 1U);
        rejected["bartek/tonarik-1.json"] = Rejection::SameTestAgain;
    }
    // The maps must be equal, so an unexpected rejection fails as surely as a missing one;
    // notes.txt would show up here.
    EXPECT_EQ(rejected, expected);
}

TEST(StudyPool, LeavesOutWhatTheStudysRulesExcludeAndKeepsWhatTheyCount) {
    const Study study = SmallStudy();
    const KeptTest base = ListenerTest(study, "x", Guessed);
    const struct {
        const char* what;
        KeptTest test;
        ExclusionRule rule;
        // A pointer to member lets one loop switch the very rule that its case breaks.
        bool Exclusions::*choice;
    } cases[] = {
        {"interrupted",
         Changed(base,
                 [](TestRecord& record) {
                     record.trials.resize(20);
                     record.interrupted = true;
                 }),
         ExclusionRule::Interrupted, &Exclusions::interrupted},
        {"no sound", Changed(base, [](TestRecord& record) { record.output.reset(); }),
         ExclusionRule::NoSound, &Exclusions::noSound},
        {"a mismatched set",
         Changed(base,
                 [](TestRecord& record) {
                     // The rest of the record stays as the base has it, so the mismatch is the
                     // only ground for leaving this test out.
                     record.recording = "Demo";
                     record.mismatch = MismatchedSet{"096.mp3", 22050};
                 }),
         ExclusionRule::Mismatch, &Exclusions::mismatch},
        {"the FLAC control heard", ListenerTest(study, "x", {3, 2, 3, 2, 3, 2, 3, 2, 3, 5}),
         ExclusionRule::FlacWarning, &Exclusions::flacWarning},
    };
    for (const auto& given : cases) {
        // Run both ways, because a rule must also be able to keep a test. Either way the listener
        // stays in the pool; only excludedBy tells the two apart.
        for (const bool excluded : {true, false}) {
            Study ruled = study;
            ruled.exclusions.*given.choice = excluded;
            // A new folder for each run, so that the pool sees just this one file.
            const tonarik::testing::TempFolder folder;
            Keep(folder.Path() / "x.json", given.test);
            const StudyPool pool = PoolStudy(ruled, folder.Path());
            ASSERT_EQ(pool.listeners.size(), 1U) << given.what;
            EXPECT_EQ(pool.listeners[0].excludedBy,
                      excluded ? std::optional(given.rule) : std::nullopt)
                << given.what << (excluded ? ", excluded" : ", counted");
        }
    }
}

TEST(StudyPool, JudgesATestPlayedWithoutSoundAndClaimsNothingOfOneBrokenOff) {
    Study study = SmallStudy();
    // With every rule off neither test is left out, and what remains to check is the verdict
    // itself.
    study.exclusions = {false, false, false, false};
    // 5 of 5 in the first two classes and nothing after them, so the walk up the ladder ends at
    // index 1, counted from zero.
    const KeptTest hearing = ListenerTest(study, "x", {5, 5, 0, 0, 0, 0, 0, 0, 0, 0});
    const struct {
        const char* what;
        KeptTest test;
        std::optional<int> shownUpTo;
    } cases[] = {
        {"through no device", Changed(hearing, [](TestRecord& record) { record.output.reset(); }),
         1},
        {"broken off after two classes",
         Changed(hearing,
                 [](TestRecord& record) {
                     // Ten trials are two classes of five. The listener passed both, yet a test
                     // broken off gets no verdict, even when the study counts it.
                     record.trials.resize(10);
                     record.interrupted = true;
                 }),
         std::nullopt},
    };
    for (const auto& given : cases) {
        const tonarik::testing::TempFolder folder;
        Keep(folder.Path() / "x.json", given.test);
        const StudyPool pool = PoolStudy(study, folder.Path());
        ASSERT_EQ(pool.listeners.size(), 1U) << given.what;
        // Compares optionals, so an empty verdict is told apart from index 0, the first class.
        EXPECT_EQ(pool.listeners[0].verdict.heardUpTo, given.shownUpTo) << given.what;
    }
}

}  // namespace
}  // namespace tonarik::study
