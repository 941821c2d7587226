// Kept tests on the disk: each in a file of its own, listed newest first.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

#include "results/kept_test.h"
#include "results/whole_file.h"
#include "samples/utf8_path.h"

namespace tonarik {

using namespace Qt::StringLiterals;

namespace {

// A results file of 100 trials per class is about 250 KB.
constexpr qint64 LargestResultsFile = 16 * 1024 * 1024;

// Takes `path` for this writer alone: created empty, refused when it exists,
// so two programs finishing in the same second never share a name.
bool ReserveName(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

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
    const QString stem = folder + u"/tonarik-"_s + finished.toString(u"yyyyMMdd-HHmmss"_s);
    QString path = stem + u".json"_s;
    for (int copy = 2; !ReserveName(path); ++copy) {
        // A name that is free yet cannot be made means the folder refuses us.
        if (!QFileInfo::exists(path) || copy > 10000) {
            return std::nullopt;
        }
        path = stem + u'-' + QString::number(copy) + u".json"_s;
    }
    const std::optional<QByteArray> text = TestToJson(test);
    // Read back before anything is written: a file no reader would list
    // is a test lost.
    const std::optional<KeptTest> readBack = text ? TestFromJson(*text) : std::nullopt;
    if (!readBack || !SameTest(readBack->record, test.record) || !WriteWholeFile(path, *text)) {
        QFile::remove(path);
        return std::nullopt;
    }
    return path;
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
    // Newest first: by the time in the name, then by the copy number
    // ("-2", "-3"...) of tests that ended in the same second.
    const auto key = [](const std::filesystem::path& file) {
        const std::string stem = PathToUtf8(file.filename().replace_extension());
        const std::size_t copy = stem.find('-', 23);  // after "tonarik-YYYYMMDD-HHMMSS"
        int number = 1;
        if (copy != std::string::npos) {
            number = QByteArray::fromStdString(stem.substr(copy + 1)).toInt();
        }
        return std::pair(stem.substr(0, copy), number);
    };
    std::ranges::sort(files, [&key](const auto& a, const auto& b) { return key(b) < key(a); });
    return files;
}

std::optional<StoredTest> ReadKeptTest(const std::filesystem::path& file) {
    // Only a regular file (after links): a FIFO would block, a device never
    // end; and never more than a results file can hold, whatever it claims.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    QByteArray bytes;
    char block[64 * 1024];
    while (stream.read(block, sizeof block) || stream.gcount() > 0) {
        bytes.append(block, stream.gcount());
        if (bytes.size() > LargestResultsFile) {
            return std::nullopt;
        }
    }
    if (stream.bad()) {
        return std::nullopt;
    }
    std::optional<KeptTest> test = TestFromJson(bytes);
    if (!test) {
        return std::nullopt;
    }
    return StoredTest{QString::fromStdString(PathToUtf8(file)), std::move(*test)};
}

std::vector<StoredTest> ListKeptTests(const QString& folder) {
    const std::vector<std::filesystem::path> files = KeptTestFiles(folder);
    // Opening and parsing thousands of small files: every core takes a share.
    std::vector<std::optional<StoredTest>> read(files.size());
    std::atomic<std::size_t> next{0};
    {
        std::vector<std::jthread> readers;
        const unsigned count = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < count && i < files.size(); ++i) {
            readers.emplace_back([&] {
                for (std::size_t at = next++; at < files.size(); at = next++) {
                    read[at] = ReadKeptTest(files[at]);
                }
            });
        }
    }
    std::vector<StoredTest> tests;
    for (std::optional<StoredTest>& test : read) {
        if (test) {
            tests.push_back(std::move(*test));
        }
    }
    return tests;
}

}  // namespace tonarik
