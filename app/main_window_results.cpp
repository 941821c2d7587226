// The end of a test: its results page, keeping it, saving it for a
// spreadsheet, and showing earlier tests.

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QToolButton>

#include "app/history_evidence_reader.h"
#include "app/kept_tests_dialog.h"
#include "app/main_window.h"
#include "app/results_page.h"
#include "engine/results_summary.h"
#include "results/csv_file.h"
#include "results/result_words.h"
#include "results/whole_file.h"
#include "results/workbook.h"

namespace tonarik::app {

using namespace Qt::StringLiterals;

namespace {

QString DecimalSeparator() {
    return QLocale().decimalPoint();
}

}  // namespace

void Tf_MainForm::ShowFinished(const session::KeepResult& kept) {
    ShowKeptTest(kept.test, Taken::JustNow);
    if (!kept.path) {
        //: English: The test's results could not be kept in the folder %1. They are shown
        //: below, but will not be remembered.
        ShowError(tr("BŁĄD !!!"),
                  tr("Nie udało się zachować wyników testu w folderze %1. Wyniki widać poniżej, "
                     "ale nie zostaną zapamiętane.")
                      .arg(QDir::toNativeSeparators(services_.folders.results)));
    }
}

void Tf_MainForm::ShowKeptTest(const KeptTest& test, Taken taken) {
    shownTest_ = test;
    ts_Finish->ShowResults(ViewOf(test, DecimalSeparator(), taken == Taken::JustNow));
    ShowPage(ts_Finish);
    Enter(Screen::Results);
    // What every test together shows, when it is not what this one claims:
    // read from the kept files meanwhile, said once known.
    historyReader_ = std::make_unique<HistoryEvidenceReader>(services_.folders.results, this);
    connect(historyReader_.get(), &HistoryEvidenceReader::Read, this,
            [this, started = test.record.started](const std::vector<LadderEvidence>& evidence) {
                if (shownTest_ && shownTest_->record.started == started) {
                    if (const QString beside = HistoryBesideTest(*shownTest_, evidence);
                        !beside.isEmpty()) {
                        ts_Finish->AddToSentence(beside);
                    }
                }
                historyReader_.release()->deleteLater();
            });
}

void Tf_MainForm::sb_ZapiszClick() {
    if (!shownTest_) {
        return;
    }
    const QString stamp =
        QDateTime::fromString(QString::fromStdString(shownTest_->record.finished), Qt::ISODate)
            .toString(u"yyyyMMdd-HHmmss"_s);
    const QString suggested = QDir::home().filePath(u"tonarik-"_s + stamp + u".xlsx"_s);
    const SaveChoice choice = services_.askSavePath
                                  ? services_.askSavePath(suggested)
                                  //: English: Save results
                                  : SpreadsheetDialog::Ask(this, tr("Zapisz wyniki"), suggested);
    if (choice.path.isEmpty()) {
        return;
    }
    const SpreadsheetFile file = SpreadsheetFileOf(choice);
    SaveResults(file.path, file.csv ? SavedAs::Csv : SavedAs::Workbook);
}

bool Tf_MainForm::SaveResults(const QString& path, SavedAs type) {
    if (!shownTest_) {
        return false;
    }
    const std::optional<QByteArray> bytes =
        type == SavedAs::Csv ? std::optional(TestToCsv(*shownTest_)) : TestToWorkbook(*shownTest_);
    if (bytes && WriteWholeFile(path, *bytes)) {
        ts_Finish->ShowSaved(QDir::toNativeSeparators(path));
        return true;
    }
    //: English: The file %1 could not be saved.
    ShowError(tr("BŁĄD !!!"),
              tr("Nie udało się zapisać pliku %1.").arg(QDir::toNativeSeparators(path)));
    return false;
}

void Tf_MainForm::sb_WynikiClick() {
    // Without a nested event loop: the dialog reports back when it closes.
    auto* dialog = new KeptTestsDialog(services_.folders.results, *services_.messages, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const int chosen = dialog->Chosen();
        if (chosen >= 0) {
            ShowKeptTest(dialog->Tests()[static_cast<std::size_t>(chosen)].test);
        }
    });
    dialog->open();
}

}  // namespace tonarik::app
