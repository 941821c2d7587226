/*
 * Runs PrepareTrial over sample folders laid out on disk and checks that it yields a pair of files
 * or a reason for having none. A case goes through config.ini, a catalogue loaded from it and a
 * generator with a fixed seed. The expected paths are worked out from the kind the trial reports,
 * so the checks hold whichever kind is drawn.
 */
#include "samples/trial_preparation.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/quality_classes.h"
#include "engine/trial_kinds.h"
#include "tests/support/temp_folder.h"

namespace tonarik {
namespace {

TEST(PrepareTrial, GivesThePairOfTheDrawnKindOrWhyTheTrialStalls) {
    using Folder = testing::TempFolder;
    const auto writeSet = [](const Folder& folder, const std::string& name, bool withClass2,
                             bool withReference) {
        folder.MakeFolder(name);
        for (int i = 0; i < ClassCount; ++i) {
            if (i != 2 || withClass2) {
                folder.WriteFile(name + "/" + std::string(ClassFiles[i]), "x");
            }
        }
        if (withReference) {
            folder.WriteFile(name + "/wav.wav", "x");
        }
    };
    struct Case {
        const char* what;
        std::function<void(const Folder&)> make;
        int classIndex;
        TrialStall stall;
    };
    // Usability depends on the class asked for: a set lacking the file of class 2 still serves
    // class 3 and stalls only class 2 here, while a missing wav.wav stalls class 0 although its
    // class file is present.
    const Case cases[] = {
        {"a full set", [&](const Folder& f) { writeSet(f, "Pop", true, true); }, 0,
         TrialStall::None},
        {"a full set, last class", [&](const Folder& f) { writeSet(f, "Pop", true, true); }, 9,
         TrialStall::None},
        {"a set without the class file, other class",
         [&](const Folder& f) { writeSet(f, "Pop", false, true); }, 3, TrialStall::None},
        {"a set without the class file", [&](const Folder& f) { writeSet(f, "Pop", false, true); },
         2, TrialStall::NoUsableSet},
        {"a set without the reference", [&](const Folder& f) { writeSet(f, "Pop", true, false); },
         0, TrialStall::NoUsableSet},
        {"no folder for the listed set", [](const Folder&) {}, 0, TrialStall::NoUsableSet},
    };
    for (const Case& c : cases) {
        Folder folder;
        // Pop is listed whatever the case makes, so loading succeeds even where no folder exists
        // and the stall has to come from PrepareTrial.
        folder.WriteFile("config.ini", "[SampleFolder]\nPop\n");
        c.make(folder);
        SampleCatalogue catalogue(folder.Path());
        ASSERT_EQ(catalogue.LoadSampleConfig(), CatalogueLoad::Loaded);
        RandomGenerator generator(7);
        const PreparedTrial trial = PrepareTrial(catalogue, Codec::Mp3, c.classIndex, generator);
        EXPECT_EQ(trial.stall, c.stall) << c.what;
        if (c.stall != TrialStall::None) {
            // A stalled trial has no files to compare, so the path checks below are skipped.
            EXPECT_EQ(trial.kind, NoTrialKind) << c.what << ": no kind without a set";
            continue;
        }
        EXPECT_EQ(trial.set, "Pop") << c.what;
        const SlotFiles files = TrialFiles(trial.kind, c.classIndex, Codec::Mp3);
        EXPECT_EQ(trial.pathA, folder.Path() / "Pop" / files.fileA) << c.what;
        EXPECT_EQ(trial.pathB, folder.Path() / "Pop" / files.fileB) << c.what;
    }
}

}  // namespace
}  // namespace tonarik
