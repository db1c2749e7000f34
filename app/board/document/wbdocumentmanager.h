#ifndef WBDOCUMENTMANAGER_H
#define WBDOCUMENTMANAGER_H

#include <QObject>

class WbDocumentProxy;

// Announces the time stamps of board documents.
class WbDocumentManager : public QObject
{
    Q_OBJECT
public:
    static WbDocumentManager* instance();

signals:
    void documentUpdated(WbDocumentProxy* pDocument);

private:
    using QObject::QObject;
};

#endif // WBDOCUMENTMANAGER_H
