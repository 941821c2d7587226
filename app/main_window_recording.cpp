// Making a sample set from the user's own recording, from the window: the
// sample-set maker's library on a thread of its own.

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QToolButton>

#include "app/add_recording_dialog.h"
#include "app/excerpt_preview.h"

#include "app/main_window.h"
#include "app/recording_job.h"
#include "app/recording_progress.h"
#include "app/recordings_dialog.h"
#include "app/settings_page.h"
#include "maker/lossless_input.h"
#include "maker/set_maker.h"
#include "samples/sample_catalogue.h"
#include "samples/utf8_path.h"

namespace tonarik::app {

using namespace Qt::StringLiterals;

namespace {

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

std::filesystem::path PathOf(const QString& path) {
    return PathFromUtf8(path.toStdString());
}

}  // namespace

bool Tf_MainForm::SamplesFolderWritable() {
    const maker::Result<> writable =
        maker::CheckSamplesFolderWritable(services_.layout.userSamples);
    if (!writable) {
        ShowError(tr("BŁĄD !!!"), Text(writable.Error()));
    }
    return writable.Ok();
}

bool Tf_MainForm::CanAddRecording() {
    // One set at a time, and only from the settings page; said before the
    // user picks a recording that could not be added.
    return ButtonsFor(CurrentSituation()).add && job_ == nullptr && SamplesFolderWritable();
}

void Tf_MainForm::sb_DodajClick() {
    if (!CanAddRecording()) {
        return;
    }
    const QString path =
        services_.askRecordingPath
            ? services_.askRecordingPath()
            //: English: Choose a recording / Lossless recordings (…);;All files (*)
            : QFileDialog::getOpenFileName(this, tr("Wybierz nagranie"), {},
                                           tr("Nagrania bezstratne (*.wav *.flac *.aif *.aiff);;"
                                              "Wszystkie pliki (*)"));
    if (!path.isEmpty()) {
        OfferRecording(path);
    }
}

void Tf_MainForm::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (ButtonsFor(CurrentSituation()).add && urls.size() == 1 && urls.first().isLocalFile()) {
        event->acceptProposedAction();
    }
}

void Tf_MainForm::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.first().isLocalFile()) {
        event->acceptProposedAction();
        // After the drop has ended, so the dialog does not open inside it.
        // A study file, or a zip (a study handed out with its sets), is a
        // study to take; anything else a recording.
        QMetaObject::invokeMethod(
            this,
            [this, path = urls.first().toLocalFile()] {
                if (path.endsWith(u".tonarik-badanie"_s, Qt::CaseInsensitive) ||
                    path.endsWith(u".zip"_s, Qt::CaseInsensitive)) {
                    OpenStudy(path);
                } else {
                    AddRecording(path);
                }
            },
            Qt::QueuedConnection);
    }
}

void Tf_MainForm::AddRecording(const QString& path) {
    if (CanAddRecording()) {
        OfferRecording(path);
    }
}

