// The provider-key request of the settings facade.
#include "shell/settings/config.h"

#include "backends/teskimgprocessor.h"
#include "http/http.h"
#include "http/httpreply.h"
#include "service_endpoints.h"
#include "service_secrets.h"
#include "shell/backendlink/providerkeys.h"
#include "shell/backendlink/user.h"

#include <QDateTime>
#include <QJsonArray>
#include <QUrl>

// The request and its answer are tied together by clientId: it goes into the body here and travels
// through the lambda to decode_reply(), so the reply is read with the id it was asked for, even if
// the stored one changes meanwhile.
void Config::requestEncryptionKey(const QString &invalidSecret, int retryKind)
{
    const QString time = QString::number(QDateTime::currentSecsSinceEpoch());
    const QString deviceCode = User::instance()->getDeviceCode();
    const QString clientId = provider_key_client_id(getGaClientId());
    const QByteArray body = provider_keys::request_body(
        clientId, deviceCode, time, invalidSecret, service_secret(TeskSecret::BackendSigningConstant));
    const QUrl url(service_base_url(TeskService::Backend) + QStringLiteral("/v1/tarnello/api/encryptionKey"));
    HttpReply *reply = Http::instance().post(url, body, QByteArrayLiteral("application/json"));
    // Passing this as context makes Qt drop the connection if the Config is destroyed first. The
    // lambda copies its values, since the reference parameters may be gone when the reply
    // finishes.
    connect(reply, &HttpReply::finished, this, [this, invalidSecret, retryKind, clientId](HttpReply *r) {
        onEncryptionKeyReply(r, invalidSecret, retryKind, clientId);
    });
}

void Config::onEncryptionKeyReply(HttpReply *reply, const QString &invalidSecret, int retryKind,
                                  const QString &clientId)
{
    QJsonArray keys;
    const bool ok = reply->isSuccessful() && provider_keys::decode_reply(reply->body(), clientId, &keys);
    if (!ok) {
        // Without keys the waiting tool would wait for ever: tell it.
        if (!invalidSecret.isEmpty())
            emit sEncryptionKeyFailed(invalidSecret, retryKind);
        emit sProviderKeysSettled();
        return;
    }
    // Keys go in before either signal, so a tool retrying from its slot already runs with the new
    // ones.
    provider_keys::apply(keys, TeskImgProcessor::instance());
    emit sProviderKeysSettled();
    if (invalidSecret.isEmpty())
        return;
    // Reached only with a provider named: retryKind 1 wakes the eraser, 0 the background removal.
    if (retryKind != 0)
        emit sReTryEraser();
    else
        emit sReTryRemoveBg();
}
