/*
 * Shows how far the making of a set has come and turns each way of dismissing the dialog into one
 * request to stop. ShowStep moves the bar and words the label, while the button, Escape and
 * closing the window meet in AskToCancel. Once stopping_ is set it stays set, so a dialog serves
 * one job only.
 */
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
    //: English: Adding a recording
    setWindowTitle(tr("Dodawanie nagrania"));
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    //: English: Decoding the recording…
    label = new QLabel(tr("Dekodowanie nagrania…"), this);
    label->setObjectName(u"label"_s);
    label->setMinimumWidth(320);
    layout->addWidget(label);
    bar = new QProgressBar(this);
    bar->setRange(0, RecordingJob::Steps);
    bar->setValue(0);
    layout->addWidget(bar);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    //: English: Cancel
    cancelButton = new QPushButton(tr("Anuluj"), this);
    cancelButton->setObjectName(u"cancelButton"_s);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    connect(cancelButton, &QPushButton::clicked, this, &RecordingProgress::AskToCancel);
}

void RecordingProgress::ShowStep(int done, int total) {
    bar->setValue(done);
    // Steps already queued can arrive after the request to stop: the bar still moves, but the
    // stopping message stays.
    if (!stopping_) {
        // Decoding is not counted as a file, so step 4 of 11 reads as 3 of 10.
        label->setText(done == 0
                           ? tr("Dekodowanie nagrania…")
                           //: English: Encoding the set's files: %1 of %2
                           : tr("Kodowanie plików zestawu: %1 z %2").arg(done - 1).arg(total - 1));
    }
}

void RecordingProgress::reject() {
    // The base class would hide the dialog here while the work still runs.
    AskToCancel();
}

void RecordingProgress::closeEvent(QCloseEvent* event) {
    event->ignore();
    AskToCancel();
}

void RecordingProgress::AskToCancel() {
    // A second Escape or close changes nothing, so CancelAsked is emitted once at most.
    if (stopping_) {
        return;
    }
    stopping_ = true;
    //: English: Stopping… Wait until the work has stopped.
    label->setText(tr("Przerywanie… Poczekaj, aż praca się zatrzyma."));
    cancelButton->setEnabled(false);
    Q_EMIT CancelAsked();
}

}  // namespace tonarik::app
