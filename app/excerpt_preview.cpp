/*
 * Decodes a chosen excerpt to a temporary WAV on a worker thread and plays that file through the
 * engine. Choose() drops the earlier choice and starts decoder_, whose outcome is posted to
 * Finished() on the object's own thread. Play() starts the file if it is ready, or leaves
 * playWhenDecoded_ for Finished() to act on. Engine events then mark the start and the end,
 * matched by timeline_.
 */
#include "app/excerpt_preview.h"

#include <QMetaObject>

#include <algorithm>
#include <new>

#include "app/temporary_wav.h"
#include "maker/lossless_input.h"
#include "samples/utf8_path.h"

namespace tonarik::app {

using namespace Qt::StringLiterals;

ExcerptPreview::ExcerptPreview(std::filesystem::path recording, audio::EngineEvents& events,
                               QObject* parent)
    : QObject(parent), recording_(std::move(recording)), engine_(events.Engine()) {
    connect(&events, &audio::EngineEvents::Arrived, this, &ExcerptPreview::OnEngineEvents);
}

// The timeline is cancelled before its channel is freed. Stop() is not used, as it would emit
// Stopped.
ExcerptPreview::~ExcerptPreview() {
    // Silently: whoever listened may be going too.
    if (playing_) {
        engine_.CancelTimeline();
    }
    ReleaseChannel();
}

// Stop() also drops a Play() still waiting for the old excerpt. Clearing file_ and error_ makes
// the next Play() wait for the new one.
void ExcerptPreview::Choose(double startSeconds, double lengthSeconds) {
    Stop();
    ReleaseChannel();
    file_.clear();
    error_.reset();
    const int request = ++request_;
    // The decoding of an earlier choice stops at its next check.
    decoder_ = std::jthread([this, request, startSeconds, lengthSeconds,
                             file = folder_.filePath(u"fragment-%1.wav"_s.arg(request))](
                                const std::stop_token& stop) {
        const auto finish = [this, request](std::optional<QString> error, double peak, QString path,
                                            qint64 frames) {
            QMetaObject::invokeMethod(
                this,
                [this, request, error = std::move(error), peak, path = std::move(path), frames] {
                    Finished(request, error, peak, path, frames);
                },
                Qt::QueuedConnection);
        };
        // An exception leaving a thread's function would end the program, so running out of memory
        // becomes a message.
        try {
            const maker::Result<maker::Excerpt> excerpt =
                maker::ReadLosslessExcerpt(recording_, {startSeconds, lengthSeconds},
                                           [&stop] { return stop.stop_requested(); });
            if (stop.stop_requested()) {
                return;
            }
            if (!excerpt) {
                finish(QString::fromStdString(excerpt.Error()), 0, {}, 0);
                return;
            }
            if (!WriteTemporaryWav(excerpt->pcm, file)) {
                //: English: The excerpt could not be prepared for listening (no room in the
                //: temporary folder?).
                finish(
                    tr("Nie udało się przygotować fragmentu do odsłuchu (brak miejsca w folderze "
                       "tymczasowym?)."),
                    0, {}, 0);
                return;
            }
            finish(std::nullopt, maker::PeakDbfs(*excerpt), file, excerpt->pcm.Frames());
        } catch (const std::bad_alloc&) {
            //: English: Not enough memory to decode the excerpt; choose a shorter one.
            finish(tr("Zabrakło pamięci na odczyt fragmentu; wybierz krótszy."), 0, {}, 0);
        }
    });
}

// Runs on the object's thread. A result posted before its thread was joined can still arrive after
// a newer Choose(), so the number is compared. An error is kept for later calls of Play() to
// repeat until the next choice.
void ExcerptPreview::Finished(int request, std::optional<QString> error, double peakDbfs,
                              const QString& file, qint64 frames) {
    if (request != request_) {
        return;  // an earlier choice
    }
    if (error) {
        playWhenDecoded_ = false;
        error_ = error;
        Q_EMIT Failed(*error);
        return;
    }
    file_ = file;
    frames_ = frames;
    Q_EMIT Decoded(peakDbfs);
    if (playWhenDecoded_) {
        playWhenDecoded_ = false;
        StartPlaying();
    }
}

void ExcerptPreview::Play() {
    Stop();
    // Asked before file_, which is empty after a failure too: otherwise Play() would wait for a
    // decoding that has already ended.
    if (error_) {
        Q_EMIT Failed(*error_);
        return;
    }
    if (file_.isEmpty()) {
        playWhenDecoded_ = true;  // as soon as it is there
        return;
    }
    StartPlaying();
}

void ExcerptPreview::StartPlaying() {
    // An excerpt that played to its end leaves its channel open, so it is freed here before
    // another is opened.
    ReleaseChannel();
    channel_ = engine_.OpenChannel(PathFromUtf8(file_.toStdString()));
    if (channel_ == audio::NoChannel) {
        //: English: The excerpt could not be played.
        Q_EMIT Failed(tr("Nie udało się odtworzyć fragmentu."));
        return;
    }
    const audio::TimelineStep step = audio::TimelineStep::Play(channel_, frames_);
    timeline_ = engine_.StartTimeline({&step, 1});
    playing_ = true;
    startFrame_.reset();
}

// Gives 0 until StepStarted has told the output frame at which the excerpt began. With that at
// 1000, HeardFrames() of 900 gives 0, and 1000 plus twice OutputRate gives 2 s. The cap is the
// excerpt's own length.
double ExcerptPreview::HeardSeconds() const {
    if (!playing_ || !startFrame_) {
        return 0.0;
    }
    const qint64 heard = engine_.HeardFrames() - *startFrame_;
    return static_cast<double>(std::clamp<qint64>(heard, 0, frames_)) / audio::OutputRate;
}

void ExcerptPreview::Stop() {
    playWhenDecoded_ = false;
    if (!playing_) {
        return;
    }
    // Cleared before the signal, so listeners already read 0 from HeardSeconds() and late events
    // of this timeline are passed over.
    playing_ = false;
    engine_.CancelTimeline();
    Q_EMIT Stopped(engine_.RenderedFrames());
}

void ExcerptPreview::ReleaseChannel() {
    if (channel_ != audio::NoChannel) {
        engine_.Free(channel_);
        channel_ = audio::NoChannel;
    }
}

void ExcerptPreview::OnEngineEvents(const std::vector<audio::TimelineEvent>& events) {
    for (const audio::TimelineEvent& event : events) {
        // Checked for each event, since an earlier one in the batch, or a listener's Stop(), may
        // have ended the playing.
        if (!playing_ || event.timeline != timeline_) {
            continue;
        }
        if (event.kind == audio::TimelineEventKind::StepStarted) {
            startFrame_ = event.outputFrame;
            Q_EMIT Started(event.outputFrame);
        } else if (event.kind == audio::TimelineEventKind::StepEnded) {
            playing_ = false;
            Q_EMIT Stopped(event.outputFrame);
        }
    }
}

}  // namespace tonarik::app
