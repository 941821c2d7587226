#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <filesystem>
#include <thread>

#include "maker/lossless_input.h"
#include "maker/set_maker.h"

namespace tonarik::app {

// Makes a planned sample set from a recording on a thread of its own, with
// the sample-set maker's library: decodes the excerpt, then encodes the set.
// Its signals arrive on the thread that owns the object.
class RecordingJob final : public QObject {
    Q_OBJECT

  public:
    RecordingJob(std::filesystem::path recording, maker::ExcerptRequest excerpt,
                 maker::SetPlan plan, QObject* parent = nullptr);
    // Cancels the work and waits for it (at most one encoding's time).
    ~RecordingJob() override;

    // Decoding, then the ten compressed files.
    static constexpr int Steps = 11;

    void Start();
    // Asks the work to stop; Finished follows, and nothing is left on disk.
    void Cancel() { cancelled_ = true; }
    [[nodiscard]] bool Cancelled() const { return cancelled_; }

  Q_SIGNALS:
    // `done` of `total` steps: decoding is step 0, then one per encoded file.
    void Progress(int done, int total);
    // The set is made (`ok`), or why not; `seconds` and `notices` describe
    // the excerpt the set holds.
    void Finished(bool ok, const QString& error, double seconds, const QStringList& notices);

  private:
    void Run();

    std::filesystem::path recording_;
    maker::ExcerptRequest excerpt_;
    maker::SetPlan plan_;
    std::atomic<bool> cancelled_{false};
    std::jthread worker_;
};

}  // namespace tonarik::app
