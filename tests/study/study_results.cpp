/*
 * Builds listeners' kept tests of a study and writes them as results files. Each test starts as a
 * plain record of right answers per class, takes on the study's details, and is summarized again
 * after a change, so its summary follows its record.
 */
#include "tests/study/study_results.h"

#include <fstream>

#include "tests/support/kept_fixtures.h"

namespace tonarik::study::testing {

Study SmallStudy() {
    Study study;
    study.id = "5d1c0c8e-2f0e-4a43-8f0c-3b7a9e21d4c6";
    study.name = "Czy słychać MP3?";
    study.settings = {5, 5, false, false, Codec::Mp3};
    study.sets = {{"Demo", {{"wav.wav", std::string(64, 'a')}, {"032.mp3", std::string(64, 'b')}}}};
    return study;
}

KeptTest ListenerTest(const Study& study, const std::string& pseudonym,
                      const std::array<int, ClassCount>& right, const std::string& started) {
    TestRecord record = app::testing::TestWithRight(study.settings.trialsPerClass, right).record;
    record.started = started;
    record.finished = started;
    record.playSeconds = study.settings.playSeconds;
    // The study's sets are copied in, so later changes to `study` leave this test as it was.
    record.study = TestStudy{study.id, study.name, pseudonym, study.sets};
    return SummarizeRecord(std::move(record));
}

KeptTest Changed(const KeptTest& test, void (*change)(TestRecord&)) {
    TestRecord record = test.record;
    change(record);
    return SummarizeRecord(std::move(record));
}

void Keep(const std::filesystem::path& path, const KeptTest& test) {
    std::filesystem::create_directories(path.parent_path());
    // value() throws std::bad_optional_access when TestToJson gives nothing.
    const std::optional<QByteArray> json = TestToJson(test);
    std::ofstream(path, std::ios::binary) << json.value().toStdString();
}

}  // namespace tonarik::study::testing
