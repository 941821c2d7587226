#include "app/settings_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>

#include "app/page_design.h"
#include "engine/threshold_search.h"
#include "engine/trial_sequence.h"
#include "engine/verdict.h"
#include "ui/fonts.h"
#include "ui/widget_helpers.h"

namespace tonarik::app {

using namespace Qt::StringLiterals;
using namespace ui;

namespace {

constexpr int BandHeight = 91;

// A frame in the highlight colour around a widget while it has the focus
// (the style draws none on a scroll bar).
class FocusMark final : public QFrame {
  public:
    explicit FocusMark(QWidget* widget) : QFrame(widget->parentWidget()), widget_(widget) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        QPalette colours = palette();
        colours.setColor(QPalette::WindowText, colours.color(QPalette::Highlight));
        setPalette(colours);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
        widget->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::FocusIn:
            case QEvent::FocusOut:
            case QEvent::Move:
            case QEvent::Resize:
                setGeometry(widget_->geometry().adjusted(-2, -2, 2, 2));
                setVisible(widget_->hasFocus());
                break;
            default:
                break;
        }
        return QFrame::eventFilter(watched, event);
    }

  private:
    QWidget* widget_;
};

QScrollBar* MakeBar(QWidget* parent, const QString& name, int minimum, int maximum, int value) {
    auto* bar = Named(new QScrollBar(Qt::Horizontal, parent), name);
    bar->setRange(minimum, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setValue(value);
    // Reached by Tab and by a click, like the check box; the style draws no
    // focus on a scroll bar, so a frame of its own says where the keys go.
    bar->setFocusPolicy(Qt::StrongFocus);
    new FocusMark(bar);
    return bar;
}

}  // namespace

