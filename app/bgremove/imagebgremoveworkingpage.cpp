// Construction, boards, worker threads and destruction of the cut-out working page.
#include "bgremove/imagebgremoveworkingpage.h"
#include "ui_imagebgremoveworkingpage.h"

#include "backends/aigenbgobject.h"
#include "backends/busyserviceretry.h"
#include "backends/cpublicapi.h"
#include "backends/removebg.h"
#include "backends/removeimagebgobject.h"
#include "backends/teskimgprocessor.h"
#include "bgremove/batch_add_images_dlg.h"
#include "bgremove/stubbing.h"
#include "board/controller/wbboardcontroller.h"
#include "board/tools/wbdrawingcontroller.h"
#include "shell/settings/runningstate.h"
#include "shell/widgets/qeleventfilter.h"
#include "shell/widgets/shell_utils.h"

#include "utils.h"
#include "widgets/childconnections.h"

#include <QButtonGroup>
#include <QLabel>
#include <QListView>
#include <QStandardItemModel>
#include <QToolButton>

// The order of the steps matters. setupUi comes before everything that reaches into ui, and
// initZoomList connects a label of the form. The boards are created late, since createBoards reads
// the pen size from the edit panel.
ImageBgRemoveWorkingPage::ImageBgRemoveWorkingPage(QWidget* parent)
    : QFrame(parent)
    , ui(new Ui::ImageBgRemoveWorkingPage)
{
    setCurrentCallbackId(-1);
    m_busyRetry = new BusyServiceRetry(this);
    ui->setupUi(this);
    ui->stackedWidget->setCurrentWidget(ui->imageBgRemoveHomePage);
    ui->board_wd->setObjectName(QStringLiteral("board_wd"));
    m_currentTab = 1;

    WbDrawingController::instance()->setStylusTool(WbDrawingController::Selector);
    WbDrawingController::instance()->setBrushMode(0);

    // The page opens on the home page without a picture, so export, tools and background editing
    // start out disabled.
    ui->batch_result_wd->hide();
    ui->exportBtn->setEnabled(false);
    ui->toolStacked_wd->setEnabled(false);
    ui->bg_edit_wd->setWdsEnabled(false);
    if (isSingleMode() && homeType() != RemoveBg::IdPhoto)
        updateEditWdsEnabled();

    setAcceptDrops(true);

    // A child of the page outside any layout, so it floats over the content and needs its own
    // fixed width.
    m_tipLabel = new QLabel(this);
    m_tipLabel->setStyleSheet(QStringLiteral(
        "QLabel{padding:23px 4px;border-radius:4px;font-size: 18px;font-weight: 400;line-height: 22px;"
        "color: rgba(255, 255, 255, 1);background: rgba(92, 92, 92, 0.75);}"));
    m_tipLabel->setFixedWidth(277);
    m_tipLabel->setAlignment(Qt::AlignCenter);
    m_tipLabel->setWordWrap(true);
    m_tipLabel->hide();

    initToolButtons();
    initSegmentationThread();
    initZoomList();
    initConnections();
    createBoards();

    m_workThread.start(QThread::InheritPriority);

    // Above the web clients' own read time-out, so they usually answer first.
    m_recutDeadline.setSingleShot(true);
    // That is 150 seconds. The timer is single-shot and must be started anew for each wait.
    m_recutDeadline.setInterval(150000);
    connect(&m_recutDeadline, &QTimer::timeout, this, &ImageBgRemoveWorkingPage::onRecutDeadline);

    // The buttons are cast because a braced list needs one common type. The tooltip style is
    // appended, since setting it alone would wipe each button's own style sheet.
    for (QWidget* button : {static_cast<QWidget*>(ui->handBtn), static_cast<QWidget*>(ui->zoomInBtn),
                            static_cast<QWidget*>(ui->zoomOutBtn), static_cast<QWidget*>(ui->fullscreenBtn),
                            static_cast<QWidget*>(ui->compareBtn), static_cast<QWidget*>(ui->keyboardBtn)})
        button->setStyleSheet(button->styleSheet() + tooltip_stylesheet());

    ui->toolStacked_wd->setCurrentWidget(ui->pageEdit);

    m_maskWd = new QWidget(this);
    m_maskWd->setObjectName(QStringLiteral("loadingMask"));
    m_maskWd->setAttribute(Qt::WA_TranslucentBackground);
    // Closing this widget destroys it; code that wants to show it again has to hide it instead.
    m_maskWd->setAttribute(Qt::WA_DeleteOnClose);
    m_maskWd->hide();

    initShortcuts();
    retranslateTips();
    setSettingLook(false);
    initStressTest();
}

