/*
 * Turns clicks, keys and strip gestures into signals asking for a source, a pause, a loop or a
 * position, and draws the comparison's state when told it. A request changes nothing in state_ or
 * window_: Show alone sets them, and the handlers work from what it last brought, so Show has to
 * follow each change of the comparison. The strip's loudness curve comes separately, from a reader
 * thread that posts its result back to the panel's own thread.
 */
#include "app/comparison_panel.h"

#include <QLabel>
#include <QLocale>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>

#include "app/loop_strip.h"
#include "decoding/peak_envelope.h"
#include "ui/fonts.h"
#include "ui/widget_helpers.h"

namespace tonarik::app {

using namespace Qt::StringLiterals;
using namespace ui;

namespace {

constexpr int ButtonWidth = 120;
constexpr int ButtonHeight = 64;

// The key set here clicks the button, so keyboard and mouse reach the same clicked handler.
// NoFocus keeps a click from moving the keyboard focus.
QToolButton* MakeSource(QWidget* parent, const QString& name, const QString& caption,
                        const QKeySequence& key) {
    auto* button = Named(new QToolButton(parent), name);
    button->setText(caption);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(PixelFont(u"MS Sans Serif"_s, 24, true));
    button->setShortcut(key);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIconSize(QSize(24, 24));
    button->setStyleSheet(
        u"QToolButton:checked { background-color: palette(highlight); color: palette(highlighted-text); }"_s);
    return button;
}

QString Seconds(audio::FrameCount frames) {
    // The cast comes before the division so that part seconds survive: one and a half times
    // OutputRate frames gives 1.5, written with the default locale's decimal mark.
    return QLocale().toString(static_cast<double>(frames) / audio::OutputRate, 'f', 1);
}

}  // namespace

ComparisonPanel::ComparisonPanel(QWidget* parent) : QWidget(parent) {
    //: English: Original
    sb_Oryginal = MakeSource(this, u"sb_Oryginal"_s, tr("Oryginał"), QKeySequence(Qt::Key_0));
    sb_Oryginal->setFont(PixelFont(u"MS Sans Serif"_s, 18, true));
    sb_ZrodloA = MakeSource(this, u"sb_ZrodloA"_s, u"A"_s, QKeySequence(Qt::Key_1));
    sb_ZrodloB = MakeSource(this, u"sb_ZrodloB"_s, u"B"_s, QKeySequence(Qt::Key_2));
    for (const audio::Source source :
         {audio::Source::Original, audio::Source::A, audio::Source::B}) {
        connect(SourceButton(source), &QToolButton::clicked, this, [this, source] {
            // Qt has already toggled the button when clicked arrives. With A playing, a click on B
            // checks B; this unchecks it again, and B is marked once Show brings it as the source.
            SourceButton(source)->setChecked(state_.source == source);  // the trial says
            Q_EMIT SourceChosen(source);
        });
    }
    strip = new LoopStrip(this);
    connect(strip, &LoopStrip::LoopChosen, this, &ComparisonPanel::LoopChosen);
    // A click outside the loop goes there: the loop gives way to the whole
    // excerpt, as a player's position bar would.
    connect(strip, &LoopStrip::PositionChosen, this, [this](audio::FrameCount position) {
        // The loop is half-open: loopStart is inside it, loopEnd outside. The whole excerpt is
        // asked for first, so that the position is not asked for against the old loop.
        if (position < state_.loopStart || position >= state_.loopEnd) {
            Q_EMIT LoopChosen(0, window_);
        }
        Q_EMIT PositionChosen(position);
    });
    connect(strip, &LoopStrip::LoopDragged, this,
            [this](audio::FrameCount start, audio::FrameCount end) {
                ShowWhere(state_.position, start, end);
            });
    lab_Pozycja = Named(new QLabel(this), u"lab_Pozycja"_s);
    lab_Pozycja->setAlignment(Qt::AlignCenter);
    lab_Klawisze = Named(new QLabel(this), u"lab_Klawisze"_s);
    //: English: 0, 1, 2: original, A, B · Space: pause · [ ]: loop from / to here · ← →: move ·
    //: Backspace: the whole excerpt
    lab_Klawisze->setText(
        tr("0, 1, 2: oryginał, A, B · spacja: pauza · [ ]: pętla od / do tego "
           "miejsca · ← →: przesuń · Backspace: cały fragment"));
    lab_Klawisze->setWordWrap(true);
    lab_Klawisze->setAlignment(Qt::AlignCenter);

    AddKey(QKeySequence(Qt::Key_Space), [this] { Q_EMIT PauseAsked(); });
    // Each bracket moves one end of the loop to the position last shown and keeps the other: at 5
    // s in a loop of 2–8 s, [ asks for 5–8 s and ] for 2–5 s.
    AddKey(QKeySequence(Qt::Key_BracketLeft),
           [this] { Q_EMIT LoopChosen(state_.position, state_.loopEnd); });
    AddKey(QKeySequence(Qt::Key_BracketRight),
           [this] { Q_EMIT LoopChosen(state_.loopStart, state_.position); });
    AddKey(QKeySequence(Qt::Key_Backspace), [this] { Q_EMIT LoopChosen(0, window_); });
    // A quarter of a second from the position last given to Show: at 2 s, Left asks for 1.75 s and
    // Right for 2.25 s.
    AddKey(QKeySequence(Qt::Key_Left),
           [this] { Q_EMIT PositionChosen(state_.position - ArrowStep); });
    AddKey(QKeySequence(Qt::Key_Right),
           [this] { Q_EMIT PositionChosen(state_.position + ArrowStep); });
}

void ComparisonPanel::AddKey(const QKeySequence& key, const std::function<void()>& action) {
    // Only while the panel shows: the settings page has its own use for keys.
    auto* shortcut = new QShortcut(key, this);
    // The action is captured by copy, as the caller's temporary std::function is gone once AddKey
    // returns.
    connect(shortcut, &QShortcut::activated, this, [this, action] {
        if (isVisible() && isEnabled()) {
            action();
        }
    });
}

QToolButton* ComparisonPanel::SourceButton(audio::Source source) const {
    switch (source) {
        case audio::Source::A:
            return sb_ZrodloA;
        case audio::Source::B:
            return sb_ZrodloB;
        case audio::Source::Original:
            break;
    }
    return sb_Oryginal;
}

void ComparisonPanel::Show(const audio::ComparisonState& state, audio::FrameCount window) {
    // Stored before anything is drawn, since ShowWhere reads the excerpt's length and the pause
    // from here.
    state_ = state;
    window_ = window;
    // The source heard is marked as a player marks what plays: a play
    // symbol beside its name and the highlight's colour, never colour alone.
    for (const audio::Source source :
         {audio::Source::Original, audio::Source::A, audio::Source::B}) {
        const bool heard = state.started && state.source == source;
        QToolButton* button = SourceButton(source);
        button->setChecked(heard);
        button->setIcon(heard ? style()->standardIcon(QStyle::SP_MediaPlay) : QIcon());
    }
    strip->Show(state, window);
    ShowWhere(state.position, state.loopStart, state.loopEnd);
}

// The position and the loop are parameters because a drag shows a loop that state_ does not hold
// yet.
void ComparisonPanel::ShowWhere(audio::FrameCount position, audio::FrameCount loopStart,
                                audio::FrameCount loopEnd) {
    //: English: %1 s of %2 s · loop %3–%4 s
    QString where =
        tr("%1 s z %2 s · pętla %3–%4 s")
            .arg(Seconds(position), Seconds(window_), Seconds(loopStart), Seconds(loopEnd));
    if (state_.paused) {
        //: English: · paused
        where += tr(" · wstrzymane");
    }
    lab_Pozycja->setText(where);
}

void ComparisonPanel::ShowEnvelopeOf(const std::filesystem::path& original,
                                     audio::FrameCount window) {
    if (original == envelopeOf_ && window == envelopeFrames_) {
        return;
    }
    envelopeOf_ = original;
    envelopeFrames_ = window;
    strip->ShowEnvelope({});
    // Counted and compared on the panel's thread only, so it needs no lock. If reading 1 is still
    // queued when reading 2 is asked for, it arrives with 1 against a counter of 2 and is dropped.
    const int request = ++envelopeRequest_;
    // Taken here because widgets may not be touched from the reader thread; a strip not yet laid
    // out still gets 100 columns.
    const int columns = std::max(strip->width(), 100);
    // A 20 s WAV decodes in a few milliseconds, but off the event loop all
    // the same; joining the one before waits at most that long.
    envelopeReader_ = std::jthread([this, original, window, columns, request] {
        std::vector<float> peaks = decoding::PeakEnvelope(original, window, columns);
        QMetaObject::invokeMethod(
            this,
            [this, request, peaks = std::move(peaks)]() mutable {
                if (request == envelopeRequest_) {
                    strip->ShowEnvelope(std::move(peaks));
                }
            },
            Qt::QueuedConnection);
    });
}

void ComparisonPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Equal gaps around the three buttons: at a width of 500, (500 - 360) / 4 = 35, so they start
    // at 35, 190 and 345, and the last ends at 465.
    const int gap = (width() - 3 * ButtonWidth) / 4;
    int left = gap;
    for (QToolButton* button : {sb_Oryginal, sb_ZrodloA, sb_ZrodloB}) {
        button->setGeometry(left, 12, ButtonWidth, ButtonHeight);
        left += ButtonWidth + gap;
    }
    const int stripTop = 12 + ButtonHeight + 14;
    strip->setGeometry(gap, stripTop, width() - 2 * gap, 30);
    lab_Pozycja->setGeometry(0, stripTop + 34, width(), 18);
    const int keysTop = stripTop + 56;
    // keysTop is 90 + 56 = 146, so a height of 200 leaves 50 for the hint; under 150 the result
    // would be negative and is held at 0.
    lab_Klawisze->setGeometry(8, keysTop, width() - 16, std::max(0, height() - keysTop - 4));
}

}  // namespace tonarik::app
