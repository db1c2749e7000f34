/*
 * Creates the shared manager on first use, parented to the application, and again if destroyed.
 */
#include "board/document/wbdocumentmanager.h"

#include <QCoreApplication>
#include <QPointer>

WbDocumentManager* WbDocumentManager::instance()
{
    static QPointer<WbDocumentManager> manager;
    if (!manager)
        manager = new WbDocumentManager(QCoreApplication::instance());
    return manager;
}
