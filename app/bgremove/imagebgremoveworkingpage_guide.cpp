// The operation guide, the keyboard help and the one-shot tips of the working page.
#include "bgremove/imagebgremoveworkingpage.h"
#include "ui_imagebgremoveworkingpage.h"

#include "cutout_panels/ai_recognition_wd.h"
#include "cutout_panels/guideoperationwd.h"
#include "cutout_panels/keyboard_wd.h"
#include "cutout_panels/local_matting_wd.h"
#include "shell/settings/firstrun.h"
#include "shell/widgets/bubbletipswidget.h"
#include "shell/widgets/qeleventfilter.h"
#include "shell/widgets/shell_utils.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/titlebar.h"

#include "analytics/ganalytics.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One movie for the whole program: the "Got it" panel's label plays it.
QMovie* g_gotItMovie = nullptr;

const QColor kTipTextColour(255, 255, 255, 255);
// The tab column's width in the form, and the least room a caption gets.
const int kTabColumnWidth = 90;
const int kTabTextWidth = 70;

// Null means that the widget has no bubble yet or that its bubble was destroyed, so callers must
// check or create one first.
BubbleTipsWidget* bubbleOf(QWidget* widget)
{
    return qobject_cast<BubbleTipsWidget*>(widget->property("tooltip").value<QObject*>());
}

} // namespace

// The file name is built by swapping one word in the path, so TOOL_BOX gives framePen.gif in the
// same folder. Local matting is decided first and ignores the tool type. Tools not listed keep
// manually.gif.
QString ImageBgRemoveWorkingPage::gotItAnimation(int play, int toolType)
{
    QString name = QStringLiteral(":image/samplegif/guide/manually.gif");
    // The odd spelling is that of the resource, which showGuide() uses as well, so the two must
    // stay the same.
    if (play == Image_bg_edit_wd::PLAY_LOCAL_MATTING)
        return name.replace(QStringLiteral("manually"), QStringLiteral("loaclMatting"));
    switch (toolType) {
    case TOOL_BOX:
        return name.replace(QStringLiteral("manually"), QStringLiteral("framePen"));
    case TOOL_CIRCLE:
        return name.replace(QStringLiteral("manually"), QStringLiteral("circlePen"));
    case TOOL_SELECT:
        return name.replace(QStringLiteral("manually"), QStringLiteral("select"));
    default:
        return name;
    }
}

void ImageBgRemoveWorkingPage::onEditGuideBtnClicked()
{
    if (!ui->bg_edit_wd->isAnyWdEnabled())
        return;
    GAnalytics::instance()->sendEvent(QStringLiteral("cutout_guide"));
    showGuide(true);
}

