// Kept tests on the disk: each in a file of its own, listed newest first.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "platform/whole_file.h"
#include "results/kept_test.h"
#include "results/parallel_reading.h"
#include "results/whole_file.h"
#include "samples/utf8_path.h"

namespace tonarik {

using namespace Qt::StringLiterals;

namespace {

// A results file of 100 trials per class is about 250 KB.
constexpr std::uintmax_t LargestResultsFile = 16 * 1024 * 1024;

// A temporary file a writer stopped mid-way left: one this old is nobody's
// at work (writing a kept test takes a fraction of a second).
constexpr auto StaleAfter = std::chrono::minutes(10);

}  // namespace

std::optional<QString> SaveKeptTest(const QString& folder, const KeptTest& test,
                                    const QDateTime& finished) {
    if (!QDir().mkpath(folder)) {
        return std::nullopt;
    }
    // Kept already, by a program stopped before it could let the test's
    // in-progress file go.
    if (std::optional<QString> kept = FindKeptTest(folder, test.record)) {
        return kept;
    }
    const std::optional<QByteArray> text = TestToJson(test);
    // Read back before anything is written: a file no reader would list
    // is a test lost.
    const std::optional<KeptTest> readBack = text ? TestFromJson(*text) : std::nullopt;
    if (!readBack || !SameTest(readBack->record, test.record)) {
        return std::nullopt;
    }
    const QString stem = folder + u"/tonarik-"_s + finished.toString(u"yyyyMMdd-HHmmss"_s);
    const auto pathOf = [&stem](int copy) {
        return copy == 1 ? stem + u".json"_s : stem + u'-' + QString::number(copy) + u".json"_s;
    };
    // Written whole under a temporary name, then given the first free name
    // in one step: two programs finishing in the same second never share
    // one, and a program stopped on the way leaves no empty results file.
    std::optional<platform::StagedFile> staged = platform::StagedFile::Write(
        PathFromUtf8(pathOf(1).toStdString()),
        std::string_view(text->constData(), static_cast<std::size_t>(text->size())));
    if (!staged) {
        return std::nullopt;
    }
    for (int copy = 1; copy <= 10000; ++copy) {
        switch (staged->PlaceAsNew(PathFromUtf8(pathOf(copy).toStdString()))) {
            case platform::StagedFile::Placing::Placed:
                return pathOf(copy);
            case platform::StagedFile::Placing::NameTaken:
                continue;
            case platform::StagedFile::Placing::Failed:
                return std::nullopt;
        }
    }
    return std::nullopt;
}

void ClearLeftoverFiles(const QString& folder) {
    std::error_code error;
    const auto now = std::filesystem::file_time_type::clock::now();
    for (std::filesystem::directory_iterator entry(PathFromUtf8(folder.toStdString()), error), end;
         !error && entry != end; entry.increment(error)) {
        const std::string name = PathToUtf8(entry->path().filename());
        std::error_code fileError;
        if (!name.starts_with("tonarik-") || !entry->is_regular_file(fileError)) {
            continue;
        }
        const auto written = entry->last_write_time(fileError);
        if (fileError || now - written < StaleAfter) {
            continue;  // perhaps another program's, at work right now
        }
        // A temporary file of ours, or the empty name earlier versions took
        // before writing.
        const bool leftover = (name.find(".json.") != std::string::npos &&
                               platform::IsTemporaryName(entry->path())) ||
                              (name.ends_with(".json") && entry->file_size(fileError) == 0);
        if (leftover && !fileError) {
            std::filesystem::remove(entry->path(), fileError);
        }
    }
}

bool SameTest(const TestRecord& a, const TestRecord& b) {
    return a.started == b.started && a.mode == b.mode && a.trialsPerClass == b.trialsPerClass &&
           a.trials == b.trials;
}

std::optional<QString> FindKeptTest(const QString& folder, const TestRecord& record) {
    // A file's start time stands in its first few hundred bytes: only a file
    // that has this test's is read whole.
    const std::string started = "\"started\": \"" + record.started + '"';
    for (const std::filesystem::path& file : KeptTestFiles(folder)) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) {
            continue;  // a FIFO would block
        }
        std::ifstream stream(file, std::ios::binary);
        std::string head(4096, '\0');
        stream.read(head.data(), static_cast<std::streamsize>(head.size()));
        head.resize(static_cast<std::size_t>(stream.gcount()));
        if (head.find(started) == std::string::npos) {
            continue;
        }
        if (std::optional<StoredTest> stored = ReadKeptTest(file);
            stored && SameTest(stored->test.record, record)) {
            // Named as SaveKeptTest names it, separators too.
            return folder + u'/' + QFileInfo(stored->path).fileName();
        }
    }
    return std::nullopt;
}

namespace {

// Newest first: by the time in the name, then by the copy number ("-2",
// "-3"...) of tests that ended in the same second.
void SortNewestFirst(std::vector<std::filesystem::path>& files) {
    const auto key = [](const std::filesystem::path& file) {
        const std::string stem = PathToUtf8(file.filename().replace_extension());
        const std::size_t copy = stem.find('-', 23);  // after "tonarik-YYYYMMDD-HHMMSS"
        int number = 1;
        if (copy != std::string::npos) {
            number = QByteArray::fromStdString(stem.substr(copy + 1)).toInt();
        }
        return std::pair(stem.substr(0, copy), number);
    };
    std::ranges::stable_sort(files,
                             [&key](const auto& a, const auto& b) { return key(b) < key(a); });
}

}  // namespace

QString DiscardedFolder(const QString& resultsFolder) {
    return resultsFolder + QStringLiteral("/odrzucone");
}

std::vector<std::filesystem::path> HistoryFiles(const QString& resultsFolder) {
    std::vector<std::filesystem::path> files = KeptTestFiles(resultsFolder);
    const std::vector<std::filesystem::path> discarded =
        KeptTestFiles(DiscardedFolder(resultsFolder));
    files.insert(files.end(), discarded.begin(), discarded.end());
    SortNewestFirst(files);
    return files;
}

std::vector<std::filesystem::path> KeptTestFiles(const QString& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(PathFromUtf8(folder.toStdString()), error), end;
         !error && entry != end; entry.increment(error)) {
        // Names are compared as UTF-8 bytes so that a name that is not UTF-8
        // is still listed.
        const std::string name = PathToUtf8(entry->path().filename());
        if (name.starts_with("tonarik-") && name.ends_with(".json")) {
            files.push_back(entry->path());
        }
    }
    SortNewestFirst(files);
    return files;
}

std::optional<StoredTest> ReadKeptTest(const std::filesystem::path& file) {
    // Never more than a results file can hold, whatever it claims.
    const std::optional<std::string> bytes = platform::ReadWholeFile(file, LargestResultsFile);
    if (!bytes) {
        return std::nullopt;
    }
    std::optional<KeptTest> test = TestFromJson(QByteArray::fromStdString(*bytes));
    if (!test) {
        return std::nullopt;
    }
    return StoredTest{QString::fromStdString(PathToUtf8(file)), std::move(*test)};
}

std::vector<StoredTest> ListKeptTests(const QString& folder) {
    const std::vector<std::filesystem::path> files = KeptTestFiles(folder);
    std::vector<std::optional<StoredTest>> read(files.size());
    ReadInParallel(files.size(), [&](std::size_t at) { read[at] = ReadKeptTest(files[at]); });
    std::vector<StoredTest> tests;
    for (std::optional<StoredTest>& test : read) {
        if (test) {
            tests.push_back(std::move(*test));
        }
    }
    return tests;
}

}  // namespace tonarik
