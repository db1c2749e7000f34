/*
 * Turns a typed prompt into background requests and tracks them by callback id, which sits in a
 * pending entry and, as text, in the PhotoData record of a list row. A press asks the producer
 * twice; outcomes come back to DecidingReplaceBgResult, which fills the row, removes it or offers
 * one retry under a new id. The button stays off while entries are pending, and finishIfIdle ends
 * the run once the last is gone. A row owns its record through the item's user data, while
 * selectedItem points at a cell without owning it.
 */
#include "cutout_panels/stdplaintxtsearchwd.h"

#include "ui_stdplaintxtsearchwd.h"

#include "backends/photodata.h"
#include "cutout_panels/backgroundproducer.h"
#include "cutout_panels/pendinggeneration.h"
#include "cutout_panels/photolistitem.h"
#include "shell/backendlink/errordialog.h"
#include "shell/settings/runningstate.h"
#include "shell/widgets/bubbletipswidget.h"
#include "shell/widgets/shell_utils.h"
#include "shell/windows/detailwindow.h"

#include "dialogs/basedialog.h"

#include <analytics/ganalytics.h>
#include <http/http.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QImageReader>
#include <QListWidget>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>

namespace {

constexpr int kCellSide = 116;
constexpr int kGridSide = 124;
constexpr int kColumns = 2;
constexpr int kListMinHeight = 132;
constexpr int kBubbleWidth = 374;
constexpr int kSettledRetries = 3;
constexpr int kRequestsPerPress = 2;

PhotoData* recordOf(const QListWidgetItem* item)
{
    return item ? item->data(Qt::UserRole).value<PhotoData*>() : nullptr;
}

} // namespace

StdPlainTxtSearchWd::StdPlainTxtSearchWd(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::StdPlainTxtSearchWd)
{
    PhotoData::registerMetaType();
    PhotoListItem::registerMetaType();
    ui->setupUi(this);
    // The sheet of the scroll area does not reach its own bar.
    ui->scrollArea->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical{width:6px;background:transparent;border:none;}"
        "QScrollBar::handle:vertical{background:#D9D9D9;border-radius:1px;min-height:32px;}"
        "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"
        "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:transparent;}"));

    ui->generateBtn->setEnabled(false);
    ui->clearTxtBtn->setEnabled(false);
    ui->plainTextEdit->clear();
    clearResultList();
    RunningState::instance()->bgRemoveProcessing = false;
    RunningState::instance()->bgRemoveUnsaved = false;
    updateTexts();

    ui->listWidget->setDragEnabled(false);
    ui->listWidget->setDragDropMode(QAbstractItemView::NoDragDrop);
    ui->listWidget->setWrapping(true);
    ui->listWidget->setFlow(QListView::LeftToRight);
    ui->listWidget->setViewMode(QListView::IconMode);
    ui->listWidget->setMovement(QListView::Static);
    ui->listWidget->setResizeMode(QListView::Adjust);
    ui->listWidget->setGridSize(QSize(kGridSide, kGridSide));

    bubbleTips = new BubbleTipsWidget(this, false);
    bubbleTips->setTarget(ui->icoTip);

    connect(ui->generateBtn, &QPushButton::clicked, this, &StdPlainTxtSearchWd::onClickedGenBtn);
    connect(ui->clearTxtBtn, &QPushButton::clicked, ui->plainTextEdit, &QPlainTextEdit::clear);
    connect(ui->plainTextEdit, &QPlainTextEdit::textChanged, this, &StdPlainTxtSearchWd::onPlainTextChange);
    ui->plainTextEdit->installEventFilter(this);
    updateTexts();
    onPlainTextChange();
}

StdPlainTxtSearchWd::~StdPlainTxtSearchWd()
{
    {
        QMutexLocker locker(&mutex);
        qDeleteAll(pendingRequests);
        pendingRequests.clear();
    }
    // The items and cells go with the form's widgets, but the records are plain pointers in the
    // item data and have to be freed here.
    for (int row = ui->listWidget->count() - 1; row >= 0; --row)
        delete recordOf(ui->listWidget->item(row));
    delete ui;
}

