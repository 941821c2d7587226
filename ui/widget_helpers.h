#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

namespace tonarik::ui {

// Gives a widget its object name (the name tests and screenshots find it by)
// and returns it.
template <typename Widget>
Widget* Named(Widget* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// Narrows the font of a word-wrapped label of fixed size until its text fits
// (or makes it smaller where fonts do not narrow), for machines where the
// designed font is replaced by a wider one. Each call starts again from the
// label's font at its first call.
void FitTextToLabel(QLabel* label);

// Narrows the font of a button of fixed width until its caption is shown
// whole instead of cut short.
void FitTextToButton(QAbstractButton* button);

// `text` with each number kept on one line with its unit ("32 kb/s", "5 s",
// "−40,0 dBFS", "11025 Hz", "95%") and a range with both its ends
// ("64–160"): Qt would break after the "/" of "kb/s", at the space before a
// unit and after a dash. The characters that hold them are not seen.
[[nodiscard]] QString KeepUnitsWhole(QString text);

// A hint that shows `text` (from a file, the network...) literally and whole:
// Qt would otherwise take a hint that looks like HTML for HTML, and load what
// it names.
[[nodiscard]] QString PlainHint(const QString& text);

// The same for a text of unknown length from outside (a server's note): cut
// after a whole word within MaxHintCharacters, with an ellipsis.
[[nodiscard]] QString ShortPlainHint(const QString& text);
inline constexpr int MaxHintCharacters = 300;

// The part of `room` a page laid out at `design` size takes, centred (and
// no larger than the room).
[[nodiscard]] QRect CentredRect(const QSize& room, const QSize& design);

inline void SetBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

inline void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

}  // namespace tonarik::ui
