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

void FitTextToButton(QAbstractButton* button) {
    QFont font = button->font();
    for (int stretch = 100; stretch >= 60; stretch -= 5) {
        font.setStretch(stretch);
        button->setFont(font);
        if (button->sizeHint().width() <= button->width()) {
            return;
        }
    }
}

QString PlainHint(const QString& text) {
    if (text.isEmpty()) {
        return {};
    }
    const QString shown =
        text.size() > MaxHintCharacters ? text.left(MaxHintCharacters) + QChar(0x2026) : text;
    // Escaped inside a rich-text paragraph, so the hint also wraps.
    return QStringLiteral("<p style='white-space:pre-wrap'>") + shown.toHtmlEscaped() +
           QStringLiteral("</p>");
}

}  // namespace tonarik::ui
