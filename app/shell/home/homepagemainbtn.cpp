/*
 * Builds a picture tile whose title, icon, indents and button texts are set by its owner. Each
 * button gets a small state machine that animates its shadow and then runs without further calls.
 * Indents and gaps are spacer items in the form's layouts, resized through one helper. Button
 * widths are not kept up to date by the text setter: adjustButtonWidths has to follow it.
 */
#include "shell/home/homepagemainbtn.h"

#include "ui_homepagemainbtn.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventTransition>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QPropertyAnimation>
#include <QState>
#include <QStateMachine>

HomePageMainBtn::HomePageMainBtn(QWidget* parent)
    : StdWidget(parent)
    , ui(new Ui::HomePageMainBtn)
{
    ui->setupUi(this);
    // A QWidget subclass paints a style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground, true);
    installHoverShadow(ui->singleBtn);
    installHoverShadow(ui->batchBtn);
}

HomePageMainBtn::~HomePageMainBtn()
{
    delete ui;
}

// Everything made here ends up owned by the button, so nothing has to be deleted by hand: the
// machine and the animations are its children, and setGraphicsEffect takes over the effect.
void HomePageMainBtn::installHoverShadow(QPushButton* button)
{
    auto* machine = new QStateMachine(button);
    auto* normal = new QState(machine);
    auto* raised = new QState(machine);

    auto* effect = new QGraphicsDropShadowEffect(button);
    effect->setColor(QColor(0, 0, 0, 80));
    button->setGraphicsEffect(effect);

    // The offset stays at zero in both states, so the shadow spreads evenly round the button and
    // only the blur grows.
    normal->assignProperty(effect, "offset", QPointF(0, 0));
    normal->assignProperty(effect, "blurRadius", 0);
    raised->assignProperty(effect, "offset", QPointF(0, 0));
    raised->assignProperty(effect, "blurRadius", 35);

    const auto addTransition = [button](QState* from, QState* to, QEvent::Type type) {
        auto* transition = new QEventTransition(button, type);
        transition->setTargetState(to);
        from->addTransition(transition);
    };
    // Hovering raises the shadow, so a press made with the mouse finds it raised already. The
    // release then lowers it even though the pointer is still on the button, and the next press or
    // a new hover raises it again.
    addTransition(normal, raised, QEvent::MouseButtonPress);
    addTransition(normal, raised, QEvent::HoverEnter);
    addTransition(raised, normal, QEvent::MouseButtonRelease);
    addTransition(raised, normal, QEvent::HoverLeave);

    for (const char* property : {"offset", "blurRadius"}) {
        auto* animation = new QPropertyAnimation(effect, property, button);
        animation->setDuration(100);
        // A default animation runs on any transition that changes its property; without it the
        // blur would jump from 0 to 35.
        machine->addDefaultAnimation(animation);
    }
    machine->setInitialState(normal);
    machine->start();
}

void HomePageMainBtn::fixSpacer(QSpacerItem* spacer, int width, int height)
{
    // changeSize does not tell the layout, so each caller invalidates the layout holding the
    // spacer; otherwise the old size would stay in use.
    spacer->changeSize(width, height, QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void HomePageMainBtn::setBackgroundImage(const QString& path)
{
    // Replaces the whole style sheet of the tile, so rules set on it earlier are lost.
    setStyleSheet(QStringLiteral("QWidget#allWd{border-radius: 8px; border: none; border-image: url(%1);}").arg(path));
}

void HomePageMainBtn::setTitleIndent(int width)
{
    fixSpacer(ui->titleIndentSpacer, width, 1);
    ui->horizontalLayout_2->invalidate();
}

void HomePageMainBtn::setTitleIcon(const QString& path)
{
    ui->icoTitle->setStyleSheet(QStringLiteral("border-image: url(%1);").arg(path));
}

void HomePageMainBtn::setTitle(const QString& text)
{
    ui->label_title->setText(text);
}

void HomePageMainBtn::setButtonText(const QString& text, bool showSingle)
{
    ui->batchBtn->setText(text);
    ui->singleBtn->setVisible(showSingle);
    // A hidden button takes no room, but the spacer beside it would, so the gap goes to 0 with it.
    const int gap = showSingle ? 24 : 0;
    fixSpacer(ui->buttonGapSpacer, gap, 0);
    ui->horizontalLayout->invalidate();
}

void HomePageMainBtn::setButtonIcon(const QString& iconPath, const QString& style)
{
    ui->batchBtn->setIcon(QIcon(iconPath));
    // An empty style keeps the one the button already has.
    if (!style.isEmpty())
        ui->batchBtn->setStyleSheet(style);
}

void HomePageMainBtn::setButtonIndent(int width)
{
    fixSpacer(ui->buttonIndentSpacer, width, 1);
    ui->horizontalLayout->invalidate();
}

// Gives both buttons the width of the wider one. With a 16 pixel icon and texts of 60 and 84
// pixels the needs are 60 + 16 + 48 = 124 and 84 + 16 + 48 = 148, so both become 148. A hidden
// single button counts as 0 and leaves the choice to the batch button.
void HomePageMainBtn::adjustButtonWidths()
{
    const int icon = ui->singleBtn->iconSize().width();
    const auto textWidth = [icon](QPushButton* button) {
        return QFontMetrics(button->font()).horizontalAdvance(button->text()) + icon + 48;
    };
    // isHidden, not isVisible: the tile may not be on screen yet.
    const int single = ui->singleBtn->isHidden() ? 0 : textWidth(ui->singleBtn);
    const int batch = textWidth(ui->batchBtn);
    const int width = qMax(single, batch);
    ui->singleBtn->setFixedWidth(width);
    ui->batchBtn->setFixedWidth(width);
}

QPushButton* HomePageMainBtn::batchButton() const
{
    return ui->batchBtn;
}

QPushButton* HomePageMainBtn::singleButton() const
{
    return ui->singleBtn;
}

void HomePageMainBtn::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->singleBtn->setText(QCoreApplication::translate("HomePageMainBtn", "Single Mode"));
        // Measures the batch text as it is now; an owner that translates that text afterwards has
        // to call adjustButtonWidths again.
        adjustButtonWidths();
        return;
    }
    QWidget::changeEvent(event);
}