// Threads are stopped before the boards and widgets go, so no worker is running while the objects
// it reports to are deleted. The form struct is freed last.
ImageBgRemoveWorkingPage::~ImageBgRemoveWorkingPage()
{
    m_stubbing.reset();
    delete m_batchAddDlg;
    m_batchAddDlg = nullptr;
    stopWorkerThreads();
    m_requests.clear();
    // The boards go before the widgets that hold their views.
    if (WbDrawingController::instance()->boardController() == m_destBoard)
        WbDrawingController::instance()->setBoardController(nullptr);
    // The destination board was given the source board in createBoards, so it is deleted first.
    // Each board is told that it is closing before its destructor runs.
    for (WbBoardController* board : {m_destBoard, m_srcBoard}) {
        if (board)
            board->setClosing();
        delete board;
    }
    // Cleared so that anything called during the rest of the teardown finds null and not a
    // dangling pointer.
    m_destBoard = nullptr;
    m_srcBoard = nullptr;
    // The setting button under the pointer gets its leave while the base destructor runs.
    disconnect_children(this);
    delete ui;
}

// Web requests still pending live on the worker thread; deleting them there
// aborts them, so quitting never waits out a request's time-out.
void ImageBgRemoveWorkingPage::stopWorkerThreads()
{
    // The list holds QPointers because a request can be deleted before the queued call below runs;
    // its entry is then null, and deleting null does nothing.
    const QList<QPointer<CPublicApi>> pending = m_requests.takeAllWebRequests();
    if (m_workThread.isRunning() && m_removeBgObject) {
        QThread* thread = &m_workThread;
        // The call runs on the thread that m_removeBgObject lives in. Quitting inside it, after
        // the deletions, fixes the order: a quit from here could end the event loop before the
        // queued call was reached, and the requests would be left over.
        QMetaObject::invokeMethod(
            m_removeBgObject,
            [pending, thread]() {
                for (const QPointer<CPublicApi>& request : pending)
                    delete request.data();
                thread->quit();
            },
            Qt::QueuedConnection);
    } else {
        // Without a running thread or a worker object there is nothing to post to; quit on a
        // stopped thread has no effect.
        m_workThread.quit();
    }
    // Blocks until the thread has ended, including work queued ahead of the call above. A QThread
    // must not be destroyed while it is running.
    m_workThread.wait();
    if (m_segThread) {
        m_segThread->quit();
        // When this returns, the segmentation object is gone too, through the deleteLater tied to
        // the thread's finished signal.
        m_segThread->wait();
    }
}

ImageBgRemoveHomePage* ImageBgRemoveWorkingPage::homePage() const
{
    return ui->imageBgRemoveHomePage;
}

int ImageBgRemoveWorkingPage::homeType() const
{
    // Read from RemoveBg on every call and not cached, so a change of category takes effect at
    // once.
    return RemoveBg::instance()->homeType;
}

