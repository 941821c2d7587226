#include "app/button_bar.h"

#include <QToolButton>

#include "app/glyphs.h"
#include "ui/widget_helpers.h"

namespace tonarik::app {

using namespace Qt::StringLiterals;
using namespace ui;

namespace {

QToolButton* MakeButton(QWidget* parent, const QString& name, const QIcon& glyph,
                        const QString& caption, const QString& hint, int left, int width) {
    auto* button = Named(new QToolButton(parent), name);
    button->setIcon(glyph);
    button->setText(caption);
    button->setToolTip(hint);
    button->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly
                                                 : Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(left, 8, width, 25);
    return button;
}

}  // namespace

ButtonBar::ButtonBar(QWidget* parent) : QFrame(parent) {
    setObjectName(u"Panel1"_s);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    sb_About = MakeButton(this, u"sb_About"_s, InfoGlyph(), {}, u"O programie"_s, 8, 24);
    sb_Dodaj =
        MakeButton(this, u"sb_Dodaj"_s, AddGlyph(), u"Dodaj nagranie…"_s,
                   u"Zrób zestaw próbek z własnego nagrania bezstratnego (Alt+D)"_s, 34, 112);
    sb_Wyniki = MakeButton(this, u"sb_Wyniki"_s, HistoryGlyph(), {},
                           u"Wcześniejsze wyniki testów (Alt+W)"_s, 492, 24);
    // The bar takes no focus; its shortcuts are the keyboard's way in, and
    // work only while their button is enabled.
    sb_Dodaj->setShortcut(QKeySequence(u"Alt+D"_s));
    sb_Wyniki->setShortcut(QKeySequence(u"Alt+W"_s));
    sb_Back = MakeButton(this, u"sb_Back"_s, BackGlyph(), {},
                         u"Kliknij, aby zmienić ustawienia testu"_s, 148, 20);
    sb_START = MakeButton(this, u"sb_START"_s, StartGlyph(), u"START"_s,
                          u"Kliknij, aby rozpocząć test"_s, 168, 161);
    SpeedButton2 = MakeButton(this, u"SpeedButton2"_s, CloseGlyph(), u"Zamknij"_s,
                              u"Kliknij, aby wyjść z programu"_s, 368, 118);
}

}  // namespace tonarik::app
