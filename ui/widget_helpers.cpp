#include "ui/widget_helpers.h"

namespace tonarik::ui {

void FitTextToLabel(QLabel* label) {
    QFont font = label->font();
    for (int stretch = 100; stretch >= 70; stretch -= 5) {
        font.setStretch(stretch);
        label->setFont(font);
        if (label->heightForWidth(label->width()) <= label->height()) {
            return;
        }
    }
}

}  // namespace tonarik::ui
