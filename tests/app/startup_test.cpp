/*
 * Starts the program's main window under different conditions and checks what the user meets: the
 * settings page, the message boxes, the installation record, the names and the icon. A window test
 * first puts its folder, catalogue and switches in place and only then calls Start, which finds
 * them as they are. It then reads the boxes shown and the count of requests to end, both kept by
 * the fixture. The last two tests need no window: they check the choice of language and the Polish
 * texts of Qt's own dialogs.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QToolButton>

#include "about/about_window.h"
#include "app/settings_page.h"
#include "language/program_language.h"
#include "samples/utf8_path.h"
#include "tests/app/window_fixture.h"

namespace tonarik::app::testing {
namespace {

using Icon = MessageBoxes::Icon;

TEST_F(WindowTest, StartsOnTheSettingsPageWithTheDefaultsEstimate) {
    MakeTinySet("Pop");
    WriteCatalogue("[SampleFolder]\nPop\n");
    Tf_MainForm& window = Start();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tonarik - Test słuchu"));
    EXPECT_EQ(Named<QStackedWidget>(window, "nb_Zakladki")->currentWidget()->objectName(),
              QStringLiteral("ts_Start"));
    EXPECT_EQ(Named<QLabel>(window, "lab_Czas")->text(), QStringLiteral("00:12:30"));
    EXPECT_TRUE(boxes_.boxes.empty());
    EXPECT_EQ(endRequests_, 0);
    EXPECT_EQ(Record().value(QStringLiteral("Name")).toString(),
              QStringLiteral("Tonarik - Test słuchu"));
}

#ifdef _WIN32
// On Windows the record lives in the user's registry, and its version is the
// one the executable's version resource gives.
TEST_F(WindowTest, RecordsTheInstallationInTheUsersRegistryWithTheResourceVersion) {
    const QString key = QStringLiteral("HKEY_CURRENT_USER\\Software\\Fenwaldt\\Tonarik");
    // Clears the key first, so that values left from an earlier run can't make the checks pass.
    QSettings(key, QSettings::NativeFormat).remove(QString());
    MakeTinySet("Pop");
    WriteCatalogue("[SampleFolder]\nPop\n");
    // Has to be set before Start, which writes the record.
    systemInstallRecord_ = true;
    Start();

    const QSettings record(key, QSettings::NativeFormat);
    EXPECT_EQ(record.value(QStringLiteral("Version")).toString(),
              QStringLiteral(TONARIK_PROJECT_VERSION));
    // The record has the path with backslashes, while the conversion from the folder may give
    // forward ones.
    EXPECT_EQ(record.value(QStringLiteral("Path")).toString(),
              QString::fromStdString(PathToUtf8(folder_.Path() / "tonarik")).replace(u'/', u'\\'));
    EXPECT_EQ(record.value(QStringLiteral("Name")).toString(),
              QStringLiteral("Tonarik - Test słuchu"));
    // Leaves nothing of the test in the user's registry. The checks above are EXPECTs, which don't
    // return, so this runs even when one of them fails.
    QSettings(key, QSettings::NativeFormat).remove(QString());
}
#endif

TEST_F(WindowTest, NamesItselfToTheDesktopAndGivesBothWindowsItsIcon) {
    MakeTinySet("Pop");
    WriteCatalogue("[SampleFolder]\nPop\n");
    Tf_MainForm& window = Start();
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Fenwaldt"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Tonarik"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("example.fenwaldt.tonarik"));
    const QImage icon = QApplication::windowIcon().pixmap(32, 32).toImage();
    ASSERT_FALSE(icon.isNull());
    // The pixel in the middle near the top edge must not be fully transparent; an icon that loads
    // but draws nothing would pass the null check above.
    EXPECT_NE(icon.pixelColor(16, 4).alpha(), 0) << "our drawing, not an empty icon";
    for (const QWidget* shown :
         {static_cast<QWidget*>(&window), static_cast<QWidget*>(&program_->About())}) {
        EXPECT_EQ(shown->windowIcon().pixmap(32, 32).toImage(), icon)
            << shown->objectName().toStdString();
    }
}

TEST_F(WindowTest, WithoutACatalogueShowsBothBoxesInOrderAndEnds) {
    Start();
    // An ASSERT, since the lines below index both boxes. Two errors are shown, but the program
    // asks to end only once.
    ASSERT_EQ(boxes_.boxes.size(), 2u);
    EXPECT_EQ(boxes_.boxes[0].icon, Icon::Error);
    EXPECT_EQ(boxes_.boxes[0].caption, QStringLiteral("BŁĄD !!!"));
    EXPECT_EQ(
        boxes_.boxes[0].text,
        QStringLiteral("Plik konfiguracyjny nie istnieje !!!\nProgram zostanie zamknięty !!!"));
    EXPECT_EQ(boxes_.boxes[1].caption, QStringLiteral("BŁĄD !!!"));
    EXPECT_EQ(boxes_.boxes[1].text, QStringLiteral("Nie ma próbek !!!"));
    EXPECT_EQ(endRequests_, 1);
}

// The catalogue exists and has its section, but a comment and a heading list no set. So the box
// about the missing file stays away and only the one about the samples comes.
TEST_F(WindowTest, WithAnEmptyCatalogueShowsOneBoxAndEnds) {
    WriteCatalogue("; nothing listed yet\n[SampleFolder]\n");
    Start();
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_EQ(boxes_.boxes[0].caption, QStringLiteral("BŁĄD !!!"));
    EXPECT_EQ(boxes_.boxes[0].text, QStringLiteral("Nie ma próbek !!!"));
    EXPECT_EQ(endRequests_, 1);
}

TEST_F(WindowTest, WithoutASoundDeviceWarnsOnceAndRunsTheTestSilently) {
    // The last argument overwrites a driver already set in the environment, so the sound device
    // fails to open whatever the machine has.
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    MakeTinySet("Pop");
    WriteCatalogue("[SampleFolder]\nPop\n");
    // SDL's silent output, then none at all (the engine's own clock).
    for (const char* silentDriver : {"dummy", "no-such-driver"}) {
        // The boxes add up over both starts; clearing them lets each pass count its own single
        // warning.
        boxes_.boxes.clear();
        silentDriver_ = silentDriver;
        Tf_MainForm& window = Start();
        ASSERT_EQ(boxes_.boxes.size(), 1u) << silentDriver;
        EXPECT_EQ(boxes_.boxes[0].icon, Icon::Warning);
        EXPECT_EQ(boxes_.boxes[0].caption, QStringLiteral("UWAGA !!!"));
        EXPECT_EQ(boxes_.boxes[0].text,
                  QStringLiteral("Nie mogę odnaleźć urządzenia do przetwarzania dźwięku (karty "
                                 "dźwiękowej). Sprawdź czy wszystko jest poprawnie zainstalowane "
                                 "!!!"));
        // This count isn't cleared between the passes, so it shows that neither start asked to
        // end.
        EXPECT_EQ(endRequests_, 0);

        Named<QScrollBar>(window, "sbar_CzasUtworu")->setValue(1);
        Click("sb_START");
        // Real time either way: 1 s, 1 s pause, 1 s; never stuck playing.
        EXPECT_TRUE(WaitForSituation(Tf_MainForm::Situation::AwaitingAnswer, 10)) << silentDriver;
        EXPECT_TRUE(Button("sb_Back")->isEnabled()) << silentDriver;
        // Still the one box from the start: running the test without sound must not warn again.
        EXPECT_EQ(boxes_.boxes.size(), 1u) << silentDriver;
    }
}

// The first entry that is English or Polish decides, and other languages are passed over: German
// then English gives English. "C" and "POSIX" are not passed over, so "POSIX" followed by "en" is
// Polish, as is an empty list.
TEST(ProgramLanguage, IsEnglishOnlyWhenTheDesktopPrefersEnglishToPolish) {
    using language::Language;
    const struct {
        QStringList preferred;
        Language language;
    } cases[] = {
        {{QStringLiteral("en-US"), QStringLiteral("en")}, Language::English},
        {{QStringLiteral("en_GB")}, Language::English},
        {{QStringLiteral("de-DE"), QStringLiteral("en-US")}, Language::English},
        {{QStringLiteral("en-US"), QStringLiteral("pl-PL")}, Language::English},
        {{QStringLiteral("pl-PL"), QStringLiteral("en-US")}, Language::Polish},
        {{QStringLiteral("de-DE")}, Language::Polish},
        {{QStringLiteral("C")}, Language::Polish},
        {{QStringLiteral("POSIX"), QStringLiteral("en")}, Language::Polish},
        {{}, Language::Polish},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(language::ChooseLanguage(c.preferred), c.language)
            << c.preferred.join(u',').toStdString();
    }
}

// Qt's own dialogs ("Wybierz nagranie", the standard buttons) speak Polish.
TEST(QtPolishTexts, TranslateQtsOwnButtonsAndFileDialog) {
    // Without the translations, translate() gives back the English source text, so the checks
    // below would only repeat this failure.
    ASSERT_TRUE(language::InstallLanguage(language::Language::Polish));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Anuluj"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"),
              QStringLiteral("Nazwa &pliku:"));
}

}  // namespace
}  // namespace tonarik::app::testing
