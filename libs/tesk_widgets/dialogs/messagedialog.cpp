#include "messagedialog.h"

#include "ui_messagedialog.h"

#include "dialogbuttonsheet.h"
#include "theme/theme.h"
#include "theme/thememanager.h"

#include <QDesktopServices>
#include <QTimer>

MessageDialog::MessageDialog(const QString& text, QWidget* parent)
    : BaseDialog(parent, true)
    , ui(new Ui::MessageDialog)
{
    // Dialog | Popup makes a frameless tool window above its parent.
    setWindowFlags(windowFlags() | Qt::Popup);
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(24);

    ui->setupUi(m_pMainFrame);
    useFrameSize();
    setBorderRadius(16);

    ui->msgLabel->setText(text);
    ui->msgLabel->adjustSize();

    connect(ui->msgLabel, &StdLabel::sClicked, this, [this] {
        if (m_targetUrl.isEmpty())
            return;
        if (!QDesktopServices::openUrl(m_targetUrl))
            QDesktopServices::openUrl(QUrl(QStringLiteral("about:blank")));
    });

    ui->closeBtn->raise();
    connect(ui->closeBtn, &QPushButton::clicked, this, &MessageDialog::reject);
    connect(ui->okBtn, &QPushButton::clicked, this, [this] {
        if (m_reportMode)
            emit repeortBtnClicked();
        else
            accept();
    });

    const Theme* theme = ThemeManager::instance()->currentTheme();
    ui->okBtn->setStyleSheet(main_button_sheet(theme, theme->getThemeColor()));

    QTimer::singleShot(0, this, [this] { adjustSize(); });
}

MessageDialog::~MessageDialog()
{
    delete ui;
}

void MessageDialog::setOpenExternalLink(const QUrl& url)
{
    ui->msgLabel->setTextFormat(Qt::RichText);
    ui->msgLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                          | Qt::LinksAccessibleByKeyboard);
    ui->msgLabel->setOpenExternalLinks(true);
    ui->msgLabel->setCursor(Qt::PointingHandCursor);
    m_targetUrl = url;
}

void MessageDialog::setYesButtonText(const QString& text)
{
    ui->okBtn->setText(text);
}

void MessageDialog::setReportBtn(bool report)
{
    m_reportMode = report;
}

MessageDialog* MessageDialog::information(const QString& text, const QUrl& url, QWidget* parent)
{
    auto* dialog = new MessageDialog(text, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setOpenExternalLink(url);
    dialog->show();
    return dialog;
}

void MessageDialog::information(const QString& text, QWidget* parent)
{
    MessageDialog dialog(text, parent);
    dialog.exec();
}

bool MessageDialog::information(const QString& text, const QString& yesText, QWidget* parent)
{
    MessageDialog dialog(text, parent);
    dialog.setYesButtonText(yesText);
    return dialog.exec() != 0;
}
