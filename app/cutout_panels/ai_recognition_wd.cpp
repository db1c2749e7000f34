/*
 * Keeps the chosen AI mode and its buttons in step for two page variants, cut-out and erase. A
 * click on a mode button goes through the button group to onModeClicked, which stores the mode and
 * emits sclicked; setApiType goes the other way and only updates the stored mode and the buttons.
 * Folding is handed to a CollapsibleSection, which calls back into onArrowBtnClicked for the
 * actual relayout.
 */
#include "cutout_panels/ai_recognition_wd.h"

#include "ui_ai_recognition_wd.h"

#include "analytics/ganalytics.h"
#include "cutout_panels/collapsiblesection.h"
#include "shell/widgets/bubbletipswidget.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>

Ai_recognition_wd::Ai_recognition_wd(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::Ai_recognition_wd)
{
    static const int registered = qRegisterMetaType<Ai_recognition_wd::Ai_API_TYPE>("Ai_recognition_wd::Ai_API_TYPE");
    Q_UNUSED(registered)
    ui->setupUi(this);
    ui->stackedWidget->setCurrentWidget(ui->cutoutPage);
    // Height of the folded cut-out variant, matching the closed case in onArrowBtnClicked.
    setMaximumHeight(44);
    ui->widget_shedow->hide();

    initTitleBar();
    initEraseButtons();
    initButtonGroup();
    // Covers clicks on the arrow itself. A press on the title row changes the arrow with
    // setChecked, which emits no clicked, and reaches the same slot through the section's
    // callback.
    connect(ui->arrowBtn, &QPushButton::clicked, this, &Ai_recognition_wd::onArrowBtnClicked);

    m_bubbleTip = new BubbleTipsWidget(this, false);
    m_bubbleTip->setTarget(ui->label_tip);
    m_bubbleTip->setArrow(4, 0.65);
    // Needs m_bubbleTip, so it comes after the tip is created.
    retranslateExtra();
}

Ai_recognition_wd::~Ai_recognition_wd()
{
    delete ui;
}

void Ai_recognition_wd::initTitleBar()
{
    m_section = new CollapsibleSection(ui->widget_title, ui->title_lab_new, ui->arrowBtn,
                                       [this] { onArrowBtnClicked(); }, CollapsibleSection::Options(), this);
}

void Ai_recognition_wd::initEraseButtons()
{
    ui->generalBtn->setIcons(QStringLiteral(":/image/bg_remove/general.png"),
                             QStringLiteral(":/image/bg_remove/general_h.png"),
                             QStringLiteral(":/image/bg_remove/general_h.png"),
                             QStringLiteral(":/image/bg_remove/general.png"));
    const QString quality = QStringLiteral(":/image/bg_remove/quality.png");
    ui->proBtn->setIcons(quality, quality, quality, quality);
    setEraseButtonTexts();
}

void Ai_recognition_wd::setEraseButtonTexts()
{
    ui->generalBtn->setText(tr("Mode I"), "#9C9C9C", "#128CF1", "#128CF1", "#9C9C9C");
    ui->proBtn->setText(tr("Mode II"), "#9C9C9C", "#734101", "#734101", "#9C9C9C");
}

void Ai_recognition_wd::initButtonGroup()
{
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->setExclusive(true);
    const QList<QAbstractButton*> buttons{ui->generalBtn, ui->proBtn, ui->model1Btn, ui->model2Btn};
    int id = 1;
    for (QAbstractButton* button : buttons) {
        // Odd ids get the general mode and even ids the clip mode: 1 and 3 become type 1, 2 and 4
        // become type 2. The order of the list above therefore decides the mode of a button.
        button->setProperty("type", id % 2 == 1 ? API_TYPE_GENERAL : API_TYPE_CLIP);
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        m_modeGroup->addButton(button, id++);
    }
    ui->generalBtn->setChecked(true);
    // idClicked answers user clicks, not setChecked, so setApiType does not come back through
    // onModeClicked.
    connect(m_modeGroup, &QButtonGroup::idClicked, this, &Ai_recognition_wd::onModeClicked);
}

