#pragma once

#include <QWidget>

#include <vector>

#include "audio/comparison.h"

namespace tonarik::app {

// The free comparison's excerpt as a strip: the loop shaded, the play
// position as a line. A drag on it chooses a loop, a click a position; it
// only asks, the trial decides (and the next Show says what it decided).
class LoopStrip final : public QWidget {
    Q_OBJECT

  public:
    explicit LoopStrip(QWidget* parent);

    // The excerpt's length, and where the comparison stands in it.
    void Show(const audio::ComparisonState& state, audio::FrameCount window);
    // The original's loudness along the excerpt, drawn under the loop (none:
    // nothing drawn).
    void ShowEnvelope(std::vector<float> peaks);

  Q_SIGNALS:
    // While a drag chooses a loop: where it would be.
    void LoopDragged(audio::FrameCount start, audio::FrameCount end);
    void LoopChosen(audio::FrameCount start, audio::FrameCount end);
    void PositionChosen(audio::FrameCount position);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    [[nodiscard]] QRect Track() const;
    [[nodiscard]] audio::FrameCount FrameAt(int x) const;
    [[nodiscard]] int XOf(audio::FrameCount frame) const;

    audio::ComparisonState state_;
    std::vector<float> peaks_;
    audio::FrameCount window_ = 0;
    // While the mouse drags: where it was pressed and where it is.
    std::optional<int> pressedAt_;
    int draggedTo_ = 0;
};

}  // namespace tonarik::app
