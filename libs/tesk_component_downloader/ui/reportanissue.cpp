/*
 * Sends a report about a failed download as an HTTP POST and shows how it went. The setters fill
 * in the product and issue data, which the label shows as plain text and reportBody encodes for
 * sending. Submit checks the e-mail field, turns the button off and posts the body;
 * onNetworkFinished then reads the JSON answer. A good answer leads to thank, a failure to an
 * error text, and in both cases the button works again.
 */
#include "ui/reportanissue.h"
#include "ui_reportanissue.h"

#include "dialogs/autoclosefloattip.h"

#include <utils.h>

#include <QDebug>
#include <QEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>

ReportAnIssue::ReportAnIssue(QWidget *parent)
    : QDialog(parent), ui(new Ui::ReportAnIssue)
{
    ui->setupUi(this);
    m_closeBtn = new QPushButton(this);
    m_closeBtn->setObjectName(QStringLiteral("btnClose"));
    m_closeBtn->setFixedSize(40, 40);
    m_closeBtn->setStyleSheet(QStringLiteral("border:0px;"));
    m_closeBtn->setToolTip(tr("Close"));
    m_closeBtn->setIcon(QIcon(QStringLiteral(":/image/close.png")));
    m_closeBtn->setIconSize(QSize(20, 20));
    // The button is 40 wide, so this puts it in the top right corner of the width the form has
    // set.
    m_closeBtn->move(width() - 40, 0);
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    m_closeBtn->show();
    m_closeBtn->raise();

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Shown with the default values first; setProductInfo and setIssueInfo build the text again.
    ui->label->setText(systemInfoText());
    ui->reportAnIssure_errorLabel->clear();

    connect(m_closeBtn, &QPushButton::clicked, this, &ReportAnIssue::onBtnCloseClicked);
    connect(ui->btnCancel, &QPushButton::clicked, this, &ReportAnIssue::onBtnCloseClicked);
    connect(ui->btnSubmit, &QPushButton::clicked, this, &ReportAnIssue::onBtnSubmitClicked);
    // Connected to the manager, not to single replies, so this one connection serves repeated
    // submits.
    connect(&m_network, &QNetworkAccessManager::finished, this, &ReportAnIssue::onNetworkFinished);
}

ReportAnIssue::~ReportAnIssue()
{
    delete ui;
}

void ReportAnIssue::setReportUrl(const QString &url) { m_reportUrl = url; }
void ReportAnIssue::setEmail(const QString &email) { ui->emailLineEdit->setText(email); }

void ReportAnIssue::setProductInfo(const QString &name, const QString &version, const QString &platform)
{
    m_productName = name;
    m_productVersion = version;
    m_platform = platform;
    ui->label->setText(systemInfoText());
}

void ReportAnIssue::setIssueInfo(int errorCode, const QString &url, const QString &format, int quality)
{
    m_errorCode = errorCode;
    m_url = url;
    m_format = format;
    m_quality = quality;
    ui->label->setText(systemInfoText());
}

QString ReportAnIssue::productText() const
{
    // The values go in by one arg call, so a "%1" inside a name is not taken for a placeholder.
    // The platform comes before the version.
    return QStringLiteral("%1 %2 %3").arg(m_productName, m_platform, m_productVersion);
}

QString ReportAnIssue::systemInfoText() const
{
    return QStringList{QStringLiteral("Product: ") + productText(),
                       QStringLiteral("Os Version: ") + QSysInfo::prettyProductName(),
                       QStringLiteral("ErrorCode: ") + QString::number(m_errorCode),
                       QStringLiteral("Url: ") + m_url,
                       QStringLiteral("Format: ") + m_format,
                       QStringLiteral("Quality: ") + QString::number(m_quality)}
        .join(QLatin1Char('\n'));
}

QString ReportAnIssue::systemInfoJson() const
{
    // Format and quality are left out here because reportBody sends them as fields of their own.
    const QJsonObject info{{QStringLiteral("ErrorCode"), m_errorCode},
                           {QStringLiteral("Os Version"), QSysInfo::prettyProductName()},
                           {QStringLiteral("Product"), productText()},
                           {QStringLiteral("Url"), m_url}};
    // simplified() turns line breaks and indents into single spaces, so the text starts like {
    // "ErrorCode": 5, "Os Version": and stays on one line. Runs of spaces inside the values shrink
    // as well.
    return QString::fromUtf8(QJsonDocument(info).toJson(QJsonDocument::Indented)).simplified();
}

