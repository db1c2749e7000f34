/*
 * Turns clicks on the arrow, the tools, the auto switch and the size field into row visibility, a
 * panel height and signals. Most choices end in onArrowBtnClicked(), which reads the checked
 * buttons, restores the switch from m_brushAuto or m_shapeAuto and then emits. The constructor
 * makes the tool group and the connections; deferredSetUp() builds the title section, icons, shape
 * menu and tip once the event loop runs. Until then the pointers to those parts are null, and
 * methods that can be called early test for it.
 */
#include "cutout_panels/manually_edit_wd.h"

#include "ui_manually_edit_wd.h"

#include "analytics/ganalytics.h"
#include "cutout_panels/collapsiblesection.h"
#include "shell/widgets/bubbletipswidget.h"
#include "shell/widgets/qeleventfilter.h"
#include "shell/widgets/shell_utils.h"
#include "utils.h"
#include "widgets/childconnections.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QIntValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Uses the style's disabled rendering as the normal look, and the same picture at half opacity as
// the disabled one, so the two states stay distinct.
QIcon greyedIcon(const QIcon& icon, const QSize& size)
{
    const QPixmap greyed = icon.pixmap(size, QIcon::Disabled);
    QIcon result(greyed);
    result.addPixmap(pixmap_with_opacity(greyed, 0.5), QIcon::Disabled);
    return result;
}

QPixmap bgRemovePixmap(const char* name)
{
    return QPixmap(QStringLiteral(":/image/bg_remove/") + QLatin1String(name));
}

} // namespace

Manually_edit_wd::Manually_edit_wd(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::Manually_edit_wd)
{
    // The static local makes the registration happen once for all panels. Qt needs the type name
    // to carry an EMTOOLBTN through a queued connection.
    static const int registered = qRegisterMetaType<EMTOOLBTN>("EMTOOLBTN");
    Q_UNUSED(registered)
    ui->setupUi(this);
    // Holds only until updateLayout() first runs, which replaces it with 44 for a folded panel or
    // more for an open one.
    setMaximumHeight(48);
    ui->widget_eraseres->hide();
    ui->widget_silder->hide();
    ui->widget_tool->hide();
    ui->widget_undo->hide();
    ui->stackedWidget->setCurrentWidget(ui->pageFrame);
    // A validator lets unfinished input stand: 3 is accepted while typing because it may become
    // 30. Values below 5 and an empty field are therefore settled in onSizeWdEditFocusOut().
    ui->size_wd->setValidator(new QIntValidator(5, 400, ui->size_wd));

    m_toolGroup = new QButtonGroup(this);
    m_toolGroup->setExclusive(true);
    // The buttons join without ids, so the group gives them negative ones of its own;
    // initToolButtons() sets the real tool ids later.
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(ui->brushBtn), static_cast<QAbstractButton*>(ui->frameBtn),
                                    static_cast<QAbstractButton*>(ui->circleBtn), static_cast<QAbstractButton*>(ui->selectBtn)})
        m_toolGroup->addButton(button);

    // setText() does not emit textEdited, so a slider move does not come back through
    // onSizeWdEdited().
    connect(ui->penSize_slider, &QSlider::valueChanged, this,
            [this](int value) { ui->size_wd->setText(QString::number(value)); });
    connect(ui->arrowBtn, &QPushButton::clicked, this, &Manually_edit_wd::onArrowBtnClicked);
    // idClicked follows clicks, not setChecked(), so code that checks a tool must refresh the
    // panel itself.
    connect(m_toolGroup, &QButtonGroup::idClicked, this, &Manually_edit_wd::onAdjustBtnClicked);
    connect(ui->menuFrameBtn, &QPushButton::clicked, this, &Manually_edit_wd::onMenuBtnClicked);
    connect(ui->menuCircleBtn, &QPushButton::clicked, this, &Manually_edit_wd::onMenuBtnClicked);
    connect(ui->switchButton, &custom_switch_button::clicked, this, &Manually_edit_wd::onSwitchBtnClicked);
    connect(ui->switchButton, &custom_switch_button::disClicked, this, &Manually_edit_wd::sManSwitchBtnDisClicked);
    connect(ui->playBtn, &QPushButton::clicked, this, &Manually_edit_wd::sPlayBtnClicked);
    connect(ui->size_wd, &QLineEdit::textEdited, this, &Manually_edit_wd::onSizeWdEdited);
    connect(ui->size_wd, &StdLineEdit::sStdLineEditFocusOut, this, &Manually_edit_wd::onSizeWdEditFocusOut);

    // A zero timer fires when control returns to the event loop. With this as its context, the
    // call is dropped if the panel is destroyed first.
    QTimer::singleShot(0, this, &Manually_edit_wd::deferredSetUp);
}

