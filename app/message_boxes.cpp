#include "app/message_boxes.h"

#include <QMessageBox>

namespace tonarik::app {

void ModalMessageBoxes::Show(QWidget* owner, Icon icon, const QString& caption,
                             const QString& text) {
    const QMessageBox::Icon shown = icon == Icon::Error     ? QMessageBox::Critical
                                    : icon == Icon::Warning ? QMessageBox::Warning
                                                            : QMessageBox::Information;
    QMessageBox box(shown, caption, text, QMessageBox::Ok, owner);
    // Texts may hold names from files; they are shown as they are.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace tonarik::app
