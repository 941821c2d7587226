#include "app/main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

#include "app/button_bar.h"
#include "app/clickable_image.h"
#include "app/comparison_panel.h"
#include "app/listening_check_dialog.h"
#include "app/page_design.h"
#include "app/recording_job.h"
#include "app/results_page.h"
#include "app/settings_page.h"
#include "app/trial_page.h"
#include "common/U_WspolneFunkcje.h"
#include "engine/duration_estimate.h"
#include "engine/plan_design.h"
#include "engine/quality_classes.h"
#include "engine/threshold_search.h"
#include "samples/utf8_path.h"
#include "ui/fonts.h"
#include "ui/widget_helpers.h"

namespace tonarik::app {

using namespace Qt::StringLiterals;

using namespace ui;

namespace {

// The smallest client size: the pages as designed above the bar of
// buttons, every control whole. The window opens larger, so the results'
// ten rows and their sentence show without scrolling, and still fits a
// 1366 x 768 screen with its caption and task bar.
constexpr QSize MinClientSize(DesignSize.width(), DesignSize.height() + ButtonBar::Height);
constexpr QSize DefaultClientSize(640, 600);

}  // namespace

QString ApplicationTitle() {
    //: English: Tonarik - Hearing Test
    return Tf_MainForm::tr("Tonarik - Test słuchu");
}

Tf_MainForm::Tf_MainForm(Services services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint),
      services_(std::move(services)),
      controller_(*services_.controller),
      session_(controller_.Trial()) {
    setObjectName(u"Tf_MainForm"_s);
    setFont(PixelFont(u"Tahoma"_s, 11));
    setMinimumSize(MinClientSize);
    resize(DefaultClientSize);

    nb_Zakladki = new QStackedWidget(this);
    nb_Zakladki->setObjectName(u"nb_Zakladki"_s);
    nb_Zakladki->setFont(PixelFont(u"MS Sans Serif"_s, 11));
    ts_Start = new SettingsPage(nb_Zakladki);
    ts_Test = new TrialPage(nb_Zakladki);
    ts_Finish = new ResultsPage(nb_Zakladki);
    nb_Zakladki->addWidget(ts_Start);
    nb_Zakladki->addWidget(ts_Test);
    nb_Zakladki->addWidget(ts_Finish);
    Panel1 = new ButtonBar(this);
    // Where the user's own sets go, as this installation keeps them.
    //: English: Add your own samples with "Add recording…" or with tonarik-zestaw. They go to
    //: the folder: %1
    ts_Start->Label4->setToolTip(ui::PlainHint(
        tr("Własne próbki dodasz przyciskiem „Dodaj nagranie…” albo programem tonarik-zestaw. "
           "Trafiają do folderu:\n%1")
            .arg(QDir::toNativeSeparators(
                QString::fromStdString(PathToUtf8(services_.layout.userSamples))))));

    // Tab visits the settings in reading order, then the bar along the
    // bottom, left to right; Enter on a bar or a check box starts the test.
    QWidget* const tabOrder[] = {
        ts_Start->sbar_IleProbek, ts_Start->sbar_CzasUtworu, ts_Start->cb_Powtorki,
        ts_Start->cb_SzukajProgu, ts_Start->cb_Nagrania,     ts_Start->sb_Nagrania,
        ts_Start->cb_Kodek,       ts_Start->cb_Swobodnie,    ts_Start->cb_Wyjscie,
        ts_Start->sb_Odsluch,     Panel1->sb_About,          Panel1->sb_Dodaj,
        Panel1->sb_Back,          Panel1->sb_START,          Panel1->SpeedButton2,
        Panel1->sb_Badanie,       Panel1->sb_Wyniki};
    for (std::size_t i = 0; i + 1 < std::size(tabOrder); ++i) {
        setTabOrder(tabOrder[i], tabOrder[i + 1]);
    }
    for (QWidget* control :
         {static_cast<QWidget*>(ts_Start->sbar_IleProbek),
          static_cast<QWidget*>(ts_Start->sbar_CzasUtworu),
          static_cast<QWidget*>(ts_Start->cb_Powtorki),
          static_cast<QWidget*>(ts_Start->cb_SzukajProgu),
          static_cast<QWidget*>(ts_Start->cb_Nagrania),
          static_cast<QWidget*>(ts_Start->cb_Swobodnie), static_cast<QWidget*>(ts_Start->cb_Kodek),
          static_cast<QWidget*>(ts_Start->cb_Wyjscie)}) {
        control->installEventFilter(this);
    }
    connect(ts_Start->cb_Wyjscie, &QComboBox::activated, this, &Tf_MainForm::ChooseOutput);
    connect(ts_Start->sb_Odsluch, &QToolButton::clicked, this, &Tf_MainForm::CheckListening);
    // The recordings' choice is remembered between runs.
    connect(ts_Start->cb_Nagrania, &QComboBox::activated, this,
            [this] { controller_.Choices().RememberRecording(ts_Start->ChosenRecording()); });
    connect(ts_Start->cb_Kodek, &QComboBox::activated, this,
            [this] { controller_.Choices().RememberCodec(controller_.Settings().Values().codec); });
    // The page sets the next test's settings; the estimate follows them.
    ts_Start->Bind(controller_.Settings());
    connect(&controller_.Settings(), &session::SettingsModel::Changed, this,
            &Tf_MainForm::UpdateEstimate);
    connect(ts_Start->sb_Nagrania, &QToolButton::clicked, this, &Tf_MainForm::sb_NagraniaClick);

    connect(ts_Start->sbar_IleProbek, &QScrollBar::valueChanged, this,
            &Tf_MainForm::sbar_IleProbekScroll);
    connect(ts_Start->sbar_CzasUtworu, &QScrollBar::valueChanged, this,
            &Tf_MainForm::sbar_CzasUtworuScroll);
    connect(Panel1->sb_START, &QToolButton::clicked, this, &Tf_MainForm::sb_STARTClick);
    connect(Panel1->sb_Back, &QToolButton::clicked, this, &Tf_MainForm::sb_BackClick);
    connect(Panel1->SpeedButton2, &QToolButton::clicked, this, &Tf_MainForm::SpeedButton2Click);
    connect(Panel1->sb_About, &QToolButton::clicked, this, &Tf_MainForm::sb_AboutClick);
    connect(Panel1->sb_Wyniki, &QToolButton::clicked, this, &Tf_MainForm::sb_WynikiClick);
    connect(ts_Finish->sb_Zapisz, &QToolButton::clicked, this, &Tf_MainForm::sb_ZapiszClick);
    connect(Panel1->sb_Dodaj, &QToolButton::clicked, this, &Tf_MainForm::sb_DodajClick);
    // A set listed by hand or by another program is offered and measured
    // as soon as it is.
    connect(&controller_, &session::ListeningController::CatalogueChanged, this,
            &Tf_MainForm::ListRecordings);
    connect(Panel1->act_OtworzBadanie, &QAction::triggered, this, &Tf_MainForm::OpenStudyClick);
    connect(Panel1->act_NoweBadanie, &QAction::triggered, this, &Tf_MainForm::NewStudyClick);
    connect(Panel1->act_ZbierzBadanie, &QAction::triggered, this, &Tf_MainForm::GatherStudyClick);
    setAcceptDrops(true);
    for (QToolButton* answer : {ts_Test->sb_A, ts_Test->sb_R, ts_Test->sb_B}) {
        connect(answer, &QToolButton::clicked, this, [this, answer] { sb_AClick(answer); });
    }
    connect(ts_Test->Image1, &ClickableImage::clicked, this, &Tf_MainForm::Image1Click);
    connect(ts_Test->Image3, &ClickableImage::clicked, this, &Tf_MainForm::Image3Click);
    connect(ts_Test, &TrialPage::ReplayKeyPressed, this,
            [this](bool slotA) { ReplaySlot(slotA ? audio::Slot::A : audio::Slot::B); });

    // The window shows the trial as the session runs it.
    connect(&session_, &session::TestSession::PhaseChanged, this, &Tf_MainForm::TrialPhaseChanged);
    // A free trial: the panel asks, the session decides, the panel shows it.
    ComparisonPanel* panel = ts_Test->Porownanie;
    connect(panel, &ComparisonPanel::SourceChosen, this, [this](audio::Source source) {
        static_cast<void>(session_.SwitchTo(source));
        ShowComparison();
    });
    connect(panel, &ComparisonPanel::PauseAsked, this, [this] {
        static_cast<void>(session_.TogglePause());
        ShowComparison();
    });
    connect(panel, &ComparisonPanel::LoopChosen, this,
            [this](audio::FrameCount start, audio::FrameCount end) {
                static_cast<void>(session_.SetLoop(start, end));
                ShowComparison();
            });
    connect(panel, &ComparisonPanel::PositionChosen, this, [this](audio::FrameCount position) {
        static_cast<void>(session_.MoveTo(position));
        ShowComparison();
    });
    // Its position moves on the page as the audio clock moves it.
    connect(&session_, &session::TestSession::ComparisonChanged, this,
            &Tf_MainForm::ShowComparison);
    connect(&session_, &session::TestSession::SlotSoundChanged, this,
            [this](audio::Slot slot, bool playing, qint64) { ShowSlotPlaying(slot, playing); });
    connect(&session_, &session::TestSession::ProgressChanged, this, &Tf_MainForm::UpdateBanner);
    ConnectTheTest();
}

Tf_MainForm::~Tf_MainForm() = default;

void Tf_MainForm::FormCreate() {
    setWindowTitle(ApplicationTitle());
    const CatalogueLoad loaded = controller_.LoadCatalogue();
    if (loaded == CatalogueLoad::FileMissing) {
        //: English: ERROR !!! / The configuration file does not exist !!! The program will close
        //: !!!
        ShowError(tr("BŁĄD !!!"),
                  tr("Plik konfiguracyjny nie istnieje !!!\nProgram zostanie zamknięty !!!"));
    }
    if (loaded != CatalogueLoad::Loaded) {
        //: English: There are no samples !!!
        ShowError(tr("BŁĄD !!!"), tr("Nie ma próbek !!!"));
        ending_ = true;
        if (services_.requestEnd) {
            services_.requestEnd();
        }
    }
    ListRecordings();
    UpdateEstimate();
    ShowPage(ts_Start);
    Enter(Screen::Settings);
}

void Tf_MainForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        // Where the listener left it (Qt keeps it on a screen that is there
        // now); the first time, in the middle of the screen.
        if (!restoreGeometry(controller_.Choices().WindowGeometry())) {
            if (const QScreen* screen = QGuiApplication::primaryScreen()) {
                move(screen->availableGeometry().center() - rect().center());
            }
        }
        FormShow();
    }
}