void Ai_recognition_wd::onModeClicked(int id)
{
    QAbstractButton* button = m_modeGroup->button(id);
    if (!button)
        return;
    const int mode = button->property("type").toInt();
    if (m_cutoutVariant) {
        GAnalytics::instance()->sendEvent(mode == API_TYPE_GENERAL ? QStringLiteral("cutout_edit_api_general")
                                                                   : QStringLiteral("cutout_edit_api_clipdrop"));
    }
    // The old mode is saved before it is overwritten. From mode 1, a click on Mode II gives last 1
    // and current 2; a second click gives last 2 and current 2, and still emits sclicked.
    m_lastApiType = m_apiType;
    m_apiType = mode;
    emit sclicked();
}

QWidget* Ai_recognition_wd::getBtnWidget() const
{
    return ui->widget_btn;
}

void Ai_recognition_wd::setApiType(int type)
{
    m_apiType = type;
    QWidget* page = ui->stackedWidget->currentWidget();
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
    // states are written; otherwise type 0 could not clear the page.
    m_modeGroup->setExclusive(false);
    for (QAbstractButton* button : m_modeGroup->buttons()) {
        // Buttons on the hidden page keep their state.
        if (page->isAncestorOf(button))
            button->setChecked(type != 0 && button->property("type").toInt() == type);
    }
    m_modeGroup->setExclusive(true);
}

// Switches one way; no method here returns to the cut-out page.
void Ai_recognition_wd::setEraseMode()
{
    m_bubbleTip->setTarget(ui->label_2);
    ui->stackedWidget->setCurrentWidget(ui->RemovePage);
    setMaximumHeight(97);
    // Cleared before retranslateExtra, which picks the tip text by this flag.
    m_cutoutVariant = false;
    ui->title_lab->setText(tr("Erase Mode"));
    ui->verticalLayout->setSpacing(8);
    m_bubbleTip->setArrow(4, 0.7);
    retranslateExtra();
}

void Ai_recognition_wd::setMachineRunning(bool run)
{
    CollapsibleSection::setMachineRunning(ui->arrowBtn, run);
}

void Ai_recognition_wd::openArrowBtn()
{
    m_section->open();
}

void Ai_recognition_wd::closeArrowBtn()
{
    m_section->close();
}

void Ai_recognition_wd::setSingleMode(bool single)
{
    m_singleMode = single;
    ui->arrowBtn->setVisible(single);
    CollapsibleSection::setTitleActive(ui->widget_title, single);
    // With the arrow hidden and the title row inactive the user could not unfold the section, so
    // it is opened here.
    if (!single)
        openArrowBtn();
}

// Resets the stored modes alone; the buttons keep their look and no signal is sent.
void Ai_recognition_wd::resetApiType()
{
    m_apiType = API_TYPE_GENERAL;
    m_lastApiType = API_TYPE_GENERAL;
}

// Expects the arrow's checked state to have changed already and lays out to match it. The height
// and sArrowBtnOpen belong to the cut-out page; in erase mode the maximum height from setEraseMode
// stays.
void Ai_recognition_wd::onArrowBtnClicked()
{
    const bool open = ui->arrowBtn->isChecked();
    if (ui->stackedWidget->currentWidget() == ui->cutoutPage) {
        emit sArrowBtnOpen(open);
        setMaximumHeight(open ? 89 : 44);
    }
    ui->widget_shedow->setVisible(open);
}

void Ai_recognition_wd::retranslateExtra()
{
    setEraseButtonTexts();
    const QColor white(255, 255, 255);
    if (m_cutoutVariant) {
        m_bubbleTip->setText(tr("Each AI tool excels with specific images due to unique learning models and "
                                "training sets. Switch modes for optimal cutouts."),
                             white);
        m_bubbleTip->setTextWidth(311);
    } else {
        m_bubbleTip->setText(tr("The effects of removing watermarks vary from different modes. In Mode II, the "
                                "edited area looks smoother."),
                             white);
        m_bubbleTip->setTextWidth(319);
        // Set again because retranslateUi may have put back the form's own title.
        ui->title_lab->setText(tr("Erase Mode"));
    }
}

void Ai_recognition_wd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The form's texts come first, then the ones set from code, so that the latter win.
        ui->retranslateUi(this);
        retranslateExtra();
        return;
    }
    QWidget::changeEvent(event);
}
