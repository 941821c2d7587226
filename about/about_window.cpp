#include "about/about_window.h"

#include <QCloseEvent>
#include <QDate>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "about/about_layout.h"
#include "about/link_label.h"
#include "about/update_check.h"
#include "about/version_compare.h"
#include "common/U_WspolneFunkcje.h"
#include "ui/fonts.h"
#include "ui/widget_helpers.h"

static void RegisterAboutResources() {
    Q_INIT_RESOURCE(about);
}

namespace tonarik::about {

using namespace Qt::StringLiterals;
using ui::Named;

namespace {

constexpr int ClientWidth = 420;
// A Windows tool window's frame, for when the real one is not known yet.
constexpr int AssumedFrame = 3;
constexpr int AssumedCaption = 16;

QFont WindowFont(bool bold = false) {
    return ui::PixelFont(u"MS Sans Serif"_s, 11, bold);
}

QIcon Picture(const QString& name) {
    static const bool registered = [] {
        RegisterAboutResources();
        return true;
    }();
    (void)registered;
    return QIcon(u":/about/"_s + name);
}

QToolButton* MakeButton(QWidget* parent, const QString& name, const QString& glyph,
                        const QString& caption) {
    auto* button = Named(new QToolButton(parent), name);
    button->setIcon(Picture(glyph));
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    // Reached by Tab; Space or Enter then presses it.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

}  // namespace

TF_About::TF_About(Services services, QWidget* mainWindow)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      services_(std::move(services)),
      mainWindow_(mainWindow),
      updateCheck_(new UpdateCheck(this)) {
    if (!services_.isOnline) {
        services_.isOnline = common::IsInternetConnected;
    }
    if (!services_.openUrl) {
        services_.openUrl = [](const QUrl& address) { QDesktopServices::openUrl(address); };
    }
    if (services_.infoFileUrl.isEmpty()) {
        services_.infoFileUrl = QUrl(services_.maker.updateSiteUrl + u"version.ini"_s);
    }
    if (!services_.currentYear) {
        services_.currentYear = [] { return QDate::currentDate().year(); };
    }
    values_.homePage = services_.maker.homePageUrl;
    if (mainWindow_) {
        mainWindow_->installEventFilter(this);
    }

    setObjectName(u"TF_About"_s);
    //: English: About ...
    setWindowTitle(tr("O programie ..."));
    setFont(WindowFont());
    setFocusPolicy(Qt::StrongFocus);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    setFixedWidth(ClientWidth);

    img_About = Named(new QLabel(this), u"img_About"_s);
    // The picture carries the program's name, so each language has its own.
    //: The About window's picture, with "Hearing Test" under the name. English: banner_en.svg
    img_About->setPixmap(Picture(tr("banner.svg")).pixmap(400, 160));
    img_About->adjustSize();
    a_l_1 = Named(new QLabel(this), u"a_l_1"_s);
    a_l_2 = Named(new QLabel(u"E-mail:"_s, this), u"a_l_2"_s);
    a_l_4 = Named(new QLabel(u"Skype:"_s, this), u"a_l_4"_s);
    //: Gadu-Gadu, the Polish instant messenger, and its number. English: Gadu-Gadu:
    a_l_6 = Named(new QLabel(tr("GG:"), this), u"a_l_6"_s);
    a_l_8 = Named(new QLabel(u"WWW:"_s, this), u"a_l_8"_s);
    //: English: If you have any remarks or suggestions, let me know
    const QString contactHint = tr("Jeżeli masz jakieś uwagi/propozycje daj mi znać");
    const auto link = [this](const QString& name, const QString& text, const QString& hint) {
        auto* label = Named(new TAMHSensitiveLabel(this), name);
        label->SetRestingFont(WindowFont());
        label->setTextFormat(Qt::PlainText);  // the homepage caption comes from the server
        label->setText(text);
        label->setToolTip(hint);
        return label;
    };
    a_l_3 = link(u"a_l_3"_s, services_.maker.email, contactHint);
    a_l_5 = link(u"a_l_5"_s, services_.maker.messenger, contactHint);
    a_l_7 = link(u"a_l_7"_s, services_.maker.ggNumber, contactHint);
    //: English: Visit my website
    a_l_9 = link(u"a_l_9"_s, values_.homePage, tr("Odwiedź moją stronę internetową"));
    //: English: Author: %1
    a_l_10 = Named(new QLabel(tr("Autor: %1").arg(services_.maker.author), this), u"a_l_10"_s);
    //: English: See my profile on GoldenLine
    imgGL = link(u"imgGL"_s, {}, tr("Zobacz mój progil na GoldenLine"));
    imgGL->setPixmap(Picture(u"goldenline.svg"_s).pixmap(16, 16));
    //: English: Support me financially
    img_Money = link(u"img_Money"_s, {}, tr("Wesprzyj mnie finansowo"));
    img_Money->setPixmap(Picture(u"money.svg"_s).pixmap(16, 16));
    l_Version = Named(new QLabel(this), u"l_Version"_s);
    l_Version->setFont(WindowFont(true));
    //: English: (LOOKING FOR WORK)
    l_SzukamPracy = link(u"l_SzukamPracy"_s, tr("(SZUKAM PRACY)"), {});
    l_SzukamPracy->SetRestingFont(WindowFont(true));
    // Takes the clicks over the blinking notice, also while it is hidden.
    //: English: HELP ME - CLICK AND READ
    l_SzukamPracy2 = link(u"l_SzukamPracy2"_s, {}, tr("POMÓŻ MI - KLIKNIJ I PRZECZYTAJ"));
    l_SzukamPracy2->setAttribute(Qt::WA_TranslucentBackground);
    Timer_SzukamPracy = new QTimer(this);
    Timer_SzukamPracy->setObjectName(u"Timer_SzukamPracy"_s);
    Timer_SzukamPracy->setInterval(500);

    sb_DownUpdate =
        //: English: A new version of the program is available
        MakeButton(this, u"sb_DownUpdate"_s, u"go.svg"_s, tr("Dostępna jest nowa wersja programu"));
    sb_DownUpdate->hide();
    //: English: Help / OK
    sb_Pomoc = MakeButton(this, u"sb_Pomoc"_s, u"help.svg"_s, tr("Pomoc"));
    sb_OK = MakeButton(this, u"sb_OK"_s, u"ok.svg"_s, tr("OK"));

    setTabOrder(sb_DownUpdate, sb_Pomoc);
    setTabOrder(sb_Pomoc, sb_OK);
    connect(sb_OK, &QToolButton::clicked, this, &TF_About::sb_OKClick);
    connect(sb_Pomoc, &QToolButton::clicked, this, &TF_About::sb_PomocClick);
    connect(sb_DownUpdate, &QToolButton::clicked, this, &TF_About::sb_DownUpdateClick);
    connect(a_l_3, &TAMHSensitiveLabel::clicked, this, &TF_About::a_l_3Click);
    connect(a_l_5, &TAMHSensitiveLabel::clicked, this, &TF_About::a_l_5Click);
    connect(a_l_7, &TAMHSensitiveLabel::clicked, this, &TF_About::a_l_7Click);
    connect(a_l_9, &TAMHSensitiveLabel::clicked, this, &TF_About::a_l_9Click);
    connect(l_SzukamPracy, &TAMHSensitiveLabel::clicked, this, &TF_About::l_SzukamPracyClick);
    connect(l_SzukamPracy2, &TAMHSensitiveLabel::clicked, this, &TF_About::l_SzukamPracyClick);
    connect(img_Money, &TAMHSensitiveLabel::clicked, this, &TF_About::img_MoneyClick);
    connect(imgGL, &TAMHSensitiveLabel::clicked, this, &TF_About::imgGLClick);
    connect(Timer_SzukamPracy, &QTimer::timeout, this, &TF_About::Timer_SzukamPracyTimer);
    connect(updateCheck_, &UpdateCheck::Finished, this, &TF_About::ApplyRemoteInfo);
}

void TF_About::showEvent(QShowEvent* event) {
    // Owned by the main window on the desktop: kept above it, minimised and
    // restored with it. Set before the window reaches the screen.
    if (mainWindow_ && mainWindow_->windowHandle() && windowHandle()) {
        windowHandle()->setTransientParent(mainWindow_->windowHandle());
    }
    FormShow();
    QWidget::showEvent(event);
    // The window itself holds the focus: Enter is OK until Tab reaches a
    // button.
    setFocus();
}

bool TF_About::eventFilter(QObject* watched, QEvent* event) {
    // A click on the disabled main window brings this window forward, so it
    // is never hidden behind a window that cannot be used.
    if (watched == mainWindow_ && event->type() == QEvent::WindowActivate && isVisible()) {
        raise();
        activateWindow();
    }
    return QWidget::eventFilter(watched, event);
}

void TF_About::PlaceCentred() {
    const QScreen* screen = mainWindow_ ? mainWindow_->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect frame = frameGeometry();
    const bool frameKnown = isVisible() && frame.width() > width();
    const QSize outer = frameKnown ? frame.size()
                                   : QSize(width() + 2 * AssumedFrame,
                                           height() + AssumedCaption + 2 * AssumedFrame);
    move(CentredPlace(screen->availableGeometry(), outer));
}

void TF_About::FormShow() {
    if (!updateChecked_ && services_.isOnline()) {
        // The answer arrives later; the window shows what it knows meanwhile.
        updateChecked_ = true;
        ++fetchesStarted_;
        updateCheck_->Start(services_.infoFileUrl, services_.timeoutMilliseconds);
    }
    ShowNotice();
    l_Version->setText(u"v "_s + BuiltInVersion());
    a_l_1->setText(services_.maker.makerLinePrefix + QString::number(services_.currentYear()));
    sb_DownUpdate->setToolTip(ui::ShortPlainHint(values_.updateNote));
    sb_Pomoc->setVisible(QFileInfo(services_.helpFilePath).isFile());
    LayOut();
    if (!placed_) {
        placed_ = true;
        PlaceCentred();
        // Once the window manager has framed it, centre it by its real frame;
        // this also undoes a placement that left the title bar off screen.
        QTimer::singleShot(0, this, &TF_About::PlaceCentred);
    }
}

void TF_About::ApplyRemoteInfo(const std::optional<std::string>& file) {
    ReadRemoteInfo(file, services_.maker.homePageUrl, values_);
    a_l_9->setText(values_.homePage);
    l_SzukamPracy->setToolTip(ui::ShortPlainHint(values_.noticeLink));
    sb_DownUpdate->setToolTip(ui::ShortPlainHint(values_.updateNote));
    sb_DownUpdate->setVisible(
        IsNewerVersion(values_.remoteVersion.toStdString(), BuiltInVersion().toStdString()) &&
        !values_.updateUrl.isEmpty());
    ShowNotice();
    LayOut();
    Q_EMIT RemoteInfoApplied();
}

void TF_About::ShowNotice() {
    const bool notice = !values_.noticeLink.isEmpty();
    l_SzukamPracy->setVisible(notice);
    l_SzukamPracy2->setVisible(notice);
    if (notice && !Timer_SzukamPracy->isActive()) {
        Timer_SzukamPracy->start();
    } else if (!notice) {
        Timer_SzukamPracy->stop();
    }
}

void TF_About::LayOut() {
    AboutLayoutInput input;
    input.image = img_About->sizeHint();
    QLabel* labels[] = {nullptr, a_l_1, a_l_2, a_l_3, a_l_4, a_l_5,
                        a_l_6,   a_l_7, a_l_8, a_l_9, a_l_10};
    for (int i = 1; i <= 10; ++i) {
        input.labels[static_cast<std::size_t>(i)] = labels[i]->sizeHint();
    }
    input.version = l_Version->sizeHint();
    input.notice = l_SzukamPracy->sizeHint();
    // The frame is known once the window has been on the screen.
    const QRect frame = frameGeometry();
    const bool frameKnown = isVisible() && frame.width() > width();
    input.outerWidth = frameKnown ? frame.width() : ClientWidth + 2 * AssumedFrame;
    input.nonClientHeight =
        frameKnown ? frame.height() - height() : AssumedCaption + 2 * AssumedFrame;

    const AboutLayout layout = ComputeAboutLayout(input);
    img_About->setGeometry(layout.image);
    for (int i = 1; i <= 10; ++i) {
        labels[i]->setGeometry(layout.labels[static_cast<std::size_t>(i)]);
    }
    imgGL->setGeometry(layout.profilePicture);
    img_Money->setGeometry(layout.moneyPicture);
    sb_OK->setGeometry(layout.ok);
    sb_Pomoc->setGeometry(layout.help);
    sb_DownUpdate->setGeometry(layout.update);
    ui::FitTextToButton(sb_DownUpdate);
    l_Version->setGeometry(layout.version);
    l_SzukamPracy->setGeometry(layout.notice);
    l_SzukamPracy2->setGeometry(layout.notice);
    l_SzukamPracy2->raise();
    setFixedHeight(layout.clientHeight);
}

void TF_About::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Enter presses the button that has the focus, and OK otherwise, as in
    // a dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QToolButton*>(focusWidget());
        (focused != nullptr && focused->isVisible() ? focused : sb_OK)->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TF_About::closeEvent(QCloseEvent* event) {
    FormClose();
    QWidget::closeEvent(event);
}

void TF_About::FormClose() {
    if (mainWindow_) {
        mainWindow_->setEnabled(true);
    }
}

void TF_About::Open(const QUrl& address) {
    services_.openUrl(address);
}

void TF_About::OpenWebAddress(const QString& address) {
    if (IsWebAddress(address)) {
        Open(QUrl(address));
    }
}

void TF_About::sb_OKClick() {
    close();
}

void TF_About::sb_PomocClick() {
    Open(QUrl::fromLocalFile(services_.helpFilePath));
}

void TF_About::a_l_3Click() {
    // Subject and body are percent-encoded, so the mail program shows them
    // exactly as written.
    //: English: Hello
    const QByteArray subject = QUrl::toPercentEncoding(tr("Cześć"));
    //: English: Congratulations on a very good program, %1.
    const QByteArray body = QUrl::toPercentEncoding(
        tr("Gratuluję zrobienia bardzo dobrego programu %1.").arg(services_.applicationTitle));
    QUrl mail(u"mailto:"_s + a_l_3->text());
    mail.setQuery(QString::fromLatin1("Subject=" + subject + "&Body=" + body), QUrl::StrictMode);
    Open(mail);
}

void TF_About::a_l_5Click() {
    Open(QUrl(u"callto:"_s + services_.maker.messenger));
}

void TF_About::a_l_7Click() {
    Open(QUrl(u"gg:"_s + services_.maker.ggNumber));
}

void TF_About::a_l_9Click() {
    OpenWebAddress(a_l_9->text());
}

void TF_About::l_SzukamPracyClick() {
    OpenWebAddress(values_.noticeLink);
}

void TF_About::sb_DownUpdateClick() {
    OpenWebAddress(values_.updateUrl);
}

void TF_About::img_MoneyClick() {
    Open(QUrl(services_.maker.DonationPageUrl()));
}

void TF_About::imgGLClick() {
    Open(QUrl(services_.maker.profilePageUrl));
}

void TF_About::Timer_SzukamPracyTimer() {
    l_SzukamPracy->setVisible(!l_SzukamPracy->isVisible());
}

}  // namespace tonarik::about
