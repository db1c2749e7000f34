// The state kept while a side panel is open, so cancelling the panel brings
// the picture, the view, the colour and the size back.
#include "board/controller/wbboardcontroller.h"

#include "board/items/wbgraphicspixmapitem.h"
#include "board/scene/wbgraphicsscene.h"
#include "board/view/wbboardview.h"

#include <QMutexLocker>
#include <QVariant>

namespace {
// The working page tells which side panel is open (0: none); other pages
// do not have the property.
const char* const kSidePanelKind = "sidePanelKind";
}

QRectF WbBoardController::mainRect() const
{
    QMutexLocker locker(&m_backgroundLock);
    return m_mainRect;
}

void WbBoardController::saveEditState()
{
    if (!m_mainItem)
        return;
    m_editStateSaved = true;
    m_savedMainTransform = m_mainItem->transform();
    m_savedMainPos = m_mainItem->pos();
    m_savedViewCentre = m_view ? m_view->mapToScene(m_view->viewport()->rect().center()) : QPointF();
    // Kept relative to the fit, not as the view's own scale, so restoreView can apply it even when
    // m_fitScale has changed since.
    m_savedRelativeScale = relativeScale();
    m_savedColorName = m_bgColorName;
    m_savedTargetSize = targetSize();
}

void WbBoardController::restoreEditState()
{
    if (!m_editStateSaved)
        return;
    if (m_sizeChanged) {
        m_cropSize = m_savedTargetSize;
        {
            // The container's size is read here and stored under the queue lock before the size
            // task is queued; this branch leaves m_editStateSaved set.
            QMutexLocker locker(&m_queueMutex);
            m_taskContainerSize = m_container ? m_container->size() : QSize();
        }
        queueTaskAndStart(ChangeCropSizeTask);
    } else {
        restoreView();
    }
    if (m_savedColourChosen) {
        m_bgColorName = m_savedColorName;
        m_colourBackground = true;
    } else {
        m_colourBackground = false;
    }
    setShowBgItem(true);
    if (m_activeScene)
        m_activeScene->setBackground(m_activeScene->isDarkBackground(), m_activeScene->pageBackground());
    emit backgroundChanged();
}

// A page without the property gives an invalid QVariant, whose toInt() would also be 0; isValid()
// keeps such a page from counting as a working page with no panel.
bool WbBoardController::isWorkingPageWithoutPanel() const
{
    if (!m_page)
        return false;
    const QVariant kind = m_page->property(kSidePanelKind);
    return kind.isValid() && kind.toInt() == 0;
}

void WbBoardController::restoreView()
{
    if (!m_editStateSaved || isWorkingPageWithoutPanel())
        return;
    // Cleared before the work, so one save is restored at most once.
    m_editStateSaved = false;
    if (m_mainItem) {
        m_mainItem->setTransform(m_savedMainTransform);
        m_mainItem->setPos(m_savedMainPos);
        m_imageRatio = m_savedMainTransform.m11();
    }
    if (!m_view)
        return;
    const double current = m_view->transform().m11();
    // Passes the ratio between wanted and present scale: saved 2 with a fit of 0.5 wants 1, and a
    // present scale of 0.25 gives 4.
    if (current > 0)
        zoom(m_savedRelativeScale * m_fitScale / current, QPointF(0, 0));
    // Comes after the zoom, because a change of scale can move the scene point at the centre.
    centerOn(m_savedViewCentre);
}

void WbBoardController::startChangeColor(const QString& color)
{
    m_savedColourChosen = true;
    // Set before the task is queued, since onThreadChangeColor takes the colour from this field.
    m_bgColorName = color;
    m_colourBackground = true;
    queueTaskAndStart(ChangeColorTask);
}
