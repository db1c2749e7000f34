/*
 * Runs a collapsible panel with a crop toggle, a play button and a tip icon. The arrow button's
 * checked state decides whether the section is open, and onArrowBtnClicked turns that state into
 * height, visibility and a signal. m_crop holds the toggle; hover handling, the tip icon and the
 * label colours all depend on it. Colours are changed by text replacement in the live style
 * sheets, so each rewrite relies on the colours an earlier one left there.
 */
#include "cutout_panels/local_matting_wd.h"

#include "ui_local_matting_wd.h"

#include "cutout_panels/collapsiblesection.h"
#include "shell/widgets/bubbletipswidget.h"
#include "shell/widgets/shell_utils.h"
#include "widgets/childconnections.h"

#include <QCoreApplication>
#include <QEvent>
#include <QRegularExpression>
#include <QStateMachine>

namespace {

const char kTip[] = ":/image/bg_remove/tip.png";
const char kTipHover[] = ":/image/bg_remove/tip_h.png";
const char kTipChecked[] = ":/image/bg_remove/tip_checked.png";

// Case-insensitive colour rewrites of a widget's current style sheet.
void rewriteStyle(QWidget* widget, const QList<QPair<QString, QString>>& swaps)
{
    // Swaps run in list order, each on the result of the one before. The leading # keeps the pairs
    // apart: "#128CF1" does not match inside "#7f128cf1", so the opaque and half-transparent
    // shades can be replaced separately.
    QString sheet = widget->styleSheet();
    for (const auto& swap : swaps)
        sheet.replace(QRegularExpression(QRegularExpression::escape(swap.first),
                                         QRegularExpression::CaseInsensitiveOption),
                      swap.second);
    widget->setStyleSheet(sheet);
}

} // namespace

Local_Matting_wd::Local_Matting_wd(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::Local_Matting_wd)
{
    ui->setupUi(this);
    ui->stackedWidget->setCurrentWidget(ui->cutoutPage);
    // The same closed layout that onArrowBtnClicked sets, but without emitting sArrowBtnOpen
    // during construction.
    setMaximumHeight(44);
    ui->widget_crop->hide();

    initTitleBar();
    connect(ui->widget_btn, &StdWidget::sEnter, this, [this] { onCropHover(true); });
    connect(ui->widget_btn, &StdWidget::sLeave, this, [this] { onCropHover(false); });
    connect(ui->widget_btn, &StdWidget::sClicked, this, &Local_Matting_wd::onCropClicked);
    connect(ui->arrowBtn, &QPushButton::clicked, this, &Local_Matting_wd::onArrowBtnClicked);
    connect(ui->playBtn, &QPushButton::clicked, this, &Local_Matting_wd::sPlayBtnClicked);
    ui->label_tip->installEventFilter(this);

    m_bubbleTip = new BubbleTipsWidget(this, false);
    m_bubbleTip->setTarget(ui->label_tip);
    m_bubbleTip->setArrow(4, 0.65);
    retranslateExtra();
}

Local_Matting_wd::~Local_Matting_wd()
{
    // The crop button under the pointer gets its leave while the base destructor runs.
    disconnect_children(this);
    delete ui;
}

void Local_Matting_wd::initTitleBar()
{
    CollapsibleSection::Options options;
    options.publishFilter = false;
    m_section = new CollapsibleSection(ui->widget_title, ui->title_lab_new, ui->arrowBtn,
                                       [this] { onArrowBtnClicked(); }, options, this);
    const QPixmap play = ui->playBtn->icon().pixmap(ui->playBtn->iconSize());
    QIcon icon(play);
    // Gives the disabled state its own half-opacity pixmap instead of one generated by the style.
    icon.addPixmap(pixmap_with_opacity(play, 0.5), QIcon::Disabled);
    ui->playBtn->setIcon(icon);
}

void Local_Matting_wd::onCropHover(bool entered)
{
    if (entered) {
        rewriteStyle(ui->widget_btn, {{"transparent", "#128CF1"}, {"#00128cf1", "#7f128cf1"}});
        rewriteStyle(ui->cropLab, {{"#797979", "#128CF1"}, {"#7f797979", "#7f128cf1"}});
        return;
    }
    // While crop is on, the highlight stays after the pointer leaves, since it also marks the
    // checked state.
    if (m_crop)
        return;
    rewriteStyle(ui->widget_btn, {{"#128CF1", "transparent"}, {"#7f128cf1", "#00128cf1"}});
    rewriteStyle(ui->cropLab, {{"#128CF1", "#797979"}, {"#7f128cf1", "#7f797979"}});
}

