// A study handed out by an organiser: opened, its listener named by a
// pseudonym, its text read, and its one test begun with its settings; made
// from the settings page's test; its listeners' results gathered.

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QProgressDialog>

#include "app/main_window.h"
#include "app/new_study_dialog.h"
#include "app/study_report_dialog.h"
#include "samples/utf8_path.h"
#include "study/study_file.h"
#include "study/study_package.h"

namespace tonarik::app {

using namespace Qt::StringLiterals;

void Tf_MainForm::OpenStudy(const QString& path) {
    if (controller_.Trial().Active()) {
        return;  // a test taken up again runs first; the study can be opened after it
    }
    const std::filesystem::path file = PathFromUtf8(path.toStdString());
    // A zip is a study handed out with its sets.
    const bool package = study::IsZipFile(file);
    const std::optional<study::Study> study = study::ReadAnyStudy(file);
    if (!study) {
        //: English: The file %1 is not a study this program can hold a test to.
        ShowError(tr("BŁĄD !!!"),
                  tr("Plik %1 nie jest badaniem, które ten program potrafi przeprowadzić.")
                      .arg(QDir::toNativeSeparators(path)));
        return;
    }
    const QString name = QString::fromStdString(study->name);
    //: %1: the study's name. English: Study “%1”
    const QString caption = tr("Badanie „%1”").arg(name);
    std::optional<QString> pseudonym;
    if (services_.askPseudonym) {
        pseudonym = services_.askPseudonym(name);
    } else {
        bool given = false;
        //: English: Your pseudonym (only it goes into the study's results):
        const QString text = QInputDialog::getText(
            this, caption, tr("Twój pseudonim (tylko on trafi do wyników badania):"),
            QLineEdit::Normal, QString(), &given);
        if (given) {
            pseudonym = text;
        }
    }
    if (!pseudonym || pseudonym->trimmed().isEmpty()) {
        return;  // not given: no test
    }
    // The study's own words, as plain text, then its test.
    const QString said = QString::fromStdString(study->description);
    const int answer =
        services_.messages->Ask(this, MessageBoxes::Icon::Information, caption,
                                (said.isEmpty() ? QString() : said + QStringLiteral("\n\n")) +
                                    //: English: Enter begins the test.
                                    tr("Enter rozpoczyna test."),
                                //: English: Begin / Cancel
                                {tr("Rozpocznij"), tr("Anuluj")}, 0);
    if (answer != 0) {
        return;
    }
    const std::string listener = pseudonym->trimmed().toStdString();
    if (!package) {
        BeginStudy(*study, listener);
        return;
    }
    // The package's sets are added first, off the window's thread: a set's
    // files are tens of megabytes.
    if (studySets_.joinable()) {
        return;  // another package's sets are being added
    }
    //: English: Adding the study's sets…
    auto* adding = new QProgressDialog(tr("Dodawanie zestawów badania…"), QString(), 0, 0, this);
    adding->setObjectName(u"StudySetsProgress"_s);
    adding->setWindowModality(Qt::WindowModal);
    adding->setMinimumDuration(0);
    adding->show();
    studySets_ =
        std::jthread([this, adding, file, study = *study, listener,
                      catalogue = controller_.Catalogue(), samples = services_.layout.userSamples] {
            std::variant<study::Study, study::PackageProblem> added =
                study::AddPackagedSets(file, study, catalogue, samples);
            QMetaObject::invokeMethod(
                this,
                [this, adding, added = std::move(added), listener] {
                    studySets_.join();
                    studySets_ = {};
                    adding->deleteLater();
                    ReloadCatalogue();
                    if (const auto* problem = std::get_if<study::PackageProblem>(&added)) {
                        const QString what = QString::fromStdString(problem->what);
                        ShowError(tr("BŁĄD !!!"),
                                  problem->kind == study::PackageProblem::Kind::Damaged
                                      //: English: The study's file %1 is missing from the archive
                                      //: or damaged: its sets cannot be added.
                                      ? tr("Brak w archiwum pliku badania %1 albo jest on "
                                           "uszkodzony: zestawów badania nie można dodać.")
                                            .arg(what)
                                      //: English: The study's sets could not be added: %1
                                      : tr("Nie udało się dodać zestawów badania: %1").arg(what));
                        return;
                    }
                    BeginStudy(std::get<study::Study>(added), listener);
                },
                Qt::QueuedConnection);
        });
}

void Tf_MainForm::BeginStudy(const study::Study& study, const std::string& pseudonym) {
    session::TestSettings settings;
    settings.trialsPerClass = study.settings.trialsPerClass;
    settings.playSeconds = study.settings.playSeconds;
    settings.thresholdSearch = study.settings.thresholdSearch;
    settings.freeSwitching = study.settings.freeSwitching;
    settings.codec = study.settings.codec;
    // The page shows what the test runs with; the next test is the
    // listener's own again.
    controller_.Settings().Replace(settings);
    settings.study = TestStudy{study.id, study.name, pseudonym, study.sets};
    static_cast<void>(controller_.Start(settings, QDateTime::currentDateTime()));
}

QString Tf_MainForm::AskStudyPath(StudyPath asked, const QString& suggested) {
    if (services_.askStudyPath) {
        return services_.askStudyPath(asked, suggested);
    }
    //: English: Studies (*.tonarik-badanie *.zip)
    const QString studies = tr("Badania (*.tonarik-badanie *.zip)");
    switch (asked) {
        case StudyPath::Open:
            //: English: Open a study
            return QFileDialog::getOpenFileName(this, tr("Otwórz badanie"), {}, studies);
        case StudyPath::Save:
            //: English: Save the study
            return QFileDialog::getSaveFileName(this, tr("Zapisz badanie"), suggested, studies);
        case StudyPath::ResultsFolder:
            //: English: The folder of the study's results
            return QFileDialog::getExistingDirectory(this, tr("Folder wyników badania"));
    }
    return {};
}

void Tf_MainForm::OpenStudyClick() {
    if (const QString path = AskStudyPath(StudyPath::Open); !path.isEmpty()) {
        OpenStudy(path);
    }
}

void Tf_MainForm::NewStudyClick() {
    // The study's test is the one the settings page sets.
    auto* dialog = new NewStudyDialog(
        controller_.Catalogue(), controller_.Settings().Values(), *services_.messages,
        [this](const QString& suggested) { return AskStudyPath(StudyPath::Save, suggested); },
        this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        // Said once the dialog has finished closing: the box must not run
        // while it is still emitting its own signals.
        const QString written = QDir::toNativeSeparators(dialog->Written());
        QMetaObject::invokeMethod(
            this,
            [this, written] {
                //: English: The study is saved in %1. Hand this file to the listeners: they
                //: open it with “Open study…”.
                services_.messages->Show(
                    this, MessageBoxes::Icon::Information, tr("Nowe badanie"),
                    tr("Badanie zapisano w %1. Przekaż ten plik słuchaczom: otworzą go "
                       "przyciskiem „Otwórz badanie…”.")
                        .arg(written));
            },
            Qt::QueuedConnection);
    });
    dialog->open();
}

void Tf_MainForm::GatherStudyClick() {
    const QString studyPath = AskStudyPath(StudyPath::Open);
    if (studyPath.isEmpty()) {
        return;
    }
    std::optional<study::Study> study = study::ReadAnyStudy(PathFromUtf8(studyPath.toStdString()));
    if (!study) {
        //: English: The file %1 is not a study file.
        ShowError(tr("BŁĄD !!!"),
                  tr("Plik %1 nie jest plikiem badania.").arg(QDir::toNativeSeparators(studyPath)));
        return;
    }
    const QString folder = AskStudyPath(StudyPath::ResultsFolder);
    if (folder.isEmpty()) {
        return;
    }
    auto* dialog = new StudyReportDialog(std::move(*study), PathFromUtf8(folder.toStdString()),
                                         *services_.messages, services_.askSavePath, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

}  // namespace tonarik::app
