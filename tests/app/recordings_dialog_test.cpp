// The list of sample sets: what it tells of each, renaming and removing the
// user's own, and what it refuses.

#include "app/recordings_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>

#include "app/settings_page.h"
#include "samples/sample_catalogue.h"
#include "samples/utf8_path.h"
#include "tests/app/window_fixture.h"

namespace tonarik::app::testing {
namespace {

using Situation = Tf_MainForm::Situation;

// Tests of the dialog over two small sets of the user's own. "Pop" is row 0 and "Jazz" row 1; in
// the combo box of the settings page both stand one place lower, after the entry for all
// recordings. Names shows what the dialog displays and Listed what is on disk, so the tests can
// check that the two agree.
class RecordingsDialogTest : public WindowTest {
  protected:
    void SetUp() override {
        MakeTinySet("Pop");
        MakeTinySet("Jazz");
        WriteCatalogue("[SampleFolder]\r\nPop\r\nJazz\r\n");
    }

    // Opens the list from the settings page by keyboard: Alt+N, Down to
    // choose Jazz (remembered), Tab, Space.
    RecordingsDialog& OpenByKeyboard(Tf_MainForm& window, bool chooseJazz) {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // Keys go to whichever widget has the focus at that moment, asked anew each time because
        // the shortcut and Tab move it. That is why the window must be active first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        if (chooseJazz) {
            // Two steps from the entry for all recordings: the first reaches "Pop", the second
            // "Jazz".
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            EXPECT_EQ(Named<QComboBox>(window, "cb_Nagrania")->currentText(),
                      QStringLiteral("Jazz"));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Named<QToolButton>(window, "sb_Nagrania"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        auto* dialog = window.findChild<RecordingsDialog*>();
        EXPECT_NE(dialog, nullptr);
        // EXPECT is used here and not ASSERT, which would need a function returning void, while
        // this one returns the dialog.
        EXPECT_TRUE(WaitFor([dialog] { return dialog->isVisible(); }, 5));
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        return *dialog;
    }

    // F2 on the chosen row, the new name typed over the old, Enter; waits
    // until the list shows the name or a box says why not.
    void RenameByKeyboard(RecordingsDialog& dialog, const QString& name) {
        // Counted beforehand so that a box left from an earlier step does not end the wait below.
        const std::size_t boxesBefore = boxes_.boxes.size();
        dialog.list->setFocus();
        QTest::keyClick(dialog.list, Qt::Key_F2);
        // The line edit exists only while a name is being edited, so it is looked up after F2.
        auto* editor = dialog.list->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr) << "F2 edits the name in place";
        editor->selectAll();
        QTest::keyClicks(editor, name);
        QTest::keyClick(editor, Qt::Key_Return);
        // Either outcome ends the wait. The name is compared exactly, so after a refused "POP" the
        // existing "Pop" does not count as success; the new box does.
        EXPECT_TRUE(WaitFor(
            [&] {
                return std::ranges::any_of(dialog.Sets(),
                                           [&](const maker::ListedSet& set) {
                                               return set.name == name.toStdString();
                                           }) ||
                       boxes_.boxes.size() > boxesBefore;
            },
            5));
    }

    [[nodiscard]] static QStringList Names(const RecordingsDialog& dialog) {
        QStringList names;
        for (int row = 0; row < dialog.list->rowCount(); ++row) {
            names << dialog.list->item(row, 0)->text();
        }
        return names;
    }

