/*
 * Fills the home page with its erase tiles, rows of tool buttons and large second tiles, and turns
 * their clicks into signals, analytics events or a request form. The constructor only loads the
 * form and queues deferredSetup, which connects, builds and labels the tiles. The builders first
 * fill lists of entries, each with an untranslated title, the look and the action to run, then
 * make one widget per entry. retranslateTiles sets the visible texts from the untranslated titles,
 * both after building and at each language change. Tools with a badge all lead to one request
 * dialog.
 */
#include "shell/home/homepage.h"

#include "ui_homepage.h"

#include "analytics/ganalytics.h"
#include "shell/home/homepagesecondbtn.h"
#include "shell/home/imagenewfunctiondialog.h"
#include "shell/widgets/shell_utils.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

const QSize kMoreToolSize(268, 48);
const QSize kSecondTileSize(405, 120);
// What a button's 268 pixels leave after the 48 before the title and the 12 of padding on the
// right.
const int kMoreToolTextWidth = 208;
// Where a More Tools title starts: left padding, icon and the gap after it.
const int kMoreToolTextStart = 12 + 28 + 8;
const int kBadgeGap = 4;
// An announced tool's badge: a small label in its button's top-right corner.
const char kSoonBadgeStyle[] =
    "QLabel#soonBadge{background:#FF7A45;color:#FFFFFF;font-size:9px;font-weight:600;padding:0px 4px;"
    "border-top-right-radius:8px;border-bottom-left-radius:8px;}";

const char kSecondNormalStyle[] = "QWidget#widget_all{border-radius:8px;background:#FFFFFF;}";
const char kSecondHoverStyle[] = "QWidget#widget_all{border-radius:8px;background:#FFFFFF;border:1px solid %1;}";
// %1 and %2 are the background and icon at rest, %3 and %4 those under the mouse or when checked.
const char kArrowButtonStyle[] =
    "QPushButton{border:none;border-radius:12px;background:%1;icon:url(%2);}"
    "QPushButton:hover,QPushButton:checked{background:%3;icon:url(%4);}";

void sendEvent(const char* name)
{
    GAnalytics::instance()->sendEvent(QString::fromLatin1(name));
}

} // namespace

// The queued call has the page as its context, so it is dropped if the page is destroyed before
// the event loop gets to it.
HomePage::HomePage(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::HomePage)
{
    ui->setupUi(this);
    // The tiles need their final container widths, known once the home
    // window has been shown.
    QTimer::singleShot(0, this, [this] { deferredSetup(); });
}

HomePage::~HomePage()
{
    delete ui;
}

// Meant to run once: a second run would connect the erase tiles again, and each click would then
// emit its signal twice. The final retranslateTiles comes after both builders because it looks up
// the widgets they made.
void HomePage::deferredSetup()
{
    connectEraseTiles();
    ui->scrollArea->setWidgetResizable(true);
    ui->scrollArea->viewport()->setAutoFillBackground(false);
    ui->scrollAreaWidgetContents->setAutoFillBackground(false);
    buildMoreTools();
    buildSecondTiles();
    retranslateTiles();
}

void HomePage::connectEraseTiles()
{
    connect(ui->eraseBtn, &StdWidget::sClicked, this, &HomePage::onEraseGeneral);
    connect(ui->eraseBtn->batchButton(), &QPushButton::clicked, this, &HomePage::onEraseGeneral);

    const struct {
        HomePageItemBtn* tile;
        RemoveMark::RemoveMarkHomeType type;
        const char* event;
    } tiles[] = {
        {ui->eraseWatermarkBtn, RemoveMark::Watermark, "home_erase_watermark"},
        {ui->eraseTextBtn, RemoveMark::Text, "home_erase_text"},
        {ui->erasePeopleBtn, RemoveMark::People, "home_erase_people"},
        {ui->eraseObjectBtn, RemoveMark::Object, "home_erase_object"},
    };
    for (const auto& t : tiles) {
        // The lambda outlives the local table, so it captures copies. The event pointer stays
        // valid because it points to a string literal.
        const RemoveMark::RemoveMarkHomeType type = t.type;
        const char* event = t.event;
        connect(t.tile, &StdWidget::sClicked, this, [this, type, event] {
            emit sImageRemoveMark(type);
            sendEvent(event);
        });
    }
}

