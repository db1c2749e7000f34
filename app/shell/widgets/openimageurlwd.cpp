/*
 * Backs the address dialog from its set-up to the hand-over of a checked address. The constructor
 * wires the form so that the submit button is enabled only while the field holds text. That button
 * and the Return keys both end in onSubmitBtnClicked, which passes the field through imageAddress
 * and treats an empty result as a refusal. A refused text leaves the field as it was, so the user
 * can correct it.
 */
#include "shell/widgets/openimageurlwd.h"

#include "ui_openimageurlwd.h"

#include "shell/widgets/shell_utils.h"

#include "dialogs/autoclosefloattip.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QUrl>

OpenImageUrlWd::OpenImageUrlWd(QWidget* parent)
    : ugBaseDialog(parent)
    , ui(new Ui::OpenImageUrlWd)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    center_widget(this, parent, true);
    // textChanged reports only later changes, so the starting state is set by hand.
    ui->submitBtn->setEnabled(false);
    setShadowEffect(this, 0.15);

    connect(ui->submitBtn, &QPushButton::clicked, this, &OpenImageUrlWd::onSubmitBtnClicked);
    connect(ui->closeBtn, &QPushButton::clicked, this, &OpenImageUrlWd::close);
    connect(ui->lineEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { ui->submitBtn->setEnabled(!text.isEmpty()); });
}

OpenImageUrlWd::~OpenImageUrlWd() { delete ui; }

QString OpenImageUrlWd::imageAddress(const QString& text)
{
    const QString trimmed = text.trimmed();
    // One address only: no blanks inside.
    if (trimmed.isEmpty() || trimmed.contains(QRegularExpression(QStringLiteral("\\s"))))
        return QString();
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QString();
    return trimmed;
}

void OpenImageUrlWd::onSubmitBtnClicked()
{
    const QString address = imageAddress(ui->lineEdit->text());
    if (address.isEmpty()) {
        AutoCloseFloatTip::message(window(), tr("Please paste a web address starting with http:// or https://."), true,
                                   2000);
        return;
    }
    // Hidden before the signal, so directly connected slots run with the dialog already off the
    // screen.
    hide();
    emit sDownloadUrl(address);
    close();
}

void OpenImageUrlWd::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // With submit disabled, Return reaches the base class only when the close button has the
        // focus; otherwise it is swallowed here.
        if (ui->submitBtn->isEnabled())
            onSubmitBtnClicked();
        else if (ui->closeBtn->hasFocus())
            ugBaseDialog::keyPressEvent(event);
        return;
    }
    ugBaseDialog::keyPressEvent(event);
}

void OpenImageUrlWd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    ugBaseDialog::changeEvent(event);
}
