/*
 * Moves between picking and marking an image as the two child pages signal. setupUi connects the
 * on_ slots by object name, so renaming a child or a slot breaks the link without a compile error.
 */
#include "eraser/imageremovepage.h"

#include "ui_imageremovepage.h"

#include "shell/settings/controls.h"

#include <QCoreApplication>
#include <QKeyEvent>

ImageRemovePage::ImageRemovePage(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ImageRemovePage)
{
    ui->setupUi(this);
    ui->stackedWidget->setCurrentWidget(ui->removeImageHomePage);
}

ImageRemovePage::~ImageRemovePage()
{
    delete ui;
}

void ImageRemovePage::on_removeImageHomePage_sOpenFile(QString fileName)
{
    // The check runs before the switch, so a refused file leaves the home page showing.
    if (!ui->removeImageMarkPage->checkImageFile(fileName, false))
        return;
    ui->stackedWidget->setCurrentWidget(ui->removeImageMarkPage);
    ui->removeImageMarkPage->openImage(fileName);
}

void ImageRemovePage::on_removeImageMarkPage_sReturn()
{
    ui->removeImageMarkPage->clearMarks();
    ui->stackedWidget->setCurrentWidget(ui->removeImageHomePage);
}

void ImageRemovePage::cleanPage()
{
    ui->removeImageMarkPage->clearPage();
}

void ImageRemovePage::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // The modifier test is a mask, so Ctrl+Shift+Z also counts as undo.
        if (event->key() == Qt::Key_Z)
            emit Controls::instance()->undo();
        else if (event->key() == Qt::Key_Y)
            emit Controls::instance()->redo();
    }
}

void ImageRemovePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        return;
    }
    QWidget::changeEvent(event);
}