SettingsPage::SettingsPage(QWidget* parent) : QWidget(parent) {
    setObjectName(u"ts_Start"_s);

    Label4 = Named(new QLabel(this), u"Label4"_s);
    //: English: Tonarik - Hearing Test tells you how sensitive your hearing is and from which
    //: quality (bit rate) of sound files (such as MP3) on you no longer hear a difference
    //: between the original and the sample. / The length of the samples and the number of
    //: trials within one sample (quality) can be changed. / You can also add your own samples
    //: (sound files) very easily: with the "Add recording…" button at the bottom of the window.
    //: / The program compares the original (stored as WAV) with MP3 files at 32, 64, 96, 128,
    //: 160, 192, 224, 256 and 320 kb/s and with FLAC.
    Label4->setText(KeepUnitsWhole(tr(
        "Tonarik - Test słuchu to program dzięki któremu dowiesz się jak czuły jest Twój słuch i "
        "przy jakiej jakości (bitrate) plików dźwiękowych (np. mp3) nie usłyszysz różnicy między "
        "oryginałem a próbką.\n"
        "Długość próbek i ilość prób w obrębie jednej próbki (jakości) można odpowiednio "
        "zmieniać.\n"
        "Do programu można też w bardzo łatwy sposób dodawać własne próbki - pliki dźwiękowe: "
        "przyciskiem „Dodaj nagranie…” na dole okna.\n"
        "Program porównuję oryginał (zapisany jako WAV) z plikami MP3 w jakości 32, 64, 96, 128, "
        "160, 192, 224, 256, 320kb/s i typem FLAC.")));
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label4->setAutoFillBackground(true);
    // The text does not touch the band's edges (see resizeEvent).
    SetBackground(Label4, QColor(149, 202, 255));

    //: English: Trials for one sample:
    GroupBox1 = Named(new QGroupBox(tr(" Liczba prób dla jednej próbki: "), this), u"GroupBox1"_s);
    GroupBox1->resize(255, 209);
    sbar_IleProbek = MakeBar(GroupBox1, u"sbar_IleProbek"_s, MinTrialsPerClass, MaxTrialsPerClass,
                             DefaultTrialsPerClass);
    sbar_IleProbek->setGeometry(16, 21, 193, 16);
    lab_IleProbek =
        Named(new QLabel(QString::number(DefaultTrialsPerClass), GroupBox1), u"lab_IleProbek"_s);
    lab_IleProbek->setGeometry(215, 24, 30, 13);
    Label1 = Named(new QLabel(GroupBox1), u"Label1"_s);
    //: English: Set how many times the program tests your hearing within one sample, that is
    //: within one file stored at one quality (such as 128 kb/s), comparing it with the reference
    //: before it moves on to a sample of another class (another compression, such as 160 kb/s).
    //: / The more trials, the more accurate and trustworthy the test, and, alas, the longer it
    //: takes.
    fixedTestHelp_ = KeepUnitsWhole(
        tr("Podaj ile razy program ma testować Twój słuch w obrębie jednej próbki czyli w obrębie "
           "jednego pliku zapisanego w odpowiedniej jakości (np. 128kb/s) porównując go ze wzorcem "
           "przed przejściem do próbki innej klasy (inny rodzaj kompresji np. 160kb/s).\n"
           "Im większa liczba prób tym dokładniejszy jest test słuchu, bardziej wiarygodny i "
           "niestety dłuższy czas egzaminu."));
    //: English: The threshold search tests each quality only as long as it must: it starts at
    //: 32 kb/s, moves up once you have shown the difference, and ends at the first quality where
    //: it was not shown. The slider sets the most trials one quality may take; 20 are
    //: recommended. / The more trials you allow, the more surely each quality is decided.
    searchHelp_ = KeepUnitsWhole(
        tr("Wyszukiwanie progu sprawdza każdą jakość tylko tak długo, jak trzeba: zaczyna od "
           "32 kb/s, przechodzi wyżej, gdy wykażesz różnicę, i kończy na pierwszej jakości, przy "
           "której jej nie wykazano. Suwak ustala najwięcej prób dla jednej jakości; zalecane "
           "jest 20.\n"
           "Im więcej prób dopuścisz, tym pewniej wyszukiwanie rozstrzygnie każdą jakość."));
    Label1->setText(fixedTestHelp_);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(2, 209 - 2 - 151, 251, 151);
    FitTextToLabel(Label1);
    //: English: Allow replays
    cb_Powtorki = Named(new QCheckBox(tr("Dodaj możliwość powtórek"), GroupBox1), u"cb_Powtorki"_s);
    //: English: Once a sample has played, clicking its picture plays it again
    cb_Powtorki->setToolTip(
        tr("Po skończeniu odtwarzania można odegrać próbkę ponownie klikając w ikonkę"));
    cb_Powtorki->setGeometry(2, 182, 248, 17);
    //: English: Find my threshold
    cb_SzukajProgu = Named(new QCheckBox(tr("Szukaj &progu"), GroupBox1), u"cb_SzukajProgu"_s);
    //: English: The program looks for the highest quality at which the test shows a difference:
    //: it checks each quality only as long as it must (at most the trials set above) and stops
    //: at the first one where no difference is shown. Recommended: 20 trials. (Alt+P)
    cb_SzukajProgu->setToolTip(
        tr("Program sam szuka najwyższej jakości, przy której test wykaże różnicę: każdą jakość "
           "sprawdza tylko tak długo, jak trzeba (najwyżej tyle prób, ile ustawiono wyżej), i "
           "kończy na pierwszej, przy której różnicy nie wykazano. Zalecane: 20 prób. (Alt+P)"));
    cb_SzukajProgu->setGeometry(14, 39, 236, 17);

    //: English: Play time of a sample:
    GroupBox2 = Named(new QGroupBox(tr(" Czas odgrywania próbki: "), this), u"GroupBox2"_s);
    GroupBox2->resize(252, 209);
    sbar_CzasUtworu = MakeBar(GroupBox2, u"sbar_CzasUtworu"_s, MinPlaySeconds, MaxPlaySeconds,
                              DefaultPlaySeconds);
    sbar_CzasUtworu->setGeometry(24, 21, 193, 16);
    lab_CzasUtworu =
        Named(new QLabel(QString::number(DefaultPlaySeconds), GroupBox2), u"lab_CzasUtworu"_s);
    lab_CzasUtworu->setGeometry(223, 24, 25, 13);
    //: English: &Recordings:
    lab_Nagrania = Named(new QLabel(tr("&Nagrania:"), GroupBox2), u"lab_Nagrania"_s);
    lab_Nagrania->setGeometry(8, 41, 60, 17);
    cb_Nagrania = Named(new QComboBox(GroupBox2), u"cb_Nagrania"_s);
    cb_Nagrania->setGeometry(70, 39, 146, 20);
    //: English: The recordings the test plays: all of them, each trial drawing one at random, or
    //: only the one chosen. (Alt+N)
    cb_Nagrania->setToolTip(
        tr("Nagrania, które gra test: wszystkie (każda próba losuje jedno) "
           "albo tylko wybrane. (Alt+N)"));
    lab_Nagrania->setBuddy(cb_Nagrania);
    sb_Nagrania = Named(new QToolButton(GroupBox2), u"sb_Nagrania"_s);
    sb_Nagrania->setText(u"…"_s);
    sb_Nagrania->setGeometry(220, 39, 24, 20);
    //: English: Recordings… : every set with its length and source; rename or remove your own
    sb_Nagrania->setToolTip(
        tr("Nagrania…: wszystkie zestawy z długością i źródłem; zmiana nazwy i usuwanie własnych"));
    sb_Nagrania->setAccessibleName(tr("Nagrania…"));
    //: English: &Codec:
    lab_Kodek = Named(new QLabel(tr("&Kodek:"), GroupBox2), u"lab_Kodek"_s);
    lab_Kodek->setGeometry(8, 62, 60, 17);
    cb_Kodek = Named(new QComboBox(GroupBox2), u"cb_Kodek"_s);
    cb_Kodek->setGeometry(70, 60, 146, 20);
    //: English: The codec the test compares with the original, along its own ladder of bit
    //: rates: only the codecs whose every class some set holds. (Alt+K)
    cb_Kodek->setToolTip(
        tr("Kodek, który test porównuje z oryginałem, na jego własnej drabinie przepływności: "
           "tylko kodeki, których wszystkie klasy ma któryś zestaw. (Alt+K)"));
    lab_Kodek->setBuddy(cb_Kodek);
    //: English: &Switch freely
    cb_Swobodnie = Named(new QCheckBox(tr("Przełączaj &swobodnie"), GroupBox2), u"cb_Swobodnie"_s);
    //: English: Each trial becomes a comparison: the original, A and B play at the same moment of
    //: the music, and you switch between them and loop a passage as you like before you answer.
    //: (Alt+S)
    cb_Swobodnie->setToolTip(
        tr("Każda próba staje się porównaniem: oryginał, A i B grają w tym samym miejscu utworu, "
           "a Ty przełączasz je i zapętlasz fragment, jak chcesz, zanim odpowiesz. (Alt+S)"));
    cb_Swobodnie->setGeometry(8, 81, 236, 17);
    Label3 = Named(new QLabel(GroupBox2), u"Label3"_s);
    //: English: Set how long each sample and the reference play: how long the program plays
    //: each sound drawn, at its compression, and the reference. The two files play one after
    //: the other, so at 5 s the program plays the drawn file for 5 s and the uncompressed
    //: reference for 5 s. / Make sure the sets are long enough: if the time set here is longer
    //: than the samples, nothing is heard for the difference.
    sequenceHelp_ = KeepUnitsWhole(
        tr("Określ czas odgrywania próbki i wzorca czyli podaj jak długo program będzie odtwarzał "
           "każdy wylosowany dźwięk, w różnych stopniach kompresji i wzorzec, oba pliki odtwarzane "
           "są osobno przez co ustawiając 5s program będzie przez 5s odtwarzał wylosowany plik i "
           "przez 5s nie skompresowany wzorzec.\n"
           "Ustawiając czas należy upewnić się że dołączone pliki mają odpowiednią długość bo "
           "inaczej jeżeli ustawiony w programie czas będzie większy niż długość próbek to przez "
           "różnicę czasów między nimi nic nie usłyszymy."));
    //: English: With free switching this is the length of the passage each trial loops: the
    //: original, A and B play at the same moment of it; keys 0, 1 and 2 switch between them,
    //: Space pauses, [ and ] narrow the loop. Replays do not apply: you hear each one as long as
    //: you like.
    freeHelp_ = KeepUnitsWhole(
        tr("Przy przełączaniu swobodnym to długość fragmentu, który każda próba odtwarza w pętli: "
           "oryginał, A i B grają w tym samym jego miejscu; klawisze 0, 1 i 2 przełączają między "
           "nimi, spacja wstrzymuje, a [ i ] zawężają pętlę.\n"
           "Powtórki nie mają tu zastosowania: każdej próbki słuchasz, jak długo chcesz."));
    Label3->setText(sequenceHelp_);
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    //: English: Estimated test time (without replays and time spent thinking):
    sequenceEstimateTitle_ =
        tr(" Szacowany czas testu (bez ponownego odtwarzania próbek i czasu "
           "związanego z zastanawianiem się): ");
    GroupBox3 = Named(new QGroupBox(sequenceEstimateTitle_, this), u"GroupBox3"_s);
    GroupBox3->resize(511, 42);
    lab_Czas = Named(new QLabel(GroupBox3), u"lab_Czas"_s);
    lab_Czas->setFont(PixelFont(u"Lucida Console"_s, 24, true));
    lab_Czas->setAlignment(Qt::AlignCenter);
    lab_ZaMaloProb = Named(new QLabel(GroupBox3), u"lab_ZaMaloProb"_s);
    //: English: Too few trials for a verdict: set at least 5.
    lab_ZaMaloProb->setText(
        tr("Za mało prób na werdykt:\nustaw co najmniej %1.").arg(MinTrialsForVerdict));
    lab_ZaMaloProb->setFont(PixelFont(u"MS Sans Serif"_s, 10));
    SetTextColour(lab_ZaMaloProb, QColor(192, 0, 0));
    lab_ZaMaloProb->hide();

    // Below the groups: where the sound goes.
    //: English: Output:
    lab_Wyjscie = Named(new QLabel(tr("W&yjście:"), this), u"lab_Wyjscie"_s);
    lab_Wyjscie->resize(60, 22);
    cb_Wyjscie = Named(new QComboBox(this), u"cb_Wyjscie"_s);
    cb_Wyjscie->resize(314, 22);
    //: English: The sound output the test plays through: the system's default, or a device by
    //: name. Remembered for the next time; it cannot change during a test. (Alt+Y)
    cb_Wyjscie->setToolTip(
        tr("Wyjście dźwięku, przez które gra test: domyślne w systemie albo wybrane "
           "urządzenie. Program je zapamięta; w trakcie testu nie można go zmienić. (Alt+Y)"));
    lab_Wyjscie->setBuddy(cb_Wyjscie);
    sb_Odsluch = Named(new QToolButton(this), u"sb_Odsluch"_s);
    //: English: Check listening…
    sb_Odsluch->setText(tr("Sprawdź odsłuch…"));
    //: English: Plays the loudest second of the chosen recording through this output, to set
    //: the level, then in the left and the right ear alone.
    sb_Odsluch->setToolTip(
        tr("Odtwarza przez to wyjście najgłośniejszą sekundę wybranego nagrania, by ustawić "
           "głośność, a potem osobno w lewym i w prawym uchu."));
    sb_Odsluch->resize(123, 22);
    sb_Odsluch->setFocusPolicy(Qt::StrongFocus);
    // Where the language's word has no "y" to underline, the key still works.
    if (!lab_Wyjscie->text().contains(u"&y"_s, Qt::CaseInsensitive)) {
        auto* key = new QShortcut(QKeySequence(u"Alt+Y"_s), this);
        connect(key, &QShortcut::activated, cb_Wyjscie,
                [this] { cb_Wyjscie->setFocus(Qt::ShortcutFocusReason); });
    }
}