BackgroundProducer* StdPlainTxtSearchWd::producer() const
{
    return m_producer.data();
}

void StdPlainTxtSearchWd::setProducer(BackgroundProducer* producer)
{
    if (m_producer)
        disconnect(m_producer, nullptr, this, nullptr);
    m_producer = producer;
    // Queued, so an outcome emitted while requestBackground is still running is handled after
    // requestGeneration has stored its id and added the row. A direct call would find no entry
    // yet, and the request would stay pending.
    if (producer)
        connect(producer, &BackgroundProducer::sBackgroundResult, this,
                &StdPlainTxtSearchWd::DecidingReplaceBgResult, Qt::QueuedConnection);
    updateGenerateButton();
}

// Locks the mutex, which is not recursive, so it must not be called with the lock held; the same
// goes for findPending, isPending and removePendingRequest.
int StdPlainTxtSearchWd::pendingCount()
{
    QMutexLocker locker(&mutex);
    return pendingRequests.size();
}

void StdPlainTxtSearchWd::clearAll()
{
    {
        // The lock ends with this block because clearing the editor below can emit textChanged,
        // which leads through onPlainTextChange to pendingCount and would lock the same mutex
        // again.
        QMutexLocker locker(&mutex);
        qDeleteAll(pendingRequests);
        pendingRequests.clear();
    }
    ui->generateBtn->setEnabled(false);
    ui->clearTxtBtn->setEnabled(false);
    ui->plainTextEdit->clear();
    clearResultList();
    RunningState::instance()->bgRemoveProcessing = false;
    RunningState::instance()->bgRemoveUnsaved = false;
    updateTexts();
}

// Rewrites the editor after the fact, so typed and pasted text pass the same filter: letters a to
// z in either case, whitespace and . , ! ? stay, digits and the rest go.
void StdPlainTxtSearchWd::onPlainTextChange()
{
    static const QRegularExpression disallowed(QStringLiteral("[^a-zA-Z\\s.,!?]"));
    const QString old = ui->plainTextEdit->toPlainText();
    const int position = ui->plainTextEdit->textCursor().position();
    QString text = old;
    text.remove(disallowed);
    if (text != old) {
        const QSignalBlocker blocker(ui->plainTextEdit);
        ui->plainTextEdit->setPlainText(text);
        QTextCursor cursor = ui->plainTextEdit->textCursor();
        // Moves the cursor back by the number of characters removed: with "ab1" and the cursor at
        // 3, the text shrinks to 2 and the cursor lands at 3 + 2 - 3 = 2.
        cursor.setPosition(qBound(0, position + text.length() - old.length(), text.length()));
        ui->plainTextEdit->setTextCursor(cursor);
    }
    updateGenerateButton();
    ui->clearTxtBtn->setEnabled(!text.isEmpty());
    ui->clearTxtBtn->setVisible(!text.isEmpty());
    const bool same = !text.isEmpty() && text == lastPrompt;
    ui->generateBtn->setText(same ? tr("Generate More") : tr("Generate"));
}

void StdPlainTxtSearchWd::updateGenerateButton()
{
    // Without a producer a press would wait for outcomes nobody sends.
    ui->generateBtn->setEnabled(m_producer && !ui->plainTextEdit->toPlainText().isEmpty() && pendingCount() == 0);
}

// Returning true for a popup withholds the focus event from the editor. Other reasons move the
// cursor to the end, which also drops a selection, and then let the event through.
bool StdPlainTxtSearchWd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->plainTextEdit && event->type() == QEvent::FocusOut) {
        // A context menu taking the focus keeps the cursor where it is.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason)
            return true;
        ui->plainTextEdit->moveCursor(QTextCursor::End);
    }
    return QWidget::eventFilter(watched, event);
}

