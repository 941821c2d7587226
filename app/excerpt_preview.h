#pragma once

#include <QObject>
#include <QString>

#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

#include "audio/engine_events.h"
#include "audio/one_off_player.h"

namespace tonarik::app {

// The excerpt a new set would take from a recording: decoded on a thread of
// its own as the set would hold it (44100 Hz, 16 bits, stereo), measured for
// loudness, and played through the program's output on request.
class ExcerptPreview final : public QObject {
    Q_OBJECT

  public:
    ExcerptPreview(std::filesystem::path recording, audio::EngineEvents& events,
                   QObject* parent = nullptr);
    // Stops what plays and waits for the decoding (it stops soon when asked).
    ~ExcerptPreview() override;
    ExcerptPreview(const ExcerptPreview&) = delete;
    ExcerptPreview& operator=(const ExcerptPreview&) = delete;

    // Chooses the excerpt; a new choice stops what plays and replaces a
    // decoding under way. Decoded (or Failed) follows for the latest choice.
    void Choose(double startSeconds, double lengthSeconds);
    // Plays the chosen excerpt once, from its start, as soon as it is decoded.
    void Play();
    void Stop();
    [[nodiscard]] bool Playing() const { return player_.Playing() || playWhenDecoded_; }
    // How far into the excerpt the listener is now (what the output has
    // played, less what it still holds); 0 before it starts sounding.
    [[nodiscard]] double HeardSeconds() const;

  Q_SIGNALS:
    // The chosen excerpt's loudest sample (see maker::PeakDbfs).
    void Decoded(double peakDbfs);
    void Failed(const QString& why);
    // The excerpt begins and ends at these output frames; Stopped comes at
    // its end or when stopped.
    void Started(qint64 outputFrame);
    void Stopped(qint64 outputFrame);

  private:
    void Finished(int request, std::optional<QString> error, double peakDbfs,
                  std::vector<float> frames);
    void StartPlaying();

    std::filesystem::path recording_;
    audio::OneOffPlayer player_;
    int request_ = 0;  // the latest choice
    std::jthread decoder_;
    // The decoded excerpt of the latest choice, as the output plays it,
    // once there is one.
    std::optional<std::vector<float>> excerpt_;
    // Why the chosen excerpt could not be decoded: Play says it again
    // rather than wait for a decoding that is not coming.
    std::optional<QString> error_;
    bool playWhenDecoded_ = false;
};

}  // namespace tonarik::app
