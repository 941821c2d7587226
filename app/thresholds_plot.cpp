/*
 * Draws a horizontal bar chart of counts, one labelled row each, with QPainter. SetBars stores the
 * data and asks for layout and repaint; sizeHint and paintEvent then both work from the stored
 * counts, so their row heights must agree.
 */
#include "app/thresholds_plot.h"

#include <QPainter>

#include <algorithm>

namespace tonarik::app {

namespace {

constexpr int Margin = 6;

}  // namespace

ThresholdsPlot::ThresholdsPlot(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ThresholdsPlot"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void ThresholdsPlot::SetBars(std::vector<QString> labels, std::vector<int> counts) {
    labels_ = std::move(labels);
    counts_ = std::move(counts);
    // The size hint depends on the number of rows, so the layout has to ask again; update() alone
    // would only repaint.
    updateGeometry();
    update();
}

QSize ThresholdsPlot::sizeHint() const {
    // With no bars the hint still leaves room for one row.
    const int rows = std::max<int>(1, static_cast<int>(counts_.size()));
    return {360, 2 * Margin + rows * (fontMetrics().height() + 4)};
}

void ThresholdsPlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const QFontMetrics metrics = fontMetrics();
    int labelWidth = 0;
    int total = 0;
    int most = 0;
    for (std::size_t i = 0; i < counts_.size(); ++i) {
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(labels_[i]));
        total += counts_[i];
        most = std::max(most, counts_[i]);
    }
    // Sized for the total, which has at least as many digits as any one count.
    const int countWidth = metrics.horizontalAdvance(QString::number(std::max(total, 1))) + Margin;
    const int barLeft = Margin + labelWidth + Margin;
    const int barRoom = std::max(1, width() - barLeft - countWidth - Margin);
    const int rowHeight = metrics.height() + 4;
    for (std::size_t i = 0; i < counts_.size(); ++i) {
        const int top = Margin + static_cast<int>(i) * rowHeight;
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRect(Margin, top, labelWidth, rowHeight),
                         Qt::AlignRight | Qt::AlignVCenter, labels_[i]);
        // Scaled to the largest count, not the total: with barRoom 200, counts 2 and 5 give 80 and
        // 200. All zeros would otherwise divide by zero.
        const int length = most == 0 ? 0 : barRoom * counts_[i] / most;
        // "nic" in grey, a threshold in the history's blue.
        painter.fillRect(QRect(barLeft, top + 2, length, rowHeight - 4),
                         i == 0 ? QColor(150, 150, 150) : QColor(0, 96, 192));
        painter.drawText(QRect(barLeft + length + Margin / 2, top, countWidth, rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::number(counts_[i]));
    }
}

}  // namespace tonarik::app
