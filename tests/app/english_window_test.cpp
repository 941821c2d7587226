// The window under an English desktop: every page, dialog, message, hint
// and tooltip a user can reach speaks English, none of it the Polish the
// program is written in.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTableWidget>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>

#include <sndfile.h>

#include "about/about_window.h"
#include "app/add_recording_dialog.h"
#include "app/kept_tests_dialog.h"
#include "app/recording_progress.h"
#include "app/recordings_dialog.h"
#include "app/settings_page.h"
#include "app/trial_page.h"
#include "language/program_language.h"
#include "maker/user_text.h"
#include "results/mismatch_words.h"
#include "results/result_words.h"
#include "results/results_view.h"
#include "results/threshold_history.h"
#include "samples/utf8_path.h"
#include "tests/app/window_fixture.h"
#include "tests/support/kept_fixtures.h"
#include "tests/support/sound_fixtures.h"

namespace tonarik::app::testing {
namespace {

using Situation = Tf_MainForm::Situation;

// The Polish texts the translation gives another English: shown as they
// are, they were missed.
QSet<QString> TranslatedSources() {
    // In Qt's .ts format each message holds its source before its translation, so keeping the last
    // source read is enough to pair the two.
    QFile file(QStringLiteral(":/tests/tonarik_en.ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QSet<QString> sources;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // A plural translation keeps its forms in child elements, on which a plain
            // readElementText would raise an error. Read together they are compared as one text. A
            // source whose translation is the same stays out of the set, since seeing it on screen
            // proves nothing.
            if (xml.readElementText(QXmlStreamReader::IncludeChildElements) != source) {
                sources.insert(source);
            }
        }
    }
    // Malformed XML also ends the loop above. Without this check a broken file would give a
    // shorter set, and Polish texts would slip through unnoticed.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return sources;
}

// Every text `root` and the widgets in it show: captions, titles, hints,
// list items and column headers.
QStringList ShownTexts(const QWidget& root) {
    // findChildren leaves out `root` itself, so it goes in first. Hidden children are found too:
    // pages and labels not on view at the moment are read along with the rest.
    QList<const QWidget*> widgets{&root};
    for (const QWidget* child : root.findChildren<QWidget*>()) {
        widgets << child;
    }
    QStringList texts;
    for (const QWidget* widget : widgets) {
        texts << widget->windowTitle() << widget->toolTip() << widget->whatsThis();
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            texts << label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            texts << button->text();
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            texts << group->title();
        } else if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
            // The hint is the program's text; what stands in the field may be the user's, so it is
            // not collected.
            texts << line->placeholderText();
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i) {
                texts << combo->itemText(i);
            }
        } else if (const auto* table = qobject_cast<const QTableWidget*>(widget)) {
            for (int column = 0; column < table->columnCount(); ++column) {
                // A header or cell that was never set has no item, so both pointers are checked
                // before use.
                if (const QTableWidgetItem* header = table->horizontalHeaderItem(column)) {
                    texts << header->text();
                }
                for (int row = 0; row < table->rowCount(); ++row) {
                    if (const QTableWidgetItem* cell = table->item(row, column)) {
                        texts << cell->text() << cell->toolTip();
                    }
                }
            }
        }
    }
    // An empty string equals a null one in Qt, so this drops both. The count of texts seen then
    // stands for real texts.
    texts.removeAll(QString());
    return texts;
}

// Puts the process into English before the test body builds any window, and back into Polish
// afterwards. Tests call Look while a page is in the state that matters and LookAtBoxes for the
// messages; both add to seen_, which Polish() judges at the end.
class EnglishWindowTest : public WindowTest {
  protected:
    EnglishWindowTest() {
        // A constructor cannot use ASSERT, which returns a value, so a failed load is reported
        // here and the test still runs on.
        EXPECT_TRUE(english_.load(QStringLiteral("tonarik_en"), QStringLiteral(":/translations")));
        QCoreApplication::installTranslator(&english_);
        // The default locale is separate from the translator: it decides how a QLocale made
        // without arguments writes dates and numbers, as in 12/18/2026.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The maker's texts are translated through a hook of their own, which has to be set and
        // cleared apart from Qt's translator.
        maker::SetTranslator(&language::TranslateUtf8);
    }
    ~EnglishWindowTest() override {
        // Hook, locale and translator belong to the whole process and outlive the fixture. Left in
        // place, they would reach tests run later in the same process.
        maker::SetTranslator(nullptr);
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        QCoreApplication::removeTranslator(&english_);
    }

