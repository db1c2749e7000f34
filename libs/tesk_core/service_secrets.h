#ifndef TESK_CORE_SERVICE_SECRETS_H
#define TESK_CORE_SERVICE_SECRETS_H

// Deployment keys and secrets shared with the web services. They are read
// here and nowhere else: an environment variable overrides the built-in
// value. Callers pass them straight into requests and never log them.

#include "tesk_core_global.h"

#include <QByteArray>
#include <QString>

enum class TeskSecret {
    AnalyticsMeasurementId, // VANTORIX_ANALYTICS_MEASUREMENT_ID
    AnalyticsApiSecret,     // VANTORIX_ANALYTICS_API_SECRET
    BackendSigningConstant, // VANTORIX_BACKEND_SIGNING_CONSTANT
    ImageSearchAccessKey,   // VANTORIX_IMAGE_SEARCH_ACCESS_KEY
    DatabaseUser,           // VANTORIX_DATABASE_USER (SQLite ignores it)
    DatabasePassword,       // VANTORIX_DATABASE_PASSWORD (SQLite ignores it)
};

TESK_CORE_EXPORT QString service_secret(TeskSecret secret);

// Name of the environment variable that overrides the secret.
TESK_CORE_EXPORT QString service_secret_variable(TeskSecret secret);

// The client id as the provider-key request sends it: padded on the right
// with "0" to 16 characters; longer ids are kept whole.
TESK_CORE_EXPORT QString provider_key_client_id(const QString& clientId);

// The AES-128 key that decrypts the provider-key reply: the first 16
// characters of the padded client id, as UTF-8 bytes.
TESK_CORE_EXPORT QByteArray provider_key_material(const QString& clientId);

#endif // TESK_CORE_SERVICE_SECRETS_H
