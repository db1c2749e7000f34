/*
 * Holds the outcome of one request and announces it once: finish() stores the results before
 * emitting finished(), then defers deletion so that directly connected receivers can still read
 * them.
 */
#include "httpreply.h"

QByteArray HttpReply::rawHeader(const QByteArray &name) const
{
    for (const auto &header : m_headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return QByteArray();
}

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
