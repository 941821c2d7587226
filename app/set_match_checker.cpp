/*
 * Measures on a background thread how the files of each sample set match the set's reference, and
 * keeps the outcomes for the owner to ask about. Measure turns the catalogue into queued jobs;
 * Work takes them one by one, MatchOnce reuses or makes each measurement, and Done receives the
 * outcome back on the object's thread. The queue and the current listing number are shared under
 * the mutex, the known matches belong to the worker, and the results are unlocked, so Measure and
 * the queries belong on the object's thread. Each Measure call starts a new listing, and outcomes
 * of earlier ones are dropped.
 */
#include "app/set_match_checker.h"

#include <QMetaObject>

#include <utility>

#include "engine/quality_classes.h"

namespace tonarik::app {

// The thread starts inside the initialiser list, so the members Work uses must be declared before
// thread_ in the class.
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
        // A set without its reference is queued with no files: it still counts as measured, with
        // no mismatch.
        SetFiles set{name, {}, {}};
        if (const auto reference = catalogue.SetFile(name, ClassFiles[ReferenceIndex])) {
            set.reference = *reference;
            for (int i = 0; i < ReferenceIndex; ++i) {
                const std::string_view file = ClassFiles[static_cast<std::size_t>(i)];
                if (const auto path = catalogue.SetFile(name, file)) {
                    set.files.emplace_back(std::string(file), *path);
                }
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
            // The name is copied before the set is moved into its job.
            order_.push_back(set.name);
            jobs_.push_back({listing_, std::move(set)});
        }
    }
    wake_.notify_all();
    // With no jobs Done will not run, so the end is announced here.
    if (listed_ == 0) {
        Q_EMIT AllMeasured();
    }
}

bool SetMatchChecker::Measured(const std::string& set) const {
    return results_.contains(set);
}

// Empty both for a set that matches and for one not measured yet; Measured tells them apart.
std::optional<MismatchedSet> SetMatchChecker::MismatchOf(const std::string& set) const {
    const auto found = results_.find(set);
    return found != results_.end() ? found->second : std::nullopt;
}

std::vector<std::pair<std::string, MismatchedSet>> SetMatchChecker::Mismatched() const {
    std::vector<std::pair<std::string, MismatchedSet>> mismatched;
    for (const std::string& set : order_) {
        if (const std::optional<MismatchedSet> mismatch = MismatchOf(set)) {
            mismatched.emplace_back(set, *mismatch);
        }
    }
    return mismatched;
}

void SetMatchChecker::Work(const std::stop_token& stop) {
    known_ = ReadMeasuredFiles(measuredFile_);
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            // False comes back only for a stop with an empty queue. With jobs left, the stop is
            // noticed in the file loop below.
            if (!wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        std::optional<MismatchedSet> mismatch;
        // Read once for the set, and only when a file is not known yet.
        std::optional<std::optional<audio::ReferenceMatch>> reference;
        bool measuredNow = false;
        for (const auto& [file, path] : job.set.files) {
            if (stop.stop_requested()) {
                return;
            }
            {
                // A newer listing makes this one's result worthless.
                std::lock_guard lock(mutex_);
                // Leaves the file loop only: what was measured so far is still written, and Done
                // discards the outcome.
                if (current_ != job.listing) {
                    break;
                }
            }
            const std::optional<audio::FileMatch> match =
                MatchOnce(job.set.reference, path, reference, measuredNow);
            // The first file that gives a cue settles the set, so later ones are not measured. A
            // file with no match result is passed over.
            if (match && audio::GivesACue(*match)) {
                mismatch = MismatchedSet{file, match->lagFrames, match->levelDecibels,
                                         match->clippedSamples};
                break;
            }
        }
        if (measuredNow) {
            // Not written: measured again next time, which costs only time.
            (void)WriteMeasuredFiles(measuredFile_, known_);
        }
        // Queued, so the results change on the object's thread; the captures are copies because
        // the job ends with this pass.
        QMetaObject::invokeMethod(
            this,
            [this, listing = job.listing, name = job.set.name, mismatch] {
                Done(listing, name, mismatch);
            },
            Qt::QueuedConnection);
    }
}

std::optional<audio::FileMatch> SetMatchChecker::MatchOnce(
    const std::filesystem::path& reference, const std::filesystem::path& file,
    std::optional<std::optional<audio::ReferenceMatch>>& read, bool& measuredNow) {
    // Stamps are taken before reading, so a file changed during the measurement no longer fits its
    // stamp and is measured again.
    const FileStamp referenceStamp = StampOf(reference);
    const FileStamp fileStamp = StampOf(file);
    const auto key = std::pair{reference, file};
    if (const auto found = known_.find(key); found != known_.end() &&
                                             found->second.reference == referenceStamp &&
                                             found->second.file == fileStamp) {
        return found->second.match;
    }
    // The outer optional says whether reading was tried, the inner whether it worked, so a failed
    // read is not repeated for each file.
    if (!read) {
        read = audio::ReferenceMatch::Read(reference);
    }
    std::optional<audio::FileMatch> match = *read ? (*read)->MatchFile(file) : std::nullopt;
    // A failed match is kept too, and stands until either stamp changes.
    known_[key] = {referenceStamp, fileStamp, match};
    measuredNow = true;
    return match;
}

void SetMatchChecker::Done(int listing, const std::string& set,
                           std::optional<MismatchedSet> mismatch) {
    if (listing != listing_) {
        return;
    }
    // Stored before the signal, so a slot that asks about this set gets the new outcome.
    results_[set] = std::move(mismatch);
    ++measured_;
    Q_EMIT SetMeasured(QString::fromStdString(set));
    if (!Measuring()) {
        Q_EMIT AllMeasured();
    }
}

}  // namespace tonarik::app
