/*
 * Coordinates three collapsible sections and relays their signals outward under this panel's own.
 * When a section reports that it has opened, the matching slot closes the other two, updates the
 * two "opened" flags and calls updateMoreTips, which shows or hides the hint. The hint is rich
 * text whose link keys come back through onLinkActivated, where they switch the AI mode, open
 * Erase & Restore or open a web page. The hover handlers edit the style inside that same text, so
 * the wording, the link keys and the style words depend on each other.
 */
#include "cutout_panels/image_bg_edit_wd.h"

#include "ui_image_bg_edit_wd.h"
#include "ui_manually_edit_wd.h"

#include "backends/removebg.h"
#include "bgremove/bgremoveglobals.h"
#include "cutout_panels/ai_recognition_wd.h"
#include "cutout_panels/guideoperationwd.h"
#include "cutout_panels/local_matting_wd.h"
#include "cutout_panels/manually_edit_wd.h"
#include "shell/settings/product.h"
#include "shell/widgets/shell_utils.h"
#include "utils.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>

namespace {
// Lower bound of the guide button's height, used when its text fits on one line.
const int kGuideButtonHeight = 21;
}

Image_bg_edit_wd::Image_bg_edit_wd(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::Image_bg_edit_wd)
{
    ui->setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    ui->scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // icon() returns a copy, so the half-opaque pixmap for the disabled state has no effect until
    // the copy is set on the button again below.
    QIcon icon = ui->guideBtn->icon();
    const QSize iconSize = ui->guideBtn->iconSize();
    icon.addPixmap(pixmap_with_opacity(icon.pixmap(iconSize), 0.5), QIcon::Disabled);
    ui->guideBtn->setIcon(icon);
    // Wrapped in the language the form was built in, not only after a change.
    updateGuideText();

    ui->ai_wd->setApiType(Ai_recognition_wd::API_TYPE_GENERAL);
    // eventFilter needs the label's cursor changes to put the link's underline back.
    ui->labMore->installEventFilter(this);
    ui->labMore->hide();

    connect(ui->edit_wd, &Manually_edit_wd::sToolBtnClicked, this, &Image_bg_edit_wd::sToolBtnClicked);
    connect(ui->edit_wd, &Manually_edit_wd::sManSwitchBtnClicked, this, &Image_bg_edit_wd::sManSwitchBtnClicked);
    connect(ui->edit_wd, &Manually_edit_wd::sManSwitchBtnDisClicked, this,
            &Image_bg_edit_wd::sManSwitchBtnDisClicked);
    connect(ui->localMattingWd, &Local_Matting_wd::sCropBtnClicked, this, &Image_bg_edit_wd::sCropBtnClicked);
    connect(ui->ai_wd, &Ai_recognition_wd::sArrowBtnOpen, this, &Image_bg_edit_wd::onAiArrowBtnOpen);
    connect(ui->edit_wd, &Manually_edit_wd::sArrowBtnOpen, this, &Image_bg_edit_wd::onManArrowBtnOpen);
    connect(ui->localMattingWd, &Local_Matting_wd::sArrowBtnOpen, this, &Image_bg_edit_wd::onCropArrowBtnOpen);
    connect(ui->labMore, &QLabel::linkActivated, this, &Image_bg_edit_wd::onLinkActivated);
    connect(ui->labMore, &QLabel::linkHovered, this, &Image_bg_edit_wd::onLinkHovered);
    connect(ui->guideBtn, &QPushButton::clicked, this, &Image_bg_edit_wd::sGuideBtnClicked);
    // Both sections share one slot, which tells them apart by sender().
    connect(ui->edit_wd, &Manually_edit_wd::sPlayBtnClicked, this, &Image_bg_edit_wd::onPlayBtnAdjust);
    connect(ui->localMattingWd, &Local_Matting_wd::sPlayBtnClicked, this, &Image_bg_edit_wd::onPlayBtnAdjust);
}

Image_bg_edit_wd::~Image_bg_edit_wd()
{
    // Frees the struct of pointers; the widgets themselves are children of this panel and go with
    // the base class.
    delete ui;
}

