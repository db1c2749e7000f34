#ifndef SHELL_PROVIDERKEYS_H
#define SHELL_PROVIDERKEYS_H

#include <QByteArray>
#include <QJsonArray>
#include <QString>

class TeskImgProcessor;

// The provider-key exchange with the makers' backend, without the transport.
namespace provider_keys {

// The request body: indented JSON with ClientId (padded), DeviceCode, Sign,
// Time and invalidSecret.
QByteArray request_body(const QString &paddedClientId, const QString &deviceCode,
                        const QString &time, const QString &invalidSecret,
                        const QString &signingConstant);

// The signature: MD5 of the query-like text followed by the signing constant.
QString signature(const QString &deviceCode, const QString &paddedClientId,
                  const QString &time, const QString &signingConstant);

// Reads a reply body; true with the decrypted key list when the reply says
// "00000" and its data decrypts to a JSON array.
bool decode_reply(const QByteArray &body, const QString &clientId, QJsonArray *keys);

// Hands each key entry to the binding by type; other types are skipped.
void apply(const QJsonArray &keys, TeskImgProcessor *processor);

} // namespace provider_keys

#endif // SHELL_PROVIDERKEYS_H
