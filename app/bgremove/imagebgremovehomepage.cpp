/*
 * Drives the start screen: it adapts its look to the category held in RemoveBg, leads back to the
 * main window's home and collects the files of a batch. The batch button asks the picker for files
 * and hands them to a dialog; the list that dialog commits leaves the page through sSelectFiles.
 * The picker is shared by all instances, while the dialog belongs to one page and is created on
 * first use.
 */
#include "bgremove/imagebgremovehomepage.h"

#include "ui_imagebgremovehomepage.h"

#include "analytics/ganalytics.h"
#include "backends/removebg.h"
#include "bgremove/batch_add_images_dlg.h"
#include "bgremove/single_remove_bg_home_page.h"
#include "shell/settings/imagesetting.h"
#include "shell/settings/storagepath.h"
#include "shell/windows/mainwindow.h"
#include "start_folder.h"
#include "utils.h"

#include <QDragEnterEvent>
#include <QFileDialog>
#include <QLabel>

namespace {

// A function-local static is built on first use, so a picker can be set before any page exists.
// The returned reference lets setFilesPicker replace it in place.
ImageBgRemoveHomePage::FilesPicker& filesPicker()
{
    static ImageBgRemoveHomePage::FilesPicker picker;
    return picker;
}

QStringList pickFiles(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    // An empty std::function means the system dialog; calling it unchecked would throw.
    if (filesPicker())
        return filesPicker()(parent, caption, folder, filter);
    return QFileDialog::getOpenFileNames(parent, caption, folder, filter);
}

} // namespace

ImageBgRemoveHomePage::ImageBgRemoveHomePage(QWidget* parent)
    : QFrame(parent)
    , ui(new Ui::ImageBgRemoveHomePage)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground, true);
    setAcceptDrops(true);

    // The badge sits on the button's left padding; a layout would stretch the button.
    auto* badge = new QLabel(ui->batchBtn);
    badge->setObjectName(QStringLiteral("label"));
    badge->setFixedSize(16, 16);
    badge->setScaledContents(true);
    // The page's own style sheet has no selector and so reaches its children; this one keeps the
    // badge transparent.
    badge->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
    badge->setPixmap(QPixmap(QStringLiteral(":/image/bg_remove/quality.png")));
    badge->move(12, 7);

    connect(ui->homeBtn, &QPushButton::clicked, this, &ImageBgRemoveHomePage::onHomeBtnClicked);
    connect(ui->batchBtn, &QPushButton::clicked, this, &ImageBgRemoveHomePage::onBatchBtnClicked);
    updateForHomeType(0);
}

ImageBgRemoveHomePage::~ImageBgRemoveHomePage()
{
    // Frees the struct of pointers only; the widgets are children of the page and go with the base
    // destructor.
    delete ui;
}

// Passing an empty picker brings the system dialog back.
void ImageBgRemoveHomePage::setFilesPicker(FilesPicker picker)
{
    filesPicker() = std::move(picker);
}

Single_remove_bg_home_page* ImageBgRemoveHomePage::singleHomePage() const
{
    return ui->single_image_wd;
}

// The argument is ignored: the category comes from RemoveBg, so homeType must be set before this
// call.
void ImageBgRemoveHomePage::updateForHomeType(int)
{
    const int homeType = RemoveBg::instance()->homeType;
    QString homeStyle = ui->homeBtn->styleSheet();
    if (homeType == RemoveBg::ChangeBackground || homeType == RemoveBg::GenerateBackground) {
        setStyleSheet(QStringLiteral("background:#F1F4F8;"));
        // The colour is swapped by exact text, here and in the other branch, so a sheet that
        // spaces or writes it differently stays unchanged.
        homeStyle.replace(QLatin1String("background: #EFF7FF"), QLatin1String("background: #FFFFFF"));
        // Within this branch the batch button is hidden for GenerateBackground.
        ui->batchBtn->setVisible(homeType == RemoveBg::ChangeBackground);
    } else {
        setStyleSheet(QStringLiteral("background:#FFFFFF;"));
        homeStyle.replace(QLatin1String("background: #FFFFFF"), QLatin1String("background: #EFF7FF"));
        ui->batchBtn->show();
    }
    ui->homeBtn->setStyleSheet(homeStyle);
    ui->single_image_wd->updateSamples();
    ui->single_image_wd->show();
    ui->batchBtn->setText(tr("Batch Background Remover"));
    ui->single_image_wd->setTitle();
}

void ImageBgRemoveHomePage::onHomeBtnClicked()
{
    if (MainWindow* home = MainWindow::instance())
        home->gotoHome();
}

void ImageBgRemoveHomePage::onBatchBtnClicked()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("batch_cutout_button"));
    if (RemoveBg::instance()->homeType == RemoveBg::ChangeBackground)
        GAnalytics::instance()->sendEvent(QStringLiteral("change_background_batch_remove_bg"));

    const QString folder = start_folder(ImageSetting::instance()->getOpenDir(), StoragePath::instance()->moviesPath());
    const QStringList files = pickFiles(
        this, tr("Choose"), folder,
        tr("Image Files") + QStringLiteral("(*.jpg *.jpeg *.png *.bmp *.webp *.tif *.tiff *.heic *.psd *.raw *.svg )"));
    // The first file's folder becomes the starting point of the next choice; a cancelled dialog
    // leaves the setting as it was.
    if (!files.isEmpty())
        ImageSetting::instance()->setOpenDir(file_dir(files.first()));
    // Created once and reused. Connecting again on every click would emit sSelectFiles several
    // times for one commit.
    if (!batchDialog) {
        batchDialog = new Batch_add_images_dlg(this);
        connect(batchDialog, &Batch_add_images_dlg::sCommitImages, this, &ImageBgRemoveHomePage::onCommitImages);
    }
    if (files.isEmpty())
        return;
    // Comes before addImages, so that the reset cannot act on the new files.
    batchDialog->reset();
    batchDialog->show();
    batchDialog->addImages(files);
}

void ImageBgRemoveHomePage::onCommitImages(QStringList images)
{
    emit sSelectFiles(images);
}

void ImageBgRemoveHomePage::dragEnterEvent(QDragEnterEvent* event)
{
    // Drops belong to the single page's zone, not to the top bar.
    event->ignore();
}

void ImageBgRemoveHomePage::dropEvent(QDropEvent* event)
{
    event->ignore();
}

void ImageBgRemoveHomePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Puts the form's texts back, so the button text and the title that are set in code must
        // be applied again after it.
        ui->retranslateUi(this);
        ui->batchBtn->setText(tr("Batch Background Remover"));
        ui->single_image_wd->setTitle();
        return;
    }
    QFrame::changeEvent(event);
}