void StdPlainTxtSearchWd::onClickedGenBtn()
{
    // The producer can be destroyed while the button is still enabled; the QPointer then reads as
    // null.
    if (!m_producer)
        return;
    if (ui->generateBtn->text() != tr("Generate"))
        GAnalytics::instance()->sendEvent(QStringLiteral("generate_background_generate_more"));
    RunningState::instance()->bgRemoveProcessing = true;
    lastPrompt = ui->plainTextEdit->toPlainText();
    ui->generateBtn->setEnabled(false);
    ui->generateBtn->setText(tr("Generate More"));
    emit sGenBtnProcessing(true);
    for (int i = 0; i < kRequestsPerPress; ++i)
        requestGeneration();
    finishIfIdle(); // none could start
}

// A negative id means the request did not start, and it then leaves neither an entry nor a row.
// Otherwise the row appears at once without a localFile, which onItemSelected takes as not
// finished.
void StdPlainTxtSearchWd::requestGeneration()
{
    const int id = m_producer->requestBackground(lastPrompt, sourcePath);
    if (id < 0)
        return;
    {
        QMutexLocker locker(&mutex);
        pendingRequests.append(new PendingGeneration{id, false});
    }
    auto* record = new PhotoData;
    record->id = QString::number(id);
    auto* item = new QListWidgetItem(ui->listWidget);
    item->setFlags(item->flags() & ~Qt::ItemIsDragEnabled);
    item->setData(Qt::UserRole, QVariant::fromValue(record));
    item->setSizeHint(QSize(kCellSide, kCellSide));
    auto* cell = new PhotoListItem;
    cell->setFixedSize(kCellSide, kCellSide);
    cell->setPhotoData(record, QSize(kCellSide, kCellSide));
    ui->listWidget->setItemWidget(item, cell);
    connect(cell, &PhotoListItem::selected, this, &StdPlainTxtSearchWd::onItemSelected);
    fitListHeight();
}

void StdPlainTxtSearchWd::DecidingReplaceBgResult(int errorCode, QString resultImgfile, QString errorInfo,
                                                  int callbackid)
{
    Q_UNUSED(errorInfo)
    PendingGeneration* pending = findPending(callbackid);
    // The entry is gone after clearAll or a dismissed failure, so a late outcome is dropped
    // together with a row that may be left over.
    if (!pending) {
        removeResultCell(callbackid);
        return;
    }
    if (errorCode == 0) {
        removePendingRequest(pending);
        QImageReader reader(resultImgfile);
        reader.setDecideFormatFromContent(true);
        if (!reader.canRead()) {
            removeResultCell(callbackid);
            finishIfIdle();
            return;
        }
        if (QListWidgetItem* item = findResultItem(ui->listWidget, callbackid)) {
            PhotoData* record = recordOf(item);
            record->localFile = resultImgfile;
            if (auto* cell = qobject_cast<PhotoListItem*>(ui->listWidget->itemWidget(item)))
                cell->setPhotoData(record, QSize(kCellSide, kCellSide));
            autoSelectResult(item);
        }
        RunningState::instance()->bgRemoveUnsaved = true;
    } else {
        showFailure(pending, errorCode, callbackid);
    }
    // A first failure keeps its entry until its dialog is answered, so an open question holds this
    // back as well.
    if (pendingCount() == 0)
        Http::instance().setMaxRetries(kSettledRetries);
    finishIfIdle();
}