    // Copies the texts as they stand at the call. A change made to the widget afterwards needs
    // another Look.
    void Look(const QWidget& widget) { seen_ << ShownTexts(widget); }
    void LookAtBoxes() {
        for (const RecordedBoxes::Box& box : boxes_.boxes) {
            seen_ << box.caption << box.text << box.answers;
        }
        // Cleared so that a second call does not collect the same messages again.
        boxes_.boxes.clear();
    }
    // The texts seen that are Polish: with a Polish letter, or one of the
    // program's Polish texts as it stands.
    [[nodiscard]] QStringList Polish() const {
        // Two checks that complete each other. The letters catch texts with values filled in,
        // which no longer equal their source. The sources catch Polish written without such
        // letters, like "Wybierz co najmniej jeden kodek.", but only when the whole text matches.
        static const QRegularExpression polishLetter(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ„]"));
        const QSet<QString> sources = TranslatedSources();
        // The test's own folder may carry a Polish user name: the user's
        // text, not the program's.
        const QString folder = QString::fromStdString(PathToUtf8(folder_.Path()));
        QStringList polish;
        // Taken by value: the replacements below change the copy, and seen_ keeps what was really
        // shown.
        for (QString text : seen_) {
            // The path may appear with Qt's forward slashes or with the system's separators, which
            // differ on Windows, so both spellings are replaced.
            text.replace(folder, QStringLiteral("…"))
                .replace(QDir::toNativeSeparators(folder), QStringLiteral("…"));
            if (text.contains(polishLetter) || sources.contains(text)) {
                polish << text;
            }
        }
        polish.removeDuplicates();
        return polish;
    }

    QTranslator english_;
    QStringList seen_;
};

