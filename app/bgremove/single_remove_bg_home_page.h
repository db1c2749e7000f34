#ifndef BGREMOVE_SINGLE_REMOVE_BG_HOME_PAGE_H
#define BGREMOVE_SINGLE_REMOVE_BG_HOME_PAGE_H

#include <QPointer>
#include <QString>
#include <QWidget>

class NewLoadingWd;
class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

namespace Ui {
class Single_remove_bg_home_page;
}

// The single-image start area of the cut-out workspace: the category title,
// "+ Add File" in a drop zone, a pasted or typed image address, and sample
// pictures. It hands one local path on through sOpenSingleFile.
class Single_remove_bg_home_page : public QWidget
{
    Q_OBJECT
public:
    explicit Single_remove_bg_home_page(QWidget* parent = nullptr);
    ~Single_remove_bg_home_page() override;

    void setTitle();
    void updateSamples();
    static QString titleFor(int homeType);

    // How long a download may take; tests shorten it.
    static void setFetchTimeout(int msec);
    static int fetchTimeout();

signals:
    void sOpenSingleFile(QString fileName, bool bSaveOpenPath);

public slots:
    void on_pushButton_clicked();
    void onLinkActivated(QString anchor);
    void onRequestHeadFinished();

protected:
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fetchUrl();
    void showUrlError(int reason);
    void downloadImage();
    // The file an address with a suffix in its name lands in; empty otherwise.
    QString knownTargetPath() const;
    void handOverFile(QString path, bool remember);
    void onHeadRedirected(const QUrl& target);
    void setBusy(bool busy);
    void setZoneStyle(bool dragOver);
    QString startFolder() const;

    Ui::Single_remove_bg_home_page* ui;
    QString urlText;
    QString urlSuffix;
    QNetworkAccessManager* m_network = nullptr;
    QPointer<NewLoadingWd> m_loading;
    bool m_fetching = false;
};

#endif // BGREMOVE_SINGLE_REMOVE_BG_HOME_PAGE_H
