// Writes a small study's file and its listeners' kept tests into the folder
// given: study.tonarik-badanie, and under wyniki/ four listeners' tests, a
// copy of one of them, another study's test and a damaged file, for the
// command's checks and scripts/study-report-check.py.

#include <QCoreApplication>

#include <cstdio>
#include <fstream>

#include "samples/utf8_path.h"
#include "tests/study/study_results.h"

int main(int argc, char** argv) {
    using namespace tonarik::study;
    using namespace tonarik::study::testing;
    const QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_study_results FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder =
        tonarik::PathFromUtf8(QCoreApplication::arguments().at(1).toStdString());
    const Study study = SmallStudy();
    std::ofstream(folder / "study.tonarik-badanie", std::ios::binary) << *StudyToJson(study);
    const std::filesystem::path results = folder / "wyniki";
    const tonarik::KeptTest first = ListenerTest(study, "a", {5, 5, 5, 0, 1, 2, 3, 4, 0, 2});
    Keep(results / "a.json", first);
    Keep(results / "copies" / "a.json", first);
    Keep(results / "b.json", ListenerTest(study, "b", {5, 5, 0, 5, 5, 5, 5, 5, 5, 2}));
    Keep(results / "c.json", ListenerTest(study, "c", {5, 4, 5, 5, 0, 0, 0, 0, 0, 2}));
    Keep(results / "d.json", ListenerTest(study, "d", {4, 5, 5, 5, 5, 5, 5, 5, 5, 2}));
    Keep(results / "other.json",
         Changed(first, [](tonarik::TestRecord& record) { record.study->id = "another"; }));
    std::ofstream(results / "damaged.json", std::ios::binary) << "{\"format\": \"tonarik-";
    return 0;
}