void Tf_MainForm::OfferRecording(const QString& path,
                                 const std::optional<RecordingChoice>& previous) {
    const maker::Result<maker::RecordingInfo> info = maker::InspectRecording(PathOf(path));
    if (!info) {
        ShowError(tr("BŁĄD !!!"), Text(info.Error()));
        return;
    }
    // The choice is checked as the command line checks it, before any work.
    auto plan = std::make_shared<std::optional<maker::SetPlan>>();
    const auto check = [this, plan, info = *info](const RecordingChoice& choice) -> QString {
        if (choice.codecs.empty()) {
            //: English: Choose at least one codec.
            return tr("Wybierz co najmniej jeden kodek.");
        }
        maker::SetRequest request{services_.layout.userSamples, choice.name.toStdString()};
        request.codecs = choice.codecs;
        request.sourceRate = info.rate;
        request.sourceChannels = info.channels;
        const maker::Result<maker::SetPlan> planned = maker::PlanSampleSet(request);
        if (!planned) {
            return Text(planned.Error());
        }
        if (const auto problem =
                maker::CheckExcerpt({choice.startSeconds, choice.lengthSeconds}, info.seconds)) {
            return Text(problem->text);
        }
        *plan = *planned;
        return {};
    };
    QStringList limits;
    for (const std::string& limit : maker::RecordingLimits(*info)) {
        limits << Text(limit);
    }
    // The dialog plays its excerpt through the program's output, and hears
    // of it from the engine's events itself.
    auto* preview = new ExcerptPreview(PathOf(path), *services_.audioEvents);
    auto* dialog = new AddRecordingDialog(QFileInfo(path).fileName(), info->seconds, limits,
                                          controller_.Choices().SetCodecs(), check, preview, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->ed_Nazwa->setText(Text(maker::DefaultSetName(PathOf(path))));
    if (previous) {
        dialog->Restore(*previous);
    }
    connect(dialog, &QDialog::accepted, this, [this, dialog, path, plan] {
        if (plan->has_value() && ButtonsFor(CurrentSituation()).add && job_ == nullptr) {
            controller_.Choices().RememberSetCodecs(dialog->Choice().codecs);
            StartRecordingJob(path, dialog->Choice(), **plan);
        }
    });
    dialog->open();
}

void Tf_MainForm::StartRecordingJob(const QString& path, const RecordingChoice& choice,
                                    const maker::SetPlan& plan) {
    maker::ExcerptRequest excerpt;
    excerpt.startSeconds = choice.startSeconds;
    excerpt.lengthSeconds = choice.lengthSeconds;
    auto* job = new RecordingJob(PathOf(path), excerpt, plan, this);
    job_ = job;
    Enter(Screen::MakingSet);

    auto* progress = new RecordingProgress(this);
    connect(progress, &RecordingProgress::CancelAsked, job, &RecordingJob::Cancel);
    connect(job, &RecordingJob::Progress, progress, &RecordingProgress::ShowStep);
    // The handler acts on the job that finished, whatever job_ holds by then.
    connect(job, &RecordingJob::Finished, this,
            [this, job, progress, path, choice](bool ok, const QString& error, double seconds,
                                                const QStringList& notices) {
                delete progress;
                const bool cancelled = job->Cancelled();
                RecordingJobFinished(job, ok, error, choice.name, seconds, notices);
                if (!ok && cancelled) {
                    // Back to the choices as they were, to change or try again.
                    QMetaObject::invokeMethod(
                        this, [this, path, choice] { OfferRecording(path, choice); },
                        Qt::QueuedConnection);
                }
            });
    progress->show();
    job->Start();
}

void Tf_MainForm::RecordingJobFinished(RecordingJob* job, bool ok, const QString& error,
                                       const QString& name, double seconds,
                                       const QStringList& notices) {
    const bool cancelled = job->Cancelled();
    job->deleteLater();
    if (job == job_) {
        job_ = nullptr;
        Enter(Screen::Settings);
    }
    if (!ok) {
        if (!cancelled) {
            ShowError(tr("BŁĄD !!!"), error);
        }
        return;
    }
    ReloadCatalogue();
    //: English: Added the set “%1” (%2 s). The next test may draw it.
    QString text = tr("Dodano zestaw „%1” (%2 s). Następny test może go wylosować.")
                       .arg(name, Text(maker::SaidDecimal(seconds)));
    for (const std::filesystem::path& folder : services_.layout.SampleFolders()) {
        if (folder != services_.layout.userSamples &&
            CatalogueListsSet(folder, name.toStdString())) {
            //: English: A set of this name also came with the program; tests will use yours.
            text += u"\n\n"_s +
                    tr("Zestaw o tej nazwie jest też wśród zestawów dołączonych do programu; "
                       "testy będą używać Twojego.");
        }
    }
    for (const QString& notice : notices) {
        text += u"\n\n"_s + notice;
    }
    //: English: Test with this recording / OK
    const int answer =
        services_.messages->Ask(this, MessageBoxes::Icon::Information, tr("Nowy zestaw próbek"),
                                text, {tr("Testuj z tym nagraniem"), tr("OK")}, 1);
    if (answer == 0) {
        // Chosen as if picked from the list, and so remembered; then the
        // test of it begins, as the button says.
        const int at = ts_Start->cb_Nagrania->findData(name);
        if (at >= 0) {
            ts_Start->cb_Nagrania->setCurrentIndex(at);
            Q_EMIT ts_Start->cb_Nagrania->activated(at);
            sb_STARTClick();
        }
    }
}

void Tf_MainForm::ReloadCatalogue() {
    // As start-up reads it.
    (void)controller_.LoadCatalogue();
    ListRecordings();
}

void Tf_MainForm::sb_NagraniaClick() {
    // Sets change only from the settings page, and not while one is made.
    if (!ButtonsFor(CurrentSituation()).add || job_ != nullptr) {
        return;
    }
    auto* dialog =
        new RecordingsDialog(services_.layout, services_.folders.inProgress, *services_.messages,
                             controller_.SetChecks(), controller_.Settings().Values().codec, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &RecordingsDialog::SetRenamed, this, &Tf_MainForm::RecordingRenamed);
    connect(dialog, &RecordingsDialog::SetRemoved, this,
            [this](const QString& name) { RecordingRenamed(name, {}); });
    dialog->open();
}

}  // namespace tonarik::app