void HomePage::onEraseGeneral()
{
    // repaint draws the tile at once, before the signal's receivers get to run; update would only
    // queue the drawing.
    ui->eraseBtn->repaint();
    emit sImageRemoveMark(RemoveMark::Watermark);
    sendEvent("home_erase_general");
}

void HomePage::fillMoreToolEntries()
{
    m_moreTools.clear();
    const auto entry = [this](const char* source, const char* icon, const char* hoverIcon, const char* badge,
                              std::function<void()> action) {
        MoreToolEntry e;
        // The source text is kept beside its translation because a later language change has to
        // start from it again. Callers wrap it in QT_TR_NOOP, since the translation tools cannot
        // pick up a text that reaches tr as a variable.
        e.sourceTitle = QString::fromLatin1(source);
        e.title = tr(source);
        e.icon = QString::fromLatin1(icon);
        e.hoverIcon = QString::fromLatin1(hoverIcon);
        e.badge = QString::fromLatin1(badge);
        e.action = std::move(action);
        m_moreTools.append(e);
    };
    // Stored untranslated; retranslateTiles looks it up. An entry with an empty badge gets no
    // label at all.
    const char* upcoming = QT_TR_NOOP("SOON");
    entry(QT_TR_NOOP("Add Watermark to Image"), ":/image/home/image_VX_add_n.png", ":/image/home/image_VX_add_h.png",
          "", [this] { onAddWaterMarkBtn_Image(); });
    entry(QT_TR_NOOP("Add Watermark to Video"), ":/image/home/video_VX_add_n.png", ":/image/home/video_VX_add_h.png",
          "", [this] { onAddWaterMarkBtn_Video(); });
    entry(QT_TR_NOOP("Replace Unwanted Items"), ":/image/home/erase_VX_n.png", ":/image/home/erase_VX_h.png",
          upcoming, [this] { onReplaceUnwantedItemsBtn(); });
    entry(QT_TR_NOOP("AI Image Enhancer"), ":/image/home/enhancer_VX_n.png", ":/image/home/enhancer_VX_h.png",
          upcoming, [this] { onEnhancerBtn(); });
    entry(QT_TR_NOOP("AI Photo Colorizer"), ":/image/home/ai_VX_colorizer_n.png",
          ":/image/home/ai_VX_colorizer_h.png", upcoming, [this] { onAIPhotoColorizerBtn(); });
}