Ai_recognition_wd* Image_bg_edit_wd::getAiWd() const { return ui->ai_wd; }
QObject* Image_bg_edit_wd::getEditWd() const { return ui->edit_wd; }
Local_Matting_wd* Image_bg_edit_wd::getLocalMattingWd() const { return ui->localMattingWd; }
// The getters from here on reach into the inner form of the Erase & Restore section, so renaming a
// widget there breaks them.
QObject* Image_bg_edit_wd::getEraseBtn() const { return ui->edit_wd->ui->erase_wd; }
QObject* Image_bg_edit_wd::getRestoreBtn() const { return ui->edit_wd->ui->restore_wd; }
QObject* Image_bg_edit_wd::getPenSizeSlider() const { return ui->edit_wd->ui->penSize_slider; }
int Image_bg_edit_wd::getPenSize() const { return ui->edit_wd->ui->penSize_slider->value(); }
QWidget* Image_bg_edit_wd::getUndoBtn() const { return ui->edit_wd->ui->undoBtn; }
QWidget* Image_bg_edit_wd::getRedoBtn() const { return ui->edit_wd->ui->redoBtn; }
QWidget* Image_bg_edit_wd::getResetBtn() const { return ui->edit_wd->ui->resetBtn; }

bool Image_bg_edit_wd::isAnyWdEnabled() const
{
    return ui->edit_wd->isEnabled() || ui->ai_wd->isEnabled() || ui->localMattingWd->isEnabled();
}

bool Image_bg_edit_wd::isAutoRecognition() const
{
    return ui->edit_wd->isBrushAutoRecognition() || ui->edit_wd->isShapeAutoRecognition();
}

// The opened flags are not written here; they change in the three arrow slots, so they follow a
// reset when a section reports its closing.
void Image_bg_edit_wd::resetAndDisable(bool autoRecognition)
{
    ui->ai_wd->closeArrowBtn();
    ui->ai_wd->resetApiType();
    ui->edit_wd->resetTools(autoRecognition);
    ui->localMattingWd->resetState();
    ui->edit_wd->setEnabled(false);
    ui->edit_wd->setMachineRunning(false);
    ui->ai_wd->setEnabled(false);
    ui->ai_wd->setMachineRunning(false);
    ui->localMattingWd->setEnabled(false);
    ui->localMattingWd->setMachineRunning(false);
}

// The enabled state and the running state of a section move together. Open sections and chosen
// tools are left as they are.
void Image_bg_edit_wd::setWdsEnabled(bool enabled)
{
    ui->edit_wd->setEnabled(enabled);
    ui->edit_wd->setMachineRunning(enabled);
    ui->ai_wd->setEnabled(enabled);
    ui->ai_wd->setMachineRunning(enabled);
    ui->localMattingWd->setEnabled(enabled);
    ui->localMattingWd->setMachineRunning(enabled);
}

void Image_bg_edit_wd::setToolType(int type)
{
    ui->edit_wd->setToolType(type);
}

// Batch mode hides the guide, Erase & Restore and Selective Cutout. The bottom part is hidden in
// one case alone: not single, with g_batchClipModeEntered set.
void Image_bg_edit_wd::setSingleMode(bool single)
{
    m_singleMode = single;
    ui->ai_wd->setSingleMode(single);
    ui->guideWd->setVisible(single);
    ui->edit_wd->setVisible(single);
    ui->localMattingWd->setVisible(single);
    ui->bottomWd->setVisible(single || !g_batchClipModeEntered);
}

// Closing the other two is what keeps at most one section open. The flags are set here directly,
// so they are right whether or not closeArrowBtn reports back; if it does, the other slot gets
// false and merely clears its own flag.
void Image_bg_edit_wd::onAiArrowBtnOpen(bool bOpened)
{
    if (bOpened) {
        ui->edit_wd->closeArrowBtn();
        ui->localMattingWd->closeArrowBtn();
        m_manOpened = false;
        m_aiOpened = true;
    } else {
        m_aiOpened = false;
    }
    updateMoreTips();
}

