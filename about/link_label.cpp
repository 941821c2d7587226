/*
 * Turns mouse events into a look and a clicked signal. The handlers pass a colour and an underline
 * to ShowState, which builds the displayed font from the stored resting one.
 */
#include "about/link_label.h"

#include <QMouseEvent>

namespace tonarik::about {

TAMHSensitiveLabel::TAMHSensitiveLabel(QWidget* parent)
    : QLabel(parent), restingFont_(font()), restingColour_(Qt::black) {
    setCursor(Qt::PointingHandCursor);
    ShowState(restingColour_, restingFont_.underline());
}

void TAMHSensitiveLabel::SetRestingFont(const QFont& font) {
    restingFont_ = font;
    ShowState(restingColour_, font.underline());
}

void TAMHSensitiveLabel::ShowState(const QColor& colour, bool underline) {
    // Starts from the resting font, not the current one, so a hover underline never leaks into the
    // resting look.
    QFont shown = restingFont_;
    shown.setUnderline(underline);
    setFont(shown);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
}

void TAMHSensitiveLabel::enterEvent(QEnterEvent* event) {
    ShowState(Qt::blue, true);
    QLabel::enterEvent(event);
}

void TAMHSensitiveLabel::leaveEvent(QEvent* event) {
    ShowState(restingColour_, restingFont_.underline());
    QLabel::leaveEvent(event);
}

void TAMHSensitiveLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        ShowState(Qt::red, false);
    }
    QLabel::mousePressEvent(event);
}

void TAMHSensitiveLabel::mouseReleaseEvent(QMouseEvent* event) {
    ShowState(restingColour_, restingFont_.underline());
    // Qt sends the release to the label that was pressed even when the pointer has left it, so
    // dragging off before releasing cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Q_EMIT clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

}  // namespace tonarik::about
