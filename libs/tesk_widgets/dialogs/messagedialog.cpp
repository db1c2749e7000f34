/*
 * Builds a message box inside the frame of BaseDialog and runs it either blocking on the stack or
 * free-standing on the heap. The constructor sets the text, moves it into a scroll area if it is
 * too tall, and wires the buttons. The setters then change what a click on the text or the button
 * does. The static functions combine these steps for the usual cases.
 */
#include "messagedialog.h"

#include "ui_messagedialog.h"

#include "dialogbuttonsheet.h"
#include "theme/theme.h"
#include "theme/thememanager.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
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
    // The text must be set before scrollLongMessage(), which measures the label.
    ui->msgLabel->adjustSize();
    scrollLongMessage();

    // The handler reads m_targetUrl at click time, so clicks do nothing until
    // setOpenExternalLink() has supplied an address.
    connect(ui->msgLabel, &StdLabel::sClicked, this, [this] {
        if (m_targetUrl.isEmpty())
            return;
        if (!QDesktopServices::openUrl(m_targetUrl))
            QDesktopServices::openUrl(QUrl(QStringLiteral("about:blank")));
    });

    ui->closeBtn->raise();
    connect(ui->closeBtn, &QPushButton::clicked, this, &MessageDialog::reject);
    // The mode is also read at click time, so setReportBtn() works after construction. In report
    // mode the click alone does not close the dialog.
    connect(ui->okBtn, &QPushButton::clicked, this, [this] {
        if (m_reportMode)
            emit repeortBtnClicked();
        else
            accept();
    });

    const Theme* theme = ThemeManager::instance()->currentTheme();
    ui->okBtn->setStyleSheet(main_button_sheet(theme, theme->getThemeColor()));

    // Runs once the event loop is reached, after the caller's setters have changed the texts. With
    // this as context, the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, this, [this] { adjustSize(); });
}

// A long message (a list of files that failed) scrolls in at most half the
// screen's height, so the button stays on the screen.
void MessageDialog::scrollLongMessage()
{
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const int room = screen->availableGeometry().height() / 2;
    // Applies the style sheet's font now, as an unpolished label would be measured with the wrong
    // one.
    ui->msgLabel->ensurePolished();
    // Measured at the minimum width, the narrowest and so tallest case. With 1000 pixels
    // available, room is 500 and a label of 500 still goes without scrolling.
    if (ui->msgLabel->heightForWidth(ui->msgLabel->minimumWidth()) <= room)
        return;
    auto* scroll = new QScrollArea(ui->widget_2);
    scroll->setObjectName(QStringLiteral("msgScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    // The label's layout item comes back to us: the scroll area has its own.
    delete ui->widget_2->layout()->replaceWidget(ui->msgLabel, scroll);
    // Makes the label a child of the scroll area, so it has to leave the old layout first.
    // ui->msgLabel stays valid.
    scroll->setWidget(ui->msgLabel);
    // The scroll bar's width is added so that the text keeps its full minimum width beside it.
    scroll->setFixedSize(ui->msgLabel->minimumWidth() + scroll->verticalScrollBar()->sizeHint().width(), room);
}

MessageDialog::~MessageDialog()
{
    // Frees only the struct of pointers; the widgets belong to their Qt parents.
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
    // On the heap because the function returns while the dialog is still open. The returned
    // pointer is invalid once the dialog has closed and deleted itself.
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
    // Closing by the close button calls reject(), which makes exec() return 0.
    return dialog.exec() != 0;
}
