/*
 * Keeps the metadata in a hash, next to the folder path, the page count and a modified flag.
 * Changing metadata or the path raises the flag, while setting the page count leaves it alone.
 */
#ifndef WBDOCUMENTPROXY_H
#define WBDOCUMENTPROXY_H

#include <QHash>
#include <QObject>
#include <QSize>
#include <QVariant>

// One board document: its metadata, folder and page count.
class WbDocumentProxy : public QObject
{
    Q_OBJECT
public:
    WbDocumentProxy();

    // An unknown key gives an empty string, not an invalid QVariant.
    QVariant metaData(const QString& key) const;
    void setMetaData(const QString& key, const QVariant& value);
    QHash<QString, QVariant> metaDatas() const { return m_metaData; }

    QString persistencePath() const { return m_persistencePath; }
    void setPersistencePath(const QString& path);
    int pageCount() const { return m_pageCount; }
    void setPageCount(int count) { m_pageCount = count; }
    int incPageCount();
    void setDefaultDocumentSize(const QSize& size);

    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

    static QString newDocumentId();
    static QString utcTimestamp();

private:
    QString m_persistencePath;
    QHash<QString, QVariant> m_metaData;
    bool m_modified = false;
    int m_pageCount = 0;
};

#endif // WBDOCUMENTPROXY_H
