/*
 * Draws a listener's tests as a line of markers over the codec's ladder of classes. SetPoints
 * stores the data and asks for a repaint; paintEvent then lays out the plot and paints the grid,
 * the marks, the line, the markers, the dates and the legend, in that order. Points and marks
 * share one scale: level 0 is nothing heard and class c stands at level c + 1. AxisLabels works
 * without a painter, as it is handed a function that measures text.
 */
#include "app/threshold_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/quality_classes.h"
#include "results/kept_test.h"

namespace tonarik::app {

using namespace Qt::StringLiterals;

namespace {

constexpr int LeftMargin = 62;
constexpr int Margin = 8;

int LevelOf(const ThresholdPoint& point) {
    return point.heardUpTo ? *point.heardUpTo + 1 : 0;
}

// A fixed test's point is a circle, a search's a diamond.
void DrawMarker(QPainter& painter, QPointF at, bool search) {
    constexpr double Radius = 4.0;
    if (search) {
        constexpr double Half = Radius * 1.4;
        painter.drawPolygon(QPolygonF{at + QPointF(0, -Half), at + QPointF(Half, 0),
                                      at + QPointF(0, Half), at + QPointF(-Half, 0)});
    } else {
        painter.drawEllipse(at, Radius, Radius);
    }
}

}  // namespace

// Goes through the points in order and keeps a label where it clears the last kept one, so the
// earlier label wins and xs must rise. With left 58 and labels 60 wide at 62, 120 and 178, the
// first spans 58 to 118, the second would start at 90 and is skipped, and the third starts at 148
// and is kept.
std::vector<AxisLabel> AxisLabels(const std::vector<QDateTime>& when, const std::vector<int>& xs,
                                  int left, int right,
                                  const std::function<int(const QString&)>& textWidth) {
    constexpr int Gap = 8;
    std::vector<AxisLabel> labels;
    int taken = std::numeric_limits<int>::min();  // where the last label ends
    for (std::size_t i = 0; i < when.size() && i < xs.size(); ++i) {
        const bool sameDay = i > 0 && when[i].date() == when[i - 1].date();
        const QString text = sameDay ? ShownClock(when[i].time()) : ShownDate(when[i].date());
        const int width = textWidth(text);
        // The left edge is applied last, so a label wider than the room starts at left and runs
        // over on the right.
        const int start = std::max(std::min(xs[i] - width / 2, right - width), left);
        if (start < taken + Gap) {
            continue;
        }
        labels.push_back({start + width / 2, text});
        taken = start + width;
    }
    return labels;
}

ThresholdChart::ThresholdChart(QWidget* parent) : QWidget(parent) {
    setObjectName(u"ThresholdChart"_s);
    setMinimumHeight(200);
    //: English: The highest bit rate at which you reliably heard a difference, test by test
    //: (oldest on the left). Red with "!": in the FLAC trials you were right as often as
    //: guessing alone manages in fewer than one test in 20, so that test is in doubt.
    setToolTip(
        tr("Najwyższa jakość, przy której wiarygodnie słyszałeś(aś) różnicę, test po "
           "teście (najstarszy z lewej). Na czerwono z „!”: w próbach FLAC trafiałeś(aś) tak "
           "często, jak samo zgadywanie trafia rzadziej niż raz na 20 testów, więc ten test "
           "budzi wątpliwości."));
}

// All three are replaced together because the class numbers in points and marks count along
// codec's ladder. Points stand from left to right in the order given.
void ThresholdChart::SetPoints(std::vector<ThresholdPoint> points, Codec codec,
                               std::vector<EvidenceMark> marks) {
    points_ = std::move(points);
    codec_ = codec;
    marks_ = std::move(marks);
    update();
}

void ThresholdChart::DrawMarks(QPainter& painter, const QRect& plot, int levels) const {
    // What every test together shows: a dashed green line, named at its
    // left end.
    for (const EvidenceMark& mark : marks_) {
        // The same scale as paintEvent's y, so a mark for class c lies at the height of a point
        // heard up to c. With bottom 170, height 160, levels 5 and shownUpTo 1 it is 170 - 160 * 2
        // / 4 = 90.
        const int y = plot.bottom() - plot.height() * (mark.shownUpTo + 1) / (levels - 1);
        const bool free = mark.presentation == Presentation::Free;
        painter.setPen(QPen(QColor(0, 128, 0), 2, free ? Qt::DotLine : Qt::DashLine));
        painter.drawLine(plot.left(), y, plot.right(), y);
        //: On the chart, the line of what every test together shows. English: all tests /
        //: all tests, free comparison
        const QString name = free ? tr("wszystkie testy, swobodnie") : tr("wszystkie testy");
        painter.drawText(QPoint(plot.left() + 4, y - 3), name);
    }
}

void ThresholdChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().base());
    const QRect plot(LeftMargin, Margin, width() - LeftMargin - Margin,
                     height() - 2 * Margin - fontMetrics().height());
    // Levels: 0 for nothing heard, then the ladder's lossy classes.
    const int levels = LossyClassCountOf(codec_) + 1;
    // Multiplying before dividing keeps the integer steps even; the ladder needs at least one
    // lossy class, or this divides by zero.
    const auto y = [&](int level) { return plot.bottom() - plot.height() * level / (levels - 1); };
    painter.setPen(palette().color(QPalette::Mid));
    for (int level = 0; level < levels; ++level) {
        painter.drawLine(plot.left(), y(level), plot.right(), y(level));
        //: English: nothing
        const QString label =
            level == 0 ? tr("nic") : QString::fromStdString(ClassTitleOf(codec_, level - 1));
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRect(0, y(level) - 8, LeftMargin - 6, 16),
                         Qt::AlignRight | Qt::AlignVCenter, label);
        painter.setPen(palette().color(QPalette::Mid));
    }
    DrawMarks(painter, plot, levels);
    // The grid and the marks are already drawn, so they show without points too; the legend is
    // left out.
    if (points_.empty()) {
        painter.setPen(palette().color(QPalette::Text));
        //: English: No test with a verdict yet.
        painter.drawText(plot, Qt::AlignCenter, tr("Nie ma jeszcze testów z werdyktem."));
        return;
    }
    // Points are spaced by index, not by time. A single one goes to the centre, which also avoids
    // dividing by zero; of 5 over a width of 300, index 3 lies 225 from the left.
    const auto x = [&](std::size_t index) {
        return points_.size() == 1 ? plot.center().x()
                                   : plot.left() + static_cast<int>(index) * plot.width() /
                                                       static_cast<int>(points_.size() - 1);
    };
    QPainterPath line;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const QPointF at(x(i), y(LevelOf(points_[i])));
        i == 0 ? line.moveTo(at) : line.lineTo(at);
    }
    // Drawn before a brush is set, since a brush would fill the path, and before the markers, so
    // they lie on top.
    painter.setPen(QPen(QColor(0, 96, 192), 2));
    painter.drawPath(line);
    std::vector<QDateTime> times;
    std::vector<int> xs;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const bool doubt = points_[i].controlWarning;
        const QPoint at(x(i), y(LevelOf(points_[i])));
        painter.setPen(Qt::NoPen);
        painter.setBrush(doubt ? QColor(192, 0, 0) : QColor(0, 96, 192));
        DrawMarker(painter, at, points_[i].search);
        if (doubt) {
            painter.setPen(QColor(192, 0, 0));
            painter.drawText(at + QPoint(7, -4), u"!"_s);
        }
        times.push_back(points_[i].when);
        xs.push_back(at.x());
    }
    // The dates under the points, as many as fit.
    painter.setPen(palette().color(QPalette::Text));
    const QFontMetrics metrics = fontMetrics();
    const int datesTop = plot.bottom() + 2;
    for (const AxisLabel& label :
         AxisLabels(times, xs, LeftMargin - 4, width() - 2,
                    [&metrics](const QString& text) { return metrics.horizontalAdvance(text); })) {
        const int labelWidth = metrics.horizontalAdvance(label.text);
        painter.drawText(QRect(label.x - labelWidth / 2, datesTop, labelWidth, metrics.height()),
                         Qt::AlignCenter, label.text);
    }
    DrawLegend(painter, plot);
}

