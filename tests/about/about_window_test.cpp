/*
 * Runs the About window against a local HTTP server and looks at what a user would see: buttons,
 * texts, hints, focus and the addresses it asks to open. Most tests share one pattern: set the
 * server's answer and the online flag, show the window, then wait for RemoteInfoApplied, which
 * ends a check whether or not a usable file came. The order matters, because a window checks once
 * in its life and reads its surroundings as it is shown. Opened addresses are just collected, so
 * no browser or mail program starts. One test builds the whole program instead, and another checks
 * the hint helpers alone.
 */
#include "about/about_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QWindow>

#include "about/link_label.h"
#include "app/main_window.h"
#include "app/program.h"
#include "common/U_WspolneFunkcje.h"
#include "samples/utf8_path.h"
#include "tests/about/local_http_server.h"
#include "tests/app/window_fixture.h"
#include "tests/support/temp_folder.h"
#include "ui/widget_helpers.h"

namespace tonarik::about {
namespace {

// One run of the program as far as the About window is concerned: the
// window, a stand-in main window, a local update site and what was opened.
struct AboutRun {
    // The services capture `this` and read `online` at each call, so a test can change the flag
    // after the window is built.
    AboutRun() {
        TF_About::Services services;
        services.applicationTitle = QStringLiteral("Tonarik - Test słuchu");
        services.helpFilePath =
            QString::fromStdString(tonarik::PathToUtf8(folder.Path() / "tonarik.html"));
        services.isOnline = [this] { return online; };
        services.openUrl = [this](const QUrl& url) { opened.push_back(url); };
        services.infoFileUrl = server.Url(QStringLiteral("version.ini"));
        // Well below the 5000 ms the tests wait for the signal, so a silent server ends in the
        // window's own timeout and not in a failed wait.
        services.timeoutMilliseconds = 1000;
        // A fixed year keeps the maker line's expected text the same whenever the tests run.
        services.currentYear = [] { return 2026; };
        about = std::make_unique<TF_About>(std::move(services), &main);
        main.show();
    }
    // Runs before any member is destroyed, so closing, which enables the main window again, still
    // finds `main` alive.
    ~AboutRun() { about->close(); }

    // Opens the window as the main window's About button does.
    void ShowAbout() {
        about->show();
        main.setEnabled(false);
    }
    // Shows the window and waits for the answer of the update check.
    void ShowAndWaitForTheCheck() {
        // The spy has to be connected before the window is shown, or an early signal would be
        // missed. The ASSERT below leaves just this helper: after a failure the calling test still
        // goes on.
        QSignalSpy applied(about.get(), &TF_About::RemoteInfoApplied);
        ShowAbout();
        ASSERT_TRUE(applied.wait(5000));
    }

