/*
 * Shows one finished file as a row and turns clicks, keys and menu choices into signals that carry
 * the file's id; the list does the actual work. Play, location, copy and open requests pass
 * through request(), whether they come from a button, a double click or the menu. Because a
 * receiver may remove the row, those signals are emitted as the last step. The title's style sheet
 * is shared state: it shows a new file, a missing file or neither.
 */
#include "ui/downloadedoperatewd.h"
#include "ui_downloadedoperatewd.h"

#include "ui/downloadedmenu.h"
#include "ui/rownumber.h"

#include "theme/theme.h"
#include "theme/thememanager.h"

#include <utils.h>

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace {
// Asked for afresh at each use, so a row picks up a changed theme the next time it needs a colour
// or icon.
const Theme *theme()
{
    return ThemeManager::instance()->currentTheme();
}

// Lets a hidden widget keep its space in the layout, so the row does not shift when the hover
// buttons come and go.
void keepPlace(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}
} // namespace

// The parent is kept as m_list as well, since restyleList() works on its style sheet.
DownloadedOperateWd::DownloadedOperateWd(int fileId, QListWidgetItem *entry, QWidget *parent)
    : QWidget(parent), ui(new Ui::DownloadedOperateWd), m_fileId(fileId), m_entry(entry), m_list(parent)
{
    ui->setupUi(this);
    // Comes after setupUi(), which creates the two labels passed in.
    m_pictures = new RowPictures(ui->downloadedSnapshot, ui->downloadedFavicon, SnapshotFetch::FaviconIco, this);
    ui->downloadedLocationBtn->setToolTip(format_tooltip_text(tr("Open File Location")));
    ui->downloadedMoreBtn->setToolTip(format_tooltip_text(tr("More")));
    ui->downloadedQuality->hide();
    ui->downloadedSubtitle->hide();
    ui->downloadedDuration->hide();
    keepPlace(ui->downloadedLocationBtn);
    keepPlace(ui->downloadedMoreBtn);
    // A new row starts as if the mouse were elsewhere; enterEvent() shows the buttons.
    setHoverButtonsVisible(false);
    // The icon changes when the mouse is over the button itself, not just the row, so the buttons'
    // own events are watched in eventFilter().
    ui->downloadedLocationBtn->installEventFilter(this);
    ui->downloadedMoreBtn->installEventFilter(this);

    connect(ui->downloadedPlayBtn, &QPushButton::clicked, this, &DownloadedOperateWd::onPlay);
    connect(ui->downloadedLocationBtn, &QPushButton::clicked, this, &DownloadedOperateWd::onFileLocation);
    connect(ui->downloadedMoreBtn, &QPushButton::clicked, this, &DownloadedOperateWd::onMoreBtnClicked);
}

DownloadedOperateWd::~DownloadedOperateWd()
{
    delete ui;
}

void DownloadedOperateWd::setHoverButtonsVisible(bool visible)
{
    ui->downloadedPlayBtn->setVisible(visible);
    ui->downloadedLocationBtn->setVisible(visible);
    ui->downloadedMoreBtn->setVisible(visible);
}

// Writes the same style sheet as setFileMissing(), so the later of the two calls decides the
// colour.
void DownloadedOperateWd::setNew(bool isNew)
{
    ui->downloadedTitle->setStyleSheet(isNew ? QStringLiteral("color: %1;").arg(theme()->getThemeColor()) : QString());
}

void DownloadedOperateWd::setFileMissing(bool missing)
{
    // Remembered so that clearTitleStyle() keeps the grey of a missing file when the row is
    // clicked.
    m_fileMissing = missing;
    ui->downloadedTitle->setStyleSheet(missing ? QStringLiteral("color: #9C9C9C;") : QString());
}

// Using the row removes the colour of a new file.
void DownloadedOperateWd::clearTitleStyle()
{
    if (!m_fileMissing)
        ui->downloadedTitle->setStyleSheet(QString());
}

