// A study handed out with its sets: the zip holds the study and its sets'
// files; a listener gets the sets they lack added under the study's name,
// never over a set of their own, each file checked against its hash, and
// nothing in the archive names a path that is written.

#include "study/study_package.h"

#include <gtest/gtest.h>

#include <variant>

#include "study/study_maker.h"
#include "study/zip_file.h"
#include "tests/support/temp_folder.h"

namespace tonarik::study {
namespace {

class StudyPackageTest : public ::testing::Test {
  protected:
    // A set of MP3 files as bytes only: nothing here decodes them.
    void WriteSet(const std::string& samples, const std::string& set, const std::string& bytes) {
        for (const std::string& file : SoundFilesOf(Codec::Mp3)) {
            folder_.WriteFile(samples + "/" + set + "/" + file, bytes + " " + file);
        }
    }
    void WriteCatalogue(const std::string& samples, const std::string& sets) {
        folder_.WriteFile(samples + "/config.ini", "[SampleFolder]\n" + sets);
    }
    [[nodiscard]] SampleCatalogue CatalogueOf(const std::string& samples) const {
        SampleCatalogue catalogue({folder_.Path() / samples});
        static_cast<void>(catalogue.LoadSampleConfig());
        return catalogue;
    }
    // The organiser's study of their set Pop, handed out as a package.
    Study MakePackage() {
        WriteSet("organiser", "Pop", "organiser's Pop");
        WriteCatalogue("organiser", "Pop\n");
        StudyRequest request;
        request.name = "Klasa 3b";
        request.sets = {"Pop"};
        const auto made = MakeStudy(request, CatalogueOf("organiser"));
        const Study study = std::get<Study>(made);
        EXPECT_TRUE(WriteStudyPackage(package_, study, CatalogueOf("organiser")));
        return study;
    }
    // The study's sets added for the listener whose samples are in
    // listener/.
    std::variant<Study, PackageProblem> AddForListener(const Study& study) {
        return AddPackagedSets(package_, study, CatalogueOf("listener"),
                               folder_.Path() / "listener");
    }

    tonarik::testing::TempFolder folder_;
    std::filesystem::path package_ = folder_.Path() / "klasa.zip";
};

TEST_F(StudyPackageTest, HoldsTheStudyAndAddsItsSetUnderItsNameNeverOverTheListeners) {
    const Study study = MakePackage();
    EXPECT_TRUE(IsZipFile(package_));
    EXPECT_EQ(ReadPackagedStudy(package_), study);

    // A listener with a Pop of their own.
    WriteSet("listener", "Pop", "listener's Pop");
    WriteCatalogue("listener", "Pop\n");
    const auto added = AddForListener(study);
    ASSERT_TRUE(std::holds_alternative<Study>(added));
    const Study& local = std::get<Study>(added);
    ASSERT_EQ(local.sets.size(), 1U);
    EXPECT_EQ(local.sets[0].name, "Klasa 3b – Pop");
    EXPECT_EQ(local.sets[0].files, study.sets[0].files);
    const SampleCatalogue after = CatalogueOf("listener");
    EXPECT_EQ(after.SampleSets(), (std::vector<std::string>{"Pop", "Klasa 3b – Pop"}));
    EXPECT_FALSE(FirstDifferingFile(after, local.sets[0]).has_value());
    EXPECT_TRUE(FirstDifferingFile(after, study.sets[0]).has_value()) << "their own Pop stays";

    // Opened again: the set added before is the study's.
    const auto again = AddForListener(study);
    EXPECT_EQ(std::get<Study>(again).sets[0].name, "Klasa 3b – Pop");
    EXPECT_EQ(CatalogueOf("listener").SampleSets().size(), 2U);
}

TEST_F(StudyPackageTest, PlaysASetTheListenerHasAsItIsAndNumbersANameTakenByAnother) {
    const Study study = MakePackage();
    // The study's own Pop, and another set already under the study's name.
    WriteSet("listener", "Pop", "organiser's Pop");
    WriteSet("listener", "Klasa 3b – Pop", "something else");
    WriteCatalogue("listener", "Pop\nKlasa 3b – Pop\n");
    EXPECT_EQ(std::get<Study>(AddForListener(study)).sets[0].name, "Pop");

    WriteSet("listener", "Pop", "listener's Pop");
    EXPECT_EQ(std::get<Study>(AddForListener(study)).sets[0].name, "Klasa 3b – Pop 2");
}

// Packages no organiser's command writes: each refused, naming the file at
// fault, with nothing listed and nothing written outside the samples folder.
TEST_F(StudyPackageTest, RefusesWhatTheStudyDoesNotHoldAndWritesNowhereElse) {
    const Study study = MakePackage();
    const auto packaged = [this](const Study& inside,
                                 const std::function<std::string(const std::string&)>& bytes) {
        ZipWriter zip(package_);
        zip.AddBytes(std::string(PackagedStudyName), *StudyToJson(inside));
        for (const HashedSet& set : inside.sets) {
            for (const HashedFile& file : set.files) {
                const std::string entry = "zestawy/" + set.name + "/" + file.file;
                if (const std::string data = bytes(entry); !data.empty()) {
                    zip.AddBytes(entry, data);
                }
            }
        }
        ASSERT_TRUE(zip.Commit());
    };
    const auto original = [this](const std::string& entry) {
        ZipReader zip(folder_.Path() / "original.zip");
        return zip.Read(entry, 1 << 20).value_or(std::string());
    };
    std::filesystem::copy_file(package_, folder_.Path() / "original.zip");
    Study outside = study;
    outside.sets[0].files[1].file = "../../poza.mp3";
    Study hostileName = study;
    hostileName.sets[0].name = "../../poza";

    const struct {
        const char* what;
        Study inside;
        std::function<std::string(const std::string&)> bytes;
    } cases[] = {
        {"a file missing", study,
         [&](const std::string& entry) {
             return entry.ends_with("096.mp3") ? std::string() : original(entry);
         }},
        {"a file other than the study's", study,
         [&](const std::string& entry) {
             return entry.ends_with("096.mp3") ? std::string("changed") : original(entry);
         }},
        {"a file the test does not play, named to climb out", outside,
         [&](const std::string& entry) {
             return entry.ends_with("poza.mp3") ? std::string("x") : original(entry);
         }},
    };
    for (const auto& given : cases) {
        packaged(given.inside, given.bytes);
        const auto added = AddForListener(given.inside);
        ASSERT_TRUE(std::holds_alternative<PackageProblem>(added)) << given.what;
        EXPECT_EQ(std::get<PackageProblem>(added).kind, PackageProblem::Kind::Damaged)
            << given.what;
        EXPECT_TRUE(CatalogueOf("listener").SampleSets().empty()) << given.what;
        std::error_code error;
        EXPECT_FALSE(std::filesystem::exists(folder_.Path().parent_path() / "poza.mp3", error));
        EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "poza.mp3", error));
    }

    // A set named to climb out is added under its name's letters, inside.
    packaged(hostileName, [&](const std::string& entry) {
        return original("zestawy/Pop/" + entry.substr(entry.rfind('/') + 1));
    });
    const auto added = AddForListener(hostileName);
    ASSERT_TRUE(std::holds_alternative<Study>(added));
    EXPECT_EQ(std::get<Study>(added).sets[0].name, "Klasa 3b – ....poza");
    EXPECT_EQ(CatalogueOf("listener").SampleSets(),
              std::vector<std::string>{"Klasa 3b – ....poza"});
}

}  // namespace
}  // namespace tonarik::study
