/*
 * Builds the whole dialog at once with empty tables, then leaves a thread to pool the folder and
 * make the report. The finished report comes back as a call queued on the dialog's own thread,
 * where Show fills the label, the tables and the plot, keeps the report in report_ and enables
 * saving. Until then report_ is empty, and both the click handler and SaveReport depend on that
 * state. The gathering thread works on its own study and folder and touches no widget itself.
 */
#include "app/study_report_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/thresholds_plot.h"
#include "engine/quality_classes.h"
#include "engine/verdict_text.h"
#include "results/result_words.h"
#include "results/whole_file.h"
#include "study/study_text.h"
#include "study/study_words.h"
#include "ui/widget_helpers.h"

namespace tonarik::app {

using namespace Qt::StringLiterals;

namespace {

QTableWidget* MakeTable(QWidget* parent, const QString& name, const QStringList& headers) {
    auto* table = ui::Named(new QTableWidget(0, static_cast<int>(headers.size()), parent), name);
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// A row of plain texts: names come from listeners and their files.
void AddRow(QTableWidget* table, const QStringList& texts) {
    // The row count before the insertion is the new row's index. The row must exist before
    // setItem, and sorting, which MakeTable leaves off, could move it between two cells.
    const int row = table->rowCount();
    table->insertRow(row);
    for (int column = 0; column < texts.size(); ++column) {
        table->setItem(row, column, new QTableWidgetItem(texts[column]));
    }
}

}  // namespace

StudyReportDialog::StudyReportDialog(study::Study study, std::filesystem::path folder,
                                     MessageBoxes& messages, AskSavePath askSavePath,
                                     QWidget* parent)
    : QDialog(parent), messages_(messages), askSavePath_(std::move(askSavePath)) {
    setObjectName(u"StudyReportDialog"_s);
    //: English: Study results: %1
    setWindowTitle(tr("Wyniki badania: %1").arg(QString::fromStdString(study.name)));
    auto* layout = new QVBoxLayout(this);
    //: English: Gathering the listeners' results…
    lab_Podsumowanie =
        ui::Named(new QLabel(tr("Zbieranie wyników słuchaczy…"), this), u"lab_Podsumowanie"_s);
    // By default QLabel detects rich text, so markup in a name would be rendered instead of shown.
    lab_Podsumowanie->setTextFormat(Qt::PlainText);  // the study's name is the organiser's
    lab_Podsumowanie->setWordWrap(true);
    lab_Podsumowanie->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lab_Podsumowanie);

    auto* tabs = new QTabWidget(this);
    //: English: class / listeners shown / guessing gives at most / p / result / share right
    //: (95 %)
    tbl_Klasy =
        MakeTable(tabs, u"tbl_Klasy"_s,
                  {study::StudyWords::tr("klasa"), study::StudyWords::tr("wykazało słuchaczy"),
                   study::StudyWords::tr("zgadywanie daje najwyżej"), u"p"_s,
                   study::StudyWords::tr("wynik"), tr("trafne (95 %)")});
    //: The report's tabs. English: Classes / Thresholds / Listeners / Rejected files
    tabs->addTab(tbl_Klasy, tr("Klasy"));
    plot = new ThresholdsPlot(tabs);
    tabs->addTab(plot, tr("Progi"));
    tbl_Sluchacze =
        MakeTable(tabs, u"tbl_Sluchacze"_s,
                  {study::StudyWords::tr("pseudonim"), study::StudyWords::tr("próby"),
                   study::StudyWords::tr("trafne"), study::StudyWords::tr("wykazano do"),
                   study::StudyWords::tr("ostrzeżenie FLAC"), study::StudyWords::tr("w raporcie"),
                   study::StudyWords::tr("plik")});
    tabs->addTab(tbl_Sluchacze, tr("Słuchacze"));
    tbl_Odrzucone =
        MakeTable(tabs, u"tbl_Odrzucone"_s,
                  {study::StudyWords::tr("odrzucony plik"), study::StudyWords::tr("powód")});
    tabs->addTab(tbl_Odrzucone, tr("Odrzucone pliki"));
    layout->addWidget(tabs, 1);

