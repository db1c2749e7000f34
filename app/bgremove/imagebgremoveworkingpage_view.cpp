// View controls: compare, zoom, the two boards kept together, the brush-size circle.
#include "bgremove/imagebgremoveworkingpage.h"
#include "ui_imagebgremoveworkingpage.h"

#include "board/controller/wbboardcontroller.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/scene/wbgraphicsscene.h"
#include "board/tools/wbdrawingcontroller.h"
#include "board/view/wbboardview.h"

#include "analytics/ganalytics.h"

#include <QAbstractItemModel>
#include <QAbstractSlider>
#include <QListView>

namespace {
// Applies zoom, wheel and scroll input to the result board and, while its pane is visible, to the
// source board, so that both show the same part of the picture. The compare button decides which
// panes are visible and then queues a refit of the boards for the changed layout. A new brush size
// is previewed as a circle on the result board, which the slider's release or a one-second timer
// hides again.
constexpr int kPenCircleShowMs = 1000;

void setMainItemVisible(WbBoardController* board, bool visible)
{
    // A board without a main item is left alone, so callers need not check whether an image is
    // loaded.
    if (board && board->mainItem())
        board->mainItem()->setVisible(visible);
}

bool pointerOutside(WbBoardController* board)
{
    // A missing board or view counts as not outside, so a caller may use the board pointer after a
    // true result without its own null check.
    return board && board->view() && board->view()->isMouseOutside();
}
}

void ImageBgRemoveWorkingPage::onPenSizeChange(int value)
{
    WbDrawingController::instance()->setPenWidth(value);
    for (WbBoardController* board : bothBoards()) {
        if (board->activeScene())
            board->activeScene()->updatePenCircleColor();
    }
    if (m_destBoard && m_destBoard->activeScene())
        m_destBoard->activeScene()->drawPenCircle(QPointF(0, 0), false);
    auto* slider = qobject_cast<QAbstractSlider*>(ui->bg_edit_wd->getPenSizeSlider());
    // While the handle is held the circle stays, because onPenSliderReleased will hide it. A
    // change by key or wheel brings no release, so the timer has to do it.
    if (slider && slider->isSliderDown())
        return;
    // Each change starts the second again.
    m_penCircleTimer.setSingleShot(true);
    m_penCircleTimer.start(kPenCircleShowMs);
}

void ImageBgRemoveWorkingPage::onPenSliderPressed()
{
    if (m_destBoard && m_destBoard->activeScene())
        m_destBoard->activeScene()->drawPenCircle(QPointF(0, 0), false);
}

void ImageBgRemoveWorkingPage::onPenSliderReleased()
{
    if (m_destBoard && m_destBoard->activeScene())
        m_destBoard->activeScene()->hidePenCircle(false);
}

void ImageBgRemoveWorkingPage::onHidePenTimeOut()
{
    onPenSliderReleased();
}

void ImageBgRemoveWorkingPage::onCompareBtnClicked(bool bClicked)
{
    if (!m_srcBoard || !m_destBoard)
        return;
    m_bCompareByUser = bClicked;
    // The button's own checked state picks the branch; bClicked is merely remembered as the user's
    // choice.
    if (ui->compareBtn->isChecked()) {
        // The source is loaded on demand: a board that already has an image or a path keeps what
        // it has.
        if (!m_srcBoard->editImage() && m_srcBoard->editPath().isEmpty())
            m_srcBoard->startLoadImage(m_currentFile, true, LoadImageTask, QSize());
        ui->srcImg_wd->hide();
        ui->destImg_wd->hide();
        GAnalytics::instance()->sendEvent(QStringLiteral("canva_compare_on"));
        ui->srcImg_wd->show();
        // A disabled reset button is read as nothing selected yet. Together with the select tool
        // in edit mode, that hides the result image and puts the tip in its place, unless a
        // progress overlay is up.
        const bool nothingSelected = !ui->bg_edit_wd->getResetBtn()->isEnabled();
        if (m_editToolType == TOOL_SELECT && ui->editBtn->isChecked() && nothingSelected) {
            setMainItemVisible(m_destBoard, false);
            if (!overlayShown()) {
                m_tipLabel->show();
                m_tipLabel->raise();
            }
        }
        ui->destImg_wd->show();
    } else {
        GAnalytics::instance()->sendEvent(QStringLiteral("canva_compare"));
        ui->srcImg_wd->hide();
        ui->destImg_wd->show();
        // In crop mode the source board with its frame stays the one shown.
        if (m_bCutPart && WbGraphicsPixmapItem::cropItem()) {
            ui->destImg_wd->hide();
            ui->srcImg_wd->show();
        }
        // Undoes the hiding done when compare was switched on. It is unconditional because the
        // tool or the selection may have changed since then.
        setMainItemVisible(m_destBoard, true);
        m_tipLabel->hide();
    }
    // The zero delay lets this slot return to the event loop before the boards are fitted to their
    // new view sizes. The tip is tested inside the lambda because another click may have hidden it
    // by then.
    QTimer::singleShot(0, this, [this]() {
        fitBoards();
        if (m_tipLabel->isVisible())
            updateTipLabel();
    });
}

