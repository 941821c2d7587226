// The test itself: starting it, each trial's sound, answers, replays and the
// results.

#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QProgressDialog>
#include <QStringList>
#include <QToolButton>

#include <utility>

#include "app/clickable_image.h"
#include "app/comparison_panel.h"
#include "app/main_window.h"
#include "app/results_page.h"
#include "app/settings_page.h"
#include "app/trial_page.h"
#include "engine/quality_classes.h"
#include "engine/step_banner.h"
#include "engine/trial_kinds.h"
#include "results/mismatch_words.h"
#include "ui/widget_helpers.h"

namespace tonarik::app {

using namespace Qt::StringLiterals;

void Tf_MainForm::UpdateBanner() {
    const session::TestProgress progress = session_.Progress();
    // A search says how far it has come, never which class plays.
    if (progress.totalIsBound) {
        //: English: "  Step %1  (at most %2)"
        ts_Test->p_BanerTop->setText(
            tr("  Krok %1  (najwyżej %2)").arg(progress.step).arg(progress.total));
    } else {
        const std::string percent = PercentWithTwoDecimals(progress.step, progress.total,
                                                           QLocale().decimalPoint().toStdString());
        //: English: "  Step %1/%2  (%3%)"
        ts_Test->p_BanerTop->setText(tr("  Krok %1/%2  (%3%)")
                                         .arg(progress.step)
                                         .arg(progress.total)
                                         .arg(QString::fromStdString(percent)));
    }
    ts_Test->pbar_Postep->setRange(0, progress.total);
    ts_Test->pbar_Postep->setValue(progress.step);
}

void Tf_MainForm::sb_STARTClick() {
    // The settings page offers nothing outside the limits, so a refusal here
    // is a test already starting.
    static_cast<void>(
        controller_.Start(controller_.Settings().Values(), QDateTime::currentDateTime()));
}

void Tf_MainForm::ConnectTheTest() {
    using session::ListeningController;
    connect(&controller_, &ListeningController::WaitingForSets, this,
            &Tf_MainForm::ShowWaitingForSets);
    connect(&controller_, &ListeningController::WaitOver, this, &Tf_MainForm::HideWaitingForSets);
    connect(&controller_, &ListeningController::StartRefused, this, &Tf_MainForm::SayStartRefused);
    connect(&controller_, &ListeningController::MismatchToConfirm, this,
            &Tf_MainForm::AskAboutMismatch);
    connect(&controller_, &ListeningController::SetsKeptOut, this, &Tf_MainForm::SaySetsKeptOut);
    connect(&controller_, &ListeningController::TestBegun, this, &Tf_MainForm::BeginTrialPage);
    connect(&controller_, &ListeningController::NextTrial, this, &Tf_MainForm::ClearTrial);
    connect(
        &controller_, &ListeningController::SetSetAside, this,
        [this](const session::SetAside& aside) {
            //: English: The set “%1” is left out of this test: its file %2 holds no sound the
            //: program can read.
            services_.messages->Show(
                nullptr, MessageBoxes::Icon::Warning, tr("UWAGA !!!"),
                tr("Zestaw „%1” pominięto w tym teście: jego plik %2 nie zawiera dźwięku, "
                   "który program potrafi odczytać.")
                    .arg(QString::fromStdString(aside.set), QString::fromStdString(aside.file)));
        });
    connect(&controller_, &ListeningController::TrialStarted, this, &Tf_MainForm::ShowTrialStarted);
    connect(&controller_, &ListeningController::Stalled, this, &Tf_MainForm::SayStalled);
    connect(&controller_, &ListeningController::AnswersUnwritten, this, [this] {
        //: English: The answers cannot be written to the folder %1 (the disk is full or
        //: read-only). The test goes on, but if it is interrupted its answers will be lost.
        services_.messages->Show(
            nullptr, MessageBoxes::Icon::Warning, tr("UWAGA !!!"),
            tr("Nie udało się zapisać odpowiedzi w folderze %1 (dysk jest pełny albo tylko do "
               "odczytu). Test trwa dalej, ale jeśli zostanie przerwany, odpowiedzi przepadną.")
                .arg(QDir::toNativeSeparators(services_.folders.inProgress)));
    });
    connect(&controller_, &ListeningController::Finished, this, &Tf_MainForm::ShowFinished);
}

void Tf_MainForm::ShowWaitingForSets(int measured, int listed) {
    if (waitingForSets_ != nullptr) {
        waitingForSets_->setValue(measured);
        return;
    }
    //: English: Checking that each set's files line up with its original…
    waitingForSets_ =
        new QProgressDialog(tr("Sprawdzanie, czy pliki zestawów są dopasowane do oryginałów…"),
                            //: English: Cancel
                            tr("Anuluj"), 0, listed, this);
    waitingForSets_->setObjectName(u"SetMatchProgress"_s);
    waitingForSets_->setWindowModality(Qt::WindowModal);
    waitingForSets_->setMinimumDuration(0);
    waitingForSets_->setAutoClose(false);
    waitingForSets_->setAutoReset(false);
    waitingForSets_->setValue(measured);
    connect(waitingForSets_, &QProgressDialog::canceled, this, [this] {
        HideWaitingForSets();
        controller_.CancelStart();
    });
    waitingForSets_->show();
}

void Tf_MainForm::HideWaitingForSets() {
    if (waitingForSets_ == nullptr) {
        return;
    }
    // Gone before the test begins, the keyboard given back to the window:
    // a dialog that only goes later leaves the keys with no window.
    QProgressDialog* waiting = std::exchange(waitingForSets_, nullptr);
    waiting->disconnect(this);
    waiting->hide();
    waiting->deleteLater();
    activateWindow();
}

QString Tf_MainForm::SetLine(const std::string& set, const QString& what) {
    //: A set's line in a list: its name, then what was found. English: “%1”: %2
    return tr("„%1”: %2").arg(QString::fromStdString(set), what);
}

void Tf_MainForm::SayStartRefused(const session::StartRefusal& refusal) {
    const QChar decimal = QLocale().decimalPoint().front();
    if (refusal.why == session::StartRefusal::Why::StudyFilesDiffer) {
        ShowError(tr("BŁĄD !!!"),
                  //: English: This study cannot be taken with your files: %1 is missing here or
                  //: differs from the study's file. Ask the organiser for the study's sets.
                  tr("Tego badania nie można przeprowadzić z Twoimi plikami: brak tu pliku %1 "
                     "albo różni się on od pliku badania. Poproś organizatora o zestawy "
                     "badania.")
                      .arg(QString::fromStdString(refusal.studyFile)));
        return;
    }
    if (refusal.why == session::StartRefusal::Why::SearchCannotShow) {
        ShowError(tr("BŁĄD !!!"),
                  //: English: A threshold search of fewer than %1 trials per quality can never
                  //: show a difference. Set %1 trials or more, or turn the search off.
                  tr("Szukanie progu przy mniej niż %1 próbach na jakość nigdy nie wykaże "
                     "różnicy. Ustaw co najmniej %1 prób albo wyłącz szukanie progu.")
                      .arg(refusal.leastTrials));
        return;
    }
    if (refusal.why == session::StartRefusal::Why::ChosenUnreadable) {
        const session::SetExclusion& set = refusal.sets.front();
        ShowError(tr("BŁĄD !!!"),
                  //: English: The set “%1” cannot be tested: its file %2 holds no sound the
                  //: program can read.
                  tr("Zestawu „%1” nie można testować: jego plik %2 nie zawiera dźwięku, który "
                     "program potrafi odczytać.")
                      .arg(QString::fromStdString(set.set),
                           QString::fromStdString(set.unreadableFile.value_or(std::string()))));
        return;
    }
    QStringList lines;
    for (const session::SetExclusion& set : refusal.sets) {
        if (set.unreadableFile) {
            //: English: its file %1 holds no sound the program can read
            lines << SetLine(set.set,
                             tr("jego plik %1 nie zawiera dźwięku, który program potrafi odczytać")
                                 .arg(QString::fromStdString(*set.unreadableFile)));
        } else if (set.mismatch) {
            lines << SetLine(set.set, MismatchWords(*set.mismatch, QStringView(&decimal, 1)));
        }
    }
    ShowError(tr("BŁĄD !!!"),
              //: English: No set can be used in a test of all recordings, so the test was not
              //: begun. A mismatched set can still be tested on its own, chosen under
              //: "Recordings".
              ui::KeepUnitsWhole(tr("Żadnego zestawu nie można użyć w teście wszystkich nagrań, "
                                    "więc test się nie rozpoczął. Zestaw niedopasowany można "
                                    "wciąż testować osobno, wybrany w polu „Nagrania”.") +
                                 u"\n\n"_s + lines.join(u'\n')));
}

void Tf_MainForm::AskAboutMismatch(const std::string& set, const MismatchedSet& mismatch) {
    const QChar decimal = QLocale().decimalPoint().front();
    //: English: Mismatched set
    const QString caption = tr("Zestaw niedopasowany");
    const int answer = services_.messages->Ask(
        this, MessageBoxes::Icon::Warning, caption,
        //: English: The set “%1” is mismatched: %2. That difference may be audible apart
        //: from the compression, so the result may show it. Test with it all the same?
        ui::KeepUnitsWhole(
            tr("Zestaw „%1” jest niedopasowany: %2. Ta różnica może być słyszalna niezależnie "
               "od kompresji, więc wynik może ją pokazywać. Przeprowadzić test mimo to?")
                .arg(QString::fromStdString(set),
                     MismatchWords(mismatch, QStringView(&decimal, 1)))),
        {
            //: English: Test all the same
            tr("Testuj mimo to"),
            //: English: Cancel
            tr("Anuluj"),
        },
        1);
    controller_.ConfirmMismatched(answer == 0);
}

void Tf_MainForm::SaySetsKeptOut(const std::vector<session::SetExclusion>& sets) {
    const QChar decimal = QLocale().decimalPoint().front();
    QStringList lines;
    for (const session::SetExclusion& set : sets) {
        if (set.mismatch) {
            lines << SetLine(set.set, MismatchWords(*set.mismatch, QStringView(&decimal, 1)));
        }
    }
    const QString caption = tr("UWAGA !!!");
    services_.messages->Show(
        this, MessageBoxes::Icon::Warning, caption,
        //: English: These sets are left out of this test: their files differ from wav.wav
        //: by more than their compression, which a listener could tell them by. Each can
        //: still be tested on its own, chosen under "Recordings".
        ui::KeepUnitsWhole(tr("Te zestawy pominięto w tym teście: ich pliki różnią się od "
                              "wav.wav czymś więcej niż kompresją, po czym słuchacz mógłby "
                              "je rozpoznać. Każdy można wciąż testować osobno, wybrany w "
                              "polu „Nagrania”.") +
                           u"\n\n"_s + lines.join(u'\n')));
}

void Tf_MainForm::BeginTrialPage() {
    UpdateBanner();
    for (ClickableImage* idle : {ts_Test->Image1, ts_Test->Image3}) {
        idle->show();
        idle->unsetCursor();
        idle->setToolTip({});
    }
    ts_Test->Image2->hide();
    ts_Test->Image4->hide();
    ts_Test->ShowFreeComparison(session_.Free());
    ts_Test->OfferReplays(session_.Record().replays);
    ShowPage(ts_Test);
    Enter(Screen::Trial);
}

void Tf_MainForm::ClearTrial() {
    ShowSlotPlaying(audio::Slot::A, false);
    ShowSlotPlaying(audio::Slot::B, false);
    // The last trial's recording is not this one's, which may never play
    // (its set left out, the test stalled).
    ts_Test->lab_Nagranie->clear();
}

void Tf_MainForm::SayStalled(session::TrialStart::Result why) {
    // The answers stay off; Back and Close lead on.
    //: English: ERROR !!! / The files needed to test at this level do not exist, the test has
    //: been stopped !!! / The files for this trial are missing !!!
    ShowError(tr("BŁAD !!!"),
              why == session::TrialStart::Result::NoUsableSet
                  ? tr("Pliki niezbędne do przeprowadzenia testu na tym poziomie nie istnieją, "
                       "test został przerwany !!!")
                  : tr("Brak odpowiednich plików dla tej próby !!!"));
}

void Tf_MainForm::ShowTrialStarted(const session::TrialShown& trial) {
    //: English: Recording: %1
    ts_Test->lab_Nagranie->setText(tr("Nagranie: %1").arg(QString::fromStdString(trial.set)));
    if (trial.original) {
        ts_Test->Porownanie->ShowEnvelopeOf(*trial.original, trial.slotFrames);
    }
}

void Tf_MainForm::ShowSlotPlaying(audio::Slot slot, bool playing) {
    QLabel* idle = slot == audio::Slot::A ? ts_Test->Image1 : ts_Test->Image3;
    QLabel* sounding = slot == audio::Slot::A ? ts_Test->Image2 : ts_Test->Image4;
    idle->setVisible(!playing);
    sounding->setVisible(playing);
}

void Tf_MainForm::TrialPhaseChanged() {
    UpdateButtons();
    ShowComparison();
    // Replays are offered on the pictures while the session would take one.
    const bool offered = session_.ReplayAllowed();
    for (ClickableImage* idle : {ts_Test->Image1, ts_Test->Image3}) {
        if (offered) {
            idle->setCursor(Qt::PointingHandCursor);
            //: English: Click to play the sound again
            idle->setToolTip(tr("Kliknij, aby odegrać dźwięk ponownie"));
        } else {
            idle->unsetCursor();
            idle->setToolTip({});
        }
    }
}

void Tf_MainForm::ShowComparison() {
    const bool comparing = session_.Phase() == session::TrialPhase::Comparing;
    ts_Test->Porownanie->setEnabled(comparing);
    ts_Test->Porownanie->Show(comparing ? session_.Comparison() : audio::ComparisonState{},
                              session_.SlotFrames());
}

void Tf_MainForm::sb_AClick(QToolButton* button) {
    // Refused when it is not the moment for an answer.
    static_cast<void>(controller_.Answer(button->property("tag").toInt()));
}

void Tf_MainForm::Image1Click() {
    ReplaySlot(audio::Slot::A);
}

void Tf_MainForm::Image3Click() {
    ReplaySlot(audio::Slot::B);
}

void Tf_MainForm::ReplaySlot(audio::Slot slot) {
    // The session refuses a replay while sound plays or when the test has
    // none.
    static_cast<void>(session_.Replay(slot));
}

}  // namespace tonarik::app
