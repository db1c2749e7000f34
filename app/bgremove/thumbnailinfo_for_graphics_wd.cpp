#include "bgremove/thumbnailinfo_for_graphics_wd.h"
#include "ui_thumbnailinfo_for_graphics_wd.h"

#include "analytics/ganalytics.h"
#include "shell/widgets/shell_utils.h"

#include <QEvent>

namespace {
// The button's text keeps this much room free inside the button.
constexpr int kButtonTextPadding = 14;
}

Thumbnailinfo_for_graphics_wd::Thumbnailinfo_for_graphics_wd(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::Thumbnailinfo_for_graphics_wd)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground, true);
    connect(ui->tryBtn, &QToolButton::clicked, this, &Thumbnailinfo_for_graphics_wd::onTryAgain);
}

Thumbnailinfo_for_graphics_wd::~Thumbnailinfo_for_graphics_wd()
{
    delete ui;
}

QLabel* Thumbnailinfo_for_graphics_wd::titleLabel() const
{
    return ui->title_lab;
}

QToolButton* Thumbnailinfo_for_graphics_wd::actionButton() const
{
    return ui->tryBtn;
}

void Thumbnailinfo_for_graphics_wd::setFailure(int code, int layout)
{
    m_code = code;
    m_layout = layout;
    applyFailure();
}

void Thumbnailinfo_for_graphics_wd::applyFailure()
{
    QString label = tr("<font color='#FFFFFF' style='line-height:1.5;'>Failed.</font><br/>"
                       "<font color='#FF5555'>[Error %1]</font>")
                        .arg(m_code);
    QString button = tr("Try again");
    if (m_layout == 2 || m_layout == 5) {
        button = tr("Report");
    } else if (m_layout == 6) {
        label = tr("Portrait not detected.");
        button = tr("Re-upload");
    }
    ui->title_lab->setText(label);
    const int width = std::max(ui->tryBtn->minimumWidth(), ui->tryBtn->width()) - kButtonTextPadding;
    ui->tryBtn->setText(wrap_text_to_width(button, ui->tryBtn->font(), width));
    ui->tryBtn->show();
}

void Thumbnailinfo_for_graphics_wd::showProgress(int percent)
{
    ui->title_lab->setText(tr("<font color='#FFFFFF' style='line-height:1.5; font-size:14px'></font><br/>"
                              "<font color='#FFFFFF'>%1%</font>")
                               .arg(percent));
    ui->tryBtn->hide();
}

void Thumbnailinfo_for_graphics_wd::onTryAgain()
{
    switch (m_layout) {
    case 0:
        GAnalytics::instance()->sendEvent(QStringLiteral("cutout_api_tryagain_batch"));
        emit sTyrAgain(true, false, true);
        break;
    case 1:
        GAnalytics::instance()->sendEvent(QStringLiteral("cutout_api_tryagain_batch"));
        emit sTyrAgain(false, false, true);
        break;
    case 6:
        emit sReUpload();
        break;
    default:
        emit sReport();
        break;
    }
}

void Thumbnailinfo_for_graphics_wd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        if (!ui->tryBtn->isHidden())
            applyFailure();
    }
    QWidget::changeEvent(event);
}
