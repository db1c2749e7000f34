/*
 * Covers an import tile with its name and close button while the pointer is on it. An invalid
 * image is treated differently: its message shows as soon as the info is set and stays when the
 * pointer leaves. Closing only sends the tile's index; removing the tile is left to the receiver.
 */
#include "bgremove/thumbnailinfo_wd.h"

#include "ui_thumbnailinfo_wd.h"

#include <QFileInfo>

ThumbnailInfo_wd::ThumbnailInfo_wd(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ThumbnailInfo_wd)
{
    ui->setupUi(this);
    setFixedSize(108, 108);
    // The dark background reaches the text browser only; the tile's picture
    // stays clear while the name is hidden.
    setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 204);"));
    ui->close_btn->hide();
    ui->info_bw->hide();
    ui->widget->hide();
    ui->logo_lab->hide();
    connect(ui->close_btn, &QPushButton::clicked, this, &ThumbnailInfo_wd::onCloseClicked);
}

ThumbnailInfo_wd::~ThumbnailInfo_wd()
{
    delete ui;
}

QString ThumbnailInfo_wd::shortName(const QString& name)
{
    if (name.size() <= 56)
        return name;
    // The two halves make 56 characters, and the stars replace the first six of the right half.
    // The result is thus 56 long whatever the input; a name of 57 loses seven characters, and the
    // ending with the file extension is kept.
    QString cut = name.left(28) + name.right(28);
    return cut.replace(28, 6, QStringLiteral("******"));
}

void ThumbnailInfo_wd::setInfo(const ThumbnailInfo& info)
{
    m_info = info;
    // Where no file name can be taken from the path, the whole text is shown.
    const QString name = shortName(QFileInfo(info.path).fileName().isEmpty() ? info.path
                                                                             : QFileInfo(info.path).fileName());
    // The text goes into HTML, so characters such as < and & must be escaped. This comes after
    // shortening, which could otherwise cut an entity in two.
    const QString escaped = name.toHtmlEscaped();
    ui->info_bw->setHtml(
        QStringLiteral("<style> p { line-height:0.9; word-break: break-word;} </style> <p>%1</p>").arg(escaped));
    // Any value but 0 counts as invalid, including the default -1.
    if (info.valid != 0) {
        ui->info_bw->setHtml(
            QStringLiteral("<style> p { line-height:0.9; word-break: break-word;text-align:center;} </style> <p>%1</p>")
                .arg(escaped));
        ui->info_bw->show();
        ui->close_wd->setAttribute(Qt::WA_StyledBackground, true);
        ui->close_wd->setStyleSheet(QStringLiteral("QWidget#close_wd{background:rgba(0, 0, 0, 0.8);}"));
        ui->close_wd->show();
        show();
    } else {
        ui->close_wd->hide();
    }
}

void ThumbnailInfo_wd::setInfoVisible(bool visible)
{
    ui->close_btn->setVisible(visible);
    ui->info_bw->setVisible(visible);
    ui->close_wd->setVisible(visible);
}

void ThumbnailInfo_wd::onCloseClicked()
{
    // Sends the last index set, so the owner has to renumber the tiles when their order changes.
    emit sCloseThumbnail(m_index);
}

void ThumbnailInfo_wd::enterEvent(QEvent* event)
{
    setInfoVisible(true);
    QWidget::enterEvent(event);
}

void ThumbnailInfo_wd::leaveEvent(QEvent* event)
{
    ui->close_btn->hide();
    // Only a valid image loses its text here; the close button goes in both cases.
    if (m_info.valid == 0) {
        ui->info_bw->hide();
        ui->close_wd->hide();
    }
    QWidget::leaveEvent(event);
}