void HomePage::buildMoreTools()
{
    // Drop the rows of an earlier build (their buttons go with them).
    for (;;) {
        // Rows are the widgets here that are not buttons. Deleting one also deletes children that
        // are in the list just searched, so the search starts afresh after each deletion.
        QWidget* stale = nullptr;
        for (QWidget* w : ui->widget_moreToolBtn->findChildren<QWidget*>()) {
            if (!qobject_cast<QPushButton*>(w)) {
                stale = w;
                break;
            }
        }
        if (!stale)
            break;
        delete stale;
    }

    fillMoreToolEntries();

    QList<QPushButton*> buttons;
    for (MoreToolEntry& e : m_moreTools) {
        // The page is only the first parent. Adding the button to a row's layout moves it into
        // that row, which is why deleting the row later deletes the button too.
        auto* button = new QPushButton(e.title, this);
        button->setFixedSize(kMoreToolSize);
        button->setStyleSheet(
            QStringLiteral("QPushButton{background:#FFFFFF;border-radius:8px;icon:url(%1);icon-size:28px 28px;"
                           "padding:4px 12px;text-align:left;color:#101417;font-size:14px;font-weight:400;"
                           "line-height:1px;}"
                           "QPushButton:hover,QPushButton:checked{color:#6989FF;icon:url(%2);}")
                .arg(e.icon, e.hoverIcon));
        if (!e.badge.isEmpty()) {
            // The label is still without text, size and place; retranslateTiles sets all three, as
            // they depend on the language.
            auto* badge = new QLabel(button);
            badge->setObjectName(QStringLiteral("soonBadge"));
            badge->setStyleSheet(QString::fromLatin1(kSoonBadgeStyle));
            badge->setAlignment(Qt::AlignCenter);
            badge->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        // The click handler holds its own copy of the action, so it does not depend on the entry
        // staying in m_moreTools.
        const std::function<void()> action = e.action;
        connect(button, &QPushButton::clicked, this, [action] { action(); });
        // e is a reference into m_moreTools, so retranslateTiles finds the button through its
        // entry.
        e.button = button;
        buttons.append(button);
    }

    // Flow the buttons into left-aligned rows as wide as the container.
    auto* rows = ui->widget_moreToolBtn->layout();
    const auto newRow = [this, rows] {
        auto* row = new QWidget(ui->widget_moreToolBtn);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(16);
        rows->addWidget(row);
        return layout;
    };
    const int available = qMax(ui->widget_moreToolBtn->width(), ui->widget_moreToolBtn->minimumWidth());
    QHBoxLayout* row = newRow();
    int used = 0;
    for (QPushButton* button : buttons) {
        // With 900 pixels available, buttons of 268 add up to 268, 536 and 804; the fourth would
        // make 1072, so it opens a new row and used restarts at 268.
        used += button->width();
        if (used >= available) {
            row = newRow();
            used = button->width();
        }
        row->addWidget(button);
    }
    // The last row gets a spacer only if one more button would still have fitted. Two buttons in
    // 900 pixels give 536 + 268 = 804, so the spacer takes the slack and keeps them to the left.
    if (!buttons.isEmpty() && used + buttons.last()->width() < available)
        row->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));

    retranslateTiles();
}

void HomePage::fillSecondTileEntries()
{
    m_secondTiles.clear();
    const auto entry = [this](const char* source, const char* picture, const char* colour, const char* normalBg,
                              const char* normalIcon, const char* hoverBg, std::function<void()> action) {
        SecondTileEntry e;
        e.sourceTitle = QString::fromLatin1(source);
        e.title = tr(source);
        e.picture = QString::fromLatin1(picture);
        // The four values are put in together, in the order of the style's marks. The white arrow
        // shown on hover is the same for each tile.
        e.buttonStyle = QString::fromLatin1(kArrowButtonStyle)
                            .arg(QLatin1String(normalBg), QLatin1String(normalIcon), QLatin1String(hoverBg),
                                 QStringLiteral(":/image/home/white_arrow.png"));
        e.normalStyle = QString::fromLatin1(kSecondNormalStyle);
        e.hoverStyle = QString::fromLatin1(kSecondHoverStyle).arg(QLatin1String(colour));
        e.action = std::move(action);
        m_secondTiles.append(e);
    };
    entry(QT_TR_NOOP("Video Watermark Remover"), ":/image/home/video_erase_bg.png", "#128CF1", "#E5EFFF",
          ":/image/home/right_blue.png", "#257FFF", [this] { onVideoEraserBtn(); });
    entry(QT_TR_NOOP("Tiktok Logo Remover"), ":/image/home/tiktok_erase_bg.png", "#FF004E", "#FFECF2",
          ":/image/home/right_red.png", "#FF004E", [this] { onTiktokEraserBtn(); });
}

