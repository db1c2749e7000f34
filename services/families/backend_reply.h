#ifndef SERVICES_BACKEND_REPLY_H
#define SERVICES_BACKEND_REPLY_H

#include "core/json_http.h"

// The makers' backend wraps every answer as
// {"code": {"error": "<five digits>", "msg": ".."}, "data": ..}; "00000" is success.
namespace backend {

inline const char kSuccess[] = "00000";
inline const char kBadRequest[] = "10001";
inline const char kBadSign[] = "10002";

inline void reply(httplib::Response& response, const char* error, const QString& message,
                  const QJsonValue& data = QJsonValue())
{
    QJsonObject object{{QStringLiteral("code"),
                        QJsonObject{{QStringLiteral("error"), QString::fromLatin1(error)},
                                    {QStringLiteral("msg"), message}}}};
    if (!data.isUndefined())
        object.insert(QStringLiteral("data"), data);
    replyJson(response, object);
}

} // namespace backend

#endif // SERVICES_BACKEND_REPLY_H