// One walk through the program as a user would take it, collecting texts at each stop and judging
// them together at the end. A failure therefore lists all the Polish found, not just the first
// page with some.
TEST_F(EnglishWindowTest, ShowsNoPolishOnAnyPageDialogOrMessage) {
    MakeTinySet("Pop");
    WriteCatalogue("[SampleFolder]\nPop\n");
    // A quiet mono recording at 22050 Hz: the add dialog has all it can say.
    recordingPath_ = QString::fromStdString(PathToUtf8(folder_.Path() / "quiet.wav"));
    std::vector<float> quiet = tonarik::testing::MakeSignal(4 * 22050, 1, 22050, 330.0, 7);
    for (float& sample : quiet) {
        // A hundredth of the amplitude is 40 dB lower (20 · log10 0.01 = -40), which brings out
        // the remark on a quiet excerpt.
        sample *= 0.01f;
    }
    tonarik::testing::WriteSound(folder_.Path() / "quiet.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                 22050, 1, quiet);
    Tf_MainForm& window = Start();
    Look(window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tonarik - Hearing Test"));

    // The settings of a search, with too few trials for a verdict.
    Named<QCheckBox>(window, "cb_SzukajProgu")->setChecked(true);
    // By guessing, three right out of three still happens once in 8 times. The value stays when
    // the search is switched off below: 3 trials for each of 10 classes make the 30 steps the
    // banner counts.
    Named<QScrollBar>(window, "sbar_IleProbek")->setValue(3);
    Look(window);
    Named<QCheckBox>(window, "cb_SzukajProgu")->setChecked(false);
    Named<QScrollBar>(window, "sbar_CzasUtworu")->setValue(1);

    // A trial, the question on leaving it, and the whole test answered "=".
    Click("sb_START");
    ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
    Look(window);
    EXPECT_TRUE(
        Named<QLabel>(window, "p_BanerTop")->text().startsWith(QStringLiteral("  Step 1/30  (")))
        << Named<QLabel>(window, "p_BanerTop")->text().toStdString();
    Click("sb_R");
    ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
    boxes_.answers = {1};  // back to the test
    // The answer is queued before the click, because the question comes up during it. Answering
    // "back to the test" keeps the trials going for the loop below.
    Click("sb_Back");
    // Starts at 1 because the first trial was answered above; 29 more complete the 30.
    for (int trial = 1; trial < 30; ++trial) {
        ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer)) << "trial " << trial;
        Click("sb_R");
    }
    ASSERT_TRUE(WaitForSituation(Situation::Results));
    Look(window);
    // The spreadsheet file's headers and words follow the language too.
    askedPath_ = QString::fromStdString(PathToUtf8(folder_.Path() / "results.csv"));
    Click("sb_Zapisz");
    QFile csv(askedPath_);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString saved = QString::fromUtf8(csv.readAll());
    EXPECT_TRUE(saved.contains(u"\"answer time [ms]\"")) << saved.left(200).toStdString();
    // Splitting at the quotes makes each quoted field a text of its own. Left whole, the file
    // would never equal a source, and a Polish header without Polish letters would pass.
    seen_ << saved.split(u'"');

    // Results of every verdict, mark and hint.
    for (const KeptTest& test :
         {TestWithRight(10, {10, 10, 9, 9, 5, 5, 8, 5, 5, 10}),
          TestWithRight(5, {5, 4, 5, 5, 5, 5, 5, 5, 5, 2}),
          TestWithRight(10, {9, 9, 9, 9, 9, 9, 9, 9, 9, 5}), SearchHearingTo(20, 5)}) {
        // Shows a ready-made test on the results page, so these outcomes need no playing.
        window.ShowKeptTest(test);
        Look(window);
    }
    Click("sb_Back");

    // The earlier tests, and the question before removing one.
    Click("sb_Wyniki");
    auto* history = window.findChild<KeptTestsDialog*>();
    ASSERT_NE(history, nullptr);
    // The list is filled in after the dialog opens; the summary line below is compared once
    // everything has been read.
    ASSERT_TRUE(WaitFor([history] { return history->Complete(); }));
    // The 30 trials are those just played: the ready-made results shown above were not added to
    // the history.
    EXPECT_EQ(
        history->lab_Wszystkie->text(),
        QStringLiteral("Based on all your tests (30 trials): no difference has been shown yet"));
    // The button removes the selected test, so a row must be selected for the question to appear.
    history->list->selectRow(0);
    boxes_.answers = {1};  // cancel
    history->removeButton->click();
    Look(*history);
    history->close();

    // The sets, and the question before removing one.
    Named<QToolButton>(window, "sb_Nagrania")->click();
    auto* recordings = window.findChild<RecordingsDialog*>();
    ASSERT_NE(recordings, nullptr);
    recordings->list->selectRow(0);
    boxes_.answers = {1};  // cancel
    recordings->removeButton->click();
    Look(*recordings);
    recordings->close();

    // Adding a recording: what its format and level limit, a refused name,
    // the work, and what it came to.
    Click("sb_Dodaj");
    auto* adding = window.findChild<AddRecordingDialog*>();
    ASSERT_NE(adding, nullptr);
    adding->sb_Odsluchaj->click();
    // The remark on the level depends on the decoded excerpt and comes later than those on the
    // format, so looking at once could miss it.
    ASSERT_TRUE(WaitFor([adding] { return adding->lab_Uwagi->text().contains(u"dBFS"); }))
        << adding->lab_Uwagi->text().toStdString();
    // CON is a device name reserved by Windows. The refusal leaves the dialog open, which lets the
    // same one be looked at and then used with another name.
    adding->ed_Nazwa->setText(QStringLiteral("CON"));
    adding->sb_Dodaj->click();
    EXPECT_FALSE(adding->lab_Blad->text().isEmpty());
    Look(*adding);
    adding->ed_Nazwa->setText(QStringLiteral("Quiet"));
    adding->sb_Dodaj->click();
    // The progress dialog goes when the work ends. Waiting for it also makes sure the closing
    // message is among the boxes collected below.
    ASSERT_TRUE(
        WaitFor([this] { return Window().findChild<RecordingProgress*>() == nullptr; }, 60));
    Look(window);

    program_->About().show();
    Look(program_->About());
    program_->About().close();
    // Collects the messages of the whole walk at once, the questions answered along the way
    // included. It has to come before Polish(), which sees only what is in seen_.
    LookAtBoxes();

    // Guards against passing for nothing: had the walk collected no texts, the list of Polish ones
    // would be empty as well.
    EXPECT_GT(seen_.size(), 200);
    const QStringList polish = Polish();
    EXPECT_TRUE(polish.isEmpty()) << polish.join(u"\n").toStdString();
}

}  // namespace
}  // namespace tonarik::app::testing

