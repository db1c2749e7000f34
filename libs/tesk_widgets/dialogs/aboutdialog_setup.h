#ifndef TESK_WIDGETS_ABOUTDIALOG_SETUP_H
#define TESK_WIDGETS_ABOUTDIALOG_SETUP_H

// Construction and retranslation shared by the two about boxes, whose forms
// differ only in measures and styles. Internal to the library.

#include "basedialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>

template <typename Form>
void about_dialog_setup(BaseDialog* dialog, Form* form, QFrame* contentFrame)
{
    dialog->setNeedESC(true);
    dialog->showCaption(false);
    dialog->enableCaptionCanMove(true);
    // With the caption hidden this only sizes the drag zone: the whole box.
    dialog->setCaptionHeight(365);
    form->setupUi(contentFrame);
    dialog->useFrameSize();
    dialog->setBorderRadius(16);
}

// True when the event was a language change and has been handled.
template <typename Form>
bool about_dialog_retranslate(QEvent* event, BaseDialog* dialog, Form* form)
{
    if (event->type() != QEvent::LanguageChange)
        return false;
    form->label_3->setText(QCoreApplication::translate(dialog->metaObject()->className(), "Version:"));
    form->label_4->setText(QCoreApplication::translate(dialog->metaObject()->className(), "Updated: "));
    form->checkUpdateBtn->setText(
        QCoreApplication::translate(dialog->metaObject()->className(), "Check for Updates >"));
    QCoreApplication::processEvents();
    return true;
}

#endif // TESK_WIDGETS_ABOUTDIALOG_SETUP_H