    // Members are destroyed from the last to the first, so `about` goes before the main window,
    // the server and the folder its services refer to. Keep it last.
    tonarik::testing::TempFolder folder;
    testing::LocalHttpServer server;
    QWidget main;
    bool online = true;
    std::vector<QUrl> opened;
    std::unique_ptr<TF_About> about;
};

// The hint of `widget` as the user reads it.
QString ShownHint(const QWidget* widget) {
    // Hints are set as rich text. Reading the markup back through a document gives the text on the
    // screen, so the tests do not depend on how it was escaped.
    QTextDocument shown;
    shown.setHtml(widget->toolTip());
    return shown.toPlainText();
}

// GoogleTest builds a new fixture for each test, so every test has a window that has not checked
// yet, an empty list of opened addresses and its own folder.
class AboutWindowTest : public ::testing::Test {
  protected:
    AboutRun run_;
};

TEST_F(AboutWindowTest, ShowsWhatTheRemoteInfoFileAnnounces) {
    struct Case {
        const char* what;
        int status;
        QByteArray body;
        bool updateButton;
        bool notice;
        QString homePage;
    };
    // The address the window shows when the file gives none, or one that is not a web address.
    const QString home = QStringLiteral("https://fenwaldt.example");
    const QByteArray url = "url=https://fenwaldt.example/tonarik.zip\n";
    // The button needs a successful reply, a newer version and a web address to download from; the
    // rows take these away in turn. The notice and the home page come from [dane] and need no
    // version. The oversized reply holds 70 * 1024 = 71680 characters after a version and address
    // that would do by themselves, so it shows that the whole reply is dropped, not just its tail.
    const Case cases[] = {
        {"newer with a download address", 200,
         "[Tonarik]\nversion=9.0.0.0\n" + url + "new=Nowe próbki\n", true, false, home},
        {"newer without a download address", 200, "[Tonarik]\nversion=9.0.0.0\n", false, false,
         home},
        // The build's own version: this very release is no update.
        {"the same version", 200, "[Tonarik]\nversion=" TONARIK_PROJECT_VERSION "\n" + url, false,
         false, home},
        {"two parts", 200, "[Tonarik]\nversion=2.0\n" + url, false, false, home},
        {"an older version", 200, "[Tonarik]\nversion=0.9.0.0\n" + url, false, false, home},
        {"only dane, with a notice", 200,
         "[dane]\nCV_File=https://fenwaldt.example/cv\nFenwaldtHomePage=https://nowa.example\n",
         false, true, QStringLiteral("https://nowa.example")},
        {"only dane, with an empty notice", 200, "[dane]\nCV_File=\n", false, false, home},
        {"not found", 404, "[Tonarik]\nversion=9.0.0.0\n" + url, false, false, home},
        {"addresses that are not web addresses", 200,
         "[dane]\nFenwaldtHomePage=javascript:alert(1)\nCV_File=file:///etc/passwd\n"
         "[Tonarik]\nversion=9.0.0.0\nurl=file:///etc/passwd\n",
         false, false, home},
        {"a reply over 64 KiB", 200,
         "[Tonarik]\nversion=9.0.0.0\n" + url + "new=" + QByteArray(70 * 1024, 'x') + "\n", false,
         false, home},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AboutRun fresh;  // a run of its own: the check happens once per run
        fresh.server.Answer(c.status, c.body);
        fresh.ShowAndWaitForTheCheck();
        // isVisible() is true only while the window itself is shown too, so these checks rely on
        // it still being open.
        EXPECT_EQ(fresh.about->sb_DownUpdate->isVisible(), c.updateButton);
        EXPECT_EQ(fresh.about->l_SzukamPracy2->isVisible(), c.notice);
        EXPECT_EQ(fresh.about->Timer_SzukamPracy->isActive(), c.notice);
        EXPECT_EQ(fresh.about->a_l_9->text(), c.homePage);
        if (c.updateButton) {
            EXPECT_EQ(ShownHint(fresh.about->sb_DownUpdate), QStringLiteral("Nowe próbki"));
#ifndef _WIN32  // text geometry: see MainWindowTest.SettingsTexts...
            EXPECT_LE(fresh.about->sb_DownUpdate->sizeHint().width(),
                      fresh.about->sb_DownUpdate->width())
                << "the caption is shown whole";
#endif
            // The click ends in the openUrl service, which records the address.
            fresh.about->sb_DownUpdate->click();
            ASSERT_EQ(fresh.opened.size(), 1u);
            EXPECT_EQ(fresh.opened[0],
                      QUrl(QStringLiteral("https://fenwaldt.example/tonarik.zip")));
        }
        // One request whatever the outcome: a refused or unusable reply is not asked for again.
        EXPECT_EQ(fresh.server.Requests(), 1);
    }
}

TEST_F(AboutWindowTest, TreatsAServerThatNeverAnswersAsNoFileWithoutFreezing) {
    run_.server.NeverAnswer();
    QElapsedTimer timer;
    timer.start();
    QSignalSpy applied(run_.about.get(), &TF_About::RemoteInfoApplied);
    run_.ShowAbout();
    // The limit is half the 1000 ms timeout, so a showing that blocked until the request gave up
    // could not pass.
    EXPECT_LT(timer.elapsed(), 500) << "showing the window does not wait for the network";
    EXPECT_TRUE(run_.about->isVisible());
    // The signal comes after a timeout as well; without it there would be no moment at which to
    // check that nothing changed.
    ASSERT_TRUE(applied.wait(5000));
    EXPECT_FALSE(run_.about->sb_DownUpdate->isVisible());
    EXPECT_EQ(run_.about->a_l_9->text(), QStringLiteral("https://fenwaldt.example"));
}

TEST_F(AboutWindowTest, NeitherReadsNorDeletesADaneIniLyingInTheTemporaryFolder) {
    // Were this file read, each check below would fail: it names another home page, a notice and a
    // newer version with a download address. The server answers 404, so such values could come
    // from nowhere else.
    const QString planted = QDir::temp().filePath(QStringLiteral("dane.ini"));
    QFile file(planted);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "[dane]\nFenwaldtHomePage=https://attacker.example\nCV_File=https://attacker.example\n"
        "[Tonarik]\nversion=9.0.0.0\nurl=https://attacker.example/x.exe\n");
    // Closing flushes the text to the disk before the window is shown.
    file.close();
    run_.server.Answer(404, {});
    run_.ShowAndWaitForTheCheck();
    EXPECT_EQ(run_.about->a_l_9->text(), QStringLiteral("https://fenwaldt.example"));
    EXPECT_FALSE(run_.about->sb_DownUpdate->isVisible());
    EXPECT_FALSE(run_.about->l_SzukamPracy2->isVisible());
    EXPECT_TRUE(QFile::exists(planted));
    QFile::remove(planted);
}

TEST_F(AboutWindowTest, FetchesOnceAndKeepsTheFirstAnswer) {
    run_.server.Answer(200, "[Tonarik]\nversion=9.0.0.0\nurl=https://fenwaldt.example/t.zip\n");
    run_.ShowAndWaitForTheCheck();
    QTest::keyClick(run_.about.get(), Qt::Key_Escape);
    // From here a second fetch would show twice over: in the request count, and in the lost update
    // button.
    run_.server.Answer(404, {});
    run_.ShowAbout();
    // Nothing signals that a request was not made, so the event loop runs for a while to let a
    // stray one arrive.
    QTest::qWait(200);
    EXPECT_EQ(run_.server.Requests(), 1);
    EXPECT_TRUE(run_.about->sb_DownUpdate->isVisible());
}

TEST_F(AboutWindowTest, SkipsTheCheckWhileOfflineAndRunsItAtTheNextShowing) {
    run_.online = false;
    run_.ShowAbout();
    QTest::qWait(100);
    EXPECT_EQ(run_.server.Requests(), 0);
    // A showing while offline does not use up the one check, which is why the next showing still
    // makes it.
    EXPECT_FALSE(run_.about->UpdateChecked());
    run_.about->sb_OK->click();

    run_.online = true;
    run_.server.Answer(200, "[dane]\nCV_File=https://fenwaldt.example/cv\n");
    run_.ShowAndWaitForTheCheck();
    EXPECT_EQ(run_.server.Requests(), 1);
    EXPECT_TRUE(run_.about->l_SzukamPracy2->isVisible());
}

TEST_F(AboutWindowTest, GivesTheMainWindowBackWhenClosedByOkEscapeOrTheSystem) {
    run_.online = false;
    for (const auto& closeIt : std::vector<std::function<void()>>{
             [&] { run_.about->sb_OK->click(); },
             [&] { QTest::keyClick(run_.about.get(), Qt::Key_Escape); },
             [&] { run_.about->close(); }}) {
        run_.ShowAbout();
        // Makes sure the main window really was disabled; otherwise finding it enabled after the
        // close would prove nothing.
        ASSERT_FALSE(run_.main.isEnabled());
        closeIt();
        EXPECT_FALSE(run_.about->isVisible());
        EXPECT_TRUE(run_.main.isEnabled());
    }
}

// Its buttons by keyboard: Tab reaches each shown one, Space and Enter press
// the one reached, and Enter with none reached is OK.
TEST_F(AboutWindowTest, TakesTabToItsButtonsAndEnterOrSpaceToPressThem) {
    run_.online = false;
    // Written before the window is shown, since Pomoc appears only when the file exists, and Tab
    // would pass over a hidden button.
    run_.folder.WriteFile("tonarik.html", "<html></html>");
    run_.ShowAbout();
    run_.about->activateWindow();
    // Keyboard focus belongs to the active window: before activation focusWidget() may be null,
    // and the key clicks below would have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(run_.about.get()));
    QTest::keyClick(run_.about.get(), Qt::Key_Tab);
    // The update button is hidden, as no check ran offline, so Tab goes from Pomoc straight to OK.
    EXPECT_EQ(QApplication::focusWidget(), run_.about->sb_Pomoc);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(run_.opened.size(), 1u) << "Space pressed Pomoc";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(run_.opened.size(), 2u) << "and so did Enter";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), run_.about->sb_OK);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(run_.about->isVisible());
    EXPECT_TRUE(run_.main.isEnabled());

    run_.ShowAbout();
    run_.about->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(run_.about.get()));
    // Takes the focus off the buttons by giving it to the window itself. Key_Enter is the keypad's
    // key, while Key_Return above is the main one, so both are covered.
    run_.about->setFocus();
    QTest::keyClick(run_.about.get(), Qt::Key_Enter);
    EXPECT_FALSE(run_.about->isVisible()) << "Enter with no button reached: OK";
}