void SettingsPage::ListOutputs(const std::vector<std::string>& devices,
                               const std::optional<std::string>& chosen) {
    cb_Wyjscie->clear();
    //: English: system default
    cb_Wyjscie->addItem(tr("domyślne w systemie"));
    for (const std::string& device : devices) {
        // Names the system gives: shown as plain text, as set names are.
        cb_Wyjscie->addItem(QString::fromStdString(device), QString::fromStdString(device));
    }
    const int at = chosen ? cb_Wyjscie->findData(QString::fromStdString(*chosen)) : -1;
    cb_Wyjscie->setCurrentIndex(std::max(at, 0));
}

std::optional<std::string> SettingsPage::ChosenOutput() const {
    if (cb_Wyjscie->currentIndex() <= 0) {
        return std::nullopt;
    }
    return cb_Wyjscie->currentData().toString().toStdString();
}

void SettingsPage::ShowMode(bool thresholdSearch, int trialsPerClass, bool freeSwitching) {
    GroupBox1->setTitle(thresholdSearch
                            //: English: Most trials for one sample:
                            ? tr(" Najwięcej prób dla jednej próbki: ")
                            : tr(" Liczba prób dla jednej próbki: "));
    lab_ZaMaloProb->setVisible(trialsPerClass < MinTrialsForVerdict);
    // A free trial lasts as long as the listener compares: no time to tell.
    GroupBox3->setTitle(freeSwitching
                            //: English: Number of trials (each takes as long as you compare):
                            ? tr(" Liczba prób (każda trwa tyle, ile porównujesz): ")
                            : sequenceEstimateTitle_);
    cb_Powtorki->setEnabled(!freeSwitching);
    const QString& modeHelp = thresholdSearch ? searchHelp_ : fixedTestHelp_;
    if (Label1->text() != modeHelp) {
        Label1->setText(modeHelp);
        FitTextToLabel(Label1);
    }
    const QString& help = freeSwitching ? freeHelp_ : sequenceHelp_;
    if (Label3->text() != help) {
        Label3->setText(help);
        PlaceHelp();
    }
    // A range of times takes more room than one.
    lab_Czas->setFont(PixelFont(u"Lucida Console"_s, thresholdSearch ? 18 : 24, true));
    PlaceEstimate();
}

