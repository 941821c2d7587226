#include "app/kept_tests_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <iterator>

#include "app/threshold_chart.h"
#include "engine/quality_classes.h"
#include "results/mismatch_words.h"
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

// The trials a test took: all of a fixed test's, as many as a search needed;
// of an interrupted fixed test, how many of how many.
QString TrialsText(const TestRecord& record) {
    const auto answered = static_cast<int>(record.trials.size());
    if (record.interrupted && !IsSearch(record)) {
        //: English: %1 of %2
        return KeptTestsDialog::tr("%1 z %2").arg(answered).arg(PlannedTrials(record));
    }
    return QString::number(answered);
}

// The best class heard as the files say it; a dash where the test claims
// no threshold (as the chart leaves it out).
QString HeardUpToText(const KeptTest& test) {
    if (test.record.discarded) {
        //: In the list's "Shown up to" column. English: discarded
        return KeptTestsDialog::tr("odrzucony");
    }
    const QString heard = HeardUpToInWords(test);
    return heard.isEmpty() ? u"\u2014"_s : heard;
}

}  // namespace

KeptTestsDialog::KeptTestsDialog(const QString& folder, MessageBoxes& messages, QWidget* parent)
    : QDialog(parent), messages_(messages) {
    setObjectName(u"KeptTestsDialog"_s);
    //: English: Earlier results
    setWindowTitle(tr("Wcześniejsze wyniki"));
    resize(760, 560);
    auto* layout = new QVBoxLayout(this);
    lab_Wszystkie = ui::Named(new QLabel(this), u"lab_Wszystkie"_s);
    lab_Wszystkie->setTextFormat(Qt::PlainText);
    lab_Wszystkie->setWordWrap(true);
    lab_Wszystkie->setToolTip(ui::PlainHint(HistoryLineHint()));
    lab_Wszystkie->hide();  // until a trial counts
    QFont bold = lab_Wszystkie->font();
    bold.setBold(true);
    lab_Wszystkie->setFont(bold);
    layout->addWidget(lab_Wszystkie);
    chart = new ThresholdChart(this);
    layout->addWidget(chart);

    list = ui::Named(new QTableWidget(0, 6, this), u"list"_s);
    //: English: Date / Trials / Time [s] / How (the way the test was taken) / Shown up to /
    //: Recordings
    list->setHorizontalHeaderLabels(
        {tr("Data"), tr("Prób"), tr("Czas [s]"), tr("Sposób"), tr("Wykazane do"), tr("Nagrania")});
    //: English: The trials answered in the test
    list->horizontalHeaderItem(1)->setToolTip(tr("Próby, na które odpowiedziano w teście"));
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A line a test; its sentence, whole, is below the list.
    list->setWordWrap(false);
    list->verticalHeader()->hide();
    list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 6);
    for (int column = 0; column < 5; ++column) {
        list->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    list->horizontalHeader()->setSectionResizeMode(5, QHeaderView::Stretch);
    list->horizontalHeader()->setMinimumSectionSize(40);
    layout->addWidget(list, 1);
    lab_Werdykt = ui::Named(new QLabel(this), u"lab_Werdykt"_s);
    lab_Werdykt->setTextFormat(Qt::PlainText);  // names recordings, the user's own
    lab_Werdykt->setWordWrap(true);
    lab_Werdykt->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lab_Werdykt->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    lab_Werdykt->setMargin(4);
    lab_Werdykt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(lab_Werdykt);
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
        const int chosen = Chosen();
        // A discarded test is evidence, never a result to be shown.
        showButton->setEnabled(chosen >= 0 && !ChosenIsDiscarded());
        removeButton->setEnabled(chosen >= 0);
        const bool known = chosen >= 0 && static_cast<std::size_t>(chosen) < tests_.size();
        lab_Werdykt->setText(known ? Sentence(tests_[static_cast<std::size_t>(chosen)].test)
                                   : QString());
        // The chart of the chosen test's codec: each codec's ladder is a
        // scale of its own.
        if (known && tests_[static_cast<std::size_t>(chosen)].test.record.codec != charted_) {
            charted_ = tests_[static_cast<std::size_t>(chosen)].test.record.codec;
            DrawChart();
        }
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
        for (const std::filesystem::path& file : HistoryFiles(folder)) {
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
        const QString hint = ui::PlainHint(Sentence(test));
        const QString cells[] = {ShownTime(test.record.finished),
                                 TrialsText(test.record),
                                 QString::number(test.record.playSeconds),
                                 ModeInWords(test.record),
                                 HeardUpToText(test),
                                 RecordingsText(test.record)};
        for (int column = 0; column < static_cast<int>(std::size(cells)); ++column) {
            QTableWidgetItem* cell = Cell(cells[column]);
            cell->setToolTip(hint);  // the sentence, over the whole line
            if (test.record.discarded) {
                cell->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
            }
            list->setItem(row, column, cell);
        }
        tests_.push_back(std::move(tests[i]));
    }
    if (first == 0 && !tests_.empty()) {
        Choose(0);
    }
    DrawChart();
}

void KeptTestsDialog::DrawChart() {
    const std::vector<LadderEvidence> evidence = HistoryEvidence(tests_);
    const QString line = HistoryLine(evidence);
    lab_Wszystkie->setText(ui::KeepUnitsWhole(line));
    lab_Wszystkie->setVisible(!line.isEmpty());
    std::vector<EvidenceMark> marks;
    for (const LadderEvidence& ladder : evidence) {
        if (ladder.codec == charted_ && ladder.shownUpTo) {
            marks.push_back({*ladder.shownUpTo, ladder.presentation});
        }
    }
    chart->SetPoints(ThresholdHistory(tests_, charted_), charted_, std::move(marks));
}

bool KeptTestsDialog::ChosenIsDiscarded() const {
    const int chosen = Chosen();
    return chosen >= 0 && static_cast<std::size_t>(chosen) < tests_.size() &&
           tests_[static_cast<std::size_t>(chosen)].test.record.discarded;
}

void KeptTestsDialog::accept() {
    if (ChosenIsDiscarded()) {
        return;  // a double click on a discarded test: nothing to show
    }
    QDialog::accept();
}

QString KeptTestsDialog::Sentence(const KeptTest& test) {
    if (test.record.discarded) {
        //: English: A discarded test: not a result; its %1 answers count towards what all
        //: your tests show.
        return tr("Test odrzucony: nie jest wynikiem; jego odpowiedzi (%1) liczą się do tego, "
                  "co wykazały wszystkie Twoje testy.")
            .arg(test.record.trials.size());
    }
    return ui::KeepUnitsWhole(KeptTestSentence(test, QLocale().decimalPoint()));
}

bool KeptTestsDialog::RemoveChosen() {
    const int chosen = Chosen();
    if (chosen < 0) {
        return false;
    }
    const StoredTest& stored = tests_[static_cast<std::size_t>(chosen)];
    //: English: Remove the test of %1? Its results file is deleted for good, and with it the
    //: evidence of its answers: they no longer count towards what all your tests show.
    const int answer = messages_.Ask(
        this, MessageBoxes::Icon::Warning, tr("Usunąć test?"),
        tr("Usunąć test z %1? Jego plik wyników zostanie usunięty na zawsze, a z nim dowód "
           "jego odpowiedzi: przestaną się liczyć do tego, co wykazały wszystkie Twoje testy.")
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
    DrawChart();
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