void HomePage::buildSecondTiles()
{
    // Unlike buildMoreTools, this removes no earlier widgets, so another call would add a second
    // set of tiles.
    fillSecondTileEntries();
    const int available = qMax(ui->widget_second->width(), ui->widget_second->minimumWidth());
    int rowIndex = 0;
    int column = 0;
    int used = 0;
    for (const SecondTileEntry& e : qAsConst(m_secondTiles)) {
        auto* tile = new HomePageSecondBtn(ui->widget_second);
        tile->setFixedSize(kSecondTileSize);
        tile->setTitle(e.title, e.sourceTitle);
        tile->setPicture(e.picture);
        tile->setButtonStyle(e.buttonStyle);
        tile->setFrameStyles(e.normalStyle, e.hoverStyle);
        const std::function<void()> action = e.action;
        connect(tile->pushButton(), &QPushButton::clicked, this, [action] { action(); });
        // Two tiles of 405 need 810 pixels: at 900 available they share row 0, while at 800 the
        // second goes to row 1, column 0, and the next free column is 1.
        used += tile->width();
        if (used < available) {
            ui->gridLayout->addWidget(tile, rowIndex, column++);
        } else {
            ++rowIndex;
            ui->gridLayout->addWidget(tile, rowIndex, 0);
            column = 1;
            used = tile->width();
        }
    }
}

// Can be called at any time after setupUi: before the tiles are built, the loops over the tools
// and second tiles find nothing to do.
void HomePage::retranslateTiles()
{
    HomePageMainBtn* erase = ui->eraseBtn;
    erase->setBackgroundImage(QStringLiteral(":/image/home/erase_bg.png"));
    erase->setTitleIndent(40);
    erase->setTitleIcon(QStringLiteral(":/image/home/ai2.png"));
    erase->setTitle(tr("Erase Unwanted Items"));
    erase->setButtonText(tr("Erase Now"), false);
    erase->setButtonIcon(QStringLiteral(":/image/home/right_purple.png"),
                         QStringLiteral("QPushButton{padding:2px 22px;border-radius:16px;font-size:14px;"
                                        "font-weight:460;line-height:22px;text-align:left;color:#4970FF;"
                                        "background:#FFFFFF;border:none;}"));
    erase->setButtonIndent(40);
    erase->adjustButtonWidths();

    const struct {
        HomePageItemBtn* tile;
        const char* title;
        const char* image;
        const char* hoverImage;
    } tiles[] = {
        {ui->eraseWatermarkBtn, QT_TR_NOOP("Watermark"), ":/image/home/erase_watermark.png",
         ":/image/home/erase_watermark_h.png"},
        {ui->erasePeopleBtn, QT_TR_NOOP("People"), ":/image/home/erase_people.png",
         ":/image/home/erase_people_h.png"},
        {ui->eraseObjectBtn, QT_TR_NOOP("Object"), ":/image/home/erase_object.png",
         ":/image/home/erase_object_h.png"},
        {ui->eraseTextBtn, QT_TR_NOOP("Text"), ":/image/home/erase_text.png", ":/image/home/erase_text_h.png"},
    };
    for (const auto& t : tiles) {
        t.tile->setTitle(tr(t.title), false);
        t.tile->setDefaultHoverColour(false);
        t.tile->setHoverText(QString());
        t.tile->setImage(QString::fromLatin1(t.image), QSize(178, 99));
        t.tile->setHoverImage(QString::fromLatin1(t.hoverImage));
    }

    for (const MoreToolEntry& e : qAsConst(m_moreTools)) {
        if (!e.button)
            continue;
        // Translated from the source text, not from e.title, which holds the language of the time
        // of building. The context is the one tr uses in this class.
        const QString title = QCoreApplication::translate("HomePage", e.sourceTitle.toUtf8().constData());
        // Wrap in the style sheet's font, not the default one, and clear of the badge.
        e.button->ensurePolished();
        int textWidth = kMoreToolTextWidth;
        if (auto* badge = e.button->findChild<QLabel*>(QStringLiteral("soonBadge"))) {
            badge->setText(QCoreApplication::translate("HomePage", e.badge.toUtf8().constData()));
            badge->ensurePolished();
            // A label's size hint is never below its minimum width: the
            // fixed width of the last language goes first.
            badge->setMinimumWidth(0);
            badge->setFixedSize(badge->sizeHint().width(), 18);
            badge->move(e.button->width() - badge->width(), 0);
            // A badge 40 wide leaves 268 - 48 - 40 - 4 = 176 pixels, less than the usual 208, so
            // the title wraps earlier.
            textWidth = qMin(textWidth, e.button->width() - kMoreToolTextStart - badge->width() - kBadgeGap);
        }
        // Two lines fill the button; what a third would hold is elided.
        QString text = wrap_text_to_width(title, e.button->font(), textWidth);
        const int firstBreak = text.indexOf(QLatin1Char('\n'));
        const int secondBreak = firstBreak < 0 ? -1 : text.indexOf(QLatin1Char('\n'), firstBreak + 1);
        if (secondBreak >= 0) {
            // For a title wrapped as "A\nB\nC" the breaks are at 1 and 3. "A" stays the first
            // line, and "B C" is joined again so that the second line is filled before it is cut.
            const QString rest = text.mid(firstBreak + 1).replace(QLatin1Char('\n'), QLatin1Char(' '));
            text = text.left(firstBreak + 1)
                   + QFontMetrics(e.button->font()).elidedText(rest, Qt::ElideRight, textWidth);
        }
        e.button->setText(text);
        // The full title appears as a tooltip only when it took more than two lines. Setting an
        // empty one otherwise clears what a longer language left behind.
        e.button->setToolTip(secondBreak >= 0 ? title : QString());
    }

    // These tiles carry their own source text, which is handed back with the new title so that the
    // next language change can use it.
    for (HomePageSecondBtn* tile : ui->widget_second->findChildren<HomePageSecondBtn*>()) {
        const QString source = tile->sourceTitle();
        tile->setTitle(QCoreApplication::translate("HomePage", source.toUtf8().constData()), source);
    }
}

