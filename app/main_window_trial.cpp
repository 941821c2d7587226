// The test itself: starting it, each trial's sound, answers, replays and the
// results.

#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QProgressDialog>
#include <QStringList>
#include <QTimer>
#include <QToolButton>

#include "app/clickable_image.h"
#include "app/comparison_panel.h"
#include "app/main_window.h"
#include "app/results_page.h"
#include "app/settings_page.h"
#include "app/trial_page.h"
#include "common/U_WspolneFunkcje.h"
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
    // The recording is held from the press, not only once the sets are
    // measured: another program renaming it meanwhile would stall the test.
    const QDateTime started = QDateTime::currentDateTime();
    session_.Hold(ts_Start->Settings(), common::GetFileVersionString().toStdString(), started);
    AfterSetsMeasured(
        [this, started] {
            BeginTest(started);
            if (!session_.Active()) {
                session_.ReleaseHold();  // not begun after all
            }
        },
        [this] { session_.ReleaseHold(); });
}

void Tf_MainForm::AfterSetsMeasured(const std::function<void()>& then,
                                    const std::function<void()>& cancelled) {
    if (!setMatch_.Measuring()) {
        then();
        return;
    }
    //: English: Checking that each set's files line up with its original…
    auto* waiting =
        new QProgressDialog(tr("Sprawdzanie, czy pliki zestawów są dopasowane do oryginałów…"),
                            //: English: Cancel
                            tr("Anuluj"), 0, setMatch_.ListedCount(), this);
    waiting->setObjectName(u"SetMatchProgress"_s);
    waiting->setWindowModality(Qt::WindowModal);
    waiting->setMinimumDuration(0);
    waiting->setAutoClose(false);
    waiting->setAutoReset(false);
    waiting->setValue(setMatch_.MeasuredCount());
    connect(&setMatch_, &analysis::SetMatchChecker::SetMeasured, waiting,
            [this, waiting] { waiting->setValue(setMatch_.MeasuredCount()); });
    connect(&setMatch_, &analysis::SetMatchChecker::AllMeasured, waiting, [this, waiting, then] {
        waiting->disconnect();
        // Gone before the test begins, the keyboard given back to the window:
        // a dialog that only goes later leaves the keys with no window.
        waiting->hide();
        waiting->deleteLater();
        activateWindow();
        then();
    });
    connect(waiting, &QProgressDialog::canceled, waiting, [waiting, cancelled] {
        waiting->deleteLater();
        if (cancelled) {
            cancelled();
        }
    });
    waiting->show();
}

