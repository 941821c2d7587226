/*
 * Decodes an excerpt and encodes a set from it on a worker thread, handing progress and the result
 * back as queued signals. Start launches Run, which passes the decoded samples to the set maker
 * and reports success, failure or a caught exception through Finished. The two threads share the
 * atomic cancel flag, which the maker library reads through a callback; the recording, excerpt and
 * plan are stored before the thread starts.
 */
#include "app/recording_job.h"

#include <QMetaObject>

#include <new>

namespace tonarik::app {

RecordingJob::RecordingJob(std::filesystem::path recording, maker::ExcerptRequest excerpt,
                           maker::SetPlan plan, QObject* parent)
    : QObject(parent),
      recording_(std::move(recording)),
      excerpt_(excerpt),
      plan_(std::move(plan)) {}

RecordingJob::~RecordingJob() {
    // The flag is set before the join, or the wait could last for the whole job. Run uses this
    // object's members, so the thread must end before they are destroyed.
    cancelled_ = true;
    if (worker_.joinable()) {
        worker_.join();
    }
}

void RecordingJob::Start() {
    worker_ = std::jthread([this] { Run(); });
}

void RecordingJob::Run() {
    // Everything reaches the window through its event loop.
    const auto report = [this](int done) {
        QMetaObject::invokeMethod(
            this, [this, done] { Q_EMIT Progress(done, Steps); }, Qt::QueuedConnection);
    };
    const auto finish = [this](bool ok, const std::string& error, double seconds,
                               QStringList notices) {
        QMetaObject::invokeMethod(
            this,
            [this, ok, error = QString::fromStdString(error), seconds,
             notices = std::move(notices)] { Q_EMIT Finished(ok, error, seconds, notices); },
            Qt::QueuedConnection);
    };

    // Nothing thrown may leave the thread: it would end the program.
    try {
        const maker::CancelCheck cancelled = [this] { return cancelled_.load(); };
        report(0);
        maker::Result<maker::Excerpt> excerpt =
            maker::ReadLosslessExcerpt(recording_, excerpt_, cancelled);
        if (!excerpt) {
            finish(false, excerpt.Error(), 0.0, {});
            return;
        }
        report(1);
        // Decoding took the first step, so three files done are reported as 4 of 11.
        const maker::Result<maker::SetMade> made = maker::MakePlannedSet(
            plan_, excerpt->pcm,
            [&report](const maker::SetProgress& progress) { report(1 + progress.done); },
            cancelled);
        // Added before the notices are drawn up, so that they are based on the total gain.
        if (made) {
            excerpt->gainDecibels += made->loweredDecibels;
        }
        QStringList notices;
        for (const std::string& notice : maker::ExcerptNotices(*excerpt)) {
            notices << QString::fromStdString(notice);
        }
        finish(made.Ok(), made.Error(), excerpt->Seconds(), notices);
    } catch (const std::bad_alloc&) {
        finish(false, "Zabrakło pamięci na zrobienie zestawu; wybierz krótszy fragment.", 0.0, {});
    } catch (const std::exception& exception) {
        finish(false, std::string("Nie udało się zrobić zestawu: ") + exception.what(), 0.0, {});
    }
}

}  // namespace tonarik::app
