#include "analysis/set_match_checker.h"

#include <QMetaObject>

#include <algorithm>
#include <utility>

#include "engine/quality_classes.h"

namespace tonarik::analysis {

SetMatchChecker::SetMatchChecker(std::filesystem::path measuredFile, QObject* parent)
    : QObject(parent),
      measuredFile_(std::move(measuredFile)),
      thread_([this](const std::stop_token& stop) { Work(stop); }) {}

SetMatchChecker::~SetMatchChecker() {
    thread_.request_stop();
    wake_.notify_all();
}

void SetMatchChecker::Measure(const SampleCatalogue& catalogue) {
    // The catalogue is the window's: its files are looked up here, and only
    // paths go to the thread.
    std::vector<SetFiles> sets;
    for (const std::string& name : catalogue.SampleSets()) {
        SetFiles set{name, {}, {}};
        if (const auto reference = catalogue.SetFile(name, ReferenceFile)) {
            set.reference = *reference;
            const auto flac = catalogue.SetFile(name, FlacFile);
            for (const CodecLadder& ladder : CodecLadders()) {
                for (int i = 0; i < LossyClassCountOf(ladder.codec); ++i) {
                    const std::string file = ClassFileOf(ladder.codec, i);
                    if (const auto path = catalogue.SetFile(name, file)) {
                        set.files.emplace_back(file, *path);
                    }
                }
            }
            if (flac) {
                set.files.emplace_back(std::string(FlacFile), *flac);
            }
        }
        sets.push_back(std::move(set));
    }
    ++listing_;
    listed_ = static_cast<int>(sets.size());
    measured_ = 0;
    order_.clear();
    results_.clear();
    {
        std::lock_guard lock(mutex_);
        jobs_.clear();
        current_ = listing_;
        for (SetFiles& set : sets) {
            order_.push_back(set.name);
            jobs_.push_back({listing_, std::move(set)});
        }
    }
    wake_.notify_all();
    if (listed_ == 0) {
        Q_EMIT AllMeasured();
    }
}

bool SetMatchChecker::Measured(const std::string& set) const {
    return results_.contains(set);
}

std::vector<const SetMatchChecker::FileCheck*> SetMatchChecker::ChecksOf(const std::string& set,
                                                                         Codec codec) const {
    std::vector<const FileCheck*> checks;
    const auto found = results_.find(set);
    if (found == results_.end()) {
        return checks;
    }
    const std::string extension(LadderOf(codec).extension);
    for (const FileCheck& check : found->second.files) {
        if (check.file == FlacFile || check.file.ends_with(extension)) {
            checks.push_back(&check);
        }
    }
    return checks;
}

const SetMatchChecker::FileCheck* SetMatchChecker::FirstFinding(const std::string& set,
                                                                Codec codec) const {
    for (const FileCheck* check : ChecksOf(set, codec)) {
        if (check->mismatch || check->unreadable) {
            return check;
        }
    }
    return nullptr;
}

std::vector<LinedFile> SetMatchChecker::LinedFilesOf(const std::string& set, Codec codec) const {
    std::vector<LinedFile> lined;
    for (const FileCheck* check : ChecksOf(set, codec)) {
        if (check->lining.Changes()) {
            lined.push_back({set, check->file, check->lining.frames, check->lining.gainDecibels});
        }
    }
    return lined;
}

std::optional<MismatchedSet> SetMatchChecker::MismatchOf(const std::string& set,
                                                         Codec codec) const {
    const FileCheck* finding = FirstFinding(set, codec);
    return finding != nullptr ? finding->mismatch : std::nullopt;
}

std::optional<std::string> SetMatchChecker::UnreadableFileOf(const std::string& set,
                                                             Codec codec) const {
    const FileCheck* finding = FirstFinding(set, codec);
    return finding != nullptr ? finding->unreadable : std::nullopt;
}

void SetMatchChecker::Work(const std::stop_token& stop) {
    known_ = ReadMeasuredFiles(measuredFile_);
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        bool measuredNow = false;
        const SetCheck check = CheckSet(job.set, job.listing, measuredNow, stop);
        if (stop.stop_requested()) {
            return;
        }
        if (measuredNow) {
            // Not written: measured again next time, which costs only time.
            (void)WriteMeasuredFiles(measuredFile_, known_);
        }
        QMetaObject::invokeMethod(
            this,
            [this, listing = job.listing, name = job.set.name, check] {
                Done(listing, name, check);
            },
            Qt::QueuedConnection);
    }
}

