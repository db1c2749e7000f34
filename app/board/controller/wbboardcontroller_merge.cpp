/*
 * Moves the active scene back and forth through its merge steps, resets them and loads scribble
 * results. Undo and redo change the scene first and then queue the merge task, whereas a reset
 * empties the result slots and puts the edit picture back at once.
 */
#include "board/controller/wbboardcontroller.h"

#include "board/items/wbgraphicspixmapitem.h"
#include "board/scene/wbgraphicsscene.h"

namespace {
constexpr int kMergeTask = 4;
}

void WbBoardController::mergeUndo()
{
    if (!m_activeScene)
        return;
    m_activeScene->mergeUndo();
    queueTaskAndStart(kMergeTask);
}

void WbBoardController::mergeRedo()
{
    if (!m_activeScene)
        return;
    m_activeScene->mergeRedo();
    queueTaskAndStart(kMergeTask);
}

void WbBoardController::mergeReset()
{
    clearResultImages();
    if (m_activeScene)
        m_activeScene->mergeReset();
    QImage picture = editImageCopy();
    if (m_mainItem && !picture.isNull()) {
        // Taken before setMainPixmap() replaces the pixmap; afterwards the two sizes would always
        // agree and no resize would start.
        const QSize shown = m_mainItem->pixmap().size();
        setMainPixmap(&picture);
        if (shown != picture.size()) {
            startChangeSize(picture.size(), true);
            m_editStateSaved = false;
        }
    }
    emit shideLoading();
}

int WbBoardController::mergeStepCount() const
{
    return m_activeScene ? m_activeScene->mergeStepCount() : 0;
}

void WbBoardController::setScribbleResult(const QString& fileA, const QString& fileB)
{
    if (!m_activeScene)
        return;
    m_activeScene->setLastMergeFiles(fileA, fileB);
    m_activeScene->loadScribbleResult(fileA, fileB);
}
