/*
 * Offers to open an exported file or its folder, and closes itself before doing either. The
 * constructor builds the form in BaseDialog's frame, styles the buttons and picks the page. The
 * button slots hand the stored path to open_result, which also reports failures.
 */
#include "openfolderorfiledialog.h"

#include "ui_openfolderorfiledialog.h"

#include "dialogbuttonsheet.h"
#include "openresult.h"
#include "theme/theme.h"
#include "theme/thememanager.h"

#include <utils.h>

#include <QTimer>

OpenFolderOrFileDialog::OpenFolderOrFileDialog(const QString& filePath, QWidget* parent, int page)
    : BaseDialog(parent, true)
    , ui(new Ui::OpenFolderOrFileDialog)
    , m_filePath(filePath)
{
    setWindowFlags(windowFlags() | Qt::Popup);
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(44);

    ui->setupUi(m_pMainFrame);
    // Comes after setupUi(), like the rest of the constructor's work on the form, since the ui
    // pointers are not set before it.
    useFrameSize();
    setBorderRadius(16);

    ui->closeBtn->raise();
    connect(ui->closeBtn, &QPushButton::clicked, this, &OpenFolderOrFileDialog::reject);
    connect(ui->folderBtn, &QPushButton::clicked, this, &OpenFolderOrFileDialog::on_folderBtn_clicked);
    connect(ui->fileBtn, &QPushButton::clicked, this, &OpenFolderOrFileDialog::on_fileBtn_clicked);
    // The folder button of the other page shares the slot, so both pages behave alike.
    connect(ui->folderBtn_2, &QPushButton::clicked, this, &OpenFolderOrFileDialog::on_folderBtn_clicked);

    const Theme* theme = ThemeManager::instance()->currentTheme();
    const QString padding = QStringLiteral("padding:4px; ");
    // Only the two buttons of the first page get theme styles here; folderBtn_2 keeps the form's
    // look unless setFolderStyleSheet() is called.
    ui->folderBtn->setStyleSheet(sub_button_sheet(theme, padding));
    ui->fileBtn->setStyleSheet(main_button_sheet(theme, theme->getThemeColor(), padding));

    // Any other page number leaves the form's own page.
    if (page >= 0 && page < ui->stackedWidget->count())
        ui->stackedWidget->setCurrentIndex(page);

    // Deferred to the event loop, so a message set between construction and exec() is included in
    // the size.
    QTimer::singleShot(0, this, [this] { adjustSize(); });
}

OpenFolderOrFileDialog::~OpenFolderOrFileDialog() { delete ui; }

void OpenFolderOrFileDialog::setMessage(const QString& message) { ui->msgLabel->setText(message); }

// These colours are fixed and do not follow the theme: a blue outline that fills on hover and
// darkens when pressed.
void OpenFolderOrFileDialog::setFolderStyleSheet()
{
    ui->folderBtn_2->setStyleSheet(QStringLiteral(
        "QPushButton {padding:4px;  background: #FFFFFF; border: 1px solid #128CF1;border-radius: 4px;color:#128CF1} "
        "QPushButton:hover { background: #128CF1; color:#FFFFFF} QPushButton:pressed {background-color: #1077CD; color:#FFFFFF;}"));
}

// The parent is passed on rather than this dialog, which is hidden by then. close() does not
// destroy the object at once, so m_filePath can still be read after it.
void OpenFolderOrFileDialog::on_folderBtn_clicked()
{
    // What cannot be opened is said over the window below, as this one goes.
    QWidget* over = parentWidget();
    close();
    open_result::showInFolder(m_filePath, over);
}

// Same order as for the folder: close first, then open, with any notice placed over the parent.
void OpenFolderOrFileDialog::on_fileBtn_clicked()
{
    QWidget* over = parentWidget();
    close();
    open_result::openFile(m_filePath, over);
}

// retranslateUi() writes the form's own texts back into all its labels, hence the saved message.
// The base class gets the event in either case.
void OpenFolderOrFileDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The message is the caller's; keep it across the form's retranslation.
        const QString message = ui->msgLabel->text();
        ui->retranslateUi(m_pMainFrame);
        ui->msgLabel->setText(message);
    }
    BaseDialog::changeEvent(event);
}
