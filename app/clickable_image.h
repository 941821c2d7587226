#pragma once

#include <QLabel>

namespace tonarik::app {

// A picture that reports left clicks.
class ClickableImage final : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;

  Q_SIGNALS:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace tonarik::app