// False does not hide the guide, it only refreshes the panel's tips. The guide is built on the
// first show and then reused, so its targets are fixed from that moment on.
void ImageBgRemoveWorkingPage::showGuide(bool show)
{
    Image_bg_edit_wd* edit = ui->bg_edit_wd;
    if (!show) {
        edit->updateMoreTips();
        return;
    }
    if (!m_guideWd) {
        // The main window is the preferred host because the last step points at a button in its
        // title bar, outside this page. Without that window the page's own window and keyboard
        // button stand in.
        QWidget* host = DetailWindow::instance() ? static_cast<QWidget*>(DetailWindow::instance()) : window();
        m_guideWd = new GuideOperationWd(host, 0);
        connect(m_guideWd, &GuideOperationWd::sclicked, edit, &Image_bg_edit_wd::onGuideOperation);
        connect(m_guideWd, &GuideOperationWd::sFinish, this, &ImageBgRemoveWorkingPage::onShowKeyBtnTip);
        QWidget* menuButton = DetailWindow::instance() ? DetailWindow::instance()->titleBar()->optionButton()
                                                       : static_cast<QWidget*>(ui->keyboardBtn);
        const QVector<QWidget*> targets {edit->getAiWd()->getBtnWidget(), qobject_cast<QWidget*>(edit->getEditWd()),
                                         edit->getLocalMattingWd(), menuButton};
        // The lists belong together by index: the second step is the manual panel with 3, 0.6 and
        // manually.gif, the fourth the menu button with 2, 0.8 and no animation. A new step needs
        // an entry in each list and a higher count at the end.
        m_guideWd->setGuideWidgets(targets, {3, 3, 3, 2}, {0.3, 0.6, 0.6, 0.8},
                                   {QString(), QStringLiteral(":/image/samplegif/guide/manually.gif"),
                                    QStringLiteral(":/image/samplegif/guide/loaclMatting.gif"), QString()},
                                   4);
    }
    edit->setWdsEnabled(true);
    // The panel opens in the next round of the event loop, after the sections have been enabled
    // and the guide shown.
    QTimer::singleShot(0, edit, [edit] { edit->getAiWd()->openArrowBtn(); });
    m_guideWd->show();
    m_guideWd->raise();
    // A keyboard bubble still on show is put away. That also clears m_bShowKeyTip, so the long
    // first-run text does not come back when the guide finishes.
    if (BubbleTipsWidget* bubble = bubbleOf(ui->keyboardBtn); bubble && bubble->isVisible())
        onKeyBtnShowHide();
}

void ImageBgRemoveWorkingPage::retranslateTips()
{
    setBubbleTip(ui->compareBtn, tr("Compare"));
    setBubbleTip(ui->fullscreenBtn, tr("Zoom to Fit"));
    setBubbleTip(ui->handBtn, tr("Press the Spacebar and click to move canvas"));
    setBubbleTip(ui->zoomInBtn, tr("Zoom In"));
    setBubbleTip(ui->zoomOutBtn, tr("Zoom Out"));
    // The long text stays only until onKeyBtnShowHide() has cleared the flag; after that the short
    // one is used.
    setBubbleTip(ui->keyboardBtn, g_firstRun && m_bShowKeyTip ? tr("Click here for quick operation instructions.")
                                                              : tr("Operational Tips"));

    fitTabColumn();
    updateTipLabel();
}

