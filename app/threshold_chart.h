#pragma once

#include <QWidget>

#include <vector>

#include "results/threshold_history.h"

namespace tonarik::app {

// The listener's threshold test by test, oldest on the left: a point at the
// best bit rate heard (on the bottom line when not even 032 kb/s was), joined
// by a line; a test whose FLAC control came out heard is drawn in red with
// an exclamation mark, since its threshold is in doubt. Drawn with QPainter:
// a chart library would be one more to build for Windows for one picture.
class ThresholdChart final : public QWidget {
    Q_OBJECT

  public:
    explicit ThresholdChart(QWidget* parent);

    void SetPoints(std::vector<ThresholdPoint> points);
    [[nodiscard]] const std::vector<ThresholdPoint>& Points() const { return points_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<ThresholdPoint> points_;
};

}  // namespace tonarik::app