void Tf_MainForm::BeginTest(const QDateTime& started) {
    const session::TestSettings settings = ts_Start->Settings();
    session::SetMismatches mismatches;
    const QChar decimal = QLocale().decimalPoint().front();
    if (!AnySetCanBeTested(settings)) {
        return;
    }
    if (settings.recording) {
        if (const std::optional<MismatchedSet> mismatch =
                setMatch_.MismatchOf(*settings.recording)) {
            //: English: Mismatched set
            const QString caption = tr("Zestaw niedopasowany");
            const int answer = services_.messages->Ask(
                this, MessageBoxes::Icon::Warning, caption,
                //: English: The set “%1” is mismatched: %2. That difference can be heard apart
                //: from the compression, so the result may show it. Test with it all the same?
                ui::KeepUnitsWhole(
                    tr("Zestaw „%1” jest niedopasowany: %2. Tę różnicę słychać niezależnie od "
                       "kompresji, więc wynik może ją pokazywać. Przeprowadzić test mimo to?")
                        .arg(QString::fromStdString(*settings.recording),
                             MismatchWords(*mismatch, QStringView(&decimal, 1)))),
                {
                    //: English: Test all the same
                    tr("Testuj mimo to"),
                    //: English: Cancel
                    tr("Anuluj"),
                },
                1);
            if (answer != 0) {
                return;
            }
            mismatches.chosen = *mismatch;
        }
    } else if (const auto mismatched = setMatch_.Mismatched(); !mismatched.empty()) {
        QStringList lines;
        for (const auto& [set, mismatch] : mismatched) {
            mismatches.leftOut.insert(set);
            lines << u"„"_s + QString::fromStdString(set) + u"”: "_s +
                         MismatchWords(mismatch, QStringView(&decimal, 1));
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
    session_.Begin(settings, common::GetFileVersionString().toStdString(), started, mismatches);
    BeginTrialPage();
    RunTrial();
}

bool Tf_MainForm::AnySetCanBeTested(const session::TestSettings& settings) {
    const QChar decimal = QLocale().decimalPoint().front();
    const auto unreadable = [this](const std::string& set) {
        return setMatch_.UnreadableFileOf(set);
    };
    if (settings.recording) {
        const std::optional<std::string> file = unreadable(*settings.recording);
        if (!file) {
            return true;
        }
        ShowError(
            tr("BŁĄD !!!"),
            //: English: The set “%1” cannot be tested: its file %2 holds no sound the
            //: program can read.
            tr("Zestawu „%1” nie można testować: jego plik %2 nie zawiera dźwięku, który "
               "program potrafi odczytać.")
                .arg(QString::fromStdString(*settings.recording), QString::fromStdString(*file)));
        return false;
    }
    // A test of all recordings leaves out the mismatched and the unreadable
    // sets: with none left it would only stall at its first trial.
    QStringList lines;
    for (const std::string& set : catalogue_.SampleSets()) {
        if (const std::optional<std::string> file = unreadable(set)) {
            //: English: its file %1 holds no sound the program can read
            lines << u"„"_s + QString::fromStdString(set) + u"”: "_s +
                         tr("jego plik %1 nie zawiera dźwięku, który program potrafi odczytać")
                             .arg(QString::fromStdString(*file));
        } else if (const std::optional<MismatchedSet> mismatch = setMatch_.MismatchOf(set)) {
            lines << u"„"_s + QString::fromStdString(set) + u"”: "_s +
                         MismatchWords(*mismatch, QStringView(&decimal, 1));
        } else {
            return true;
        }
    }
    if (lines.isEmpty()) {
        return true;  // no set at all: the trial says so as it always has
    }
    ShowError(tr("BŁĄD !!!"),
              //: English: No set can be used in a test of all recordings, so the test was not
              //: begun. A mismatched set can still be tested on its own, chosen under
              //: "Recordings".
              ui::KeepUnitsWhole(tr("Żadnego zestawu nie można użyć w teście wszystkich nagrań, "
                                    "więc test się nie rozpoczął. Zestaw niedopasowany można "
                                    "wciąż testować osobno, wybrany w polu „Nagrania”.") +
                                 u"\n\n"_s + lines.join(u'\n')));
    return false;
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

void Tf_MainForm::RunTrial() {
    ShowSlotPlaying(audio::Slot::A, false);
    ShowSlotPlaying(audio::Slot::B, false);
    // The last trial's recording is not this one's, which may never play
    // (its set left out, the test stalled).
    ts_Test->lab_Nagranie->clear();

    // Nothing can be pressed until the trial plays or stalls, also while a
    // message about a set left out is up: the trial is drawn, not yet played.
    const session::TrialStart trial = session_.DrawTrial();
    for (const session::SetAside& aside : trial.setAside) {
        //: English: The set “%1” is left out of this test: its file %2 holds no sound the
        //: program can read.
        services_.messages->Show(
            nullptr, MessageBoxes::Icon::Warning, tr("UWAGA !!!"),
            tr("Zestaw „%1” pominięto w tym teście: jego plik %2 nie zawiera dźwięku, który "
               "program potrafi odczytać.")
                .arg(QString::fromStdString(aside.set), QString::fromStdString(aside.file)));
    }
    if (trial.result != session::TrialStart::Result::Playing) {
        // The answers stay off; Back and Close lead on.
        //: English: ERROR !!! / The files needed to test at this level do not exist, the test has
        //: been stopped !!! / The files for this trial are missing !!!
        ShowError(tr("BŁAD !!!"),
                  trial.result == session::TrialStart::Result::NoUsableSet
                      ? tr("Pliki niezbędne do przeprowadzenia testu na tym poziomie nie istnieją, "
                           "test został przerwany !!!")
                      : tr("Brak odpowiednich plików dla tej próby !!!"));
        return;
    }
    //: English: Recording: %1
    ts_Test->lab_Nagranie->setText(
        tr("Nagranie: %1").arg(QString::fromStdString(session_.TrialSet())));
    if (session_.Free()) {
        if (const std::optional<std::filesystem::path> original =
                catalogue_.SetFile(session_.TrialSet(), ClassFiles[ReferenceIndex])) {
            ts_Test->Porownanie->ShowEnvelopeOf(*original, session_.SlotFrames());
        }
    }
    session_.PlayTrial();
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
    const std::optional<session::AnswerResult> answered =
        session_.Answer(button->property("tag").toInt());
    if (!answered) {
        return;  // not the moment for an answer
    }
    if (answered->firstUnwritten) {
        //: English: The answers cannot be written to the folder %1 (the disk is full or
        //: read-only). The test goes on, but if it is interrupted its answers will be lost.
        services_.messages->Show(
            nullptr, MessageBoxes::Icon::Warning, tr("UWAGA !!!"),
            tr("Nie udało się zapisać odpowiedzi w folderze %1 (dysk jest pełny albo tylko do "
               "odczytu). Test trwa dalej, ale jeśli zostanie przerwany, odpowiedzi przepadną.")
                .arg(QDir::toNativeSeparators(services_.folders.inProgress)));
    }
    if (answered->outcome == AnswerOutcome::NextTrial) {
        RunTrial();
    } else {
        ShowResults();
    }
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
