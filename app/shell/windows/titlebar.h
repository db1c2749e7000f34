#ifndef SHELL_TITLEBAR_H
#define SHELL_TITLEBAR_H

#include <QWidget>

class QAction;
class QPushButton;

namespace Ui {
class TitleBar;
}

// The 48 px caption bar of both windows: logo, name and version, login,
// help, the option menu (languages, help centre, update check, manual
// service, about box) and the window buttons. It owns the program's
// translator and its close button is the quit path.
class TitleBar : public QWidget
{
    Q_OBJECT
public:
    explicit TitleBar(QWidget *parent = nullptr);
    ~TitleBar() override;

    QPushButton *optionButton() const;
    // The manual-service question; true when accepted and the page opened.
    bool offerManualService();
    bool confirmQuit();
    // The end of the quit path once the questions are answered: downloads
    // pause with their bytes kept, then the program ends in order.
    static void quitAnswered();
    void showMaximizeButton();
    void showRestoreButton();
    void refreshToolTips();
    void applyWorkWindowIcons();
    // Decodes the pictures a title bar starts with, ahead of the first one.
    static void prefetchPictures();

signals:
    void sMinBtnClicked();
    void sMaxBtnClicked();
    void sRestoreBtnClicked();

public slots:
    void onCloseBtnClicked();
    void onLoginBtnClicked();
    // The account entry: the Login window while nobody is signed in, else
    // the account popup under the entry.
    void onAccountBtnClicked();
    void onUserLogin();
    void onOptionBtnClicked();
    void onOptionOpenHelpCenter();
    void onOptionCheckUpdate();
    void onOptionService();
    void onOptionAbout();
    void onChangeLanguage(QAction *action);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initButtons();
    void applyIcons(const QString &hoverSuffix);
    static QStringList iconFiles(const QString &hoverSuffix);
    void applyStoredLanguage();
    void openInBrowser(const QString &url);

    Ui::TitleBar *ui;
};

#endif // SHELL_TITLEBAR_H