    // Reads the catalogue afresh from disk, so it sees what was really written and nothing the
    // window may still hold in memory.
    [[nodiscard]] std::vector<std::string> Listed() const {
        SampleCatalogue catalogue(samples_);
        (void)catalogue.LoadSampleConfig();
        return catalogue.SampleSets();
    }
};

TEST_F(RecordingsDialogTest, RenamesAndRemovesTheUsersSetsByKeyboardAndKeepsTheChoiceRight) {
    Tf_MainForm& window = Start();
    RecordingsDialog& dialog = OpenByKeyboard(window, true);
    ASSERT_EQ(Names(dialog), (QStringList{QStringLiteral("Pop"), QStringLiteral("Jazz")}));
    for (const maker::ListedSet& set : dialog.Sets()) {
        // A set whose length is unknown counts as 0 and fails, instead of being passed over.
        EXPECT_NEAR(set.seconds.value_or(0), 3.0, 1e-9) << set.name;
    }
    EXPECT_EQ(dialog.list->item(1, 2)->text(), QStringLiteral("nieznane")) << "made by hand";
    EXPECT_EQ(dialog.list->item(1, 4)->text(), QStringLiteral("własne"));

    QTest::keyClick(dialog.list, Qt::Key_Down);
    ASSERT_EQ(dialog.Chosen(), 1);
    RenameByKeyboard(dialog, QStringLiteral("Soul"));
    EXPECT_EQ(Names(dialog), (QStringList{QStringLiteral("Pop"), QStringLiteral("Soul")}));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Pop", "Soul"}));
    // Renaming has to move the folder as well as change the catalogue: the files are found under
    // the new name and the old folder is gone.
    EXPECT_TRUE(std::filesystem::exists(samples_ / "Soul" / "wav.wav"));
    EXPECT_FALSE(std::filesystem::exists(samples_ / "Jazz"));
    EXPECT_EQ(Named<QComboBox>(window, "cb_Nagrania")->currentText(), QStringLiteral("Soul"))
        << "the chosen set stays chosen under its new name";
    // The remembered choice must follow the rename too, or the next start would look for a set
    // that no longer exists.
    EXPECT_EQ(Record().value(QStringLiteral("Nagrania")).toString(), QStringLiteral("Soul"));

    // A name another set has, in any letter case: said, and nothing changes.
    ASSERT_EQ(dialog.Chosen(), 1);
    RenameByKeyboard(dialog, QStringLiteral("POP"));
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_NE(boxes_.boxes[0].text.indexOf(QStringLiteral("już istnieje")), -1)
        << boxes_.boxes[0].text.toStdString();
    EXPECT_EQ(Names(dialog), (QStringList{QStringLiteral("Pop"), QStringLiteral("Soul")}));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Pop", "Soul"}));

    // Delete asks first; Cancel keeps the set, Remove deletes it.
    boxes_.boxes.clear();
    // Used up in order: the first Delete is answered with Cancel, the second with Remove.
    boxes_.answers = {1, 0};
    dialog.Choose(1);
    QTest::keyClick(dialog.list, Qt::Key_Delete);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Pop", "Soul"}));
    QTest::keyClick(dialog.list, Qt::Key_Delete);
    // Two boxes for two presses: an earlier Cancel does not spare the user the second question.
    ASSERT_EQ(boxes_.boxes.size(), 2u);
    EXPECT_EQ(boxes_.boxes[1].caption, QStringLiteral("Usunąć zestaw?"));
    EXPECT_EQ(boxes_.boxes[1].defaultAnswer, 1) << "Enter cancels";
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Pop"}));
    EXPECT_FALSE(std::filesystem::exists(samples_ / "Soul"));
    EXPECT_EQ(Names(dialog), QStringList{QStringLiteral("Pop")});
    EXPECT_EQ(Named<QComboBox>(window, "cb_Nagrania")->currentIndex(), 0)
        << "back to all recordings";
    // The entry is taken out, not left naming a removed set.
    EXPECT_FALSE(Record().contains(QStringLiteral("Nagrania")));
}

TEST_F(RecordingsDialogTest, RefusesASetAnUnfinishedTestPlayed) {
    Tf_MainForm& window = Start();
    Named<QComboBox>(window, "cb_Nagrania")->setCurrentIndex(2);  // Jazz
    Named<QScrollBar>(window, "sbar_IleProbek")->setValue(3);
    Named<QScrollBar>(window, "sbar_CzasUtworu")->setValue(1);
    Click("sb_START");
    // Two answers are given and the third question awaited, so the test is left partway with
    // something worth keeping.
    for (int answer = 0; answer < 2; ++answer) {
        ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer)) << answer;
        AnswerRight();
    }
    ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
    boxes_.answers = {0};  // leave the test, its answers kept
    Click("sb_Back");
    ASSERT_EQ(window.CurrentSituation(), Situation::Settings);
    boxes_.boxes.clear();

