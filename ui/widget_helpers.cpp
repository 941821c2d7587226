#include "ui/widget_helpers.h"

#include <QRegularExpression>
#include <QVariant>

#include <algorithm>

namespace tonarik::ui {

void FitTextToLabel(QLabel* label) {
    // Each fitting starts from the label's own font, so a shorter text set
    // later is shown at its full size again.
    const char* const BaseFont = "tonarikBaseFont";
    if (!label->property(BaseFont).isValid()) {
        label->setProperty(BaseFont, QVariant::fromValue(label->font()));
    }
    QFont font = label->property(BaseFont).value<QFont>();
    const auto fits = [label](const QFont& tried) {
        label->setFont(tried);
        return label->heightForWidth(label->width()) <= label->height();
    };
    for (int stretch = 100; stretch >= 70; stretch -= 5) {
        font.setStretch(stretch);
        if (fits(font)) {
            return;
        }
    }
    // A font that does not narrow (Windows' fonts): a smaller size instead.
    font.setStretch(100);
    const bool pixels = font.pixelSize() > 0;
    for (double size = pixels ? font.pixelSize() : font.pointSizeF(); size > (pixels ? 8 : 6);
         size -= pixels ? 1.0 : 0.5) {
        if (pixels) {
            font.setPixelSize(static_cast<int>(size) - 1);
        } else {
            font.setPointSizeF(size - 0.5);
        }
        if (fits(font)) {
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

namespace {

constexpr QChar WordJoiner(0x2060);
constexpr QChar NoBreakSpace(0x00A0);

}  // namespace

QString KeepUnitsWhole(QString text) {
    static const QRegularExpression spaceBeforeUnit(
        QStringLiteral("(\\d) (?=(kb/s|s\\b|dB|Hz|%|ms\\b|min\\b))"));
    static const QRegularExpression dashInRange(QStringLiteral("(\\d)([\u2013-])(?=\\d)"));
    text.replace(spaceBeforeUnit, QStringLiteral("\\1") + NoBreakSpace);
    text.replace(dashInRange, QStringLiteral("\\1\\2") + WordJoiner);
    text.replace(QStringLiteral("kb/s"), QStringLiteral("kb/") + WordJoiner + u's');
    return text;
}

QString PlainHint(const QString& text) {
    if (text.isEmpty()) {
        return {};
    }
    // Escaped inside a rich-text paragraph, so the hint also wraps.
    return QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

QString ShortPlainHint(const QString& text) {
    if (text.size() <= MaxHintCharacters) {
        return PlainHint(text);
    }
    // Cut after the last whole word that fits, where there is one.
    QString shown = text.left(MaxHintCharacters);
    const qsizetype space = shown.lastIndexOf(QChar(u' '));
    if (space > MaxHintCharacters / 2) {
        shown.truncate(space);
    }
    return PlainHint(shown + QChar(0x2026));
}

QRect CentredRect(const QSize& room, const QSize& design) {
    const int width = std::min(room.width(), design.width());
    const int height = std::min(room.height(), design.height());
    return {(room.width() - width) / 2, (room.height() - height) / 2, width, height};
}

}  // namespace tonarik::ui