void Image_bg_edit_wd::onManArrowBtnOpen(bool bOpened)
{
    if (bOpened) {
        ui->ai_wd->closeArrowBtn();
        ui->localMattingWd->closeArrowBtn();
        m_aiOpened = false;
        m_manOpened = true;
    } else {
        m_manOpened = false;
    }
    updateMoreTips();
}

// Selective Cutout has no flag of its own. Opening it clears both flags, which makes
// updateMoreTips hide the hint; closing it leaves them alone.
void Image_bg_edit_wd::onCropArrowBtnOpen(bool bOpened)
{
    if (bOpened) {
        ui->ai_wd->closeArrowBtn();
        ui->edit_wd->closeArrowBtn();
        m_aiOpened = false;
        m_manOpened = false;
    }
    updateMoreTips();
}

// The first matching rule wins: batch mode, then Erase & Restore in use, then the home type
// together with the AI modes tried. For a product picture the hint is "another" at first, "refine"
// once the CLIP mode has been used and "manual" while Erase & Restore is open.
QString Image_bg_edit_wd::hintText() const
{
    // The href values are the keys onLinkActivated compares with, and the hover code swaps the
    // word "underline" for "none" and back. Translations must keep the keys and the style, and
    // must not use either word elsewhere in the text.
    const QString another = tr("Wanna optimal result? <a style='color: #128CF1;text-decoration:underline;' "
                               "href=\"1\">Try another AI mode</a> to get the best result.");
    const QString refine = tr("Need a further refinement? Go to the <a style='color:#128CF1;"
                              "text-decoration:underline;' href=\"2\"> Erase & Restore tool</a>.");
    const QString manual = tr("Still far from your expectation? Share your needs to our <a style='color:#128CF1;"
                              "text-decoration:underline;' href=\"3\"> Manual Service</a>.");
    if (!m_singleMode)
        return tr("Want to optimize image cutout effect? <a style='color:#128CF1;text-decoration:underline;' "
                  "href=\"batch\"> Switch to Mode II</a>.");
    if (m_manOpened || g_refineLevel == 2)
        return manual;
    const int homeType = RemoveBg::instance()->homeType;
    if (homeType == RemoveBg::Signature)
        return refine;
    // The last mode counts as well as the current one, so going back from CLIP to the general mode
    // does not bring the "another" hint back.
    const bool modeTwoUsed = ui->ai_wd->getApiType() == Ai_recognition_wd::API_TYPE_CLIP
                             || ui->ai_wd->getLastApiType() == Ai_recognition_wd::API_TYPE_CLIP;
    if (homeType == RemoveBg::People || homeType == RemoveBg::IdPhoto)
        return modeTwoUsed ? manual : another;
    return modeTwoUsed ? refine : another;
}

void Image_bg_edit_wd::updateGuideText()
{
    // The button's own width before it is laid out is not yet its width;
    // the text starts after the icon and its gap, and may take two lines.
    const int width = qMin(ui->guideBtn->width(), ui->guideBtn->maximumWidth()) - ui->guideBtn->iconSize().width() - 4;
    const QString guide = wrap_text_to_width(tr(" How to get the best result?"), ui->guideBtn->font(), width);
    ui->guideBtn->setText(guide);
    // Each line break adds a line. With a line spacing of 16, one line gives max(21, 16) = 21 and
    // two lines give max(21, 32) = 32.
    const int lines = guide.count(QLatin1Char('\n')) + 1;
    ui->guideBtn->setMinimumHeight(qMax(kGuideButtonHeight, lines * QFontMetrics(ui->guideBtn->font()).lineSpacing()));
}

// Builds the hint from scratch, which also restores an underline removed by hovering. Call it
// after a change to anything hintText reads.
void Image_bg_edit_wd::updateMoreTips()
{
    updateGuideText();
    if (!m_aiOpened && !m_manOpened) {
        ui->labMore->hide();
        return;
    }
    ui->labMore->setText(hintText());
    ui->labMore->show();
}

