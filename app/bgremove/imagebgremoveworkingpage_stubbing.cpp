// The stress-test hook of the working page.
#include "bgremove/imagebgremoveworkingpage.h"
#include "ui_imagebgremoveworkingpage.h"

#include "bgremove/stubbing.h"
#include "shell/settings/runningstate.h"

// Shows the stress-test controls when the running state has stubMode set; otherwise it hides them
// and leaves their button unconnected. A click creates the stubbing window on first use and brings
// it to the front. Files it emits go through the page's ordinary onOpenFile, and sStubbComplete
// reports back to it.
void ImageBgRemoveWorkingPage::initStressTest()
{
    if (!RunningState::instance()->stubMode) {
        ui->widget_ceshi->hide();
        return;
    }
    ui->widget_ceshi->show();
    connect(ui->stubbBtn, &QPushButton::clicked, this, &ImageBgRemoveWorkingPage::onStubbing);
}

void ImageBgRemoveWorkingPage::onStubbing()
{
    if (!m_stubbing)
        m_stubbing.reset(new stubbing(nullptr));
    // This runs on each click, so UniqueConnection keeps one emitted file from being opened
    // several times.
    connect(m_stubbing.get(), &stubbing::sStubbFile, this, &ImageBgRemoveWorkingPage::onStubbFIle,
            Qt::UniqueConnection);
    connect(this, &ImageBgRemoveWorkingPage::sStubbComplete, m_stubbing.get(), &stubbing::onComplete,
            Qt::UniqueConnection);
    m_stubbing->show();
    m_stubbing->raise();
    m_stubbing->activateWindow();
}

void ImageBgRemoveWorkingPage::onStubbFIle(QString file)
{
    onOpenFile(file, true);
}

stubbing* ImageBgRemoveWorkingPage::stressTestWindow() const
{
    return m_stubbing.get();
}