void SettingsPage::PlaceEstimate() {
    // Inside the group's frame, below its caption, so the digits stay clear
    // of the frame's top line; beside the warning while it shows, never
    // under it.
    const QRect inside = GroupBox3->contentsRect();
    constexpr int WarningWidth = 150;
    lab_ZaMaloProb->setGeometry(inside.left() + 4, inside.top(), WarningWidth, inside.height());
    lab_Czas->setGeometry(lab_ZaMaloProb->isVisibleTo(GroupBox3)
                              ? inside.adjusted(WarningWidth + 8, 0, 0, 0)
                              : inside);
    FitEstimate();
}

void SettingsPage::ShowEstimate(const QString& text, const QString& hint) {
    lab_Czas->setText(text);
    lab_Czas->setToolTip(hint);
    FitEstimate();
}

void SettingsPage::FitEstimate() {
    // A longer language's words in the same box: a smaller size, never cut.
    QFont font = lab_Czas->font();
    const int room = lab_Czas->width() - 8;
    while (font.pixelSize() > 10 && QFontMetrics(font).horizontalAdvance(lab_Czas->text()) > room) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    lab_Czas->setFont(font);
}

void SettingsPage::ListRecordings(const std::vector<std::string>& recordings,
                                  const QString& chosen) {
    cb_Nagrania->clear();
    //: English: all
    cb_Nagrania->addItem(tr("wszystkie"));
    for (const std::string& name : recordings) {
        // Set names are the user's own: the list shows them as plain text.
        cb_Nagrania->addItem(QString::fromStdString(name), QString::fromStdString(name));
    }
    const int at = chosen.isEmpty() ? -1 : cb_Nagrania->findData(chosen);
    cb_Nagrania->setCurrentIndex(std::max(at, 0));
}