    auto* buttons = new QDialogButtonBox(this);
    //: English: Save… / Close
    bt_Zapisz = buttons->addButton(tr("Zapisz…"), QDialogButtonBox::ActionRole);
    bt_Zapisz->setObjectName(u"bt_Zapisz"_s);
    // SaveClick reads report_ without checking it, so the button stays off until Show has stored
    // the report.
    bt_Zapisz->setEnabled(false);
    buttons->addButton(tr("Zamknij"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    // An ActionRole button makes the box emit neither accepted nor rejected, so its click is
    // connected directly and the dialog stays open after saving.
    connect(bt_Zapisz, &QPushButton::clicked, this, &StudyReportDialog::SaveClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(760, 560);

    // Started last: the title has read study.name before the move, and the widgets that Show fills
    // exist. The queued call runs Show in the event loop of the dialog's thread, as widgets may
    // not be touched from this one.
    gatherer_ = std::jthread([this, study = std::move(study), folder = std::move(folder)] {
        study::StudyReport report = study::ReportOf(study, study::PoolStudy(study, folder));
        QMetaObject::invokeMethod(
            this, [this, report = std::move(report)]() mutable { Show(std::move(report)); },
            Qt::QueuedConnection);
    });
}

// gatherer_ is the last member, so it goes first: jthread joins it while the rest of the dialog
// still exists. The gathering takes no stop token, so destruction during it waits for its end; a
// call to Show still queued is dropped with the dialog.
StudyReportDialog::~StudyReportDialog() = default;

// Meant to run once: the rows are appended without clearing, so a second call would list them
// twice.
void StudyReportDialog::Show(study::StudyReport report) {
    const Codec codec = report.study.settings.codec;
    QString summary = study::PooledLine(report) + u'\n' + study::StudySentence(report);
    if (const QString note = study::SearchNote(report); !note.isEmpty()) {
        summary += u'\n' + note;
    }
    lab_Podsumowanie->setText(summary);
    const std::string decimal = ResultWords::tr(",").toStdString();
    // The row's index is also its class on the codec's ladder, which is how ClassTitleOf finds the
    // title. With 5 of 12 listeners shown, the second cell reads "5 z 12".
    for (std::size_t c = 0; c < report.classes.size(); ++c) {
        const study::StudyClassRow& row = report.classes[c];
        AddRow(tbl_Klasy, {QString::fromStdString(ClassTitleOf(codec, static_cast<int>(c))),
                           tr("%1 z %2").arg(row.listenersShown).arg(report.listeners),
                           QString::number(row.guessingAtMost),
                           QString::fromStdString(PValueText(row.p, decimal)),
                           study::BeyondGuessingInWords(row), study::RateInWords(row)});
    }
    std::vector<QString> labels;
    for (std::size_t bucket = 0; bucket < report.thresholds.size(); ++bucket) {
        labels.push_back(study::ThresholdInWords(codec, static_cast<int>(bucket)));
    }
    plot->SetBars(std::move(labels), report.thresholds);
    for (const study::ListenerTest& test : report.pool.listeners) {
        AddRow(
            tbl_Sluchacze,
            {QString::fromStdString(test.pseudonym), QString::number(test.trials),
             QString::number(study::RightAnswersOf(test)), study::ListenerShownInWords(test, codec),
             study::YesNoInWords(test.verdict.controlWarning), study::InReportInWords(test),
             QDir::toNativeSeparators(study::FileInReport(report.pool, test.file))});
    }
    for (const study::RejectedFile& file : report.pool.rejected) {
        AddRow(tbl_Odrzucone,
               {QDir::toNativeSeparators(study::FileInReport(report.pool, file.file)),
                study::RejectionInWords(file.why)});
    }
    // Moved last, since the loops above read from report, and before the button is enabled, since
    // a click reads report_.
    report_ = std::move(report);
    bt_Zapisz->setEnabled(true);
}

// Before the report is there it returns false without a message; a failure to make the bytes and a
// failure to write them end in the same error box.
bool StudyReportDialog::SaveReport(const QString& path, bool asCsv) {
    if (!report_) {
        return false;
    }
    const std::optional<QByteArray> bytes =
        asCsv ? std::optional(study::ReportToCsv(*report_)) : study::ReportToWorkbook(*report_);
    if (bytes && WriteWholeFile(path, *bytes)) {
        return true;
    }
    //: English: The file %1 could not be saved.
    messages_.Show(this, MessageBoxes::Icon::Error, tr("BŁĄD !!!"),
                   tr("Nie udało się zapisać pliku %1.").arg(QDir::toNativeSeparators(path)));
    return false;
}

void StudyReportDialog::SaveClick() {
    // A slash in the name would be taken for a folder: study "A/B" is suggested as A-B.xlsx in the
    // home folder.
    const QString suggested = QDir::home().filePath(
        QString::fromStdString(report_->study.name).replace(u'/', u'-') + u".xlsx"_s);
    const SaveChoice choice = askSavePath_
                                  ? askSavePath_(suggested)
                                  //: English: Save the report
                                  : SpreadsheetDialog::Ask(this, tr("Zapisz raport"), suggested);
    if (!choice.path.isEmpty()) {
        const SpreadsheetFile file = SpreadsheetFileOf(choice);
        SaveReport(file.path, file.csv);
    }
}

}  // namespace tonarik::app
