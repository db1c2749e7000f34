#ifndef SHOWNBOARD_H
#define SHOWNBOARD_H

#include "board/boardtestpage.h"
#include "board/controller/wbboardcontroller.h"

#include <QtTest>

// A 600 × 450 page on screen with a mode-2 board in it, as the pointer and
// stylus tests drive it; false when the window never showed.
inline bool open_shown_board(BoardTestPage*& page, WbBoardController*& board, bool paintInput = false)
{
    page = new BoardTestPage("destImg_wd", QSize(600, 450));
    page->move(0, 0);
    page->show();
    if (!QTest::qWaitForWindowExposed(page))
        return false;
    board = new WbBoardController(page, "destImg_wd");
    board->setBoardMode(2);
    if (paintInput)
        board->setPaintInput(true);
    board->init();
    return true;
}

#endif // SHOWNBOARD_H
