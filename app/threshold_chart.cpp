#include "app/threshold_chart.h"

#include <QPainter>
#include <QPainterPath>

#include "engine/quality_classes.h"

namespace tonarik::app {

using namespace Qt::StringLiterals;

namespace {

constexpr int LeftMargin = 62;
constexpr int Margin = 8;
// Levels: 0 for nothing heard, 1..9 for 032..320 kb/s.
constexpr int Levels = Mp3ClassCount + 1;

int LevelOf(const ThresholdPoint& point) {
    return point.heardUpTo ? *point.heardUpTo + 1 : 0;
}

}  // namespace

ThresholdChart::ThresholdChart(QWidget* parent) : QWidget(parent) {
    setObjectName(u"ThresholdChart"_s);
    setMinimumHeight(150);
    //: English: The highest bit rate at which you reliably heard a difference, test by test
    //: (oldest on the left). Red with "!": in the FLAC trials you were right as often as
    //: guessing alone manages in fewer than one test in 20, so that test is in doubt.
    setToolTip(
        tr("Najwyższa jakość, przy której wiarygodnie słyszałeś(aś) różnicę, test po "
           "teście (najstarszy z lewej). Na czerwono z „!”: w próbach FLAC trafiałeś(aś) tak "
           "często, jak samo zgadywanie trafia rzadziej niż raz na 20 testów, więc ten test "
           "budzi wątpliwości."));
}

void ThresholdChart::SetPoints(std::vector<ThresholdPoint> points) {
    points_ = std::move(points);
    update();
}

void ThresholdChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().base());
    const QRect plot(LeftMargin, Margin, width() - LeftMargin - Margin,
                     height() - 2 * Margin - fontMetrics().height());
    const auto y = [&](int level) { return plot.bottom() - plot.height() * level / (Levels - 1); };
    painter.setPen(palette().color(QPalette::Mid));
    for (int level = 0; level < Levels; ++level) {
        painter.drawLine(plot.left(), y(level), plot.right(), y(level));
        //: English: nothing
        const QString label =
            level == 0 ? tr("nic") : QString::fromStdString(ClassLabel(level - 1));
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRect(0, y(level) - 8, LeftMargin - 6, 16),
                         Qt::AlignRight | Qt::AlignVCenter, label);
        painter.setPen(palette().color(QPalette::Mid));
    }
    if (points_.empty()) {
        painter.setPen(palette().color(QPalette::Text));
        //: English: No test with a verdict yet.
        painter.drawText(plot, Qt::AlignCenter, tr("Nie ma jeszcze testów z werdyktem."));
        return;
    }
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
    painter.setPen(QPen(QColor(0, 96, 192), 2));
    painter.drawPath(line);
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const bool doubt = points_[i].controlWarning;
        const QPoint at(x(i), y(LevelOf(points_[i])));
        painter.setPen(Qt::NoPen);
        painter.setBrush(doubt ? QColor(192, 0, 0) : QColor(0, 96, 192));
        painter.drawEllipse(at, 4, 4);
        if (doubt) {
            painter.setPen(QColor(192, 0, 0));
            painter.drawText(at + QPoint(6, -4), u"!"_s);
        }
    }
    // The first and the last date under the line.
    painter.setPen(palette().color(QPalette::Text));
    const QRect dates(plot.left(), plot.bottom() + 2, plot.width(), fontMetrics().height());
    painter.drawText(dates, Qt::AlignLeft, points_.front().when.toString(u"dd.MM.yyyy"_s));
    if (points_.size() > 1) {
        painter.drawText(dates, Qt::AlignRight, points_.back().when.toString(u"dd.MM.yyyy"_s));
    }
}

}  // namespace tonarik::app
