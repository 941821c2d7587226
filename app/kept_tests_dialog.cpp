#include "app/kept_tests_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/threshold_chart.h"
#include "engine/quality_classes.h"
#include "results/result_words.h"
#include "results/threshold_history.h"
#include "results/verdict_words.h"
#include "ui/widget_helpers.h"

namespace tonarik::app {

using namespace Qt::StringLiterals;

namespace {

// The first rows come quickly; later ones in larger steps, so the list is
// not redrawn for every file.
constexpr std::size_t FirstBatch = 20;
constexpr std::size_t LaterBatch = 250;

QTableWidgetItem* Cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);  // table cells are plain text
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

}  // namespace

KeptTestsDialog::KeptTestsDialog(const QString& folder, MessageBoxes& messages, QWidget* parent)
    : QDialog(parent), messages_(messages) {
    setObjectName(u"KeptTestsDialog"_s);
    //: English: Earlier results
    setWindowTitle(tr("Wcześniejsze wyniki"));
    resize(720, 520);
    auto* layout = new QVBoxLayout(this);
    chart = new ThresholdChart(this);
    layout->addWidget(chart);

    list = ui::Named(new QTableWidget(0, 7, this), u"list"_s);
    //: English: Date / Trials / Time [s] / How (the way the test was taken) / Heard up to /
    //: Recordings / Result
    list->setHorizontalHeaderLabels({tr("Data"), tr("Prób"), tr("Czas [s]"), tr("Sposób"),
                                     tr("Słyszalne do"), tr("Nagrania"), tr("Wynik")});
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setWordWrap(true);
    list->verticalHeader()->hide();
    list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    list->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    list->horizontalHeader()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    list->horizontalHeader()->setSectionResizeMode(4, QHeaderView::ResizeToContents);
    list->horizontalHeader()->setSectionResizeMode(5, QHeaderView::ResizeToContents);
    list->horizontalHeader()->setSectionResizeMode(6, QHeaderView::Stretch);
    list->horizontalHeader()->setMinimumSectionSize(40);
    layout->addWidget(list);
    //: English: Reading the kept tests…
    status = ui::Named(new QLabel(tr("Wczytywanie zapisanych testów…"), this), u"status"_s);
    layout->addWidget(status);

    auto* buttons = new QDialogButtonBox(this);
    //: English: Show
    showButton = buttons->addButton(tr("Pokaż"), QDialogButtonBox::AcceptRole);
    showButton->setObjectName(u"showButton"_s);
    //: English: Remove…
    removeButton = buttons->addButton(tr("Usuń…"), QDialogButtonBox::ActionRole);
    removeButton->setObjectName(u"removeButton"_s);
    //: English: Close
    buttons->addButton(tr("Zamknij"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    showButton->setEnabled(false);
    removeButton->setEnabled(false);
    connect(removeButton, &QPushButton::clicked, this, [this] { RemoveChosen(); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list, &QTableWidget::itemSelectionChanged, this, [this] {
        showButton->setEnabled(Chosen() >= 0);
        removeButton->setEnabled(Chosen() >= 0);
    });
    connect(list, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        Choose(row);
        accept();
    });

    // The thread only reads files and posts what it read to the dialog,
    // which waits for it before going.
    reader_ = std::jthread([this, folder](const std::stop_token& stop) {
        std::vector<StoredTest> batch;
        std::size_t batchSize = FirstBatch;
        const auto post = [this, &batch] {
            QMetaObject::invokeMethod(
                this, [this, tests = std::move(batch)]() mutable { AddTests(std::move(tests)); },
                Qt::QueuedConnection);
            batch.clear();
        };
        for (const std::filesystem::path& file : KeptTestFiles(folder)) {
            if (stop.stop_requested()) {
                return;
            }
            if (std::optional<StoredTest> test = ReadKeptTest(file)) {
                batch.push_back(std::move(*test));
            }
            if (batch.size() >= batchSize) {
                post();
                batchSize = LaterBatch;
            }
        }
        post();
        QMetaObject::invokeMethod(
            this, [this] { Finish(); }, Qt::QueuedConnection);
    });
}

KeptTestsDialog::~KeptTestsDialog() {
    reader_.request_stop();
    reader_.join();
}

void KeptTestsDialog::AddTests(std::vector<StoredTest> tests) {
    const int first = list->rowCount();
    list->setRowCount(first + static_cast<int>(tests.size()));
    for (std::size_t i = 0; i < tests.size(); ++i) {
        const int row = first + static_cast<int>(i);
        const KeptTest& test = tests[i].test;
        const QString sentence = VerdictSentence(test.verdict, QLocale().decimalPoint());
        list->setItem(row, 0, Cell(ShownTime(test.record.finished)));
        list->setItem(row, 1, Cell(QString::number(test.record.trialsPerClass)));
        list->setItem(row, 2, Cell(QString::number(test.record.playSeconds)));
        list->setItem(row, 3, Cell(ModeInWords(test.record)));
        list->setItem(row, 4,
                      Cell(test.verdict.heardUpTo
                               ? QString::fromStdString(ClassLabel(*test.verdict.heardUpTo))
                               : QString()));
        list->setItem(row, 5, Cell(RecordingsText(test.record)));
        QTableWidgetItem* verdict = Cell(sentence);
        verdict->setToolTip(ui::PlainHint(sentence));
        list->setItem(row, 6, verdict);
        list->resizeRowToContents(row);
        tests_.push_back(std::move(tests[i]));
    }
    if (first == 0 && !tests_.empty()) {
        Choose(0);
    }
    chart->SetPoints(ThresholdHistory(tests_));
}

bool KeptTestsDialog::RemoveChosen() {
    const int chosen = Chosen();
    if (chosen < 0) {
        return false;
    }
    const StoredTest& stored = tests_[static_cast<std::size_t>(chosen)];
    //: English: Remove the test of %1? Its results file is deleted for good.
    const int answer =
        messages_.Ask(this, MessageBoxes::Icon::Warning, tr("Usunąć test?"),
                      tr("Usunąć test z %1? Jego plik wyników zostanie usunięty na zawsze.")
                          .arg(ShownTime(stored.test.record.finished)),
                      //: English: Remove / Cancel
                      {tr("Usuń"), tr("Anuluj")}, 1);
    if (answer != 0) {
        return false;
    }
    if (!QFile::remove(stored.path)) {
        messages_.Show(
            //: English: ERROR !!!
            this, MessageBoxes::Icon::Error, tr("BŁĄD !!!"),
            //: English: The file %1 could not be removed.
            tr("Nie udało się usunąć pliku %1.").arg(QDir::toNativeSeparators(stored.path)));
        return false;
    }
    tests_.erase(tests_.begin() + chosen);
    list->removeRow(chosen);
    chart->SetPoints(ThresholdHistory(tests_));
    if (!tests_.empty()) {
        Choose(std::min(chosen, static_cast<int>(tests_.size()) - 1));
    }
    return true;
}

void KeptTestsDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete && Chosen() >= 0) {
        RemoveChosen();
        return;
    }
    QDialog::keyPressEvent(event);
}

void KeptTestsDialog::Finish() {
    complete_ = true;
    if (tests_.empty()) {
        //: English: No tests have been kept yet.
        status->setText(tr("Nie ma jeszcze zapisanych testów."));
    } else {
        status->hide();
    }
}

int KeptTestsDialog::Chosen() const {
    const QList<QTableWidgetItem*> chosen = list->selectedItems();
    return chosen.isEmpty() ? -1 : chosen.first()->row();
}

void KeptTestsDialog::Choose(int row) {
    list->selectRow(row);
}

}  // namespace tonarik::app