TEST_F(AboutWindowTest, ShowsVersionMakerLineAndHelpOnlyWhenTheHelpFileExists) {
    run_.online = false;
    run_.ShowAbout();
    EXPECT_EQ(run_.about->l_Version->text(), QStringLiteral("v " TONARIK_PROJECT_VERSION));
    EXPECT_TRUE(run_.about->a_l_1->text().endsWith(QStringLiteral(" - 2026")));
    EXPECT_FALSE(run_.about->sb_Pomoc->isVisible());
    // The update button ends 8 pixels before where Pomoc would stand.
    EXPECT_EQ(run_.about->sb_DownUpdate->geometry().right() + 1, run_.about->sb_Pomoc->x() - 8);
    // The help file is looked for at each showing, so the window is closed before the file is
    // written and then shown again.
    run_.about->close();

    run_.folder.WriteFile("tonarik.html", "<html></html>");
    run_.ShowAbout();
    EXPECT_TRUE(run_.about->sb_Pomoc->isVisible());
    run_.about->sb_Pomoc->click();
    ASSERT_EQ(run_.opened.size(), 1u);
    EXPECT_TRUE(run_.opened[0].isLocalFile());
}

TEST_F(AboutWindowTest, OpensAMailWhoseSubjectAndBodyArriveIntact) {
    run_.online = false;
    run_.ShowAbout();
    QTest::mouseClick(run_.about->a_l_3, Qt::LeftButton);
    ASSERT_EQ(run_.opened.size(), 1u);
    const QUrl mail = run_.opened[0];
    EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(mail.path(), QStringLiteral("tonarik@fenwaldt.example"));
    // Fully encoded, so the escapes can be compared as they are sent: %C5%9B and %C4%87 are the
    // UTF-8 bytes of ś and ć.
    const QString query = mail.query(QUrl::FullyEncoded);
    EXPECT_TRUE(query.startsWith(QStringLiteral("Subject=Cze%C5%9B%C4%87&Body=")))
        << query.toStdString();
    // Takes everything after the first "Body=" and undoes the escapes. A space written as "+"
    // would stay a plus here and fail the comparison.
    const QString body =
        QUrl::fromPercentEncoding(query.section(QStringLiteral("Body="), 1).toUtf8());
    EXPECT_EQ(body,
              QStringLiteral("Gratuluję zrobienia bardzo dobrego programu Tonarik - Test słuchu."));
}

