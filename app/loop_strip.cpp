/*
 * Draws a strip standing for a stretch of audio, with its peaks, loop and play position, and turns
 * mouse presses and drags on it into frame numbers. What it shows comes in through ShowEnvelope
 * and Show, which store it and ask for a repaint. What the user chooses goes out only as signals:
 * the mouse handlers keep the drag in pixels and never change the stored state, so a chosen loop
 * stays on view only once Show brings it back.
 */
#include "app/loop_strip.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace tonarik::app {

namespace {

// A press that moves less than this is a click: it places the position.
constexpr int DragThreshold = 4;

}  // namespace

LoopStrip::LoopStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LoopStrip"));
    setMinimumHeight(28);
    setCursor(Qt::IBeamCursor);
    //: English: Drag to choose the passage that loops; click to play from there
    setToolTip(tr("Przeciągnij, aby wybrać fragment w pętli; kliknij, aby grać od tego miejsca"));
}

void LoopStrip::ShowEnvelope(std::vector<float> peaks) {
    peaks_ = std::move(peaks);
    update();
}

void LoopStrip::Show(const audio::ComparisonState& state, audio::FrameCount window) {
    state_ = state;
    window_ = window;
    update();
}

// Leaves a pixel clear all round, as drawRect's outline reaches one pixel past the rectangle's
// width and height.
QRect LoopStrip::Track() const {
    return rect().adjusted(1, 1, -2, -2);
}

// Clamped, so a drag that leaves the strip gives 0 or the whole window. With the track at 1 and
// 200 wide, x 51 in a window of 48000 is a quarter of the way: frame 12000.
audio::FrameCount LoopStrip::FrameAt(int x) const {
    const QRect track = Track();
    if (window_ <= 0 || track.width() <= 0) {
        return 0;
    }
    const double share =
        std::clamp(static_cast<double>(x - track.left()) / track.width(), 0.0, 1.0);
    return static_cast<audio::FrameCount>(share * static_cast<double>(window_));
}

// The reverse of FrameAt, but not clamped: a frame past the window lands right of the track.
// Fractions of a pixel are dropped.
int LoopStrip::XOf(audio::FrameCount frame) const {
    const QRect track = Track();
    if (window_ <= 0) {
        return track.left();
    }
    return track.left() + static_cast<int>(static_cast<double>(frame) * track.width() /
                                           static_cast<double>(window_));
}

void LoopStrip::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect track = Track();
    const QPalette& colours = palette();
    painter.fillRect(track, colours.color(QPalette::Base));
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawRect(track);

    // The original's peaks, mirrored about the middle.
    if (!peaks_.empty()) {
        painter.setPen(colours.color(QPalette::Mid));
        const double middle = track.center().y();
        const double half = track.height() / 2.0 - 2.0;
        for (int x = track.left() + 1; x < track.right(); ++x) {
            const auto column = static_cast<std::size_t>(static_cast<double>(x - track.left()) /
                                                         track.width() * peaks_.size());
            // Peaks above full scale are cut to 1, so the lines stay inside the border.
            const double reach = std::min(peaks_[std::min(column, peaks_.size() - 1)], 1.0f) * half;
            painter.drawLine(QPointF(x, middle - reach), QPointF(x, middle + reach));
        }
    }

    // The loop, or the drag that is choosing one.
    int loopLeft = XOf(state_.loopStart);
    int loopRight = XOf(state_.loopEnd);
    // Until the drag is long enough to count, the stored loop stays on view.
    if (pressedAt_ && std::abs(draggedTo_ - *pressedAt_) >= DragThreshold) {
        loopLeft = std::min(*pressedAt_, draggedTo_);
        loopRight = std::max(*pressedAt_, draggedTo_);
    }
    QColor loop = colours.color(QPalette::Highlight);
    loop.setAlpha(90);
    // A QRect made of two points includes both, so even an empty loop shows as a line one pixel
    // wide.
    painter.fillRect(QRect(QPoint(loopLeft, track.top() + 1), QPoint(loopRight, track.bottom())),
                     loop);

    // The play position: the same line whichever source sounds.
    const int x = XOf(state_.position);
    painter.setPen(QPen(colours.color(QPalette::Text), 2));
    painter.drawLine(x, track.top() + 1, x, track.bottom());
}

void LoopStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    pressedAt_ = event->position().toPoint().x();
    // Starts level with the press, so the end of an earlier drag is not painted as a loop.
    draggedTo_ = *pressedAt_;
    update();
}

void LoopStrip::mouseMoveEvent(QMouseEvent* event) {
    if (pressedAt_) {
        draggedTo_ = event->position().toPoint().x();
        if (std::abs(draggedTo_ - *pressedAt_) >= DragThreshold) {
            Q_EMIT LoopDragged(FrameAt(std::min(*pressedAt_, draggedTo_)),
                               FrameAt(std::max(*pressedAt_, draggedTo_)));
        }
        update();
    }
}

void LoopStrip::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressedAt_ || event->button() != Qt::LeftButton) {
        return;
    }
    const int from = *pressedAt_;
    const int to = event->position().toPoint().x();
    // Cleared before the signals go out, so a slot they call directly finds the drag over.
    pressedAt_.reset();
    // Only the distance between press and release counts: from 100 to 103 is a click at 103, from
    // 100 to 104 a loop. A drag brought back near its start therefore ends as a click.
    if (std::abs(to - from) < DragThreshold) {
        Q_EMIT PositionChosen(FrameAt(to));
    } else {
        Q_EMIT LoopChosen(FrameAt(std::min(from, to)), FrameAt(std::max(from, to)));
    }
    update();
}

}  // namespace tonarik::app
