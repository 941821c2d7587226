#pragma once

#include <QDateTime>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

#include "results/threshold_history.h"

class QPainter;

namespace tonarik::app {

// Where what every test together shows lies on the chart: the best lossy
// class of one way of listening.
struct EvidenceMark {
    int shownUpTo = 0;
    Presentation presentation = Presentation::Sequence;
};

// A label under the chart's time axis, centred at `x`.
struct AxisLabel {
    int x = 0;
    QString text;
    friend bool operator==(const AxisLabel&, const AxisLabel&) = default;
};

// The labels under the points at `xs` (left to right) of tests that ended at
// `when`: each its date, or its time where the test before it ended the same
// day; a label that would run into the one before it is left out, and none
// reaches out of `left`..`right` (one near an end moves in).
[[nodiscard]] std::vector<AxisLabel> AxisLabels(
    const std::vector<QDateTime>& when, const std::vector<int>& xs, int left, int right,
    const std::function<int(const QString&)>& textWidth);

// The listener's threshold test by test, oldest on the left: a point at the
// best bit rate heard (on the bottom line when not even 032 kb/s was), joined
// by a line, a circle for a fixed test and a diamond for a search (a legend
// says so), the dates under them; a test whose FLAC control came out heard
// is drawn in red with an exclamation mark, since its threshold is in doubt. Drawn with QPainter:
// a chart library would be one more to build for Windows for one picture.
class ThresholdChart final : public QWidget {
    Q_OBJECT

  public:
    explicit ThresholdChart(QWidget* parent);

    // The points of one codec's tests, on its ladder's scale, and a dashed
    // line at each of `marks`.
    void SetPoints(std::vector<ThresholdPoint> points, Codec codec,
                   std::vector<EvidenceMark> marks = {});
    [[nodiscard]] const std::vector<ThresholdPoint>& Points() const { return points_; }
    [[nodiscard]] const std::vector<EvidenceMark>& Marks() const { return marks_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void DrawLegend(QPainter& painter, const QRect& plot) const;

    void DrawMarks(QPainter& painter, const QRect& plot, int levels) const;

    std::vector<ThresholdPoint> points_;
    std::vector<EvidenceMark> marks_;
    Codec codec_ = Codec::Mp3;
};

}  // namespace tonarik::app