Manually_edit_wd::~Manually_edit_wd()
{
    // A focused field loses the focus while the base destructor runs.
    disconnect_children(this);
    // Frees only the struct of pointers; the widgets are children of the panel and go with the
    // base destructor.
    delete ui;
}

// The menu has to exist before initButtonsAndHelp(), which ends by putting the texts on its
// entries.
void Manually_edit_wd::deferredSetUp()
{
    initTitleBar();
    initToolButtons();
    initToolMenu();
    initButtonsAndHelp();
}

void Manually_edit_wd::initTitleBar()
{
    CollapsibleSection::Options options;
    options.publishFilter = false;
    // Once this is set, isSetUp() is true, openArrowBtn() goes through the section and
    // changeEvent() refreshes the extra texts.
    m_section = new CollapsibleSection(ui->widget_title, ui->title_lab, ui->arrowBtn,
                                       [this] { onArrowBtnClicked(); }, options, this);
    const QIcon play = ui->playBtn->icon();
    // Rebuilds the icon from its pixmap so that the disabled look is the same picture at half
    // opacity, not the style's grey version.
    QIcon withDisabled(play.pixmap(ui->playBtn->iconSize()));
    withDisabled.addPixmap(pixmap_with_opacity(play.pixmap(ui->playBtn->iconSize()), 0.5), QIcon::Disabled);
    ui->playBtn->setIcon(withDisabled);
}

void Manually_edit_wd::initToolButtons()
{
    const QList<QToolButton*> tools{ui->brushBtn, ui->frameBtn, ui->circleBtn, ui->selectBtn};
    // Ids count up from TOOL_BRUSH in list order, so the list must follow the order of the
    // EMTOOLBTN values. setToolType() finds its button by this id.
    int id = TOOL_BRUSH;
    for (QToolButton* button : tools) {
        const QIcon own = button->icon();
        install_icon_state_machine(button, true, greyedIcon(own, button->iconSize()), own, own, own);
        button->setEnabled(true);
        m_toolGroup->setId(button, id++);
    }
    for (QPushButton* menuButton : {ui->menuFrameBtn, ui->menuCircleBtn}) {
        const QSize size = menuButton->iconSize();
        const QIcon own = menuButton->icon();
        const QIcon greyed(rotate_pixmap(own.pixmap(size, QIcon::Disabled), 90));
        const QIcon plain(rotate_pixmap(own.pixmap(size), 90));
        install_icon_state_machine(menuButton, false, greyed, plain, greyed, plain);
    }
}

// The menu is a hidden child of the panel, not a window of its own, so it is placed in panel
// coordinates and must be raised above its siblings.
void Manually_edit_wd::initToolMenu()
{
    m_toolMenu = new QWidget(this);
    m_toolMenu->hide();
    m_toolMenu->setObjectName(QStringLiteral("toolMenu"));
    m_toolMenu->setAttribute(Qt::WA_StyledBackground);
    m_toolMenu->setStyleSheet(QStringLiteral("QWidget{border:none; background: #FFFFFF; border-radius:4px;}"));
    m_toolMenu->setMinimumSize(64, 52);
    add_panel_shadow(m_toolMenu);

    auto* layout = new QVBoxLayout(m_toolMenu);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(4);

    // Closes the menu when the focus goes elsewhere. This works only because onMenuBtnClicked()
    // gives the menu the focus as it opens.
    auto* focusFilter = new QelEventFilter(m_toolMenu);
    focusFilter->active = true;
    m_toolMenu->installEventFilter(focusFilter);
    connect(focusFilter, &QelEventFilter::sFocusOut, m_toolMenu, &QWidget::hide);

    m_toolMenuGroup = new QButtonGroup(m_toolMenu);
    m_toolMenuGroup->setExclusive(true);
    // The entry number is the button id: chooseShape() takes 0 as the box and 1 as the circle, and
    // retranslateExtra() labels them by the same numbers.
    for (int entry = 0; entry < 2; ++entry) {
        auto* button = new QPushButton(m_toolMenu);
        button->setCheckable(true);
        // The menu hides when it loses focus; a focusable entry would hide it before its own click.
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumSize(64, 20);
        button->setStyleSheet(QStringLiteral("QPushButton{font-size:12px;color:#9C9C9C;background:transparent;"
                                             "border-radius:0px;}"
                                             "QPushButton:checked,QPushButton:hover{color:#128CF1;"
                                             "background:#F1F4F8;}"));
        layout->addWidget(button);
        m_toolMenuGroup->addButton(button, entry);
    }
    connect(m_toolMenuGroup, &QButtonGroup::idClicked, this, &Manually_edit_wd::chooseShape);
}

