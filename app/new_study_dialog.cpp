/*
 * Lets an organiser name a study, tick its sets and the tests its report leaves out, then writes
 * it as a JSON file. The test settings are those given at construction and are only shown here.
 * Save turns the widgets into a request, asks for a path and hands both to a worker thread, which
 * makes the study; the result comes back to the window's thread in Saved, which writes the file.
 * The dialog is accepted only after the write succeeds, and a failure leaves it open with its
 * entries for another try.
 */
#include "app/new_study_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/codec_ladder.h"
#include "platform/whole_file.h"
#include "samples/utf8_path.h"
#include "study/set_hashes.h"
#include "study/study_file.h"
#include "ui/widget_helpers.h"

namespace tonarik::app {

using namespace Qt::StringLiterals;

namespace {

// The test as the settings page sets it, in words.
QString TestInWords(const session::TestSettings& settings) {
    //: English: threshold search / fixed test
    QString way = settings.thresholdSearch ? NewStudyDialog::tr("szukanie progu")
                                           : NewStudyDialog::tr("test stały");
    // Folded into `way` first, so both sentences below need only one place for it: a fixed test
    // with free switching reads "test stały, porównanie swobodne".
    if (settings.freeSwitching) {
        //: English: %1, free comparison
        way = NewStudyDialog::tr("%1, porównanie swobodne").arg(way);
    }
    //: English: The test as the settings page sets it: %1, %2 trials per quality at most /
    //: per quality, %3 s a sample, %4.
    return (settings.thresholdSearch
                ? NewStudyDialog::tr("Test z ustawień na stronie: %1, najwyżej %2 prób na "
                                     "jakość, %3 s próbki, %4.")
                : NewStudyDialog::tr("Test z ustawień na stronie: %1, %2 prób na jakość, %3 s "
                                     "próbki, %4."))
        .arg(way)
        .arg(settings.trialsPerClass)
        .arg(settings.playSeconds)
        .arg(QString::fromUtf8(LadderOf(settings.codec).title));
}

}  // namespace

NewStudyDialog::NewStudyDialog(const SampleCatalogue& catalogue,
                               const session::TestSettings& settings, MessageBoxes& messages,
                               AskPath askPath, QWidget* parent)
    : QDialog(parent),
      catalogue_(catalogue),
      settings_(settings),
      messages_(messages),
      askPath_(std::move(askPath)) {
    setObjectName(u"NewStudyDialog"_s);
    //: English: New study
    setWindowTitle(tr("Nowe badanie"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    ed_Nazwa = ui::Named(new QLineEdit(this), u"ed_Nazwa"_s);
    //: English: &Name:
    form->addRow(tr("&Nazwa:"), ed_Nazwa);
    ed_Opis = ui::Named(new QPlainTextEdit(this), u"ed_Opis"_s);
    // Without this, Tab would type a tab character and the keyboard could not move on from the
    // text.
    ed_Opis->setTabChangesFocus(true);
    //: English: The text listeners read before the test
    ed_Opis->setPlaceholderText(tr("Tekst, który słuchacze przeczytają przed testem"));
    //: English: &Text:
    form->addRow(tr("&Tekst:"), ed_Opis);
    layout->addLayout(form);
    lab_Test = ui::Named(new QLabel(TestInWords(settings), this), u"lab_Test"_s);
    lab_Test->setWordWrap(true);
    layout->addWidget(lab_Test);

    //: English: Sets (those holding the codec's every class):
    layout->addWidget(new QLabel(tr("Zestawy (te, które mają wszystkie klasy kodeka):"), this));
    lst_Zestawy = ui::Named(new QListWidget(this), u"lst_Zestawy"_s);
    // Filled before itemChanged is connected below, so `ready` does not run for each row while
    // bt_Zapisz does not exist yet.
    for (const std::string& set : study::SetsHoldingLadder(catalogue_, settings.codec)) {
        auto* item = new QListWidgetItem(QString::fromStdString(set), lst_Zestawy);
        // Rows can be ticked but not edited: Request reads a set's name back from the row's text,
        // so that text must stay the catalogue's name.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    layout->addWidget(lst_Zestawy, 1);

    //: English: The report leaves out tests:
    layout->addWidget(new QLabel(tr("Raport pominie testy:"), this));
    const auto rule = [this, layout](const char* name, const QString& text) {
        auto* box = ui::Named(new QCheckBox(text, this), QString::fromLatin1(name));
        box->setChecked(true);
        layout->addWidget(box);
        return box;
    };
    //: English: with a FLAC warning / of a set whose files give a cue / played without sound /
    //: interrupted
    cb_BezFlac = rule("cb_BezFlac", tr("z ostrzeżeniem FLAC"));
    cb_BezNiezgodnych = rule("cb_BezNiezgodnych", tr("zestawu z plikami dającymi wskazówkę"));
    cb_BezDzwieku = rule("cb_BezDzwieku", tr("odtworzone bez dźwięku"));
    cb_BezPrzerwanych = rule("cb_BezPrzerwanych", tr("przerwane"));

    auto* buttons = new QDialogButtonBox(this);
    //: English: Save… / Cancel
    bt_Zapisz = buttons->addButton(tr("Zapisz…"), QDialogButtonBox::AcceptRole);
    bt_Zapisz->setObjectName(u"bt_Zapisz"_s);
    buttons->addButton(tr("Anuluj"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    // Tied to Save and not to accept(): the dialog must outlive the button press until the file is
    // written.
    connect(buttons, &QDialogButtonBox::accepted, this, &NewStudyDialog::Save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Needs a ticked set and a name that is more than spaces. The check on maker_ keeps an edit
    // made during hashing from turning the button back on: a second Save would assign to maker_,
    // which first joins the running thread and freezes the window.
    const auto ready = [this] {
        bool anySet = false;
        for (int i = 0; i < lst_Zestawy->count(); ++i) {
            anySet = anySet || lst_Zestawy->item(i)->checkState() == Qt::Checked;
        }
        bt_Zapisz->setEnabled(!maker_.joinable() && anySet &&
                              !ed_Nazwa->text().trimmed().isEmpty());
    };
    connect(ed_Nazwa, &QLineEdit::textChanged, this, ready);
    connect(lst_Zestawy, &QListWidget::itemChanged, this, ready);
    // No signal has fired yet, so the button's first state is set by hand: off, as the name is
    // still empty.
    ready();
    resize(520, 560);
}

// If hashing is still running, maker_'s destructor waits for it to end, as the thread's function
// takes no stop token. That happens before the QObject base goes, so the thread's queued call
// still has a target; it is then dropped undelivered.
NewStudyDialog::~NewStudyDialog() = default;

study::StudyRequest NewStudyDialog::Request() const {
    study::StudyRequest request;
    request.name = ed_Nazwa->text().trimmed().toStdString();
    request.description = ed_Opis->toPlainText().trimmed().toStdString();
    for (int i = 0; i < lst_Zestawy->count(); ++i) {
        if (lst_Zestawy->item(i)->checkState() == Qt::Checked) {
            request.sets.push_back(lst_Zestawy->item(i)->text().toStdString());
        }
    }
    // Filled by position, as are the exclusions below: values of one type put in another order
    // would still compile and mean something else.
    request.settings = {settings_.trialsPerClass, settings_.playSeconds, settings_.thresholdSearch,
                        settings_.freeSwitching, settings_.codec};
    request.exclusions = {cb_BezFlac->isChecked(), cb_BezNiezgodnych->isChecked(),
                          cb_BezDzwieku->isChecked(), cb_BezPrzerwanych->isChecked()};
    return request;
}

void NewStudyDialog::Save() {
    const study::StudyRequest request = Request();
    // A slash in the name would point into a folder: "A/B" is suggested as "A-B.tonarik-badanie"
    // in the home folder.
    const QString suggested = QDir::home().filePath(
        QString::fromStdString(request.name).replace(u'/', u'-') + u".tonarik-badanie"_s);
    QString path = askPath_(suggested);
    if (path.isEmpty()) {
        return;
    }
    // Other endings are kept and added to, so "x.zip" becomes "x.zip.tonarik-badanie": what is
    // written is JSON text, not an archive.
    if (!path.endsWith(u".tonarik-badanie"_s)) {
        path += u".tonarik-badanie"_s;
    }
    bt_Zapisz->setEnabled(false);
    //: English: Hashing the sets' files…
    lab_Test->setText(tr("Liczenie skrótów plików zestawów…"));
    // The thread works on its own copies of the request and path, so edits made meanwhile do not
    // reach the study. It must not touch the widgets, which belong to the window's thread.
    maker_ = std::jthread([this, request, path] {
        const std::variant<study::Study, study::StudyProblem> made =
            study::MakeStudy(request, catalogue_);
        // Queued so that Saved runs on the window's thread; called directly, it would have maker_
        // join itself.
        QMetaObject::invokeMethod(
            this, [this, made, path] { Saved(made, path); }, Qt::QueuedConnection);
    });
}

void NewStudyDialog::Saved(const std::variant<study::Study, study::StudyProblem>& made,
                           const QString& path) {
    // The queued call is the thread's last act, so this wait is short. From here joinable() is
    // false, which `ready` needs before it can allow another Save.
    maker_.join();
    maker_ = {};
    lab_Test->setText(TestInWords(settings_));
    bt_Zapisz->setEnabled(true);
    const QString shown = QDir::toNativeSeparators(path);
    // `what` depends on the kind: the least number of trials, which fills both %1 places, or the
    // name of the file that could not be read.
    if (const auto* problem = std::get_if<study::StudyProblem>(&made)) {
        const QString what = QString::fromStdString(problem->what);
        messages_.Show(
            this, MessageBoxes::Icon::Error, tr("BŁĄD !!!"),
            problem->kind == study::StudyProblem::Kind::SearchCannotShow
                //: English: A threshold search of fewer than %1 trials per quality can never
                //: show a difference: set %1 trials or more on the settings page.
                ? tr("Szukanie progu przy mniej niż %1 próbach na jakość nigdy nie wykaże "
                     "różnicy: ustaw na stronie ustawień co najmniej %1 prób.")
                      .arg(what)
                //: English: The file %1 is missing or cannot be read, so the study cannot be
                //: made.
                : tr("Brak pliku %1 albo nie da się go odczytać, więc badania nie można "
                     "przygotować.")
                      .arg(what));
        return;
    }
    // No text and a failed write end alike: written_ stays unset and the dialog stays open.
    const std::optional<std::string> text = study::StudyToJson(std::get<study::Study>(made));
    if (!text || platform::WriteWholeFile(PathFromUtf8(path.toStdString()), *text) !=
                     platform::WholeFileWrite::Written) {
        //: English: The file %1 could not be saved.
        messages_.Show(this, MessageBoxes::Icon::Error, tr("BŁĄD !!!"),
                       tr("Nie udało się zapisać pliku %1.").arg(shown));
        return;
    }
    // Set before accept(), which emits accepted at once: NewStudyClick's handler asks for
    // Written() right then.
    written_ = path;
    accept();
}

}  // namespace tonarik::app
