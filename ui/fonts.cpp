/*
 * Fills Qt's application-wide substitution table for four Windows families and builds pixel-sized
 * fonts, whose family names Qt looks up in that table when the family is not installed.
 */
#include "ui/fonts.h"

#include <QStringList>

namespace tonarik::ui {

void InstallFontSubstitutes() {
    // Order matters: Qt takes the first listed family that is installed.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                QStringLiteral("DejaVu Sans Condensed")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Verdana"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(
        QStringLiteral("Lucida Console"),
        {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
}

QFont PixelFont(const QString& family, int pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    // The hint counts only when neither the family nor a substitute is found. The match is
    // case-sensitive: "Lucida Console" gives Monospace, "Liberation Mono" gives SansSerif.
    font.setStyleHint(family.contains(QStringLiteral("Console")) ? QFont::Monospace
                                                                 : QFont::SansSerif);
    return font;
}

}  // namespace tonarik::ui