// Brings the page with the chosen shape's button to the front and makes that shape the current
// tool.
void Manually_edit_wd::chooseShape(int entry)
{
    const bool box = entry == 0;
    ui->stackedWidget->setCurrentWidget(box ? ui->pageFrame : ui->pageCircle);
    (box ? ui->frameBtn : ui->circleBtn)->setChecked(true);
    // setChecked() above emits no idClicked, so the refresh is called directly, after the check so
    // that it sees the new tool.
    onArrowBtnClicked();
    m_toolMenu->hide();
}

void Manually_edit_wd::initButtonsAndHelp()
{
    // Three names fill five pictures: the pressed look reuses normal, and the disabled look reuses
    // hover.
    struct Looks
    {
        StdButton* button;
        const char* normal;
        const char* hover;
        const char* icon;
    };
    const Looks looks[] = {
        {ui->undoBtn, "undo_c.png", "undo.png", "undo.png"},
        {ui->redoBtn, "redo_c.png", "redo.png", "redo.png"},
        {ui->resetBtn, "reset_checked.png", "reset.png", "reset.png"},
    };
    for (const Looks& look : looks) {
        look.button->setIcon(QIcon(bgRemovePixmap(look.icon)));
        look.button->setIconSize(QSize(16, 16));
        look.button->setNormalIcon(bgRemovePixmap(look.normal));
        look.button->setHoverIcon(bgRemovePixmap(look.hover));
        look.button->setPressedIcon(bgRemovePixmap(look.normal));
        look.button->setDisabledIcon(bgRemovePixmap(look.hover));
        // Appends to the sheet so the button's own rules survive. Running this twice would add the
        // tooltip rules twice.
        look.button->setStyleSheet(look.button->styleSheet() + tooltip_stylesheet());
    }
    m_bubbleTip = new BubbleTipsWidget(this, false);
    m_bubbleTip->setTarget(ui->autoTipBtn);
    m_bubbleTip->setArrow(4, 0.65);
    retranslateExtra();
}

// Sets the texts that depend on parts made in code. It runs at the end of the set-up and again
// after a language change.
void Manually_edit_wd::retranslateExtra()
{
    ui->undoBtn->setToolTip(tr("Undo"));
    ui->redoBtn->setToolTip(tr("Redo"));
    ui->resetBtn->setToolTip(tr("Reset"));
    if (m_toolMenuGroup) {
        m_toolMenuGroup->button(0)->setText(tr("Box"));
        m_toolMenuGroup->button(1)->setText(tr("Circle"));
    }
    // The text is broken to fit a width of 156 first; adjustSize() then lets the label grow to the
    // number of lines that gave.
    ui->label_auto->setText(wrap_text_to_width(tr("Auto recognition"), ui->label_auto->font(), 156));
    ui->label_auto->adjustSize();
    if (m_bubbleTip) {
        m_bubbleTip->setText(tr("Simply draw a few strokes over the items you want to remove or keep (precision is "
                                "not required), and the tool will recognize and process it automatically."),
                             QColor(255, 255, 255, 255));
        m_bubbleTip->setTextWidth(311);
    }
}

// The group is exclusive, so at most one button is checked and the order of these tests does not
// matter.
EMTOOLBTN Manually_edit_wd::checkedTool() const
{
    if (ui->brushBtn->isChecked())
        return TOOL_BRUSH;
    if (ui->frameBtn->isChecked())
        return TOOL_BOX;
    if (ui->circleBtn->isChecked())
        return TOOL_CIRCLE;
    if (ui->selectBtn->isChecked())
        return TOOL_SELECT;
    return TOOL_NONE;
}

// Folding hides all five rows. When open, Select leaves out the slider and the auto row, and with
// no tool the undo row goes too, leaving the eraser and tool rows.
void Manually_edit_wd::applyRowVisibility(bool open, EMTOOLBTN tool)
{
    const bool brush = tool == TOOL_BRUSH;
    const bool shape = tool == TOOL_BOX || tool == TOOL_CIRCLE;
    ui->widget_eraseres->setVisible(open);
    ui->widget_tool->setVisible(open);
    ui->widget_silder->setVisible(open && brush);
    ui->widget_auto->setVisible(open && (brush || shape));
    ui->widget_undo->setVisible(open && tool != TOOL_NONE);
}

