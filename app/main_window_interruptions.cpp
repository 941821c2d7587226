// A test that was left before its end: asking before leaving one, and
// offering at start-up to continue, keep or discard one left earlier.

#include <QDateTime>
#include <QDir>

#include <memory>
#include <utility>

#include "app/main_window.h"
#include "app/settings_page.h"

namespace tonarik::app {

using namespace Qt::StringLiterals;

namespace {

enum OfferAnswer { Continue, KeepInterrupted, Discard };

}  // namespace

bool Tf_MainForm::TestUnderWay() const {
    return controller_.UnderWay();
}

bool Tf_MainForm::ConfirmInterruption() {
    const session::TestProgress progress = session_.Progress();
    //: English: %1 of at most %2 / %1 of %2
    const QString count = progress.totalIsBound ? tr("%1 z najwyżej %2") : tr("%1 z %2");
    //: English: Interrupt the test? Your answers so far (%1) are kept: the test can be
    //: continued the next time the program starts.
    const int answer = services_.messages->Ask(
        this, MessageBoxes::Icon::Question, tr("Przerwać test?"),
        tr("Przerwać test? Udzielone dotąd odpowiedzi (%1) są zachowane: test można "
           "dokończyć przy następnym uruchomieniu programu.")
            .arg(count.arg(session_.Answered()).arg(progress.total)),
        //: English: Interrupt / Back to the test
        {tr("Przerwij"), tr("Wróć do testu")}, 1);
    return answer == 0;
}

void Tf_MainForm::OfferInterruptedTests() {
    if (closed_ || ending_ || screen_ != Screen::Settings) {
        return;
    }
    session::TakenTests taken = controller_.TakeWaitingTests();
    for (const QString& path : taken.locked) {
        TakeOverIfAsked(path, taken);
    }
    SayWhatCannotBeTakenUp(taken);
    for (session::WaitingTest& waiting : taken.tests) {
        const TestRecord& record = waiting.test.record;
        const int answered = static_cast<int>(record.trials.size());
        const int planned = PlannedTrials(record);
        const QString started = ShownTime(record.started);
        const session::WaitingSettled settled = controller_.Settle(waiting);
        using Outcome = session::WaitingSettled::Outcome;
        if (settled.outcome == Outcome::AlreadyKept) {
            continue;
        }
        if (settled.outcome != Outcome::ToOffer) {
            QString said;
            if (settled.path) {
                //: English: The test started on %1 had all its answers (%2), but the program was
                //: closed before it kept them: it has now been kept as finished in %3.
                said = tr("Test rozpoczęty %1 miał już wszystkie odpowiedzi (%2), ale program "
                          "zamknięto, zanim je zachował: zachowano go teraz jako ukończony w %3.")
                           .arg(started)
                           .arg(answered)
                           .arg(QDir::toNativeSeparators(*settled.path));
            } else {
                //: English: The test started on %1 had all its answers (%2), but its results
                //: could not be kept in the folder %3; it waits for the next start.
                said = tr("Test rozpoczęty %1 miał już wszystkie odpowiedzi (%2), ale nie udało "
                          "się zachować jego wyników w folderze %3; poczeka do następnego "
                          "uruchomienia.")
                           .arg(started)
                           .arg(answered)
                           .arg(QDir::toNativeSeparators(services_.folders.results));
            }
            services_.messages->Show(this, MessageBoxes::Icon::Information, tr("Przerwany test"),
                                     said);
            continue;
        }
        const QString count = IsSearch(record) ? tr("%1 z najwyżej %2") : tr("%1 z %2");
        QString damage;  // after the question, a paragraph of its own
        if (waiting.unreadLines > 0) {
            //: English: Lines of its file that could not be read: %1. The file is kept as it was
            //: in %2.
            damage = u"\n\n"_s + tr("Wierszy jego pliku, których nie dało się odczytać: %1. Plik "
                                    "w pierwotnej postaci zachowano w %2.")
                                     .arg(waiting.unreadLines)
                                     .arg(QDir::toNativeSeparators(waiting.keptAside));
        }
        //: English: Interrupted test
        const QString caption = tr("Przerwany test");
        //: English: The test started on %1 was interrupted after %2 trials. / Continue it from
        //: trial %3?
        const QString question =
            tr("Test rozpoczęty %1 został przerwany po %2 prób.\n"
               "Kontynuować go od próby %3?");
        int answer = -1;
        do {
            answer = services_.messages->Ask(
                this, MessageBoxes::Icon::Question, caption,
                QString(question)
                        .arg(started)
                        .arg(count.arg(answered).arg(planned))
                        .arg(std::min(answered + 1, planned)) +
                    damage,
                //: English: Continue / Keep as interrupted / Discard
                {tr("Kontynuuj"), tr("Zachowaj jako przerwany"), tr("Odrzuć")}, Continue);
        } while (answer == Discard && !ConfirmDiscard(answered));

        switch (answer) {
            case Continue:
                ResumeTest(std::move(waiting.file), std::move(waiting.test));
                return;  // the others wait for the next start
            case KeepInterrupted:
                if (!controller_.KeepAsInterrupted(waiting)) {
                    //: English: The test's results could not be kept in the folder %1.
                    ShowError(tr("BŁĄD !!!"),
                              tr("Nie udało się zachować wyników testu w folderze %1.")
                                  .arg(QDir::toNativeSeparators(services_.folders.results)));
                }
                break;
            case Discard:
                if (!controller_.Discard(waiting)) {
                    //: English: The discarded test could not be kept among the discarded in
                    //: the folder %1; it will be offered again.
                    ShowError(tr("BŁĄD !!!"),
                              tr("Nie udało się zachować odrzuconego testu wśród odrzuconych w "
                                 "folderze %1; zostanie zaproponowany ponownie.")
                                  .arg(QDir::toNativeSeparators(
                                      DiscardedFolder(services_.folders.results))));
                }
                break;
            default:
                break;  // closed without an answer: offered again next time
        }
    }
}

void Tf_MainForm::TakeOverIfAsked(const QString& path, session::TakenTests& taken) {
    //: English: The interrupted test %1 is locked, but no running program can be confirmed to
    //: hold the lock (it does not read, or names another computer or a program that cannot be
    //: checked). If no other Tonarik is running this test now, you can take it over.
    const QString question =
        tr("Przerwany test %1 jest zablokowany, ale nie da się potwierdzić, że blokadę trzyma "
           "działający program (blokada jest nieczytelna albo wskazuje inny komputer lub "
           "program, którego nie da się sprawdzić). Jeśli żaden inny Tonarik nie prowadzi teraz "
           "tego testu, możesz go przejąć.")
            .arg(QDir::toNativeSeparators(path));
    const int answer =
        services_.messages->Ask(this, MessageBoxes::Icon::Question, tr("Przerwany test"), question,
                                //: English: Take over / Leave it
                                {tr("Przejmij"), tr("Zostaw")}, 1);
    if (answer != 0) {
        return;
    }
    session::TakenTests over = session::ListeningController::TakeOver(path);
    if (over.tests.empty() && over.keptAside.empty() && over.tooLargeKeptAside.empty() &&
        over.newer.empty()) {
        //: English: The test %1 is still held by a running program: it was left to it.
        const QString left = tr("Test %1 wciąż trzyma działający program: zostawiono go jemu.")
                                 .arg(QDir::toNativeSeparators(path));
        services_.messages->Show(this, MessageBoxes::Icon::Warning, tr("Przerwany test"), left);
        return;
    }
    for (session::WaitingTest& test : over.tests) {
        taken.tests.push_back(std::move(test));
    }
    taken.keptAside.insert(taken.keptAside.end(), over.keptAside.begin(), over.keptAside.end());
    taken.tooLargeKeptAside.insert(taken.tooLargeKeptAside.end(), over.tooLargeKeptAside.begin(),
                                   over.tooLargeKeptAside.end());
    taken.newer.insert(taken.newer.end(), over.newer.begin(), over.newer.end());
    taken.unwritable.insert(taken.unwritable.end(), over.unwritable.begin(), over.unwritable.end());
}

void Tf_MainForm::SayWhatCannotBeTakenUp(const session::TakenTests& taken) {
    QStringList said;
    for (const QString& aside : taken.keptAside) {
        //: English: No test could be read from the file of an interrupted test; it is kept as
        //: it was in %1.
        said << tr("Z pliku przerwanego testu nie dało się odczytać żadnej odpowiedzi; plik w "
                   "pierwotnej postaci zachowano w %1.")
                    .arg(QDir::toNativeSeparators(aside));
    }
    for (const QString& aside : taken.tooLargeKeptAside) {
        //: English: The file of an interrupted test is larger than any test of this program
        //: writes (over 16 MB), so it was not read; it is kept as it was in %1.
        said << tr("Plik przerwanego testu jest większy niż jakikolwiek test tego programu "
                   "(ponad 16 MB), więc go nie odczytano; plik w pierwotnej postaci zachowano "
                   "w %1.")
                    .arg(QDir::toNativeSeparators(aside));
    }
    for (const QString& path : taken.newer) {
        //: English: The interrupted test in %1 was written by a newer version of the program,
        //: and this one cannot continue it; the file was left as it is.
        said << tr("Przerwany test w %1 zapisała nowsza wersja programu i ta wersja nie może "
                   "go kontynuować; plik zostawiono bez zmian.")
                    .arg(QDir::toNativeSeparators(path));
    }
    for (const QString& path : taken.unwritable) {
        //: English: An interrupted test waits in %1, but it cannot be continued now: nothing
        //: can be written in its folder (a full disk, or one open only for reading?).
        said << tr("W %1 czeka przerwany test, ale nie można go teraz kontynuować: w jego "
                   "folderze nie da się teraz nic zapisać (pełny dysk albo tylko do odczytu?).")
                    .arg(QDir::toNativeSeparators(path));
    }
    if (!said.isEmpty()) {
        //: English: Interrupted test
        services_.messages->Show(this, MessageBoxes::Icon::Warning, tr("Przerwany test"),
                                 said.join(u"\n\n"_s));
    }
}

bool Tf_MainForm::ConfirmDiscard(int answered) {
    //: English: Discard the interrupted test? It will not be shown as a result, but its
    //: answers (%1) stay in the history as evidence: they count towards what all your tests
    //: show.
    return services_.messages->Ask(
               this, MessageBoxes::Icon::Warning, tr("Odrzucić przerwany test?"),
               tr("Odrzucić przerwany test? Nie będzie pokazywany jako wynik, ale jego "
                  "odpowiedzi (%1) zostają w historii jako dowód: liczą się do tego, co "
                  "wykazały wszystkie Twoje testy.")
                   .arg(answered),
               //: English: Discard / Cancel
               {tr("Odrzuć"), tr("Anuluj")}, 1) == 0;
}

void Tf_MainForm::ResumeTest(std::unique_ptr<session::InProgressFile> file,
                             session::InProgressTest test) {
    // The settings page shows what the test runs with.
    controller_.Settings().Replace(session::SettingsOf(test.record));
    controller_.TakeUp(std::move(file), std::move(test));
}

}  // namespace tonarik::app
