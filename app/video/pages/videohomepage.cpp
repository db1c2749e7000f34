/*
 * Runs a tool's landing page: a file arrives from the dialog or from a drop, and both routes meet
 * in openFile, which stores the folder and then emits sOpenFile. The subclass supplies the filter,
 * the folder memory, the drop check and the texts through pure virtual methods. The constructor
 * calls none of them, because the subclass part does not exist yet at that point; its texts
 * therefore appear once retranslate runs.
 */
#include "video/pages/videohomepage.h"
#include "ui_videohomepage.h"

#include "shell/windows/mainwindow.h"
#include "shell/settings/storagepath.h"
#include "dialogs/autoclosefloattip.h"
#include "start_folder.h"
#include "utils.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QMimeData>

VideoHomePage::VideoHomePage(const char* pageName, const char* dropAreaName, QWidget* parent)
    : QFrame(parent)
    , ui(new Ui::VideoHomePage)
{
    ui->setupUi(this);
    setObjectName(QLatin1String(pageName));
    // The new name must be set before setDropAreaStyle, which builds its style selector from it.
    ui->centWd->setObjectName(QLatin1String(dropAreaName));
    ui->centWd->setAttribute(Qt::WA_StyledBackground, true);
    setDropAreaStyle(false);
    ui->homeBtn->setIcon(QIcon(QStringLiteral(":/image/home_2x.png")));
    ui->homeBtn->installEventFilter(this);
    connect(ui->homeBtn, &QPushButton::clicked, this, &VideoHomePage::onHomeBtnClicked);
    setAcceptDrops(true);
}

VideoHomePage::~VideoHomePage()
{
    delete ui;
}

void VideoHomePage::setDropAreaStyle(bool dragOver)
{
    // The selector names this one widget, so child widgets do not pick up the border. With the
    // name "area" and dragOver true it begins "#area { background: #E9F4FD;".
    ui->centWd->setStyleSheet(QStringLiteral("#%1 { background: %2; border: 2px dashed #D2E4F4; border-radius: 5px; }")
                                  .arg(ui->centWd->objectName(), dragOver ? QStringLiteral("#E9F4FD")
                                                                          : QStringLiteral("#EFF7FF")));
}

void VideoHomePage::retranslate()
{
    // The form's own texts go in first, so applyTexts can replace them with the tool's; the other
    // order would lose the tool's wording.
    ui->retranslateUi(this);
    applyTexts();
}

void VideoHomePage::toast(const QString& text)
{
    AutoCloseFloatTip::message(window(), text, true, 2000);
}

void VideoHomePage::onHomeBtnClicked()
{
    if (MainWindow* home = MainWindow::instance())
        home->gotoHome();
}

void VideoHomePage::on_pushButton_clicked()
{
    const QString folder = start_folder(rememberedFolder(), StoragePath::instance()->moviesPath());
    // A cancelled dialog gives an empty path, and then neither the folder nor the signal is
    // touched.
    const QString path = QFileDialog::getOpenFileName(this, tr("Open file"), folder, dialogFilter());
    if (path.isEmpty())
        return;
    openFile(path);
}

void VideoHomePage::openFile(const QString& path)
{
    rememberFolder(file_dir(path));
    emit sOpenFile(path);
}

void VideoHomePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QFrame::changeEvent(event);
}

void VideoHomePage::dragEnterEvent(QDragEnterEvent* event)
{
    // The drag is accepted whatever it carries; dropEvent examines the content.
    event->acceptProposedAction();
    setDropAreaStyle(true);
}

void VideoHomePage::dragLeaveEvent(QDragLeaveEvent* event)
{
    QFrame::dragLeaveEvent(event);
    setDropAreaStyle(false);
}

void VideoHomePage::dropEvent(QDropEvent* event)
{
    // Qt sends no leave event after a drop, so the highlight is cleared here, ahead of the early
    // returns.
    setDropAreaStyle(false);
    const QList<QUrl> urls = event->mimeData() ? event->mimeData()->urls() : QList<QUrl>();
    if (urls.isEmpty())
        return;
    // Only the first of several files is taken. A URL that is not a local file yields an empty
    // path and is ignored.
    const QString path = urls.first().toLocalFile();
    if (path.isEmpty() || !acceptsDrop(path))
        return;
    event->acceptProposedAction();
    openFile(path);
}

bool VideoHomePage::eventFilter(QObject* watched, QEvent* event)
{
    // The filter just swaps the icon and passes the event on, so the button still handles it.
    if (watched == ui->homeBtn && (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
        ui->homeBtn->setIcon(QIcon(event->type() == QEvent::Enter ? QStringLiteral(":/image/home_h.png")
                                                                   : QStringLiteral(":/image/home_2x.png")));
    return QFrame::eventFilter(watched, event);
}
