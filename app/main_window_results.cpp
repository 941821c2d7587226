// The end of a test: its results page, keeping it, saving it for a
// spreadsheet, and showing earlier tests.

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QLocale>
#include <QToolButton>

#include "app/kept_tests_dialog.h"
#include "app/main_window.h"
#include "app/results_page.h"
#include "engine/results_summary.h"
#include "results/whole_file.h"

namespace tonarik::app {

using namespace Qt::StringLiterals;

namespace {

QString DecimalSeparator() {
    return QLocale().decimalPoint();
}

}  // namespace

void Tf_MainForm::ShowResults() {
    const session::KeepResult kept = session_.Keep(QDateTime::currentDateTime());
    ShowKeptTest(kept.test);
    if (!kept.path) {
        ShowError(u"BŁĄD !!!"_s, u"Nie udało się zachować wyników testu w folderze "_s +
                                     QDir::toNativeSeparators(services_.resultsFolder) +
                                     u". Wyniki widać poniżej, ale nie zostaną zapamiętane."_s);
    }
}

void Tf_MainForm::ShowKeptTest(const KeptTest& test) {
    shownTest_ = test;
    ts_Finish->ShowResults(test, DecimalSeparator());
    ShowPage(ts_Finish);
    Enter(Situation::Results);
}

void Tf_MainForm::sb_ZapiszClick() {
    if (!shownTest_) {
        return;
    }
    const QString stamp =
        QDateTime::fromString(QString::fromStdString(shownTest_->record.finished), Qt::ISODate)
            .toString(u"yyyyMMdd-HHmmss"_s);
    const QString suggested = QDir::home().filePath(u"tonarik-"_s + stamp + u".csv"_s);
    const QString path = services_.askSavePath
                             ? services_.askSavePath(suggested)
                             : QFileDialog::getSaveFileName(this, u"Zapisz wyniki"_s, suggested,
                                                            u"Arkusz (*.csv)"_s);
    if (!path.isEmpty()) {
        SaveResultsCsv(path);
    }
}

bool Tf_MainForm::SaveResultsCsv(const QString& path) {
    if (!shownTest_) {
        return false;
    }
    if (WriteWholeFile(path, TestToCsv(*shownTest_))) {
        return true;
    }
    ShowError(u"BŁĄD !!!"_s,
              u"Nie udało się zapisać pliku "_s + QDir::toNativeSeparators(path) + u"."_s);
    return false;
}

void Tf_MainForm::sb_WynikiClick() {
    // Without a nested event loop: the dialog reports back when it closes.
    auto* dialog = new KeptTestsDialog(services_.resultsFolder, this);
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
