#pragma once

#include <functional>

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include "about/maker_settings.h"
#include "about/remote_info.h"

class QLabel;
class QTimer;
class QToolButton;

namespace tonarik::about {

class TAMHSensitiveLabel;
class UpdateCheck;

// The About window "TF_About": banner, version, the maker's links, help and
// update buttons and a blinking notice. Shown without a modal loop; while it
// is visible the main window is disabled, and any way of closing it (OK,
// Escape, the system) enables the main window again.
class TF_About final : public QWidget {
    Q_OBJECT

  public:
    struct Services {
        MakerSettings maker;
        QString applicationTitle;
        QString helpFilePath;  // shown by Pomoc when the file exists
        std::function<bool()> isOnline;
        std::function<void(const QUrl&)> openUrl;
        QUrl infoFileUrl;  // the remote info file
        int timeoutMilliseconds = 5000;
        std::function<int()> currentYear;
    };

    // Services left empty get the real ones.
    TF_About(Services services, QWidget* mainWindow);

    [[nodiscard]] const UpdateValues& Values() const { return values_; }
    [[nodiscard]] bool UpdateChecked() const { return updateChecked_; }
    // Fetches the remote info file of this run, if one has been started.
    [[nodiscard]] int FetchesStarted() const { return fetchesStarted_; }

  Q_SIGNALS:
    // The answer of the update check (or its failure) has been shown.
    void RemoteInfoApplied();

  public:
    QLabel* img_About;
    QLabel* a_l_1;
    QLabel* a_l_2;
    TAMHSensitiveLabel* a_l_3;
    QLabel* a_l_4;
    TAMHSensitiveLabel* a_l_5;
    QLabel* a_l_6;
    TAMHSensitiveLabel* a_l_7;
    QLabel* a_l_8;
    TAMHSensitiveLabel* a_l_9;
    QLabel* a_l_10;
    TAMHSensitiveLabel* imgGL;
    TAMHSensitiveLabel* img_Money;
    QLabel* l_Version;
    TAMHSensitiveLabel* l_SzukamPracy;
    TAMHSensitiveLabel* l_SzukamPracy2;
    QTimer* Timer_SzukamPracy;
    QToolButton* sb_DownUpdate;
    QToolButton* sb_Pomoc;
    QToolButton* sb_OK;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void FormShow();
    void FormClose();
    void ApplyRemoteInfo(const std::optional<std::string>& file);
    void ShowNotice();
    void LayOut();
    void PlaceCentred();
    void Open(const QUrl& address);
    void OpenWebAddress(const QString& address);

    void sb_OKClick();
    void sb_PomocClick();
    void a_l_3Click();
    void a_l_5Click();
    void a_l_7Click();
    void a_l_9Click();
    void l_SzukamPracyClick();
    void sb_DownUpdateClick();
    void img_MoneyClick();
    void imgGLClick();
    void Timer_SzukamPracyTimer();

    Services services_;
    QPointer<QWidget> mainWindow_;
    UpdateCheck* updateCheck_;
    UpdateValues values_;
    bool updateChecked_ = false;
    int fetchesStarted_ = 0;
    bool placed_ = false;
};

}  // namespace tonarik::about
