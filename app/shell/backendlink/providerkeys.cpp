/*
 * Signs and builds the key request, unpacks the encrypted reply and passes the keys on to the
 * image processor. The client id takes part on both sides: padded in the request, and as the
 * source of the AES key for the reply. A reply has to pass decode_reply() before its list is given
 * to apply().
 */
#include "shell/backendlink/providerkeys.h"

#include "backends/teskimgprocessor.h"
#include "shell/backendlink/aes_ecb.h"
#include "shell/settings/config.h"
#include "service_secrets.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace provider_keys {

// Field order and spelling are part of the hash, and the constant follows the time with no
// separator: D, C, 1 and K give "DeviceCode=D&ClientId=C&Time=1K".
QString signature(const QString &deviceCode, const QString &paddedClientId,
                  const QString &time, const QString &signingConstant)
{
    return md5_hex(QStringLiteral("DeviceCode=") + deviceCode + QStringLiteral("&ClientId=")
                   + paddedClientId + QStringLiteral("&Time=") + time + signingConstant);
}

QByteArray request_body(const QString &paddedClientId, const QString &deviceCode,
                        const QString &time, const QString &invalidSecret,
                        const QString &signingConstant)
{
    // QJsonObject sorts its keys, so the order of these inserts has no effect. Time must be the
    // same string that was signed.
    QJsonObject body;
    body.insert(QStringLiteral("ClientId"), paddedClientId);
    body.insert(QStringLiteral("DeviceCode"), deviceCode);
    body.insert(QStringLiteral("Sign"), signature(deviceCode, paddedClientId, time, signingConstant));
    body.insert(QStringLiteral("Time"), time);
    body.insert(QStringLiteral("invalidSecret"), invalidSecret);
    return QJsonDocument(body).toJson();
}

// Writes to keys only on success; after false the caller's array is unchanged.
bool decode_reply(const QByteArray &body, const QString &clientId, QJsonArray *keys)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return false;
    const QJsonObject root = document.object();
    // A missing or differently shaped code reads as an empty string here and so counts as a
    // refusal.
    if (root.value(QStringLiteral("code")).toObject().value(QStringLiteral("error")).toString()
        != QLatin1String("00000"))
        return false;
    const QJsonValue data = root.value(QStringLiteral("data"));
    if (!data.isString())
        return false;
    const QByteArray ciphertext = QByteArray::fromBase64(data.toString().toUtf8());
    const QByteArray plaintext = aes_ecb::decrypt(provider_key_material(clientId), ciphertext);
    // A failed decryption gives an empty array, which does not parse as a JSON list, so this one
    // test covers both cases.
    const QJsonDocument list = QJsonDocument::fromJson(plaintext);
    if (!list.isArray())
        return false;
    *keys = list.array();
    return true;
}

void apply(const QJsonArray &keys, TeskImgProcessor *processor)
{
    if (!processor)
        return;
    for (const QJsonValue &value : keys) {
        if (!value.isObject())
            continue;
        const QJsonObject entry = value.toObject();
        const QString accessKey = entry.value(QStringLiteral("access_key")).toString();
        const QString secret = entry.value(QStringLiteral("access_key_secret")).toString();
        // A missing or non-numeric type reads as 0 and falls to the default branch.
        switch (entry.value(QStringLiteral("type")).toInt()) {
        case 1:
            processor->setServiceKey(secret);
            break;
        case 2:
            processor->initAliSDK(accessKey, secret);
            break;
        case 3:
            processor->setDeepApiKey(secret);
            break;
        case 4:
            processor->setBriaApiToken(secret);
            // A limit that is missing or not a JSON boolean counts as false.
            processor->setBriaLimit(entry.value(QStringLiteral("limit")).toBool());
            break;
        default:
            break;
        }
    }
}

} // namespace provider_keys