void SettingsPage::ListCodecs(const std::vector<Codec>& codecs, Codec chosen) {
    const QSignalBlocker quiet(cb_Kodek);
    cb_Kodek->clear();
    for (const Codec codec : codecs) {
        cb_Kodek->addItem(QString::fromUtf8(LadderOf(codec).title), static_cast<int>(codec));
    }
    cb_Kodek->setCurrentIndex(std::max(cb_Kodek->findData(static_cast<int>(chosen)), 0));
}

void SettingsPage::Bind(session::SettingsModel& model) {
    ShowValues(model.Values());
    using session::SettingsModel;
    connect(sbar_IleProbek, &QScrollBar::valueChanged, &model, &SettingsModel::SetTrialsPerClass);
    connect(sbar_CzasUtworu, &QScrollBar::valueChanged, &model, &SettingsModel::SetPlaySeconds);
    connect(cb_Powtorki, &QCheckBox::toggled, &model, &SettingsModel::SetReplays);
    connect(cb_SzukajProgu, &QCheckBox::toggled, &model, &SettingsModel::SetThresholdSearch);
    connect(cb_Swobodnie, &QCheckBox::toggled, &model, &SettingsModel::SetFreeSwitching);
    connect(cb_Nagrania, &QComboBox::currentIndexChanged, &model,
            [this, &model] { model.SetRecording(ChosenRecording()); });
    connect(cb_Kodek, &QComboBox::currentIndexChanged, &model, [this, &model] {
        if (cb_Kodek->currentIndex() >= 0) {
            model.SetCodec(static_cast<Codec>(cb_Kodek->currentData().toInt()));
        }
    });
    connect(&model, &SettingsModel::Changed, this, [this, &model] { ShowValues(model.Values()); });
}