void Local_Matting_wd::setTipIcon(const QString& path)
{
    const QPixmap normal(path);
    QIcon icon(normal);
    icon.addPixmap(pixmap_with_opacity(normal.scaled(ui->playBtn->iconSize(), Qt::KeepAspectRatio,
                                                     Qt::SmoothTransformation),
                                       0.5),
                   QIcon::Disabled);
    ui->label_tip->setIcon(icon);
}

void Local_Matting_wd::updateCropState()
{
    // Call this after every change of m_crop. Turning crop on recolours just the label and the
    // tip; the button keeps whatever colours onCropHover gave it.
    if (m_crop) {
        rewriteStyle(ui->cropLab, {{"#797979", "#128CF1"}, {"#7f797979", "#7f128cf1"}});
        setTipIcon(QString::fromLatin1(kTipChecked));
    } else {
        rewriteStyle(ui->widget_btn, {{"#128CF1", "transparent"}});
        rewriteStyle(ui->cropLab, {{"#128CF1", "#797979"}, {"#7f128cf1", "#7f797979"}});
        setTipIcon(QString::fromLatin1(kTip));
    }
}

void Local_Matting_wd::onCropClicked()
{
    // The state is flipped and painted before the signal goes out, so receivers see the panel
    // already updated. The resets below change m_crop without emitting it.
    m_crop = !m_crop;
    updateCropState();
    emit sCropBtnClicked(m_crop);
}

void Local_Matting_wd::resetState()
{
    // setChecked does not emit clicked, so the slot is called by hand to collapse the section and
    // report it through sArrowBtnOpen.
    ui->arrowBtn->setChecked(false);
    onArrowBtnClicked();
    m_crop = false;
    updateCropState();
}

void Local_Matting_wd::setMachineRunning(bool run)
{
    QStateMachine* machine = CollapsibleSection::machine(ui->arrowBtn);
    if (!machine)
        return;
    // Crop and arrow are reset only when a stopped machine starts; asking a running one to run
    // changes nothing. Stopping leaves m_crop and the open state alone.
    if (run && !machine->isRunning()) {
        // Read before setChecked(false) wipes it. For an open section, the call at the end then
        // finds the arrow unchecked, sets the height from 97 back to 44 and emits
        // sArrowBtnOpen(false); a closed one emits nothing.
        const bool wasOpen = ui->arrowBtn->isChecked();
        ui->arrowBtn->setChecked(false);
        m_crop = false;
        updateCropState();
        CollapsibleSection::setMachineRunning(ui->arrowBtn, true);
        // The restarted machine shows the closed arrow, so an open section closes with it.
        if (wasOpen)
            onArrowBtnClicked();
    } else if (!run) {
        CollapsibleSection::setMachineRunning(ui->arrowBtn, false);
    }
}

void Local_Matting_wd::openArrowBtn()
{
    m_section->open();
}

void Local_Matting_wd::closeArrowBtn()
{
    m_section->close();
}

void Local_Matting_wd::onArrowBtnClicked()
{
    // A checkable button has already toggled when clicked arrives, so this reads the new state.
    // Callers that set the arrow in code must do so before calling.
    const bool open = ui->arrowBtn->isChecked();
    emit sArrowBtnOpen(open);
    setMaximumHeight(open ? 97 : 44);
    ui->widget_crop->setVisible(open);
}

void Local_Matting_wd::retranslateExtra()
{
    // retranslateUi does not cover this text, so it is set once at construction and again on each
    // language change. It needs m_bubbleTip to exist.
    m_bubbleTip->setText(tr("For precise cutout, crop the specific part of the image you want to keep. The tool "
                            "will then erase the surrounding background."),
                         QColor(255, 255, 255));
    m_bubbleTip->setTextWidth(319);
}

bool Local_Matting_wd::eventFilter(QObject* watched, QEvent* event)
{
    // With crop on, the checked icon must survive the pointer passing over it, so hover swaps are
    // skipped. The event is still passed on to the base class and not consumed here.
    if (watched == ui->label_tip && !m_crop) {
        if (event->type() == QEvent::Enter)
            setTipIcon(QString::fromLatin1(kTipHover));
        else if (event->type() == QEvent::Leave)
            setTipIcon(QString::fromLatin1(kTip));
    }
    return QWidget::eventFilter(watched, event);
}

void Local_Matting_wd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslateExtra();
        return;
    }
    QWidget::changeEvent(event);
}