// Form-encoded, each value percent-encoded, so an "&" or "=" typed by the
// user cannot split the report into other fields.
QByteArray ReportAnIssue::reportBody() const
{
    // Only the value is encoded, so a name must be plain text: a description "a&b" becomes
    // description=a%26b.
    const auto field = [](const char *name, const QString &value) {
        return QByteArray(name) + '=' + QUrl::toPercentEncoding(value);
    };
    return field("system_info", systemInfoJson()) + '&'
           + field("description", ui->questionTextEdit->toPlainText()) + '&'
           + field("email", ui->emailLineEdit->text()) + '&'
           + field("format", m_format) + '&'
           + field("quality", QString::number(m_quality));
}

void ReportAnIssue::onBtnCloseClicked()
{
    reject();
}

void ReportAnIssue::onBtnSubmitClicked()
{
    ui->reportAnIssure_errorLabel->clear();
    if (ui->emailLineEdit->text().isEmpty()) {
        ui->reportAnIssure_errorLabel->setText(tr("Email can't be empty."));
        return;
    }
    // Stops a second click from sending the report twice. Each way a submit can end must turn the
    // button on again: showNetworkError, the refused code in onNetworkFinished, and thank.
    ui->btnSubmit->setEnabled(false);
    reportIssue();
}

void ReportAnIssue::reportIssue()
{
    const QByteArray body = reportBody();
    // The body holds the e-mail: only its size goes to the log.
    qDebug("ReportAnIssue::reportIssue() = %s ? %d bytes", qPrintable(m_reportUrl), int(body.size()));
    const QUrl url(m_reportUrl, QUrl::TolerantMode);
    // A text such as "host/report" parses as a valid relative URL, so the scheme is checked too. A
    // bad address is shown to the user as a network error and nothing is sent.
    if (m_reportUrl.isEmpty() || !url.isValid() || url.scheme().isEmpty()) {
        showNetworkError();
        return;
    }
    QNetworkRequest request(url);
    // A transfer that stalls this long is aborted, and its reply reaches onNetworkFinished with an
    // error, which turns the button on again.
    request.setTransferTimeout(m_transferTimeout);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    m_network.post(request, body);
}

void ReportAnIssue::showNetworkError()
{
    ui->reportAnIssure_errorLabel->setText(tr("Network error. Please try again."));
    ui->btnSubmit->setEnabled(true);
}

void ReportAnIssue::onNetworkFinished(QNetworkReply *reply)
{
    // The manager does not delete replies itself, and this one is still in use during the signal,
    // so it is deleted later from the event loop.
    reply->deleteLater();
    const QByteArray body = reply->readAll().trimmed();
    if (reply->error() != QNetworkReply::NoError) {
        qDebug("[Json]: %s", body.constData());
        qDebug() << "r:" << reply->error();
        showNetworkError();
        return;
    }
    qDebug("[Json]: %s", body.constData());
    const QJsonDocument document = QJsonDocument::fromJson(body);
    // An answer that is empty, is not JSON or is not an object at the top counts as a network
    // error, even if the transfer went well.
    if (body.isEmpty() || !document.isObject()) {
        showNetworkError();
        return;
    }
    // Success looks like {"code":{"error":"00000"}}. The code is compared as a string: a missing
    // level or a numeric 0 gives an empty string and counts as refused.
    const QString error = document.object().value(QStringLiteral("code")).toObject().value(QStringLiteral("error")).toString();
    if (error != QLatin1String("00000")) {
        ui->btnSubmit->setEnabled(true);
        return;
    }
    // The thanks wait modally, and the report may go with its row meanwhile,
    // taking its network manager along: they wait outside the manager's signal,
    // which still reads the reply after this returns.
    QTimer::singleShot(0, this, &ReportAnIssue::thank);
}

void ReportAnIssue::thank()
{
    // Becomes null if the form is destroyed while the tip is open; ui must not be touched then.
    QPointer<ReportAnIssue> alive(this);
    AutoCloseFloatTip::success(this, tr("Success"), true, 2000);
    if (alive)
        ui->btnSubmit->setEnabled(true);
}

void ReportAnIssue::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi puts the form's own texts back into both labels, so the current texts are
        // saved and restored. An error on show keeps its old language.
        const QString info = ui->label->text();
        const QString error = ui->reportAnIssure_errorLabel->text();
        ui->retranslateUi(this);
        ui->label->setText(info);
        ui->reportAnIssure_errorLabel->setText(error);
        // Null until the constructor has made the button.
        if (m_closeBtn)
            m_closeBtn->setToolTip(tr("Close"));
    }
    QDialog::changeEvent(event);
}
