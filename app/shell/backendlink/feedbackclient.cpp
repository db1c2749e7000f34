#include "shell/backendlink/feedbackclient.h"

#include "shell/settings/product.h"

#include "dialogs/autoclosefloattip.h"
#include "platform/system_facts.h"
#include "service_endpoints.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QWidget>

namespace {
const char kSuccessCode[] = "00000";
}

FeedbackClient::FeedbackClient(QObject* parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
{
}

FeedbackClient* FeedbackClient::instance()
{
    // Owned by the application object, so replies outlive any window.
    static QPointer<FeedbackClient> client;
    if (!client)
        client = new FeedbackClient(QCoreApplication::instance());
    return client;
}

QString FeedbackClient::productText()
{
    return QStringLiteral("%1 %2 %3").arg(product::name(), platform::operating_system_name(), product::version());
}

QByteArray FeedbackClient::encodeBody(const QJsonObject& body)
{
    return QJsonDocument(body).toJson(QJsonDocument::Indented);
}

bool FeedbackClient::accepted(QNetworkReply* reply, const QByteArray& body)
{
    if (reply->error() != QNetworkReply::NoError)
        return false;
    // Only the backend's own success code means it took the feedback; a
    // gateway page or any other answer keeps the form and its text.
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    const QJsonValue code = object.value(QStringLiteral("code")).toObject().value(QStringLiteral("error"));
    return code.isString() && code.toString() == QLatin1String(kSuccessCode);
}

QNetworkReply* FeedbackClient::post(const QString& path, const QByteArray& body, const QString& successText,
                                    const QString& failureText, QWidget* dialog, QWidget* fallback)
{
    QNetworkRequest request(QUrl(service_base_url(TeskService::Feedback) + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json; charset=utf-8"));
    request.setTransferTimeout(m_timeoutMs);
    QNetworkReply* reply = m_manager->post(request, body);
    const Pending pending{successText, failureText, dialog, fallback};
    connect(reply, &QNetworkReply::finished, this, [this, reply, pending] { onReplyFinished(reply, pending); });
    return reply;
}

void FeedbackClient::onReplyFinished(QNetworkReply* reply, const Pending& pending)
{
    const bool ok = accepted(reply, reply->readAll());
    if (!ok)
        qWarning() << "[FeedbackClient] feedback not accepted:" << reply->error() << reply->errorString();

    // A failure is told over the form, which stays open with its text; a
    // success over the window below, as the form closes.
    QWidget* toastParent = nullptr;
    if (!ok && pending.dialog && pending.dialog->isVisible())
        toastParent = pending.dialog;
    else if (pending.fallback)
        toastParent = pending.fallback->window();
    else if (pending.dialog && pending.dialog->isVisible())
        toastParent = pending.dialog;
    // The form hears first: a sent one is gone before the thanks show.
    const QPointer<QWidget> over(toastParent);
    emit sFinished(reply, ok);
    reply->deleteLater();
    if (ok)
        AutoCloseFloatTip::success(over, pending.successText, true, 2000);
    else
        AutoCloseFloatTip::error(over, pending.failureText, true, 3000);
}