// The first failure of a request offers "Try again" and keeps the entry, so the run stays open and
// the button off. A second failure is final: entry and row go at once, and the dialog merely
// reports it.
void StdPlainTxtSearchWd::showFailure(PendingGeneration* pending, int errorCode, int callbackid)
{
    // Copied because removePendingRequest deletes the entry that holds it.
    const bool retried = pending->retried;
    if (retried)
        removePendingRequest(pending);
    if (DetailWindow* detail = DetailWindow::instance())
        close_child_dialogs(detail);
    BaseDialog* dialog =
        create_failure_dialog(QString::number(errorCode), window(), retried, retried ? QString() : tr("Try again"),
                              retried ? QString() : tr("Cancel"), tr("Network Error"), true);
    if (!retried)
        connect(dialog, &QDialog::accepted, this,
                [this, pending, callbackid] { retryGeneration(pending, callbackid); });
    else
        removeResultCell(callbackid);
    connect(dialog, &QDialog::rejected, this, [this, pending, callbackid] {
        // isPending comes first because the entry may already be freed, and it compares addresses
        // without reading them. The id check then rules out a newer entry allocated at the same
        // address.
        if (isPending(pending) && pending->callbackid == callbackid)
            removePendingRequest(pending);
        removeResultCell(callbackid);
        if (pendingCount() > 0) {
            if (!selectedItem && ui->listWidget->count() > 1)
                onItemSelected(qobject_cast<PhotoListItem*>(ui->listWidget->itemWidget(ui->listWidget->item(1))));
            return;
        }
        finishIfIdle();
    });
    dialog->show();
}

// Sends the request again for the same entry and row, under a new id. lastPrompt is still the
// prompt of this run, because the button stays off while the entry is pending.
void StdPlainTxtSearchWd::retryGeneration(PendingGeneration* pending, int callbackid)
{
    // The box may have been cleared while the question was open.
    if (!isPending(pending) || pending->callbackid != callbackid || !m_producer)
        return;
    QListWidgetItem* item = findResultItem(ui->listWidget, callbackid);
    PhotoData* record = recordOf(item);
    // Entry and record both carry -1 until the producer answers, so if the request cannot start,
    // removeResultCell(-1) still finds this row.
    const int retryId = -1;
    if (record)
        record->id = QString::number(retryId);
    pending->callbackid = retryId;
    pending->retried = true;
    const int id = m_producer->requestBackground(lastPrompt, sourcePath);
    if (id < 0) {
        removePendingRequest(pending);
        removeResultCell(retryId);
        finishIfIdle();
        return;
    }
    pending->callbackid = id;
    if (record)
        record->id = QString::number(id);
}

// Can run more than once for the same press, for instance after a final failure and again when its
// dialog is rejected, so receivers may see sGenBtnProcessing(false) repeated.
void StdPlainTxtSearchWd::finishIfIdle()
{
    if (pendingCount() > 0)
        return;
    RunningState::instance()->bgRemoveProcessing = false;
    ui->generateBtn->setEnabled(m_producer && !ui->plainTextEdit->toPlainText().isEmpty());
    emit sGenBtnProcessing(false);
}

// Picks a result while none is selected. With up to two rows, just row 0 selects itself: if row 1
// finishes first, nothing is chosen until the image of row 0 arrives. With more rows, row 1 is
// tried whichever image came in.
void StdPlainTxtSearchWd::autoSelectResult(QListWidgetItem* item)
{
    QListWidget* list = ui->listWidget;
    if (selectedItem || list->count() == 0)
        return;
    QListWidgetItem* chosen = nullptr;
    if (list->count() > 2 || !item)
        chosen = list->item(1);
    else if (list->row(item) == 0)
        chosen = item;
    if (chosen)
        onItemSelected(qobject_cast<PhotoListItem*>(list->itemWidget(chosen)));
}

// An unfinished cell is ignored. The old cell is unmarked before the new one is marked, so
// choosing the selected cell again leaves it selected and emits once more.
void StdPlainTxtSearchWd::onItemSelected(PhotoListItem* item)
{
    if (!item || !item->photoData() || item->photoData()->localFile.isEmpty())
        return;
    if (selectedItem) {
        selectedItem->updateSelectedStyle(false);
        selectedItem->setSelected(false);
    }
    item->updateSelectedStyle(true);
    item->setSelected(true);
    selectedItem = item;
    emit sPlainTxtItemClicked(QVariant::fromValue(item->photoData()));
}

QListWidgetItem* StdPlainTxtSearchWd::findResultItem(QListWidget* list, int callbackid) const
{
    const QString id = QString::number(callbackid);
    for (int row = list->count() - 1; row >= 0; --row) {
        const PhotoData* record = recordOf(list->item(row));
        if (record && record->id == id)
            return list->item(row);
    }
    return nullptr;
}

