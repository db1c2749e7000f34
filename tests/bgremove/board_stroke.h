#ifndef VANTORIX_TESTS_BGREMOVE_BOARD_STROKE_H
#define VANTORIX_TESTS_BGREMOVE_BOARD_STROKE_H

#include "board/controller/wbboardcontroller.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/view/wbboardview.h"
#include "support/emission_count.h"

#include <QApplication>
#include <QMouseEvent>

namespace bgtest {

// A whole mouse stroke over a board, between two points of its picture, as
// a user drags; true once the board merged the stroke into its result.
inline bool strokeOnBoard(WbBoardController* board, QPointF from, QPointF to)
{
    WbBoardView* view = board->view();
    EmissionCount merged(board, &WbBoardController::sMergeChanged);
    const auto at = [&](QPointF picturePoint) {
        return view->mapFromScene(board->mainItem()->mapToScene(picturePoint));
    };
    const auto send = [&](QEvent::Type type, QPoint local, Qt::MouseButton which, Qt::MouseButtons held) {
        QMouseEvent event(type, local, view->viewport()->mapToGlobal(local), which, held, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    };
    send(QEvent::MouseButtonPress, at(from), Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 8; ++i)
        send(QEvent::MouseMove, at(from + (to - from) * i / 8.0), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at(to), Qt::LeftButton, Qt::NoButton);
    return merged.waitFor();
}

} // namespace bgtest

#endif // VANTORIX_TESTS_BGREMOVE_BOARD_STROKE_H
