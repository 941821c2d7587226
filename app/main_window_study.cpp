// A study handed out by an organiser: opened, its listener named by a
// pseudonym, its text read, and its one test begun with its settings.

#include <QDateTime>
#include <QDir>
#include <QInputDialog>

#include "app/main_window.h"
#include "samples/utf8_path.h"
#include "study/study_file.h"

namespace tonarik::app {

void Tf_MainForm::OpenStudy(const QString& path) {
    if (controller_.Trial().Active()) {
        return;  // a test taken up again runs first; the study can be opened after it
    }
    const std::optional<study::Study> study =
        study::ReadStudyFile(PathFromUtf8(path.toStdString()));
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
    session::TestSettings settings;
    settings.trialsPerClass = study->settings.trialsPerClass;
    settings.playSeconds = study->settings.playSeconds;
    settings.thresholdSearch = study->settings.thresholdSearch;
    settings.freeSwitching = study->settings.freeSwitching;
    settings.codec = study->settings.codec;
    // The page shows what the test runs with; the next test is the
    // listener's own again.
    controller_.Settings().Replace(settings);
    settings.study =
        TestStudy{study->id, study->name, pseudonym->trimmed().toStdString(), study->sets};
    static_cast<void>(controller_.Start(settings, QDateTime::currentDateTime()));
}

}  // namespace tonarik::app
