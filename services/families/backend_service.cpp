/*
 * Hands out the provider key list in encrypted form and acknowledges error records with a running
 * id. A key request passes three gates in order: a JSON object as body, four non-empty fields, and
 * a matching sign. Then the current list is encrypted under a key made from the caller's ClientId
 * and sent as Base64. The list lives in the ProviderKeys singleton, which the Bria and DeepAI
 * handlers also read to check their callers.
 */
#include "backend_service.h"

#include "backend_reply.h"
#include "core/aes_ecb.h"
#include "utils.h"
#include "core/provider_keys.h"
#include "core/service_server.h"

#include <service_secrets.h>


#include <atomic>

namespace {

// Atomic because the HTTP server may run handlers on several threads at once. It is
// post-incremented, so the first id is 1, and a reset does not restart the count.
std::atomic<int> g_nextRecordId{1};

QString expectedSign(const QString& deviceCode, const QString& clientId, const QString& time)
{
    // A client must hash exactly the same text: this field order, then the signing constant
    // directly after the time with no separator.
    const QString text = QStringLiteral("DeviceCode=") + deviceCode + QStringLiteral("&ClientId=") + clientId
        + QStringLiteral("&Time=") + time + service_secret(TeskSecret::BackendSigningConstant);
    return md5(text);
}

void handleEncryptionKey(const httplib::Request& request, httplib::Response& response)
{
    QJsonObject body;
    if (!parseJsonObject(request, &body)) {
        backend::reply(response, backend::kBadRequest, QStringLiteral("body is not a JSON object"));
        return;
    }
    const QString clientId = body.value(QStringLiteral("ClientId")).toString();
    const QString deviceCode = body.value(QStringLiteral("DeviceCode")).toString();
    const QString time = body.value(QStringLiteral("Time")).toString();
    const QString sign = body.value(QStringLiteral("Sign")).toString();
    if (clientId.isEmpty() || deviceCode.isEmpty() || time.isEmpty() || sign.isEmpty()) {
        backend::reply(response, backend::kBadRequest, QStringLiteral("ClientId, DeviceCode, Time and Sign are required"));
        return;
    }
    if (sign != expectedSign(deviceCode, clientId, time)) {
        backend::reply(response, backend::kBadSign, QStringLiteral("invalid sign"));
        return;
    }
    const QByteArray plain = QJsonDocument(ProviderKeys::instance().entries()).toJson(QJsonDocument::Compact);
    const QByteArray cipher = aes128EcbEncrypt(plain, provider_key_material(clientId));
    // Even an empty list serialises to "[]", so the plain text is not what makes the cipher empty;
    // the ClientId is blamed instead.
    if (cipher.isEmpty()) {
        backend::reply(response, backend::kBadRequest, QStringLiteral("ClientId cannot form a key"));
        return;
    }
    backend::reply(response, backend::kSuccess, QStringLiteral("success"), QString::fromLatin1(cipher.toBase64()));
}

void handleErrorRecord(const httplib::Request& request, httplib::Response& response)
{
    QJsonObject body;
    if (!parseJsonObject(request, &body)) {
        backend::reply(response, backend::kBadRequest, QStringLiteral("body is not a JSON object"));
        return;
    }
    backend::reply(response, backend::kSuccess, QStringLiteral("success"),
                   QJsonObject{{QStringLiteral("id"), g_nextRecordId++}});
}

} // namespace

void registerBackendService(ServiceServer& server)
{
    server.post("/v1/tarnello/api/encryptionKey", handleEncryptionKey);
    server.post("/v1/vantorix/errorRecord", handleErrorRecord);

    // Tests choose the key list handed out (a JSON array of key entries).
    server.get("/__control/provider-keys", [](const httplib::Request&, httplib::Response& response) {
        replyJson(response, ProviderKeys::instance().entries());
    });
    server.post("/__control/provider-keys", [](const httplib::Request& request, httplib::Response& response) {
        // Malformed JSON gives a null document, so it fails the same test as valid JSON that is
        // not an array. In both cases the old list stays.
        const QJsonDocument doc = QJsonDocument::fromJson(bytesOf(request.body));
        if (!doc.isArray()) {
            replyError(response, 400, QStringLiteral("body must be a JSON array"));
            return;
        }
        ProviderKeys::instance().setEntries(doc.array());
        replyJson(response, QJsonObject{{QStringLiteral("ok"), true}});
    });
    server.onReset([] { ProviderKeys::instance().restoreDefaults(); });
}
