/*
 * Decodes one excerpt of a recording at a time on a worker thread and plays the result on request.
 * Choose starts a decoding, whose outcome is posted to Finished on the object's own thread; the
 * members holding the outcome are touched only there, without a lock. Play may come before the
 * decoding ends: it then leaves a flag that Finished acts on.
 */
#include "app/excerpt_preview.h"

#include <QMetaObject>

#include <new>

#include "maker/lossless_input.h"

namespace tonarik::app {

ExcerptPreview::ExcerptPreview(std::filesystem::path recording, audio::EngineEvents& events,
                               QObject* parent)
    : QObject(parent), recording_(std::move(recording)), player_(events) {
    connect(&player_, &audio::OneOffPlayer::Started, this, &ExcerptPreview::Started);
    connect(&player_, &audio::OneOffPlayer::Ended, this, &ExcerptPreview::Stopped);
}

// The player fades what plays out as it goes; the decoder's thread is
// asked to stop and joined.
ExcerptPreview::~ExcerptPreview() = default;

void ExcerptPreview::Choose(double startSeconds, double lengthSeconds) {
    Stop();
    excerpt_.reset();
    error_.reset();
    // Numbers this choice, so that a result of an earlier one, already queued when the new choice
    // is made, can be told apart.
    const int request = ++request_;
    // The decoding of an earlier choice stops at its next check.
    decoder_ =
        std::jthread([this, request, startSeconds, lengthSeconds](const std::stop_token& stop) {
            const auto finish = [this, request](std::optional<QString> error, double peak,
                                                std::vector<float> frames) {
                QMetaObject::invokeMethod(
                    this,
                    [this, request, error = std::move(error), peak,
                     frames = std::move(frames)]() mutable {
                        Finished(request, error, peak, std::move(frames));
                    },
                    Qt::QueuedConnection);
            };
            // An exception leaving a thread's function would end the program, so running out of
            // memory is caught here and reported as a failure.
            try {
                const maker::Result<maker::Excerpt> excerpt =
                    maker::ReadLosslessExcerpt(recording_, {startSeconds, lengthSeconds},
                                               [&stop] { return stop.stop_requested(); });
                // Checked before the result is looked at: a decoding that was told to stop reports
                // neither success nor failure.
                if (stop.stop_requested()) {
                    return;
                }
                if (!excerpt) {
                    finish(QString::fromStdString(excerpt.Error()), 0, {});
                    return;
                }
                finish(std::nullopt, maker::PeakDbfs(*excerpt), maker::OutputFrames(excerpt->pcm));
            } catch (const std::bad_alloc&) {
                //: English: Not enough memory to decode the excerpt; choose a shorter one.
                finish(tr("Zabrakło pamięci na odczyt fragmentu; wybierz krótszy."), 0, {});
            }
        });
}

void ExcerptPreview::Finished(int request, std::optional<QString> error, double peakDbfs,
                              std::vector<float> frames) {
    if (request != request_) {
        return;  // an earlier choice
    }
    if (error) {
        // Cleared before Failed goes out, so that a slot asking Playing() is not told that a play
        // is still awaited.
        playWhenDecoded_ = false;
        error_ = error;
        Q_EMIT Failed(*error);
        return;
    }
    // Stored before Decoded goes out, so a slot may already call Play. The flag is read
    // afterwards, so a slot calling Stop still cancels the awaited play.
    excerpt_ = std::move(frames);
    Q_EMIT Decoded(peakDbfs);
    if (playWhenDecoded_) {
        playWhenDecoded_ = false;
        StartPlaying();
    }
}

void ExcerptPreview::Play() {
    // Also drops an earlier wait, so a second Play begins again from the excerpt's start.
    Stop();
    if (error_) {
        Q_EMIT Failed(*error_);
        return;
    }
    if (!excerpt_) {
        playWhenDecoded_ = true;  // as soon as it is there
        return;
    }
    StartPlaying();
}

void ExcerptPreview::StartPlaying() {
    // Both callers make sure that excerpt_ holds a value. A failure here is not kept in error_, so
    // the next Play tries the output again.
    if (!player_.Play(*excerpt_)) {
        //: English: The excerpt could not be played.
        Q_EMIT Failed(tr("Nie udało się odtworzyć fragmentu."));
    }
}

double ExcerptPreview::HeardSeconds() const {
    return static_cast<double>(player_.HeardFrames()) / audio::OutputRate;
}

void ExcerptPreview::Stop() {
    // Without this an excerpt still being decoded would start to sound after the stop. The
    // decoding itself goes on, and Decoded still follows.
    playWhenDecoded_ = false;
    player_.Stop();  // faded out; Stopped follows
}

}  // namespace tonarik::app
