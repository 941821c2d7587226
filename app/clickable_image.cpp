/*
 * Reports a left click on release inside the picture, so letting go outside it does nothing.
 */
#include "app/clickable_image.h"

#include <QMouseEvent>

namespace tonarik::app {

void ClickableImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Q_EMIT clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

}  // namespace tonarik::app