// The tab column is as wide as its widest word needs: captions wrap between
// words only, never inside one.
void ImageBgRemoveWorkingPage::fitTabColumn()
{
    const QList<QToolButton*> tabs{ui->editBtn, ui->changeBgBtn, ui->effectBtn, ui->changeSizeBtn};
    // The floor is 70, so short captions do not narrow the tabs. If the widest word needs 84
    // pixels, the room becomes 84 for all four buttons.
    int room = kTabTextWidth;
    for (QToolButton* button : tabs) {
        // The form's own text, unless it is still the one wrapped here last time.
        if (button->text() != button->property("wrappedText").toString())
            button->setProperty("sourceText", button->text());
        const QFontMetrics metrics(button->font());
        const QString source = button->property("sourceText").toString();
        for (const QString& word : source.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            room = qMax(room, metrics.horizontalAdvance(word));
    }
    // A later button can still widen the room after the earlier ones were wrapped. The widths are
    // therefore set in a loop of their own, when the final value is known.
    for (QToolButton* button : tabs) {
        const QString text = wrap_text_to_width(button->property("sourceText").toString().simplified(),
                                                button->font(), room);
        // The line breaker may let a line run a pixel over: the room grows to it.
        const QFontMetrics metrics(button->font());
        for (const QString& line : text.split(QLatin1Char('\n')))
            room = qMax(room, metrics.horizontalAdvance(line));
        button->setText(text);
        button->setProperty("wrappedText", text);
    }
    // This is the part of a button that is not text: a width of 90 with room for 70 leaves 20. The
    // minimum width is considered too, as the button may not have been laid out yet.
    const int frame = qMax(ui->editBtn->width(), ui->editBtn->minimumWidth()) - tool_button_text_room(ui->editBtn);
    const QMargins margins = ui->groupWd->layout()->contentsMargins();
    for (QToolButton* button : tabs)
        button->setMinimumWidth(room + frame);
    // With a room of 84, a frame of 20 and no margins the column becomes 104 wide; with a room of
    // 70 it stays at 90.
    ui->groupWd->setFixedWidth(qMax(kTabColumnWidth, room + frame + margins.left() + margins.right()));
}

// The bubble is made on first use and only gets a new text later, so this can be called again
// after a change of language.
void ImageBgRemoveWorkingPage::setBubbleTip(QWidget* widget, QString text)
{
    if (!bubbleOf(widget))
        createTipBubble(widget);
    bubbleOf(widget)->setText(text, kTipTextColour);
}

// The page owns the bubble while the widget only points to it through its "tooltip" property,
// which is where bubbleOf() looks.
void ImageBgRemoveWorkingPage::createTipBubble(QWidget* widget)
{
    auto* bubble = new BubbleTipsWidget(this, false);
    bubble->setArrow(4, 0.5);
    bubble->setTarget(widget);
    connect(bubble, &BubbleTipsWidget::sTipResult, this, &ImageBgRemoveWorkingPage::onKeyBtnShowHide);
    // A QPointer in a QVariant reads null once the bubble is gone.
    widget->setProperty("tooltip", QVariant::fromValue<QObject*>(bubble));
    // The widget is the context, so if it goes first, the handler goes with it and does not touch
    // a deleted widget.
    connect(bubble, &QObject::destroyed, widget, [widget] { widget->setProperty("tooltip", QVariant()); });
}

// This runs when the guide finishes. Only on the first run, and only while the key tip is still
// due, does the bubble open by itself; otherwise just its text is set.
void ImageBgRemoveWorkingPage::onShowKeyBtnTip()
{
    if (!bubbleOf(ui->keyboardBtn))
        createTipBubble(ui->keyboardBtn);
    BubbleTipsWidget* bubble = bubbleOf(ui->keyboardBtn);
    if (g_firstRun && m_bShowKeyTip) {
        bubble->setText(tr("Click here for quick operation instructions."), kTipTextColour);
        bubble->setClosable(true);
        bubble->showAtTarget();
        // The timer and the bubble's own signal both end in onKeyBtnShowHide(). It may run twice,
        // as the second call sets the same state again.
        QTimer::singleShot(m_keyTipDurationMs, this, &ImageBgRemoveWorkingPage::onKeyBtnShowHide);
    } else {
        bubble->setText(tr("Operational Tips"), kTipTextColour);
    }
}

void ImageBgRemoveWorkingPage::onKeyBtnShowHide()
{
    if (BubbleTipsWidget* bubble = bubbleOf(ui->keyboardBtn)) {
        bubble->setClosable(false);
        bubble->setText(tr("Operational Tips"), kTipTextColour);
        bubble->hide();
    }
    // This is cleared even without a bubble, so the long text is not offered later on this page.
    m_bShowKeyTip = false;
}

void ImageBgRemoveWorkingPage::onKeyBoardBtnClicked()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("cutout_canvas_hotkeys"));
    Keyboard_wd keyboard(this);
    keyboard.exec();
}

// The panel is made before the movie is used, because createGotItPanel() also creates the movie if
// there is none yet. The movie is stopped before it gets another file and then starts from the
// beginning.
void ImageBgRemoveWorkingPage::onEditPlayBtnClicked(Image_bg_edit_wd::ImageEditPlay type)
{
    if (!m_gotItWd)
        createGotItPanel();
    g_gotItMovie->stop();
    g_gotItMovie->setFileName(gotItAnimation(type, m_editToolType));
    g_gotItMovie->start();
    // The choice is kept because placeGotItPanel() reads it to find the section the panel belongs
    // to.
    m_gotItPlay = type;
    placeGotItPanel();
}