namespace tonarik::app::testing {
namespace {

TEST_F(EnglishWindowTest, CountsTheReScoredTrialsInTheRightNumber) {
    struct Case {
        int trials;
        const char* said;
    };
    // English has two forms, and noun, pronoun and verb must all follow the count: 1 takes the
    // singular, 70 the plural.
    const Case cases[] = {{1, "scored 1 trial against its answer: it was"},
                          {70, "scored 70 trials against their answers: they were"}};
    for (const Case& c : cases) {
        KeptTest test = TestWithRight(10, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
        // Only the count is set; the trials in the record stay as they were, as the sentence is
        // built from this number.
        test.disagreeingTrials = c.trials;
        const QString sentence = ViewOf(test, QStringLiteral("."), false).sentence;
        EXPECT_TRUE(sentence.contains(QString::fromUtf8(c.said))) << sentence.toStdString();
    }
}

// The search's estimate, longer in English, fits its box at any setting.
TEST_F(EnglishWindowTest, FitsTheSearchsEstimateInItsBox) {
    MakeTinySet("Pop");
    WriteCatalogue("[SampleFolder]\nPop\n");
    SettingsPage& page = *Named<SettingsPage>(Start(), "ts_Start");
    page.cb_SzukajProgu->setChecked(true);
    for (const int trials : {5, 20, 100}) {
        for (const int seconds : {1, 20}) {
            page.sbar_IleProbek->setValue(trials);
            page.sbar_CzasUtworu->setValue(seconds);
            const QString text = page.lab_Czas->text();
            // Makes sure the text measured is the search's estimate in English, not a shorter one
            // that would fit anyway.
            EXPECT_TRUE(text.startsWith(QStringLiteral("typically "))) << text.toStdString();
            // A label cuts off a line that is too long without a sign of it, so the text is
            // measured in the label's own font and compared with its width.
            EXPECT_LE(QFontMetrics(page.lab_Czas->font()).horizontalAdvance(text),
                      page.lab_Czas->width())
                << text.toStdString();
        }
    }
}

// The rows' hints claim only what was shown, in English as in Polish.
TEST_F(EnglishWindowTest, HintsSayOnlyWhatWasShown) {
    KeptTest interrupted = TestWithRight(20, {18, 4, 0, 0, 0, 0, 0, 0, 0, 0});
    // The first 25 trials are the 20 of class 0 and 5 of the 20 of class 1; class 2 is never
    // reached. Four right of those five gives p = 6/32 = 0.188, the figure expected below.
    interrupted.record.trials.resize(25);
    interrupted.record.interrupted = true;
    // The summary made by the fixture still describes the full test, so it is worked out again
    // from the shortened record.
    interrupted = SummarizeRecord(interrupted.record);
    struct Case {
        const char* what;
        KeptTest test;
        int classIndex;
        const char* said;
    };
    // With {10, 5, 6, 9, …} of 10, class 3 alone has p = 11/1024, about 0.011. The hint gives the
    // highest p up to that class instead: class 1, with 5 of 10, has 638/1024 = 0.623. That is why
    // 9 right is not claimed.
    const Case cases[] = {
        {"an interrupted test's class never played", interrupted, 2,
         "Not tested: the test was stopped before it came to this class."},
        {"an interrupted test's class half played", interrupted, 1, "4 of 5 right, p = 0.188"},
        {"a search's class not shown", SearchHearingTo(20, 3), 4,
         "Its plan shows a difference only at p of at most 0.048."},
        {"above the first class not shown", TestWithRight(10, {10, 5, 6, 9, 5, 5, 5, 5, 5, 5}), 2,
         "Above 64 kb/s, where none was shown, this test claims no bit rate"},
        {"a good score not claimed", TestWithRight(10, {10, 5, 6, 9, 5, 5, 5, 5, 5, 5}), 3,
         "at a lower bit rate no difference was shown"},
        {"the p that decides it", TestWithRight(10, {10, 5, 6, 9, 5, 5, 5, 5, 5, 5}), 3,
         "9 of 10 right, p = 0.623 (the highest p of this and the lower qualities)"},
        {"FLAC too good", TestWithRight(10, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10}), FlacClass,
         "Guessing alone gives this many right answers less often than once in 20 tests"},
        {"the ticks", TestWithRight(10, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5}), 0,
         "no way of guessing is right in more than half the trials on average"},
    };
    for (const Case& c : cases) {
        const QString hint = ViewOf(c.test, QStringLiteral("."), false)
                                 .rows[static_cast<std::size_t>(c.classIndex)]
                                 .hint;
        EXPECT_TRUE(hint.contains(QString::fromUtf8(c.said)))
            << c.what << ": " << hint.toStdString();
    }
}

// The words that claim only what was shown, in English.
TEST_F(EnglishWindowTest, WordsClaimOnlyWhatWasShown) {
    std::array<int, ClassCount> right{};
    // Three of three in one test has p = 1/8, too weak to show anything. Over the three tests it
    // becomes 9 of 9, p = 1/512, so a difference is shown up to the third class. The total is 3
    // tests of 30 trials, 90.
    right[0] = right[1] = right[2] = 3;
    std::vector<StoredTest> three;
    for (const char* started :
         {"2026-12-01T09:00:00+01:00", "2026-12-02T09:00:00+01:00", "2026-12-03T09:00:00+01:00"}) {
        KeptTest shortTest = TestWithRight(3, right);
        shortTest.record.started = started;
        three.push_back({QString(), shortTest});
    }
    struct Case {
        const char* what;
        QString said;
        const char* english;
    };
    // The texts are made while the array is built, with English already installed. The temporary
    // SettingsPage is gone right after; the tooltip stays valid because it is returned by value.
    const Case cases[] = {
        {"the FLAC control's warning", VerdictInWords(Verdict::Heard, true), "warning"},
        {"a class heard", VerdictInWords(Verdict::Heard), "heard"},
        {"the history's line", HistoryLine(HistoryEvidence(three)),
         "Based on all your tests (90 trials): a difference was shown up to 96 kb/s (MP3)"},
        {"the search's hint", SettingsPage(nullptr).cb_SzukajProgu->toolTip(),
         "The program looks for the highest quality at which the test shows a difference"},
    };
    for (const Case& c : cases) {
        // Compares the beginning only, so the expected text pins the claim and leaves the rest of
        // a long hint free to change.
        EXPECT_TRUE(c.said.startsWith(QString::fromUtf8(c.english)))
            << c.what << ": " << c.said.toStdString();
    }
}

// English as a native speaker writes it, beside the Polish it translates:
// what each text is for, not the Polish word for word.
TEST_F(EnglishWindowTest, SpeaksAsANativeSpeakerWould) {
    SettingsPage page(nullptr);
    page.ShowMode(false, 5, false);
    // Copied before the next ShowMode, which gives the same group box the title for a search.
    const QString fixedTitle = page.GroupBox1->title();
    page.ShowMode(true, 20, false);
    // The lag is counted in samples: 1105 / 44100 Hz is 25.06 ms, the figure expected below.
    MismatchedSet late{"096.mp3", 1105};
    struct Case {
        const char* what;
        QString said;
        const char* english;
    };
    // The direct translate calls need the exact context and Polish source of the translation file.
    // When either differs, Qt returns the Polish text unchanged and the case fails.
    const Case cases[] = {
        {"the trials' title: per quality", fixedTitle, " Trials per quality: "},
        {"the search's trials' title", page.GroupBox1->title(), " Most trials per quality: "},
        {"the headphones check", page.sb_Odsluch->text(), "Check headphones…"},
        {"a good score not claimed", VerdictInWords(Verdict::NotClaimed),
         "good score, not claimed"},
        {"a warning's title", QCoreApplication::translate("tonarik::app::Tf_MainForm", "UWAGA !!!"),
         "Warning"},
        {"an error's title", QCoreApplication::translate("tonarik::app::Tf_MainForm", "BŁĄD !!!"),
         "Error"},
        {"a file's lag", MismatchWords(late, u"."), "096.mp3 lags wav.wav by 25.06 ms"},
        {"a set in a list, quoted in English",
         QCoreApplication::translate("tonarik::app::Tf_MainForm", "„%1”: %2")
             .arg(QStringLiteral("Pop"), QStringLiteral("x")),
         "“Pop”: x"},
        {"a date in the desktop's locale", ShownDate(QDate(2026, 12, 18)), "12/18/2026"},
        {"the history's way of testing",
         QCoreApplication::translate("tonarik::app::KeptTestsDialog", "Sposób"), "Method"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.said.startsWith(QString::fromUtf8(c.english)))
            << c.what << ": " << c.said.toStdString();
    }
}

}  // namespace
}  // namespace tonarik::app::testing