void Manually_edit_wd::updateLayout()
{
    const bool open = ui->arrowBtn->isChecked();
    const EMTOOLBTN tool = checkedTool();
    applyRowVisibility(open, tool);
    // These heights mirror applyRowVisibility() and must change with it. From 354 for the brush,
    // losing the slider row takes 75 (279), losing the auto row 42 (237) and losing the undo row
    // 48 (189).
    int height = 44;
    if (open) {
        switch (tool) {
        case TOOL_BRUSH:
            height = 354;
            break;
        case TOOL_BOX:
        case TOOL_CIRCLE:
            height = 279;
            break;
        case TOOL_SELECT:
            height = 237;
            break;
        case TOOL_NONE:
            height = 189;
            break;
        }
    }
    setMaximumHeight(height);
}

// Refreshes everything from the current check states and toggles nothing itself, so callers set
// the arrow and the tool first. It also serves tool clicks, shape choices and resets.
void Manually_edit_wd::onArrowBtnClicked()
{
    const bool open = ui->arrowBtn->isChecked();
    const EMTOOLBTN tool = checkedTool();
    updateLayout();

    const bool brush = tool == TOOL_BRUSH;
    const bool shape = tool == TOOL_BOX || tool == TOOL_CIRCLE;
    // Shows the choice remembered for this tool. It must come before onSwitchBtnClicked(), which
    // stores the switch under the current tool. Going from brush (on) to box (off) sets the switch
    // off first; otherwise the brush's state would be saved as the box's.
    if (ui->switchButton->isClickable() && ((brush && m_brushAuto) || (shape && m_shapeAuto)))
        ui->switchButton->setOn();
    else
        ui->switchButton->setOff();

    // Receivers hear of the arrow first, then the switch, then the tool, so the auto state is
    // already known when sToolBtnClicked arrives.
    emit sArrowBtnOpen(open);
    onSwitchBtnClicked();

    // A folded panel or one without a tool stops here, so sToolBtnClicked never carries TOOL_NONE.
    if (!open || tool == TOOL_NONE)
        return;
    // The tool value is the index, so the entries must keep the order of EMTOOLBTN.
    static const char* const events[] = {"", "cutout_refine_tool_brush", "cutout_refine_tool_marquee",
                                         "cutout_refine_tool_circle", "cutout_refine_tool_select"};
    GAnalytics::instance()->sendEvent(QString::fromLatin1(events[tool]));
    emit sToolBtnClicked(tool, ui->erase_wd->isChecked());
}

// The id is not needed, because the refresh reads the tool from the buttons.
void Manually_edit_wd::onAdjustBtnClicked(int id)
{
    Q_UNUSED(id)
    onArrowBtnClicked();
}

// Runs on a click and within each onArrowBtnClicked(). It saves the state for the brush or for
// both shapes together; with Select or no tool neither flag changes, but the signal still goes
// out.
void Manually_edit_wd::onSwitchBtnClicked()
{
    const bool on = ui->switchButton->isChecked();
    if (on)
        GAnalytics::instance()->sendEvent(QStringLiteral("cutout_refine_tool_select"));
    const EMTOOLBTN tool = checkedTool();
    if (tool == TOOL_BRUSH)
        m_brushAuto = on;
    else if (tool == TOOL_BOX || tool == TOOL_CIRCLE)
        m_shapeAuto = on;
    emit sManSwitchBtnClicked(on);
}

void Manually_edit_wd::onPlayBtnClicked()
{
}

void Manually_edit_wd::onMenuBtnClicked()
{
    // The menu does not exist until the deferred set-up has run.
    if (!m_toolMenu)
        return;
    // Both menu buttons use this one as the anchor, so the menu opens at the same place on either
    // page. A position of (0, 0) is replaced by a fixed offset.
    QPoint p = ui->menuFrameBtn->pos();
    if (p == QPoint(0, 0))
        p = QPoint(33, 4);
    p = mapFromGlobal(ui->stackedWidget->mapToGlobal(p));
    const int w = ui->stackedWidget->width();
    const int h = ui->stackedWidget->height();
    // checkedId() is -1 when no tool is checked. With p.y() at 100 and a height of 28, the menu
    // opens at 128 below a checked tool, and at 72 when there is none.
    const int y = m_toolGroup->checkedId() >= 0 ? p.y() + h : p.y() - h;
    m_toolMenu->move(p.x() - w / 2, y);
    m_toolMenu->adjustSize();
    // A hidden widget gets its requested focus when it is shown. Without the focus, the focus-out
    // filter could not close the menu.
    m_toolMenu->setFocus(Qt::ActiveWindowFocusReason);
    m_toolMenu->show();
    m_toolMenu->raise();
}

