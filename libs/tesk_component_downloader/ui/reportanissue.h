/*
 * Declares the report form together with its data and its network access. The owner sets the
 * address, e-mail, product and issue before a submit; the text, JSON and body functions are const
 * and build their result from the current values at each call.
 */
#ifndef TESK_COMPONENT_DOWNLOADER_REPORTANISSUE_H
#define TESK_COMPONENT_DOWNLOADER_REPORTANISSUE_H

#include "tesk_component_downloader_global.h"

#include <QDialog>
#include <QNetworkAccessManager>

class QNetworkReply;
class QPushButton;

namespace Ui {
class ReportAnIssue;
}

// The form in which a user reports a failed download to the support team.
class TESK_COMPONENT_DOWNLOADER_EXPORT ReportAnIssue : public QDialog
{
    Q_OBJECT
public:
    explicit ReportAnIssue(QWidget *parent = nullptr);
    ~ReportAnIssue() override;

    // While this is empty, a submit ends in the network error text and sends nothing.
    void setReportUrl(const QString &url);
    void setEmail(const QString &email);
    void setProductInfo(const QString &name, const QString &version, const QString &platform);
    void setIssueInfo(int errorCode, const QString &url, const QString &format, int quality);

    // Tests shorten the 10 s.
    void setTransferTimeout(int msec) { m_transferTimeout = msec; }

    // The readable lines for the label; systemInfoJson gives the shorter form that is sent.
    QString systemInfoText() const;
    QString systemInfoJson() const;
    QByteArray reportBody() const;

private slots:
    void onBtnCloseClicked();
    void onBtnSubmitClicked();
    void onNetworkFinished(QNetworkReply *reply);

protected:
    void changeEvent(QEvent *event) override;

private:
    void reportIssue();
    void showNetworkError();
    // Started by a zero timer from onNetworkFinished, not called directly.
    void thank();
    QString productText() const;

    Ui::ReportAnIssue *ui;
    QPushButton *m_closeBtn = nullptr;
    // A member, so it dies with the form and takes unfinished replies along.
    QNetworkAccessManager m_network;
    QString m_url;
    int m_errorCode = 0;
    QString m_format;
    int m_quality = 0;
    QString m_productName;
    QString m_platform;
    QString m_productVersion;
    QString m_reportUrl;
    // In milliseconds; read when a request is built, so a change affects the next submit.
    int m_transferTimeout = 10000;
};

#endif // TESK_COMPONENT_DOWNLOADER_REPORTANISSUE_H
