#include "app/results_page.h"

#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

#include "app/glyphs.h"
#include "app/page_design.h"
#include "ui/fonts.h"
#include "ui/widget_helpers.h"

namespace tonarik::app {

using namespace Qt::StringLiterals;
using namespace ui;

namespace {

// The header as designed; a wider window, whose lines hold more, gives the
// rest of it to the list.
constexpr int HeaderHeight = 145;
constexpr int MinHeaderHeight = 60;  // the alarm clock's picture and a margin
constexpr int RowHeight = 25;
constexpr int MarkWidth = 34;
constexpr int SaveButtonWidth = 118;
const QColor Lime(0, 255, 0);
const QColor Red(255, 0, 0);

QColor MarkColour(MarkTone tone) {
    switch (tone) {
        case MarkTone::Heard:
            return {0, 128, 0};
        case MarkTone::NotClaimed:
            return {176, 112, 0};
        case MarkTone::Doubt:
            return {192, 0, 0};
        case MarkTone::Plain:
            break;
    }
    return {96, 96, 96};
}

// A bar with a mark where guessing lands, half of the trials: a bar that
// reaches only about there is not a success, whatever its colour.
class GuessingBar final : public QProgressBar {
  public:
    using QProgressBar::QProgressBar;

  protected:
    void paintEvent(QPaintEvent* event) override {
        QProgressBar::paintEvent(event);
        if (!isEnabled()) {
            return;  // a class not tested: no share to weigh
        }
        // Two ticks at the edges, stopping short of the caption where they
        // would cross it: "100%" stays readable.
        QPainter painter(this);
        QPen pen(QColor(0, 0, 0), 2);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        const int x = width() / 2;
        const int tick = std::max(2, height() / 4);
        int topEnd = tick;
        int bottomStart = height() - 1 - tick;
        if (const QRect caption = CaptionRect();
            x >= caption.left() - 2 && x <= caption.right() + 2) {
            topEnd = std::min(topEnd, caption.top() - 2);
            bottomStart = std::max(bottomStart, caption.bottom() + 2);
        }
        if (topEnd > 1) {
            painter.drawLine(x, 1, x, topEnd);
        }
        if (bottomStart < height() - 1) {
            painter.drawLine(x, bottomStart, x, height() - 1);
        }
    }

  private:
    // Where the caption's ink lies: centred, as the style draws it.
    [[nodiscard]] QRect CaptionRect() const {
        const QString caption = text();
        if (caption.isEmpty()) {
            return {};
        }
        const QFontMetrics metrics(font());
        const int left = (width() - metrics.horizontalAdvance(caption)) / 2;
        const int baseline = (height() - metrics.height()) / 2 + metrics.ascent();
        return metrics.tightBoundingRect(caption).translated(left, baseline);
    }
};

// `labelWidth`: the one width of every row's class name, so the bars line up.
QWidget* MakeRow(QWidget* parent, const RowView& view, int number, int labelWidth) {
    auto* row = Named(new QFrame(parent), u"Panelek"_s + QString::number(number));
    row->setFrameStyle(QFrame::Panel | QFrame::Raised);
    row->setFixedHeight(RowHeight);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);

    auto* label = Named(new QLabel(view.label, row), u"Labelek"_s + QString::number(number));
    label->setFixedWidth(labelWidth);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);

    auto* bar = Named(new GuessingBar(row), u"Barek"_s + QString::number(number));
    bar->setRange(0, view.maximum);
    bar->setEnabled(view.tested);
    bar->setValue(view.value);
    bar->setFormat(view.caption);
    bar->setAlignment(Qt::AlignCenter);
    const QColor colour = view.passed ? Lime : Red;
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Highlight, colour);
    bar->setPalette(palette);
    bar->setStyleSheet(
        u"QProgressBar { border: 1px solid #808080; background: #ffffff; color: #000000; }"
        u"QProgressBar::chunk { background: %1; }"_s.arg(colour.name()));
    layout->addWidget(bar);

    auto* mark = Named(new QLabel(view.mark, row), u"Znaczek"_s + QString::number(number));
    mark->setFixedWidth(MarkWidth);
    mark->setAlignment(Qt::AlignCenter);
    mark->setFont(PixelFont(u"DejaVu Sans"_s, 14, true));
    SetTextColour(mark, MarkColour(view.tone));
    layout->addWidget(mark);
    // The hint of the row, over its caption, bar and mark alike.
    row->setToolTip(PlainHint(KeepUnitsWhole(view.hint)));
    return row;
}

}  // namespace

