/*
 * Turns requests for a message into modal Qt boxes. Both calls build the box on the stack and
 * block in exec until it is closed, so the box never outlives the call. Show returns nothing,
 * while Ask maps the button pressed back to its place in the caller's list.
 */
#include "app/message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <vector>

#include "ui/widget_helpers.h"

namespace tonarik::app {

namespace {

QMessageBox::Icon Shown(MessageBoxes::Icon icon) {
    switch (icon) {
        case MessageBoxes::Icon::Error:
            return QMessageBox::Critical;
        case MessageBoxes::Icon::Warning:
            return QMessageBox::Warning;
        case MessageBoxes::Icon::Question:
            return QMessageBox::Question;
        case MessageBoxes::Icon::Information:
        default:
            return QMessageBox::Information;
    }
}

}  // namespace

void ModalMessageBoxes::Show(QWidget* owner, Icon icon, const QString& caption,
                             const QString& text) {
    QMessageBox box(Shown(icon), caption, ui::KeepUnitsWhole(text), QMessageBox::Ok, owner);
    // Texts may hold names from files; they are shown as they are.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

int ModalMessageBoxes::Ask(QWidget* owner, Icon icon, const QString& caption, const QString& text,
                           const QStringList& answers, int defaultAnswer) {
    QMessageBox box(Shown(icon), caption, ui::KeepUnitsWhole(text), QMessageBox::NoButton, owner);
    box.setTextFormat(Qt::PlainText);
    std::vector<QPushButton*> buttons;
    for (const QString& answer : answers) {
        buttons.push_back(box.addButton(answer, QMessageBox::ActionRole));
    }
    // An index outside the list, such as -1, sets no default here and leaves the choice to Qt.
    if (defaultAnswer >= 0 && defaultAnswer < static_cast<int>(buttons.size())) {
        box.setDefaultButton(buttons[static_cast<std::size_t>(defaultAnswer)]);
    }
    // Escape closes the box without an answer.
    auto* none = box.addButton(QMessageBox::Cancel);
    // Hidden, as it only gives Escape a button to stand for: Qt picks none by itself among several
    // action buttons.
    none->hide();
    box.setEscapeButton(none);
    box.exec();
    // The hidden button is not in the list, so closing the box gives -1; pressing the second
    // answer gives 1.
    const auto chosen = std::ranges::find(buttons, box.clickedButton());
    return chosen == buttons.end() ? -1 : static_cast<int>(chosen - buttons.begin());
}

}  // namespace tonarik::app
