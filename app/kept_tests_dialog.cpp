#include "app/kept_tests_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/verdict_text.h"
#include "ui/widget_helpers.h"

namespace tonarik::app {

using namespace Qt::StringLiterals;

namespace {

QTableWidgetItem* Cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);  // table cells are plain text
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

QString When(const std::string& iso) {
    const QDateTime time = QDateTime::fromString(QString::fromStdString(iso), Qt::ISODate);
    return time.isValid() ? time.toLocalTime().toString(u"dd.MM.yyyy HH:mm"_s)
                          : QString::fromStdString(iso);
}

}  // namespace

KeptTestsDialog::KeptTestsDialog(std::vector<StoredTest> tests, QWidget* parent)
    : QDialog(parent), tests_(std::move(tests)) {
    setObjectName(u"KeptTestsDialog"_s);
    setWindowTitle(u"Wcześniejsze wyniki"_s);
    resize(640, 320);
    auto* layout = new QVBoxLayout(this);

    list = ui::Named(new QTableWidget(static_cast<int>(tests_.size()), 4, this), u"list"_s);
    list->setHorizontalHeaderLabels({u"Data"_s, u"Prób"_s, u"Czas [s]"_s, u"Wynik"_s});
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setWordWrap(true);
    list->verticalHeader()->hide();
    list->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    for (int row = 0; row < list->rowCount(); ++row) {
        const KeptTest& test = tests_[static_cast<std::size_t>(row)].test;
        list->setItem(row, 0, Cell(When(test.record.finished)));
        list->setItem(row, 1, Cell(QString::number(test.record.trialsPerClass)));
        list->setItem(row, 2, Cell(QString::number(test.record.playSeconds)));
        list->setItem(row, 3, Cell(QString::fromStdString(VerdictSentence(test.verdict))));
    }
    list->resizeColumnsToContents();
    list->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    list->resizeRowsToContents();
    layout->addWidget(list);
    if (tests_.empty()) {
        layout->addWidget(new QLabel(u"Nie ma jeszcze zapisanych testów."_s, this));
    }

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
    if (!tests_.empty()) {
        Choose(0);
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