void ImageBgRemoveWorkingPage::initToolButtons()
{
    m_toolBtnGroup = new QButtonGroup(this);
    // Checking one tool unchecks the others; the ids 0 to 3 follow the order below.
    m_toolBtnGroup->setExclusive(true);
    m_toolBtnGroup->addButton(ui->changeBgBtn, 0);
    m_toolBtnGroup->addButton(ui->changeSizeBtn, 1);
    m_toolBtnGroup->addButton(ui->editBtn, 2);
    m_toolBtnGroup->addButton(ui->effectBtn, 3);

    const QList<QPair<QToolButton*, QString>> buttons {{ui->editBtn, QStringLiteral("cutout")},
                                                       {ui->effectBtn, QStringLiteral("effect")},
                                                       {ui->changeBgBtn, QStringLiteral("background")},
                                                       {ui->changeSizeBtn, QStringLiteral("resize")}};
    for (const auto& entry : buttons) {
        QToolButton* button = entry.first;
        // The picture is taken from the form's icon before the state machine is installed. Its
        // disabled variant serves as the normal look here, and a copy at half opacity as the new
        // disabled look.
        const QPixmap plain = button->icon().pixmap(button->iconSize(), QIcon::Disabled, QIcon::Off);
        QIcon icon;
        icon.addPixmap(plain, QIcon::Normal);
        icon.addPixmap(pixmap_with_opacity(plain, 0.5), QIcon::Disabled);
        // The second half of each pair completes the file name: "background" gives
        // :/image/bg_remove/background_c.png.
        const QIcon active(QStringLiteral(":/image/bg_remove/%1_c.png").arg(entry.second));
        install_icon_state_machine(button, false, icon, active, active, active);
        button->setEnabled(false);
    }
    setToolBtnsEnabled(false);
}

void ImageBgRemoveWorkingPage::initSegmentationThread()
{
    // A second call would start another thread and double the connections, so each result would
    // arrive twice.
    if (m_aiGenBgObject)
        return;
    // Created without a parent, because an object with a parent cannot be moved to another thread.
    // Its deletion is tied to the thread's end instead.
    m_aiGenBgObject = new AiGenBgObject;
    m_segThread = new QThread(this);
    m_aiGenBgObject->moveToThread(m_segThread);
    connect(m_segThread, &QThread::finished, m_aiGenBgObject, &QObject::deleteLater);
    // Page and object live on different threads, so these signals are queued and the segmentation
    // does not block the GUI.
    connect(this, &ImageBgRemoveWorkingPage::sFullSegFile, m_aiGenBgObject, &AiGenBgObject::onFullSegmentationFile);
    connect(this, &ImageBgRemoveWorkingPage::sScribbleSegFile, m_aiGenBgObject,
            &AiGenBgObject::onScribbleSegmentationFile);
    m_segThread->start(QThread::InheritPriority);

    // Full results come from the shared processor, scribble results from the object itself.
    // Without a processor this connection is left out.
    if (TeskImgProcessor* processor = TeskImgProcessor::instance())
        connect(processor, &TeskImgProcessor::sUpdateFullSegmentationResult, this,
                &ImageBgRemoveWorkingPage::onFullSegmentationResult);
    connect(m_aiGenBgObject, &AiGenBgObject::sUpdateScribbleSegmentationResult, this,
            &ImageBgRemoveWorkingPage::onScribbleSegmentationResult);
}

void ImageBgRemoveWorkingPage::initZoomList()
{
    m_zoomList = new QListView(this);
    m_zoomList->setStyleSheet(QStringLiteral(
        "QListView { padding:4px 4px; background: rgb(255, 255, 255);border-radius: 4px;}"
        "QListView::item{color: #9C9C9C;font-family: Open Sans;font-size: 14px;font-weight: 509;line-height: 16px;}"
        "QListView::item:hover { color: rgba(18, 140, 241, 1.0);}"
        "QListView::item:selected { color: #128CF1;background: rgb(255, 255, 255);}"));
    m_zoomList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_zoomList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    add_panel_shadow(m_zoomList);
    m_zoomList->hide();

    auto* model = new QStandardItemModel(this);
    QFont font(QStringLiteral("Open Sans"), 10, 63);
    for (const char* text : {"400%", "200%", "150%", "100%", "75%", "50%", "15%"}) {
        auto* item = new QStandardItem(QString::fromLatin1(text));
        item->setFont(font);
        item->setTextAlignment(Qt::AlignCenter);
        item->setSizeHint(QSize(71, 32));
        item->setEditable(false);
        model->appendRow(item);
    }
    m_zoomList->setModel(model);
    // Sized to its content: 7 rows of 32 px plus 4 px padding above and below make 232, and 71 px
    // plus 8 make 79. The scroll bars are off, so a new row needs a larger height or it is cut
    // off.
    m_zoomList->setFixedSize(79, 232);

    connect(ui->zoomCountLbl, &StdLabel::sClicked, this, &ImageBgRemoveWorkingPage::onZoomCountLblClicked);
    connect(m_zoomList, &QListView::clicked, this, &ImageBgRemoveWorkingPage::onZoomListClicked);
    auto* filter = new QelEventFilter(m_zoomList);
    m_zoomList->installEventFilter(filter);
    QListView* list = m_zoomList;
    // Makes the list act like a popup that goes away when the focus leaves it. The direct
    // connection hides it within the signal itself, not in a later event.
    connect(filter, &QelEventFilter::sFocusOut, filter, [list](QObject*) { list->hide(); }, Qt::DirectConnection);
}

