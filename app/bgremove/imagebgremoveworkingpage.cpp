#include "bgremove/imagebgremoveworkingpage.h"

#include "bgremove/imagebgremovehomepage.h"

#include <QStackedWidget>
#include <QVBoxLayout>

ImageBgRemoveWorkingPage::ImageBgRemoveWorkingPage(QWidget* parent)
    : QWidget(parent)
    , m_stack(new QStackedWidget(this))
    , m_homePage(new ImageBgRemoveHomePage)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
    m_homePage->setObjectName(QStringLiteral("imageBgRemoveHomePage"));
    m_stack->addWidget(m_homePage);
}

void ImageBgRemoveWorkingPage::initPageType(RemovePage page)
{
    m_homePage->updateForHomeType(page);
}

void ImageBgRemoveWorkingPage::onReturnToHomePage()
{
    m_stack->setCurrentWidget(m_homePage);
}