TEST_F(AboutWindowTest, StaysOwnedByTheMainWindowAndComesForwardWhenItIsClicked) {
    run_.online = false;
    run_.ShowAbout();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(run_.about.get()));
    // windowHandle() is null until the native window exists, and the line below goes through it.
    ASSERT_NE(run_.about->windowHandle(), nullptr);
    EXPECT_EQ(run_.about->windowHandle()->transientParent(), run_.main.windowHandle());

    run_.main.activateWindow();  // a click on the disabled main window
    // Activation passes through the window system and arrives later, so the condition is polled
    // instead of checked once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == run_.about.get(); }));
}

TEST_F(AboutWindowTest, FirstShowsCentredOnTheScreenOfTheMainWindow) {
    run_.online = false;
    run_.ShowAbout();
    QTest::qWait(20);
    // The available geometry leaves out task bars, and the frame geometry takes in the title bar
    // and borders, so the window is centred as the user sees it.
    const QRect available = run_.main.screen()->availableGeometry();
    const QRect frame = run_.about->frameGeometry();
    EXPECT_LE(std::abs(frame.center().x() - available.center().x()), 4) << frame.x();
    EXPECT_LE(std::abs(frame.center().y() - available.center().y()), 16) << frame.y();
    EXPECT_GE(frame.top(), available.top());
}