void Tf_MainForm::FormShow() {
    InitAudio();
    controller_.MeasureSets();
    // Once the window is up, so the question stands over it.
    if (!ending_) {
        QTimer::singleShot(0, this, [this] {
            OfferInterruptedTests();
            if (!services_.studyFile.isEmpty()) {
                OpenStudy(services_.studyFile);
            }
        });
    }
}

void Tf_MainForm::InitAudio() {
    ShowOutput(controller_.OpenOutput());
}

void Tf_MainForm::ShowOutput(const session::OutputOpened& opened) {
    if (!opened.device) {
        services_.messages->Show(
            //: English: WARNING !!! / I cannot find a sound device (sound card). Check that
            //: everything is installed properly !!!
            nullptr, MessageBoxes::Icon::Warning, tr("UWAGA !!!"),
            tr("Nie mogę odnaleźć urządzenia do przetwarzania dźwięku (karty dźwiękowej). Sprawdź "
               "czy wszystko jest poprawnie zainstalowane !!!"));
    } else if (opened.missing) {
        services_.messages->Show(
            nullptr, MessageBoxes::Icon::Warning, tr("UWAGA !!!"),
            //: English: The sound output “%1” is not there now; the program plays through the
            //: system's default output.
            tr("Wyjścia dźwięku „%1” teraz nie ma; program gra przez wyjście domyślne w systemie.")
                .arg(QString::fromStdString(*opened.missing)));
    }
    // The remembered device stays chosen while it is missing: plugged in
    // again, it is used at the next start.
    ts_Start->ListOutputs(opened.outputs, opened.chosen);
}

