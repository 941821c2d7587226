#include "app/kept_tests_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/verdict_text.h"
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

KeptTestsDialog::KeptTestsDialog(const QString& folder, QWidget* parent) : QDialog(parent) {
    setObjectName(u"KeptTestsDialog"_s);
    setWindowTitle(u"Wcześniejsze wyniki"_s);
    resize(720, 360);
    auto* layout = new QVBoxLayout(this);

    list = ui::Named(new QTableWidget(0, 5, this), u"list"_s);
    //: English: How (the way the test was taken)
    list->setHorizontalHeaderLabels(
        {u"Data"_s, u"Prób"_s, u"Czas [s]"_s, tr("Sposób"), u"Wynik"_s});
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setWordWrap(true);
    list->verticalHeader()->hide();
    list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    list->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    list->horizontalHeader()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    list->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    list->horizontalHeader()->setMinimumSectionSize(40);
    layout->addWidget(list);
    status = ui::Named(new QLabel(u"Wczytywanie zapisanych testów…"_s, this), u"status"_s);
    layout->addWidget(status);

    auto* buttons = new QDialogButtonBox(this);
    showButton = buttons->addButton(u"Pokaż"_s, QDialogButtonBox::AcceptRole);
    showButton->setObjectName(u"showButton"_s);
    buttons->addButton(u"Zamknij"_s, QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    showButton->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list, &QTableWidget::itemSelectionChanged, this,
            [this] { showButton->setEnabled(Chosen() >= 0); });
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
        const QString sentence = QString::fromStdString(
            VerdictSentence(test.verdict, QLocale().decimalPoint().toStdString()));
        list->setItem(row, 0, Cell(ShownTime(test.record.finished)));
        list->setItem(row, 1, Cell(QString::number(test.record.trialsPerClass)));
        list->setItem(row, 2, Cell(QString::number(test.record.playSeconds)));
        list->setItem(row, 3,
                      Cell(test.record.mode == TestMode::ThresholdSearch
                               //: English: threshold search / fixed
                               ? tr("szukanie progu")
                               : tr("stały")));
        QTableWidgetItem* verdict = Cell(sentence);
        verdict->setToolTip(ui::PlainHint(sentence));
        list->setItem(row, 4, verdict);
        list->resizeRowToContents(row);
        tests_.push_back(std::move(tests[i]));
    }
    if (first == 0 && !tests_.empty()) {
        Choose(0);
    }
}

void KeptTestsDialog::Finish() {
    complete_ = true;
    if (tests_.empty()) {
        status->setText(u"Nie ma jeszcze zapisanych testów."_s);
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