TEST(AboutWindowAndTheServer, ShowsEveryValueOfTheInfoFileAsPlainText) {
    tonarik::testing::TempFolder folder;
    // The file exists under the name the note gives, so an image tag taken as markup would have a
    // real path to load from.
    folder.WriteFile("picture.png", "not a picture");
    const QByteArray picture =
        QByteArray::fromStdString(tonarik::PathToUtf8(folder.Path() / "picture.png"));
    const QByteArray note = "<b>Nowa</b> wersja <img src=\"" + picture + "\">";
    // Addresses cannot hold tags (they would not count as addresses), but
    // they can hold entities, which rich text would decode.
    const QByteArray notice = "https://fenwaldt.example/cv?a=&lt;img&gt;";
    const QByteArray homePage = "https://fenwaldt.example/?q=&lt;b&gt;dom";
    testing::LocalHttpServer server;
    server.Answer(200, "[dane]\nFenwaldtHomePage=" + homePage + "\nCV_File=" + notice +
                           "\n[Tonarik]\nversion=9.0.0.0\nurl=https://fenwaldt.example/t.zip\n"
                           "new=" +
                           note + "\n");
    // Set before the program is built, so that SDL picks its dummy driver and the test needs no
    // sound device.
    qputenv("SDL_AUDIODRIVER", "dummy");
    app::testing::RecordedBoxes boxes;
    app::ProgramOptions options;
    options.programFolder = QString::fromStdString(PathToUtf8(folder.Path()));
    options.installRecordFile = QString::fromStdString(PathToUtf8(folder.Path() / "record.ini"));
    // Never the real user's sets, whatever this folder holds.
    options.userDataFolder = QString::fromStdString(PathToUtf8(folder.Path() / "dane"));
    options.messages = &boxes;
    options.isOnline = [] { return true; };
    options.infoFileUrl = server.Url(QStringLiteral("version.ini"));
    // A request to end the program does nothing here, so the test's own application keeps running.
    options.requestEnd = [] {};
    app::Program program(std::move(options));
    program.Start();
    TF_About& about = program.About();
    QSignalSpy applied(&about, &TF_About::RemoteInfoApplied);
    // Goes through the main window's real button, so the wiring between the two windows is tested
    // as well.
    program.MainWindow().findChild<QToolButton*>(QStringLiteral("sb_About"))->click();
    ASSERT_TRUE(applied.wait(5000));
    EXPECT_EQ(server.Requests(), 1);

    ASSERT_TRUE(about.sb_DownUpdate->isVisible());
    EXPECT_EQ(ShownHint(about.sb_DownUpdate), QString::fromUtf8(note));
    EXPECT_EQ(ShownHint(about.l_SzukamPracy), QString::fromUtf8(notice));
    // Checked apart from the text: text() returns the same string in either format, and only
    // PlainText makes the label draw "&lt;" as those four characters.
    EXPECT_EQ(about.a_l_9->textFormat(), Qt::PlainText);
    EXPECT_EQ(about.a_l_9->text(), QString::fromUtf8(homePage));
    for (const QWidget* hinted :
         {static_cast<QWidget*>(about.sb_DownUpdate), static_cast<QWidget*>(about.l_SzukamPracy)}) {
        QTextDocument shown;
        shown.setHtml(hinted->toolTip());
        // In a QTextDocument a picture is a fragment with an image format, so looking at every
        // fragment of every block finds one wherever it stands.
        for (QTextBlock block = shown.begin(); block != shown.end(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                EXPECT_FALSE(fragment.fragment().charFormat().isImageFormat())
                    << "a hint names no picture to load";
            }
        }
    }
    // Hovering shows the hint as it is, and the window goes on.
    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), about.sb_DownUpdate->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(about.sb_DownUpdate, &hover);
    QTest::qWait(50);
    EXPECT_TRUE(QToolTip::isVisible());
    // QToolTip::text() gives the markup, not the drawn text, so an escaped tag is what proves that
    // it will be shown literally.
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("&lt;img")));
    about.close();
}