void ImageBgRemoveWorkingPage::createGotItPanel()
{
    m_gotItWd = new QWidget(this);
    m_gotItWd->setObjectName(QStringLiteral("gotItPanel"));
    m_gotItWd->setAttribute(Qt::WA_StyledBackground);
    // The width is the movie's 278 plus two margins of 8. In height the margins, the movie, the
    // gap and the button take 8 + 156 + 15 + 30 + 8 = 217 of the 224, so a larger movie needs a
    // larger panel.
    m_gotItWd->setFixedSize(294, 224);
    // The panel must be able to take the focus, since losing it is what closes the panel.
    m_gotItWd->setFocusPolicy(Qt::StrongFocus);
    m_gotItWd->setStyleSheet(QStringLiteral("QWidget{background:#FFFFFF;border:none;border-radius: 8px}"));
    add_panel_shadow(m_gotItWd);

    auto* layout = new QVBoxLayout(m_gotItWd);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(15);
    auto* movieLabel = new QLabel(m_gotItWd);
    movieLabel->setObjectName(QStringLiteral("gotItMovieLab"));
    movieLabel->setFixedSize(278, 156);
    movieLabel->setScaledContents(true);
    if (!g_gotItMovie)
        g_gotItMovie = new QMovie; // lives as long as the program
    movieLabel->setMovie(g_gotItMovie);
    layout->addWidget(movieLabel);

    auto* gotIt = new QPushButton(tr("Got it"), m_gotItWd);
    gotIt->setObjectName(QStringLiteral("gotitBtn"));
    gotIt->setFixedSize(154, 30);
    gotIt->setStyleSheet(QStringLiteral(
        "QPushButton{background:#FFFFFF;border:1px solid #EFEFEF;border-radius:4px;font-size:14px;color:#101417}"
        "QPushButton:hover,QPushButton:pressed{border-color:#128CF1;color:#128CF1}"));
    layout->addWidget(gotIt, 0, Qt::AlignHCenter);
    connect(gotIt, &QPushButton::clicked, m_gotItWd, &QWidget::hide);
    // Like a popup, the panel goes when it loses the focus.
    auto* focusFilter = new QelEventFilter(m_gotItWd);
    connect(focusFilter, &QelEventFilter::sFocusOut, m_gotItWd, &QWidget::hide);
    m_gotItWd->installEventFilter(focusFilter);
    m_gotItWd->hide();
}

// The panel stands to the left of the section it explains, with the tops level. It does nothing
// before the panel is made or while the section has no parent.
void ImageBgRemoveWorkingPage::placeGotItPanel()
{
    if (!m_gotItWd)
        return;
    QWidget* section = m_gotItPlay == Image_bg_edit_wd::PLAY_LOCAL_MATTING
                           ? static_cast<QWidget*>(ui->bg_edit_wd->getLocalMattingWd())
                           : qobject_cast<QWidget*>(ui->bg_edit_wd->getEditWd());
    if (!section || !section->parentWidget())
        return;
    // The section's position is relative to its own parent, so it goes through global coordinates
    // to reach those of the page. A section at x 900 puts the panel at 900 - 12 - 294 = 594.
    const QPoint corner = section->parentWidget()->mapToGlobal(section->pos());
    QPoint point = mapFromGlobal(QPoint(corner.x() - 12 - m_gotItWd->width(), corner.y()));
    // On a page 700 high, a panel at y 500 overflows by 224 + 500 - 700 = 24. It moves up by 32 to
    // 468 and ends 8 pixels above the lower edge.
    const int overflow = m_gotItWd->height() + point.y() - height();
    if (overflow >= 0)
        point.ry() -= overflow + 8;
    m_gotItWd->setFocus();
    m_gotItWd->show();
    m_gotItWd->raise();
    // The panel is built once, so the button's text is fetched again here in case the language has
    // changed since.
    if (auto* gotIt = m_gotItWd->findChild<QPushButton*>(QStringLiteral("gotitBtn")))
        gotIt->setText(tr("Got it"));
    m_gotItWd->move(point);
}
