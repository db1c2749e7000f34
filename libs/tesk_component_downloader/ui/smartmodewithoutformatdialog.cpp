#include "ui/smartmodewithoutformatdialog.h"
#include "ui_smartmodewithoutformatdialog.h"

#include "engine/downloaderconfig.h"

#include "analytics/ganalytics.h"

SmartModeWithoutFormatDialog::SmartModeWithoutFormatDialog(QWidget *parent)
    : DraggableDialog(parent), ui(new Ui::SmartModeWithoutFormatDialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->btnClose->raise();

    connect(ui->btnClose, &QPushButton::clicked, this, &SmartModeWithoutFormatDialog::onCloseClicked);
    connect(ui->btnCancel, &QPushButton::clicked, this, &SmartModeWithoutFormatDialog::onCloseClicked);
    connect(ui->checkBox_enableSmartMode, &QCheckBox::stateChanged, this,
            []() { GAnalytics::instance()->sendEvent(QStringLiteral("tiktok_smart_mode")); });
    connect(ui->btnOk, &QPushButton::clicked, this, [this]() {
        DownloaderConfig::Instance()->setSmartMode(ui->checkBox_enableSmartMode->isChecked());
        accept();
    });
    // After the connections: opening with the mode on already counts once.
    ui->checkBox_enableSmartMode->setChecked(DownloaderConfig::Instance()->isSmartMode());
    // The form gives the least height; the message takes two or three lines
    // in some languages, and the dialog grows to show it whole.
    ensurePolished();
    adjustSize();
}

SmartModeWithoutFormatDialog::~SmartModeWithoutFormatDialog()
{
    delete ui;
}

void SmartModeWithoutFormatDialog::onCloseClicked()
{
    reject();
}
