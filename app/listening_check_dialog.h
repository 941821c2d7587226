#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

#include "audio/engine_events.h"
#include "audio/one_off_player.h"
#include "maker/listening_passage.h"

class QLabel;
class QPushButton;

namespace tonarik::app {

using maker::Ear;

// "Sprawdź odsłuch…": the loudest second of a set's reference through the
// program's output, to set a comfortable level once before the test, then
// the same in the left ear only and the right ear only (keys L and P, or the
// buttons), the dialog saying which plays and what to do when a side is
// silent or the sides are swapped. It writes nothing the program keeps and
// starts no test. The passage is read on a thread of the dialog's own.
class ListeningCheckDialog final : public QDialog {
    Q_OBJECT

  public:
    ListeningCheckDialog(std::filesystem::path reference, audio::EngineEvents& events,
                         QWidget* parent);
    // Stops what plays and waits for the reading (it is short).
    ~ListeningCheckDialog() override;
    ListeningCheckDialog(const ListeningCheckDialog&) = delete;
    ListeningCheckDialog& operator=(const ListeningCheckDialog&) = delete;

    // Plays the passage to `ear` (once it is read), replacing what plays.
    void Play(Ear ear);
    void done(int result) override;

    QLabel* lab_Teraz;  // what plays now, or why nothing can
    QPushButton* sb_Oba;
    QPushButton* sb_Lewe;
    QPushButton* sb_Prawe;

  Q_SIGNALS:
    // The passage for `ear` starts sounding at this output frame.
    void Started(Ear ear, qint64 outputFrame);
    void Stopped(qint64 outputFrame);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Ready(std::optional<QString> error);
    void StartPlaying(Ear ear);
    void StopPlaying();
    void ShowPlaying(std::optional<Ear> ear);

    audio::OneOffPlayer player_;
    std::jthread reader_;
    // The passage for each ear, once read.
    std::array<std::vector<float>, 3> passages_;
    bool ready_ = false;
    std::optional<Ear> wanted_;  // asked for before the passage was read
    std::optional<Ear> playing_;
};

}  // namespace tonarik::app