// Follows each keystroke. An empty field is left alone so the user can clear it and type anew;
// zero or text that is no number becomes 5.
void Manually_edit_wd::onSizeWdEdited(QString text)
{
    if (text.isEmpty())
        return;
    int value = text.toInt();
    if (value == 0) {
        ui->size_wd->setText(QStringLiteral("5"));
        value = 5;
    }
    ui->penSize_slider->setValue(value);
}

// Settles what typing left behind: an empty field takes the slider's value, and 3 becomes 5. The
// slider is set here as well, because setText() does not trigger onSizeWdEdited().
void Manually_edit_wd::onSizeWdEditFocusOut()
{
    const QString text = ui->size_wd->text();
    if (text.isEmpty()) {
        ui->size_wd->setText(QString::number(ui->penSize_slider->value()));
        return;
    }
    bool ok = false;
    const int value = text.toInt(&ok);
    if (ok && value < 5) {
        ui->size_wd->setText(QStringLiteral("5"));
        ui->penSize_slider->setValue(5);
    }
}

// An exclusive group refuses to uncheck its checked button, so the rule is lifted for the loop and
// put back afterwards.
void Manually_edit_wd::clearToolChecks()
{
    m_toolGroup->setExclusive(false);
    for (QAbstractButton* button : m_toolGroup->buttons())
        button->setChecked(false);
    m_toolGroup->setExclusive(true);
}

// Folds the panel and drops the tool. With autoRecognition the switch defaults return too: on for
// the brush, off for shapes. Otherwise both flags stay as they were.
void Manually_edit_wd::resetTools(bool autoRecognition)
{
    ui->arrowBtn->setChecked(false);
    clearToolChecks();
    if (autoRecognition) {
        ui->switchButton->setClickable(true);
        ui->switchButton->setOff();
        m_brushAuto = true;
        m_shapeAuto = false;
    }
    // Must follow clearToolChecks(): with no tool checked, onSwitchBtnClicked() stores nothing, so
    // m_brushAuto stays true although the switch is off.
    onArrowBtnClicked();
}

void Manually_edit_wd::setMachineRunning(bool run)
{
    CollapsibleSection::setMachineRunning(ui->arrowBtn, run);
}

// Selects a tool from code and adjusts only the layout, without the tool or switch signals. A type
// that matches no id leaves every tool unchecked.
void Manually_edit_wd::setToolType(int type)
{
    clearToolChecks();
    if (QAbstractButton* button = m_toolGroup->button(type))
        button->setChecked(true);
    updateLayout();
}

// Disabling forgets both remembered choices. Enabling only makes the switch clickable again;
// resetTools(true) is what turns the brush flag back on.
void Manually_edit_wd::setAutoRecognition(bool enabled)
{
    ui->switchButton->setClickable(enabled);
    if (!enabled) {
        ui->switchButton->setOff();
        m_brushAuto = false;
        m_shapeAuto = false;
    }
}

void Manually_edit_wd::openArrowBtn()
{
    if (m_section) {
        m_section->open();
        return;
    }
    // Before the deferred set-up there is no icon machine to refresh.
    ui->arrowBtn->setCheckable(true);
    // setChecked() does nothing on a button that is not checkable, and it emits no clicked, hence
    // the line above and the direct call below.
    ui->arrowBtn->setChecked(true);
    onArrowBtnClicked();
}

void Manually_edit_wd::closeArrowBtn()
{
    ui->arrowBtn->setChecked(false);
    onArrowBtnClicked();
}

void Manually_edit_wd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // retranslateUi() can write the buttons' texts back, so they are cleared again to leave
        // the icons alone.
        ui->undoBtn->setText(QString());
        ui->redoBtn->setText(QString());
        ui->resetBtn->setText(QString());
        // Before the set-up this can wait, since initButtonsAndHelp() sets these texts in the
        // language current at that time.
        if (m_section)
            retranslateExtra();
        return;
    }
    QWidget::changeEvent(event);
}
