#include "app/message_boxes.h"

#include <QMessageBox>

namespace tonarik::app {

void ModalMessageBoxes::Show(QWidget* owner, Icon icon, const QString& caption,
                             const QString& text) {
    QMessageBox box(icon == Icon::Error ? QMessageBox::Critical : QMessageBox::Warning, caption,
                    text, QMessageBox::Ok, owner);
    // Texts may hold names from files; they are shown as they are.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace tonarik::app