void HomePage::openRequestDialog()
{
    // One form at a time: another click brings the open one forward. A form
    // already sent (hidden while its answer comes) is not shown again.
    if (m_requestDialog && m_requestDialog->isVisible()) {
        m_requestDialog->raise();
        m_requestDialog->activateWindow();
        return;
    }
    // The new form replaces the remembered one. Being a child of the page, it is destroyed with
    // the page at the latest.
    m_requestDialog = new ImageNewFunctionDialog(this);
    m_requestDialog->show();
}

void HomePage::onVideoEraserBtn()
{
    emit sVideoRemoveMark();
    sendEvent("home_erase_watermark_video");
}

void HomePage::onTiktokEraserBtn()
{
    emit sDownloadTiktok();
    sendEvent("home_erase_tiktok");
}

void HomePage::onAddWaterMarkBtn_Image()
{
    // The flag tells the receiver which kind of file to mark: false for an image, true for a
    // video.
    emit sVideoAddMark(false);
    sendEvent("home_tools_add_watermar_image");
}

void HomePage::onAddWaterMarkBtn_Video()
{
    emit sVideoAddMark(true);
    sendEvent("home_tools_add_watermark_video");
}

void HomePage::onEnhancerBtn()
{
    sendEvent("home_tools_image_enhancer");
    openRequestDialog();
}

void HomePage::onReplaceUnwantedItemsBtn()
{
    openRequestDialog();
}

void HomePage::onAIPhotoColorizerBtn()
{
    sendEvent("home_tools_bulk_AI_photo_colorizer");
    openRequestDialog();
}

void HomePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The form's own texts come first and the tile texts second, so that what retranslateTiles
        // sets is what stays. The wrapping and badge widths are worked out anew there, since they
        // change with the language.
        ui->retranslateUi(this);
        retranslateTiles();
        return;
    }
    QWidget::changeEvent(event);
}