void DownloadedOperateWd::setIndexText(const QString &text) { ui->id_lab->setText(text); }
void DownloadedOperateWd::setIndexDigits(int digits) { fit_row_number(ui->id_lab, digits); }
QString DownloadedOperateWd::indexText() const { return ui->id_lab->text(); }
void DownloadedOperateWd::setDate(const QString &date) { ui->downloadedDateLabel->setText(date); }
void DownloadedOperateWd::setSize(const QString &size) { ui->downloadedSizeLabel->setText(size); }
void DownloadedOperateWd::setFormat(const QString &format) { ui->downloadedFormatLabel->setText(format.toUpper()); }
void DownloadedOperateWd::setQuality(const QString &quality) { ui->downloadedQuality->setText(quality); }
void DownloadedOperateWd::setQualityVisible(bool visible) { ui->downloadedQuality->setVisible(visible); }
void DownloadedOperateWd::setCcVisible(bool visible) { ui->downloadedSubtitle->setVisible(visible); }

void DownloadedOperateWd::setDuration(const QString &duration)
{
    // Records of earlier versions hold "00:00" for an unknown duration.
    const bool shown = !duration.isEmpty() && duration != QLatin1String("0:00") && duration != QLatin1String("00:00");
    // The order matters: the text sets the size, and the size sets the position. With a snapshot
    // 90 high and a label 16 high, the label goes to y = 74, flush with the bottom edge.
    ui->downloadedDuration->setText(duration);
    ui->downloadedDuration->setVisible(shown);
    ui->downloadedDuration->adjustSize();
    ui->downloadedDuration->move(0, ui->downloadedSnapshot->height() - ui->downloadedDuration->height());
}

// Titles come from the network: shown as plain text, escaped in the rich tool tip.
void DownloadedOperateWd::setTitle(const QString &title)
{
    // The full title is kept because the label may hold a shortened one, from which a wider row
    // could not restore the rest.
    m_title = title;
    ui->downloadedTitle->setToolTip(format_tooltip_text(title.toHtmlEscaped()));
    elideTitle();
}

void DownloadedOperateWd::elideTitle()
{
    // 470 pixels of the row are left to everything else: a row 1000 wide gives the title 530, and
    // one 400 wide gives 0 instead of -70.
    ui->downloadedTitle->setText(format_elide_text(m_title, ui->downloadedTitle->font(), qMax(0, width() - 470)));
}

void DownloadedOperateWd::setThumbnail(const QString &url) { m_pictures->setThumbnail(url); }
void DownloadedOperateWd::setFavicon(const QString &url) { m_pictures->setFavicon(url); }

// Setting the unchanged sheet again makes Qt work out the styles of the list and its children
// anew. A row without a list skips this.
void DownloadedOperateWd::restyleList()
{
    if (m_list)
        m_list->setStyleSheet(m_list->styleSheet());
}

// The list answers a row's request last: its answer may show a toast whose
// event loop lets the clean-up pass take this row (its file gone meanwhile).
void DownloadedOperateWd::request(void (DownloadedOperateWd::*signal)(int))
{
    clearTitleStyle();
    restyleList();
    emit(this->*signal)(m_fileId);
}

void DownloadedOperateWd::onPlay() { request(&DownloadedOperateWd::sPlayItem); }
void DownloadedOperateWd::onFileLocation() { request(&DownloadedOperateWd::sOpenFileLocation); }
void DownloadedOperateWd::onCopyLink() { request(&DownloadedOperateWd::sCopyLink); }
void DownloadedOperateWd::onOpenLinkInBrowser() { request(&DownloadedOperateWd::sOpenLinkInBrowser); }

void DownloadedOperateWd::onDelete()
{
    // Does not go through request(), so the title keeps its colour; the signal still comes last.
    restyleList();
    emit sRemoveItem(m_fileId);
}

void DownloadedOperateWd::onMoreBtnClicked()
{
    // A button's pos() is relative to its parent, hence the mapping through widget_2. The 9 pixels
    // added here are taken off again in onMenu(), so the menu starts at the button's own corner.
    QPoint pt = ui->widget_2->mapToGlobal(ui->downloadedMoreBtn->pos()) + QPoint(9, 9);
    if (window()->isMaximized())
        pt.rx() -= 186;
    onMenu(pt);
}

