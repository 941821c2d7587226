#pragma once

#include <QString>

class QWidget;

namespace tonarik::app {

// The one way the windows show a message box, so tests can see which box
// was asked for without a person closing it.
class MessageBoxes {
  public:
    enum class Icon { Error, Warning, Information };

    virtual ~MessageBoxes() = default;
    // A modal box with an OK button; returns when it is closed. `owner` may be
    // null (a box owned by the application).
    virtual void Show(QWidget* owner, Icon icon, const QString& caption, const QString& text) = 0;
};

// Real, modal message boxes.
class ModalMessageBoxes final : public MessageBoxes {
  public:
    void Show(QWidget* owner, Icon icon, const QString& caption, const QString& text) override;
};

}  // namespace tonarik::app