// Sets the pen up from the edit panel, then creates the destination and the source board. Both get
// their mode before init, and they are linked after both have been initialised. The source view
// starts hidden, so the page first shows the destination alone.
void ImageBgRemoveWorkingPage::createBoards()
{
    WbDrawingController* drawing = WbDrawingController::instance();
    drawing->setPenWidth(ui->bg_edit_wd->getPenSize());
    drawing->setPenColors(QStringLiteral("#128CF1"), QStringLiteral("#128CF1"), 1);
    ui->board_wd->setObjectName(QStringLiteral("board_wd"));
    ui->srcImg_wd->hide();

    m_destBoard = new WbBoardController(this, QStringLiteral("destImg_wd"), false);
    m_destBoard->setBoardMode(2);
    // Makes the destination the board that the shared drawing controller works on; the destructor
    // takes it back if it is still set.
    drawing->setBoardController(m_destBoard);
    m_destBoard->init();
    m_destBoard->setPaintInput(true);

    m_srcBoard = new WbBoardController(this, QStringLiteral("srcImg_wd"), true);
    m_srcBoard->setFinishNotice(false);
    m_srcBoard->setBoardMode(2);
    m_srcBoard->init();
    m_srcBoard->setPaintInput(false);
    m_srcBoard->setShowTransparencyGrid(false);
    m_destBoard->setSourceBoard(m_srcBoard);

    ui->board_wd->show();
    ui->destImg_wd->show();
    connectBoards();
}

void ImageBgRemoveWorkingPage::connectBoards()
{
    connect(m_destBoard, &WbBoardController::sFinishReplaceBg, this, &ImageBgRemoveWorkingPage::onFinishReplaceBg);
    // Used for both boards, so the size panel shows the value of the board that reported last.
    auto showSize = [this](QSize size) { ui->bg_size_wd->setEditSize(size); };
    connect(m_destBoard, &WbBoardController::sEfficientSize, this, showSize);
    connect(m_destBoard, &WbBoardController::sScribbleImgProcessing, this,
            &ImageBgRemoveWorkingPage::onScribbleImgProcessing);
    connect(m_srcBoard, &WbBoardController::sEfficientSize, this, showSize);
}

bool ImageBgRemoveWorkingPage::isSingleMode() const
{
    // An acquire load, so the mode can be read from another thread without a lock.
    return m_bSingleMode.loadAcquire() != 0;
}

// Registered requests are the ones stopWorkerThreads later takes and deletes; one that is not
// added here would not be aborted on quitting.
void ImageBgRemoveWorkingPage::addApiRequest(const QString& path, CPublicApi* request)
{
    m_requests.addWebRequest(path, request);
}

void ImageBgRemoveWorkingPage::batchRemoveInit(int callBackId, const QString& srcPath, bool isInit)
{
    if (!isSingleMode())
        emit sBatchRemoveInit(callBackId, srcPath, isInit);
}

// The mode is tested when the result arrives, not when the request was made, so a batch result
// that comes in after a switch to single mode is dropped.
void ImageBgRemoveWorkingPage::forwardBatchResult(int callBackId, QString srcPath, QString resultPath, int res,
                                                  QString errorInfo)
{
    if (!isSingleMode())
        emit sBatchRemoveResultChange(callBackId, srcPath, resultPath, res, errorInfo);
}