void StdPlainTxtSearchWd::removeResultRow(QListWidget* list, int row)
{
    QListWidgetItem* item = list->item(row);
    if (!item)
        return;
    QWidget* cell = list->itemWidget(item);
    // selectedItem is a raw pointer, so it is cleared before the cell it points at is deleted.
    if (cell && cell == selectedItem) {
        selectedItem->updateSelectedStyle(false);
        selectedItem->setSelected(false);
        selectedItem = nullptr;
    }
    // takeItem passes ownership of the item to this method. The record is read out of the item, so
    // it is deleted first.
    list->takeItem(row);
    delete recordOf(item);
    delete cell;
    delete item;
    fitListHeight();
}

void StdPlainTxtSearchWd::removeResultCell(int callbackid)
{
    if (QListWidgetItem* item = findResultItem(ui->listWidget, callbackid))
        removeResultRow(ui->listWidget, ui->listWidget->row(item));
}

// Goes backwards so that removing a row does not shift those still to come.
void StdPlainTxtSearchWd::clearResultList()
{
    for (int row = ui->listWidget->count() - 1; row >= 0; --row)
        removeResultRow(ui->listWidget, row);
    ui->threeWd->setMinimumHeight(kListMinHeight);
}

PendingGeneration* StdPlainTxtSearchWd::findPending(int callbackid)
{
    QMutexLocker locker(&mutex);
    for (PendingGeneration* pending : qAsConst(pendingRequests)) {
        if (pending->callbackid == callbackid)
            return pending;
    }
    return nullptr;
}

bool StdPlainTxtSearchWd::isPending(PendingGeneration* pending)
{
    QMutexLocker locker(&mutex);
    return pendingRequests.contains(pending);
}

void StdPlainTxtSearchWd::removePendingRequest(PendingGeneration* pending)
{
    QMutexLocker locker(&mutex);
    if (pendingRequests.removeOne(pending))
        delete pending;
}

void StdPlainTxtSearchWd::fitListHeight()
{
    // The scroll area scrolls, so the list is as tall as its rows.
    const int rows = (ui->listWidget->count() + kColumns - 1) / kColumns;
    // The count is rounded up to full rows: 3 cells give (3 + 2 - 1) / 2 = 2 rows and 248 pixels,
    // and an empty list gives 0.
    ui->listWidget->setMinimumHeight(rows * kGridSide);
}

void StdPlainTxtSearchWd::updateTexts()
{
    if (bubbleTips) {
        const int a = ui->backLab->fontMetrics().horizontalAdvance(ui->backLab->text());
        // Title width left after the label and 24 pixels, as a share of the bubble width. A title
        // 374 wide with a label of 100 gives 250 / 374 = 0.67 and an arrow at 0.33; with a label
        // of 300 the share is 0.13 and the arrow goes to 0.95.
        const double b = double(ui->titleWd->width() - a - 24) / kBubbleWidth;
        bubbleTips->setArrow(4, b < 0.2 ? 0.95 : 1 - b);
        bubbleTips->setText(tr("Describe the scene you want in a few words, and AI will paint two new "
                               "backgrounds for your image with each press."),
                            Qt::white);
        bubbleTips->setTextWidth(kBubbleWidth);
        bubbleTips->setTextAlignment(Qt::AlignCenter);
    }
    const QString text = ui->plainTextEdit->toPlainText();
    const bool same = !lastPrompt.isEmpty() && text == lastPrompt;
    ui->generateBtn->setText(same ? tr("Generate More") : tr("Generate"));
}

void StdPlainTxtSearchWd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}

void StdPlainTxtSearchWd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi puts back the form's own texts, so updateTexts has to follow to restore
        // the label that depends on lastPrompt.
        ui->retranslateUi(this);
        updateTexts();
        return;
    }
    QWidget::changeEvent(event);
}
