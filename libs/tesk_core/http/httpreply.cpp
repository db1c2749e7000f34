#include "httpreply.h"

void HttpReply::finish(int status, const QString &reason, const QByteArray &body,
                       const QString &errorString, bool timedOut)
{
    if (m_finished)
        return;
    m_finished = true;
    m_status = status;
    m_reason = reason;
    m_body = body;
    m_errorString = errorString;
    m_timedOut = timedOut;
    emit finished(this);
    deleteLater();
}
