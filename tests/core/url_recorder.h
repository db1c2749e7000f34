#ifndef TESTS_CORE_URL_RECORDER_H
#define TESTS_CORE_URL_RECORDER_H

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Stands in for the desktop: every URL the code under test hands to
// QDesktopServices for the given schemes is recorded instead of opened.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    explicit UrlRecorder(const QStringList& schemes = {QStringLiteral("file"), QStringLiteral("http"),
                                                       QStringLiteral("https")},
                         QObject* parent = nullptr)
        : QObject(parent), m_schemes(schemes)
    {
        for (const QString& scheme : m_schemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~UrlRecorder() override
    {
        for (const QString& scheme : m_schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }

private:
    QStringList m_schemes;
};

#endif // TESTS_CORE_URL_RECORDER_H