void Tf_MainForm::CheckListening() {
    // The recording chosen for the test, or the first when all are.
    const std::vector<std::string>& sets = controller_.Catalogue().SampleSets();
    const std::optional<std::string> chosen = ts_Start->ChosenRecording();
    const std::string set = chosen ? *chosen : sets.empty() ? std::string() : sets.front();
    const std::optional<std::filesystem::path> reference =
        set.empty() ? std::nullopt : controller_.OriginalOf(set);
    if (!reference) {
        //: English: There is no recording to check the listening with.
        const QString why = tr("Nie ma nagrania, na którym można sprawdzić odsłuch.");
        ShowError(tr("BŁĄD !!!"), why);
        return;
    }
    auto* dialog = new ListeningCheckDialog(*reference, *services_.audioEvents, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void Tf_MainForm::ChooseOutput() {
    const std::optional<std::string> chosen = ts_Start->ChosenOutput();
    if (chosen == controller_.Choices().Output()) {
        return;
    }
    if (const std::optional<session::OutputOpened> opened = controller_.ChangeOutput(chosen)) {
        ShowOutput(*opened);
        return;
    }
    ts_Start->ListOutputs(services_.audioEvents->Engine().OutputDevices(),
                          controller_.Choices().Output());
    services_.messages->Show(nullptr, MessageBoxes::Icon::Warning, tr("UWAGA !!!"),
                             //: English: The output cannot change during a test.
                             tr("W trakcie testu nie można zmienić wyjścia."));
}

void Tf_MainForm::closeEvent(QCloseEvent* event) {
    if (!ending_ && !closed_ && TestUnderWay() && !ConfirmInterruption()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void Tf_MainForm::EndWithoutAsking() {
    ending_ = true;
    close();
}

void Tf_MainForm::FormClose() {
    if (closed_) {
        return;
    }
    closed_ = true;
    controller_.Choices().RememberWindowGeometry(saveGeometry());
    // A set being made is given up; the maker leaves nothing behind.
    delete job_;
    job_ = nullptr;
    // The test under way stays in its in-progress file, to be continued.
    controller_.Interrupt();
    StopAudio();
}

void Tf_MainForm::StopAudio() {
    services_.audioEvents->Engine().Close();
}

void Tf_MainForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    nb_Zakladki->setGeometry(0, 0, width(), height() - ButtonBar::Height);
    Panel1->setGeometry(0, height() - ButtonBar::Height, width(), ButtonBar::Height);
}

bool Tf_MainForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (watched == ts_Start->sbar_IleProbek || watched == ts_Start->sbar_CzasUtworu) {
        return sbar_IleProbekKeyDown(static_cast<QScrollBar*>(watched), key);
    }
    if ((watched == ts_Start->cb_Powtorki || watched == ts_Start->cb_SzukajProgu ||
         watched == ts_Start->cb_Nagrania || watched == ts_Start->cb_Kodek ||
         watched == ts_Start->cb_Swobodnie || watched == ts_Start->cb_Wyjscie) &&
        (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        if (Panel1->sb_START->isEnabled()) {
            sb_STARTClick();
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool Tf_MainForm::sbar_IleProbekKeyDown(QScrollBar* bar, int key) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (Panel1->sb_START->isEnabled()) {
                sb_STARTClick();
            }
            return true;
        // Qt's scroll bar runs these against the way they point; here Right
        // and Up raise the value, Left and Down lower it.
        case Qt::Key_Right:
        case Qt::Key_Up:
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Down:
            bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
            return true;
        default:
            return false;
    }
}

void Tf_MainForm::sbar_IleProbekScroll(int value) {
    ts_Start->lab_IleProbek->setText(QString::number(value));
}

void Tf_MainForm::sbar_CzasUtworuScroll(int value) {
    ts_Start->lab_CzasUtworu->setText(QString::number(value));
}

void Tf_MainForm::ListRecordings() {
    const QString chosen =
        QString::fromStdString(controller_.Choices().Recording().value_or(std::string()));
    ts_Start->ListRecordings(controller_.Catalogue().SampleSets(), chosen);
    const std::vector<Codec> codecs = controller_.OfferCodecs();
    ts_Start->ListCodecs(codecs, controller_.Settings().Values().codec);
    // At start-up, once the output is open (FormShow): the measurement's
    // work is not to slow the opening of the sound.
    if (shown_) {
        controller_.MeasureSets();
    }
}

void Tf_MainForm::RecordingRenamed(const QString& from, const QString& to) {
    // A renamed set stays chosen under its new name; a removed one leaves
    // the choice to all recordings.
    controller_.Choices().RecordingRenamed(
        from.toStdString(), to.isEmpty() ? std::nullopt : std::optional(to.toStdString()));
    ReloadCatalogue();
}

void Tf_MainForm::UpdateEstimate() {
    const session::TestSettings& settings = controller_.Settings().Values();
    const int trialsPerClass = settings.trialsPerClass;
    const int playSeconds = settings.playSeconds;
    const bool search = settings.thresholdSearch;
    const bool free = settings.freeSwitching;
    ts_Start->ShowMode(search, trialsPerClass, free);
    if (free && !search) {
        // A free trial takes as long as the listener compares: only the
        // number of trials is known.
        //: English: %1 trials
        ts_Start->ShowEstimate(tr("%1 prób").arg(trialsPerClass * ClassCountOf(settings.codec)));
        return;
    }
    if (!search) {
        ts_Start->ShowEstimate(
            QString::fromStdString(EstimateText(trialsPerClass, playSeconds, settings.codec)));
        return;
    }
    // What a search typically takes, and at most: its shortest run (a class
    // not shown at once) is rare, its longest far rarer.
    const SearchEstimate estimate =
        EstimateSearch(DesignClassPlan(trialsPerClass), playSeconds, settings.codec);
    // A free search is told in trials (each takes as long as the listener
    // compares), a timed one in durations.
    const auto duration = [](int seconds) { return QString::fromStdString(DurationText(seconds)); };
    const QString nothingHeard = free ? QString::number(estimate.nothingHeardTrials)
                                      : duration(estimate.nothingHeardSeconds);
    const QString heardTo192 =
        free ? QString::number(estimate.heardTo192Trials) : duration(estimate.heardTo192Seconds);
    const QString most =
        free ? QString::number(estimate.mostTrials) : duration(estimate.mostSeconds);
    QString text;
    QString hint;
    if (free) {
        //: English: trials: typically %1–%2, at most %3
        text = tr("prób: zwykle %1–%2, najwyżej %3");
        //: English: Half of all searches end after at most %1 trials for a listener who hears no
        //: difference, and after at most %2 for one who hears it up to 192 kb/s (right in 95% of
        //: trials there). None has more than %3 trials.
        hint =
            tr("Połowa wyszukiwań kończy się najwyżej po %1 próbach u słuchacza, który nie "
               "słyszy różnicy, i najwyżej po %2 u słyszącego ją do 192 kb/s (trafnie w 95% "
               "prób). Żadne nie ma więcej prób niż %3.");
    } else {
        //: English: typically %1–%2, at most %3
        text = tr("zwykle %1–%2, najwyżej %3");
        //: English: Half of all searches take at most %1 for a listener who hears no difference,
        //: and at most %2 for one who hears it up to 192 kb/s (right in 95% of trials there). No
        //: search takes longer than %3.
        hint =
            tr("Połowa wyszukiwań trwa najwyżej %1 u słuchacza, który nie słyszy różnicy, i "
               "najwyżej %2 u słyszącego ją do 192 kb/s (trafnie w 95% prób). Żadne nie trwa "
               "dłużej niż %3.");
    }
    // A range whose ends meet is one figure.
    QString shown = text.arg(nothingHeard, heardTo192, most);
    if (nothingHeard == most) {
        //: English: trials: %1
        shown = free ? tr("prób: %1").arg(most) : most;
    } else if (nothingHeard == heardTo192) {
        //: English: trials: typically %1, at most %2 / typically %1, at most %2
        shown = (free ? tr("prób: zwykle %1, najwyżej %2") : tr("zwykle %1, najwyżej %2"))
                    .arg(nothingHeard, most);
    }
    ts_Start->ShowEstimate(shown, hint.arg(nothingHeard, heardTo192, most));
}

void Tf_MainForm::sb_BackClick() {
    if (TestUnderWay() && !ConfirmInterruption()) {
        return;
    }
    controller_.Interrupt();
    ShowPage(ts_Start);
    Enter(Screen::Settings);
}

void Tf_MainForm::SpeedButton2Click() {
    close();
}

void Tf_MainForm::sb_AboutClick() {
    if (services_.showAbout) {
        services_.showAbout();
        setEnabled(false);
    }
}

void Tf_MainForm::ShowPage(QWidget* page) {
    nb_Zakladki->setCurrentWidget(page);
    // The first control of the page in the tab order takes the focus; pages
    // without one hold it themselves.
    if (page == ts_Start) {
        ts_Start->sbar_IleProbek->setFocus(Qt::OtherFocusReason);
    } else {
        page->setFocus(Qt::OtherFocusReason);
    }
}

Situation Tf_MainForm::CurrentSituation() const {
    return SituationOf(screen_, session_.Phase());
}

void Tf_MainForm::Enter(Screen screen) {
    screen_ = screen;
    UpdateButtons();
}

void Tf_MainForm::UpdateButtons() {
    const ButtonStates states = ButtonsFor(CurrentSituation());
    Panel1->sb_START->setEnabled(states.start);
    Panel1->sb_Back->setEnabled(states.back);
    Panel1->SpeedButton2->setEnabled(states.close);
    Panel1->sb_About->setEnabled(states.about);
    Panel1->sb_Wyniki->setEnabled(states.history);
    Panel1->sb_Dodaj->setEnabled(states.add);
    // A study's test begins from the settings page, as any test.
    Panel1->sb_Badanie->setEnabled(states.add);
    for (QToolButton* answer : {ts_Test->sb_A, ts_Test->sb_R, ts_Test->sb_B}) {
        answer->setEnabled(states.answers);
    }
}

void Tf_MainForm::ShowError(const QString& caption, const QString& text) {
    services_.messages->Show(nullptr, MessageBoxes::Icon::Error, caption, text);
}

}  // namespace tonarik::app
