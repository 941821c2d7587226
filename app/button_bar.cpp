#include "app/button_bar.h"

#include <QMenu>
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
    // Reached by Tab (not by a click, which would take the focus from the
    // page), with the style's focus mark.
    button->setFocusPolicy(Qt::TabFocus);
    button->setGeometry(left, 8, width, 25);
    return button;
}

}  // namespace

ButtonBar::ButtonBar(QWidget* parent) : QFrame(parent) {
    setObjectName(u"Panel1"_s);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    //: English: About the program (F1)
    sb_About = MakeButton(this, u"sb_About"_s, InfoGlyph(), {}, tr("O programie (F1)"), 8, 24);
    sb_Dodaj =
        //: English: Add recording… / Make a sample set from your own lossless recording (Alt+D)
        MakeButton(this, u"sb_Dodaj"_s, AddGlyph(), tr("Dodaj nagranie…"),
                   tr("Zrób zestaw próbek z własnego nagrania bezstratnego (Alt+D)"), 34, 112);
    sb_Wyniki = MakeButton(this, u"sb_Wyniki"_s, HistoryGlyph(), {},
                           //: English: Earlier test results (Alt+W)
                           tr("Wcześniejsze wyniki testów (Alt+W)"), 492, 24);
    sb_Back = MakeButton(this, u"sb_Back"_s, BackGlyph(), {},
                         //: English: Click to change the test's settings (Alt+Left)
                         tr("Kliknij, aby zmienić ustawienia testu (Alt+←)"), 148, 20);
    //: English: START / Click to start the test
    sb_START = MakeButton(this, u"sb_START"_s, StartGlyph(), tr("START"),
                          tr("Kliknij, aby rozpocząć test"), 168, 161);
    //: English: Close / Click to leave the program (Ctrl+Q)
    SpeedButton2 = MakeButton(this, u"SpeedButton2"_s, CloseGlyph(), tr("Zamknij"),
                              tr("Kliknij, aby wyjść z programu (Ctrl+Q)"), 368, 94);
    sb_Badanie = MakeButton(this, u"sb_Badanie"_s, StudyGlyph(), {},
                            //: English: Studies: take one, make one, gather its results (Alt+B)
                            tr("Badania: weź udział, przygotuj, zbierz wyniki (Alt+B)"), 464, 26);
    auto* studies = new QMenu(sb_Badanie);
    //: The studies' menu. English: Open study… / New study… / Gather study results…
    act_OtworzBadanie = studies->addAction(tr("Otwórz badanie…"));
    act_NoweBadanie = studies->addAction(tr("Nowe badanie…"));
    act_ZbierzBadanie = studies->addAction(tr("Zbierz wyniki badania…"));
    act_OtworzBadanie->setObjectName(u"act_OtworzBadanie"_s);
    act_NoweBadanie->setObjectName(u"act_NoweBadanie"_s);
    act_ZbierzBadanie->setObjectName(u"act_ZbierzBadanie"_s);
    sb_Badanie->setMenu(studies);
    sb_Badanie->setPopupMode(QToolButton::InstantPopup);
    // The shortcuts work only while their button is enabled.
    sb_Dodaj->setShortcut(QKeySequence(u"Alt+D"_s));
    sb_Wyniki->setShortcut(QKeySequence(u"Alt+W"_s));
    sb_Badanie->setShortcut(QKeySequence(u"Alt+B"_s));
    sb_About->setShortcut(QKeySequence(Qt::Key_F1));
    sb_Back->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    SpeedButton2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void ButtonBar::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    int right = width() - 10;
    for (QToolButton* button : {sb_Wyniki, sb_Badanie, SpeedButton2}) {
        right -= button->width();
        button->move(right, button->y());
        right -= 4;
    }
}

}  // namespace tonarik::app