void SettingsPage::ShowValues(const session::TestSettings& settings) {
    cb_SzukajProgu->setChecked(settings.thresholdSearch);
    sbar_IleProbek->setValue(settings.trialsPerClass);
    sbar_CzasUtworu->setValue(settings.playSeconds);
    cb_Powtorki->setChecked(settings.replays);
    cb_Swobodnie->setChecked(settings.freeSwitching);
    const int at = settings.recording
                       ? cb_Nagrania->findData(QString::fromStdString(*settings.recording))
                       : -1;
    cb_Nagrania->setCurrentIndex(std::max(at, 0));
    const int codec = cb_Kodek->findData(static_cast<int>(settings.codec));
    if (codec >= 0) {
        cb_Kodek->setCurrentIndex(codec);
    }
}

void SettingsPage::PlaceHelp() {
    // Below the check box, at the bottom of its group; a smaller font when
    // the text would not fit there.
    constexpr int Top = 98;
    constexpr int Bottom = 209 - 2;
    Label3->setGeometry(2, Top, 248, Bottom - Top);
    FitTextToLabel(Label3);
    const int textHeight = std::min(Label3->heightForWidth(248), Bottom - Top);
    if (textHeight > 0) {
        Label3->setGeometry(2, Bottom - textHeight, 248, textHeight);
    }
}

std::optional<std::string> SettingsPage::ChosenRecording() const {
    if (cb_Nagrania->currentIndex() <= 0) {
        return std::nullopt;
    }
    return cb_Nagrania->currentData().toString().toStdString();
}

void SettingsPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // In a larger window the band spans it and the groups stay at their size
    // in the middle of the room below it; the band's text keeps their width.
    const QRect design = CentredRect(size(), DesignSize);
    const int margin = design.left();
    Label4->setGeometry(0, 0, width(), BandHeight);
    Label4->setContentsMargins(margin + 3, 0, margin + 1, 0);
    const QPoint offset = design.topLeft();
    GroupBox1->move(QPoint(10, 96) + offset);
    GroupBox2->move(QPoint(271, 96) + offset);
    GroupBox3->move(QPoint(10, 311) + offset);
    FitTextToLabel(Label4);
    PlaceHelp();
    PlaceEstimate();
    lab_Wyjscie->move(QPoint(14, 357) + offset);
    cb_Wyjscie->move(QPoint(80, 357) + offset);
    sb_Odsluch->move(QPoint(398, 357) + offset);
}

}  // namespace tonarik::app
