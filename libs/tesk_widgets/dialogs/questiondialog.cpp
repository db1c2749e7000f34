/*
 * Asks a question and reports the answer through exec(). Yes accepts, while close and cancel share
 * one path that either rejects or, in report mode, emits a signal. The setters may be called after
 * construction, since mode and support address are read only when a click arrives.
 */
#include "questiondialog.h"

#include "ui_questiondialog.h"

#include "dialogbuttonsheet.h"
#include "theme/theme.h"
#include "theme/thememanager.h"

#include <utils.h>

#include <QTimer>

// Set in the constructor and cleared in the destructor, so it follows the object's lifetime and
// not its visibility.
bool QuestionDialog::bExist = false;

QuestionDialog::QuestionDialog(const QString& text, QWidget* parent, bool showCheckBox)
    : BaseDialog(parent, true)
    , ui(new Ui::QuestionDialog)
{
    setWindowFlags(windowFlags() | Qt::Popup);
    bExist = true;
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(44);

    ui->setupUi(m_pMainFrame);
    useFrameSize();
    setBorderRadius(16);

    // Hides the whole row around the check box, not just the box.
    ui->widget_check->setVisible(showCheckBox);

    ui->msgLabel->setText(text);
    ui->msgLabel->adjustSize();

    connect(ui->yesBtn, &QPushButton::clicked, this, &QuestionDialog::accept);
    connect(ui->closeBtn, &QPushButton::clicked, this, &QuestionDialog::onCancelOrClose);
    connect(ui->cancelBtn, &QPushButton::clicked, this, &QuestionDialog::onCancelOrClose);
    connect(ui->msgLabel, &QLabel::linkActivated, this, &QuestionDialog::onLinkActivated);

    const Theme* theme = ThemeManager::instance()->currentTheme();
    ui->yesBtn->setStyleSheet(main_button_sheet(theme, theme->getMainButtonNormalColor()));
    ui->cancelBtn->setStyleSheet(
        sub_button_sheet(theme, QString(), QStringLiteral("border: 1px solid %1;").arg(theme->getThemeColorWithTransparency(51))));

    // Waits for the event loop so that button texts set after construction count towards the size.
    QTimer::singleShot(0, this, [this] { adjustSize(); });
}

QuestionDialog::~QuestionDialog()
{
    delete ui;
    bExist = false;
}

// The form owns the box, so the pointer is valid only while the dialog lives; read its state
// before that.
QCheckBox* QuestionDialog::getCheckBox() { return ui->checkBox; }
void QuestionDialog::setYesButtonText(const QString& text) { ui->yesBtn->setText(text); }
void QuestionDialog::setNoButtonText(const QString& text) { ui->cancelBtn->setText(text); }
void QuestionDialog::setSupportUrl(QString url) { m_supportUrl = url; }
void QuestionDialog::setReportBtn(bool report) { m_reportMode = report; }

// In report mode the dialog stays open after the signal unless the receiver closes it.
void QuestionDialog::onCancelOrClose()
{
    if (m_reportMode)
        emit repeortBtnClicked();
    else
        reject();
}

// The href itself is the keyword: a link written as href="support" opens m_supportUrl, and other
// links are ignored.
void QuestionDialog::onLinkActivated(const QString& link)
{
    if (link == QLatin1String("support"))
        open_url(m_supportUrl);
}