void DownloadedOperateWd::onMenu(QPoint pt)
{
    // Each opening makes a new menu. The row is its parent, but without the delete-on-close
    // attribute used menus would pile up until the row itself goes.
    auto *menu = new DownloadedMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // For a right click at (500, 300) this puts the corner at (491, 291), so the pointer is
    // already inside the menu.
    pt -= QPoint(9, 9);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // With a right edge of 1919 and a menu 200 wide, x = 1800 would reach 2000 and is pulled
        // back to 1719. The height is treated the same way.
        if (pt.x() + menu->width() > area.right())
            pt.setX(area.right() - menu->width());
        if (pt.y() + menu->height() > area.bottom())
            pt.setY(area.bottom() - menu->height());
    }
    menu->move(pt);
    menu->show();
    // The menu closes when it loses focus, so it must have it first.
    menu->setFocus();
    // Connecting after show() misses nothing: show() does not wait, and clicks are handled only
    // after this method has returned.
    connect(menu, &DownloadedMenu::sPlay, this, &DownloadedOperateWd::onPlay);
    connect(menu, &DownloadedMenu::sFileLocation, this, &DownloadedOperateWd::onFileLocation);
    connect(menu, &DownloadedMenu::sCopyLink, this, &DownloadedOperateWd::onCopyLink);
    connect(menu, &DownloadedMenu::sOpenLink, this, &DownloadedOperateWd::onOpenLinkInBrowser);
    connect(menu, &DownloadedMenu::sDelete, this, &DownloadedOperateWd::onDelete);
}

void DownloadedOperateWd::mousePressEvent(QMouseEvent *event)
{
    clearTitleStyle();
    emit sClickedItem(m_fileId);
    // The base handler leaves the press ignored, so Qt passes it on to the parent widget.
    QWidget::mousePressEvent(event);
}

void DownloadedOperateWd::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Taken here, not passed on: the row may be gone once played.
    event->accept();
    onPlay();
}

void DownloadedOperateWd::contextMenuEvent(QContextMenuEvent *event)
{
    QPoint pt = event->globalPos();
    // A maximized window shifts the menu 186 pixels left, as in onMoreBtnClicked().
    if (window()->isMaximized())
        pt.rx() -= 186;
    clearTitleStyle();
    emit sRightClickedItem(m_fileId);
    onMenu(pt);
}

void DownloadedOperateWd::keyPressEvent(QKeyEvent *event)
{
    // The base handler goes first because onDelete() may take the row away, after which no member
    // may be used.
    QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Delete)
        onDelete();
}

void DownloadedOperateWd::enterEvent(QEvent *event)
{
    setHoverButtonsVisible(true);
    QWidget::enterEvent(event);
}

void DownloadedOperateWd::leaveEvent(QEvent *event)
{
    setHoverButtonsVisible(false);
    QWidget::leaveEvent(event);
}

void DownloadedOperateWd::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The room for the title depends on the row's width, so it is shortened again from the full
    // text.
    elideTitle();
}

bool DownloadedOperateWd::eventFilter(QObject *watched, QEvent *event)
{
    const bool enter = event->type() == QEvent::Enter;
    // Only swaps icons and does not consume the event, so the button still gets its own Enter and
    // Leave. The hover picture depends on the theme; the normal one is fixed.
    if (enter || event->type() == QEvent::Leave) {
        if (watched == ui->downloadedLocationBtn)
            ui->downloadedLocationBtn->setIcon(QIcon(enter ? theme()->getThemeIconPath(QStringLiteral(":/image/folder_hover@2x.png"))
                                                           : QStringLiteral(":/image/folder@2x.png")));
        else if (watched == ui->downloadedMoreBtn)
            ui->downloadedMoreBtn->setIcon(QIcon(enter ? theme()->getThemeIconPath(QStringLiteral(":/image/downloaded_more_hover@2x.png"))
                                                       : QStringLiteral(":/image/downloaded_more@2x.png")));
    }
    return QWidget::eventFilter(watched, event);
}

// Everything shown comes from the record or the list (the number): nothing to redo.
void DownloadedOperateWd::onLanguageChangedNotify()
{
}