// Both boards fitted to their views after the layout changed.
void ImageBgRemoveWorkingPage::fitBoards()
{
    if (!m_srcBoard || !m_destBoard)
        return;
    // A hidden source pane is skipped; it is fitted when compare shows it and queues this call
    // again.
    if (ui->srcImg_wd->isVisible()) {
        m_srcBoard->zoomRestore();
        m_srcBoard->centerItems();
    }
    m_destBoard->zoomRestore();
    m_destBoard->centerRestore();
    m_destBoard->updateMainItemDelegate();
    emit parentSizeChange();
    // A view shown again or resized paints at once, not at the pointer's next move.
    for (WbBoardController* board : bothBoards()) {
        if (WbBoardView* view = board->view()) {
            view->resetCachedContent();
            view->viewport()->update();
        }
    }
}

void ImageBgRemoveWorkingPage::onZoomInBtnClicked()
{
    if (m_destBoard)
        m_destBoard->zoomIn(QPointF(0, 0));
    // A hidden source board does not follow the zoom. It cannot stay out of step, since fitBoards
    // resets both zooms once compare shows it.
    if (m_srcBoard && ui->srcImg_wd->isVisible())
        m_srcBoard->zoomIn(QPointF(0, 0));
}

void ImageBgRemoveWorkingPage::onZoomOutBtnClicked()
{
    if (m_destBoard)
        m_destBoard->zoomOut(QPointF(0, 0));
    if (m_srcBoard && ui->srcImg_wd->isVisible())
        m_srcBoard->zoomOut(QPointF(0, 0));
}

// Hand scrolling is the space bar; the button's bubble tells so on hover.
void ImageBgRemoveWorkingPage::onHandBtnClicked() {}

void ImageBgRemoveWorkingPage::onFullScreenBtnClicked()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("canva_fit_screen"));
    if (m_destBoard) {
        m_destBoard->zoomRestore();
        m_destBoard->centerItems();
    }
    if (m_srcBoard && ui->srcImg_wd->isVisible()) {
        m_srcBoard->zoomRestore();
        m_srcBoard->centerItems();
    }
}

void ImageBgRemoveWorkingPage::onZoomCountLblClicked()
{
    // Clearing the current row first means that a zoom found in no row, say 137%, leaves the list
    // without a stale selection.
    m_zoomList->setCurrentIndex(QModelIndex());
    const QString shown = ui->zoomCountLbl->text();
    const QAbstractItemModel* model = m_zoomList->model();
    for (int row = 0; model && row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data().toString().contains(shown, Qt::CaseSensitive))
            m_zoomList->setCurrentIndex(index);
    }
    const QPoint p = ui->zoomCountLbl->mapTo(this, ui->zoomCountLbl->pos());
    // Places the list above p, its bottom edge half a label height plus 10 pixels higher. With a
    // label 20 high and a list 200 high, the top lies 220 above p and the bottom 20 above it.
    m_zoomList->move(p.x() - (m_zoomList->width() / 2 + 8),
                     p.y() - (ui->zoomCountLbl->height() / 2 + m_zoomList->height() + 10));
    m_zoomList->show();
    m_zoomList->raise();
    m_zoomList->setFocus();
}

void ImageBgRemoveWorkingPage::onImageBoardRateString(QString zoom)
{
    ui->zoomCountLbl->setText(zoom + QLatin1Char('%'));
    // Emitted from the event loop, so listeners run after this slot has returned and the label has
    // its new text.
    QTimer::singleShot(0, this, [this]() { emit parentSizeChange(); });
}

void ImageBgRemoveWorkingPage::onBoardWheel(qreal angle, QPointF f)
{
    // Zooms the board whose view reports the pointer outside, which is the one that did not get
    // the wheel event itself. With the pointer over the source, the result board follows, and the
    // other way round.
    if (pointerOutside(m_destBoard))
        m_destBoard->wheelZoom(angle, f);
    if (pointerOutside(m_srcBoard) && ui->srcImg_wd->isVisible())
        m_srcBoard->wheelZoom(angle, f);
}

void ImageBgRemoveWorkingPage::onHandScroll(QPointF curF, QPointF preF)
{
    if (!m_srcBoard || !m_destBoard)
        return;
    // sender() tells which view was dragged, and the other board is moved by the same two points.
    // It is set only while a signal is being delivered, so a direct call to this slot would not
    // find the right board.
    if (sender() == m_srcBoard->view())
        m_destBoard->handScrollBy(curF, preF);
    else if (sender() == m_destBoard->view() && ui->srcImg_wd->isVisible())
        m_srcBoard->handScrollBy(curF, preF);
}

void ImageBgRemoveWorkingPage::onShiftHandScroll(int barValue)
{
    if (!m_srcBoard || !m_destBoard)
        return;
    // Same choice by sender as in onHandScroll, but the value is a scroll bar position to set, not
    // a movement to add.
    if (sender() == m_srcBoard->view())
        m_destBoard->setHorizontalScroll(barValue);
    else if (sender() == m_destBoard->view() && ui->srcImg_wd->isVisible())
        m_srcBoard->setHorizontalScroll(barValue);
}
