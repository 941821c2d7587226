#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace tonarik::app {

// The one way the windows show a message box, so tests can see which box
// was asked for without a person closing it.
class MessageBoxes {
  public:
    enum class Icon { Error, Warning, Information, Question };

    virtual ~MessageBoxes() = default;
    // A modal box with an OK button; returns when it is closed. `owner` may be
    // null (a box owned by the application).
    virtual void Show(QWidget* owner, Icon icon, const QString& caption, const QString& text) = 0;
    // A modal question with a button for each of `answers`, `defaultAnswer`
    // the one Enter presses. The index of the answer chosen, or -1 when the
    // box was closed without one (Escape, the window's close).
    virtual int Ask(QWidget* owner, Icon icon, const QString& caption, const QString& text,
                    const QStringList& answers, int defaultAnswer) = 0;
};

// Real, modal message boxes.
class ModalMessageBoxes final : public MessageBoxes {
  public:
    void Show(QWidget* owner, Icon icon, const QString& caption, const QString& text) override;
    int Ask(QWidget* owner, Icon icon, const QString& caption, const QString& text,
            const QStringList& answers, int defaultAnswer) override;
};

}  // namespace tonarik::app
