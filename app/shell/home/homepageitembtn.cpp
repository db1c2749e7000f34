/*
 * Runs a tile that swaps between a normal and a hover look. The setters mostly store texts and
 * picture paths, and an event filter on the inner widget_all applies them as the pointer enters,
 * leaves or presses. The form has two pages, and setTitle picks the one in use, so it has to run
 * before setImage. The two looks restyle the widgets of the old page, while the enter button
 * follows the pointer over the whole tile.
 */
#include "shell/home/homepageitembtn.h"

#include "ui_homepageitembtn.h"

#include <QEvent>

HomePageItemBtn::HomePageItemBtn(QWidget* parent)
    : StdWidget(parent)
    , ui(new Ui::HomePageItemBtn)
{
    ui->setupUi(this);
    // Gives the caption its normal look before the first Enter or Leave event has arrived.
    applyNormalCaptionStyles();
    ui->widget_all->installEventFilter(this);
    connect(ui->enterBtn, &QPushButton::clicked, this, &StdWidget::sClicked);
}

HomePageItemBtn::~HomePageItemBtn()
{
    delete ui;
}

QString HomePageItemBtn::pictureStyle(const QString& path)
{
    return QStringLiteral("border-radius:0px;border-image:url(%1);background:transparent;").arg(path);
}

void HomePageItemBtn::setTitle(const QString& title, bool newPage)
{
    m_title = title;
    if (newPage) {
        ui->stackedWidget->setCurrentWidget(ui->pageNew);
        ui->labName->setText(title);
    } else {
        ui->stackedWidget->setCurrentWidget(ui->pageOld);
        ui->label_text->setText(title);
        // The arrow belongs to the hover look, so it starts hidden.
        ui->label_arrow->hide();
    }
}

void HomePageItemBtn::setHoverText(const QString& text)
{
    // An empty text falls back to a translated default. Until this has been called m_hoverText is
    // empty, and the hover caption would be blank.
    m_hoverText = text.isEmpty() ? tr("Start Now") : text;
}

void HomePageItemBtn::setImage(const QString& path, const QSize& size)
{
    m_image = path;
    // A default QSize is invalid and leaves the size from the form alone.
    if (size.isValid())
        ui->label_icon->setFixedSize(size);
    // The target depends on the page showing now: called before setTitle, the picture could land
    // on the page that is then switched away.
    QLabel* picture = ui->stackedWidget->currentWidget() == ui->pageOld ? ui->label_icon : ui->labNewIcon;
    picture->setStyleSheet(pictureStyle(path));
}

void HomePageItemBtn::setHoverImage(const QString& path)
{
    // Stored for the next hover; the picture showing now does not change.
    m_hoverImage = path;
}

void HomePageItemBtn::setDefaultHoverColour(bool on)
{
    m_defaultHoverColour = on;
}

void HomePageItemBtn::enterEvent(QEvent* event)
{
    ui->enterBtn->setChecked(true);
    StdWidget::enterEvent(event);
}

void HomePageItemBtn::leaveEvent(QEvent* event)
{
    ui->enterBtn->setChecked(false);
    StdWidget::leaveEvent(event);
}

bool HomePageItemBtn::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->widget_all) {
        switch (event->type()) {
        case QEvent::Enter:
            applyHoverLook();
            break;
        case QEvent::Leave:
        // A press drops the hover look at once, and it stays off until the pointer leaves
        // widget_all and enters it again.
        case QEvent::MouseButtonPress:
            applyNormalLook();
            break;
        default:
            break;
        }
    }
    // The filter adds its styling and leaves the decision whether the event goes on to the base
    // class.
    return StdWidget::eventFilter(watched, event);
}

void HomePageItemBtn::applyHoverLook()
{
    m_hoverLook = true;
    ui->label_icon->setStyleSheet(pictureStyle(m_hoverImage));
    ui->widget_text->setStyleSheet(
        QStringLiteral("QWidget#widget_text{background:%1;border-top-left-radius:0px;border-top-right-radius:0px;"
                       "border-bottom-left-radius:8px;border-bottom-right-radius:8px;}")
            .arg(m_defaultHoverColour ? QStringLiteral("#128CF1") : QStringLiteral("#6989FF")));
    ui->label_text->setStyleSheet(QStringLiteral(
        "font-size:12px;color:#FFFFFF;font-weight:400;background:transparent;border:none;border-radius:0px;"));
    ui->label_text->setText(m_hoverText);
    ui->label_arrow->show();
    update();
}

void HomePageItemBtn::applyNormalLook()
{
    m_hoverLook = false;
    ui->label_icon->setStyleSheet(pictureStyle(m_image));
    applyNormalCaptionStyles();
    // The caption label serves both looks, so the title has to be put back from m_title after the
    // hover text replaced it.
    ui->label_text->setText(m_title);
    ui->label_arrow->hide();
    update();
}

void HomePageItemBtn::applyNormalCaptionStyles()
{
    ui->widget_text->setStyleSheet(QStringLiteral(
        "QWidget#widget_text{background:#FFFFFF;border:1px solid #F1F4F8;border-top:none;"
        "border-top-left-radius:0px;border-top-right-radius:0px;"
        "border-bottom-left-radius:8px;border-bottom-right-radius:8px;}"));
    ui->label_text->setStyleSheet(QStringLiteral(
        "font-size:14px;color:#797979;font-weight:400;background:transparent;border:none;border-radius:0px;"));
}
