/*
 * Confirms a deletion in a frameless dialog that handles its own dragging and keys. Delete
 * accepts, while cancel, the close button and Escape reject. Texts set by the caller are stored
 * beside the form, so that changeEvent() can put them back after a retranslation.
 */
#include "stddeletefilequestiondialog.h"

#include "ui_stddeletefilequestiondialog.h"

#include "dialogkeys.h"

#include "dialogbuttonsheet.h"
#include "theme/theme.h"
#include "theme/thememanager.h"

#include <utils.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

StdDeleteFileQuestionDialog::StdDeleteFileQuestionDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::StdDeleteFileQuestionDialog)
    , m_closeBtn(new QPushButton(this))
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Areas that the form does not paint let the desktop show through.
    setAttribute(Qt::WA_TranslucentBackground);

    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFixedSize(40, 40);
    m_closeBtn->setStyleSheet(QStringLiteral("QPushButton { border: none; }\n") + tooltip_stylesheet());
    m_closeBtn->setToolTip(tr("Close"));
    m_closeBtn->setIcon(QIcon(QPixmap(QStringLiteral(":/image/dialog_close@2x.png"))));
    m_closeBtn->setIconSize(QSize(20, 20));
    // 50 is the button's 40 plus a margin of 10: at width 400 it sits at x 350. It is placed once,
    // relative to the width setupUi() has set.
    m_closeBtn->move(width() - 50, 10);
    m_closeBtn->show();
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    // The button was created before the form's widgets and would otherwise lie beneath them.
    m_closeBtn->raise();

    // Runs after both setupUi() and the creation of m_closeBtn, since it reaches only buttons that
    // already exist.
    keep_return_from_buttons(this);

    connect(m_closeBtn, &QPushButton::clicked, this, &StdDeleteFileQuestionDialog::reject);
    connect(ui->btnCancel, &QPushButton::clicked, this, &StdDeleteFileQuestionDialog::reject);
    connect(ui->btnDelete, &QPushButton::clicked, this, &StdDeleteFileQuestionDialog::accept);

    const Theme* theme = ThemeManager::instance()->currentTheme();
    ui->btnCancel->setStyleSheet(sub_button_sheet(theme));
    ui->btnDelete->setStyleSheet(main_button_sheet(theme, theme->getThemeColor()));
}

StdDeleteFileQuestionDialog::~StdDeleteFileQuestionDialog() { delete ui; }

// Reads the live check box, so the dialog must still exist when the caller asks after exec().
bool StdDeleteFileQuestionDialog::isAlsoDeleteFile() const { return ui->checkBox_alsoDeleteFile->isChecked(); }
void StdDeleteFileQuestionDialog::setAlsoDeleteFile(bool alsoDelete) { ui->checkBox_alsoDeleteFile->setChecked(alsoDelete); }

void StdDeleteFileQuestionDialog::setDeleteFileCheckboxText(const QString& text)
{
    m_customCheckText = text;
    ui->checkBox_alsoDeleteFile->setText(text);
}

void StdDeleteFileQuestionDialog::setTitle(const QString& title)
{
    m_customTitle = title;
    ui->label_title->setText(title);
    // The label is resized by hand to fit the new title.
    ui->label_title->adjustSize();
}

void StdDeleteFileQuestionDialog::keyPressEvent(QKeyEvent* event)
{
    // Swallowed before QDialog sees them, so Return cannot confirm the deletion by way of a
    // default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    if (event->key() == Qt::Key_Escape)
        reject();
    QDialog::keyPressEvent(event);
}

void StdDeleteFileQuestionDialog::mousePressEvent(QMouseEvent* event)
{
    // Kept in the dialog's own coordinates, as the point that should stay under the pointer.
    m_pressPos = event->pos();
    m_pressed = true;
}

void StdDeleteFileQuestionDialog::mouseMoveEvent(QMouseEvent* event)
{
    // The window moves by the pointer's distance from the pressed point. With the window at
    // 100,100 and a press at 10,10, a move to 15,12 puts it at 105,102. As the window follows, the
    // next position is again measured against the same point.
    if (m_pressed)
        move(geometry().topLeft() + event->pos() - m_pressPos);
}

void StdDeleteFileQuestionDialog::mouseReleaseEvent(QMouseEvent*)
{
    m_pressed = false;
}

void StdDeleteFileQuestionDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The close button is not part of the form, so retranslateUi() does not reach its tooltip.
        m_closeBtn->setToolTip(tr("Close"));
        // An empty stored text means none was set, and the form's own translation stays.
        if (!m_customTitle.isEmpty())
            ui->label_title->setText(m_customTitle);
        if (!m_customCheckText.isEmpty())
            ui->checkBox_alsoDeleteFile->setText(m_customCheckText);
    }
    QDialog::changeEvent(event);
}
