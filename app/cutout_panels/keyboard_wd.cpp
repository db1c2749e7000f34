/*
 * Fills a frameless help dialog that shows one of two sets of shortcut rows. Each tab slot writes
 * the three label pairs, shows or blanks the fourth row, and swaps border widths in the two tab
 * buttons' style sheets. The sheets themselves hold the tab state, so each swap looks for the text
 * the opposite tab left behind. Mouse presses that reach the dialog move the window.
 */
#include "cutout_panels/keyboard_wd.h"

#include "ui_keyboard_wd.h"

#include "shell/widgets/shell_utils.h"
#include "shell/windows/detailwindow.h"

#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTimer>

namespace {

// Widths run top, right, bottom, left. The active tab has all four; the other drops the side
// facing its neighbour.
const char kFull[] = "border-width: 1px 1px 1px 1px";
const char kNoRight[] = "border-width: 1px 0px 1px 1px";
const char kNoLeft[] = "border-width: 1px 1px 1px 0px";

// If from does not occur, the sheet keeps its text, so clicking the active tab again changes no
// border. Spacing must match exactly; only case is ignored.
void replaceInStyle(QWidget* widget, const QString& from, const QString& to)
{
    QString sheet = widget->styleSheet();
    sheet.replace(QRegularExpression(QRegularExpression::escape(from), QRegularExpression::CaseInsensitiveOption), to);
    widget->setStyleSheet(sheet);
}

} // namespace

Keyboard_wd::Keyboard_wd(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::Keyboard_wd)
{
    ui->setupUi(this);
    pressPos = QPoint(0, 0);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground, true);
    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->quickBtn, &QPushButton::clicked, this, &Keyboard_wd::onQuickBtnClicked);
    connect(ui->touchBtn, &QPushButton::clicked, this, &Keyboard_wd::onTouchBtnClicked);
    onQuickBtnClicked();
    // Runs once control is back in the event loop; sizing comes first so that centring works with
    // the fitted size.
    QTimer::singleShot(0, this, [this]() {
        adjustSize();
        center_widget(this, DetailWindow::instance(), true);
    });
}

Keyboard_wd::~Keyboard_wd()
{
    delete ui;
}

void Keyboard_wd::setRowTexts(const QString& row1, const QString& key1, const QString& row2, const QString& key2,
                              const QString& row3, const QString& key3)
{
    ui->label->setText(row1);
    ui->label_2->setText(key1);
    ui->label_3->setText(row2);
    ui->label_4->setText(key2);
    ui->label_5->setText(row3);
    ui->label_6->setText(key3);
}

void Keyboard_wd::showRowFour(bool visible)
{
    // Zero opacity, unlike hide(), keeps the row's space in the layout. The widget owns the effect
    // and deletes the previous one when a new one is set.
    auto* effect = new QGraphicsOpacityEffect(ui->widget_4);
    effect->setOpacity(visible ? 1.0 : 0.0);
    ui->widget_4->setGraphicsEffect(effect);
}

void Keyboard_wd::rewriteBorders(const QString& quickFrom, const QString& quickTo, const QString& touchFrom,
                                 const QString& touchTo)
{
    replaceInStyle(ui->quickBtn, quickFrom, quickTo);
    replaceInStyle(ui->touchBtn, touchFrom, touchTo);
    QTimer::singleShot(100, this, [this]() { adjustSize(); });
}

void Keyboard_wd::onQuickBtnClicked()
{
    setRowTexts(tr("Zoom in/out:"), tr("Ctrl + scroll up/down"), tr("Move horizontally:"),
                tr("Shift + scroll up/down"), tr("Drag canvas:"), tr("Spacebar + left click"));
    showRowFour(false);
    rewriteBorders(QLatin1String(kNoRight), QLatin1String(kFull), QLatin1String(kFull), QLatin1String(kNoLeft));
}

void Keyboard_wd::onTouchBtnClicked()
{
    setRowTexts(tr("Erase/Keep:"), tr("Double-tap and swipe with 2 fingers"), tr("Zoom in/out:"),
                tr("Spread/pinch with 2 fingers"), tr("Move subject:"), tr("Hold and drag with 1 finger"));
    showRowFour(true);
    rewriteBorders(QLatin1String(kFull), QLatin1String(kNoRight), QLatin1String(kNoLeft), QLatin1String(kFull));
}

void Keyboard_wd::mousePressEvent(QMouseEvent* event)
{
    pressPos = event->pos();
    dragging = true;
}

void Keyboard_wd::mouseReleaseEvent(QMouseEvent*)
{
    dragging = false;
}

void Keyboard_wd::mouseMoveEvent(QMouseEvent* event)
{
    // Positions are relative to the dialog, so pressPos stays valid as it moves: pressed at
    // (30,10) and now at (35,12), a dialog at (200,100) goes to (205,102).
    if (dragging)
        move(pos() + (event->pos() - pressPos));
}

void Keyboard_wd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        return;
    }
    QDialog::changeEvent(event);
}
