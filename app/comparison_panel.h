#pragma once

#include <QWidget>

#include <filesystem>
#include <functional>
#include <thread>

#include "audio/comparison.h"

class QLabel;
class QToolButton;

namespace tonarik::app {

class LoopStrip;

// A free trial's controls: the original, A and B to switch to (keys 0, 1 and
// 2), the excerpt's strip with its loop, and the keys that pause (Space),
// set the loop at the play position ([ and ]), move it (arrows) and restore
// the whole excerpt (Backspace). It shows what the trial says and only asks;
// nothing on it tells A from B but the sound.
class ComparisonPanel final : public QWidget {
    Q_OBJECT

  public:
    explicit ComparisonPanel(QWidget* parent);

    // Where the comparison stands, in an excerpt of `window` frames.
    void Show(const audio::ComparisonState& state, audio::FrameCount window);
    // Draws the loudness of the first `window` frames of `original` on the
    // strip, read on a thread of its own (the same file again: at once).
    void ShowEnvelopeOf(const std::filesystem::path& original, audio::FrameCount window);

    QToolButton* sb_Oryginal;
    QToolButton* sb_ZrodloA;
    QToolButton* sb_ZrodloB;
    LoopStrip* strip;
    QLabel* lab_Pozycja;  // the position, the loop, and a pause
    QLabel* lab_Klawisze;

    // How far an arrow key moves the position.
    static constexpr audio::FrameCount ArrowStep = audio::OutputRate / 4;

  Q_SIGNALS:
    void SourceChosen(tonarik::audio::Source source);
    void PauseAsked();
    void LoopChosen(tonarik::audio::FrameCount start, tonarik::audio::FrameCount end);
    void PositionChosen(tonarik::audio::FrameCount position);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void AddKey(const QKeySequence& key, const std::function<void()>& action);
    [[nodiscard]] QToolButton* SourceButton(audio::Source source) const;
    // The position and the loop in figures (a paused comparison says so).
    void ShowWhere(audio::FrameCount position, audio::FrameCount loopStart,
                   audio::FrameCount loopEnd);

    audio::ComparisonState state_;
    audio::FrameCount window_ = 0;
    std::filesystem::path envelopeOf_;
    audio::FrameCount envelopeFrames_ = 0;
    int envelopeRequest_ = 0;      // only the newest reading is shown
    std::jthread envelopeReader_;  // last: joined before the rest goes
};

}  // namespace tonarik::app
