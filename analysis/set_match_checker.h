#pragma once

#include <QObject>
#include <QString>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "analysis/measured_files.h"
#include "decoding/file_match.h"
#include "engine/codec_ladder.h"
#include "engine/listening_record.h"
#include "samples/sample_catalogue.h"

namespace tonarik::analysis {

// Which sets' files line up with their originals. Each set the catalogue
// lists is measured on a thread of the checker's own (its class files
// against wav.wav over a test's 20 s), each file once for as long as its
// and the original's contents stay the same, kept between runs in
// `measuredFile`; the window is told as each set is done. A set with a file
// that holds no sound the program can read is said to be unreadable (the
// test leaves it out when it draws it).
class SetMatchChecker final : public QObject {
    Q_OBJECT

  public:
    explicit SetMatchChecker(std::filesystem::path measuredFile, QObject* parent = nullptr);
    ~SetMatchChecker() override;
    SetMatchChecker(const SetMatchChecker&) = delete;
    SetMatchChecker& operator=(const SetMatchChecker&) = delete;

    // Measures every set `catalogue` lists now, in its order; what was
    // measured of an earlier listing is dropped.
    void Measure(const SampleCatalogue& catalogue);

    // Whether sets of the last listing are still being measured.
    [[nodiscard]] bool Measuring() const { return measured_ < listed_; }
    [[nodiscard]] int MeasuredCount() const { return measured_; }
    [[nodiscard]] int ListedCount() const { return listed_; }
    // Whether `set` has been measured.
    [[nodiscard]] bool Measured(const std::string& set) const;
    // Each question is of the files a test of `codec` plays: its ladder's,
    // FLAC.flac and wav.wav.
    // `set`'s file that gives a cue; none when it is not measured yet or its
    // files line up.
    [[nodiscard]] std::optional<MismatchedSet> MismatchOf(const std::string& set,
                                                          Codec codec) const;
    // `set`'s first file that holds no sound the program can read; none when
    // it is not measured yet or every file decodes.
    [[nodiscard]] std::optional<std::string> UnreadableFileOf(const std::string& set,
                                                              Codec codec) const;
    // `set`'s files that play moved or brought to level to line up with
    // wav.wav, in the ladder's order; none when it is not measured yet. A
    // file that gives a cue all the same plays as it is.
    [[nodiscard]] std::vector<LinedFile> LinedFilesOf(const std::string& set, Codec codec) const;

  Q_SIGNALS:
    void SetMeasured(const QString& set);
    void AllMeasured();

  private:
    // What measuring one of a set's files came to.
    struct FileCheck {
        std::string file;
        std::optional<MismatchedSet> mismatch;
        std::optional<std::string> unreadable;  // this file, or wav.wav
        decoding::Lining lining;                // of a file that gives no cue
    };
    // What measuring a set came to, file by file in the ladders' order.
    struct SetCheck {
        std::vector<FileCheck> files;
    };
    struct SetFiles {
        std::string name;
        std::filesystem::path reference;
        std::vector<std::pair<std::string, std::filesystem::path>> files;
    };
    // The files of `codec`'s test in `set`'s check; none when not measured.
    [[nodiscard]] std::vector<const FileCheck*> ChecksOf(const std::string& set, Codec codec) const;
    // The first of them with a finding.
    [[nodiscard]] const FileCheck* FirstFinding(const std::string& set, Codec codec) const;
    struct Job {
        int listing = 0;
        SetFiles set;
    };
    void Work(const std::stop_token& stop);
    // `file` against `reference` as last measured (their contents the
    // same), or measured now against
    // `read` (the reference read on first need; nothing inside when it does
    // not decode), which `measuredNow` then says.
    [[nodiscard]] std::optional<decoding::FileMatch> MatchOnce(
        const std::filesystem::path& reference, const FileDigest& referenceDigest,
        const std::filesystem::path& file,
        std::optional<std::optional<decoding::ReferenceMatch>>& read, bool& measuredNow,
        const decoding::ReferenceMatch::Cancelled& cancelled);
    // The thread's own: what `set`'s files came to.
    [[nodiscard]] SetCheck CheckSet(const SetFiles& set, int listing, bool& measuredNow,
                                    const std::stop_token& stop);
    void Done(int listing, const std::string& set, SetCheck check);

    // The window's side.
    int listing_ = 0;
    int listed_ = 0;
    int measured_ = 0;
    std::vector<std::string> order_;
    std::map<std::string, SetCheck> results_;

    // Shared with the thread.
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> jobs_;
    int current_ = 0;  // the listing the thread works for

    // The thread's own: what each file came to, read from and written to
    // `measuredFile_`.
    const std::filesystem::path measuredFile_;
    MeasuredFiles known_;

    std::jthread thread_;  // last: stopped and joined first
};

}  // namespace tonarik::analysis