void ThresholdChart::DrawLegend(QPainter& painter, const QRect& plot) const {
    // Above the top line, at its right end: which marker is which test.
    //: English: fixed test
    const QString fixed = tr("test stały");
    //: English: threshold search
    const QString search = tr("szukanie progu");
    const QFontMetrics metrics = fontMetrics();
    constexpr int MarkerRoom = 14;
    // Works back from the right edge: with texts 50 and 90 wide, the legend takes 28 + 50 + 12 +
    // 90 = 180. The loop then moves on by 14 + 50 + 12 = 76, so the second text starts at 90 and
    // ends at the edge.
    int left = plot.right() - (2 * MarkerRoom + metrics.horizontalAdvance(fixed) + 12 +
                               metrics.horizontalAdvance(search));
    const int middle = plot.top() + metrics.height() / 2 + 2;
    const QRect box(left - 4, plot.top() + 2, plot.right() - left + 4, metrics.height() + 2);
    // Blanks the grid and lines behind the legend, which is why it is painted last.
    painter.fillRect(box, palette().base());
    for (const auto& [text, isSearch] : {std::pair{fixed, false}, std::pair{search, true}}) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 96, 192));
        DrawMarker(painter, QPointF(left + 5, middle), isSearch);
        left += MarkerRoom;
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRect(left, box.top(), metrics.horizontalAdvance(text), box.height()),
                         Qt::AlignVCenter, text);
        left += metrics.horizontalAdvance(text) + 12;
    }
}

}  // namespace tonarik::app