namespace {

// What the window says of a file whose match gives a cue: the original
// itself when it holds less than its classes, and only the figures that
// give the cue (a lag or a level that lining up mends is none).
MismatchedSet MismatchFrom(const std::string& file, const decoding::FileMatch& match) {
    if (match.referenceChannels < match.fileChannels || match.referenceBandHz < match.fileBandHz) {
        MismatchedSet poorer{std::string(ReferenceFile)};
        poorer.referenceChannels = match.referenceChannels;
        poorer.fileChannels = match.fileChannels;
        poorer.referenceBandHz = match.referenceBandHz;
        poorer.fileBandHz = match.fileBandHz;
        return poorer;
    }
    MismatchedSet mismatch{file};
    if (match.missingFrames > decoding::MaxMissingFrames) {
        mismatch.missingFrames = match.missingFrames;
    }
    // At a lag not to be trusted, the figures lined up by it mean nothing.
    mismatch.uncertainLag = decoding::LagUncertain(match);
    if (mismatch.uncertainLag) {
        return mismatch;
    }
    if (decoding::LagBeyondLining(match)) {
        mismatch.lagFrames = match.lagFrames;
    }
    if (decoding::LevelBeyondLining(match)) {
        mismatch.levelDecibels = match.levelDecibels;
    }
    mismatch.clippedSamples = match.clippedSamples;
    return mismatch;
}

}  // namespace

SetMatchChecker::SetCheck SetMatchChecker::CheckSet(const SetFiles& set, int listing,
                                                    bool& measuredNow,
                                                    const std::stop_token& stop) {
    SetCheck check;
    if (set.reference.empty()) {
        return check;  // not in the catalogue's folder: drawing the set says so
    }
    // Given up at once, inside a decoding too, when the program goes or a
    // newer listing makes this one's result worthless.
    const decoding::ReferenceMatch::Cancelled cancelled = [this, &stop, listing] {
        if (stop.stop_requested()) {
            return true;
        }
        std::lock_guard lock(mutex_);
        return current_ != listing;
    };
    // Read once for the set, and only when a file is not known yet.
    std::optional<std::optional<decoding::ReferenceMatch>> reference;
    const FileDigest referenceDigest = DigestOf(set.reference, cancelled);
    for (const auto& [file, path] : set.files) {
        if (cancelled()) {
            return check;
        }
        const std::optional<decoding::FileMatch> match =
            MatchOnce(set.reference, referenceDigest, path, reference, measuredNow, cancelled);
        if (cancelled()) {
            return check;  // what was decoded is not a measurement
        }
        if (!match) {
            // Which of the two holds no sound: the reference, read now if
            // what was kept answered for it.
            if (!reference) {
                reference = decoding::ReferenceMatch::Read(set.reference, 20 * decoding::OutputRate,
                                                           cancelled);
                if (cancelled()) {
                    return check;
                }
            }
            const bool referenceUnread = !*reference;
            if (referenceUnread) {
                // Every file of every test reads against it: none is heard.
                for (const auto& [each, _] : set.files) {
                    check.files.push_back({each, std::nullopt, std::string(ReferenceFile), {}});
                }
                return check;
            }
            check.files.push_back({file, std::nullopt, file, {}});
            continue;
        }
        if (decoding::GivesACue(*match)) {
            check.files.push_back({file, MismatchFrom(file, *match), std::nullopt, {}});
        } else {
            check.files.push_back({file, std::nullopt, std::nullopt, decoding::LiningOf(*match)});
        }
    }
    return check;
}

std::optional<decoding::FileMatch> SetMatchChecker::MatchOnce(
    const std::filesystem::path& reference, const FileDigest& referenceDigest,
    const std::filesystem::path& file, std::optional<std::optional<decoding::ReferenceMatch>>& read,
    bool& measuredNow, const decoding::ReferenceMatch::Cancelled& cancelled) {
    const FileDigest fileDigest = DigestOf(file, cancelled);
    const auto key = std::pair{reference, file};
    if (const auto found = known_.find(key); found != known_.end() &&
                                             found->second.reference == referenceDigest &&
                                             found->second.file == fileDigest) {
        return found->second.match;
    }
    if (!read) {
        read = decoding::ReferenceMatch::Read(reference, 20 * decoding::OutputRate, cancelled);
        if (cancelled()) {
            read.reset();  // not read, only given up
            return std::nullopt;
        }
    }
    std::optional<decoding::FileMatch> match =
        *read ? (*read)->MatchFile(file, cancelled) : std::nullopt;
    // Kept only for files whose contents are known and measured whole:
    // anything else (a file that cannot be read now, a measuring given up)
    // is measured again next time.
    if (cancelled()) {
        return std::nullopt;
    }
    if (!referenceDigest.hash.empty() && !fileDigest.hash.empty()) {
        known_[key] = {referenceDigest, fileDigest, match};
        measuredNow = true;
    } else {
        known_.erase(key);
    }
    return match;
}

void SetMatchChecker::Done(int listing, const std::string& set, SetCheck check) {
    if (listing != listing_) {
        return;
    }
    results_[set] = std::move(check);
    ++measured_;
    Q_EMIT SetMeasured(QString::fromStdString(set));
    if (!Measuring()) {
        Q_EMIT AllMeasured();
    }
}

}  // namespace tonarik::analysis