TEST(PlainHint, ShowsOurOwnTextsWholeAndCutsAnOutsideOneAfterAWholeWord) {
    const auto shownText = [](const QString& html) {
        QTextDocument shown;
        shown.setHtml(html);
        return shown.toPlainText();
    };
    // A long hint of the program's own (a results row's) is never cut.
    const QString ours =
        QStringLiteral("Kreski w połowie paska: tyle dałoby zgadywanie. ").repeated(12);
    EXPECT_EQ(shownText(ui::PlainHint(ours)), ours);

    // Outside text: literal, and cut where a word ends; one endless word is
    // cut at the limit.
    const QString words = QStringLiteral("<b>bold</b> ") + QStringLiteral("słowo ").repeated(100);
    const QString cut = shownText(ui::ShortPlainHint(words));
    EXPECT_TRUE(cut.startsWith(QStringLiteral("<b>bold</b> słowo"))) << cut.toStdString();
    EXPECT_TRUE(cut.endsWith(QStringLiteral("słowo") + QChar(0x2026))) << cut.toStdString();
    // The one character above the limit is the ellipsis.
    EXPECT_LE(cut.size(), ui::MaxHintCharacters + 1);
    const QString line = QStringLiteral("<b>") + QString(5000, QLatin1Char('x'));
    // With no space in it there is no word end to go back to, so the expected text is exactly the
    // limit's number of characters and the ellipsis.
    EXPECT_EQ(shownText(ui::ShortPlainHint(line)),
              line.left(ui::MaxHintCharacters) + QChar(0x2026));
    EXPECT_EQ(ui::PlainHint({}), QString()) << "no text, no hint";
    // A text within the limit comes out the same from both functions, with no ellipsis.
    EXPECT_EQ(ui::ShortPlainHint(QStringLiteral("krótka")),
              ui::PlainHint(QStringLiteral("krótka")));
}

TEST_F(AboutWindowTest, KeepsItsPlaceAfterTheUserMovesIt) {
    run_.online = false;
    run_.ShowAbout();
    run_.about->move(run_.about->pos() + QPoint(37, 23));
    // The place is read back instead of computed, since a window manager may adjust a move.
    // Centring belongs to the first showing, so the second must leave this place alone.
    const QPoint moved = run_.about->pos();
    run_.about->close();
    run_.ShowAbout();
    EXPECT_EQ(run_.about->pos(), moved);
}

}  // namespace
}  // namespace tonarik::about