void Image_bg_edit_wd::onLinkActivated(QString link)
{
    // Both links lead to the CLIP mode. The signal is raised on the AI section itself, after the
    // mode is set, so its listeners find the new mode.
    if (link == QLatin1String("1") || link == QLatin1String("batch")) {
        ui->ai_wd->setApiType(Ai_recognition_wd::API_TYPE_CLIP);
        emit ui->ai_wd->sclicked();
    } else if (link == QLatin1String("2")) {
        if (!m_manOpened)
            ui->edit_wd->openArrowBtn();
    } else if (link == QLatin1String("3")) {
        open_url(product::manualServiceUrl());
    }
}

// Runs as a slot of the guide, which it finds through sender(). With a different sender the cast
// gives null and the page number alone decides.
void Image_bg_edit_wd::onGuideOperation(int currpage)
{
    auto* guide = qobject_cast<GuideOperationWd*>(sender());
    if (guide && !guide->isVisible()) {
        // "Done": the guide has hidden itself.
        if (RemoveBg::instance()->homeType == RemoveBg::Signature)
            ui->edit_wd->openArrowBtn();
        else
            ui->ai_wd->openArrowBtn();
        return;
    }
    // Pages 0 and 1 just open a section and leave closing the others to the arrow slots. Page 2
    // closes the other two first, page 3 closes all three, and other numbers do nothing.
    switch (currpage) {
    case 0:
        ui->ai_wd->openArrowBtn();
        break;
    case 1:
        ui->edit_wd->openArrowBtn();
        break;
    case 2:
        ui->ai_wd->closeArrowBtn();
        ui->edit_wd->closeArrowBtn();
        ui->localMattingWd->openArrowBtn();
        break;
    case 3:
        ui->ai_wd->closeArrowBtn();
        ui->edit_wd->closeArrowBtn();
        ui->localMattingWd->closeArrowBtn();
        break;
    default:
        break;
    }
}

void Image_bg_edit_wd::onMergerChange()
{
    updateMoreTips();
}

// The checked state is ignored. The sender decides, and anything but the Erase & Restore section
// counts as Selective Cutout, so a third source would need its own case.
void Image_bg_edit_wd::onPlayBtnAdjust(bool)
{
    emit sPlayBtnClicked(sender() == ui->edit_wd ? PLAY_MANUALLY_EDIT : PLAY_LOCAL_MATTING);
}

// An empty link means the pointer has left the link. Nothing is undone here; eventFilter restores
// the underline when the cursor turns back into the arrow.
void Image_bg_edit_wd::onLinkHovered(const QString& link)
{
    if (link.isEmpty())
        return;
    ui->labMore->setText(ui->labMore->text().replace(QLatin1String("underline"), QLatin1String("none")));
    ui->labMore->setCursor(Qt::PointingHandCursor);
}

bool Image_bg_edit_wd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->labMore && event->type() == QEvent::CursorChange) {
        const Qt::CursorShape shape = ui->labMore->cursor().shape();
        if (shape == Qt::PointingHandCursor) {
            ui->labMore->setText(ui->labMore->text().replace(QLatin1String("underline"), QLatin1String("none")));
        } else if (shape == Qt::ArrowCursor) {
            // Setting the text is put off to the next turn of the event loop, so the label is not
            // changed while it is still handling its cursor change. With this panel as context,
            // the call is dropped if the panel is destroyed first.
            QTimer::singleShot(0, this, [this]() {
                ui->labMore->setText(ui->labMore->text().replace(QLatin1String("none"), QLatin1String("underline")));
            });
        }
    }
    // The event is watched and not consumed, so the label still gets it.
    return QWidget::eventFilter(watched, event);
}

void Image_bg_edit_wd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->guideBtn->setText(tr(" How to get the best result?"));
        // Rebuilds the hint in the new language and wraps the guide text again, since its length
        // differs between languages.
        updateMoreTips();
        return;
    }
    QWidget::changeEvent(event);
}