ResultsPage::ResultsPage(QWidget* parent) : QWidget(parent) {
    setObjectName(u"ts_Finish"_s);
    setFocusPolicy(Qt::StrongFocus);

    Panel2 = Named(new QFrame(this), u"Panel2"_s);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Label7 =
        //: English: Test finished - congratulations on your patience !!!
        Named(new QLabel(tr("  Test zakończony - Gratuluję cierpliwości !!!"), Panel2),
              u"Label7"_s);
    Label7->setTextFormat(Qt::PlainText);  // set names are the user's own
    Label7->move(4, 4);
    Label7->adjustSize();
    Label8 = Named(new QLabel(Panel2), u"Label8"_s);
    //: English: The test's results are set out below, as the right answers given within the
    //: set number of trials for sounds of each quality. / In short, you listened to CD-quality
    //: sound and to MP3 and FLAC files compressed to various qualities; they were compared, and
    //: your task was to catch the difference, that is, to point out the sound of better quality
    //: (or the same, when the program drew two identical files). Within one set of sounds you
    //: had the number of trials you set. The more trials, the more trustworthy the test, and the
    //: longer. / Look at the results: see how the quality of a sound file affects the music you
    //: hear, and at which compression the difference from the original is all but unnoticed.
    fixedTestIntro_ = tr(
        "Poniżej zestawiono wyniki testu. Przedstawiono je jako zestawienie prawidłowych "
        "odpowiedzi, udzielonych w obrębie określonej ilości prób dla dźwięków o określonej "
        "jakości. \n"
        "Krótko mówiąc słuchałeś(aś) dźwięku w jakości CD i odpowiednio skompresowanego pliku MP3 "
        "i FLAC w różnej jakości - pliki te porównywane były ze sobą a Twoim zadaniem było "
        "wychwycenie różnicy czyli wskazanie dźwięku o lepszej jakości (lub takiej samej gdy "
        "program wylosował dwa takie same pliki). W obrębie jednego zestawu dźwięków miałeś(aś) "
        "ustawioną przez Ciebie liczbę prób. Im większa liczba prób tym test bardziej wiarygodny "
        "ale za razem dłuższy.\n"
        "Przyjrzyj się zestawieniom, sprawdź jak jakość pliku dźwiękowego wpływa na jakość "
        "odbieranej przez Ciebie muzyki, przy jakiej jakości kompresji różnica z oryginałem jest "
        "niemal niezauważana.");
    Label8->setText(fixedTestIntro_);
    Label8->setWordWrap(true);
    Label8->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label8->setGeometry(1, 23, 470, 122);
    FitTextToLabel(Label8);
    Image5 = Named(new QLabel(Panel2), u"Image5"_s);
    Image5->setPixmap(AlarmClockPicture());
    Image5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    p_Werdykt = Named(new QFrame(this), u"p_Werdykt"_s);
    p_Werdykt->setFrameStyle(QFrame::Panel | QFrame::Raised);
    lab_Werdykt = Named(new QLabel(p_Werdykt), u"lab_Werdykt"_s);
    lab_Werdykt->setWordWrap(true);
    lab_Werdykt->setTextFormat(Qt::PlainText);
    lab_Werdykt->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lab_Werdykt->setFont(PixelFont(u"MS Sans Serif"_s, 11, true));
    sb_Zapisz = Named(new QToolButton(p_Werdykt), u"sb_Zapisz"_s);
    //: English: Save results… / Save the test's results in a file for a spreadsheet (Alt+Z)
    sb_Zapisz->setText(tr("Zapisz wyniki…"));
    sb_Zapisz->setToolTip(tr("Zapisz wyniki testu w pliku dla arkusza kalkulacyjnego (Alt+Z)"));
    // The bar takes no focus; the shortcut is the keyboard's way in.
    sb_Zapisz->setShortcut(QKeySequence(u"Alt+Z"_s));
    sb_Zapisz->setAutoRaise(true);
    sb_Zapisz->setFocusPolicy(Qt::NoFocus);
    lab_Zapisano = Named(new QLabel(p_Werdykt), u"lab_Zapisano"_s);
    lab_Zapisano->setTextFormat(Qt::PlainText);  // a path of the user's choosing
    lab_Zapisano->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lab_Zapisano->hide();

    PanelX = Named(new QFrame(this), u"PanelX"_s);
    PanelX->setFrameStyle(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(PanelX);
    layout->setContentsMargins(0, 0, 0, 0);
    // The list that is there before the first test: empty.
    layout->addWidget(Named(new QScrollArea(PanelX), u"sbox_Wyniki"_s));
}

void ResultsPage::ShowResults(const ResultsView& view) {
    switch (view.intro) {
        case ResultsIntro::FixedTest:
            Label8->setText(fixedTestIntro_);
            break;
        case ResultsIntro::Search:
            //: English: Below are the results of the threshold search: for each quality, the
            //: right answers among the trials the search gave it, as many as it took to decide.
            //: It began at 32 kb/s and ended at the first quality where no difference was shown;
            //: the qualities above it were not tested. / Look at the results: see from which
            //: compression on the difference from the original is all but unnoticed.
            Label8->setText(
                tr("Poniżej zestawiono wyniki wyszukiwania progu: dla każdej jakości prawidłowe "
                   "odpowiedzi z prób, które dało jej wyszukiwanie – tylu, ilu trzeba było do "
                   "rozstrzygnięcia. Zaczęło od 32 kb/s i skończyło na pierwszej jakości, przy "
                   "której różnicy nie wykazano; wyższych jakości nie badano.\n"
                   "Przyjrzyj się zestawieniom, sprawdź, od jakiej kompresji różnica z "
                   "oryginałem jest niemal niezauważana."));
            break;
        case ResultsIntro::Interrupted:
            //: English: This test was interrupted before its end. Below are the answers given
            //: until then, quality by quality; an incomplete test settles nothing, so no
            //: quality is judged. Take the test again to the end for a verdict.
            Label8->setText(
                tr("Ten test przerwano przed końcem. Poniżej zestawiono odpowiedzi udzielone do "
                   "tej chwili, jakość po jakości; niepełny test niczego nie rozstrzyga, więc "
                   "żadnej jakości nie oceniono. Aby poznać wynik, przeprowadź test do końca."));
            break;
    }
    Label8->setText(KeepUnitsWhole(Label8->text()));
    LayOutHeader();
    Label7->setText(view.header);
    Label7->adjustSize();
    lab_Werdykt->setText(KeepUnitsWhole(view.sentence));
    lab_Zapisano->hide();
    LayOutVerdict();

    // The old list goes with all its rows, so their names are free again.
    delete PanelX->findChild<QScrollArea*>(u"sbox_Wyniki"_s, Qt::FindDirectChildrenOnly);

    auto* list = Named(new QScrollArea(PanelX), u"sbox_Wyniki"_s);
    list->setWidgetResizable(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(list);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Room for the longest class name ("Vorbis 320 kb/s"), never less than
    // an MP3 row has always had.
    int labelWidth = 60;
    for (const RowView& row : view.rows) {
        labelWidth = std::max(labelWidth, content->fontMetrics().horizontalAdvance(row.label) + 8);
    }
    for (std::size_t i = 0; i < view.rows.size(); ++i) {
        column->addWidget(MakeRow(content, view.rows[i], static_cast<int>(i) + 1, labelWidth));
    }
    column->addStretch(1);
    list->setWidget(content);
    PanelX->layout()->addWidget(list);
}

void ResultsPage::keyPressEvent(QKeyEvent* event) {
    auto* list = PanelX->findChild<QScrollArea*>(u"sbox_Wyniki"_s, Qt::FindDirectChildrenOnly);
    QScrollBar* bar = list == nullptr ? nullptr : list->verticalScrollBar();
    const std::optional<QAbstractSlider::SliderAction> action =
        [key = event->key()]() -> std::optional<QAbstractSlider::SliderAction> {
        switch (key) {
            case Qt::Key_Down:
                return QAbstractSlider::SliderSingleStepAdd;
            case Qt::Key_Up:
                return QAbstractSlider::SliderSingleStepSub;
            case Qt::Key_PageDown:
                return QAbstractSlider::SliderPageStepAdd;
            case Qt::Key_PageUp:
                return QAbstractSlider::SliderPageStepSub;
            case Qt::Key_Home:
                return QAbstractSlider::SliderToMinimum;
            case Qt::Key_End:
                return QAbstractSlider::SliderToMaximum;
            default:
                return std::nullopt;
        }
    }();
    if (bar == nullptr || !action) {
        QWidget::keyPressEvent(event);
        return;
    }
    bar->triggerAction(*action);
}

void ResultsPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutHeader();
    LayOutVerdict();
}

void ResultsPage::ShowSaved(const QString& path) {
    //: English: Saved to %1
    const QString text = tr("Zapisano w pliku %1").arg(path);
    lab_Zapisano->setToolTip(text);
    lab_Zapisano->setText(text);
    lab_Zapisano->show();
    LayOutVerdict();
}

void ResultsPage::LayOutHeader() {
    // Wider, the introduction takes the width in fewer lines, and the list
    // below takes the height it leaves.
    const int textWidth = width() - 56;
    Label8->setGeometry(1, 23, textWidth, HeaderHeight - 23);
    FitTextToLabel(Label8);
    const int textHeight = std::min(Label8->heightForWidth(textWidth), HeaderHeight - 23);
    Label8->resize(textWidth, textHeight);
    headerHeight_ = width() <= DesignSize.width() ? HeaderHeight
                                                  : std::max(23 + textHeight + 4, MinHeaderHeight);
    Panel2->setGeometry(0, 0, width(), headerHeight_);
    Image5->setGeometry(Panel2->width() - 2 - 48, 2, 48, headerHeight_ - 4);
}

void ResultsPage::AddToSentence(const QString& more) {
    lab_Werdykt->setText(lab_Werdykt->text() + u' ' + KeepUnitsWhole(more));
    LayOutVerdict();
}

void ResultsPage::LayOutVerdict() {
    // The sentence stands whole above the list, however long it is, and
    // where the test was saved under it.
    const int textWidth = width() - SaveButtonWidth - 12;
    const int textHeight = std::max(lab_Werdykt->heightForWidth(textWidth), 25);
    const int savedHeight = lab_Zapisano->isVisibleTo(this) ? 16 : 0;
    if (savedHeight > 0) {
        // A long path is shortened in its middle; the hint holds it whole.
        lab_Zapisano->setText(lab_Zapisano->fontMetrics().elidedText(lab_Zapisano->toolTip(),
                                                                     Qt::ElideMiddle, textWidth));
    }
    const int height = textHeight + savedHeight + 6;
    p_Werdykt->setGeometry(0, headerHeight_, width(), height);
    lab_Werdykt->setGeometry(5, 3, textWidth, textHeight);
    lab_Zapisano->setGeometry(5, 3 + textHeight, textWidth, savedHeight);
    sb_Zapisz->setGeometry(width() - SaveButtonWidth - 3, (height - 25) / 2, SaveButtonWidth, 25);
    PanelX->setGeometry(0, headerHeight_ + height, this->width(),
                        this->height() - headerHeight_ - height);
}

}  // namespace tonarik::app
