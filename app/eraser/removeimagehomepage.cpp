/*
 * Takes an image path from the open dialog or from a drop and sends both through handOver, which
 * stores the folder and emits sOpenFile. A drag is vetted when it enters the page, and the drop
 * then uses its first entry. The title is read from the shared RemoveMark object, on its signal
 * and again after each retranslation.
 */
#include "eraser/removeimagehomepage.h"

#include "ui_removeimagehomepage.h"

#include "eraser/imagefilepicker.h"
#include "media/image_utils.h"
#include "shell/settings/config.h"
#include "shell/settings/storagepath.h"
#include "shell/windows/mainwindow.h"
#include "utils.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

RemoveImageHomePage::RemoveImageHomePage(QWidget* parent)
    : QFrame(parent)
    , ui(new Ui::RemoveImageHomePage)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground, true);
    setAcceptDrops(true);
    connect(ui->homeBtn, &QPushButton::clicked, this, &RemoveImageHomePage::onHomeBtnClicked);
    connect(RemoveMark::instance(), &RemoveMark::sSetHomeType, this, &RemoveImageHomePage::onSetHomeType);
}

RemoveImageHomePage::~RemoveImageHomePage()
{
    delete ui;
}

QString RemoveImageHomePage::dialogFilter()
{
    return tr("Image Files") + QStringLiteral("(*.jpg *.jpeg *.png *.bmp *.webp *.tif *.tiff *.heic *.psd *.raw *.svg )");
}

void RemoveImageHomePage::on_pushButton_clicked()
{
    QString folder = Config::instance()->getOpenImageDir();
    // The remembered folder may have been removed since, so the pictures folder stands in for it.
    if (!dir_exists(folder))
        folder = StoragePath::instance()->picturesPath();
    const QString path = pick_image_file(this, tr("Open file"), folder, dialogFilter());
    if (!path.isEmpty())
        handOver(path);
}

void RemoveImageHomePage::handOver(const QString& path)
{
    // The folder is stored before the signal goes out, so it is remembered even when the receiver
    // turns the file down.
    Config::instance()->setOpenImageDir(file_dir(path));
    emit sOpenFile(path);
}

void RemoveImageHomePage::onHomeBtnClicked()
{
    if (MainWindow* home = MainWindow::instance())
        home->gotoHome();
}

void RemoveImageHomePage::onSetHomeType(RemoveMark::RemoveMarkHomeType type)
{
    // The title is read from RemoveMark rather than derived from the type, so it must be set there
    // before the signal is emitted.
    Q_UNUSED(type)
    ui->titleLabel->setText(RemoveMark::instance()->title);
}

void RemoveImageHomePage::setZoneHighlighted(bool highlighted)
{
    ui->widget->setStyleSheet(highlighted
        ? QStringLiteral("QWidget#widget{background: #E9F4FD;border: 2px dashed #D2E4F4;border-radius: 5px;}")
        : QStringLiteral("QWidget#widget{background: #EFF7FF;border: 2px dashed #D2E4F4;border-radius: 5px;}"));
}

void RemoveImageHomePage::dragEnterEvent(QDragEnterEvent* event)
{
    // This accept is provisional: a later ignore() overrides it.
    event->acceptProposedAction();
    setZoneHighlighted(true);
    // Only local, supported image files may be dropped.
    if (!event->mimeData()->hasUrls() || event->mimeData()->urls().isEmpty()) {
        event->ignore();
        return;
    }
    for (const QUrl& url : event->mimeData()->urls()) {
        const QString path = url.toLocalFile();
        // toLocalFile is empty for a URL that is not a local file. One unsuitable entry refuses
        // the whole drag, so two images and a folder are turned away together.
        if (path.isEmpty() || QFileInfo(path).isDir() || !is_supported_image_file(path)) {
            event->ignore();
            return;
        }
    }
}

void RemoveImageHomePage::dragLeaveEvent(QDragLeaveEvent* event)
{
    setZoneHighlighted(false);
    QFrame::dragLeaveEvent(event);
}

void RemoveImageHomePage::dropEvent(QDropEvent* event)
{
    setZoneHighlighted(false);
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || urls.first().toLocalFile().isEmpty())
        return;
    // Further files are passed over: dropping three images opens the first.
    handOver(urls.first().toLocalFile());
}

void RemoveImageHomePage::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // With this page as the timer's context, the call is dropped if the page is destroyed within
    // the 20 ms.
    QTimer::singleShot(20, this, &RemoveImageHomePage::retranslate);
}

void RemoveImageHomePage::retranslate()
{
    ui->retranslateUi(this);
    // Must follow retranslateUi, which can put the form's own text back into the label.
    ui->titleLabel->setText(RemoveMark::instance()->title);
}

void RemoveImageHomePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QFrame::changeEvent(event);
}
