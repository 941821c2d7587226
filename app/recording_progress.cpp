#include "app/recording_progress.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/recording_job.h"

namespace tonarik::app {

using namespace Qt::StringLiterals;

RecordingProgress::RecordingProgress(QWidget* parent) : QDialog(parent) {
    setObjectName(u"RecordingProgress"_s);
    setWindowTitle(u"Dodawanie nagrania"_s);
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    label = new QLabel(u"Dekodowanie nagrania…"_s, this);
    label->setObjectName(u"label"_s);
    label->setMinimumWidth(320);
    layout->addWidget(label);
    bar = new QProgressBar(this);
    bar->setRange(0, RecordingJob::Steps);
    bar->setValue(0);
    layout->addWidget(bar);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cancelButton = new QPushButton(u"Anuluj"_s, this);
    cancelButton->setObjectName(u"cancelButton"_s);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    connect(cancelButton, &QPushButton::clicked, this, &RecordingProgress::AskToCancel);
}

void RecordingProgress::ShowStep(int done, int total) {
    bar->setValue(done);
    if (!stopping_) {
        label->setText(done == 0 ? u"Dekodowanie nagrania…"_s
                                 : u"Kodowanie plików zestawu: "_s + QString::number(done - 1) +
                                       u" z "_s + QString::number(total - 1));
    }
}

void RecordingProgress::reject() {
    AskToCancel();
}

void RecordingProgress::closeEvent(QCloseEvent* event) {
    event->ignore();
    AskToCancel();
}

void RecordingProgress::AskToCancel() {
    if (stopping_) {
        return;
    }
    stopping_ = true;
    label->setText(u"Przerywanie… Poczekaj, aż praca się zatrzyma."_s);
    cancelButton->setEnabled(false);
    Q_EMIT CancelAsked();
}

}  // namespace tonarik::app