    // Passes false because "Jazz" is already selected in the combo box; two more Downs would not
    // start from the top.
    RecordingsDialog& dialog = OpenByKeyboard(window, false);
    dialog.Choose(1);
    EXPECT_FALSE(dialog.renameButton->isEnabled());
    EXPECT_FALSE(dialog.removeButton->isEnabled());
    EXPECT_NE(dialog.note->text().indexOf(QStringLiteral("niedokończony test")), -1);
    // Called directly, past the disabled buttons: the methods must refuse on their own, since F2
    // and Delete in the list do not go through the buttons.
    EXPECT_FALSE(dialog.RemoveChosen());
    EXPECT_FALSE(dialog.RenameChosen(QStringLiteral("Soul")));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Pop", "Jazz"}));
    EXPECT_TRUE(std::filesystem::exists(samples_ / "Jazz"));

    dialog.Choose(0);  // a set the test never played
    EXPECT_TRUE(dialog.renameButton->isEnabled());
    EXPECT_TRUE(dialog.removeButton->isEnabled());
}

// Needs no window: the dialog is built straight on a layout with one shipped set, "Demo", and one
// of the user's, "Moje". The user's sets come first, so "Demo" is row 1.
TEST(RecordingsDialog, LeavesTheShippedSetsOfAnInstalledProgramAlone) {
    tonarik::testing::TempFolder folder;
    const ProgramLayout layout{false, folder.Path() / "share", folder.Path() / "user"};
    folder.WriteFile("share/Sample/config.ini", "[SampleFolder]\nDemo\n");
    folder.WriteFile("share/Sample/Demo/wav.wav", "");
    folder.WriteFile("user/config.ini", "[SampleFolder]\nMoje\n");
    folder.WriteFile("user/Moje/wav.wav", "");
    RecordedBoxes boxes;
    // Measure is not called on it, so the dialog has to manage without any figures.
    const analysis::SetMatchChecker unmeasured(folder.Path() / "dopasowanie.json");
    RecordingsDialog dialog(layout, QString(), boxes, unmeasured, Codec::Mp3, nullptr);
    ASSERT_EQ(dialog.list->rowCount(), 2);
    EXPECT_EQ(dialog.list->item(1, 4)->text(), QStringLiteral("dołączone (tylko do odczytu)"));
    // This flag is what lets the table open an editor on a name, so without it F2 cannot start a
    // rename.
    EXPECT_FALSE(dialog.list->item(1, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(dialog.list->item(0, 0)->flags() & Qt::ItemIsEditable);

    dialog.Choose(1);
    EXPECT_FALSE(dialog.removeButton->isEnabled());
    EXPECT_FALSE(dialog.renameButton->isEnabled());
    EXPECT_NE(dialog.note->text().indexOf(QStringLiteral("tylko do odczytu")), -1);
    EXPECT_FALSE(dialog.RemoveChosen());
    EXPECT_FALSE(dialog.RenameChosen(QStringLiteral("Inne")));
    // A refusal must also leave the disk alone: both the files and the catalogue line of the
    // shipped set are still there.
    EXPECT_TRUE(std::filesystem::exists(layout.ShippedSamples() / "Demo" / "wav.wav"));
    EXPECT_TRUE(CatalogueListsSet(layout.ShippedSamples(), "Demo"));
}

}  // namespace
}  // namespace tonarik::app::testing
