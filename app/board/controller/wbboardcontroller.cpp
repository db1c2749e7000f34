#include "board/controller/wbboardcontroller.h"

WbBoardController::WbBoardController(QObject* page, const QString& objectName, bool isSource)
    : WbDocumentContainer(page)
    , m_page(page)
    , m_isSource(isSource)
{
    setObjectName(objectName);
}

WbBoardController::~WbBoardController() = default;

double WbBoardController::relativeScale() const
{
    return 1.0;
}
