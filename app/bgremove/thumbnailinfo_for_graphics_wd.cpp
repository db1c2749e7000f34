/*
 * Turns a failure code and a layout number into a text and one button, or shows a percentage with
 * no button. The layout chosen by the owner decides both the button's caption and the signal its
 * click sends. Code and layout are kept, so the failure can be built again in another language.
 * Button size and top margin are worked out together to leave the title in place.
 */
#include "bgremove/thumbnailinfo_for_graphics_wd.h"
#include "ui_thumbnailinfo_for_graphics_wd.h"

#include "analytics/ganalytics.h"
#include "shell/widgets/shell_utils.h"

#include <QEvent>
#include <QFontMetrics>

#include <algorithm>

namespace {
// The button's text keeps this much room free inside the button.
constexpr int kButtonTextPadding = 14;
// Room above and below a wrapped text, and the button's size with one line.
constexpr int kButtonTextGap = 4;
constexpr int kButtonMinWidth = 88;
constexpr int kButtonMinHeight = 24;
// The gaps beside the button, and the room above the failure's title.
constexpr int kButtonSideGap = 4;
constexpr int kTopMargin = 24;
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

// Builds everything from m_code and m_layout, so it can run again at any time. Layouts 0 and 1
// keep the "Try again" caption and differ only in what the click asks for.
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
    setButtonText(button);
    ui->tryBtn->show();
}

// The button takes the cell's width before its text wraps at a word; a
// wrapped text gets the height of its lines, taken from the room above.
void Thumbnailinfo_for_graphics_wd::setButtonText(const QString& text)
{
    // The style sheet's font has to be applied before the text is measured with it.
    ui->tryBtn->ensurePolished();
    // In a cell 120 wide the room is 120 - 8 = 112 and the text wraps at 98. A text 50 wide would
    // need 64, so the minimum of 88 applies.
    const int room = width() - 2 * kButtonSideGap;
    const QString wrapped = wrap_text_to_width(text, ui->tryBtn->font(), room - kButtonTextPadding);
    const QSize textSize = QFontMetrics(ui->tryBtn->font()).size(0, wrapped);
    const int buttonWidth = std::min(room, std::max(kButtonMinWidth, textSize.width() + kButtonTextPadding));
    const int buttonHeight = std::max(kButtonMinHeight, textSize.height() + kButtonTextGap);
    ui->tryBtn->setText(wrapped);
    ui->tryBtn->setFixedSize(buttonWidth, buttonHeight);
    ui->verticalLayout_2->setContentsMargins(0, kTopMargin - (buttonHeight - kButtonMinHeight), 0, 0);
}

void Thumbnailinfo_for_graphics_wd::showProgress(int percent)
{
    ui->title_lab->setText(tr("<font color='#FFFFFF' style='line-height:1.5; font-size:14px'></font><br/>"
                              "<font color='#FFFFFF'>%1%</font>")
                               .arg(percent));
    // The hidden button also marks the progress state for changeEvent.
    ui->tryBtn->hide();
    // Puts back the full margin that a wrapped button may have reduced.
    ui->verticalLayout_2->setContentsMargins(0, kTopMargin, 0, 0);
}

void Thumbnailinfo_for_graphics_wd::onTryAgain()
{
    // Layout 0 asks for Mode II and layout 1 for Mode I, both as a retry rather than a start and
    // with the request signal wanted. Layouts 2 and 5 fall to the default and report.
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
        // During an export the button is hidden, and rebuilding the failure would bring back an
        // old error over the progress.
        if (!ui->tryBtn->isHidden())
            applyFailure();
    }
    QWidget::changeEvent(event);
}
